// The resistance report's "Analysis parameters" block.
#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "prediction/AddedDragsTakenAsZero.h"
#include "prediction/modMVResistanceMethodNames.h"
#include "reports/ReportAnalysisGroup.h"
#include "reports/modReportsResistance.h"

namespace varnel {

void BuildReportGroupResistance(ReportState& state) {
  using L = AnalysisGroupLayout;
  ErrorTrap trap("building report group Resistance");
  const ProjectObjects& o = *state.objects;
  const clsMVResistance& r = *o.resistance;
  const clsMVITTC78Expansion& x = *o.ittc78Expansion;
  const clsMVUnits& u = *o.units;
  int32_t hydrodynamicType = 0;
  bool catamaran = false;
  if (!trap.Run([&] {
        hydrodynamicType = x.HullHydrodynamicType();
        catamaran = o.hull->HullConfigType() == 1;
      }))
    return;
  const int32_t rows = 10 + (hydrodynamicType == 1 ? 1 : 0) + (catamaran ? 2 : 0);
  L g(state, trap);
  if (!g.Start(2, rows + 1)) return;

  const bool e = r.HullDragEnabled() == 1;
  const int32_t technique = r.HullDragTechnique();
  const auto none = std::function<std::string()>();
  // Left half: the vessel drag.
  bool ok = g.Band(L::kLeft, 0, r.HullDragEnabledFieldName(), 1, false) &&
            g.Text(0, 3, hydrodynamicType == 2 ? "Planing" : "ITTC-78 (CT)") &&
            g.Row(L::kLeft, 1, r.HullDragTechniqueFieldName(), true,
                  [&] { return r.HullDragEnabledLabel(r.HullDragEnabled()); }, e,
                  [&] { return r.HullDragTechniqueLabel(technique); }) &&
            g.Row(L::kLeft, 2,
                  technique == 3 ? r.HullDragDefinedSourceFieldName() : r.HullDragMethodFieldName(),
                  false, none, e,
                  [&] {
                    return technique == 3 ? r.HullDragDefinedSource()
                                          : r.HullDragMethodLabel(r.HullDragMethod());
                  }) &&
            g.Row(L::kLeft, 3, r.HullDragReferenceShipFieldName(), false, none, e && technique != 0,
                  [&] { return ReportShortFileName(r.HullDragReferenceShip()); }) &&
            g.Row(L::kLeft, 4, FieldNameOf("Model LWL:", 2), false, none, e && technique != 0,
                  [&] {
                    return FormatNumber(x.ModelLengthWL(), "0.0##") + " " + u.GetUnitLengthLabel(-1);
                  }) &&
            g.Row(L::kLeft, 5, r.HullDragExpansionDetailFieldName(), false, none, e,
                  [&] { return r.HullDragExpansionDetailLabel(r.HullDragExpansionDetail()); }) &&
            g.Row(L::kLeft, 6, x.HullFrictionLineFieldName(), false, none, e,
                  [&] { return x.HullFrictionLineLabel(x.HullFrictionLine()); });
  if (!ok) return;
  const auto spray = [&](int32_t offset) {
    return g.Row(L::kLeft, offset, r.HullDragSprayCorrEnabledFieldName(), e,
                 [&] { return r.HullDragSprayCorrEnabledLabel(r.HullDragSprayCorrEnabled()); },
                 e && r.HullDragSprayCorrEnabled() == 1, [&] {
                   return r.HullDragSprayCorrApplyFactorLabel(r.HullDragSprayCorrApplyFactor());
                 });
  };
  const auto allowance = [&](bool ittcDefault) {
    return g.Row(L::kLeft, 10, x.CorrelationAllowanceFieldName(), false, none, e, [&] {
      if (ittcDefault && r.HullDragExpansionDetail() == 0) return std::string("ITTC-78 (v2008)");
      return FormatNumber(x.CorrelationAllowance(), "0.000000");
    });
  };
  if (hydrodynamicType == 1) {
    const bool formFactor = e && r.HullDragITTC78ExpansionEnabled() == 1;
    ok = g.Row(L::kLeft, 7, r.HullDragITTC78ExpansionEnabledFieldName(), e,
               [&] {
                 return r.HullDragITTC78ExpansionEnabledLabel(r.HullDragITTC78ExpansionEnabled());
               },
               formFactor, [&] { return FormatNumber(x.HullFormFactor(), "0.000"); }) &&
         g.Row(L::kLeft, 8, r.HullDragFormFactorKMultEnabledFieldName(), formFactor,
               [&] {
                 return r.HullDragFormFactorKMultEnabledLabel(r.HullDragFormFactorKMultEnabled());
               },
               false, none) &&
         spray(9) && allowance(true) &&
         g.Row(L::kLeft, 11, r.HullDragRoughnessEnabledFieldName(), e,
               [&] { return r.HullDragRoughnessEnabledLabel(r.HullDragRoughnessEnabled()); },
               e && r.HullDragRoughnessEnabled() == 1,
               [&] { return FormatNumber(x.HullRoughnessMM(), "0.00"); });
  } else {
    ok = g.Row(L::kLeft, 7, r.HullDragPlaningHumpMultiplierEnabledFieldName(), e,
               [&] {
                 return r.HullDragPlaningHumpMultiplierEnabledLabel(
                     r.HullDragPlaningHumpMultiplierEnabled());
               },
               e && r.HullDragPlaningHumpMultiplierEnabled() == 1,
               [&] {
                 return r.HullDragPlaningHumpMultiplierApplyFactorLabel(
                     r.HullDragPlaningHumpMultiplierApplyFactor());
               }) &&
         g.Row(L::kLeft, 8, r.HullDragPlaningPropulsorLiftCorrEnabledFieldName(), e,
               [&] {
                 return r.HullDragPlaningPropulsorLiftCorrEnabledLabel(
                     r.HullDragPlaningPropulsorLiftCorrEnabled());
               },
               e && r.HullDragPlaningPropulsorLiftCorrEnabled() == 1,
               [&] {
                 return r.HullDragPlaningPropulsorLiftCorrApplyFactorLabel(
                     r.HullDragPlaningPropulsorLiftCorrApplyFactor());
               }) &&
         spray(9) && allowance(false);
  }
  if (!ok) return;
  if (catamaran) {
    const int32_t last = hydrodynamicType == 1 ? 11 : 10;
    ok = g.Band(L::kLeft, last + 1, "Catamaran", 2, true) &&
         g.Row(L::kLeft, last + 2, r.HullDragCatamaranInterferenceEnabledFieldName(), e,
               [&] {
                 return r.HullDragCatamaranInterferenceEnabledLabel(
                     r.HullDragCatamaranInterferenceEnabled());
               },
               false, none);
    if (!ok) return;
  }

  // Right half: the added drag and the water.
  // A component the prediction takes as 0 says so after its value, as the
  // calculation's warning did; the longer value wraps.
  const auto added = [&](int32_t offset, const std::string& caption, int32_t enabled,
                         const std::function<std::string(int32_t)>& enabledLabel,
                         const std::function<std::string()>& value, bool takenAsZero = false) {
    return g.Row(
        L::kRight, offset, caption, true, [&] { return enabledLabel(enabled); }, enabled == 1,
        [&] { return takenAsZero ? TakenAsZeroText(value(), "") : value(); }, takenAsZero);
  };
  ok = g.Band(L::kRight, 0, "Added drag", 3, false) &&
       added(1, r.AppendageDragEnabledFieldName(), r.AppendageDragEnabled(),
             [&](int32_t v) { return r.AppendageDragEnabledLabel(v); },
             [&] { return r.AppendageDragMethodLabel(r.AppendageDragMethod()); }) &&
       added(2, r.WindDragEnabledFieldName(), r.WindDragEnabled(),
             [&](int32_t v) { return r.WindDragEnabledLabel(v); },
             [&] { return r.WindDragMethodLabel(r.WindDragMethod()); },
             TakenAsZero(r, AddedDragComponent::Wind)) &&
       added(3, r.SeasDragEnabledFieldName(), r.SeasDragEnabled(),
             [&](int32_t v) { return r.SeasDragEnabledLabel(v); },
             [&] { return r.SeasDragMethodLabel(r.SeasDragMethod()); },
             TakenAsZero(r, AddedDragComponent::Seas)) &&
       added(4, r.ChannelDragEnabledFieldName(), r.ChannelDragEnabled(),
             [&](int32_t v) { return r.ChannelDragEnabledLabel(v); },
             [&] { return r.ChannelDragMethodLabel(r.ChannelDragMethod()); },
             TakenAsZero(r, AddedDragComponent::Channel)) &&
       added(5, r.MarginDragEnabledFieldName(), r.MarginDragEnabled(),
             [&](int32_t v) { return r.MarginDragEnabledLabel(v); },
             [&] {
               return r.MarginDragBasisLabel(r.MarginDragBasis()) + " [" +
                      FormatNumber(r.MarginDragPercentage(), "General Number") + "%]";
             },
             TakenAsZero(r, AddedDragComponent::Margin)) &&
       g.WaterProperties(6);
  if (!ok) return;
  g.Close();
}

}  // namespace varnel
