// The propeller sizing run: the diameter decisions around the optimum
// propeller solver, the search for the best rate of rotation and the pitch
// check of a cupped propeller.
#include "prediction/modMVPropellerSizing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BracketedRoot.h"
#include "core/UserMessages.h"
#include "core/VbFormat.h"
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

constexpr std::string_view kSizingTask = "sizing propeller";
constexpr std::string_view kExcessiveCavitation =
    "Excessive cavitation is indicated. Thrust breakdown is likely.";

void RecordSolverFailure() { AddCalcTaskFailed("propeller sizing"); }

// The refusal of a propeller whose criterion asks for more area than 2.0.
int32_t RefuseExcessiveCavitation() {
  SetCalcTask(kSizingTask);
  AddCalcErrorAtSpeed(kExcessiveCavitation);
  return kSizingFailed;
}

// Why a sized diameter was replaced by the maximum diameter.
enum class MaximumDiameterKept { kNo, kHeavyLoad, kAboveMaximum, kCavitation };

// Whether the sizing asked for, with its maximum diameter set to the given
// one (ft), all else as asked, succeeds.
using SucceedsAtMaximum = std::function<bool(double maximum)>;

// The texts of a refusal, in the user's units.
class RefusalTexts {
 public:
  RefusalTexts(const clsMVUnits& units, const PropellerDesignCondition& design)
      : units_(units),
        byPower_(design.sizingBasis == clsMVPropellerSizing::kByPower),
        maximum_(design.maxDiameter) {}

  bool ByPower() const { return byPower_; }
  std::string DesignLoad() const { return byPower_ ? "design power" : "design thrust"; }
  std::string Delivers() const { return byPower_ ? "absorbs" : "delivers"; }
  // The maximum diameter as the window's cell shows it, without the
  // trailing zeros past the second decimal.
  std::string Maximum() const {
    std::string shown = FormatNumber(InUserUnits(maximum_), Pattern(ShownDecimals()));
    const size_t point = shown.find_last_of(".,");
    if (point != std::string::npos) {
      while (shown.size() > point + 3 && shown.back() == '0') shown.pop_back();
    }
    return shown + " " + units_.GetUnitPropLengthLabel();
  }
  // A diameter above the maximum, rounded up with the fewest decimals (two
  // at least, at most five or those of the window's cell where it shows
  // more) at which it does not read as the maximum as shown and, typed as
  // the maximum, succeeds (`succeeds` empty: the first that does not read
  // as the maximum). The cell keeps the digits typed, however few it shows.
  std::string Diameter(double feet, const SucceedsAtMaximum& succeeds) const {
    const double value = InUserUnits(feet);
    const int most = std::max(ShownDecimals(), kMostNamedDecimals);
    const double step = std::pow(10.0, -most);
    const double shownStep = std::pow(10.0, -ShownDecimals());
    const double maximum = std::round(InUserUnits(maximum_) / shownStep) * shownStep;
    std::string shown;
    for (int decimals = kLeastDecimals; decimals <= most; ++decimals) {
      const double scale = std::pow(10.0, decimals);
      // Up to the next step; the margin keeps a value that is on a step
      // already (3.01 held as 3.0100000000000002) where it is.
      const double up = std::ceil(value * scale - 1e-9) / scale;
      shown = FormatNumber(up, Pattern(decimals));
      if (std::abs(up - maximum) < step / 2) continue;
      if (!succeeds || succeeds(units_.ConvertUnitPropLength(up, 0, -1))) break;
    }
    return shown + " " + units_.GetUnitPropLengthLabel();
  }
  std::string Load(double value) const {
    return byPower_ ? FormatNumber(units_.ConvertUnitPower(value, -1, 0), "#,##0") + " " +
                          units_.GetUnitPowerLabel()
                    : FormatNumber(units_.ConvertUnitForce(value, -1, 0), "#,##0.0") + " " +
                          units_.GetUnitForceLabel();
  }

 private:
  static constexpr int kLeastDecimals = 2;
  static constexpr int kMostNamedDecimals = 5;

  double InUserUnits(double feet) const { return units_.ConvertUnitPropLength(feet, -1, 0); }
  // The decimals the window's diameter cells show, two at least.
  int ShownDecimals() const {
    const std::string format = units_.Format(UnitQuantity::PropLength);
    const size_t point = format.find('.');
    const int decimals =
        point == std::string::npos ? 0 : static_cast<int>(format.size() - point - 1);
    return std::max(decimals, kLeastDecimals);
  }
  static std::string Pattern(int decimals) { return "0." + std::string(decimals, '0'); }

  const clsMVUnits& units_;
  bool byPower_;
  double maximum_;
};

// The propeller, all else as the caller kept it, at the diameter above the
// maximum where it meets the design load.
struct PropellerForTheLoad {
  double diameter = 0;
  double criterionAreaRatio = 0;  // with the area ratio sized, re-sized there
};

// The diameter above the maximum at which the propeller, all else as the
// caller kept it and a sized area ratio re-sized with it, meets the design
// load; none when there is none or a propeller on the way could not be
// evaluated. The solver finds it within its tolerance of the load; the root
// of the load itself then gives it exactly, each trial one evaluation of
// the propeller.
std::optional<PropellerForTheLoad> DiameterForTheLoad(const OptimumPropellerSolver& solve,
                                                      const PropellerDesignCondition& design,
                                                      const PropellerSizingSwitches& switches,
                                                      const SizedPropeller& atMaximum,
                                                      double deliveredAtMaximum, double asked,
                                                      bool quiet) {
  PropellerDesignCondition unlimited = design;
  unlimited.maxDiameter = std::numeric_limits<double>::max();
  PropellerSizingSwitches diameterOnly = switches;
  diameterOnly.diameter = 1;
  SizedPropeller larger = atMaximum;
  if (solve(unlimited, diameterOnly, larger, quiet, nullptr) != kSizingConverged ||
      !(larger.diameter > design.maxDiameter)) {
    return std::nullopt;
  }
  const PropellerSizingSwitches evaluateOnly{0, 0, 0, switches.areaRatio};
  SizedPropeller trial;
  // The propeller at the diameter; its load over the asked one, less 1, or
  // none when it could not be evaluated. Where the condition follows the
  // maximum, it is the one of that diameter typed as the maximum.
  const auto excess = [&](double diameter) -> std::optional<double> {
    trial = larger;
    trial.diameter = diameter;
    PropellerDesignCondition at = design;
    double askedThere = asked;
    if (design.follows) {
      const CalcErrorState outer = SaveCalcErrorState();
      const bool formed = design.follows(trial, diameter, at);
      RestoreCalcErrorState(outer);
      if (!formed) return std::nullopt;
      askedThere = design.sizingBasis == clsMVPropellerSizing::kByPower ? at.designPower : at.designThrust;
    }
    DesignLoadCheck load;
    load.required = true;
    if (solve(at, evaluateOnly, trial, quiet, &load) == kSizingFailed && !load.missed) {
      return std::nullopt;
    }
    return load.delivered / askedThere - 1;
  };
  double high = larger.diameter;
  std::optional<double> highExcess = excess(high);
  if (highExcess && *highExcess < 0) highExcess = excess(high *= 1.01);
  std::optional<double> lowExcess = deliveredAtMaximum / asked - 1;
  if (design.follows) lowExcess = excess(design.maxDiameter);
  if (!highExcess || !lowExcess || !(*lowExcess < 0) || !(*highExcess >= 0)) return std::nullopt;
  const BracketedRootResult root =
      FindBracketedRoot(excess, design.maxDiameter, *lowExcess, high, *highExcess, 1e-7 * high);
  if (!root.evaluated || !excess(root.x)) return std::nullopt;
  return PropellerForTheLoad{root.x, trial.criterionAreaRatio};
}

// Whether a pitch ratio lies within the band a sized pitch takes (no band
// read: no limit).
bool PitchRatioWithinBand(const DesignLoadCheck& load, double pitchRatio) {
  return !(load.pitchRatioHigh > 0) ||
         (pitchRatio >= load.pitchRatioLow && pitchRatio <= load.pitchRatioHigh);
}

// The cause of a kept pitch whose ratio lies outside that band at the
// diameter the sizing chose: the maximum diameter, or the one that meets
// the design load.
std::string PitchRatioOutsideBand(const RefusalTexts& texts, const DesignLoadCheck& load,
                                  bool gearRatioKept, double pitchRatio, bool atMaximum) {
  const std::string low = FormatNumber(load.pitchRatioLow, "0.00");
  const std::string high = FormatNumber(load.pitchRatioHigh, "0.00");
  std::string ratio = FormatNumber(pitchRatio, "0.00");
  // Never the same figure as the band's end it lies beyond.
  if (ratio == low || ratio == high) ratio = FormatNumber(pitchRatio, "0.000");
  return std::string(gearRatioKept ? "With the pitch and the gear ratio kept, "
                                   : "With the pitch kept, ") +
         (atMaximum ? "the pitch ratio at the maximum diameter of " + texts.Maximum() + " is "
                    : "the propeller that meets the " + texts.DesignLoad() +
                          " has a pitch ratio of ") +
         ratio + ", outside the series' " + low + " … " + high + ".";
}

// The failure of a propeller kept whole at the maximum diameter (the rate
// of rotation and the pitch kept by the caller) that misses the design
// load. The cause says, in the user's units, what keeps the propeller from
// the load: the larger diameter the load needs (one that succeeds when
// typed as the maximum), the pitch ratio outside the series' band there or
// at the maximum, the load rule that kept a larger propeller than the load
// needs, or the load it falls short of. A trial of a diameter (`succeeds`
// none) fails without a cause.
int32_t RefuseLoadAtMaximumDiameter(const OptimumPropellerSolver& solve, const RefusalTexts& texts,
                                    const PropellerDesignCondition& design,
                                    const PropellerSizingSwitches& switches,
                                    const SizedPropeller& sized, const DesignLoadCheck& load,
                                    MaximumDiameterKept why, bool quiet,
                                    const SucceedsAtMaximum* succeeds) {
  if (succeeds == nullptr) return kSizingFailed;
  const double asked = texts.ByPower() ? design.designPower : design.designThrust;
  const std::optional<PropellerForTheLoad> needed =
      DiameterForTheLoad(solve, design, switches, sized, load.delivered, asked, quiet);
  const std::string designLoad = texts.DesignLoad();
  const std::string delivers = texts.Delivers();
  const std::string maximum = texts.Maximum();
  const double pitchRatio = sized.pitch / design.maxDiameter;
  const bool neededWithinBand =
      needed && PitchRatioWithinBand(load, sized.pitch / needed->diameter);
  std::string cause;
  if (needed && neededWithinBand && !(needed->criterionAreaRatio > kMostRequiredAreaRatio)) {
    cause = "The " + designLoad + " needs a propeller diameter of " +
            texts.Diameter(needed->diameter, *succeeds) + "; the maximum is " + maximum + ".";
  } else if (needed && sized.criterionAreaRatio > kMostRequiredAreaRatio) {
    cause = kExcessiveCavitation;
  } else if (!PitchRatioWithinBand(load, pitchRatio)) {
    // The series says nothing of such a propeller's load.
    cause = PitchRatioOutsideBand(texts, load, true, pitchRatio, true);
  } else if (needed && !neededWithinBand) {
    cause = PitchRatioOutsideBand(texts, load, true, sized.pitch / needed->diameter, false);
  } else if (why == MaximumDiameterKept::kHeavyLoad && load.delivered > asked) {
    cause = std::string(texts.ByPower() ? "The design power is"
                                        : "The power the design thrust needs is") +
            " above 100 hp per square foot of the maximum diameter squared, so the diameter is "
            "kept at " +
            maximum + "; with the pitch and the gear ratio kept that propeller " + delivers + " " +
            texts.Load(load.delivered) + " of the " + texts.Load(asked) + " " +
            (texts.ByPower() ? "design delivered power" : designLoad) + ".";
  } else {
    cause = "With the pitch and the gear ratio kept, no diameter up to the maximum of " + maximum +
            " " + delivers + " the " + designLoad + ": at " + maximum + " the propeller " +
            (load.delivered > 0 ? delivers + " " + texts.Load(load.delivered) + " of " +
                                      texts.Load(asked)
                                : (texts.ByPower() ? "absorbs no power" : "delivers no thrust")) +
            ".";
  }
  SetCalcTask(kSizingTask);
  AddCalcErrorAtSpeed(cause);
  return kSizingFailed;
}

// The best rate of rotation at the diameter found, with the efficiency of
// each trial from a solution at that fixed rate. The three points held
// bracket a maximum once the search has stepped past it (the middle one is
// the best), and every new point keeps them so: the search closes on a
// maximum, never on a minimum. The best trial stays in `sized`.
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
    at_[2] = sized_;
    const double h = 0.05 * x_[2];
    if (!Step(1, x_[2] - h)) return false;
    if (y_[1] >= y_[2]) {
      // Lower rates are no worse: step down while the efficiency rises
      // (until a rate of 0 or below fails the solution).
      if (!Step(0, x_[1] - h)) return false;
      while (y_[0] > y_[1]) {
        Shift(2, 1);
        Shift(1, 0);
        if (!Step(0, x_[1] - h)) return false;
      }
    } else {
      Shift(0, 1);
      if (!Step(1, (x_[0] + x_[2]) / 2)) return false;
      // Higher rates are better still: step up while the efficiency rises,
      // a limited number of steps since nothing else ends the climb.
      int steps = 0;
      while (y_[2] > y_[1]) {
        if (++steps > kMostUpwardSteps) return Refuse("Gear ratio solution [max iterations]");
        Shift(0, 1);
        Shift(1, 2);
        if (!Step(2, x_[1] + h)) return false;
      }
    }
    if (!Refine()) return false;
    sized_ = at_[1];
    return true;
  }

 private:
  static constexpr int kEvaluationsPerTolerance = 20;
  static constexpr int kMostUpwardSteps = 20;

  // The search's own failure, under the sizing run's task whatever task
  // the last evaluation left.
  static bool Refuse(std::string_view cause) {
    HeadCalcErrors(kSizingTask);
    AddCalcError(cause);
    return false;
  }

  // An evaluation of the stepping that brackets the best rate; false when
  // the solution failed or the calculation is to stop.
  bool Step(int slot, double rps) { return Evaluate(slot, rps) && !CheckCalcInterrupt(); }

  bool Refine() {
    double tolerance = 0.01;
    bool loosened = false;
    int count = 0;
    for (;;) {
      if (std::abs(x_[2] - x_[0]) <= tolerance) return true;
      const double a = x_[1] - x_[0];
      const double b = x_[2] - x_[1];
      if (!(a > 0) || !(b > 0)) return Refuse("Gear ratio solution [data]");
      double x = 0;
      if (!ParabolaVertex(a, b, tolerance, x)) {
        // Halve the wider interval.
        x = a <= b ? (x_[1] + x_[2]) / 2 : (x_[0] + x_[1]) / 2;
      }
      if (!Evaluate(3, x)) return false;
      Narrow();
      if (++count == kEvaluationsPerTolerance) {
        if (loosened) return Refuse("Gear ratio solution [max iterations]");
        loosened = true;
        tolerance = 0.1;
        count = 1;
      }
      if (CheckCalcInterrupt()) return false;
    }
  }

  // The vertex of the parabola through the three points when it is a
  // maximum, kept inside the outer points and at least half the tolerance
  // from the middle one so that each step narrows the bracket. False when
  // the parabola has no maximum (flat, in a line, or turning upwards).
  bool ParabolaVertex(double a, double b, double tolerance, double& x) const {
    const double y0 = y_[0], y1 = y_[1], y2 = y_[2];
    // Twice the curvature, times a b (a + b): below 0 for a maximum.
    const double curvature = a * (y2 - y1) - b * (y1 - y0);
    if (!(curvature < 0)) return false;
    const double vertex = x_[1] - (a * a * (y1 - y2) - b * b * (y1 - y0)) / (-2 * curvature);
    if (!std::isfinite(vertex) || vertex == x_[1]) return false;
    x = vertex;
    if (x <= x_[0] || x >= x_[2]) x = (x_[0] + x_[2]) / 2;
    const double least = tolerance / 2;
    if (std::abs(x - x_[1]) < least) x = x_[1] + (a <= b ? least : -least);
    return x != x_[1];
  }

  // The trial in slot 3 replaces an outer point, or becomes the middle one
  // when it is better than the middle one.
  void Narrow() {
    const bool better = y_[3] > y_[1];
    if (x_[3] < x_[1]) {
      if (better) {
        Shift(2, 1);
        Shift(1, 3);
      } else {
        Shift(0, 3);
      }
    } else if (better) {
      Shift(0, 1);
      Shift(1, 3);
    } else {
      Shift(2, 3);
    }
  }

  void Shift(int to, int from) {
    x_[to] = x_[from];
    y_[to] = y_[from];
    at_[to] = at_[from];
  }

  bool Evaluate(int slot, double rps) {
    sized_.rps = rps;
    if (solve_(design_, switches_, sized_, false, nullptr) == kSizingFailed) {
      RecordSolverFailure();
      return false;
    }
    x_[slot] = rps;
    y_[slot] = sized_.efficiency;
    at_[slot] = sized_;
    return true;
  }

  const OptimumPropellerSolver& solve_;
  const PropellerDesignCondition& design_;
  PropellerSizingSwitches switches_;
  SizedPropeller& sized_;
  // Slots 0 to 2 the points held, slot 3 a new trial.
  std::array<double, 4> x_{};
  std::array<double, 4> y_{};
  std::array<SizedPropeller, 4> at_{};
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

// A criterion that asks for more area than the series has: the propeller
// is sized with the series' largest.
void CheckAreaRatio(const SizedPropeller& sized) {
  if (!(sized.criterionAreaRatio > sized.requiredAreaRatio)) return;
  ShowWarningMessage(WarningKind::Warning,
                     "The cavitation criterion needs an expanded area ratio of " +
                         FormatNumber(sized.criterionAreaRatio, "0.00") +
                         "; the series' largest is " +
                         FormatNumber(sized.requiredAreaRatio, "0.00") +
                         ". The propeller is sized with " +
                         FormatNumber(sized.requiredAreaRatio, "0.00") + ".",
                     "Cavitation check", -1, -1);
}

int32_t FollowingRun(const OptimumPropellerSolver& solver, double cupDrop, const clsMVUnits& units,
                     const PropellerDesignCondition& design, const PropellerSizingSwitches& switches,
                     SizedPropeller& sized, bool quiet, bool trial);

// One sizing. A trial (`trial`) only tells whether it succeeds: it shows
// no warning and composes no cause.
int32_t SizingRun(const OptimumPropellerSolver& solver, double cupDrop, const clsMVUnits& units,
                  const PropellerDesignCondition& design, PropellerSizingSwitches switches,
                  SizedPropeller& sized, bool quiet, bool trial) {
  SetCalcTask(kSizingTask);
  const RefusalTexts texts(units, design);
  // The sizing as asked, which a diameter named in a refusal is tried with.
  const PropellerSizingSwitches asked = switches;
  const SizedPropeller given = sized;
  const SucceedsAtMaximum succeedsAtMaximum = [&](double maximum) {
    PropellerDesignCondition at = design;
    at.maxDiameter = maximum;
    SizedPropeller tried = given;
    const CalcErrorState outer = SaveCalcErrorState();
    RestoreCalcErrorState({});
    const bool succeeded =
        FollowingRun(solver, cupDrop, units, at, asked, tried, quiet, true) == kSizingConverged;
    RestoreCalcErrorState(outer);
    return succeeded;
  };
  const SucceedsAtMaximum* const naming = trial ? nullptr : &succeedsAtMaximum;
  // A kept pitch at a diameter the run chooses is held to the band of
  // pitch ratios a sized pitch takes.
  const bool pitchAtChosenDiameter = IsSized(asked.diameter) && !IsSized(asked.pitch);
  // Whatever the diameter decisions below leave sized, the answer meets the
  // load the caller sizes for; a propeller given whole (the area ratio at
  // most sized) is only evaluated.
  DesignLoadCheck load;
  load.required =
      IsSized(switches.gearRatio) || IsSized(switches.diameter) || IsSized(switches.pitch);
  const auto solve = [&] { return solver(design, switches, sized, quiet, &load); };
  MaximumDiameterKept maximumKept = MaximumDiameterKept::kNo;
  const auto keepMaximumDiameter = [&] {
    switches.diameter = 0;
    sized.diameter = design.maxDiameter;
  };
  // The refusal of a kept pitch whose ratio at the diameter the run chose
  // lies outside the band; none when it lies within.
  const auto pitchRatioOutsideBand = [&]() -> std::optional<int32_t> {
    if (!pitchAtChosenDiameter || !(sized.diameter > 0)) return std::nullopt;
    const double pitchRatio = sized.pitch / sized.diameter;
    if (PitchRatioWithinBand(load, pitchRatio)) return std::nullopt;
    if (!trial) {
      SetCalcTask(kSizingTask);
      AddCalcErrorAtSpeed(PitchRatioOutsideBand(texts, load, !IsSized(asked.gearRatio), pitchRatio,
                                                maximumKept != MaximumDiameterKept::kNo ||
                                                    IsSized(asked.gearRatio)));
    }
    return kSizingFailed;
  };
  // The best propeller of the first solution, when the maximum diameter
  // replaced it.
  SizedPropeller best;
  // With the diameter and the pitch sized at a kept rate of rotation, the
  // most efficient propeller of the problem: the one on the balance over
  // the whole pitch band with no maximum diameter. Whether it lies beyond
  // the maximum is decided by it alone, whichever way the run came to
  // refuse at the maximum.
  const auto bestBeyondMaximum = [&]() -> std::optional<SizedPropeller> {
    if (trial || !IsSized(asked.diameter) || !IsSized(asked.pitch) || IsSized(asked.gearRatio)) {
      return std::nullopt;
    }
    PropellerDesignCondition unlimited = design;
    unlimited.maxDiameter = std::numeric_limits<double>::max();
    SizedPropeller found = given;
    const CalcErrorState outer = SaveCalcErrorState();
    RestoreCalcErrorState({});
    const int32_t result = solver(unlimited, asked, found, true, nullptr);
    RestoreCalcErrorState(outer);
    found.pitchOnSeriesLimit = result == kSizingPitchOnSeriesLimit;
    if (result == kSizingFailed || !(found.diameter > design.maxDiameter)) return std::nullopt;
    return found;
  };
  // What is true of the best propeller beyond the maximum: whether it
  // cavitates excessively itself, and its diameter (one that succeeds
  // typed as the maximum, unless it cavitates or its pitch ratio is on the
  // band's end, which the text then says).
  const auto bestPropellerCauses = [&](const SizedPropeller& beyond) {
    std::vector<std::string> causes;
    const bool cavitates = beyond.criterionAreaRatio > kMostRequiredAreaRatio;
    if (cavitates) causes.emplace_back(kExcessiveCavitation);
    const bool worksTyped = !cavitates && !beyond.pitchOnSeriesLimit;
    causes.push_back("The best propeller for the " + texts.DesignLoad() + " has a diameter of " +
                     texts.Diameter(beyond.diameter,
                                    worksTyped ? succeedsAtMaximum : SucceedsAtMaximum()) +
                     (beyond.pitchOnSeriesLimit
                          ? " and its pitch ratio of " +
                                FormatNumber(beyond.pitch / beyond.diameter, "0.00") +
                                " on the series' limit"
                          : std::string()) +
                     "; the maximum is " + texts.Maximum() + ".");
    return causes;
  };
  // A refusal at the maximum diameter: the best propeller beyond the
  // maximum named before what the run recorded at the maximum (and, when
  // the propeller there needs more area than 2.0, that), or false when no
  // best propeller lies beyond the maximum.
  const auto refuseWithBestBeyond = [&](bool cavitatesAtMaximum) {
    const std::optional<SizedPropeller> beyond = bestBeyondMaximum();
    if (!beyond) return false;
    std::vector<std::string> causes = bestPropellerCauses(*beyond);
    if (cavitatesAtMaximum) {
      SetCalcTask(kSizingTask);
      if (causes.front() != kExcessiveCavitation) causes.emplace_back(kExcessiveCavitation);
    }
    HeadCalcErrors(kSizingTask, causes);
    return true;
  };
  const auto solverFailed = [&] {
    if (maximumKept != MaximumDiameterKept::kNo && maximumKept != MaximumDiameterKept::kCavitation &&
        load.missed && !IsSized(switches.gearRatio) && !IsSized(switches.pitch)) {
      return RefuseLoadAtMaximumDiameter(solver, texts, design, switches, sized, load, maximumKept,
                                         quiet, naming);
    }
    if (refuseWithBestBeyond(false)) return kSizingFailed;
    if (maximumKept == MaximumDiameterKept::kAboveMaximum ||
        maximumKept == MaximumDiameterKept::kCavitation) {
      // What keeps the best propeller of the first solution, then what the
      // solution at the maximum diameter found.
      std::vector<std::string> causes;
      if (best.criterionAreaRatio > kMostRequiredAreaRatio) {
        causes.emplace_back(kExcessiveCavitation);
      }
      if (best.diameter > design.maxDiameter && !trial) {
        causes = bestPropellerCauses(best);
      }
      HeadCalcErrors(kSizingTask, causes);
      return kSizingFailed;
    }
    if (maximumKept != MaximumDiameterKept::kNo || IsSized(asked.gearRatio)) {
      // The solution at the maximum diameter failed: a kept pitch whose
      // ratio there lies outside the band is why.
      if (const std::optional<int32_t> refused = pitchRatioOutsideBand()) return *refused;
    }
    RecordSolverFailure();
    return kSizingFailed;
  };
  // Excessive cavitation of the propeller the run ends with.
  const auto refuseCavitation = [&] {
    if (maximumKept != MaximumDiameterKept::kNo && refuseWithBestBeyond(true)) return kSizingFailed;
    return RefuseExcessiveCavitation();
  };

  // The rate of rotation is sized at the maximum diameter.
  if (IsSized(switches.gearRatio) && IsSized(switches.diameter)) {
    if (!(design.maxDiameter > 0)) {
      AddCalcError("Max diameter missing");
      RecordSolverFailure();
      return kSizingFailed;
    }
    keepMaximumDiameter();
  }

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
        maximumKept = MaximumDiameterKept::kHeavyLoad;
      }
    }
  }

  sized.pitchOnSeriesLimit = false;
  int32_t result = solve();
  if (result == kSizingFailed) return solverFailed();
  if (IsSized(switches.diameter) && DiameterFallsBackToMaximum(design, sized, result)) {
    best = sized;
    if (result == kSizingThrustBreakdown) best.criterionAreaRatio = kMostRequiredAreaRatio + 1;
    maximumKept = best.criterionAreaRatio > kMostRequiredAreaRatio
                      ? MaximumDiameterKept::kCavitation
                      : MaximumDiameterKept::kAboveMaximum;
    keepMaximumDiameter();
    result = solve();
    if (result == kSizingFailed) return solverFailed();
  }
  if (const std::optional<int32_t> refused = pitchRatioOutsideBand()) return *refused;
  if (sized.criterionAreaRatio > kMostRequiredAreaRatio || result == kSizingThrustBreakdown) {
    return refuseCavitation();
  }
  sized.pitchOnSeriesLimit = result == kSizingPitchOnSeriesLimit;
  if (sized.pitchOnSeriesLimit || quiet) return kSizingConverged;

  // At a trial rate the solution meets the balance only by a sized pitch
  // (the diameter is kept); with the pitch kept too, the balance alone
  // fixes the rate, and the first solution holds it.
  if (IsSized(switches.gearRatio) && IsSized(switches.pitch) &&
      !GearRatioSearch(solver, design, switches, sized).Run()) {
    return kSizingFailed;
  }
  // The best rate may need more area than the first one.
  if (sized.criterionAreaRatio > kMostRequiredAreaRatio) return RefuseExcessiveCavitation();
  if (trial) return kSizingConverged;
  CheckPitch(cupDrop, design.advanceSpeed, sized);
  if (IsSized(switches.areaRatio)) CheckAreaRatio(sized);
  return kSizingConverged;
}

// A sizing sizes again at most this many times for a condition that
// follows the propeller; the condition has settled once its speed of
// advance, relative-rotative efficiency and design thrust change by no
// more than this share between two sizings.
constexpr int32_t kMostFollowingSizings = 20;
constexpr double kConditionSettled = 1e-7;

bool ConditionSettled(const PropellerDesignCondition& before, const PropellerDesignCondition& after) {
  const auto close = [](double a, double b) { return std::abs(a - b) <= kConditionSettled * std::max(std::abs(a), std::abs(b)); };
  return close(before.advanceSpeed, after.advanceSpeed) && close(before.relRotEfficiency, after.relRotEfficiency) &&
         close(before.designThrust, after.designThrust) && close(before.designPower, after.designPower);
}

// The sizing at a condition that follows the propeller: from the propeller
// as given (its sized members at 0), the condition of each answer, until
// it settles; the sizings on the way are trials, and the last one is made
// as asked, with its warnings and causes. A fixed condition: one sizing.
int32_t FollowingRun(const OptimumPropellerSolver& solver, double cupDrop, const clsMVUnits& units,
                     const PropellerDesignCondition& design, const PropellerSizingSwitches& switches,
                     SizedPropeller& sized, bool quiet, bool trial) {
  if (!design.follows) return SizingRun(solver, cupDrop, units, design, switches, sized, quiet, trial);
  const SizedPropeller given = sized;
  PropellerDesignCondition current = design;
  if (!design.follows(given, design.maxDiameter, current)) return kSizingFailed;
  for (int32_t sizings = 1;; ++sizings) {
    SizedPropeller found = given;
    const CalcErrorState outer = SaveCalcErrorState();
    RestoreCalcErrorState({});
    const int32_t result = SizingRun(solver, cupDrop, units, current, switches, found, quiet, true);
    RestoreCalcErrorState(outer);
    // A sizing that fails leaves the propeller of its last solution, whose
    // own condition may yet be met.
    PropellerDesignCondition next = design;
    if (!design.follows(found, design.maxDiameter, next)) return kSizingFailed;
    if (ConditionSettled(current, next)) break;
    if (sizings == kMostFollowingSizings) {
      if (result == kSizingFailed) break;
      SetCalcTask(kSizingTask);
      AddCalcErrorAtSpeed("The interaction coefficients of the sized propeller do not settle: relative-rotative "
                          "efficiency " + FormatNumber(current.relRotEfficiency, "0.00000") + ", then " +
                          FormatNumber(next.relRotEfficiency, "0.00000"));
      return kSizingFailed;
    }
    current = next;
  }
  sized = given;
  return SizingRun(solver, cupDrop, units, current, switches, sized, quiet, trial);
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
         sized.criterionAreaRatio > kMostRequiredAreaRatio;
}

int32_t RunPropellerSizing(const OptimumPropellerSolver& solve, double cupDrop,
                           const clsMVUnits& units, const PropellerDesignCondition& design,
                           PropellerSizingSwitches switches, SizedPropeller& sized, bool quiet) {
  return RunPredictionStep(kSizingTask, [&] {
    return FollowingRun(solve, cupDrop, units, design, switches, sized, quiet, false);
  });
}

int32_t RunPropellerSizing(clsMVWaterProperties& water, clsMVPropulsion& propulsion,
                           clsMVPropeller& propeller, clsMVPropellerSeries& series,
                           const PropellerDesignCondition& design,
                           const PropellerSizingSwitches& switches, SizedPropeller& sized,
                           bool quiet) {
  const OptimumPropellerSolver solve = [&](const PropellerDesignCondition& d,
                                           const PropellerSizingSwitches& s, SizedPropeller& p,
                                           bool q, DesignLoadCheck* load) {
    return CalcOptimumPropeller(water, propulsion, propeller, series, d, s, p, q, load);
  };
  return RunPropellerSizing(solve, propeller.CupDrop(), propeller.LinkedUnits(), design, switches,
                            sized, quiet);
}

int32_t RunPropellerSizing(clsMVWaterProperties& water, clsMVPropulsion& propulsion,
                           clsMVPropeller& propeller, clsMVPropellerSeries& series,
                           double maxDiameter, double advanceSpeed, double relRotEfficiency,
                           double designThrust, double designPower, int32_t sizingBasis,
                           int32_t gearRatioSolution, int32_t diameterSolution,
                           int32_t pitchSolution, int32_t areaRatioSolution, double& rps,
                           double& diameter, double& pitch, double& areaRatio,
                           double& requiredAreaRatio, bool quiet, bool* pitchOnSeriesLimit,
                           const DesignConditionFollows& follows) {
  PropellerDesignCondition design{maxDiameter,  advanceSpeed, relRotEfficiency,
                                  designThrust, designPower,  sizingBasis};
  design.follows = follows;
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
