// The ranges of the drivetrain, propeller and series numbers a propulsion
// prediction reads, within which its results stay physical. The items'
// own checks take their outer bounds from here; a value of exactly 0 (or,
// for a multiplier, 0 or less) keeps the reading it has always had.
//
//   gear and shaft efficiency  0 (taken as 1), or 0.5 to 1: an efficiency
//                              passes on at most what it receives, and a
//                              drivetrain losing half of it is none
//   gear ratio                 0 (taken as 1, a direct drive), or 0.2 to
//                              1000: turbine gears reach 1:80, step-up
//                              gears 1:0.5; a controllable-pitch propeller
//                              run by its method turns at its engine RPM
//                              over the ratio and refuses 0 (type 1 for a
//                              direct drive)
//   fixed engine RPM           10 to 32767 where "Fixed RPM" reads it: the
//                              slowest engines turn at about 60 RPM; an RPM
//                              is a 16-bit number. The propeller RPM it
//                              gives over the gear ratio has no bound of its
//                              own: where no pitch gives the thrust, the RPM
//                              search's failure names what it computed from
//   KT and KQ multipliers      0 or less (none), or 0.5 to 1.5: beyond, the
//                              propeller is no longer the series' own
//   blade count                2 to 7, the blade counts of the series
//   diameter                   0.1 to 25 m: from a model's or a small
//                              craft's propeller to more than twice the
//                              largest ship propeller's; a propeller far
//                              too small for its ship finds no RPM, and
//                              that failure names what it computed from
//   mean pitch                 0.2 to 1.8 times the diameter: from a heavily
//                              loaded tug's to a fast craft's propeller, the
//                              largest ratio of the series held; from about
//                              2 the series' polynomials give an open-water
//                              efficiency above 1
//   cup                        up to 1 % of the diameter: a cup raises the
//                              pitch ratio by 21 cup / D, 0.21 at 1 %; at 2 %
//                              the series' torque increment turns the KQ
//                              negative
//   expanded area ratio        up to 1.2, a supercavitating propeller's
//
// The blade count, pitch, cup and area ratio bounds are the series'
// polynomials' own: they guard the series' evaluations only, never a
// propeller known by its own KT-KQ data.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace varnel {

class clsMVPropulsion;
class clsMVPropeller;
class clsMVPropellerSeries;

inline constexpr double kLeastEfficiency = 0.5;
inline constexpr double kLargestEfficiency = 1;
inline constexpr double kLeastGearRatio = 0.2;
inline constexpr double kLargestGearRatio = 1000;
inline constexpr double kLeastFixedEngineRPM = 10;
inline constexpr double kLargestFixedEngineRPM = 32767;
inline constexpr double kLeastCoefficientMultiplier = 0.5;
inline constexpr double kLargestCoefficientMultiplier = 1.5;
inline constexpr double kLeastBladeCount = 2;
inline constexpr double kLargestBladeCount = 7;
inline constexpr double kLeastDiameterM = 0.1;
inline constexpr double kLargestDiameterM = 25;
inline constexpr double kLeastPitchRatio = 0.2;
inline constexpr double kLargestPitchRatio = 1.8;
inline constexpr double kLargestCupRatio = 0.01;
inline constexpr double kLargestAreaRatio = 1.2;

// A value or bound as a refusal shows it: six significant digits.
std::string RangeNumber(double value);
// "Gear ratio [55]: outside 0.2 to 1000", with `unit` after each number
// and `alsoAllowed` ("0 or ") before the range.
std::string RangeRefusal(std::string_view name, double value, double least, double largest,
                         std::string_view unit = {}, std::string_view alsoAllowed = {});

// Whether a gear ratio turns an engine into a propeller RPM: exactly 0, or
// within its range.
bool GearRatioWithinRange(double ratio);
std::string GearRatioRefusal(std::string_view name, double ratio);

// The members a sizing task is about to size. Their stored values are not
// what the prediction reads, so a check made before the sizing passes over
// them and over the ratios built on them (P/D, cup/D); the check after the
// sizing reads what it left.
struct MembersToSize {
  bool gearRatio = false;
  bool diameter = false;
  bool pitch = false;
  bool areaRatio = false;
};

// The refusal of the first number of the drivetrain, propeller and series
// a propeller evaluation reads that lies outside its range, or of a gear
// ratio of 0 a controllable-pitch propeller cannot read as 1; "" when
// none. A diameter of 0 is left to the prediction (a sizing may be to find
// it), and so are the members `toSize` names.
std::string PropellerInputRefusal(const clsMVPropulsion& propulsion, const clsMVPropeller& propeller,
                                  const clsMVPropellerSeries& series, const MembersToSize& toSize = {});

}  // namespace varnel
