// The series performance of a propeller at one operating point: the door
// through which the RPM solution, the propeller analysis, the optimum
// propeller solver and the coefficient graph reach the propeller series.
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/ErrorTrap.h"
#include "core/VbError.h"
#include "core/modMVAllData.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVPropellerSeries.h"
#include "model/clsMVPropulsion.h"
#include "dataobjects/clsMVWaterProperties.h"
#include "prediction/modMVPropellerAnalysisCavitation.h"
#include "prediction/modMVPropellerSeries.h"
#include "prediction/KTKQDataPropeller.h"
#include "prediction/PredictionStep.h"
#include "prediction/PropellerRoutineInputs.h"

namespace varnel {

namespace {

// A speed of advance of 0 or less is evaluated as this, so J stays positive.
constexpr double kLeastAdvanceSpeed = 1e-6;
// Blade positions over which the oblique-flow correction averages.
constexpr int kBladePositions = 8;
// The largest angle, in degrees, between the inflow and the shaft line that
// the oblique-flow evaluation takes; the shaft angle's and the rise of
// run's range.
constexpr double kLargestInflowAngleDeg = 45;
// Contra-rotating propellers: each propeller of the pair as 0.85 of a single one.
constexpr double kContraRotatingFactor = 0.85;

// The steps of a routine under its error trap. A run-time error in a step
// goes to the critical error handler: retry runs the step again, continue
// goes on with the next step, anything else ends the routine with 0. A step
// ends the routine early with Finish.
class Steps {
 public:
  // The location text is made only when an error reaches the handler.
  explicit Steps(std::string_view location) : location_(location) {}

  template <class Step>
  void Run(Step&& step) {
    if (done_) return;
    if (!RunTrapped(location_, std::nullopt, std::nullopt, std::forward<Step>(step))) {
      Finish(kSeriesFailed);
    }
  }
  void Finish(int32_t result) {
    result_ = result;
    done_ = true;
  }
  void SetResult(int32_t result) { result_ = result; }
  int32_t Result() const { return result_; }

 private:
  std::string_view location_;
  int32_t result_ = kSeriesSuccess;
  bool done_ = false;
};

// A computation this system does not have: the failure names it.
void RecordNotAvailable(std::string_view what) {
  AddCalcError(std::string(what) + " is not available");
}

// "Gawn AEW series", "SP Series" (a label that says "Series" already gets
// no second one); an index that names no series by its number.
std::string SeriesText(const clsMVPropellerSeries& series, int32_t index) {
  if (index >= 0 && index <= clsMVPropellerSeries::kKaplanCylinder) {
    const std::string label = series.SeriesLabel(index);
    if (label.ends_with(" Series")) return label;
    return label + " series";
  }
  return "Propeller series " + std::to_string(index);
}

bool IsOpenSeries(int32_t series) { return series >= 0 && series <= 2; }
bool IsPropellerSeriesType(int32_t calcType) {
  return calcType == clsMVPropulsion::kPropellerSeries ||
         calcType == clsMVPropulsion::kAlignedSeries;
}
bool IsDuctedKaplanSeries(int32_t series) { return (series >= 3 && series <= 7) || series == 10; }

// What the axial routine reads of the objects when the caller gives the
// diameter, area ratio and pitch itself.
struct AxialInputs {
  double density = 0, viscosity = 0;
  int16_t bladeCount = 0;
  double cup = 0, hubImmersion = 0, thicknessChord = 0, roughnessMM = 0;
  int32_t seriesIndex = 0, scaleCorrection = 0, breakdown = 0;
  double KTMultiplier = 1, KQMultiplier = 1;
  int32_t propellerType = 0;
};

// What the performance routine reads of the objects for a shaft without
// oblique flow.
struct PerformanceInputs {
  double density = 0, hubImmersion = 0, shaftAngle = 0, riseAngle = 0;
  int32_t calcType = 0, seriesIndex = 0;
  int16_t bladeCount = 0;
  bool oblique = false;
};

// Inputs kept with the objects they were read from.
template <class Inputs, size_t N>
struct KeptInputs {
  std::array<const void*, N> objects{};
  std::optional<Inputs> inputs;

  // What was kept of these objects; anything kept of others is forgotten.
  std::optional<Inputs>& For(const std::array<const void*, N>& of) {
    if (of != objects) {
      objects = of;
      inputs.reset();
    }
    return inputs;
  }
};

}  // namespace

double CupPitchRatio(int32_t calcType, int32_t seriesIndex, double cup, double diameter) {
  if (!IsPropellerSeriesType(calcType) || seriesIndex != clsMVPropellerSeries::kBSeries) return 0;
  if (!(cup > 0) || !(diameter > 0)) return 0;
  return 21.0 * cup / diameter;
}

std::string SeriesWithoutComputation(int32_t calcType, const clsMVPropellerSeries& series) {
  if (calcType != clsMVPropulsion::kPropellerSeries && calcType != clsMVPropulsion::kAlignedSeries) return "";
  const int32_t index = series.Series();
  if (index != clsMVPropellerSeries::kBSeries) return SeriesText(series, index) + " is not available";
  if (calcType == clsMVPropulsion::kAlignedSeries) return "Aligned series is not available";
  return "";
}

struct ScopedSeriesInputs::Kept {
  KeptInputs<AxialInputs, 3> axial;             // water, propeller, series
  KeptInputs<PerformanceInputs, 4> performance;  // and propulsion
};

namespace {

thread_local ScopedSeriesInputs::Kept* activeSeriesInputs = nullptr;

void Scale(DerivativeArray* derivatives, double factor) {
  if (derivatives == nullptr) return;
  for (double& slot : *derivatives) slot *= factor;
}

}  // namespace

ScopedSeriesInputs::ScopedSeriesInputs()
    : kept_(std::make_unique<Kept>()), outer_(activeSeriesInputs) {
  activeSeriesInputs = kept_.get();
}

ScopedSeriesInputs::~ScopedSeriesInputs() { activeSeriesInputs = outer_; }

int32_t CalcPropulsorKTKQ(double& KT, double& KQ, clsMVWaterProperties& water,
                          clsMVPropulsion& propulsion, clsMVPropeller& propeller,
                          clsMVPropellerSeries& series, double n, double advanceSpeed,
                          double diameter, double areaRatio, int32_t cupSwitch, double pitch,
                          double& sigma07R, double& thrustLoading, double& sigma07RWorst,
                          double& thrustLoadingWorst) {
  SetCalcTask("Calculating propulsor KTKQ");
  return RunPredictionStep("calculating propulsor KTKQ", [&] {
    const int32_t calcType = propulsion.PropulsorCalcType();
    if (TakeObjectErrors(propulsion)) return kSeriesFailed;
    if (calcType >= clsMVPropulsion::kPropellerSeries && calcType <= clsMVPropulsion::kKTKQData) {
      const int32_t result = CalcPropellerSeriesPerformance(
          KT, KQ, water, propulsion, propeller, series, n, advanceSpeed, diameter, areaRatio,
          cupSwitch, pitch, sigma07R, thrustLoading, sigma07RWorst, thrustLoadingWorst);
      if (result == kSeriesFailed) AddCalcTaskFailed("propeller series KTKQ calculation");
      return result;
    }
    if (calcType == clsMVPropulsion::kWaterjetData) AddCalcError("Not valid for waterjets.");
    return kSeriesFailed;
  });
}

namespace {

// The axial routine; `loadingKT`, when given, receives the KT its thrust
// loading stands on: one propeller's, less the nozzle's share.
int32_t AxialPerformance(double& KT, double& KQ, clsMVWaterProperties& water,
                         clsMVPropeller& propeller, clsMVPropellerSeries& series,
                         int32_t calcType, double n, double advanceSpeed, double diameter,
                         double areaRatio, int32_t cupSwitch, double pitch, double& sigma07R,
                         double& sigmaV, double& thrustLoading, DerivativeArray* KTDerivatives,
                         DerivativeArray* KQDerivatives, double J, double pitchRatio,
                         double* loadingKT) {
  SetCalcTask("propeller series axial performance calculation");
  if (calcType == clsMVPropulsion::kWaterjetData) return kSeriesFailed;

  Steps steps("calculating propeller axial performance");
  AxialInputs in;
  bool contraRotating = false;
  double contraFactor = 1;
  double KTN = 0;

  steps.Run([&] {
    // The caller's own diameter, area ratio and pitch leave the reads the
    // same at every evaluation: those can be kept.
    std::optional<AxialInputs>* kept =
        activeSeriesInputs && diameter != 0 && areaRatio != 0 && pitch != 0
            ? &activeSeriesInputs->axial.For({&water, &propeller, &series})
            : nullptr;
    if (kept && *kept) {
      in = **kept;
    } else {
      in.density = water.Density(0);
      in.viscosity = water.Viscosity(0);
      if (TakeObjectErrors(water)) return steps.Finish(kSeriesFailed);

      in.bladeCount = ComputedBladeCount(calcType, propeller);
      in.cup = propeller.CupDrop(0);
      in.hubImmersion = propeller.HubImmersion(0);
      in.thicknessChord = propeller.TCRatio07R();
      in.roughnessMM = propeller.BladeRoughnessMM();
      if (diameter == 0) diameter = propeller.Diameter(0);
      if (areaRatio == 0) areaRatio = ComputedExpAreaRatio(calcType, propeller);
      if (pitch == 0) pitch = ComputedPitchMean(calcType, propeller, diameter);
      if (TakeObjectErrors(propeller)) return steps.Finish(kSeriesFailed);

      in.seriesIndex = series.Series();
      in.scaleCorrection = series.ScaleCorrection();
      in.breakdown = series.CavBreakdownEnabled();
      in.KTMultiplier = series.KTMultiplier();
      in.KQMultiplier = series.KQMultiplier();
      if (TakeObjectErrors(series)) return steps.Finish(kSeriesFailed);
      in.propellerType = propeller.PropellerType();
      if (kept) *kept = in;
    }

    if (!(advanceSpeed > 0)) advanceSpeed = kLeastAdvanceSpeed;
    if (J == -1) J = CheckedDivide(advanceSpeed, n * diameter);
    if (pitchRatio == -1) pitchRatio = CheckedDivide(pitch, diameter);
    if (!(in.KTMultiplier > 0)) in.KTMultiplier = 1;
    if (!(in.KQMultiplier > 0)) in.KQMultiplier = 1;
    contraRotating =
        ComputedPropellerType(calcType, in.propellerType) == clsMVPropeller::kCRPSimple;
    contraFactor = contraRotating ? kContraRotatingFactor : 1.0;
  });

  // Coefficients by calculation type.
  steps.Run([&] {
    if (IsPropellerSeriesType(calcType)) {
      if (in.seriesIndex == clsMVPropellerSeries::kBSeries) {
        CalcBSeriesKT(KT, J, pitchRatio, areaRatio, in.bladeCount, KTDerivatives);
        CalcBSeriesKQ(KQ, J, pitchRatio, areaRatio, in.bladeCount, KQDerivatives);
        KTN = 0;
      } else {
        // The Gawn, Kaplan, SP, cycloidal and Kaplan cylinder series have
        // no open-water data in this system (nor, with them, a use for the
        // nozzle length of the ducted ones).
        RecordNotAvailable(SeriesText(series, in.seriesIndex));
        return steps.Finish(kSeriesFailed);
      }
      if (calcType == clsMVPropulsion::kAlignedSeries) {
        RecordNotAvailable("Aligned series");
        return steps.Finish(kSeriesFailed);
      }
    } else if (calcType == clsMVPropulsion::kKTKQData) {
      if (CalcSeriesRoutine13(KT, UserKTKQCoefficient::KT, J, KTDerivatives) == 0 ||
          CalcSeriesRoutine13(KQ, UserKTKQCoefficient::KQ, J, KQDerivatives) == 0 ||
          CalcSeriesRoutine14(KTN, J) == 0) {
        return steps.Finish(kSeriesFailed);
      }
      cupSwitch = 0;
    }
    // Any other calculation type forms no coefficient.
  });

  // Multipliers and contra-rotating factor. The derivative arrays are scaled
  // with the coefficients here, before the scale correction adds its own
  // (unscaled) derivatives, so they stay the derivatives of KT and KQ.
  steps.Run([&] {
    KT = in.KTMultiplier * KT * contraFactor;
    KQ = in.KQMultiplier * KQ * contraFactor;
    Scale(KTDerivatives, in.KTMultiplier * contraFactor);
    Scale(KQDerivatives, in.KQMultiplier * contraFactor);
  });

  steps.Run([&] {
    if (in.scaleCorrection == 0) return;
    if (!(IsOpenSeries(in.seriesIndex) || in.seriesIndex == clsMVPropellerSeries::kSPSeries)) {
      return;
    }
    if (CalcSeriesRoutine12(KT, KQ, J, pitchRatio, areaRatio, in.bladeCount, in.viscosity,
                            advanceSpeed, diameter, in.thicknessChord, in.roughnessMM,
                            in.seriesIndex, in.scaleCorrection, calcType, KTDerivatives,
                            KQDerivatives) == 0) {
      steps.Finish(kSeriesFailed);
    }
  });

  steps.Run([&] {
    sigma07R = CalcSigma07R(in.density, advanceSpeed, n, diameter, in.hubImmersion);
    sigmaV = CalcSigmaV(in.density, advanceSpeed, in.hubImmersion);
    // A ducted propeller is loaded with its own share of the thrust.
    thrustLoading =
        CalcThrustLoadingCoef(KT - KTN, advanceSpeed, n, in.bladeCount, areaRatio, diameter, pitch);
    if (loadingKT != nullptr) *loadingKT = KT - KTN;
  });

  // Cavitation breakdown: B Series, Gawn, Kaplan 19A and SP Series have a
  // correction, none of which this system computes.
  steps.Run([&] {
    if (in.breakdown != 1) return;
    if (IsOpenSeries(in.seriesIndex) || in.seriesIndex == clsMVPropellerSeries::kKaplan19A ||
        in.seriesIndex == clsMVPropellerSeries::kSPSeries) {
      RecordNotAvailable(series.SeriesLabel(in.seriesIndex) + " cavitation breakdown correction");
      steps.Finish(kSeriesFailed);
    }
  });

  // Cup: the increments of KT and KQ at the nominal pitch ratio as advance
  // coefficient when the pitch ratio grows by 21 cup / D.
  steps.Run([&] {
    if (!(in.cup > 0) || cupSwitch != 1 || !(pitch > 0)) return;
    if (in.seriesIndex != clsMVPropellerSeries::kBSeries) return;  // no increments otherwise
    const double JNominal = pitchRatio;
    const double pitchRatioCup = pitchRatio * (pitch + 21.0 * in.cup) / pitch;
    double KT0 = 0, KQ0 = 0, KTc = 0, KQc = 0;
    CalcBSeriesKT(KT0, JNominal, pitchRatio, areaRatio, in.bladeCount);
    CalcBSeriesKQ(KQ0, JNominal, pitchRatio, areaRatio, in.bladeCount);
    CalcBSeriesKT(KTc, JNominal, pitchRatioCup, areaRatio, in.bladeCount);
    CalcBSeriesKQ(KQc, JNominal, pitchRatioCup, areaRatio, in.bladeCount);
    KT += (KTc - KT0) * in.KTMultiplier * contraFactor;
    KQ += (KQc - KQ0) * in.KQMultiplier * contraFactor;
  });

  // Contra-rotating interaction of the pair, then the pair's coefficients.
  steps.Run([&] {
    if (!contraRotating) return;
    const double tau = CheckedDivide(KT, J * J);
    KQ = KQ * (1 + 1.85 * tau) / (1.07 + 1.7 * tau);
    if (series.CRPRudderLocation() == clsMVPropellerSeries::kBehindPropeller) {
      KT = KT * (0.94 + 2 * tau) / (1 + 2 * tau);
    }
    KT *= 2;
    KQ *= 2;
    Scale(KTDerivatives, 2);
    Scale(KQDerivatives, 2);
  });

  return steps.Result();
}

}  // namespace

int32_t CalcPropellerSeriesAxialPerformance(double& KT, double& KQ, clsMVWaterProperties& water,
                                            clsMVPropeller& propeller,
                                            clsMVPropellerSeries& series, int32_t calcType,
                                            double n, double advanceSpeed, double diameter,
                                            double areaRatio, int32_t cupSwitch, double pitch,
                                            double& sigma07R, double& sigmaV,
                                            double& thrustLoading, DerivativeArray* KTDerivatives,
                                            DerivativeArray* KQDerivatives, double J,
                                            double pitchRatio) {
  return AxialPerformance(KT, KQ, water, propeller, series, calcType, n, advanceSpeed, diameter,
                          areaRatio, cupSwitch, pitch, sigma07R, sigmaV, thrustLoading,
                          KTDerivatives, KQDerivatives, J, pitchRatio, nullptr);
}

int32_t CalcPropellerSeriesPerformance(double& KT, double& KQ, clsMVWaterProperties& water,
                                       clsMVPropulsion& propulsion, clsMVPropeller& propeller,
                                       clsMVPropellerSeries& series, double n,
                                       double advanceSpeed, double diameter, double areaRatio,
                                       int32_t cupSwitch, double pitch, double& sigma07R,
                                       double& thrustLoading, double& sigma07RWorst,
                                       double& thrustLoadingWorst, DerivativeArray* KTDerivatives,
                                       DerivativeArray* KQDerivatives) {
  SetCalcTask("propeller series performance calculation");
  if (!(n > 0)) {
    // No rate of rotation to evaluate the series at: the numbers it was
    // handed are named.
    PropellerRoutineArguments given;
    given.rpm = 60 * n;
    given.advanceSpeed = advanceSpeed;
    given.diameter = diameter;
    given.pitch = pitch;
    given.areaRatio = areaRatio;
    RecordPropellerRoutineFailure(PropellerRoutine::kCoefficientsAtRPM, given, propeller, series,
                                  "Propulsor RPM");
    return kSeriesFailed;
  }
  if (!(advanceSpeed > 0)) advanceSpeed = kLeastAdvanceSpeed;

  Steps steps("calculating propeller performance");
  double density = 0, hubImmersion = 0, shaftAngle = 0, riseAngle = 0;
  int32_t calcType = 0, seriesIndex = 0;
  int16_t bladeCount = 0;
  bool oblique = false;

  steps.Run([&] {
    std::optional<PerformanceInputs>* kept =
        activeSeriesInputs
            ? &activeSeriesInputs->performance.For({&water, &propeller, &series, &propulsion})
            : nullptr;
    if (kept && *kept) {
      const PerformanceInputs& in = **kept;
      density = in.density;
      calcType = in.calcType;
      shaftAngle = in.shaftAngle;
      riseAngle = in.riseAngle;
      bladeCount = in.bladeCount;
      hubImmersion = in.hubImmersion;
      seriesIndex = in.seriesIndex;
      oblique = in.oblique;
      return;
    }
    density = water.Density(0);
    if (TakeObjectErrors(water)) return steps.Finish(kSeriesFailed);
    calcType = propulsion.PropulsorCalcType();
    shaftAngle = propulsion.AngleShaftDeg();
    riseAngle = propulsion.AngleRiseOfRunDeg();
    // The inflow meets the propeller at the two angles together, which
    // may not pass the range each has on its own.
    const auto inRange = [](double angle) { return std::abs(angle) <= kLargestInflowAngleDeg; };
    if (inRange(shaftAngle) && inRange(riseAngle) && !inRange(shaftAngle + riseAngle)) {
      propulsion.LetErrors("Shaft angle plus added rise of run");
    }
    if (TakeObjectErrors(propulsion)) return steps.Finish(kSeriesFailed);
    if (calcType == clsMVPropulsion::kWaterjetData) return steps.Finish(kSeriesFailed);
    bladeCount = ComputedBladeCount(calcType, propeller);
    hubImmersion = propeller.HubImmersion(0);
    if (TakeObjectErrors(propeller)) return steps.Finish(kSeriesFailed);
    seriesIndex = series.Series();
    oblique = series.ObliqueAngleCorrEnabled() != 0 && (shaftAngle != 0 || riseAngle != 0);
    if (TakeObjectErrors(series)) return steps.Finish(kSeriesFailed);
    if (oblique) {
      // The averages below use D, AE/A0 and P themselves: a 0 stands for
      // the propeller's own value here as everywhere.
      if (diameter == 0) diameter = propeller.Diameter(0);
      if (areaRatio == 0) areaRatio = ComputedExpAreaRatio(calcType, propeller);
      if (pitch == 0) pitch = ComputedPitchMean(calcType, propeller, diameter);
      if (TakeObjectErrors(propeller)) return steps.Finish(kSeriesFailed);
    } else if (kept) {
      *kept = PerformanceInputs{density,  hubImmersion, shaftAngle, riseAngle,
                                            calcType, seriesIndex,  bladeCount, oblique};
    }
  });

  // One axial evaluation at n and Va; true unless it failed.
  auto evaluateAxial = [&](double& sigmaOut, double& tauOut) {
    double sigmaV = 0;
    const int32_t r = CalcPropellerSeriesAxialPerformance(
        KT, KQ, water, propeller, series, calcType, n, advanceSpeed, diameter, areaRatio,
        cupSwitch, pitch, sigmaOut, sigmaV, tauOut, KTDerivatives, KQDerivatives);
    if (r == kSeriesFailed) {
      steps.Finish(kSeriesFailed);
      return false;
    }
    if (r == kSeriesBreakdown) steps.SetResult(kSeriesBreakdown);
    return true;
  };

  steps.Run([&] {
    if (oblique && IsOpenSeries(seriesIndex)) return;  // the averaged path below
    if (!evaluateAxial(sigma07R, thrustLoading)) return;
    if (oblique && IsDuctedKaplanSeries(seriesIndex)) KT *= std::cos(shaftAngle * DegToRad());
    sigma07RWorst = sigma07R;
    thrustLoadingWorst = thrustLoading;
  });
  if (!oblique || !IsOpenSeries(seriesIndex)) return steps.Result();

  // Oblique flow on an open propeller: the blade meets a tangential inflow
  // Vt that adds to or takes from its rotational speed as it turns. The
  // axial routine is evaluated at the rotation rate that gives the same
  // tangential speed at 0.7R, at 8 blade positions, and the results are
  // averaged with the weight (nj / n)^2 of the dynamic pressure.
  const double thetaS = shaftAngle * DegToRad();
  const double thetaR = riseAngle * DegToRad();

  struct PassAverages {
    // loadingKT: the average of the KT each position's thrust loading
    // stands on, one propeller's even of a contra-rotating pair.
    double KTavg = 0, KQavg = 0, sideForce = 0, loadingKT = 0;
    DerivativeArray KTSlots{}, KQSlots{};
  };
  // One pass; false when an evaluation failed.
  auto runPass = [&](double axialSpeed, double tangentialSpeed, bool withDerivatives,
                     bool findWorst, PassAverages& averages) {
    double largestRatio = 0;
    DerivativeArray KTSlots{}, KQSlots{};
    for (int j = 0; j < kBladePositions; ++j) {
      const double phi = 2 * Pi() * j / kBladePositions;
      const double nj = n + CheckedDivide(tangentialSpeed * std::sin(phi), 0.7 * Pi() * diameter);
      double KTj = 0, KQj = 0, sigmaj = 0, sigmaVj = 0, tauj = 0, loadingKTj = 0;
      const bool derivatives = withDerivatives && (KTDerivatives || KQDerivatives);
      const int32_t r = AxialPerformance(
          KTj, KQj, water, propeller, series, calcType, nj, axialSpeed, diameter, areaRatio,
          cupSwitch, pitch, sigmaj, sigmaVj, tauj,
          derivatives && KTDerivatives ? &KTSlots : nullptr,
          derivatives && KQDerivatives ? &KQSlots : nullptr, -1, -1, &loadingKTj);
      if (r == kSeriesFailed) return false;
      if (r == kSeriesBreakdown) steps.SetResult(kSeriesBreakdown);
      const double weight = (nj / n) * (nj / n);
      averages.KTavg += KTj * weight;
      averages.KQavg += KQj * weight;
      averages.loadingKT += loadingKTj * weight;
      averages.sideForce +=
          CheckedDivide(2 * Pi() * KQj * weight * std::sin(phi), 0.35 * bladeCount);
      if (derivatives) {
        for (size_t s = 0; s < KTSlots.size(); ++s) {
          averages.KTSlots[s] += KTSlots[s] * weight;
          averages.KQSlots[s] += KQSlots[s] * weight;
        }
      }
      if (findWorst) {
        const double ratio = CheckedDivide(tauj, sigmaj);
        if (j == 0 || ratio > largestRatio) {
          sigma07RWorst = sigmaj;
          thrustLoadingWorst = tauj;
          largestRatio = ratio;
        }
      }
    }
    averages.KTavg /= kBladePositions;
    averages.KQavg /= kBladePositions;
    averages.loadingKT /= kBladePositions;
    averages.sideForce /= kBladePositions;
    for (size_t s = 0; s < averages.KTSlots.size(); ++s) {
      averages.KTSlots[s] /= kBladePositions;
      averages.KQSlots[s] /= kBladePositions;
    }
    return true;
  };

  steps.Run([&] {
    const double axialSpeed =
        advanceSpeed * std::cos(thetaS) - advanceSpeed * std::tan(thetaR) * std::sin(thetaS);
    const double tangentialSpeed =
        advanceSpeed * std::sin(thetaS) + advanceSpeed * std::tan(thetaR) * std::cos(thetaS);
    PassAverages first;
    if (!runPass(axialSpeed, tangentialSpeed, true, true, first)) {
      return steps.Finish(kSeriesFailed);
    }
    KT = first.KTavg * std::cos(thetaS) - first.sideForce * std::sin(thetaS);
    KQ = first.KQavg;
    if (KTDerivatives != nullptr) {
      // Scaled by the share of the averaged thrust that remains along the shaft.
      const double share = CheckedDivide(KT, first.KTavg);
      for (size_t s = 0; s < KTDerivatives->size(); ++s) {
        (*KTDerivatives)[s] = share * first.KTSlots[s];
      }
    }
    if (KQDerivatives != nullptr) *KQDerivatives = first.KQSlots;
    sigma07R = CalcSigma07R(density, axialSpeed, n, diameter, hubImmersion);
    // On the loading of the blade positions, as the axial routine's own
    // thrust loading is, so that a vanishing angle gives the axial value.
    thrustLoading = CalcThrustLoadingCoef(first.loadingKT, axialSpeed, n, bladeCount, areaRatio,
                                          diameter, pitch);

    // A rising hull: also the inflow of the shaft angle alone; the more
    // severe of the two passes counts. The derivatives stay those of the first.
    if (thetaR == 0) return;
    PassAverages second;
    if (!runPass(advanceSpeed * std::cos(thetaS), advanceSpeed * std::sin(thetaS), false, false,
                 second)) {
      return steps.Finish(kSeriesFailed);
    }
    const double KT2 = second.KTavg * std::cos(thetaS) - second.sideForce * std::sin(thetaS);
    if (KT2 < KT) KT = KT2;
    if (second.KQavg > KQ) KQ = second.KQavg;
  });
  return steps.Result();
}

int32_t CalcPropellerSeriesNozzleKTN(double& KTN, clsMVPropeller& propeller,
                                     clsMVPropellerSeries& series, int32_t calcType, double n,
                                     double advanceSpeed, double diameter, double areaRatio,
                                     double pitch, double J, double pitchRatio) {
  SetCalcTask("propeller series nozzle KTN calculation");
  if (calcType == clsMVPropulsion::kWaterjetData) {
    KTN = 0;
    return kSeriesSuccess;
  }
  Steps steps("calculating propeller series nozzle KTN");
  steps.Run([&] {
    if (diameter == 0) diameter = propeller.Diameter(0);
    if (areaRatio == 0) areaRatio = ComputedExpAreaRatio(calcType, propeller);
    if (pitch == 0) pitch = ComputedPitchMean(calcType, propeller, diameter);
    if (TakeObjectErrors(propeller)) return steps.Finish(kSeriesFailed);
    if (!(advanceSpeed > 0)) advanceSpeed = kLeastAdvanceSpeed;
    if (J == -1) J = CheckedDivide(advanceSpeed, n * diameter);
    if (pitchRatio == -1) pitchRatio = CheckedDivide(pitch, diameter);

    if (IsPropellerSeriesType(calcType)) {
      const int32_t seriesIndex = series.Series();
      if (TakeObjectErrors(series)) return steps.Finish(kSeriesFailed);
      const bool hasNozzle =
          IsDuctedKaplanSeries(seriesIndex) && seriesIndex != clsMVPropellerSeries::kKaplanCylinder;
      if (hasNozzle) {
        RecordNotAvailable(SeriesText(series, seriesIndex));
        return steps.Finish(kSeriesFailed);
      }
      KTN = 0;
      if (calcType == clsMVPropulsion::kAlignedSeries) {
        RecordNotAvailable("Aligned series");
        return steps.Finish(kSeriesFailed);
      }
    } else if (calcType == clsMVPropulsion::kKTKQData) {
      if (CalcSeriesRoutine14(KTN, J) == 0) return steps.Finish(kSeriesFailed);
    }
  });
  return steps.Result();
}

}  // namespace varnel
