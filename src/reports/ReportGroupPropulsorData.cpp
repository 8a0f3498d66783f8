// The "Propulsor data" group: the propulsor (propeller or waterjet) and,
// for the long report, engine and gearing on the left; the propeller options
// and, for the long report, the sizing task's design condition on the right.
#include <string>

#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "prediction/KTKQDataPropeller.h"
#include "prediction/modMVPropellerSeries.h"
#include "reports/InputDataGroupLayout.h"
#include "reports/ReportAnalysisGroup.h"
#include "reports/modReportsData.h"

namespace varnel {

namespace {

constexpr int16_t kPropulsorBodyRows = 20;

bool IsNozzleSeries(int32_t series) { return series >= 3 && series <= 7; }

}  // namespace

std::string PitchRatioText(double diameter, double pitchMean) {
  if (diameter > 0) return "[P/D " + FormatNumber(pitchMean / diameter, "0.0000") + "]";
  return " ";
}

void BuildReportGroupPropulsorData(ReportState& state, bool graphReport) {
  using L = InputDataGroupLayout;
  const ProjectObjects& o = *state.objects;
  const clsMVPropulsion& propulsion = *o.propulsion;
  const clsMVPropeller& propeller = *o.propeller;
  const clsMVPropellerSeries& series = *o.propellerSeries;
  const clsMVPropellerSizing& sizing = *o.propellerSizing;
  const clsMVWaterjet& waterjet = *o.waterjet;
  const clsMVUnits& u = *o.units;
  const ReportFontGroups& f = state.fonts;
  const std::string indent = FieldNameIndent();
  const auto propLength = [&u](const std::string& text) {
    return WithUnit(text, u.GetUnitPropLengthLabel(-1));
  };
  const auto power = [&u](const std::string& text) { return WithUnit(text, u.GetUnitPowerLabel(-1)); };

  AddReportRow(state, 100);
  L group(state, "Propulsor data", kPropulsorBodyRows, 2, 1, false);
  const int32_t s = group.first();
  const auto caption = [&](L::Half half, int32_t row, const std::string& text) {
    group.Caption(half, row, text, f.font8);
  };
  const auto value = [&](L::Half half, int32_t row, const std::string& text) {
    group.Value(half, row, text, f.font8Bold);
  };
  const auto row = [&](L::Half half, int32_t at, const std::string& captionText, bool showValue,
                       const std::string& valueText) {
    caption(half, at, captionText);
    if (showValue) value(half, at, valueText);
  };
  const auto sizingMark = [&](int32_t at, const std::string& mark) {
    group.Text(at, 4, mark, f.font8Bold, 1, idPLTextJustifyCenter);
  };

  // Left half: the propulsor.
  const int32_t calcType = propulsion.PropulsorCalcType();
  const bool isWaterjet = calcType == clsMVPropulsion::kWaterjetData;
  const bool hasSeries = calcType != 2 && !isWaterjet;
  group.Section(L::kLeft, s, "Propulsor");
  row(L::kLeft, s + 1, propulsion.PropulsorCountPerHullFieldName(), true,
      FormatNumber(propulsion.PropulsorCountPerHull(), "0"));
  row(L::kLeft, s + 2, propulsion.PropulsorCalcTypeFieldName(), true,
      propulsion.PropulsorCalcTypeLabel(calcType));
  caption(L::kLeft, s + 3, propeller.PropellerTypeFieldName());
  // The type the coefficients are computed for (the user's KT-KQ data are
  // one fixed-pitch propeller, whatever type is kept for the series).
  if (!isWaterjet)
    value(L::kLeft, s + 3,
          propeller.PropellerTypeLabel(ComputedPropellerType(calcType, propeller.PropellerType())));
  caption(L::kLeft, s + 4, series.SeriesFieldName());
  if (hasSeries) value(L::kLeft, s + 4, series.SeriesLabel(series.Series()));
  caption(L::kLeft, s + 5, sizing.PropellerSizingIdentityFieldName());
  if (hasSeries)
    value(L::kLeft, s + 5, sizing.PropellerSizingIdentityLabel(sizing.PropellerSizingIdentity()));
  const bool sizingSet = sizing.PropellerSizingIdentity() != 0;

  if (!isWaterjet) {
    row(L::kLeft, s + 6, indent + indent + "KTKQ file:", calcType != 0, " ");
    // The propeller the prediction computes with: under KT-KQ data the
    // data's blade count, area ratio and pitch ratio.
    const bool ktkq = ComputesWithKTKQData(calcType);
    row(L::kLeft, s + 7, propeller.BladeCountFieldName(), true,
        ktkq ? FormatNumber(ComputedBladeCount(calcType, propeller), "0") : propeller.BladeCountFormatted());
    row(L::kLeft, s + 8, propeller.ExpAreaRatioFieldName(), true,
        ktkq ? FormatNumber(ComputedExpAreaRatio(calcType, propeller), "0.0000") : propeller.ExpAreaRatioFormatted());
    if (sizingSet)
      sizingMark(s + 8, sizing.ExpAreaRatioSolutionLabelFormatted(sizing.ExpAreaRatioSolution()));
    row(L::kLeft, s + 9, propeller.DiameterFieldName(), true,
        propLength(propeller.DiameterFormatted()));
    if (sizingSet) sizingMark(s + 9, sizing.DiameterSolutionLabelFormatted(sizing.DiameterSolution()));
    const double pitch = ktkq ? ComputedPitchMean(calcType, propeller, propeller.Diameter(-1), -1)
                              : propeller.PitchMean(-1);
    group.Row(L::kLeft, s + 10, propeller.PitchMeanFieldName(),
              propLength(ktkq ? FormatNumber(pitch, u.Format(UnitQuantity::PropLength))
                              : propeller.PitchMeanFormatted()),
              PitchRatioText(propeller.Diameter(-1), pitch));
    if (sizingSet)
      sizingMark(s + 10, sizing.PitchMeanSolutionLabelFormatted(sizing.PitchMeanSolution()));
  } else {
    row(L::kLeft, s + 6, indent + indent + "Waterjet data:", true,
        propulsion.WaterjetFileLabel(propulsion.WaterjetFileIndex()));
    row(L::kLeft, s + 7, indent + waterjet.ImpellerNameFieldName(), true,
        waterjet.ImpellerCount() > 0 ? waterjet.ImpellerName(waterjet.ImpellerIndex())
                                     : "None defined");
    row(L::kLeft, s + 8, indent + waterjet.ImpellerDefinitionFieldName(), true,
        waterjet.ImpellerDefinitionLabel(waterjet.ImpellerDefinitionIndex()));
    row(L::kLeft, s + 9, indent + waterjet.MaxRatedPowerFieldName(), true,
        power(waterjet.MaxRatedPowerFormatted(-1)));
    row(L::kLeft, s + 10, indent + waterjet.MaxRatedRPMFieldName(), true,
        waterjet.MaxRatedRPMFormatted() + " RPM");
  }
  row(L::kLeft, s + 11, propeller.HubImmersionFieldName(), !isWaterjet,
      isWaterjet ? "" : propLength(propeller.HubImmersionFormatted()));

  if (!graphReport) {
    group.Section(L::kLeft, s + 12, "Engine/gear");
    const std::string engineText = ReportShortFileName(o.engine->Description());
    row(L::kLeft, s + 13, propulsion.EngineFileFieldName(), true, engineText);
    row(L::kLeft, s + 14, propulsion.EngineRatedRPMFieldName(), true,
        propulsion.EngineRatedRPMFormatted() + " RPM");
    row(L::kLeft, s + 15, propulsion.EngineRatedPowerFieldName(), true,
        power(propulsion.EngineRatedPowerFormatted()));
    row(L::kLeft, s + 16, propulsion.GearEfficiencyFieldName(), true,
        propulsion.GearEfficiencyFormatted());
    row(L::kLeft, s + 17, propulsion.GearRatioFieldName(), true, propulsion.GearRatioFormatted());
    // The gear ratio's mark follows the sizing task alone, on a waterjet too.
    if (sizingSet)
      sizingMark(s + 17, sizing.GearRatioSolutionLabelFormatted(sizing.GearRatioSolution()));
    row(L::kLeft, s + 18, propulsion.ShaftEfficiencyFieldName(), true,
        propulsion.ShaftEfficiencyFormatted());
  }

  // Right half: captions first, then (for a propeller) the values.
  const bool nozzle = IsNozzleSeries(series.Series());
  const bool standard = series.KTKQCorrection() == 0;
  group.Section(L::kRight, s, "Propeller options");
  const std::string optionCaptions[] = {
      series.ObliqueAngleCorrEnabledFieldName(), indent + propulsion.AngleShaftDegFieldName(),
      propulsion.AngleRiseOfRunDegFieldName(),   propeller.CupDropFieldName(),
      series.KTKQCorrectionFieldName(),          series.ScaleCorrectionFieldName(),
      series.KTMultiplierFieldName(),            series.KQMultiplierFieldName(),
      propeller.TCRatio07RFieldName(),           propeller.BladeRoughnessMMFieldName(),
      series.CavBreakdownEnabledFieldName(),     series.NozzleLengthDiameterRatioFieldName(),
  };
  const int optionCount = nozzle ? 12 : 11;
  for (int i = 0; i < optionCount; ++i) caption(L::kRight, s + 1 + i, optionCaptions[i]);
  if (!isWaterjet) {
    const std::string optionValues[] = {
        series.ObliqueAngleCorrEnabledLabel(series.ObliqueAngleCorrEnabled()),
        propulsion.AngleShaftDegFormatted() + " deg",
        propulsion.AngleRiseOfRunDegFormatted() + " deg",
        propLength(propeller.CupDropFormatted()),
        series.KTKQCorrectionLabel(series.KTKQCorrection()),
        series.ScaleCorrectionLabel(series.ScaleCorrection()),
        series.KTMultiplierFormatted(),
        series.KQMultiplierFormatted(),
        standard ? "Standard" : propeller.TCRatio07RFormatted(),
        standard ? "Standard" : propeller.BladeRoughnessMMFormatted() + " mm",
        series.CavBreakdownEnabledLabel(series.CavBreakdownEnabled()),
        nozzle ? (standard ? "Standard" : series.NozzleLengthDiameterRatioFormatted()) : "",
    };
    for (int i = 0; i < optionCount; ++i) value(L::kRight, s + 1 + i, optionValues[i]);
  }

  if (!graphReport) {
    const int32_t d = s + 1 + optionCount;
    group.Section(L::kRight, d, "Design condition");
    // A propeller sized to a thrust states that thrust and its design point,
    // as the sizing window does; otherwise the power pair stands.
    const int32_t identity = sizing.PropellerSizingIdentity();
    const bool byThrust = !isWaterjet && (identity == clsMVPropellerSizing::kByThrust ||
                                          identity == clsMVPropellerSizing::kByTotalDrag);
    const std::string designCaptions[] = {
        propulsion.PropellerDiameterMaxFieldName(),
        indent + "Design speed:",
        byThrust ? sizing.ReferenceThrustPerPropellerFieldName()
                 : sizing.ReferencePowerBrakePerPropellerFieldName(),
        byThrust ? sizing.ReferenceThrustDesignPointFieldName()
                 : sizing.ReferencePowerDesignPointFieldName(),
        sizing.ReferenceEngineRPMFieldName(),
        sizing.ReferenceEngineRPMDesignPointFieldName(),
    };
    for (int i = 0; i < 6; ++i) caption(L::kRight, d + 1 + i, designCaptions[i]);
    if (!isWaterjet && sizingSet) {
      const clsMVSpeedPerformance& results = *o.speedPerformance;
      // The design point is formatted once: formatting its text again would
      // read "1,250" as 1250 under a "," locale.
      const std::string designValues[] = {
          propLength(propulsion.PropellerDiameterMaxFormatted()),
          // Without a design speed the row stays empty.
          results.HasDesignSpeed()
              ? WithUnit(results.SpeedFormatted(results.DesignSpeedIndex()), u.GetUnitSpeedLabel(-1))
              : std::string(),
          byThrust ? WithUnit(sizing.ReferenceThrustPerPropellerFormatted(-1), u.GetUnitForceLabel(-1))
                   : power(sizing.ReferencePowerBrakePerPropellerFormatted(-1)),
          FormatNumber(byThrust ? sizing.ReferenceThrustDesignPoint() : sizing.ReferencePowerDesignPoint(),
                       "0.000"),
          sizing.ReferenceEngineRPMFormatted(),
          sizing.ReferenceEngineRPMDesignPointFormatted(),
      };
      for (int i = 0; i < 6; ++i) value(L::kRight, d + 1 + i, designValues[i]);
    }
  }
  group.Close();
}

}  // namespace varnel
