#include "model/PropellerInputRanges.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "core/VbFormat.h"
#include "model/DrivetrainReading.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVPropellerSeries.h"
#include "model/clsMVPropulsion.h"

namespace varnel {
namespace {

constexpr int32_t kMetres = 1;  // the propeller length unit the diameter's bounds are in
constexpr int32_t kCPPFixedRPM = 0;

bool Within(double value, double least, double largest) { return value >= least && value <= largest; }

// A drivetrain number whose 0 stands for 1.
std::string ZeroOrRangeRefusal(std::string_view name, double value, double least, double largest) {
  if (value == 0 || Within(value, least, largest)) return "";
  return RangeRefusal(name, value, least, largest, {}, "0 or ");
}

}  // namespace

std::string RangeNumber(double value) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.6g", value);
  return FormatGeneral(std::strtod(text.data(), nullptr));
}

std::string RangeRefusal(std::string_view name, double value, double least, double largest,
                         std::string_view unit, std::string_view alsoAllowed) {
  const std::string u = unit.empty() ? "" : " " + std::string(unit);
  return std::string(name) + " [" + RangeNumber(value) + u + "]: outside " + std::string(alsoAllowed) +
         RangeNumber(least) + " to " + RangeNumber(largest) + u;
}

bool GearRatioWithinRange(double ratio) { return ratio == 0 || Within(ratio, kLeastGearRatio, kLargestGearRatio); }

std::string GearRatioRefusal(std::string_view name, double ratio) {
  return ZeroOrRangeRefusal(name, ratio, kLeastGearRatio, kLargestGearRatio);
}

std::string PropellerInputRefusal(const clsMVPropulsion& propulsion, const clsMVPropeller& propeller,
                                  const clsMVPropellerSeries& series, const MembersToSize& toSize) {
  for (const auto& [name, value] : {std::pair<std::string_view, double>{"Gear efficiency", propulsion.GearEfficiency()},
                                    {"Shaft efficiency", propulsion.ShaftEfficiency()}}) {
    std::string refusal = ZeroOrRangeRefusal(name, value, kLeastEfficiency, kLargestEfficiency);
    if (!refusal.empty()) return refusal;
  }
  if (!toSize.gearRatio) {
    if (std::string refusal = GearRatioRefusal("Gear ratio", propulsion.GearRatio()); !refusal.empty()) return refusal;
    if (std::string refusal = ControllablePitchGearRatioRefusal(propulsion, propeller); !refusal.empty())
      return refusal;
  }
  // The series' own bounds guard only what the series' polynomials read:
  // KT-KQ data are read at J alone, as one fixed-pitch propeller.
  const bool seriesRead = propulsion.PropulsorCalcType() != clsMVPropulsion::kKTKQData;
  const bool cpp = seriesRead && propeller.PropellerType() == clsMVPropeller::kCPP;
  if (cpp && propulsion.CPPMethod() == kCPPFixedRPM) {
    const double rpm = propulsion.FixedEngineRPM();
    if (!Within(rpm, kLeastFixedEngineRPM, kLargestFixedEngineRPM))
      return RangeRefusal("Fixed engine rpm", rpm, kLeastFixedEngineRPM, kLargestFixedEngineRPM);
  }

  const double blades = propeller.BladeCount();
  if (seriesRead && !Within(blades, kLeastBladeCount, kLargestBladeCount))
    return RangeRefusal("Propeller blade count", blades, kLeastBladeCount, kLargestBladeCount);
  const clsMVUnits& units = propeller.LinkedUnits();
  const double diameter = propeller.Diameter();
  if (diameter != 0 && !toSize.diameter && !Within(propeller.Diameter(kMetres), kLeastDiameterM, kLargestDiameterM)) {
    const auto current = [&](double metres) { return units.Convert(UnitQuantity::PropLength, metres, -1, kMetres); };
    return RangeRefusal("Propeller diameter", diameter, current(kLeastDiameterM), current(kLargestDiameterM),
                        units.GetUnitLabel(UnitQuantity::PropLength));
  }
  if (seriesRead && diameter > 0 && !toSize.diameter) {
    const double pitchRatio = propeller.PitchMean() / diameter;
    if (!toSize.pitch && (!cpp || pitchRatio != 0) && !Within(pitchRatio, kLeastPitchRatio, kLargestPitchRatio))
      return RangeRefusal("Propeller mean pitch to diameter", pitchRatio, kLeastPitchRatio, kLargestPitchRatio);
    const double cupRatio = propeller.CupDrop() / diameter;
    if (!Within(cupRatio, 0, kLargestCupRatio))
      return RangeRefusal("Propeller cup to diameter", cupRatio, 0, kLargestCupRatio);
  }
  const double areaRatio = propeller.ExpAreaRatio();
  if (seriesRead && !toSize.areaRatio && !Within(areaRatio, 0, kLargestAreaRatio))
    return RangeRefusal("Expanded area ratio", areaRatio, 0, kLargestAreaRatio);

  for (const auto& [name, value] : {std::pair<std::string_view, double>{"KT multiplier", series.KTMultiplier()},
                                    {"KQ multiplier", series.KQMultiplier()}}) {
    if (value <= 0 || Within(value, kLeastCoefficientMultiplier, kLargestCoefficientMultiplier)) continue;
    return RangeRefusal(name, value, kLeastCoefficientMultiplier, kLargestCoefficientMultiplier, {}, "0 or less, or ");
  }
  return "";
}

}  // namespace varnel
