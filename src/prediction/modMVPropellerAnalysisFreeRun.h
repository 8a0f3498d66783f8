// The free-run analysis: at every speed of the results table, the
// propeller RPM (and the pitch of a controllable-pitch propeller) at which
// the propulsors deliver the thrust the hull needs, the analysis of that
// operating point and the transport factor.
//
// Imperial base units: ft, ft/s, lbf, hp, slug/ft3; revolutions per second
// inside the solver, per minute in the results.
#pragma once

#include <cstdint>
#include <vector>

#include "dataobjects/clsMVWaterProperties.h"
#include "model/clsMVEngine.h"
#include "model/clsMVHull.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVPropellerSeries.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVSpeedPerformance.h"
#include "model/clsMVWaterjet.h"
#include "prediction/FreeRunNotes.h"

namespace varnel {

// Status of CalcRPMForThrust.
inline constexpr int32_t kRPMFailed = 0;
inline constexpr int32_t kRPMSolved = 1;
// The refinement reached its iteration limit (or an interrupt was asked
// for): the RPM is not written, except that a controllable-pitch propeller
// keeps the RPM of its pitch step.
inline constexpr int32_t kRPMNotConverged = 3;

// The per-speed loop. Reads each row's speed, interaction coefficients and
// total drag; writes the operating point, the propeller analysis and the
// transport factor. A row whose RPM cannot be found is a calculation error
// at its speed. Returns 1, or 0 after recording the failure (rows before
// it keep their results). `notes`, when given, receives the speeds whose
// results stand on something the user is to be told of after Calculate.
// The rows of `rowsWithoutResult` (ascending), speeds without a drag or
// interaction coefficients to stand on, are not run: everything that
// follows from the thrust is cleared there.
int32_t CalcPropulsionFreeRun(clsMVWaterProperties& water, clsMVHull& hull,
                              clsMVPropulsion& propulsion, clsMVPropeller& propeller,
                              clsMVPropellerSeries& series, clsMVWaterjet& waterjet,
                              clsMVEngine& engine, clsMVSpeedPerformance& speeds,
                              FreeRunNotes* notes = nullptr,
                              const std::vector<int16_t>& rowsWithoutResult = {});

// False after recording why, when a controllable-pitch propeller on
// "Defined load" would be run on a defined-load curve no engine RPM can be
// read off, or on the curve of an engine the project does not have;
// checked before any row is run, so the cause names no speed.
bool FreeRunEngineCurveUsable(const clsMVPropulsion& propulsion, const clsMVPropeller& propeller,
                              const clsMVEngine& engine);

// What held the pitch step of a controllable-pitch propeller.
struct PitchStepOutcome {
  // The pitch was held on a limit: for "Variable RPM" an end of the
  // series' pitch range, for the other methods a limit of the pitch
  // sizing; the RPM is then the one that delivers the thrust with it.
  bool pitchOnLimit = false;
  // "Defined load": the brake power lies beyond the points of the engine's
  // defined-load curve; or no RPM on the curve was found (the last iterate
  // is kept).
  bool beyondDefinedLoadCurve = false;
  bool definedLoadNotConverged = false;
};

// The equilibrium RPM for the thrust of one propulsor (lbf) at the speed of
// advance (ft/s). pitch (ft) in: 0 asks for the propeller's mean pitch; out:
// the pitch used, for a controllable-pitch propeller the one sized for the
// thrust at the RPM of its method. `outcome`, when given, receives what
// held that pitch. Returns kRPMSolved, kRPMNotConverged or kRPMFailed
// (reason recorded).
int32_t CalcRPMForThrust(double& propulsorRPM, double thrustPerPropulsor,
                         clsMVWaterProperties& water, clsMVPropulsion& propulsion,
                         clsMVPropeller& propeller, clsMVPropellerSeries& series,
                         double advanceSpeed, double relRotEfficiency, double& pitch,
                         clsMVEngine& engine, PitchStepOutcome* outcome = nullptr);

// The analysis of the operating point by propulsor type: the propeller
// analysis for series and KT-KQ data. A propulsor type without a
// computation (the waterjet) is a calculation error naming it.
int32_t CalcPropulsorAnalysis(int16_t hullCount, clsMVWaterProperties& water,
                              clsMVPropulsion& propulsion, clsMVPropeller& propeller,
                              clsMVPropellerSeries& series, clsMVWaterjet& waterjet,
                              clsMVSpeedPerformance& speeds, int32_t speedIndex,
                              double propulsorRPM, double advanceSpeed, double pitch);

// The bound of the bracket search of the RPM solution: steps of 0.1 rev/s.
inline constexpr int32_t kRPMBracketStepLimit = 2000;

}  // namespace varnel
