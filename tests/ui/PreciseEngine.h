// An engine whose powers and fuel rates have more digits than its formats
// show, some in the thousands, for the tests of the engine editor under the
// user's locale: what the user did not type must come back exactly.
#pragma once

#include <compare>
#include <iomanip>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "model/clsMVEngine.h"

namespace varnel::test {

// A point of a curve: RPM, power and fuel rate; a failed comparison prints
// every digit, so two points that differ are seen to differ.
struct EnginePoint {
  double rpm = 0;
  double power = 0;
  double fuel = 0;
  auto operator<=>(const EnginePoint&) const = default;
};
inline void PrintTo(const EnginePoint& point, std::ostream* out) {
  *out << std::setprecision(17) << "{" << point.rpm << ", " << point.power << ", " << point.fuel << "}";
}
using EnginePoints = std::vector<EnginePoint>;

// A number compared exactly and printed with every digit (a failure of a
// plain comparison prints six, the same for two values that differ).
struct Exactly {
  double value;
  bool operator==(const Exactly&) const = default;
};
inline void PrintTo(const Exactly& number, std::ostream* out) { *out << std::setprecision(17) << number.value; }

inline const EnginePoints kPreciseMaxPower = {
    {2000, 6000.1234, 1210.4567}, {1600, 4200.5678, 880.0004}, {1200, 1491.3997, 412.34567}};
inline const EnginePoints kPreciseDefinedLoad = {{2000, 5000.9876, 990.1234}, {1500, 2800.4321, 610.0009}};
inline constexpr double kPreciseRatedPower = 6000.1234;
inline constexpr double kPreciseParasiticLoad = 1491.3997;

// The engine in kW and L/h, rated 6000.1234 kW at 2000 RPM, power and fuel
// rate shown with `format`.
inline std::shared_ptr<clsMVEngine> PreciseEngine(const std::string& format) {
  auto engine = std::make_shared<clsMVEngine>();
  engine->Units()->LetPowerIndex(1);
  engine->Units()->LetFuelRateIndex(1);
  engine->Units()->LetPowerFormat(format);
  engine->Units()->LetFuelRateFormat(format);
  engine->LetDescription("Precise");
  engine->LetImportFilePath("precise.engn");
  engine->LetMaxRatedRPM(2000, -1);
  engine->LetMaxRatedPower(kPreciseRatedPower, -1);
  engine->LetParasiticLoad(kPreciseParasiticLoad, -1);
  engine->LetMaxPowerCount(int16_t(kPreciseMaxPower.size()));
  for (int16_t i = 0; i < int16_t(kPreciseMaxPower.size()); ++i) {
    const auto& [rpm, power, fuel] = kPreciseMaxPower[size_t(i)];
    engine->LetMaxPowerRPM(i, int16_t(rpm));
    engine->LetMaxPowerPower(i, -1, power);
    engine->LetMaxPowerFuelRate(i, -1, fuel);
  }
  engine->LetDefinedLoadCount(int16_t(kPreciseDefinedLoad.size()));
  for (int16_t i = 0; i < int16_t(kPreciseDefinedLoad.size()); ++i) {
    const auto& [rpm, power, fuel] = kPreciseDefinedLoad[size_t(i)];
    engine->LetDefinedLoadRPM(i, int16_t(rpm));
    engine->LetDefinedLoadPower(i, -1, power);
    engine->LetDefinedLoadFuelRate(i, -1, fuel);
  }
  return engine;
}

// The points a curve of the engine holds, in slot order.
inline EnginePoints HeldPoints(const clsMVEngine& engine, bool definedLoad) {
  EnginePoints points;
  const int16_t count = definedLoad ? engine.DefinedLoadCount() : engine.MaxPowerCount();
  for (int16_t i = 0; i < count; ++i) {
    if (definedLoad) {
      points.push_back(
          {double(engine.DefinedLoadRPM(i)), engine.DefinedLoadPower(i, -1), engine.DefinedLoadFuelRate(i, -1)});
    } else {
      points.push_back({double(engine.MaxPowerRPM(i)), engine.MaxPowerPower(i, -1), engine.MaxPowerFuelRate(i, -1)});
    }
  }
  return points;
}

}  // namespace varnel::test
