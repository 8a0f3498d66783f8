// The propulsion prediction of a project object set, speed by speed, after
// the resistance prediction has filled the total drag of every speed: the
// interaction coefficients, the propeller sizing window when a sizing task
// is set, the free-run analysis, and the engine load and fuel rate.
#pragma once

#include <cstdint>
#include <vector>

#include "model/ProjectObjects.h"
#include "model/clsMVEngine.h"
#include "model/clsMVSpeedPerformance.h"
#include "prediction/modMVEngine.h"

namespace varnel {

// Runs the whole prediction on the objects of the set (and on no others).
// Returns 1 when every step succeeded, 0 after a failure recorded in the
// calculation error context; results already written stay. Analysis types
// other than "Free run" and "Defined" have no computation and fail with a
// message naming them; "Defined" keeps the entered RPM and pitch of the rows.
int32_t BuildPropulsionPrediction(ProjectObjects& objects);

// Engine load factor (percent of the rated power that one propulsor's brake
// power uses; -1, no load, without a rated power) and fuel rate (-1 where
// the curves give none) of every row, from the rows' engine RPM and brake
// power, in the units of the engine's linked units object. analysisType
// (clsMVPropulsion::AnalysisTypeMethod) chooses the fuel-rate method. First
// offers to remove the curves' invalid points (OfferToRemoveInvalidPoints);
// what else the engine's data lack does not stop it. Returns 1, or 0 when
// the user keeps invalid points or at a row whose fuel rate cannot be
// computed. The rows of `rowsWithoutResult` (ascending), speeds without a
// propulsion result, are left as they are. `fuelRates`, when given,
// receives by row why a row has no fuel rate.
int32_t CalcEngineFuelRateAndLoad(clsMVEngine& engine, clsMVSpeedPerformance& speeds,
                                  int32_t analysisType,
                                  const std::vector<int16_t>& rowsWithoutResult = {},
                                  std::vector<NoFuelRateAt>* fuelRates = nullptr);

}  // namespace varnel
