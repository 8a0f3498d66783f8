// The optimum propeller solver: set-up, start estimates, the pitch scan and
// the damped Newton iteration in J, P/D and AE/A0. The equations of a step
// and their linear solution are in modMVPropellerSizingEquations.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>

#include "core/IntervalMaximum.h"
#include "core/VbError.h"
#include "core/modMVAllData.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "platform/modMVWarningHandler.h"
#include "prediction/modMVPropellerAnalysisCavitation.h"
#include "prediction/modMVPropellerSeries.h"
#include "prediction/modMVPropellerSizing.h"
#include "prediction/modMVPropellerSizingEquations.h"
#include "prediction/PredictionStep.h"
#include "prediction/PropellerRoutineInputs.h"

namespace varnel {

namespace {

constexpr double kFootPoundsPerSecondPerHp = 550;
// Step tolerances in J, P/D and AE/A0: each is given 19 iterations before
// the next, looser one takes over.
constexpr double kStepTolerances[] = {1e-4, 1e-3, 1e-2};
constexpr int kIterationsPerTolerance = 20;
constexpr double kLeastCavitationNumber = 0.01;
// A converged solution must deliver the design thrust (or absorb the design
// power) to within this share; a solution that settled on a bound of J
// short of it is a failure, not a propeller.
constexpr double kBalanceTolerance = 0.01;
// A propeller whose rate of rotation or diameter and pitch are all kept is
// only evaluated: held to the design load, it meets it to this share, the
// tolerance its sized neighbours converge to.
constexpr double kKeptPropellerBalanceTolerance = 0.001;

// The search along the balance: the scan's pitch ratio step, the
// refinement's tolerance in the pitch ratio, and the J solution of the
// balance at each pitch ratio.
constexpr double kBalanceScanStep = 0.05;
constexpr double kPitchRatioTolerance = 3e-4;
// A limit is the optimum when the efficiency falls from it inwards, over
// this step of the pitch ratio.
constexpr double kEndSlopeProbe = 1e-4;
constexpr int kBalanceIterations = 30;
constexpr double kBalanceJTolerance = 1e-6;  // share of J
// The sized area ratio at a pitch ratio: the criterion's requirement met to
// this, in so many rounds at most.
constexpr double kAreaRatioTolerance = 1e-5;
constexpr int kAreaRatioRounds = 30;
// The pitch ratio step uphill where Newton's step would head for a minimum.
constexpr double kUphillPitchStep = 0.05;

constexpr int kCriterionKeller = 0;
constexpr int kCriterionVanManen = 1;
constexpr int kCriterionBurrill10 = 2;
constexpr int kCriterionBurrill5 = 3;

constexpr std::string_view kSolverTask = "calculating optimum propeller parameters";

// The series routines name their own tasks while they run. What the solver
// finds wrong itself is recorded under the solver's task again; what a
// series routine recorded before keeps its own.
void RecordSolverError(std::string_view message) {
  HeadCalcErrors(kSolverTask);
  AddCalcError(message);
}


class OptimumPropellerIteration {
 public:
  OptimumPropellerIteration(clsMVWaterProperties& water, clsMVPropulsion& propulsion,
                            clsMVPropeller& propeller, clsMVPropellerSeries& series,
                            const PropellerDesignCondition& design,
                            const PropellerSizingSwitches& switches, SizedPropeller& sized,
                            bool quiet, DesignLoadCheck* load)
      : water_(water),
        propulsion_(propulsion),
        propeller_(propeller),
        series_(series),
        design_(design),
        sized_(sized),
        quiet_(quiet),
        jFree_(IsSized(switches.gearRatio) || IsSized(switches.diameter)),
        gearRatioSized_(IsSized(switches.gearRatio)),
        diameterSized_(IsSized(switches.diameter)),
        pitchFree_(IsSized(switches.pitch)),
        areaRatioFree_(IsSized(switches.areaRatio)),
        load_(load) {}

  // The whole solution; 1, 7 or 0.
  int32_t Solve() {
    result_ = kSizingConverged;
    pitchHeld_ = false;
    criterionConstant_ = 0;
    if (load_ != nullptr) {
      load_->delivered = 0;
      load_->missed = false;
    }
    SetCalcTask(kSolverTask);
    if (CheckCalcInterrupt()) {
      AddCalcErrorAtSpeed("Calculation break");
      return kSizingFailed;
    }
    if (!CheckInputs() || !ReadObjects()) return kSizingFailed;
    given_ = GivenArguments();
    SetRanges();
    if (!StartEstimate()) return kSizingFailed;
    int searched = 0;
    if (jFree_ && pitchFree_) {
      searched = SearchAlongBalance();
    } else if (jFree_ && areaRatioFree_) {
      searched = BalanceAtKeptPitch();
    }
    if (searched < 0) return kSizingFailed;
    if (searched == 0 && (!ScanPitch() || !Iterate())) return kSizingFailed;
    if (!CheckBalance()) return kSizingFailed;
    return result_;
  }

 private:
  bool ByPower() const { return design_.sizingBasis == clsMVPropellerSizing::kByPower; }
  bool DiameterKept() const { return gearRatioSized_ && !diameterSized_; }
  // The pitch ratio takes Newton steps until it is held on a series limit.
  bool PitchStepped() const { return pitchFree_ && !pitchHeld_; }
  double Va() const { return design_.advanceSpeed; }

  // What the solution starts from: the design load and speed, and the
  // rate of rotation and dimensions it keeps.
  PropellerRoutineArguments GivenArguments() const {
    PropellerRoutineArguments given;
    if (ByPower()) {
      given.power = design_.designPower;
    } else {
      given.thrust = design_.designThrust;
    }
    given.advanceSpeed = Va();
    given.relRotEfficiency = design_.relRotEfficiency;
    if (!gearRatioSized_) given.rpm = 60 * sized_.rps;
    if (!diameterSized_) given.diameter = sized_.diameter;
    if (!pitchFree_) given.pitch = sized_.pitch;
    if (!areaRatioFree_) given.areaRatio = sized_.areaRatio;
    return given;
  }

  // A failure of the solution itself, on numbers that each lie within their
  // ranges: the cause names what it started from, under the solver's task
  // (a series routine that recorded before keeps its own heading).
  void RecordSolverErrorAtSpeed(std::string_view message) const {
    HeadCalcErrors(kSolverTask);
    RecordPropellerRoutineFailure(PropellerRoutine::kOptimumPropeller, given_, propeller_, series_,
                                  message);
  }

  // Not a failure on the numbers: the best pitch lies beyond the series'
  // data, and the user is told what to do.
  static void RecordPitchOnSeriesLimit() {
    HeadCalcErrors(kSolverTask);
    AddCalcErrorAtSpeed("Pitch is converging on a series limit. Manually set pitch to exceed the limit.");
  }

  // The first missing value is the one reported.
  bool CheckInputs() {
    const char* missing = nullptr;
    const auto require = [&missing](bool ok, const char* message) {
      if (missing == nullptr && !ok) missing = message;
    };
    using Task = clsMVPropellerSizing;
    const int32_t basis = design_.sizingBasis;
    require(Va() > 0, "Design speed missing");
    require(design_.relRotEfficiency > 0, "Design relative-rotative efficiency missing");
    if (basis == Task::kByThrust || basis == Task::kByTotalDrag) {
      require(design_.designThrust > 0, "Design thrust missing");
    }
    if (basis == Task::kByPower) require(design_.designPower > 0, "Design power missing");
    if (!gearRatioSized_) require(sized_.rps > 0, "Design RPM missing");
    if (!diameterSized_) require(sized_.diameter > 0, "Diameter missing");
    if (diameterSized_) require(design_.maxDiameter > 0, "Max diameter missing");
    if (!pitchFree_) require(sized_.pitch > 0, "Design pitch missing");
    if (!areaRatioFree_) require(sized_.areaRatio > 0, "Design EAR missing");
    if (missing != nullptr) AddCalcError(missing);
    return !CalcErrorsFound();
  }

  bool ReadObjects() {
    density_ = water_.Density(0);
    if (TakeObjectErrors(water_)) return false;
    propulsorCount_ = propulsion_.PropulsorCountPerHull();
    calcType_ = propulsion_.PropulsorCalcType();
    criterion_ = propulsion_.CavCriteriaMethod();
    if (TakeObjectErrors(propulsion_)) return false;
    propellerType_ = ComputedPropellerType(calcType_, propeller_.PropellerType());
    bladeCount_ = propeller_.BladeCount();
    cup_ = propeller_.CupDrop(0);
    hubImmersion_ = propeller_.HubImmersion(0);
    if (TakeObjectErrors(propeller_)) return false;
    seriesIndex_ = series_.Series();
    return !TakeObjectErrors(series_);
  }

  void SetRanges() {
    GetPropellerSeriesDataRange(jMin_, jMax_, pitchRatioMin_, pitchRatioMax_, areaRatioMin_,
                                areaRatioMax_, jLimitFactor_, seriesIndex_, bladeCount_);
    pitchRatioLow_ = 0.9 * pitchRatioMin_;
    pitchRatioHigh_ = 1.1 * pitchRatioMax_;
    if (design_.pitchWithinSeriesRange) {
      GetSeriesPDRange(seriesIndex_, pitchRatioLow_, pitchRatioHigh_);
    }
    if (load_ != nullptr) {
      load_->pitchRatioLow = pitchRatioLow_;
      load_->pitchRatioHigh = pitchRatioHigh_;
    }
    if (areaRatioFree_) {
      sized_.areaRatio = (areaRatioMin_ + areaRatioMax_) / 2;
    } else {
      sized_.criterionAreaRatio = sized_.areaRatio;
    }
  }

  // J at most the J-limit factor times the pitch ratio the series
  // evaluation reads, P/D + 21 cup / D; a factor of 0 or less sets no such
  // limit. The band of the pitch ratio stays on the nominal P/D.
  double LeastPitchRatioForJ(double J) const {
    return jLimitFactor_ > 0 ? std::max(J / jLimitFactor_ - CupRatioAt(J), pitchRatioLow_) : pitchRatioLow_;
  }
  double GreatestJForPitchRatio(double pitchRatio) const {
    if (!(jLimitFactor_ > 0)) return jMax_;
    if (!diameterSized_) return jLimitFactor_ * (pitchRatio + CupRatioAt(0));
    // The cup's share grows with J as the sized diameter shrinks:
    // J <= r (P/D + k J) with k = 21 cup n / Va.
    const double rest = 1 - jLimitFactor_ * CupRatioAt(1);
    return rest > 0 ? jLimitFactor_ * pitchRatio / rest : jMax_;
  }
  // The cup's share 21 cup / D of the pitch ratio evaluated, at J where
  // the diameter is sized (D = Va / (J n)), else at the propeller's
  // diameter.
  double CupRatioAt(double J) const {
    if (diameterSized_ && !(J * sized_.rps > 0)) return 0;
    const double D = diameterSized_ ? Va() / (J * sized_.rps) : sized_.diameter;
    return CupPitchRatio(calcType_, seriesIndex_, cup_, D);
  }

  // J from the Bp-delta estimate when J is free, else from the given
  // propeller.
  bool StartEstimate() {
    if (!jFree_) {
      J_ = Va() / (sized_.rps * sized_.diameter);
      return true;
    }
    double power = design_.designPower;
    if (!ByPower()) {
      sized_.efficiency = EstimateOpenWaterEfficiency(Va());
      power = Va() * design_.designThrust /
              (kFootPoundsPerSecondPerHp * design_.relRotEfficiency * sized_.efficiency);
    }
    const double Z = bladeCount_;
    if (gearRatioSized_) {
      // The diameter is kept whenever the gear ratio is sized.
      const double D = sized_.diameter;
      double n = 0;
      if (ByPower()) {
        n = std::pow((60 - 1.55 * Z) * std::pow(power, 0.2) / D, 5.0 / 3.0) / 60;
      } else {
        const double root = (11.496 - 0.28 * Z) * std::pow(design_.designThrust, 0.25) / D;
        n = root * root / 60;
      }
      sized_.rps = CheckedFinite(n);
    }
    const double bp = 222.1 * sized_.rps * std::sqrt(power) / std::pow(Va(), 2.5);
    // Bp of 0 (no load) is the light-load end of the estimate.
    J_ = bp > 0 ? std::min(2.3571 / std::pow(bp, 0.44366), jMax_) : jMax_;
    if (!(J_ > 0)) {
      RecordSolverErrorAtSpeed("Propeller sizing [data]");
      return false;
    }
    if (diameterSized_) {
      sized_.diameter = CheckedFinite(Va() / (J_ * sized_.rps));
    } else {
      sized_.rps = CheckedFinite(Va() / (J_ * sized_.diameter));
    }
    return true;
  }

  // The pitch ratio of best efficiency at the start J, in steps of 0.01.
  bool ScanPitch() {
    if (!pitchFree_) return true;
    double pitchRatio = LeastPitchRatioForJ(J_);
    double best = 0;
    while (pitchRatio < pitchRatioMax_) {
      sized_.pitch = pitchRatio * sized_.diameter;
      double KT = 0, KQ = 0, sigma = 0;
      if (Evaluate(1, KT, KQ, sigma, nullptr, nullptr) == kSeriesFailed) {
        AddCalcTaskFailed("KTKQ calculation");
        return false;
      }
      double eta = 0;
      if (!Efficiency(J_, KT, KQ, eta)) return false;
      if (eta < best) break;
      best = eta;
      pitchRatio += 0.01;
    }
    // The scan's last step may pass the band's upper end, which the
    // iteration then only approaches from beyond.
    sized_.pitch = std::min(pitchRatio, pitchRatioHigh_) * sized_.diameter;
    return true;
  }

  // With J and the pitch ratio both free, the most efficient propeller that
  // meets the balance (and the cavitation criterion, with the area ratio
  // sized) over the whole pitch band, however many maxima the efficiency
  // has along the balance; the efficiency is that of the propeller as
  // evaluated, cup and contra-rotating pair included. An optimum on a limit
  // of the band holds the pitch there (quiet) or is refused, unless a sized
  // diameter beyond the maximum sends the sizing run to the maximum
  // diameter; the propeller left then is the best along the balance with
  // no maximum, the one the sizing run's refusal speaks of. 1 found, 0
  // nothing meets the balance (the Newton iteration then says why), -1
  // failed.
  int SearchAlongBalance() {
    const double n = sized_.rps, D = sized_.diameter, J0 = J_, areaRatio = sized_.areaRatio;
    SetBalance();
    double J = J_;
    // A sized diameter above the maximum is out of the search; the sizing
    // run keeps the maximum diameter where the best propeller lies beyond it.
    double beyondMaximum = 0;
    const SampledFunction alongBalance = [&](double pitchRatio, double& eta) {
      const int found = BalanceAt(pitchRatio, J, eta);
      if (found <= 0 || !diameterSized_ || !(sized_.diameter > design_.maxDiameter)) return found;
      beyondMaximum = sized_.diameter;
      return 0;
    };
    IntervalMaximumSettings settings;
    settings.step = kBalanceScanStep;
    settings.tolerance = kPitchRatioTolerance;
    settings.endProbe = kEndSlopeProbe;
    // Below every efficiency: the refinement moves away from where no
    // propeller meets the balance.
    settings.undefinedValue = -1;
    const IntervalMaximum best =
        FindIntervalMaximum(alongBalance, pitchRatioLow_, pitchRatioHigh_, settings);
    if (best.status < 0) return -1;
    if (best.status == 0 && beyondMaximum > 0) return BestBeyondMaximum(J, settings);
    if (best.status == 0) {
      // Back to the start for the iteration.
      sized_.rps = n;
      sized_.diameter = D;
      sized_.areaRatio = areaRatio;
      J_ = J0;
      return 0;
    }
    double eta = 0;
    if (BalanceAt(best.x, J, eta) <= 0) {
      if (!CalcErrorsFound()) RecordSolverErrorAtSpeed("Propeller sizing [data]");
      return -1;
    }
    J_ = J;
    sized_.efficiency = eta;
    if (!areaRatioFree_) sized_.requiredAreaRatio = sized_.areaRatio;
    if (!best.onLimit) return 1;
    if (beyondMaximum > 0) {
      // On the maximum diameter rather than on a pitch limit?
      for (const double probe : {best.x - kEndSlopeProbe, best.x + kEndSlopeProbe}) {
        double probeJ = J, ignored = 0;
        const int found = BalanceAt(probe, probeJ, ignored);
        if (found < 0) return -1;
        if (found > 0 && sized_.diameter > design_.maxDiameter) {
          return BestBeyondMaximum(J, settings);
        }
      }
      if (BalanceAt(best.x, J, eta) <= 0) return -1;
    }
    result_ = kSizingPitchOnSeriesLimit;
    pitchHeld_ = true;
    if (quiet_) return 1;
    RecordPitchOnSeriesLimit();
    return -1;
  }

  // The balance K / J^a = level with the kept one of n and D at the start:
  // KT / J^a (thrust) or KQ / J^(a+1) (power), a = 2 with the diameter
  // kept, 4 with the rate of rotation kept.
  void SetBalance() {
    balanceExponent_ = (DiameterKept() ? 2 : 4) + (ByPower() ? 1 : 0);
    balanceLevel_ = LoadCoefficient(sized_.rps) * (DiameterKept() ? J_ * J_ : 1);
    keptRps_ = sized_.rps;
    keptDiameter_ = sized_.diameter;
  }

  // With the rate of rotation or the diameter sized at a kept pitch, the
  // balance alone fixes J and the criterion the area ratio: the propeller on
  // the balance, found as the search along the balance finds each of its
  // propellers, so that no trial propeller on the way whose cavitation
  // number is out of the criterion's reach ends the solution. 1 found, 0
  // none (the Newton iteration then says why), -1 failed.
  int BalanceAtKeptPitch() {
    const double n = sized_.rps, D = sized_.diameter, J0 = J_, areaRatio = sized_.areaRatio;
    SetBalance();
    double J = J_, eta = 0;
    const int found = BalanceAt(sized_.pitch / sized_.diameter, J, eta);
    if (found <= 0) {
      sized_.rps = n;
      sized_.diameter = D;
      sized_.areaRatio = areaRatio;
      J_ = J0;
      return found;
    }
    J_ = J;
    sized_.efficiency = eta;
    return 1;
  }

  // The most efficient propeller along the balance over the whole pitch
  // band, whatever its diameter: the best of a sizing whose best within
  // the maximum diameter lies on that maximum. 1 found, -1 failed.
  int BestBeyondMaximum(double J, const IntervalMaximumSettings& settings) {
    const SampledFunction alongBalance = [&](double pitchRatio, double& eta) {
      return BalanceAt(pitchRatio, J, eta);
    };
    const IntervalMaximum best =
        FindIntervalMaximum(alongBalance, pitchRatioLow_, pitchRatioHigh_, settings);
    double eta = 0;
    if (best.status <= 0 || BalanceAt(best.x, J, eta) <= 0) {
      if (!CalcErrorsFound()) RecordSolverErrorAtSpeed("Propeller sizing [data]");
      return -1;
    }
    J_ = J;
    sized_.efficiency = eta;
    if (!areaRatioFree_) sized_.requiredAreaRatio = sized_.areaRatio;
    return 1;
  }

  // The propeller of the pitch ratio on the balance: J from the balance,
  // with the area ratio sized the area ratio its criterion requires there
  // as well. `J` holds the start on entry; `eta` receives the efficiency.
  // 1 found, 0 none (no J in the range meets the balance, or the
  // cavitation number too low for the criterion), -1 failed.
  int BalanceAt(double pitchRatio, double& J, double& eta) {
    // J moved along the balance from the last propeller found on it.
    if (lastOnBalance_ && slopes_.J < 0) {
      J -= slopes_.pitchRatio / slopes_.J * (pitchRatio - lastPitchRatio_);
    }
    double KT = 0, KQ = 0, sigma = 0;
    // The area ratio by the secant on (required - area ratio), by
    // substitution where the secant has nothing to go on or leaves the
    // series' range.
    double lastAreaRatio = 0, lastExcess = 0;
    for (int round = 0;; ++round) {
      const int found = BalanceJ(pitchRatio, J, KT, KQ, sigma);
      if (found <= 0) return found;
      lastOnBalance_ = true;
      lastPitchRatio_ = pitchRatio;
      if (!Efficiency(J, KT, KQ, eta)) return -1;
      if (!areaRatioFree_) return 1;
      if (sigma < kLeastCavitationNumber) return 0;
      SizingEquationPoint point;
      point.KT = KT;
      point.KQ = KQ;
      J_ = J;
      if (!RequiredAreaRatio(point, sigma)) return -1;
      const double areaRatio = sized_.areaRatio;
      const double excess = sized_.requiredAreaRatio - areaRatio;
      if (std::abs(excess) <= kAreaRatioTolerance || round + 1 == kAreaRatioRounds) return 1;
      double next = sized_.requiredAreaRatio;
      if (round > 0 && excess != lastExcess) {
        const double secant =
            areaRatio - excess * (areaRatio - lastAreaRatio) / (excess - lastExcess);
        if (secant >= areaRatioMin_ && secant <= areaRatioMax_) next = secant;
      }
      lastAreaRatio = areaRatio;
      lastExcess = excess;
      sized_.areaRatio = next;
      if (slopes_.J < 0) J -= slopes_.areaRatio / slopes_.J * (next - areaRatio);
    }
  }

  // Sets the free one of n and D for J, and a sized pitch for the pitch
  // ratio.
  void SetPropellerAt(double J, double pitchRatio) {
    if (diameterSized_) {
      sized_.diameter = Va() / (J * keptRps_);
    } else {
      sized_.rps = Va() / (J * keptDiameter_);
    }
    if (pitchFree_) sized_.pitch = pitchRatio * sized_.diameter;
  }

  // A kept pitch at a sized diameter: the pitch ratio grows with J, their
  // ratio J / (P/D) = Va / (n P) held.
  bool PitchRatioFollowsJ() const { return diameterSized_ && !pitchFree_; }

  // The range of J the balance is sought in at the pitch ratio; with the
  // pitch ratio following J, up to where it reaches the band's top. False
  // when no J meets the J limit.
  bool BalanceRange(double pitchRatio, double& least, double& greatest) const {
    least = jMin_;
    if (!PitchRatioFollowsJ()) {
      greatest = GreatestJForPitchRatio(pitchRatio);
      return greatest > least;
    }
    const double jPerPitchRatio = Va() / (keptRps_ * sized_.pitch);
    // J <= r (P + 21 cup) / D holds at every J or at none, as P/D and the
    // cup's share both grow with J.
    const double cup = CupPitchRatio(calcType_, seriesIndex_, cup_, sized_.diameter) * sized_.diameter;
    if (jLimitFactor_ > 0 && Va() / (keptRps_ * (sized_.pitch + cup)) > jLimitFactor_) return false;
    greatest = jPerPitchRatio * pitchRatioHigh_;
    return greatest > least;
  }

  // The J of the balance at the pitch ratio, within the balance's range, by
  // Newton's method kept inside a bracket; `J` holds the start on entry,
  // and KT, KQ and sigma receive the evaluation there. 1 found, 0 none in
  // the range, -1 failed.
  int BalanceJ(double pitchRatio, double& J, double& KT, double& KQ, double& sigma) {
    const double power = balanceExponent_;
    double least = 0, greatest = 0;
    if (!BalanceRange(pitchRatio, least, greatest)) return 0;
    double lo = least, hi = greatest;
    // Whether the bracket's ends are propellers evaluated, not the range's
    // bounds unseen: a start on a bound evaluates that bound.
    bool loEvaluated = false, hiEvaluated = false;
    J = std::clamp(J, lo, hi);
    for (int iteration = 0; iteration < kBalanceIterations; ++iteration) {
      SetPropellerAt(J, pitchRatio);
      DerivativeArray dKT{}, dKQ{};
      if (Evaluate(1, KT, KQ, sigma, &dKT, &dKQ) == kSeriesFailed) {
        AddCalcTaskFailed("KTKQ calculation");
        return -1;
      }
      const DerivativeArray& dK = ByPower() ? dKQ : dKT;
      const double K = ByPower() ? KQ : KT;
      const double g = K - balanceLevel_ * std::pow(J, power);
      double slope = dK[kDerivJ] - power * balanceLevel_ * std::pow(J, power - 1);
      if (PitchRatioFollowsJ()) slope += dK[kDerivPitchRatio] * sized_.pitch / sized_.diameter / J;
      slopes_ = {slope, dK[kDerivPitchRatio], dK[kDerivAreaRatio]};
      // The coefficient falls faster than the load curve: g falls with J.
      if (g > 0) {
        lo = J;
        loEvaluated = true;
      } else {
        hi = J;
        hiEvaluated = true;
      }
      double next = slope < 0 ? J - g / slope : (lo + hi) / 2;
      const bool newtonStep = slope < 0 && next > lo && next < hi;
      if (!newtonStep) next = (lo + hi) / 2;
      const bool closed = hi - lo <= kBalanceJTolerance * J;
      // A bracket closed on a bound of the range where the sign of the
      // balance was never seen holds no root.
      const bool bracketSeen = loEvaluated && hiEvaluated;
      if (closed && !bracketSeen) return 0;
      // A small step is a root where Newton's step makes it, or where the
      // bracket's ends both are propellers on either side of the balance;
      // halving towards a bound never seen finds none.
      if (closed || (std::abs(next - J) <= kBalanceJTolerance * J && (newtonStep || bracketSeen))) return 1;
      J = next;
    }
    return 0;
  }

  bool Iterate() {
    int stage = 0;
    int count = 1;
    for (;;) {
      const double tolerance = kStepTolerances[stage];
      J_ = Va() / (sized_.rps * sized_.diameter);
      const double pitchRatio = sized_.pitch / sized_.diameter;

      SizingEquationPoint point;
      point.J = J_;
      double sigma = 0;
      const int32_t evaluation = Evaluate(1, point.KT, point.KQ, sigma, &point.dKT, &point.dKQ);
      if (evaluation == kSeriesFailed) {
        AddCalcTaskFailed("KTKQ calculation");
        return false;
      }
      if (!Efficiency(J_, point.KT, point.KQ, sized_.efficiency)) return false;
      ZeroFixedDerivatives(point.dKT);
      ZeroFixedDerivatives(point.dKQ);

      if (!areaRatioFree_) {
        sized_.requiredAreaRatio = sized_.areaRatio;
        criterionConstant_ = 0;
      } else if (!RequiredAreaRatio(point, sigma)) {
        return false;
      }

      // L enters only the terms of the area ratio's derivatives, all 0 when
      // the area ratio is kept.
      point.loadFactor = 0;
      if (point.KT != 0) {
        point.loadFactor =
            (sized_.requiredAreaRatio - criterionConstant_) * J_ * J_ / point.KT;
      } else if (areaRatioFree_) {
        return ZeroCoefficientError();
      }
      point.areaRatio = sized_.areaRatio;
      point.criterionConstant = criterionConstant_;
      point.byPower = ByPower();
      point.diameterKept = DiameterKept();
      point.loadCoef = LoadCoefficient(sized_.rps);

      const SizingEquations equations = BuildSizingEquations(point);
      const SizingVector Y{-equations.residual[0], -equations.residual[1],
                           -equations.residual[2]};
      SizingVector X{0, 0, 0};
      if (!SolveSizingStep(X, Y, equations.jacobian, jFree_, PitchStepped(), areaRatioFree_)) {
        RecordSolverErrorAtSpeed("Propeller sizing [singular equations]");
        return false;
      }
      KeepClimbing(X, Y, equations);

      if (areaRatioFree_) {
        X[2] = LimitedStep(sized_.areaRatio, X[2], areaRatioMin_, areaRatioMax_);
        sized_.areaRatio = CheckedFinite(sized_.areaRatio + X[2]);
      }
      if (jFree_) {
        X[0] = LimitedStep(J_, X[0], jMin_, GreatestJForPitchRatio(pitchRatio));
        J_ = CheckedFinite(J_ + X[0]);
        if (diameterSized_) {
          sized_.diameter = CheckedFinite(Va() / (J_ * sized_.rps));
        } else {
          sized_.rps = CheckedFinite(Va() / (J_ * sized_.diameter));
        }
      }
      if (PitchStepped()) {
        const double lower = LeastPitchRatioForJ(J_);
        const double upper = pitchRatioHigh_;
        X[1] = LimitedStep(pitchRatio, X[1], lower, upper);
        const double newPitchRatio = pitchRatio + X[1];
        sized_.pitch = CheckedFinite(newPitchRatio * sized_.diameter);
        if (std::abs(X[1]) < tolerance && (std::abs(newPitchRatio - lower) <= tolerance ||
                                           std::abs(newPitchRatio - upper) <= tolerance)) {
          result_ = kSizingPitchOnSeriesLimit;
          if (!quiet_) {
            RecordPitchOnSeriesLimit();
            return false;
          }
          // The efficiency optimum lies beyond the limit and cannot be met
          // there: the pitch stays on the limit and the free J meets the
          // balance alone.
          pitchHeld_ = true;
        }
      }

      if (++count == kIterationsPerTolerance) {
        if (stage + 1 == static_cast<int>(std::size(kStepTolerances))) {
          RecordSolverErrorAtSpeed("Propeller sizing [max iterations]");
          return false;
        }
        ++stage;
        count = 1;
      }
      if (CheckCalcInterrupt()) return false;
      const double closeEnough = kStepTolerances[stage];
      if (std::abs(X[0]) <= closeEnough && std::abs(X[1]) <= closeEnough &&
          std::abs(X[2]) <= closeEnough) {
        return true;
      }
    }
  }

  // Newton's step heads for a stationary point of the efficiency along the
  // balance, a minimum as readily as a maximum. With the diameter kept and
  // J and P/D free, where the efficiency's curvature along the balance is
  // not that of a maximum the pitch ratio steps uphill instead (on to a
  // maximum, or to the series limit), J following the balance.
  void KeepClimbing(SizingVector& X, const SizingVector& Y, const SizingEquations& e) const {
    if (!DiameterKept() || !jFree_ || !PitchStepped() || areaRatioFree_) return;
    const SizingMatrix& M = e.jacobian;
    if (!(M[1][0] < 0)) return;  // the coefficient falls with J faster than the load curve
    // d f0 / d(P/D) along the balance; the efficiency rises with P/D along
    // the balance where f0 > 0.
    const double curvature = M[0][1] - M[0][0] * M[1][1] / M[1][0];
    if (curvature < 0) return;
    X[1] = e.residual[0] > 0 ? kUphillPitchStep : -kUphillPitchStep;
    X[0] = (Y[1] - M[1][1] * X[1]) / M[1][0];
  }

  // The step from `old` towards old + step, going only half-way to a limit
  // that the full step would cross.
  static double LimitedStep(double old, double step, double lower, double upper) {
    const double target = old + step;
    if (target < lower) return (lower - old) / 2;
    if (target > upper) return (upper - old) / 2;
    return step;
  }

  // The derivatives of the variables that are kept are 0.
  void ZeroFixedDerivatives(DerivativeArray& d) const {
    if (!pitchFree_) {
      for (int slot : {kDerivPitchRatio, kDerivPitchRatioPitchRatio, kDerivJPitchRatio,
                       kDerivPitchRatioAreaRatio}) {
        d[slot] = 0;
      }
    }
    if (!areaRatioFree_) {
      for (int slot : {kDerivAreaRatio, kDerivAreaRatioAreaRatio, kDerivJAreaRatio,
                       kDerivPitchRatioAreaRatio}) {
        d[slot] = 0;
      }
    }
    if (!jFree_) {
      for (int slot : {kDerivJ, kDerivJJ, kDerivJPitchRatio, kDerivJAreaRatio}) d[slot] = 0;
    }
  }

  // The required area ratio of the cavitation criterion at the current
  // propeller, with the load that the blades (not the nozzle) carry: the
  // design thrust (power) itself, which a cupped propeller delivers
  // (absorbs) with its cup.
  bool RequiredAreaRatio(const SizingEquationPoint& point, double sigma) {
    if (sigma < kLeastCavitationNumber) {
      RecordSolverError("Extreme cavitation");
      return false;
    }
    const double n = sized_.rps;
    const double D = sized_.diameter;
    double KTN = 0;
    if (CalcPropellerSeriesNozzleKTN(KTN, propeller_, series_, calcType_, n, Va(), D,
                                     sized_.areaRatio, sized_.pitch, -1, -1) == 0) {
      AddCalcTaskFailed("KTN calculation");
      return false;
    }
    const double nozzleThrust = density_ * n * n * D * D * D * D * KTN;
    const double k = propellerType_ == clsMVPropeller::kCRPSimple ? 2 : 1;
    double eta = 0;
    if (!Efficiency(J_, point.KT, point.KQ, eta)) return false;

    double thrust = 0;
    double power = 0;
    if (ByPower()) {
      if (Va() == 0) return ZeroCoefficientError();
      power = design_.designPower / k;
      thrust = power * kFootPoundsPerSecondPerHp * design_.relRotEfficiency * eta / Va();
    } else {
      if (eta == 0) return ZeroCoefficientError();
      thrust = (design_.designThrust - nozzleThrust) / k;
      power = Va() * thrust / (kFootPoundsPerSecondPerHp * design_.relRotEfficiency * eta);
    }

    const double staticPressure = CalcStaticPressure(density_, hubImmersion_);
    const double dynamicPressure = CalcDynamicPressure07R(density_, Va(), n, D);
    double required = sized_.requiredAreaRatio;
    switch (criterion_) {
      case kCriterionKeller:
        required = CalcKellerMinEAR(Va(), n, D, propulsorCount_, bladeCount_, thrust,
                                    staticPressure, criterionConstant_);
        break;
      case kCriterionVanManen:
        required = CalcVanManenMinEAR(seriesIndex_, density_, n, D, power, staticPressure,
                                      criterionConstant_);
        break;
      case kCriterionBurrill10:
      case kCriterionBurrill5:
        required = CalcBurrillMinEAR(criterion_, sized_.pitch, D, bladeCount_, thrust, sigma,
                                     dynamicPressure, criterionConstant_);
        break;
      default:
        break;  // no criterion: the required area ratio stays
    }
    sized_.criterionAreaRatio = CheckedFinite(required);
    sized_.requiredAreaRatio = std::clamp(required, areaRatioMin_, areaRatioMax_);
    return true;
  }

  // C_P = 550 etaR P n^2 / (2 pi rho Va^5) by power, C_T = n^2 T / (rho Va^4)
  // by thrust.
  double LoadCoefficient(double n) const {
    const double va4 = Va() * Va() * Va() * Va();
    if (ByPower()) {
      return kFootPoundsPerSecondPerHp * design_.relRotEfficiency * design_.designPower * n * n /
             (2 * Pi() * density_ * va4 * Va());
    }
    return n * n * design_.designThrust / (density_ * va4);
  }

  // A converged solution that sizes J or P/D, or one of a sizing that must
  // meet the design load whatever is left sized, meets the power or thrust
  // balance at the propeller it leaves and, with the area ratio sized, has
  // the area ratio its criterion requires. Not asked of a pitch on a series
  // limit, nor of a sized diameter that the sizing run will replace by the
  // maximum diameter.
  bool CheckBalance() {
    const bool balanceSolved = jFree_ || pitchFree_;
    const bool loadRequired = load_ != nullptr && load_->required;
    if (result_ != kSizingConverged || !(balanceSolved || loadRequired)) return true;
    if (diameterSized_ && DiameterFallsBackToMaximum(design_, sized_, result_)) return true;
    double KT = 0, KQ = 0, sigma = 0;
    if (Evaluate(1, KT, KQ, sigma, nullptr, nullptr) == kSeriesFailed) {
      AddCalcTaskFailed("KTKQ calculation");
      return false;
    }
    const double J = Va() / (sized_.rps * sized_.diameter);
    const double coef = LoadCoefficient(sized_.rps);
    const double needed = ByPower() ? coef * std::pow(J, 5) : coef * std::pow(J, 4);
    const double delivered = ByPower() ? KQ : KT;
    const double designLoad = ByPower() ? design_.designPower : design_.designThrust;
    const double deliveredLoad = CheckedFinite(designLoad * delivered / needed);
    if (load_ != nullptr) load_->delivered = deliveredLoad;
    const double tolerance = balanceSolved ? kBalanceTolerance : kKeptPropellerBalanceTolerance;
    if (!(std::abs(delivered - needed) <= tolerance * std::abs(needed))) {
      if (load_ != nullptr) load_->missed = true;
      RecordSolverErrorAtSpeed(ByPower() ? "Propeller sizing [design power not met]"
                                         : "Propeller sizing [design thrust not met]");
      return false;
    }
    if (areaRatioFree_ && !(std::abs(sized_.areaRatio - sized_.requiredAreaRatio) <=
                            kStepTolerances[std::size(kStepTolerances) - 1])) {
      RecordSolverErrorAtSpeed("Propeller sizing [required area ratio not met]");
      return false;
    }
    return true;
  }

  int32_t Evaluate(int32_t cupSwitch, double& KT, double& KQ, double& sigma, DerivativeArray* dKT,
                   DerivativeArray* dKQ) {
    double thrustLoading = 0, sigmaWorst = 0, thrustLoadingWorst = 0;
    return CalcPropellerSeriesPerformance(KT, KQ, water_, propulsion_, propeller_, series_,
                                          sized_.rps, Va(), sized_.diameter, sized_.areaRatio,
                                          cupSwitch, sized_.pitch, sigma, thrustLoading,
                                          sigmaWorst, thrustLoadingWorst, dKT, dKQ);
  }

  // Open-water efficiency J KT / (2 pi KQ).
  bool Efficiency(double J, double KT, double KQ, double& eta) {
    if (KQ == 0) return ZeroCoefficientError();
    eta = CheckedFinite(J * KT / (2 * Pi() * KQ));
    return true;
  }

  bool ZeroCoefficientError() {
    RecordSolverErrorAtSpeed("Propeller sizing [zero KT or KQ]");
    return false;
  }

  clsMVWaterProperties& water_;
  clsMVPropulsion& propulsion_;
  clsMVPropeller& propeller_;
  clsMVPropellerSeries& series_;
  const PropellerDesignCondition& design_;
  SizedPropeller& sized_;
  const bool quiet_;
  PropellerRoutineArguments given_;
  const bool jFree_;
  const bool gearRatioSized_;
  const bool diameterSized_;
  const bool pitchFree_;
  const bool areaRatioFree_;
  DesignLoadCheck* const load_;

  int32_t result_ = kSizingConverged;
  bool pitchHeld_ = false;
  double criterionConstant_ = 0;
  double J_ = 0;
  // The search along the balance: K / J^exponent = level, with the kept
  // one of n and D; the pitch ratio of the last propeller found on the
  // balance and the slopes of the balance's excess K - level J^exponent
  // at the last evaluation.
  struct BalanceSlopes {
    double J = 0, pitchRatio = 0, areaRatio = 0;
  };
  bool lastOnBalance_ = false;
  double lastPitchRatio_ = 0;
  BalanceSlopes slopes_;
  double balanceExponent_ = 0;
  double balanceLevel_ = 0;
  double keptRps_ = 0;
  double keptDiameter_ = 0;

  double density_ = 0;
  int16_t propulsorCount_ = 0;
  int32_t calcType_ = 0;
  int32_t criterion_ = 0;
  int32_t propellerType_ = 0;
  int16_t bladeCount_ = 0;
  double cup_ = 0;
  double hubImmersion_ = 0;
  int32_t seriesIndex_ = 0;

  double jMin_ = 0, jMax_ = 0;
  double pitchRatioMin_ = 0, pitchRatioMax_ = 0;
  double areaRatioMin_ = 0, areaRatioMax_ = 0;
  double jLimitFactor_ = 0;
  double pitchRatioLow_ = 0, pitchRatioHigh_ = 0;
};

}  // namespace

int32_t CalcOptimumPropeller(clsMVWaterProperties& water, clsMVPropulsion& propulsion,
                             clsMVPropeller& propeller, clsMVPropellerSeries& series,
                             const PropellerDesignCondition& design,
                             const PropellerSizingSwitches& switches, SizedPropeller& sized,
                             bool quiet, DesignLoadCheck* load) {
  OptimumPropellerIteration solver(water, propulsion, propeller, series, design, switches, sized,
                                   quiet, load);
  return RunPredictionStep("calculating optimum propeller", [&] { return solver.Solve(); });
}

}  // namespace varnel
