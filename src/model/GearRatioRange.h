// The gear ratio a prediction or a sizing can turn an engine RPM into a
// propeller RPM with: a number above 0, within the range of every gear
// ratio (PropellerInputRanges.h).
#pragma once

#include <string>

namespace varnel {

// Whether a prediction can run on the gear ratio (a value that is no number fails).
bool GearRatioUsable(double ratio);
// "Gear ratio -1 is not above 0." naming the value; "" when it is usable.
std::string GearRatioUnusableText(double ratio);

}  // namespace varnel
