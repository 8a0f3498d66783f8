// The "Appendage data" group: general, planing influence, shafting, struts
// and rudders on the left; skeg or keel, stabilizers, bilge keels, tunnel
// thrusters, sonar domes and miscellaneous appendages on the right. Every
// section is written whatever its count.
#include <string>

#include "core/modMVAllData.h"
#include "reports/InputDataGroupLayout.h"
#include "reports/modReportsData.h"

namespace varnel {

namespace {

constexpr int16_t kAppendageBodyRows = 40;

// Writes the rows of one half down from a start row: sections and rows on
// consecutive rows.
class HalfWriter {
 public:
  HalfWriter(const InputDataGroupLayout& group, InputDataGroupLayout::Half half, int32_t row)
      : group_(group), half_(half), row_(row - 1) {}
  void Section(const std::string& title) { group_.Section(half_, ++row_, title); }
  void Row(const std::string& caption, const std::string& value) {
    group_.Row(half_, ++row_, caption, value);
  }

 private:
  const InputDataGroupLayout& group_;
  InputDataGroupLayout::Half half_;
  int32_t row_;
};

}  // namespace

void BuildReportGroupAppendageData(ReportState& state) {
  using L = InputDataGroupLayout;
  const clsMVAppendage& a = *state.objects->appendage;
  const clsMVPropulsion& p = *state.objects->propulsion;
  const clsMVUnits& u = *state.objects->units;
  L group(state, "Appendage data", kAppendageBodyRows, 3, 2, true);
  const std::string length = " " + u.GetUnitLengthLabel(-1);
  const std::string area = " " + u.GetUnitAreaLabel(-1);
  const auto count = [](int16_t value) { return std::to_string(value); };

  HalfWriter left(group, L::kLeft, group.first());
  left.Section("General");
  left.Row(a.AppendageDefinitionFieldName(), a.AppendageDefinitionLabel(a.AppendageDefinition()));
  left.Row(a.PercentageHullDragFieldName(), a.PercentageHullDragFormatted() + " %");
  left.Section("Planing influence");
  left.Row(a.XAppendageFwdTrFieldName(), a.XAppendageFwdTrFormatted() + length);
  left.Row(a.ZAppendageBelowWLFieldName(), a.ZAppendageBelowWLFormatted() + length);
  left.Section("Shafting");
  left.Row(a.PropulsorCountPerHullFieldName(), count(a.PropulsorCountPerHull()));
  left.Row(p.PropellerDiameterMaxFieldName(),
           p.PropellerDiameterMaxFormatted() + " " + u.GetUnitPropLengthLabel(-1));
  left.Row(p.AngleShaftDegFieldName(), p.AngleShaftDegFormatted() + " deg");
  left.Row(a.ShaftLengthFieldName(), a.ShaftLengthFormatted() + length);
  left.Row(a.ShaftDiameterFieldName(), a.ShaftDiameterFormatted() + length);
  left.Row(a.ShaftWettedSurfaceFieldName(), a.ShaftWettedSurfaceFormatted() + area);
  left.Row(a.ShaftStrutBossingLengthFieldName(), a.ShaftStrutBossingLengthFormatted() + length);
  left.Row(a.ShaftStrutBossingDiameterFieldName(), a.ShaftStrutBossingDiameterFormatted() + length);
  left.Row(a.ShaftStrutBossingWettedSurfaceFieldName(),
           a.ShaftStrutBossingWettedSurfaceFormatted() + area);
  left.Row(a.ShaftHullBossingLengthFieldName(), a.ShaftHullBossingLengthFormatted() + length);
  left.Row(a.ShaftHullBossingDiameterFieldName(), a.ShaftHullBossingDiameterFormatted() + length);
  left.Row(a.ShaftHullBossingWettedSurfaceFieldName(),
           a.ShaftHullBossingWettedSurfaceFormatted() + area);
  left.Section("Strut (per shaft line)");
  left.Row(a.StrutCountFieldName(), count(a.StrutCount()));
  left.Row(a.StrutRootChordFieldName(), a.StrutRootChordFormatted() + length);
  left.Row(a.StrutTipChordFieldName(), a.StrutTipChordFormatted() + length);
  left.Row(a.StrutSpanFieldName(), a.StrutSpanFormatted() + length);
  left.Row(a.StrutTCRatioFieldName(), a.StrutTCRatioFormatted());
  left.Row(a.StrutProjectedAreaFieldName(), a.StrutProjectedAreaFormatted() + area);
  left.Row(a.StrutWettedSurfaceFieldName(), a.StrutWettedSurfaceFormatted() + area);
  left.Row(a.StrutPalmDepthFieldName(), a.StrutPalmDepthFormatted() + length);
  left.Row(a.StrutPalmWidthFieldName(), a.StrutPalmWidthFormatted() + length);
  left.Section("Rudder");
  left.Row(a.RudderCountFieldName(), count(a.RudderCount()));
  // The rudder location is kept with the expansion settings of the same set.
  const clsMVITTC78Expansion& expansion = *state.objects->ittc78Expansion;
  left.Row(FieldNameIndent() + a.RudderLocationFieldName(),
           expansion.RudderLocationLabel(expansion.RudderLocation()));
  left.Row(a.RudderTypeFieldName(), a.RudderTypeLabel(a.RudderType()));
  left.Row(a.RudderRootChordFieldName(), a.RudderRootChordFormatted() + length);
  left.Row(a.RudderTipChordFieldName(), a.RudderTipChordFormatted() + length);
  left.Row(a.RudderSpanFieldName(), a.RudderSpanFormatted() + length);
  // A plate rudder has a thickness, shown (as stored) without a unit label.
  if (a.RudderType() == 1)
    left.Row(a.RudderPlateThicknessFieldName(), a.RudderPlateThicknessFormatted());
  else
    left.Row(a.RudderTCRatioFieldName(), a.RudderTCRatioFormatted());
  left.Row(a.RudderLESweepAngleDegFieldName(), a.RudderLESweepAngleDegFormatted() + " deg");
  left.Row(a.RudderProjectedAreaFieldName(), a.RudderProjectedAreaFormatted() + area);
  left.Row(a.RudderWettedSurfaceFieldName(), a.RudderWettedSurfaceFormatted() + area);

  HalfWriter right(group, L::kRight, group.first());
  right.Section("Skeg/Keel");
  right.Row(a.SkegKeelCountFieldName(), count(a.SkegKeelCount()));
  // A type without a label shows its number and no shape rows.
  const int32_t type = a.SkegKeelType();
  right.Row(a.SkegKeelTypeFieldName(),
            type == 0 || type == 1 ? a.SkegKeelTypeLabel(type) : std::to_string(type));
  switch (a.SkegKeelType()) {
    case 0:
      right.Row(a.SkegMeanLengthFieldName(), a.SkegMeanLengthFormatted() + length);
      right.Row(a.SkegMeanWidthFieldName(), a.SkegMeanWidthFormatted() + length);
      right.Row(a.SkegHeightAftFieldName(), a.SkegHeightAftFormatted() + length);
      right.Row(a.SkegHeightMidFieldName(), a.SkegHeightMidFormatted() + length);
      right.Row(a.SkegHeightFwdFieldName(), a.SkegHeightFwdFormatted() + length);
      break;
    case 1:
      right.Row(a.KeelRootChordFieldName(), a.KeelRootChordFormatted() + length);
      right.Row(a.KeelTipChordFieldName(), a.KeelTipChordFormatted() + length);
      right.Row(a.KeelSpanFieldName(), a.KeelSpanFormatted() + length);
      right.Row(a.KeelTCRatioFieldName(), a.KeelTCRatioFormatted());
      right.Row(a.KeelLESweepAngleDegFieldName(), a.KeelLESweepAngleDegFormatted() + " deg");
      right.Row(a.KeelBulbLengthFieldName(), a.KeelBulbLengthFormatted() + length);
      right.Row(a.KeelBulbDiameterFieldName(), a.KeelBulbDiameterFormatted() + length);
      break;
    default:
      break;
  }
  right.Row(a.SkegKeelProjectedAreaFieldName(), a.SkegKeelProjectedAreaFormatted() + area);
  right.Row(a.SkegKeelWettedSurfaceFieldName(), a.SkegKeelWettedSurfaceFormatted() + area);
  right.Section("Stabilizer");
  right.Row(a.StabilizerCountFieldName(), count(a.StabilizerCount()));
  right.Row(a.StabilizerRootChordFieldName(), a.StabilizerRootChordFormatted() + length);
  right.Row(a.StabilizerTipChordFieldName(), a.StabilizerTipChordFormatted() + length);
  right.Row(a.StabilizerSpanFieldName(), a.StabilizerSpanFormatted() + length);
  right.Row(a.StabilizerTCRatioFieldName(), a.StabilizerTCRatioFormatted());
  right.Row(a.StabilizerLESweepAngleDegFieldName(), a.StabilizerLESweepAngleDegFormatted() + " deg");
  right.Row(a.StabilizerWettedSurfaceFieldName(), a.StabilizerWettedSurfaceFormatted() + area);
  right.Row(a.StabilizerProjectedAreaFieldName(), a.StabilizerProjectedAreaFormatted() + area);
  right.Row(a.StabilizerDynamicMultiplierFieldName(), a.StabilizerDynamicMultiplierFormatted());
  right.Section("Bilge keel");
  right.Row(a.BilgeKeelCountFieldName(), count(a.BilgeKeelCount()));
  right.Row(a.BilgeKeelMeanLengthFieldName(), a.BilgeKeelMeanLengthFormatted() + length);
  right.Row(a.BilgeKeelMeanBaseWidthFieldName(), a.BilgeKeelMeanBaseWidthFormatted() + length);
  right.Row(a.BilgeKeelMeanProjectionFieldName(), a.BilgeKeelMeanProjectionFormatted() + length);
  right.Row(a.BilgeKeelWettedSurfaceFieldName(), a.BilgeKeelWettedSurfaceFormatted() + area);
  right.Section("Tunnel thruster");
  right.Row(a.TunnelThrusterCountFieldName(), count(a.TunnelThrusterCount()));
  right.Row(a.TunnelThrusterDiameterFieldName(), a.TunnelThrusterDiameterFormatted() + length);
  right.Section("Sonar dome");
  right.Row(a.SonarDomeCountFieldName(), count(a.SonarDomeCount()));
  right.Row(a.SonarDomeWettedSurfaceFieldName(), a.SonarDomeWettedSurfaceFormatted() + area);
  right.Section("Miscellaneous");
  right.Row(a.MiscAppendageCountFieldName(), count(a.MiscAppendageCount()));
  right.Row(a.MiscAppendageDragAreaFieldName(), a.MiscAppendageDragAreaFormatted() + area);
  right.Row(a.MiscAppendageDragCoefFieldName(), a.MiscAppendageDragCoefFormatted());

  group.Close();
  AddReportRow(state, 100);
}

}  // namespace varnel
