#include "files/LegacyExportValues.h"

#include <string>
#include <vector>

#include "core/modMVAllData.h"
#include "dataobjects/clsMVUnits.h"
#include "model/clsMVHull.h"
#include "model/clsMVSpeedPerformance.h"
#include "prediction/modMVHullEstimates.h"

namespace varnel {

namespace {
constexpr int32_t kMillimetre = 3;  // PropLength unit index
}  // namespace

int16_t LegacyFormatDecimals(std::string_view format) {
  static const std::vector<std::string> kFormats{"0",      "0.0",     "0.00",    "0.000",
                                                 "0.0000", "0.00000", "0.000000"};
  return FindStringArrayIndex(format, kFormats);
}

double LegacyLcbFromForward(double lengthWL, double xBuoyancyFwdTr) {
  return xBuoyancyFwdTr > 0 ? lengthWL - xBuoyancyFwdTr : 0.0;
}

double LegacyLcfFromForward(double lengthWL, double xWaterplaneFwdTr) {
  return xWaterplaneFwdTr != 0 ? lengthWL - xWaterplaneFwdTr : 0.0;
}

double LegacyBulbLengthFore(double lengthWL, double xBulbNoseFwdTr) {
  return xBulbNoseFwdTr > 0 ? xBulbNoseFwdTr - lengthWL : 0.0;
}

double LegacyHeightAboveBase(double draft, double depthBelowWL) { return draft - depthBelowWL; }

int32_t LegacyBowShapeClass(double factor) {
  if (factor >= 0.5) return 0;
  if (factor > -0.5) return 1;
  return 2;
}

int32_t LegacySternShapeClass(double factor) {
  if (factor >= 0.5) return 0;
  if (factor > -0.5) return 1;
  if (factor > -1.5) return 2;
  return 3;
}

double LegacyShaftMultiplier(int16_t propulsorCountPerHull) {
  return propulsorCountPerHull == 0 ? 1.0 : propulsorCountPerHull;
}

double LegacyRudderMultiplier(int16_t rudderCount, int32_t rudderType,
                              int16_t propulsorCountPerHull) {
  if (rudderCount != 0) return rudderCount;
  if (rudderType == 2 || rudderType == 3) return 1.0;  // aft of skeg, aft of stern
  return propulsorCountPerHull > 0 ? propulsorCountPerHull : 2.0;
}

double LegacyKindMultiplier(int16_t count) { return count == 0 ? 1.0 : count; }

double LegacyCanoeDiameter(clsMVHull& hull) {
  double diameter = 0;
  return CalcHullCanoeDiameter(diameter, hull) == 1 ? diameter : 0.0;
}

int32_t LegacyComponentSwitch(int32_t setting) { return setting == 0 ? 0 : 2; }

int32_t LegacyInteractionSwitch(int32_t enabled, int32_t technique) {
  constexpr int32_t kDefined = 3;
  return enabled == 0 || technique == kDefined ? 0 : 2;
}

std::optional<double> LegacyFixedPropRpm(double fixedEngineRpm, double gearRatio) {
  if (!(gearRatio > 0)) return std::nullopt;
  return fixedEngineRpm / gearRatio;
}

double LegacyCupInMillimetres(const clsMVUnits& units, double cupDrop) {
  return units.ConvertUnitPropLength(cupDrop, kMillimetre, units.PropLengthIndex());
}

std::optional<int16_t> LegacyDesignSpeedRecord(const clsMVSpeedPerformance& results) {
  if (!results.HasDesignSpeed()) return std::nullopt;
  return results.DesignSpeedIndex();
}

}  // namespace varnel
