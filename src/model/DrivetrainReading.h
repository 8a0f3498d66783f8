// How every reader of the drivetrain takes the numbers a new project holds
// at 0 until they are typed: the Calculate, the sizing window, the graphs'
// free runs and the legacy export ask here, so that no place refuses a
// value another place computes with.
//
// A gear or shaft efficiency of 0 reads as 1 (no loss). A gear ratio of 0
// reads as 1 (a direct drive), save for a controllable-pitch propeller run
// by its method (a propeller series, not KT-KQ data, which runs as a
// fixed-pitch propeller): its fixed or variable engine RPM turns the
// propeller through the ratio, so there the 0 is refused, in one text,
// tied to no speed.
#pragma once

#include <string>

namespace varnel {

class clsMVPropulsion;
class clsMVPropeller;

// An efficiency as the predictions read it: 0 (or less) is 1.
double EfficiencyAsRead(double efficiency);
double GearEfficiencyAsRead(const clsMVPropulsion& propulsion);
double ShaftEfficiencyAsRead(const clsMVPropulsion& propulsion);

// A gear ratio as the predictions read it: 0 (or less) is 1. The ranges
// refuse a negative one first; a controllable-pitch propeller run by its
// method never reads a 0 (ControllablePitchGearRatioRefusal).
double GearRatioAsRead(double gearRatio);
double GearRatioAsRead(const clsMVPropulsion& propulsion);

// Whether the propeller runs by its controllable-pitch method (the pitch
// found for each speed at the RPM the method gives).
bool RunsByControllablePitchMethod(const clsMVPropulsion& propulsion, const clsMVPropeller& propeller);

// "Gear ratio [0]: a controllable-pitch propeller needs the ratio between
// engine and propeller; type 1 for a direct drive" where the propeller runs
// by its controllable-pitch method and its gear ratio is 0; "" otherwise.
std::string ControllablePitchGearRatioRefusal(const clsMVPropulsion& propulsion,
                                              const clsMVPropeller& propeller);

}  // namespace varnel
