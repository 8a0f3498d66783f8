// The propulsion report's "Analysis parameters" block: 16 box rows.
#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "reports/ReportAnalysisGroup.h"
#include "reports/modReportsPropulsion.h"

namespace varnel {

void BuildReportGroupPropulsion(ReportState& state) {
  using L = AnalysisGroupLayout;
  ErrorTrap trap("building report group Propulsion");
  const ProjectObjects& o = *state.objects;
  const clsMVPropulsion& p = *o.propulsion;
  const clsMVITTC78Expansion& x = *o.ittc78Expansion;
  const clsMVUnits& u = *o.units;
  const auto none = std::function<std::string()>();
  L g(state, trap);
  if (!g.Start(1, 16)) return;

  const bool on = p.PropulsionInteractionEnabled() == 1;
  const bool viscous = on && p.ViscousScaleCorrEnabled() == 1;
  const int32_t technique = p.PropulsionInteractionTechnique();
  const bool tunnel = on && p.PropellerTunnelCorrEnabled() == 1;
  const std::string& indent = FieldNameSubIndent();
  // Left half: the interaction and the corrections.
  bool ok =
      g.Band(L::kLeft, 0, "Hull-propulsor interaction", 2, false) &&
      g.Row(L::kLeft, 1, p.PropulsionInteractionTechniqueFieldName(), true,
            [&] { return p.PropulsionInteractionEnabledLabel(p.PropulsionInteractionEnabled()); },
            on, [&] { return p.PropulsionInteractionTechniqueLabel(technique); }) &&
      g.Row(L::kLeft, 2,
            technique == 3 ? p.PropulsionInteractionDefinedSourceFieldName()
                           : p.PropulsionInteractionEnabledFieldName(),
            false, none, on,
            [&] {
              return technique == 3 ? p.PropulsionInteractionDefinedSource()
                                    : p.PropulsionInteractionMethodLabel(p.PropulsionInteractionMethod());
            }) &&
      g.Row(L::kLeft, 3, p.PropulsionInteractionReferenceShipFieldName(), false, none, on,
            [&] { return ReportShortFileName(p.PropulsionInteractionReferenceShip()); }) &&
      g.Row(L::kLeft, 4, p.PropellerDiameterMaxFieldName(), false, none, on,
            [&] {
              return FormatNumber(p.PropellerDiameterMax(), u.PropLengthFormat()) + " " +
                     u.GetUnitPropLengthLabel(-1);
            }) &&
      g.Band(L::kLeft, 5, "Corrections", 1, true) &&
      g.Row(L::kLeft, 6, p.ViscousScaleCorrEnabledFieldName(), on,
            [&] { return p.ViscousScaleCorrEnabledLabel(p.ViscousScaleCorrEnabled()); }, viscous,
            [&] { return p.ViscousScaleCorrMethodLabel(p.ViscousScaleCorrMethod()); }) &&
      g.Row(L::kLeft, 7, x.RudderLocationFieldName(), false, none, viscous,
            [&] { return x.RudderLocationLabel(x.RudderLocation()); }) &&
      g.Row(L::kLeft, 8, indent + x.HullFrictionLineFieldName(), false, none, viscous,
            [&] { return x.HullFrictionLineLabel(x.HullFrictionLine()); }) &&
      g.Row(L::kLeft, 9, indent + x.HullFormFactorFieldName(), false, none, viscous,
            [&] { return FormatNumber(x.HullFormFactor(), "0.000"); }) &&
      g.Row(L::kLeft, 10, indent + x.CorrelationAllowanceFieldName(), false, none, viscous,
            [&] {
              if (p.ViscousScaleCorrMethod() == 1 && x.HullHydrodynamicType() == 1)
                return std::string("ITTC-78 (v2008)");
              return FormatNumber(x.CorrelationAllowance(), "0.000000");
            }) &&
      g.Row(L::kLeft, 11, x.HullRoughnessFieldName(), viscous,
            [&] { return p.RoughnessEnabledLabel(p.RoughnessEnabled()); }, viscous,
            [&] { return FormatNumber(x.HullRoughnessMM(), "0.00"); }) &&
      g.Row(L::kLeft, 12, p.DuctedPropCorrEnabledFieldName(), on,
            [&] { return p.DuctedPropCorrEnabledLabel(p.DuctedPropCorrEnabled()); }, false, none) &&
      g.Row(L::kLeft, 13, p.PropellerTunnelCorrEnabledFieldName(), on,
            [&] { return p.PropellerTunnelCorrEnabledLabel(p.PropellerTunnelCorrEnabled()); },
            false, none) &&
      g.Row(L::kLeft, 14, p.PropellerTunnelEffectiveDiameterFieldName(), false, none, tunnel,
            [&] { return FormatNumber(p.PropellerTunnelEffectiveDiameter(), u.LengthFormat()); }) &&
      g.Row(L::kLeft, 15, p.PropellerTunnelRecessDepthFieldName(), false, none, tunnel,
            [&] { return FormatNumber(p.PropellerTunnelRecessDepth(), u.LengthFormat()); });
  if (!ok) return;

  // Right half: the system analysis and the water.
  const int32_t analysis = p.AnalysisTypeMethod();
  ok = g.Band(L::kRight, 0, "System analysis", 3, false) &&
       g.Row(L::kRight, 1, p.CavCriteriaMethodFieldName(), false, none, true,
             [&] { return p.CavCriteriaMethodLabel(p.CavCriteriaMethod()); }) &&
       g.Row(L::kRight, 2, p.AnalysisTypeMethodFieldName(), false, none, true,
             [&] { return p.AnalysisTypeMethodLabel(analysis); }) &&
       g.Row(L::kRight, 3, p.CPPMethodFieldName(), false, none,
             o.propeller->PropellerType() == clsMVPropeller::kCPP,
             [&] { return p.CPPMethodLabel(p.CPPMethod()); }) &&
       g.Row(L::kRight, 4, p.FixedEngineRPMFieldName(), false, none,
             FixedEngineRPMInUse(p, *o.propeller),
             [&] { return FormatNumber(p.FixedEngineRPM(), "0.0"); }) &&
       g.Row(L::kRight, 5, p.AddedMassMultFieldName(), false, none, analysis == 3,
             [&] { return FormatNumber(p.AddedMassMult(), "0.00"); }) &&
       g.Row(L::kRight, 6, p.EngineControlEnabledFieldName(), false, none, analysis == 3,
             [&] { return p.EngineControlEnabledLabel(p.EngineControlEnabled()); }) &&
       g.Row(L::kRight, 7, p.EngineLimitToRPMPerSecFieldName(), false, none, analysis == 3,
             [&] { return FormatNumber(p.EngineLimitToRPMPerSec(), "0"); }) &&
       g.WaterProperties(8);
  if (!ok) return;
  g.Close();
}

}  // namespace varnel
