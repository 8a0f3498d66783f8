// What a propeller routine computed from, named when the routine fails on
// numbers that each lie within their ranges: the user sees which numbers
// to correct, and the routine's own text ("Propeller sizing [data]",
// "Negative KQ") follows as the task that failed.
#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "model/clsMVPropeller.h"
#include "model/clsMVPropellerSeries.h"

namespace varnel {

// The routines of the propeller, by what they read.
enum class PropellerRoutine {
  // The RPM at which the propeller delivers a thrust.
  kRPMForThrust,
  // The optimum propeller for a thrust or a power, some of its dimensions
  // and its RPM kept.
  kOptimumPropeller,
  // The coefficients (and from them the powers) at a given RPM.
  kCoefficientsAtRPM,
};

// The numbers a caller hands the routine, in the routines' own units:
// lbf, hp, ft/s, ft, revolutions per minute. One the routine sizes, or is
// not given, stays `kNotGiven` and is not named.
struct PropellerRoutineArguments {
  static constexpr double kNotGiven = std::numeric_limits<double>::quiet_NaN();
  double thrust = kNotGiven;  // per propeller
  double power = kNotGiven;   // delivered, per propeller
  double advanceSpeed = kNotGiven;
  double relRotEfficiency = kNotGiven;
  double diameter = kNotGiven;
  double pitch = kNotGiven;
  double areaRatio = kNotGiven;
  double rpm = kNotGiven;  // of the propeller
  // The blade count computed with, where it is not the propeller's own
  // (KT-KQ data: their reference propeller's).
  double bladeCount = kNotGiven;
};

// "Computed from: thrust per propeller 62.1 kN, speed of advance 11.9 kt,
// diameter 3.8 m, P/D 0.947368, AE/A0 0.75, blade count 5, cup 0 m, KT
// multiplier 1, KQ multiplier 1": the numbers the routine reads, in the
// project's units; the blade count, the cup and the multipliers are read
// from the propeller and the series.
std::string PropellerRoutineInputs(PropellerRoutine routine, const PropellerRoutineArguments& arguments,
                                   const clsMVPropeller& propeller, const clsMVPropellerSeries& series);

// Records the routine's inputs as the cause at the current speed, and its
// own text as the task that failed.
void RecordPropellerRoutineFailure(PropellerRoutine routine, const PropellerRoutineArguments& arguments,
                                   const clsMVPropeller& propeller, const clsMVPropellerSeries& series,
                                   std::string_view routineText);

}  // namespace varnel
