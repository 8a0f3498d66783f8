#include "prediction/modMVPropellerAnalysisSpeed.h"

#include <algorithm>
#include <string_view>

#include "core/VbError.h"
#include "core/modMVAllData.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "model/DrivetrainReading.h"
#include "prediction/KTKQDataPropeller.h"
#include "prediction/PredictionStep.h"
#include "prediction/PropellerRoutineInputs.h"
#include "prediction/modMVPropellerAnalysisCavitation.h"
#include "prediction/modMVPropellerSeries.h"
#include "prediction/modMVPropulsionChecks.h"

namespace varnel {
namespace {

using S = clsMVSpeedPerformance;

constexpr int32_t kCycloidal = clsMVPropellerSeries::kCycloidal;

// The open series, and the ducted Kaplan-type series, which have the
// cavitation and area limits of the checks.
bool IsDuctedSeries(int32_t series) { return (series >= 3 && series <= 7) || series == 10; }
bool HasCavitationLimits(int32_t series) { return (series >= 0 && series <= 7) || series == 10; }

// Percentage of back cavitation from the Burrill loading x = 0.87^(1/sigma)
// sigma^(1/3) / tau: a fit through Burrill's lines, 100 % below x = 0.905
// and 2 % above x = 4.16; 0 without a thrust loading.
double PercentBackCavitation(double sigma, double tau) {
  if (!(tau > 0)) return 0;
  const double x =
      CheckedDivide(CheckedPow(0.87, CheckedDivide(1, sigma)) * CheckedPow(sigma, 1.0 / 3.0), tau);
  if (x < 0.905) return 100;
  if (x > 4.16) return 2;
  return CheckedDivide(87.27, x * x) + 1.231 * x - 8.16;
}

// Everything one analysis reads, after the substitutions.
struct AnalysisInputs {
  double rho = 0, nu = 0;
  int32_t calcType = 0;
  int16_t propulsorCount = 0;
  double gearRatio = 0, gearEfficiency = 0, shaftEfficiency = 0;
  int32_t cavCriterion = 0;
  int16_t bladeCount = 0;
  double diameter = 0, pitch = 0, areaRatio = 0, hubImmersion = 0;
  double w = 0, t = 0, etaR = 0, dragTotal = 0, shipSpeedKnots = 0;
  int32_t series = 0;
};

// Reads the inputs object by object, each followed by the test of that
// object's errors. False after recording them.
bool ReadInputs(AnalysisInputs& in, clsMVWaterProperties& water, clsMVPropulsion& propulsion,
                clsMVPropeller& propeller, clsMVPropellerSeries& series,
                clsMVSpeedPerformance& speeds, int16_t row, double pitch) {
  in.rho = water.Density(0);
  in.nu = water.Viscosity(0);
  if (TakeObjectErrors(water)) return false;
  in.calcType = propulsion.PropulsorCalcType();
  in.propulsorCount = propulsion.PropulsorCountPerHull();
  in.gearRatio = propulsion.GearRatio();
  in.gearEfficiency = propulsion.GearEfficiency();
  in.shaftEfficiency = propulsion.ShaftEfficiency();
  in.cavCriterion = propulsion.CavCriteriaMethod();
  if (TakeObjectErrors(propulsion)) return false;
  in.bladeCount = ComputedBladeCount(in.calcType, propeller);
  in.diameter = propeller.Diameter(0);
  const double pitchMean = pitch == 0 ? ComputedPitchMean(in.calcType, propeller, in.diameter) : pitch;
  in.areaRatio = ComputedExpAreaRatio(in.calcType, propeller);
  in.hubImmersion = propeller.HubImmersion(0);
  if (TakeObjectErrors(propeller)) return false;
  in.w = speeds.WakeFraction(row);
  in.t = speeds.ThrustDeduction(row);
  in.etaR = speeds.RelRotEfficiency(row);
  in.dragTotal = speeds.DragTotal(row, 0);
  in.shipSpeedKnots = speeds.Speed(row, 0);
  if (TakeObjectErrors(speeds)) return false;

  in.gearRatio = GearRatioAsRead(in.gearRatio);
  in.gearEfficiency = EfficiencyAsRead(in.gearEfficiency);
  in.shaftEfficiency = EfficiencyAsRead(in.shaftEfficiency);
  in.pitch = pitch == 0 ? pitchMean : pitch;
  if (in.w > 1) in.w = 0.99;
  if (in.etaR <= 0) in.etaR = 1;
  if (in.calcType == clsMVPropulsion::kPropellerSeries ||
      in.calcType == clsMVPropulsion::kAlignedSeries) {
    in.series = series.Series();
    if (TakeObjectErrors(series)) return false;
  }
  return true;
}

// The recommended minimum area ratio of the cavitation criterion, from the
// thrust Tp and delivered power PDp of one propeller.
double MinimumAreaRatio(const AnalysisInputs& in, double J, double n, double Tp, double PDp,
                        double p0, double q07, double sigmaAverage) {
  const double D = in.diameter;
  switch (in.cavCriterion) {
    case 0: {  // Keller
      const double K = in.propulsorCount == 1 ? 0.2 : 0.1 - J / 15;
      return CheckedDivide((1.3 + 0.3 * in.bladeCount) * Tp, 144 * p0 * D * D) + K;
    }
    case 1: {  // van Manen
      const double C = IsDuctedSeries(in.series) ? 1771 : 2475;
      return CheckedDivide(C * PDp,
                           D * D * D * n * (144 * p0 - 0.5 * D * 0.8 * GravityImperial() * in.rho));
    }
    case 2:
    case 3: {  // Burrill, 10 % and 5 % back cavitation
      if (sigmaAverage <= 0) return 0;
      const double B = in.cavCriterion == 2 ? 2.395 : 3.045;
      const double tauLimit = CheckedPow(0.87, CheckedDivide(1, sigmaAverage)) *
                              CheckedPow(sigmaAverage, 1.0 / 3.0) / B;
      const double A0 = Pi() * D * D / 4;
      const double developed = CheckedDivide(
          Tp, (1.067 - 0.229 * CheckedDivide(in.pitch, D)) * q07 * A0 * tauLimit * 144);
      return 0.34 * developed * (2.75 + CheckedDivide(developed, in.bladeCount));
    }
    default:
      return 0;
  }
}

constexpr std::string_view kAnalysisTask = "Calculating propeller analysis";

// The mean blade pressure limit in psi; -1: none.
double MeanBladePressureLimit(int32_t series, int32_t analysisType, double shipSpeedKnots) {
  if (series >= 0 && series <= 2) {
    if (analysisType == clsMVPropulsion::kAnalysisTowing) return 7.0;
    if (shipSpeedKnots < 10) return 6.5;
    if (shipSpeedKnots > 24) return 10.0;
    return 0.25 * shipSpeedKnots + 4.0;
  }
  if (IsDuctedSeries(series)) return 8.5;
  return -1;
}

bool AnalyseSpeed(int16_t hullCount, clsMVWaterProperties& water, clsMVPropulsion& propulsion,
                  clsMVPropeller& propeller, clsMVPropellerSeries& series,
                  clsMVSpeedPerformance& speeds, int16_t row, double propulsorRPM, double Va,
                  double pitch) {
  SetCalcTask(kAnalysisTask);
  AnalysisInputs in;
  if (!ReadInputs(in, water, propulsion, propeller, series, speeds, row, pitch)) return false;
  const double rho = in.rho, D = in.diameter, P = in.pitch, pi = Pi();
  const double n = propulsorRPM / 60;
  const double n2 = n * n;
  const double D4 = D * D * D * D;

  // First evaluation, with the cup correction.
  double KT = 0, KQ = 0, unused1 = 0, unused2 = 0, unused3 = 0, unused4 = 0;
  const int32_t first = CalcPropulsorKTKQ(KT, KQ, water, propulsion, propeller, series, n, Va, D,
                                          in.areaRatio, 1, P, unused1, unused2, unused3, unused4);
  // Coefficients the series gave, but no torque to turn the propeller
  // against: the numbers they came from are named.
  PropellerRoutineArguments given;
  given.rpm = propulsorRPM;
  given.advanceSpeed = Va;
  given.diameter = D;
  given.pitch = P;
  given.areaRatio = in.areaRatio;
  const auto failOnInputs = [&](std::string_view text) {
    HeadCalcErrors(kAnalysisTask);
    RecordPropellerRoutineFailure(PropellerRoutine::kCoefficientsAtRPM, given, propeller, series, text);
    return false;
  };
  if (first != 0 && KQ <= 0) return failOnInputs("propulsor KTKQ calculation");
  if (first == 0) {
    AddCalcTaskFailed("propulsor KTKQ calculation");
    return false;
  }

  ResultColumns columns(speeds);
  ResultRow out(columns, row);
  const double J = CheckedDivide(Va, n * D);
  const double eta0 = CheckedDivide(J * KT, 2 * pi * KQ);
  const double etaH = CheckedDivide(1 - in.t, 1 - in.w);
  if (!(out.Store(S::kCoefPropulsorJ, J, "Advance coefficient") &&
        out.Store(S::kCoefPropulsorKT, KT, "Thrust coefficient") &&
        out.Store(S::kCoefPropulsorKQ, KQ, "Torque coefficient") &&
        out.Store(S::kPropulsorEfficiency, eta0, "Open-water efficiency") &&
        out.Store(S::kQuasiPropulsiveEfficiency, eta0 * etaH * in.etaR,
                  "Quasi-propulsive efficiency") &&
        out.Store(S::kOverallPropulsiveEfficiency,
                  speeds.QuasiPropulsiveEfficiency(row) * in.shaftEfficiency,
                  "Overall propulsive efficiency"))) {
    return false;
  }

  const double units = static_cast<double>(in.propulsorCount) * hullCount;
  const double thrust = KT * rho * n2 * D4;
  const double deliveredThrust = (1 - in.t) * thrust * units;
  const double torque = KQ * rho * n2 * D4 * D;
  const double PD = CheckedDivide(2 * pi * torque * n, 550 * in.etaR);
  const double PS = PD / in.shaftEfficiency;
  const double PB = PS / in.gearEfficiency;
  if (!(out.Store(S::kPropulsorRPM, propulsorRPM, "Propulsor RPM") &&
        out.Store(S::kEngineRPM, propulsorRPM * in.gearRatio, "Engine RPM") &&
        out.Store(S::kPropulsorThrust, thrust, "Propulsor thrust") &&
        out.Store(S::kTotalDeliveredThrust, deliveredThrust, "Total delivered thrust") &&
        out.Store(S::kTotalNetTowpull, deliveredThrust - in.dragTotal, "Net towpull") &&
        out.Store(S::kPropulsorTorque, torque, "Propulsor torque") &&
        out.Store(S::kPowerDeliveredPerProp, PD, "Delivered power") &&
        out.Store(S::kPowerShaftPerProp, PS, "Shaft power") &&
        out.Store(S::kPowerBrakePerProp, PB, "Brake power") &&
        out.Store(S::kPowerShaftTotal, PS * units, "Total shaft power") &&
        out.Store(S::kPowerBrakeTotal, PB * units, "Total brake power"))) {
    return false;
  }

  if (in.calcType == clsMVPropulsion::kWaterjetData || in.series == kCycloidal) {
    return out.Store(S::kCoefPropulsorKTJ2, 0.0, "KT/J2") &&
           out.Store(S::kCoefPropulsorKQJ3, 0.0, "KQ/J3") &&
           out.Store(S::kCoefPropulsorCTH, 0.0, "Thrust loading coefficient") &&
           out.Store(S::kCoefPropulsorCP, 0.0, "Power loading coefficient") &&
           out.Store(S::kCoefPropulsorReynolds, 0.0, "Blade Reynolds number");
  }

  // The chord and the blade loading need a blade area: a ratio of 0 stops the
  // analysis with a message naming it, as the propeller's checked values do.
  if (!(in.areaRatio > 0)) {
    AddCalcError("Expanded area ratio");
    return false;
  }
  const double chord = CalcSeriesChord07R(in.series, D, in.areaRatio, in.bladeCount);
  // 2.35619 = 0.75 pi: the blade section at 0.75R.
  const double reynolds =
      CheckedDivide(chord * Va * CheckedSqrt(CheckedPow(CheckedDivide(2.35619, J), 2) + 1), in.nu);
  if (!(out.Store(S::kCoefPropulsorKTJ2, CheckedDivide(KT, J * J), "KT/J2") &&
        out.Store(S::kCoefPropulsorKQJ3, CheckedDivide(KQ, J * J * J), "KQ/J3") &&
        out.Store(S::kCoefPropulsorCTH, CheckedDivide(8 * thrust, pi * rho * D * D * Va * Va),
                  "Thrust loading coefficient") &&
        out.Store(S::kCoefPropulsorCP, CheckedDivide(4400 * PD, pi * rho * D * D * Va * Va * Va),
                  "Power loading coefficient") &&
        out.Store(S::kCoefPropulsorReynolds, reynolds, "Blade Reynolds number"))) {
    return false;
  }

  // Second evaluation, without the cup correction, for the cavitation values.
  speeds.LetPropellerBreakdownCheck(0, row);
  double KT2 = 0, KQ2 = 0, sigmaAverage = 0, tauAverage = 0, sigmaPeak = 0, tauPeak = 0;
  const int32_t second = CalcPropulsorKTKQ(KT2, KQ2, water, propulsion, propeller, series, n, Va, D,
                                           in.areaRatio, 0, P, sigmaAverage, tauAverage, sigmaPeak,
                                           tauPeak);
  if (second == 0) {
    AddCalcTaskFailed("KTKQ calculation");
    return false;
  }
  if (second == kSeriesBreakdown) speeds.LetPropellerBreakdownCheck(1, row);
  // KQ2 belongs to no propeller that turns: a cupped propeller turns with
  // its cup (KQ above), and the evaluation without it gives the cavitation
  // numbers alone, however little torque it would take at this point.

  double KTN = 0;
  if (CalcPropellerSeriesNozzleKTN(KTN, propeller, series, in.calcType, n, Va, D, in.areaRatio, P,
                                   -1, -1) == 0) {
    AddCalcTaskFailed("KTN calculation");
    return false;
  }
  const double h = in.hubImmersion;
  double nozzleThrust = 0;
  speeds.LetNozzleBreakdownCheck(0, row);
  if (KTN > 0) {
    nozzleThrust = KTN * rho * n2 * D4;
    const double sigmaN = CalcSigmaN(rho, n, D, h);
    const double limit = CalcNozzleBreakdownLimit(KQ, in.areaRatio);
    if (sigmaN > 0 && limit > sigmaN) speeds.LetNozzleBreakdownCheck(1, row);
  }

  // Loading of one propeller (a contra-rotating pair shares it): the thrust
  // and power the propeller delivers, its cup included.
  const double A0 = pi * D * D / 4;
  const double pairFactor =
      ComputedPropellerType(in.calcType, propeller.PropellerType()) == clsMVPropeller::kCRPSimple
          ? 2
          : 1;
  const double bladeThrust = thrust - nozzleThrust;
  const double propellerThrust = bladeThrust / pairFactor;
  const double propellerPower =
      CheckedDivide(2 * pi * KQ * rho * n2 * D4 * D * n, 550 * in.etaR) / pairFactor;
  double bladePressure = CheckedDivide(propellerThrust, 144 * in.areaRatio * A0);
  if (bladePressure < 0) bladePressure = 0;

  // The thrust loadings of the second evaluation carry no cup: scaled to
  // the thrust the blades deliver.
  const double uncuppedBladeThrust = KT2 * rho * n2 * D4 - nozzleThrust;
  if (uncuppedBladeThrust > 0) {
    const double cupShare = bladeThrust / uncuppedBladeThrust;
    tauAverage *= cupShare;
    tauPeak *= cupShare;
  } else if (bladeThrust > 0) {
    // Without its cup the propeller would deliver nothing here: the blades'
    // loading is the cupped thrust's, in the mean inflow.
    tauAverage = CalcThrustLoadingCoef(bladeThrust / (rho * n2 * D4), Va, n, in.bladeCount, in.areaRatio,
                                       D, P);
    tauPeak = std::max(tauPeak, tauAverage);
  }

  const double cavPeak = PercentBackCavitation(sigmaPeak, tauPeak);
  const double cavAverage = PercentBackCavitation(sigmaAverage, tauAverage);
  const double p0 = CalcStaticPressure(rho, h);
  const double q07 = CalcDynamicPressure07R(rho, Va, n, D);
  const double minAreaRatio =
      MinimumAreaRatio(in, J, n, propellerThrust, propellerPower, p0, q07, sigmaAverage);
  const double faceCavPitch =
      KT > 0 && J > 0 ? D * J * (1 + CheckedSqrt(1 + CheckedDivide(8 * KT, pi * J * J))) / 2 : 0;

  if (!(out.Store(S::kCoefPropulsorKTN, KTN, "Nozzle thrust coefficient") &&
        out.Store(S::kPercentCavAverage, cavAverage, "Average back cavitation") &&
        out.Store(S::kPercentCavPeak, cavPeak, "Peak back cavitation") &&
        out.Store(S::kSigmaV, CalcSigmaV(rho, Va, h), "Cavitation number on Va") &&
        out.Store(S::kSigmaN, CalcSigmaN(rho, n, D, h), "Cavitation number on nD") &&
        out.Store(S::kSigma07R, CalcSigma07R(rho, Va, n, D, h), "Cavitation number at 0.7R") &&
        out.Store(S::kMinPitchFaceCav, faceCavPitch, "Minimum pitch for face cavitation") &&
        out.Store(S::kTipSpeed, pi * D * n, "Tip speed") &&
        out.Store(S::kRecommendedEAR, minAreaRatio, "Recommended area ratio") &&
        out.Store(S::kMeanBladePressure, bladePressure, "Mean blade pressure"))) {
    return false;
  }

  // Check statuses.
  const int32_t analysisType = propulsion.AnalysisTypeMethod();
  const bool limited = HasCavitationLimits(in.series);
  speeds.LetTipSpeedCheck(
      GetTipSpeedLimit(speeds.TipSpeed(row, 0), analysisType, in.series, in.bladeCount), row);
  const double cavLimit = in.cavCriterion == 2 ? 10 : in.cavCriterion == 3 ? 5 : 20;
  speeds.LetPercentCavAverageCheck(
      limited ? GradeAboveLimit(speeds.PercentCavAverage(row), cavLimit) : 0, row);
  speeds.LetRecommendedEARCheck(
      limited ? GradeBelowLimit(in.areaRatio, minAreaRatio - 0.005) : 0, row);
  speeds.LetMeanBladePressureCheck(
      GradeAboveLimit(speeds.MeanBladePressure(row, 0),
                      MeanBladePressureLimit(in.series, analysisType, in.shipSpeedKnots)),
      row);
  return true;
}

}  // namespace

int32_t GradeAboveLimit(double value, double limit) {
  if (limit == -1) return 0;
  if (value > 1.1 * limit) return 2;
  if (value > limit) return 1;
  return 0;
}

int32_t GradeBelowLimit(double value, double limit) {
  if (limit == -1) return 0;
  if (value < 0.9 * limit) return 2;
  if (value < limit) return 1;
  return 0;
}

bool CalcPropellerAnalysis(int16_t hullCount, clsMVWaterProperties& water,
                           clsMVPropulsion& propulsion, clsMVPropeller& propeller,
                           clsMVPropellerSeries& series, clsMVSpeedPerformance& speeds,
                           int32_t speedIndex, double propulsorRPM, double advanceSpeed,
                           double pitch) {
  return RunPredictionStep("calculating propulsion analysis", [&] {
           return AnalyseSpeed(hullCount, water, propulsion, propeller, series, speeds,
                               CheckedInt16(static_cast<int64_t>(speedIndex)), propulsorRPM,
                               advanceSpeed, pitch)
                      ? 1
                      : 0;
         }) == 1;
}

}  // namespace varnel
