#include "model/DrivetrainReading.h"

#include "model/PropellerInputRanges.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVPropulsion.h"

namespace varnel {

double EfficiencyAsRead(double efficiency) { return efficiency > 0 ? efficiency : 1.0; }

double GearEfficiencyAsRead(const clsMVPropulsion& propulsion) {
  return EfficiencyAsRead(propulsion.GearEfficiency());
}

double ShaftEfficiencyAsRead(const clsMVPropulsion& propulsion) {
  return EfficiencyAsRead(propulsion.ShaftEfficiency());
}

double GearRatioAsRead(double gearRatio) { return gearRatio > 0 ? gearRatio : 1.0; }

double GearRatioAsRead(const clsMVPropulsion& propulsion) { return GearRatioAsRead(propulsion.GearRatio()); }

bool RunsByControllablePitchMethod(const clsMVPropulsion& propulsion, const clsMVPropeller& propeller) {
  const int32_t calcType = propulsion.PropulsorCalcType();
  return propeller.PropellerType() == clsMVPropeller::kCPP &&
         (calcType == clsMVPropulsion::kPropellerSeries || calcType == clsMVPropulsion::kAlignedSeries);
}

std::string ControllablePitchGearRatioRefusal(const clsMVPropulsion& propulsion,
                                              const clsMVPropeller& propeller) {
  const double gearRatio = propulsion.GearRatio();
  if (gearRatio != 0 || !RunsByControllablePitchMethod(propulsion, propeller)) return "";
  return "Gear ratio [" + RangeNumber(gearRatio) +
         "]: a controllable-pitch propeller needs the ratio between engine and propeller; type 1 for a "
         "direct drive";
}

}  // namespace varnel
