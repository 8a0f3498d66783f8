// Holtrop's 1984 bare-hull resistance, as the model-scale prediction of the
// CT-based expansion uses it: the total resistance coefficient of a 20 ft
// geosim model in fresh water at the ship's Froude number, the model length
// and a check of the speed against the method's range.
//
// Departures from the published method, all intended: the Froude band 0.4
// to 0.55 is bridged by a spline through six points with a hump point; the
// bulb's emergence Froude number uses a sinkage and a bow-wave term; L/B is
// not taken below 2.6; Froude numbers below 0.04 are scaled by the fourth
// power; the length of run adds 0.4 (CP - 0.9) for full hulls; friction and
// the coefficient are taken at model scale in fresh water.
//
// The terms that depend on the hull alone are formed once (PrepareHoltropHull)
// and evaluated at any number of speeds (EvaluateHoltropCt); CalcHoltropCt
// does both for one speed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/clsMVSplineFit.h"

namespace varnel {

class clsMVHull;
class clsMVUnits;

// The hull as the method reads it: feet, square feet, cubic feet, pounds.
struct HoltropHullData {
  double lengthWL = 0;             // L
  double beam = 0;                 // B
  double draft = 0;                // T
  double weightLb = 0;             // W, the displacement in pounds
  double volume = 0;               // displaced volume
  double wettedSurface = 0;        // S
  double xBuoyancyFwdTr = 0;       // XB
  double bulbArea = 0;             // ABT
  double bulbCentroidBelowWL = 0;  // zB
  double transomArea = 0;          // AT
  double halfEntranceDeg = 0;      // iE
  double cp = 0;
  double cwp = 0;
  double cm = 0;
  double lengthVolumeRatio = 0;  // L / volume^(1/3)
  double lengthBeamRatio = 0;    // L/B as the hull gives it
  double lengthDraftRatio = 0;   // L/T
  double beamDraftRatio = 0;     // B/T
  double transomAreaRatio = 0;   // AT/AX
  double sternCoef = 0;          // Cstern (read, not used)
};

// The terms that depend on the hull alone.
struct HoltropHullForm {
  HoltropHullData hull;
  double lengthBeamRatio = 0;    // L/B, at least 2.6
  double beamLengthRatio = 0;    // 1 / (L/B)
  double draftBeamRatio = 0;     // T/B
  double lengthCubedVolume = 0;  // L^3 / volume
  double lcb = 0;                // centre of buoyancy, per cent of L forward of mid-length
  double formFactor = 1;         // 1 + k1
  double c1 = 0, c2 = 1, c3 = 0, c5 = 0, c7 = 0, c15 = 0, c16 = 0, c17 = 0;
  double m1 = 0, m3 = 0, lambda = 0;
  double lengthOfRunRatio = 0;  // LR/L (a check only)
  // Factors of the speed terms that do not change with the speed.
  double rootGravityLength = 0;  // (g L)^(1/2): speed per Froude number
  double rootGravity = 0;        // g^(1/2)
  double modelLengthPower = 0;   // Lm^(3/2)
  double rootBulbArea = 0;       // ABT^(1/2)
  double bulbAreaPower = 0;      // ABT^(3/2)
  double transomRootGravity = 0;  // (2 g AT / (B + B CWP))^(1/2)
  // A term the hull cannot give, found before the wave resistance (C3, C7,
  // C1) or after it (prismatic coefficient, length of run); empty when none.
  // Each is reported at the speed being computed.
  std::string_view failureBeforeWaves;
  std::string_view failureAfterWaves;
  // The curve over the Froude band 0.4 to 0.55 (built when the wave terms
  // exist), and the arithmetic fault its building met (an overflow of wave
  // resistances far beyond any ship's): reported, naming the hull's
  // numbers, at a speed that needs the curve.
  clsMVSplineFit bridge;
  std::optional<std::string> bridgeFault;
  // The project's units, for naming the hull's numbers.
  const clsMVUnits* units = nullptr;
};

// What one speed gives, for checks and reports.
struct HoltropSpeedTerms {
  double froudeNumber = 0;  // the Froude number of the terms (at least 0.04)
  double speed = 0;         // ft/s, for that Froude number
  double m4 = 0;
  double waveResistance = 0;     // lbf
  double bulbResistance = 0;     // lbf
  double transomResistance = 0;  // lbf
  double modelReynolds = 0;
  double modelFriction = 0;  // CFm
  double residuary = 0;      // CTr
};

// The calculation task of the method.
inline constexpr std::string_view kHoltropTask = "Holtrop bare-hull drag";

// The model length of the method, feet.
inline constexpr double kHoltropModelLengthFt = 20.0;

// The Froude numbers below, between and above which the method's speed check
// gives 0, 1 and 2.
int32_t HoltropSpeedCheck(double dblFroudeNumber);

// Reads the hull (unit index 0) and forms the hull's terms. False when the
// hull's getters recorded errors: its error text is then recorded as a
// calculation error. Calls the Holtrop form factor estimator, which opens a
// task of its own; a successful estimate leaves the task as it found it.
bool PrepareHoltropHull(HoltropHullForm& form, clsMVHull& hull);

// The model CT at the Froude number FN for a prepared hull: writes the speed
// check and the model length, and CTm on success. A term the hull or speed
// cannot give is recorded as a calculation error at the speed and gives 0;
// so is a bridge over FN 0.40-0.55 whose arithmetic failed, naming the
// hull's numbers and the fault. Runs under the critical error handler
// ("calculating Holtrop Ct").
int32_t EvaluateHoltropCt(double& dblCTm, double& dblLm, int32_t& intSpeedCheck,
                          const HoltropHullForm& form, double dblFroudeNumber,
                          HoltropSpeedTerms* terms = nullptr);

// One speed from the hull: opens the task "Holtrop bare-hull drag", prepares
// the hull and evaluates. 1 success, 0 failure.
int32_t CalcHoltropCt(double& dblCTm, double& dblLm, int32_t& intSpeedCheck, clsMVHull& hull,
                      double dblFroudeNumber);

// The low- and high-speed wave resistance of a prepared hull at a Froude
// number, lbf, and the speed-dependent exponent term m4.
double HoltropM4(const HoltropHullForm& form, double dblFroudeNumber);
double HoltropWaveResistanceLow(const HoltropHullForm& form, double dblFroudeNumber);
double HoltropWaveResistanceHigh(const HoltropHullForm& form, double dblFroudeNumber);

}  // namespace varnel
