// The equilibrium RPM for a required thrust: the pitch step of a
// controllable-pitch propeller, a start point inside the series' J range,
// a bracket search in steps of 0.1 rev/s and a refinement by interpolation.

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "core/VbError.h"
#include "core/modMVAllData.h"
#include "core/modMVCurveFit.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "model/DrivetrainReading.h"
#include "model/GearRatioRange.h"
#include "model/clsMVPropellerSizing.h"
#include "platform/modMVWarningHandler.h"
#include "prediction/KTKQDataPropeller.h"
#include "prediction/PredictionStep.h"
#include "prediction/PropellerRoutineInputs.h"
#include "prediction/modMVPropellerAnalysisDefinedLoad.h"
#include "prediction/modMVPropellerAnalysisFreeRun.h"
#include "prediction/modMVPropellerSeries.h"
#include "prediction/modMVPropellerSizing.h"
#include "prediction/modMVPropulsionChecks.h"

namespace varnel {
namespace {

constexpr std::string_view kRPMTask = "Calculating RPM for given thrust";
constexpr int32_t kRefinementLimit = 50;
constexpr double kBracketStep = 0.1;  // rev/s

// The propulsor's thrust over the rate of rotation at one speed of advance.
class ThrustCurve {
 public:
  ThrustCurve(clsMVWaterProperties& water, clsMVPropulsion& propulsion, clsMVPropeller& propeller,
              clsMVPropellerSeries& series, double rho, double advanceSpeed, double diameter,
              double areaRatio, double pitch, double bladeCount)
      : water_(water), propulsion_(propulsion), propeller_(propeller), series_(series), rho_(rho),
        va_(advanceSpeed), d_(diameter), areaRatio_(areaRatio), pitch_(pitch), bladeCount_(bladeCount) {}

  // KT and KQ at n (rev/s), with the cup correction. False after recording
  // the failure; `code` receives the series result (6: breakdown).
  bool Coefficients(double n, double& KT, double& KQ, int32_t* code = nullptr) {
    double s1 = 0, s2 = 0, s3 = 0, s4 = 0;
    const int32_t r = CalcPropulsorKTKQ(KT, KQ, water_, propulsion_, propeller_, series_, n, va_,
                                        d_, areaRatio_, 1, pitch_, s1, s2, s3, s4);
    if (code != nullptr) *code = r;
    if (r != 0) return true;
    AddCalcTaskFailed("KTKQ calculation");
    return false;
  }

  // A failure of the solution on numbers within their ranges, for the
  // required thrust (lbf per propulsor): the cause names the numbers it
  // worked from, the solution's text follows.
  void Fail(std::string_view text, double thrust) const {
    HeadCalcErrors(kRPMTask);
    PropellerRoutineArguments given;
    given.thrust = thrust;
    given.advanceSpeed = va_;
    given.diameter = d_;
    given.pitch = pitch_;
    given.areaRatio = areaRatio_;
    given.bladeCount = bladeCount_;
    RecordPropellerRoutineFailure(PropellerRoutine::kRPMForThrust, given, propeller_, series_, text);
  }

  // The thrust KT rho n^2 D^4 at n.
  bool Thrust(double n, double& thrust, int32_t* code = nullptr) {
    double KT = 0, KQ = 0;
    if (!Coefficients(n, KT, KQ, code)) return false;
    thrust = KT * rho_ * n * n * d_ * d_ * d_ * d_;
    return true;
  }

 private:
  clsMVWaterProperties& water_;
  clsMVPropulsion& propulsion_;
  clsMVPropeller& propeller_;
  clsMVPropellerSeries& series_;
  double rho_, va_, d_, areaRatio_, pitch_, bladeCount_;
};

struct SolverInputs {
  double rho = 0;
  int32_t calcType = 0;
  double gearEfficiency = 0, shaftEfficiency = 0;
  int16_t bladeCount = 0;
  double diameter = 0, pitchMean = 0, areaRatio = 0, cup = 0;
  int32_t seriesIndex = 0;
  double JMin = 0, JMax = 0, JLimitFactor = 0;
  double pitchRatioMin = 0, pitchRatioMax = 0;
};

// Reads the inputs and the series' J range. Returns kRPMSolved to go on.
int32_t ReadSolverInputs(SolverInputs& in, clsMVWaterProperties& water,
                         clsMVPropulsion& propulsion, clsMVPropeller& propeller,
                         clsMVPropellerSeries& series) {
  in.rho = water.Density(0);
  if (TakeObjectErrors(water)) return kRPMFailed;
  in.calcType = propulsion.PropulsorCalcType();
  in.gearEfficiency = propulsion.GearEfficiency();
  in.shaftEfficiency = propulsion.ShaftEfficiency();
  if (TakeObjectErrors(propulsion)) return kRPMFailed;
  if (in.calcType == clsMVPropulsion::kWaterjetData) {
    AddCalcErrorAtSpeed("Waterjets not used in propeller RPM solution");
    return kRPMFailed;
  }
  in.bladeCount = ComputedBladeCount(in.calcType, propeller);
  in.diameter = propeller.Diameter(0);
  in.pitchMean = ComputedPitchMean(in.calcType, propeller, in.diameter);
  in.areaRatio = ComputedExpAreaRatio(in.calcType, propeller);
  in.cup = propeller.CupDrop(0);
  if (TakeObjectErrors(propeller)) return kRPMFailed;

  double arMin = 0, arMax = 0;
  if (in.calcType == clsMVPropulsion::kKTKQData) {
    // Without usable points the J range is empty: the data's own reason is
    // the one to report, not the search's.
    double probe = 0;
    if (CalcSeriesRoutine13(probe, UserKTKQCoefficient::KT, 0, nullptr) == 0) return kRPMFailed;
    CalcUserKTKQ(in.JMin, in.JMax, in.pitchRatioMin, in.pitchRatioMax, arMin, arMax,
                 in.JLimitFactor);
  } else {
    in.seriesIndex = series.Series();
    if (TakeObjectErrors(series)) return kRPMFailed;
    GetPropellerSeriesDataRange(in.JMin, in.JMax, in.pitchRatioMin, in.pitchRatioMax, arMin,
                                arMax, in.JLimitFactor, in.seriesIndex, in.bladeCount);
  }
  return kRPMSolved;
}

constexpr int32_t kCPPFixedRPM = 0, kCPPVariableRPM = 1, kCPPDefinedLoad = 2;

double DrivetrainEfficiency(const SolverInputs& in) {
  return EfficiencyAsRead(in.gearEfficiency) * EfficiencyAsRead(in.shaftEfficiency);
}

// The pitch of a controllable-pitch propeller for the thrust, at the rate
// of rotation its method gives; `propulsorRPM` and `pitch` receive them,
// `outcome` what held them.
int32_t ControllablePitchStep(double& propulsorRPM, double& pitch, PitchStepOutcome& outcome,
                              const SolverInputs& in, double thrust, double Va, double etaR,
                              clsMVWaterProperties& water, clsMVPropulsion& propulsion,
                              clsMVPropeller& propeller, clsMVPropellerSeries& series,
                              const clsMVEngine& engine) {
  if (etaR <= 0) {
    AddCalcErrorAtSpeed("Relative-rotative efficiency");
    return kRPMFailed;
  }
  // A cause of the whole project, in the words every reader gives it.
  if (const std::string unusable = GearRatioUnusableText(propulsion, propeller); !unusable.empty()) {
    AddCalcError(unusable);
    return kRPMFailed;
  }
  const double gearRatio = propulsion.GearRatio();
  const int32_t method = propulsion.CPPMethod();
  if (method == kCPPDefinedLoad && engine.DefinedLoadCount() < 1) {
    AddCalcErrorAtSpeed("Engine defined load curve required.");
    return kRPMFailed;
  }

  // Pitch sized for the thrust, diameter and area ratio kept; the rate of
  // rotation kept, or sized to the most efficient propeller within the
  // series' pitch range.
  PropellerDesignCondition design{in.diameter, Va, etaR, thrust, 0,
                                  clsMVPropellerSizing::kByThrust};
  PropellerSizingSwitches switches{0, 0, 1, 0};
  SizedPropeller sized{0, in.diameter, pitch, in.areaRatio, 0, 0, false};
  int32_t result = 0;
  switch (method) {
    case kCPPFixedRPM: {
      const double fixedRPM = propulsion.FixedEngineRPM();
      if (fixedRPM <= 0) {
        AddCalcErrorAtSpeed("Fixed engine RPM");
        return kRPMFailed;
      }
      propulsorRPM = fixedRPM / gearRatio;
      sized.rps = propulsorRPM / 60;
      result = RunPropellerSizing(water, propulsion, propeller, series, design, switches, sized,
                                  true);
      break;
    }
    case kCPPVariableRPM:
    case kCPPDefinedLoad:
      switches.gearRatio = 1;
      design.pitchWithinSeriesRange = true;
      result = RunPropellerSizing(water, propulsion, propeller, series, design, switches, sized,
                                  true);
      propulsorRPM = 60 * sized.rps;
      break;
    default:
      break;
  }
  if (result == 0) {
    AddCalcTaskFailed("propeller sizing");
    return kRPMFailed;
  }
  pitch = sized.pitch;
  outcome.pitchOnLimit = sized.pitchOnSeriesLimit;
  if (method != kCPPDefinedLoad) return kRPMSolved;

  // From the most efficient propeller to the engine's defined load.
  DefinedLoadCondition condition;
  condition.thrust = thrust;
  condition.advanceSpeed = Va;
  condition.relRotEfficiency = etaR;
  condition.density = in.rho;
  condition.diameter = in.diameter;
  condition.areaRatio = in.areaRatio;
  condition.gearRatio = gearRatio;
  condition.drivetrainEfficiency = DrivetrainEfficiency(in);
  condition.pitchRatioLow = 0.9 * in.pitchRatioMin;
  condition.pitchRatioHigh = 1.1 * in.pitchRatioMax;
  condition.JLimitFactor = in.JLimitFactor;
  condition.cupPitchRatio = CupPitchRatio(in.calcType, in.seriesIndex, in.cup, in.diameter);
  condition.startRps = sized.rps;
  DefinedLoadPoint point;
  if (!SolveDefinedLoadPoint(point, condition, water, propulsion, propeller, series, engine)) {
    return kRPMFailed;
  }
  propulsorRPM = 60 * point.rps;
  pitch = point.pitch;
  outcome.pitchOnLimit = point.pitchOnLimit;
  outcome.beyondDefinedLoadCurve = point.beyondCurvePoints;
  outcome.definedLoadNotConverged = point.notConverged;
  return kRPMSolved;
}

// Steps from the start point to the solution. `n` holds the start point on
// entry and the solution on a solved return.
int32_t SolveForThrust(double& n, double T, double Va, double D, double JMin, ThrustCurve& curve) {
  double T0 = 0;
  if (!curve.Thrust(n, T0)) return kRPMFailed;

  // Bracket the required thrust between nL and nH.
  const double step = T0 > T ? -kBracketStep : kBracketStep;
  double nL = T0 > T ? n - kBracketStep : n;
  double nH = T0 > T ? n : n + kBracketStep;
  for (int32_t steps = 0;; ++steps) {
    if (steps == kRPMBracketStepLimit) {
      curve.Fail("equilibrium RPM bracket search [max iterations]", T);
      return kRPMFailed;
    }
    double TL = 0, TH = 0;
    if (!curve.Thrust(nL, TL) || !curve.Thrust(nH, TH)) return kRPMFailed;
    if (CheckCalcInterrupt()) return kRPMNotConverged;
    if (TL < T && T < TH) break;
    nL += step;
    nH += step;
    if (CheckedDivide(Va, nH * D) <= JMin || TL <= 0 || TH <= 0) break;
  }

  double tolerance = 1e-5 * T;
  if (tolerance < 1) tolerance = T < 100 ? 0.1 : 1;

  double Tn = T0;
  for (int32_t iterations = 0;;) {
    double TL = 0, TH = 0;
    int32_t codeH = 0;
    if (!curve.Thrust(nL, TL) || !curve.Thrust(nH, TH, &codeH)) return kRPMFailed;
    // Thrust goes with n^2, or about with n in breakdown.
    const double e = codeH == kSeriesBreakdown ? 1 : 2;
    const double y = InterpolateLinear(TL, CheckedPow(nL, e), TH, CheckedPow(nH, e), T);
    if (y > 0) {
      n = CheckedPow(y, 1 / e);
      if (!curve.Thrust(n, Tn)) return kRPMFailed;
      if (Tn < T) {
        nH = std::max(n, nH);
        nL = std::min(n, nH);
      } else {
        nH = std::max(n, nL);
        nL = std::min(n, nL);
      }
    } else {
      nL = (nL + nH) / 2;
    }
    if (++iterations >= kRefinementLimit) return kRPMNotConverged;
    if (CheckCalcInterrupt()) return kRPMNotConverged;
    if (std::fabs(Tn - T) <= tolerance) break;
  }
  return kRPMSolved;
}

}  // namespace

int32_t CalcRPMForThrust(double& propulsorRPM, double thrustPerPropulsor,
                         clsMVWaterProperties& water, clsMVPropulsion& propulsion,
                         clsMVPropeller& propeller, clsMVPropellerSeries& series,
                         double advanceSpeed, double relRotEfficiency, double& pitch,
                         clsMVEngine& engine, PitchStepOutcome* outcome) {
  return RunPredictionStep("calculating RPM for given thrust", [&] {
    SetCalcTask(kRPMTask);
    SolverInputs in;
    int32_t status = ReadSolverInputs(in, water, propulsion, propeller, series);
    if (status != kRPMSolved) return status;

    const double T = thrustPerPropulsor, Va = advanceSpeed, D = in.diameter;
    if (outcome != nullptr) *outcome = {};
    if (propeller.PropellerType() == clsMVPropeller::kCPP &&
        in.calcType != clsMVPropulsion::kKTKQData) {
      PitchStepOutcome held;
      status = ControllablePitchStep(propulsorRPM, pitch, held, in, T, Va, relRotEfficiency,
                                     water, propulsion, propeller, series, engine);
      if (status != kRPMSolved) return status;
      if (outcome != nullptr) *outcome = held;
    } else if (pitch == 0) {
      pitch = in.pitchMean;
    }

    // Start point: just inside the J range, where KT and KQ are not negative.
    // Coefficients that stay negative down to J = 0 leave no start point.
    ThrustCurve curve(water, propulsion, propeller, series, in.rho, Va, D, in.areaRatio, pitch,
                      in.bladeCount);
    double JMax = in.JMax;
    if (in.JLimitFactor > 0 && in.JLimitFactor * pitch / D < JMax) {
      JMax = in.JLimitFactor * pitch / D;
    }
    double n = 0, KT = -1, KQ = -1;
    while (!(KT >= 0 && KQ >= 0)) {
      JMax -= 0.01;
      if (!(JMax > 0)) {
        curve.Fail("no advance coefficient with positive KT and KQ", T);
        return kRPMFailed;
      }
      n = CheckedDivide(Va, JMax * D);
      if (!curve.Coefficients(n, KT, KQ)) return kRPMFailed;
    }

    status = SolveForThrust(n, T, Va, D, in.JMin, curve);
    if (status == kRPMSolved) propulsorRPM = 60 * n;
    return status;
  });
}

}  // namespace varnel
