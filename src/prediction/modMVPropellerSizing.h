// Propeller sizing for one design condition: the sizing run that decides
// whether the diameter can be sized, falls back to the maximum diameter,
// searches the best rate of rotation and checks the pitch of a cupped
// propeller; and the optimum propeller solver beneath it, which finds the
// free ones among rate of rotation or diameter, mean pitch and expanded area
// ratio of a series propeller.
//
// Units throughout: ft, ft/s, lbf, hp, revolutions per second.
#pragma once

#include <cstdint>
#include <functional>

#include "dataobjects/clsMVUnits.h"
#include "dataobjects/clsMVWaterProperties.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVPropellerSeries.h"
#include "model/clsMVPropellerSizing.h"
#include "model/clsMVPropulsion.h"

namespace varnel {

struct SizedPropeller;
struct PropellerDesignCondition;

// Where the design condition follows the propeller being sized and the
// maximum diameter (the sizing window's: Holtrop's wake and thrust
// deduction read the maximum diameter, its relative-rotative efficiency the
// pitch ratio or the area ratio): fills the speed of advance, the
// relative-rotative efficiency and the design thrust of `condition` for the
// propeller (its diameter, pitch and area ratio; 0 where sized and not yet
// found) at the maximum diameter (ft). False, the reason recorded, when
// none can be formed.
using DesignConditionFollows = std::function<bool(const SizedPropeller& propeller, double maxDiameter,
                                                  PropellerDesignCondition& condition)>;

// The design condition of one sizing.
struct PropellerDesignCondition {
  double maxDiameter = 0;       // upper limit of a sized diameter, ft
  double advanceSpeed = 0;      // Va at the design speed, ft/s
  double relRotEfficiency = 0;  // etaR at the design speed
  double designThrust = 0;      // per propeller, lbf (bases 2 and 3)
  double designPower = 0;       // delivered power per propeller, hp (basis 1)
  // clsMVPropellerSizing::SizingIdentity; by total drag is sized as by thrust.
  int32_t sizingBasis = clsMVPropellerSizing::kByThrust;
  // The free run's optimum: the pitch kept within the series' own pitch
  // range (the one the propulsor table checks, its ends included) instead
  // of 0.9 and 1.1 times it, and with the diameter kept the most efficient
  // pitch along the balance over that whole range, not the first maximum
  // met. An optimum on an end of the range is held there (result 7).
  bool pitchWithinSeriesRange = false;
  // None: the condition is fixed. Otherwise a sizing sizes at the condition
  // of the propeller it finds, sizing again until the condition settles,
  // and a maximum diameter it tries (one a refusal names) brings its own.
  DesignConditionFollows follows = nullptr;
};

// Which quantities are sized (1) and which are kept (any other value).
struct PropellerSizingSwitches {
  int32_t gearRatio = 0;  // the rate of rotation
  int32_t diameter = 0;
  int32_t pitch = 0;
  int32_t areaRatio = 0;
};

inline constexpr bool IsSized(int32_t solution) { return solution == 1; }

// What the sizing run asks of the solver about the design load beyond what
// the switches size, and what the solver finds of it.
struct DesignLoadCheck {
  // In: the propeller must meet the design load (and, with the area ratio
  // sized, its criterion) whatever the switches leave sized. One with
  // neither the rate of rotation, the diameter nor the pitch sized meets it
  // within 0.1 %: nothing is left to close a larger miss.
  bool required = false;
  // Out: the thrust (lbf) or power (hp) the propeller delivers or absorbs
  // where the solver checked it against the design load, and whether the
  // solver failed because the propeller misses that load.
  double delivered = 0;
  bool missed = false;
  // Out: the band of pitch ratios a sized pitch takes, as the solver set
  // it; a kept pitch at a diameter the sizing chooses is held to it too.
  double pitchRatioLow = 0;
  double pitchRatioHigh = 0;
};

// The propeller being sized: the kept values going in, the found ones coming
// out. The outputs hold the propeller of the last solver call whether the
// sizing succeeded or not.
struct SizedPropeller {
  double rps = 0;                // rate of rotation, rev/s
  double diameter = 0;           // ft
  double pitch = 0;              // mean pitch, ft
  double areaRatio = 0;          // expanded area ratio AE/A0
  // Out: the area ratio the cavitation criterion asks for (the area ratio
  // itself when it is kept), and the open-water efficiency.
  double requiredAreaRatio = 0;
  double efficiency = 0;
  // Out: a quiet sizing ended with the pitch held on a series limit.
  bool pitchOnSeriesLimit = false;
  // Out: the area ratio the criterion asks for before it is held to the
  // series' range (the area ratio itself when it is kept).
  double criterionAreaRatio = 0;
};

// The open-water efficiency guess of the start estimates and of the loading
// judgement, from the speed of advance in ft/s.
double EstimateOpenWaterEfficiency(double advanceSpeed);

// Solver results.
inline constexpr int32_t kSizingFailed = 0;
inline constexpr int32_t kSizingConverged = 1;
inline constexpr int32_t kSizingPitchOnSeriesLimit = 7;  // only with the quiet switch
// Thrust breakdown: the sizing run treats it as excessive cavitation. The
// solver does not return it (a breakdown reported by the series evaluation
// does not end the solution).
inline constexpr int32_t kSizingThrustBreakdown = 6;

// The optimum propeller solver: a damped Newton iteration in J, P/D and AE/A0
// on the efficiency optimum, the power or thrust balance and the cavitation
// criterion. Returns 1 converged, 7 converged with the pitch on a series
// limit (quiet only), 0 failed with the reason on the calculation error
// context. Kept values are read from `sized`; the incoming values of the
// sized ones are not used. `load`, when given, asks for the design load and
// receives what the solver found of it.
int32_t CalcOptimumPropeller(clsMVWaterProperties& water, clsMVPropulsion& propulsion,
                             clsMVPropeller& propeller, clsMVPropellerSeries& series,
                             const PropellerDesignCondition& design,
                             const PropellerSizingSwitches& switches, SizedPropeller& sized,
                             bool quiet, DesignLoadCheck* load = nullptr);

// A sized diameter that the sizing run replaces by the maximum diameter and
// solves again: larger than the maximum, a solution with thrust breakdown
// (result 6), or a required area ratio above 2.0.
bool DiameterFallsBackToMaximum(const PropellerDesignCondition& design, const SizedPropeller& sized,
                                int32_t solverResult);

// What the sizing run calls for each solution; tests put a scripted one in
// its place.
using OptimumPropellerSolver =
    std::function<int32_t(const PropellerDesignCondition&, const PropellerSizingSwitches&,
                          SizedPropeller&, bool quiet, DesignLoadCheck* load)>;

// One sizing run around `solve`; `cupDrop` (any unit) is the propeller's cup
// for the pitch check; `units` the ones the run's messages use. Returns 1 or
// 0 (reason on the calculation error context).
int32_t RunPropellerSizing(const OptimumPropellerSolver& solve, double cupDrop,
                           const clsMVUnits& units, const PropellerDesignCondition& design,
                           PropellerSizingSwitches switches, SizedPropeller& sized, bool quiet);

// One sizing run with the optimum propeller solver on the given objects.
int32_t RunPropellerSizing(clsMVWaterProperties& water, clsMVPropulsion& propulsion,
                           clsMVPropeller& propeller, clsMVPropellerSeries& series,
                           const PropellerDesignCondition& design,
                           const PropellerSizingSwitches& switches, SizedPropeller& sized,
                           bool quiet);

// The same with the values one by one. Argument order as the system names it: the four objects; maximum diameter
// (ft), speed of advance (ft/s), relative-rotative efficiency, design thrust
// (lbf), design power (hp); sizing basis; the switches of gear ratio,
// diameter, pitch and area ratio (1 = size); rate of rotation (rev/s),
// diameter (ft), mean pitch (ft) and area ratio in and out; the required
// area ratio out; and the quiet switch (no gear ratio search, no pitch
// check, a pitch on a series limit reported by the result instead of a
// failure); `pitchOnSeriesLimit`, when given, receives whether a quiet run
// ended with the pitch on a series limit; `follows` as the design
// condition's. Returns 1 or 0.
int32_t RunPropellerSizing(clsMVWaterProperties& water, clsMVPropulsion& propulsion,
                           clsMVPropeller& propeller, clsMVPropellerSeries& series,
                           double maxDiameter, double advanceSpeed, double relRotEfficiency,
                           double designThrust, double designPower, int32_t sizingBasis,
                           int32_t gearRatioSolution, int32_t diameterSolution,
                           int32_t pitchSolution, int32_t areaRatioSolution, double& rps,
                           double& diameter, double& pitch, double& areaRatio,
                           double& requiredAreaRatio, bool quiet,
                           bool* pitchOnSeriesLimit = nullptr, const DesignConditionFollows& follows = nullptr);

}  // namespace varnel
