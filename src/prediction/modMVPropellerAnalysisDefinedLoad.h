// A controllable-pitch propeller run along the engine's defined-load curve:
// the engine RPM at which the propeller, its pitch sized for the thrust at
// that RPM, takes a brake power for which the curve gives that same RPM.
//
// Imperial base units: ft, ft/s, lbf, hp, slug/ft3; revolutions per second.
#pragma once

#include "dataobjects/clsMVWaterProperties.h"
#include "model/clsMVEngine.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVPropellerSeries.h"
#include "model/clsMVPropulsion.h"

namespace varnel {

struct DefinedLoadCondition {
  double thrust = 0;            // per propulsor, lbf
  double advanceSpeed = 0;      // ft/s
  double relRotEfficiency = 0;
  double density = 0;
  double diameter = 0, areaRatio = 0;
  double gearRatio = 0;         // engine RPM over propulsor RPM, above 0
  double drivetrainEfficiency = 1;  // gear times shaft efficiency
  // The limits of a pitch sized for the thrust: the sizing's band around
  // the series' pitch ratios, and J at most the J-limit factor times P/D
  // (a factor of 0 or less sets no such limit).
  double pitchRatioLow = 0, pitchRatioHigh = 0, JLimitFactor = 0;
  // The cup's share 21 cup / D of the pitch ratio the series evaluation
  // reads, which the J limit reads too.
  double cupPitchRatio = 0;
  // The rate of rotation of the most efficient propeller for the thrust,
  // where the search starts.
  double startRps = 0;
};

struct DefinedLoadPoint {
  double rps = 0;    // propulsor
  double pitch = 0;  // ft
  // The pitch the curve's RPM needs lies beyond a limit: the pitch is held
  // there and the rate of rotation is the one that delivers the thrust.
  bool pitchOnLimit = false;
  // The brake power lies beyond the curve's points: its RPM comes from the
  // curve's extension (or, with the pitch held, would).
  bool beyondCurvePoints = false;
  // No RPM within the tolerance was found; the last iterate is kept.
  bool notConverged = false;
};

// The share of the engine RPM within which the RPM is the curve's.
inline constexpr double kDefinedLoadRPMTolerance = 1e-4;

// False after recording the failure (a series evaluation that failed).
bool SolveDefinedLoadPoint(DefinedLoadPoint& point, const DefinedLoadCondition& condition,
                           clsMVWaterProperties& water, clsMVPropulsion& propulsion,
                           clsMVPropeller& propeller, clsMVPropellerSeries& series,
                           const clsMVEngine& engine);

}  // namespace varnel
