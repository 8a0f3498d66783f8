// The propeller sizing run: the diameter decisions around the optimum
// propeller solver, the search for the best rate of rotation and the pitch
// check of a cupped propeller.
#include "prediction/modMVPropellerSizing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/UserMessages.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "platform/modMVWarningHandler.h"
#include "prediction/PredictionStep.h"

namespace varnel {

namespace {

constexpr double kFootPoundsPerSecondPerHp = 550;
// Above this delivered power per square foot of the maximum diameter
// squared (hp/ft2) the propeller takes the maximum diameter unsized.
constexpr double kMostPowerPerDiameterSquared = 100;
constexpr double kMostRequiredAreaRatio = 2.0;

bool IsSized(int32_t solution) { return solution == 1; }

void RecordSolverFailure() { AddCalcErrorAtSpeed("propeller sizing"); }

// The best rate of rotation at the diameter found, with the efficiency of
// each trial from a solution at that fixed rate. The last trial stays in
// `sized`.
class GearRatioSearch {
 public:
  GearRatioSearch(const OptimumPropellerSolver& solve, const PropellerDesignCondition& design,
                  const PropellerSizingSwitches& switches, SizedPropeller& sized)
      : solve_(solve), design_(design), switches_(switches), sized_(sized) {
    switches_.gearRatio = 0;
  }

  bool Run() {
    // x0 < x1 < x2 with their efficiencies.
    x_[2] = sized_.rps;
    y_[2] = sized_.efficiency;
    const double h = 0.05 * x_[2];
    if (!Evaluate(1, x_[2] - h)) return false;
    if (y_[1] >= y_[2]) {
      // Lower rates are no worse: step down while the efficiency rises.
      if (!Evaluate(0, x_[1] - h)) return false;
      while (y_[0] > y_[1]) {
        Shift(2, 1);
        Shift(1, 0);
        if (!Evaluate(0, x_[1] - h)) return false;
      }
    } else {
      Shift(0, 1);
      if (!Evaluate(1, (x_[0] + x_[2]) / 2)) return false;
    }
    return Refine();
  }

 private:
  static constexpr int kEvaluationsPerTolerance = 20;

  bool Refine() {
    double tolerance = 0.01;
    bool loosened = false;
    int count = 0;
    for (;;) {
      if (std::abs(x_[2] - x_[0]) <= tolerance) return true;
      const double a = x_[1] - x_[0];
      const double b = x_[2] - x_[1];
      if (!(a > 0) || !(b > 0)) {
        AddCalcError("Gear ratio solution [data]");
        return false;
      }
      int slot = 1;
      double x = 0;
      if (!ParabolaStep(a, b, slot, x)) {
        // Halve the wider interval.
        if (a <= b) {
          slot = 2;
          x = (x_[1] + x_[2]) / 2;
        } else {
          slot = 0;
          x = (x_[0] + x_[1]) / 2;
        }
      }
      if (!Evaluate(slot, x)) return false;
      if (++count == kEvaluationsPerTolerance) {
        if (loosened) {
          AddCalcError("Gear ratio solution [max iterations]");
          return false;
        }
        loosened = true;
        tolerance = 0.1;
        count = 1;
      }
      if (CheckCalcInterrupt()) return false;
    }
  }

  // The vertex of the parabola through the three points becomes the middle
  // point, the outer point on its far side dropping out. False when the
  // points give no vertex (all equal, in a line, or the vertex at x1).
  bool ParabolaStep(double a, double b, int& slot, double& x) {
    const double y0 = y_[0], y1 = y_[1], y2 = y_[2];
    if (y0 == y1 && y1 == y2) return false;
    const double denominator = 2 * (a * (y1 - y2) + b * (y1 - y0));
    if (denominator == 0) return false;
    const double vertex = x_[1] - (a * a * (y1 - y2) - b * b * (y1 - y0)) / denominator;
    if (!std::isfinite(vertex) || vertex == x_[1]) return false;
    slot = 1;
    if (vertex < x_[1]) {
      Shift(2, 1);
      x = vertex <= x_[0] ? (x_[0] + x_[2]) / 2 : vertex;
    } else {
      Shift(0, 1);
      x = vertex >= x_[2] ? (x_[0] + x_[2]) / 2 : vertex;
    }
    return true;
  }

  void Shift(int to, int from) {
    x_[to] = x_[from];
    y_[to] = y_[from];
  }

  bool Evaluate(int slot, double rps) {
    sized_.rps = rps;
    if (solve_(design_, switches_, sized_, false) == kSizingFailed) {
      RecordSolverFailure();
      return false;
    }
    x_[slot] = rps;
    y_[slot] = sized_.efficiency;
    return true;
  }

  const OptimumPropellerSolver& solve_;
  const PropellerDesignCondition& design_;
  PropellerSizingSwitches switches_;
  SizedPropeller& sized_;
  std::array<double, 3> x_{};
  std::array<double, 3> y_{};
};

// A cupped propeller whose pitch is below its advance per revolution.
void CheckPitch(double cupDrop, double advanceSpeed, const SizedPropeller& sized) {
  if (sized.rps > 0 && cupDrop > 0 && advanceSpeed / sized.rps > sized.pitch) {
    ShowWarningMessage(WarningKind::Warning,
                       "The mean pitch of the propeller is less than its helix advance. This "
                       "suggests that the cup should be reduced to improve efficiency and avoid "
                       "potential face cavitation.",
                       "Pitch check", -1, -1);
  }
}

int32_t SizingRun(const OptimumPropellerSolver& solve, double cupDrop,
                  const PropellerDesignCondition& design, PropellerSizingSwitches switches,
                  SizedPropeller& sized, bool quiet) {
  SetCalcTask("sizing propeller");
  const auto keepMaximumDiameter = [&] {
    switches.diameter = 0;
    sized.diameter = design.maxDiameter;
  };

  // The rate of rotation is sized at the maximum diameter.
  if (IsSized(switches.gearRatio) && IsSized(switches.diameter)) keepMaximumDiameter();

  // A heavily loaded maximum diameter is not sized smaller. The power by
  // thrust needs etaR and Va; without them the solver reports what is missing.
  if (design.maxDiameter > 0 && IsSized(switches.diameter)) {
    const double va = design.advanceSpeed;
    const bool byPower = design.sizingBasis == clsMVPropellerSizing::kByPower;
    if (byPower || (va > 0 && design.relRotEfficiency > 0)) {
      const double power = byPower ? design.designPower
                                   : va * design.designThrust /
                                         (kFootPoundsPerSecondPerHp * design.relRotEfficiency *
                                          EstimateOpenWaterEfficiency(va));
      if (power / (design.maxDiameter * design.maxDiameter) > kMostPowerPerDiameterSquared) {
        keepMaximumDiameter();
      }
    }
  }

  sized.pitchOnSeriesLimit = false;
  int32_t result = solve(design, switches, sized, quiet);
  if (result == kSizingFailed) {
    RecordSolverFailure();
    return kSizingFailed;
  }
  if (IsSized(switches.diameter) && DiameterFallsBackToMaximum(design, sized, result)) {
    keepMaximumDiameter();
    result = solve(design, switches, sized, quiet);
    if (result == kSizingFailed) {
      RecordSolverFailure();
      return kSizingFailed;
    }
  }
  if (sized.requiredAreaRatio > kMostRequiredAreaRatio || result == kSizingThrustBreakdown) {
    SetCalcTask("sizing propeller");
    AddCalcErrorAtSpeed("Excessive cavitation is indicated. Thrust breakdown is likely.");
    return kSizingFailed;
  }
  sized.pitchOnSeriesLimit = result == kSizingPitchOnSeriesLimit;
  if (sized.pitchOnSeriesLimit || quiet) return kSizingConverged;

  if (IsSized(switches.gearRatio) && !GearRatioSearch(solve, design, switches, sized).Run()) {
    return kSizingFailed;
  }
  CheckPitch(cupDrop, design.advanceSpeed, sized);
  return kSizingConverged;
}

}  // namespace

double EstimateOpenWaterEfficiency(double advanceSpeed) {
  // 0.013 Va + 0.28 - 8.7e-5 Va^2, at most 0.7. The fit peaks above the cap
  // at about 74.7 ft/s and then falls, through 0 at about 168 ft/s; it is
  // held at the cap beyond its peak so that fast craft get a usable estimate.
  constexpr double kPeakSpeed = 0.013 / (2 * 8.7e-5);
  constexpr double kCap = 0.7;
  if (advanceSpeed >= kPeakSpeed) return kCap;
  return std::min(0.013 * advanceSpeed + 0.28 - 8.7e-5 * advanceSpeed * advanceSpeed, kCap);
}

bool DiameterFallsBackToMaximum(const PropellerDesignCondition& design, const SizedPropeller& sized,
                                int32_t solverResult) {
  return sized.diameter > design.maxDiameter || solverResult == kSizingThrustBreakdown ||
         sized.requiredAreaRatio > kMostRequiredAreaRatio;
}

int32_t RunPropellerSizing(const OptimumPropellerSolver& solve, double cupDrop,
                           const PropellerDesignCondition& design,
                           PropellerSizingSwitches switches, SizedPropeller& sized, bool quiet) {
  return RunPredictionStep("sizing propeller", [&] {
    return SizingRun(solve, cupDrop, design, switches, sized, quiet);
  });
}

int32_t RunPropellerSizing(clsMVWaterProperties& water, clsMVPropulsion& propulsion,
                           clsMVPropeller& propeller, clsMVPropellerSeries& series,
                           const PropellerDesignCondition& design,
                           const PropellerSizingSwitches& switches, SizedPropeller& sized,
                           bool quiet) {
  const OptimumPropellerSolver solve = [&](const PropellerDesignCondition& d,
                                           const PropellerSizingSwitches& s, SizedPropeller& p,
                                           bool q) {
    return CalcOptimumPropeller(water, propulsion, propeller, series, d, s, p, q);
  };
  return RunPropellerSizing(solve, propeller.CupDrop(), design, switches, sized, quiet);
}

int32_t RunPropellerSizing(clsMVWaterProperties& water, clsMVPropulsion& propulsion,
                           clsMVPropeller& propeller, clsMVPropellerSeries& series,
                           double maxDiameter, double advanceSpeed, double relRotEfficiency,
                           double designThrust, double designPower, int32_t sizingBasis,
                           int32_t gearRatioSolution, int32_t diameterSolution,
                           int32_t pitchSolution, int32_t areaRatioSolution, double& rps,
                           double& diameter, double& pitch, double& areaRatio,
                           double& requiredAreaRatio, bool quiet, bool* pitchOnSeriesLimit) {
  const PropellerDesignCondition design{maxDiameter,  advanceSpeed, relRotEfficiency,
                                        designThrust, designPower,  sizingBasis};
  const PropellerSizingSwitches switches{gearRatioSolution, diameterSolution, pitchSolution,
                                         areaRatioSolution};
  SizedPropeller sized{rps, diameter, pitch, areaRatio, requiredAreaRatio, 0, false};
  const int32_t result =
      RunPropellerSizing(water, propulsion, propeller, series, design, switches, sized, quiet);
  rps = sized.rps;
  diameter = sized.diameter;
  pitch = sized.pitch;
  areaRatio = sized.areaRatio;
  requiredAreaRatio = sized.requiredAreaRatio;
  if (pitchOnSeriesLimit != nullptr) *pitchOnSeriesLimit = sized.pitchOnSeriesLimit;
  return result;
}

}  // namespace varnel
