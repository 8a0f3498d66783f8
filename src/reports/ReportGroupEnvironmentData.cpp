// The "Environment data" group: wind, exposed hull and superstructure on the
// left, seas and shallow water on the right; every row always shown.
#include "reports/InputDataGroupLayout.h"
#include "reports/modReportsData.h"

namespace varnel {

void BuildReportGroupEnvironmentData(ReportState& state) {
  using L = InputDataGroupLayout;
  const clsMVEnvironment& e = *state.objects->environment;
  const clsMVUnits& u = *state.objects->units;
  L group(state, "Environment data", 13, 2, 1, false);
  const int32_t r = group.titleRow();
  const std::string speed = u.GetUnitSpeedLabel(-1);
  const std::string area = u.GetUnitAreaLabel(-1);
  const std::string length = u.GetUnitLengthLabel(-1);

  int32_t row = r + 1;
  group.Section(L::kLeft, row, "Wind");
  group.Row(L::kLeft, ++row, e.WindSpeedFieldName(), WithUnit(e.WindSpeedFormatted(), speed));
  group.Row(L::kLeft, ++row, e.WindAngleOffBowDegFieldName(), e.WindAngleOffBowDegFormatted() + " deg");
  group.Row(L::kLeft, ++row, e.WindGradientCorrFieldName(), e.WindGradientCorrLabel(e.WindGradientCorr()));
  group.Section(L::kLeft, ++row, "Exposed hull");
  group.Row(L::kLeft, ++row, e.WindHullTransverseAreaFieldName(),
            WithUnit(e.WindHullTransverseAreaFormatted(), area));
  group.Row(L::kLeft, ++row, e.WindHullZAreaAboveWLFieldName(),
            WithUnit(e.WindHullZAreaAboveWLFormatted(), length));
  group.Row(L::kLeft, ++row, e.WindHullProfileAreaFieldName(),
            WithUnit(e.WindHullProfileAreaFormatted(), area));
  group.Section(L::kLeft, ++row, "Superstructure");
  group.Row(L::kLeft, ++row, e.WindSuperstructureShapeFieldName(),
            e.WindSuperstructureShapeLabel(e.WindSuperstructureShape()));
  group.Row(L::kLeft, ++row, e.WindSuperstructureTransverseAreaFieldName(),
            WithUnit(e.WindSuperstructureTransverseAreaFormatted(), area));
  group.Row(L::kLeft, ++row, e.WindSuperstructureZAreaAboveWLFieldName(),
            WithUnit(e.WindSuperstructureZAreaAboveWLFormatted(), length));
  group.Row(L::kLeft, ++row, e.WindSuperstructureProfileAreaFieldName(),
            WithUnit(e.WindSuperstructureProfileAreaFormatted(), area));

  row = r + 1;
  group.Section(L::kRight, row, "Seas");
  group.Row(L::kRight, ++row, e.SeasSignificantWaveHeightFieldName(),
            WithUnit(e.SeasSignificantWaveHeightFormatted(), length));
  group.Row(L::kRight, ++row, e.SeasModalWavePeriodSecFieldName(),
            WithUnit(e.SeasModalWavePeriodSecFormatted(), "sec"));
  group.Section(L::kRight, ++row, "Shallow/channel");
  group.Row(L::kRight, ++row, e.ShallowWaterDepthFieldName(),
            WithUnit(e.ShallowWaterDepthFormatted(), length));
  group.Row(L::kRight, ++row, e.ShallowWaterTypeFieldName(),
            e.ShallowWaterType() == 0 ? "Shallow water" : "Restricted channel");
  group.Row(L::kRight, ++row, e.ShallowWaterChannelWidthFieldName(),
            WithUnit(e.ShallowWaterChannelWidthFormatted(), length));
  group.Row(L::kRight, ++row, e.ShallowWaterChannelSideSlopeAngleDegFieldName(),
            e.ShallowWaterChannelSideSlopeAngleDegFormatted() + " deg");
  group.Row(L::kRight, ++row, e.ShallowWaterChannelHullGirthFieldName(),
            WithUnit(e.ShallowWaterChannelHullGirthFormatted(), length));
  group.Close();
}

}  // namespace varnel
