// "Prediction results [System]": hull-propulsor and engine, power delivery,
// and efficiency / thrust / acceleration / multipliers, one row per speed.
// No error handler: an error reaches the report's caller. Column 9 never
// holds text.
#include <functional>
#include <vector>

#include "model/ProjectEngine.h"
#include "model/UserEnteredResults.h"
#include "reports/ReportResultsTable.h"
#include "reports/modReportsPropulsion.h"

namespace varnel {

using Sp = clsMVSpeedPerformance;

void BuildReportGroupPropulsionResultsSystem(ReportState& state) {
  const ProjectObjects& o = *state.objects;
  const Sp& r = *o.speedPerformance;
  const clsMVUnits& u = *o.units;
  const int32_t technique = o.propulsion->PropulsionInteractionTechnique();
  const int32_t analysis = o.propulsion->AnalysisTypeMethod();
  const bool multipliersHidden = analysis == 3 || technique != 1;
  state.columnCount = 10;
  ResultsTableWriter t(state);
  t.Title(t.AddRow(), "Prediction results [System]");

  const std::string power = u.GetUnitPowerLabel(-1);
  const std::string force = u.GetUnitForceLabel(-1);
  const auto column = [](std::string caption, std::function<std::string(int16_t)> value) {
    return ResultsGroupColumn{std::move(caption), std::move(value)};
  };
  // A value of `item`: none at a speed without the result it follows
  // from, as the table shows it.
  const auto fromDrag = [&o](const ResultItem& item, std::string caption,
                             std::function<std::string(int16_t)> value) {
    return ResultsGroupColumn{std::move(caption), [&o, &item, value = std::move(value)](int16_t i) {
                                return PropulsionResultMissing(o, i, item) ? std::string() : value(i);
                              }};
  };

  // Hull-propulsor and engine.
  const bool engine = ProjectHasEngine(o);
  std::vector<ResultsGroupColumn> group1{
      fromDrag(Sp::kPowerEffectiveTotal, WithUnitLine(r.PowerEffectiveTotalSymbol(), power),
             [&](int16_t i) { return r.PowerEffectiveTotalFormatted(i); }),
      column(r.WakeFractionSymbol(), [&](int16_t i) { return r.WakeFractionFormatted(i); }),
      column(r.ThrustDeductionSymbol(), [&](int16_t i) { return r.ThrustDeductionFormatted(i); }),
      column(r.RelRotEfficiencySymbol(), [&](int16_t i) { return r.RelRotEfficiencyFormatted(i); }),
      fromDrag(Sp::kEngineRPM, WithUnitLine(r.EngineRPMSymbol(), "RPM"),
             [&](int16_t i) { return r.EngineRPMFormatted(i); }),
      fromDrag(Sp::kPowerBrakePerProp, WithUnitLine(r.PowerBrakePerPropSymbol(), power),
             [&](int16_t i) { return r.PowerBrakePerPropFormatted(i); }),
  };
  if (engine) {
    // The engine step stores -1 where it finds no fuel rate; decided on the
    // number, never on its text read back under the user's locale.
    group1.push_back(fromDrag(Sp::kFuelRatePerEngine, WithUnitLine(r.FuelRatePerEngineSymbol(), u.GetUnitFuelRateLabel(-1)),
                            [&](int16_t i) {
                              return r.FuelRatePerEngine(i) < 0 ? std::string("---")
                                                                : r.FuelRatePerEngineFormatted(i);
                            }));
    group1.push_back(fromDrag(Sp::kPercentEngineLoadFactor, WithUnitLine(r.PercentEngineLoadFactorSymbol(), "%"),
                            [&](int16_t i) { return r.PercentEngineLoadFactorFormatted(i); }));
  }
  AddResultsGroup(state, {{1, "HULL-PROPULSOR", 4}, {5, "ENGINE", engine ? 4 : 2}}, group1,
              {{4, 4}, engine ? std::pair{8, 8} : std::pair{6, 6}});

  // Power delivery.
  const bool cpp = o.propeller->PropellerType() == clsMVPropeller::kCPP;
  std::vector<ResultsGroupColumn> group2{
      fromDrag(Sp::kPropulsorRPM, WithUnitLine(r.PropulsorRPMSymbol(), "RPM"),
             [&](int16_t i) { return r.PropulsorRPMFormatted(i); }),
      fromDrag(Sp::kPropulsorTorque, WithUnitLine(r.PropulsorTorqueSymbol(), u.GetUnitTorqueLabel(-1)),
             [&](int16_t i) { return r.PropulsorTorqueFormatted(i); }),
      fromDrag(Sp::kPowerDeliveredPerProp, WithUnitLine(r.PowerDeliveredPerPropSymbol(), power),
             [&](int16_t i) { return r.PowerDeliveredPerPropFormatted(i); }),
      fromDrag(Sp::kPowerShaftPerProp, WithUnitLine(r.PowerShaftPerPropSymbol(), power),
             [&](int16_t i) { return r.PowerShaftPerPropFormatted(i); }),
      fromDrag(Sp::kPowerShaftTotal, WithUnitLine(r.PowerShaftTotalSymbol(), power),
             [&](int16_t i) { return r.PowerShaftTotalFormatted(i); }),
      fromDrag(Sp::kPowerBrakeTotal, WithUnitLine(r.PowerBrakeTotalSymbol(), power),
             [&](int16_t i) { return r.PowerBrakeTotalFormatted(i); }),
      fromDrag(Sp::kTransportFactor, r.TransportFactorSymbol(), [&](int16_t i) { return r.TransportFactorFormatted(i); }),
  };
  if (cpp)
    group2.push_back(fromDrag(Sp::kCPMeanPitch, WithUnitLine(r.CPMeanPitchSymbol(), u.GetUnitPropLengthLabel(-1)),
                            [&](int16_t i) { return r.CPMeanPitchFormatted(i); }));
  AddResultsGroup(state, {{1, "POWER DELIVERY", cpp ? 8 : 7}}, group2, {cpp ? std::pair{8, 8} : std::pair{7, 7}});

  // Efficiency, thrust, acceleration and multipliers.
  std::vector<ResultsGroupColumn> group3{
      fromDrag(Sp::kPropulsorEfficiency, r.PropulsorEfficiencySymbol(),
             [&](int16_t i) { return r.PropulsorEfficiencyFormatted(i); }),
      fromDrag(Sp::kOverallPropulsiveEfficiency, r.OverallPropulsiveEfficiencySymbol(),
             [&](int16_t i) { return r.OverallPropulsiveEfficiencyFormatted(i); }),
      fromDrag(Sp::kPropulsorThrust, WithUnitLine(r.PropulsorThrustSymbol(), force),
             [&](int16_t i) { return r.PropulsorThrustFormatted(i); }),
      fromDrag(Sp::kTotalDeliveredThrust, WithUnitLine(r.TotalDeliveredThrustSymbol(), force),
             [&](int16_t i) { return r.TotalDeliveredThrustFormatted(i); }),
  };
  std::vector<ResultsGroupCaption> captions{{1, "EFFICIENCY", 2}, {3, "THRUST", analysis == 0 ? 2 : 3}};
  std::vector<std::pair<int32_t, int32_t>> separators{{2, 2}, {3, analysis == 0 ? 4 : 5}};
  if (analysis != 0)
    group3.push_back(fromDrag(Sp::kTotalNetTowpull, WithUnitLine(r.TotalNetTowpullSymbol(), force),
                            [&](int16_t i) { return r.TotalNetTowpullFormatted(i); }));
  if (analysis == 3) {
    group3.push_back(column(WithUnitLine(r.AccelGravitiesSymbol(), "Gs"),
                            [&](int16_t i) { return r.AccelGravitiesFormatted(i); }));
    group3.push_back(column(WithUnitLine(r.AccelTimeSecsSymbol(), "sec"),
                            [&](int16_t i) { return r.AccelTimeSecsFormatted(i); }));
    group3.push_back(column(WithUnitLine(r.AccelDistanceSymbol(), u.GetUnitLengthLabel(-1)),
                            [&](int16_t i) { return r.AccelDistanceFormatted(i); }));
    captions.push_back({6, "ACCELERATION", 3});
    separators.push_back({5, 8});
  }
  if (!multipliersHidden) {
    group3.push_back(column(r.WakeFractionAlignmentMultiplierSymbol(),
                            [&](int16_t i) { return r.WakeFractionAlignmentMultiplierFormatted(i); }));
    group3.push_back(column(r.ThrustDeductionAlignmentMultiplierSymbol(), [&](int16_t i) {
      return r.ThrustDeductionAlignmentMultiplierFormatted(i);
    }));
    group3.push_back(column(r.RelRotEfficiencyAlignmentMultiplierSymbol(), [&](int16_t i) {
      return r.RelRotEfficiencyAlignmentMultiplierFormatted(i);
    }));
    captions.push_back({analysis == 0 ? 5 : 6, "OTHER", 3});
    separators.push_back(analysis == 0 ? std::pair{4, 7} : std::pair{5, 8});
  }
  AddResultsGroup(state, captions, group3, separators);
}

void BuildReportGroupPropellerSizing(ReportState& /*state*/) {}

}  // namespace varnel
