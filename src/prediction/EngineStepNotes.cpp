#include "prediction/EngineStepNotes.h"

#include <algorithm>
#include <cmath>

#include "core/VbFormat.h"
#include "model/clsMVEngine.h"
#include "model/clsMVSpeedPerformance.h"
#include "prediction/SpeedListText.h"

namespace varnel {
namespace {

// An engine turning more than this share above its rated RPM is beyond what
// it delivers; a governor's overspeed trip lies about there.
constexpr double kEngineOverspeed = 1.1;

std::string RPMText(double rpm) { return FormatNumber(rpm, "#,##0"); }

// A power as the notes give it: a tenth below 10, whole above.
std::string PowerText(double power, const std::string& label) {
  return FormatNumber(power, std::fabs(power) < 10 ? "#,##0.0" : "#,##0") + " " + label;
}

NoFuelRate WhyAt(const std::vector<NoFuelRateAt>& fuelRates, int16_t row) {
  return static_cast<size_t>(row) < fuelRates.size() ? fuelRates[static_cast<size_t>(row)].why
                                                      : NoFuelRate::None;
}

}  // namespace

std::vector<std::string> EngineStepNotes(const clsMVEngine& engine, const clsMVSpeedPerformance& speeds,
                                         int32_t analysisType, const std::vector<int16_t>& withoutResult,
                                         const std::vector<NoFuelRateAt>& fuelRates) {
  std::vector<int16_t> computed;
  for (int16_t i = 0; i < speeds.count(); ++i) {
    if (!std::ranges::binary_search(withoutResult, i)) computed.push_back(i);
  }
  if (computed.empty()) return {};
  std::vector<std::string> notes = EngineDataNotes(engine, analysisType);

  const clsMVUnits& units = *engine.Units();
  const std::string powerLabel = units.GetUnitPowerLabel();
  const double rated = engine.MaxRatedRPM();
  const double highestRPM = engine.MaxPowerRPM(0);
  const auto overspeed = [&](int16_t i) { return rated > 0 && speeds.EngineRPM(i) > kEngineOverspeed * rated; };

  std::vector<int16_t> above, notGiven;
  for (const int16_t i : computed) {
    switch (WhyAt(fuelRates, i)) {
      case NoFuelRate::BelowMaxPowerCurve: {
        const double lowestRPM = engine.MaxPowerRPM(static_cast<int16_t>(engine.MaxPowerCount() - 1));
        const double maxPower = fuelRates[static_cast<size_t>(i)].maxPower;
        notes.push_back("Engine RPM " + RPMText(speeds.EngineRPM(i)) + " at " + SpeedListText(speeds, {i}) +
                        ": the engine's maximum-power curve, extended below its lowest point (" +
                        RPMText(lowestRPM) + " RPM), gives " +
                        (maxPower > 0 ? PowerText(maxPower, powerLabel) : std::string("no power")) + " for " +
                        PowerText(speeds.PowerBrakePerProp(i, units.PowerIndex()), powerLabel) +
                        "; no fuel rate");
        break;
      }
      case NoFuelRate::AboveMaxPowerCurve:
        if (!overspeed(i)) above.push_back(i);
        break;
      case NoFuelRate::NotGiven: notGiven.push_back(i); break;
      case NoFuelRate::None:
      case NoFuelRate::EngineData: break;
    }
  }
  if (!above.empty()) {
    notes.push_back("Engine RPM above the highest point of the engine's maximum-power curve (" +
                    RPMText(highestRPM) + " RPM) at " + SpeedListText(speeds, above) + "; no fuel rate");
  }
  if (!notGiven.empty()) {
    notes.push_back("Engine curves hold no fuel rate at the engine RPM and power of " +
                    SpeedListText(speeds, notGiven) + "; no fuel rate");
  }
  for (const int16_t i : computed) {
    if (!overspeed(i)) continue;
    std::string note = "Engine RPM " + RPMText(speeds.EngineRPM(i)) + " at " + SpeedListText(speeds, {i}) +
                       " is above the engine's rated " + RPMText(rated) + " RPM";
    if (WhyAt(fuelRates, i) == NoFuelRate::AboveMaxPowerCurve) {
      note += " and the highest point of its maximum-power curve (" + RPMText(highestRPM) +
              " RPM); no fuel rate";
    }
    notes.push_back(note);
  }
  return notes;
}

}  // namespace varnel
