// The computed values of the legacy project file: reference frames of the
// older layout, appendage multipliers, shape classes, switches and unit
// conversions that the export tables call by name.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace varnel {

class clsMVHull;
class clsMVSpeedPerformance;
class clsMVUnits;

// Decimals of a display format: its position in "0", "0.0" ... "0.000000"
// (any case); 0 for any other pattern.
int16_t LegacyFormatDecimals(std::string_view format);

// Longitudinal positions measured aft from one waterline length forward of
// the transom; 0 when the position is not given (its test fails).
double LegacyLcbFromForward(double lengthWL, double xBuoyancyFwdTr);     // x > 0
double LegacyLcfFromForward(double lengthWL, double xWaterplaneFwdTr);   // x != 0
// The bulb nose forward of that point; 0 when no nose position is given.
double LegacyBulbLengthFore(double lengthWL, double xBulbNoseFwdTr);
// A depth below the waterline as a height above the baseline at the draft.
double LegacyHeightAboveBase(double draft, double depthBelowWL);

// Shape classes: 0 "UShape", 1 "Normal", 2 "VShape", 3 "VExtreme" (stern).
// A factor of magnitude 0.5 or more takes the outer class.
int32_t LegacyBowShapeClass(double factor);
int32_t LegacySternShapeClass(double factor);

// Appendage multipliers: a count of exactly 0 stands for one appendage (two
// rudders ahead of the propellers when neither count nor kind says more).
double LegacyShaftMultiplier(int16_t propulsorCountPerHull);
double LegacyRudderMultiplier(int16_t rudderCount, int32_t rudderType,
                              int16_t propulsorCountPerHull);
double LegacyKindMultiplier(int16_t count);
// The canoe-body diameter of the hull in the current length unit; 0 when it
// cannot be computed.
double LegacyCanoeDiameter(clsMVHull& hull);
constexpr double kLegacyBowThrusterCoef = 0.0075;  // per thruster

// A drag component in any state but Off is written "User" (index 2).
int32_t LegacyComponentSwitch(int32_t setting);
// The interaction "Calc" keys: "Off" when switched off or "Defined", else "User".
int32_t LegacyInteractionSwitch(int32_t enabled, int32_t technique);
// The fixed propeller RPM; none when the gear ratio is 0 or less.
std::optional<double> LegacyFixedPropRpm(double fixedEngineRpm, double gearRatio);
// The cup drop (current PropLength unit) in millimetres.
double LegacyCupInMillimetres(const clsMVUnits& units, double cupDrop);
// A design point stored as a fraction, written in percent.
constexpr double LegacyPercent(double fraction) { return 100.0 * fraction; }

// The design-speed record, when the results table has one.
std::optional<int16_t> LegacyDesignSpeedRecord(const clsMVSpeedPerformance& results);

}  // namespace varnel
