// The gear ratio a prediction or a sizing can turn an engine RPM into a
// propeller RPM with: a number above 0, within the range of every gear
// ratio (PropellerInputRanges.h), or 0 where it reads as 1
// (DrivetrainReading.h).
#pragma once

#include <string>

namespace varnel {

class clsMVPropulsion;
class clsMVPropeller;

// Whether a prediction can run on a gear ratio other than 0 (a value that
// is no number fails).
bool GearRatioUsable(double ratio);
// "Gear ratio -1 is not above 0." naming the value, or the refusal of a 0
// that a controllable-pitch propeller run by its method cannot read as 1;
// "" when the propulsion's gear ratio is usable.
std::string GearRatioUnusableText(const clsMVPropulsion& propulsion, const clsMVPropeller& propeller);

}  // namespace varnel
