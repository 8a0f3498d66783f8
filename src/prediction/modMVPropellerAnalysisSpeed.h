// The propeller analysis of one speed: from the operating point (RPM, speed
// of advance, pitch) to the open-water coefficients, thrust, torque,
// powers, efficiencies, loading coefficients, blade Reynolds number,
// cavitation numbers and percentages, recommended area ratio, mean blade
// pressure, face-cavitation pitch, tip speed and the check statuses, all
// written into the speed's row of the results table in imperial base units.
#pragma once

#include <cstdint>

#include "dataobjects/clsMVWaterProperties.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVPropellerSeries.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVSpeedPerformance.h"

namespace varnel {

// hullCount: 1 for a monohull, 2 for any other configuration. propulsorRPM
// in revolutions per minute, advanceSpeed Va in ft/s, pitch in ft (0: the
// propeller's mean pitch). True when every result of the row was written;
// false after the failure was recorded (results already written stay).
bool CalcPropellerAnalysis(int16_t hullCount, clsMVWaterProperties& water,
                           clsMVPropulsion& propulsion, clsMVPropeller& propeller,
                           clsMVPropellerSeries& series, clsMVSpeedPerformance& speeds,
                           int32_t speedIndex, double propulsorRPM, double advanceSpeed,
                           double pitch);

// Grading of a check status: 0 within the limit (or no limit, -1), 1 beyond
// it by at most 10 %, 2 further beyond. Upper: the value should not exceed
// the limit; lower: it should not fall below it.
int32_t GradeAboveLimit(double value, double limit);
int32_t GradeBelowLimit(double value, double limit);

}  // namespace varnel
