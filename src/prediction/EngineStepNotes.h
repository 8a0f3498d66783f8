// What the Calculate tells of the engine step: the engine's data as a
// whole, once and tied to no speed, then the speeds where the engine gives
// no fuel rate or turns beyond its rating.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "prediction/modMVEngine.h"

namespace varnel {

class clsMVEngine;
class clsMVSpeedPerformance;

// The lines, in this order: EngineDataNotes; for each speed below the
// maximum-power curve whose extension cannot give its brake power, "Engine
// RPM 225 at 6.00 kt: the engine's maximum-power curve, extended below its
// lowest point (500 RPM), gives 2.7 kW for 96 kW; no fuel rate"; one line
// listing the speeds above the curve's highest RPM; one line listing the
// speeds whose curves hold no fuel rate; one line for each speed more than
// 10 % above the engine's rated RPM (none without a rated RPM), which says
// also that it has no fuel rate where it is above the curve. `fuelRates`
// holds, by row, why the engine step found no fuel rate (empty: the step
// did not run); rows of `withoutResult` (ascending) are not named. Where
// the engine as a whole gives no fuel rate, no speed is named for it.
std::vector<std::string> EngineStepNotes(const clsMVEngine& engine, const clsMVSpeedPerformance& speeds,
                                         int32_t analysisType, const std::vector<int16_t>& withoutResult,
                                         const std::vector<NoFuelRateAt>& fuelRates);

}  // namespace varnel
