#include "model/PropulsionResultItems.h"

#include <array>
#include <cmath>

#include "model/clsMVSpeedPerformance.h"

namespace varnel {
namespace {

using S = clsMVSpeedPerformance;
constexpr ResultBasis kOwn = ResultBasis::Own, kDrag = ResultBasis::TotalDrag,
                      kThrust = ResultBasis::Thrust;

}  // namespace

std::span<const PropulsionResultItem> PropulsionResultItems() {
  static const std::array<PropulsionResultItem, 50> items{{
      {&S::kSpeed, 0, kOwn},
      {&S::kCoefFroudeLength, 1, kOwn},
      {&S::kCoefFroudeVolume, 2, kOwn},
      {&S::kCoefFroudeChineBeam, 3, kOwn},
      {&S::kPowerEffectiveTotal, 4, kDrag},
      {&S::kWakeFraction, 5, kOwn},
      {&S::kThrustDeduction, 6, kOwn},
      {&S::kRelRotEfficiency, 7, kOwn},
      {&S::kEngineRPM, 8, kThrust},
      {&S::kPowerBrakePerProp, 9, kThrust},
      {&S::kFuelRatePerEngine, 10, kThrust},
      {&S::kPercentEngineLoadFactor, 11, kThrust},
      {&S::kPropulsorEfficiency, 12, kThrust},
      {&S::kOverallPropulsiveEfficiency, 13, kThrust},
      {&S::kPropulsorThrust, 14, kThrust},
      {&S::kTotalDeliveredThrust, 15, kThrust},
      {&S::kTotalNetTowpull, 16, kThrust},
      {&S::kPropulsorRPM, 17, kThrust},
      {&S::kPropulsorTorque, 18, kThrust},
      {&S::kPowerDeliveredPerProp, 19, kThrust},
      {&S::kPowerShaftPerProp, 20, kThrust},
      {&S::kPowerShaftTotal, 21, kThrust},
      {&S::kPowerBrakeTotal, 22, kThrust},
      {&S::kTransportFactor, 23, kThrust},
      {&S::kCPMeanPitch, 24, kThrust},
      {&S::kSigmaV, 25, kThrust},
      {&S::kSigmaN, 26, kThrust},
      {&S::kSigma07R, 27, kThrust},
      {&S::kMinPitchFaceCav, 28, kThrust},
      {&S::kTipSpeed, 29, kThrust},
      {&S::kRecommendedEAR, 30, kThrust},
      {&S::kMeanBladePressure, 31, kThrust},
      {&S::kPercentCavAverage, 32, kThrust},
      {&S::kPercentCavPeak, 33, kThrust},
      {&S::kCoefPropulsorJ, 34, kThrust},
      {&S::kCoefPropulsorKT, 35, kThrust},
      {&S::kCoefPropulsorKQ, 36, kThrust},
      {&S::kCoefPropulsorKTN, 37, kThrust},
      {&S::kCoefPropulsorKTJ2, 38, kThrust},
      {&S::kCoefPropulsorKQJ3, 39, kThrust},
      {&S::kCoefPropulsorCTH, 40, kThrust},
      {&S::kCoefPropulsorCP, 41, kThrust},
      {&S::kCoefPropulsorReynolds, 42, kThrust},
      {&S::kAccelGravities, 43, kOwn},
      {&S::kAccelTimeSecs, 44, kOwn},
      {&S::kAccelDistance, 45, kOwn},
      {&S::kWakeFractionAlignmentMultiplier, 46, kOwn},
      {&S::kThrustDeductionAlignmentMultiplier, 47, kOwn},
      {&S::kRelRotEfficiencyAlignmentMultiplier, 48, kOwn},
      {&S::kQuasiPropulsiveEfficiency, -1, kThrust},
  }};
  return items;
}

std::span<const CodeItem* const> PropulsionAnalysisChecks() {
  static const std::array<const CodeItem*, 6> checks{
      &S::kPropellerBreakdownCheck, &S::kNozzleBreakdownCheck,    &S::kTipSpeedCheck,
      &S::kPercentCavAverageCheck,  &S::kRecommendedEARCheck,     &S::kMeanBladePressureCheck};
  return checks;
}

ResultBasis ResultBasisOf(const ResultItem& item) {
  for (const PropulsionResultItem& entry : PropulsionResultItems()) {
    if (entry.item == &item) return entry.basis;
  }
  return ResultBasis::Own;
}

void ClearThrustResults(SpeedPerformanceRecord& record) {
  for (const PropulsionResultItem& entry : PropulsionResultItems()) {
    if (entry.basis == ResultBasis::Thrust) record.*entry.item->field = 0;
  }
  for (const CodeItem* check : PropulsionAnalysisChecks()) record.*check->field = 0;
}

bool HoldsThrustResults(const SpeedPerformanceRecord& record) {
  return record.PowerBrakePerProp > 0 && std::isfinite(record.PowerBrakePerProp);
}

}  // namespace varnel
