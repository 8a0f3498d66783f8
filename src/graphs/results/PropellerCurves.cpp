// The curves of the propeller coefficients graph and of the pitch map.
#include <cmath>
#include <numbers>
#include <vector>

#include "core/ErrorTrap.h"
#include "core/UserMessages.h"
#include "core/VbFormat.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "graphs/results/modGraphs.h"
#include "model/UserEnteredResults.h"
#include "prediction/KTKQDataPropeller.h"
#include "prediction/modMVPropellerAnalysisFreeRun.h"
#include "prediction/modMVPropellerSeries.h"

namespace varnel {

namespace {

constexpr int32_t kFeet = 0;          // propeller length unit index
constexpr int32_t kFeetPerSecond = 3;  // speed unit index

struct OperatingPoint {
  double J = 0, KT = 0, KQ = 0, KTN = 0, efficiency = 0;
  bool Finite() const {
    return std::isfinite(KT) && std::isfinite(KQ) && std::isfinite(KTN) &&
           std::isfinite(efficiency);
  }
};

// The open-water point of the propeller at advance coefficient J, at the
// design speed's rate of revolution (or, without one, at the design speed's
// speed of advance).
OperatingPoint PointAt(ProjectObjects& p, int32_t calcType, double J, double diameter,
                       int16_t design) {
  const clsMVSpeedPerformance& results = *p.speedPerformance;
  double n = results.PropulsorRPM(design) / 60;
  double advanceSpeed = J * diameter * n;
  if (!(n > 0)) {
    const double wake = results.WakeFraction(design);
    advanceSpeed = (1 - wake) * results.Speed(design, kFeetPerSecond);
    n = advanceSpeed / (J * diameter);
  }
  const double areaRatio = ComputedExpAreaRatio(calcType, *p.propeller);
  const double pitch = ComputedPitchMean(calcType, *p.propeller, diameter);
  OperatingPoint point;
  point.J = J;
  double sigma = 0, loading = 0, sigmaWorst = 0, loadingWorst = 0;
  CalcPropellerSeriesPerformance(point.KT, point.KQ, *p.waterProperties, *p.propulsion,
                                 *p.propeller, *p.propellerSeries, n, advanceSpeed, diameter,
                                 areaRatio, 1, pitch, sigma, loading, sigmaWorst, loadingWorst);
  CalcPropellerSeriesNozzleKTN(point.KTN, *p.propeller, *p.propellerSeries, calcType, n,
                               advanceSpeed, diameter, areaRatio, 0, -1, -1);
  point.efficiency = point.KQ > 0 ? J * point.KT / (2 * std::numbers::pi * point.KQ) : 0;
  return point;
}

// Where the curves end: thrust, torque and efficiency no longer sound.
bool EndsCurves(const OperatingPoint& point) {
  return point.KT <= 0 || point.KQ <= 0 || point.efficiency >= 1 || point.efficiency <= 0;
}

// The J values of curves over the user's KT-KQ data: the first J of the
// data, then in steps of 0.05, and the last J of the data as the last
// value; nothing beyond the data is drawn.
std::vector<double> UserDataJValues(double jFirst, double jLast) {
  constexpr double kStep = 0.05;
  constexpr double kSameJ = 1e-9;
  std::vector<double> values;
  for (int k = 0;; ++k) {
    const double j = jFirst + k * kStep;
    if (!(j < jLast - kSameJ)) break;
    values.push_back(j);
  }
  values.push_back(jLast);
  return values;
}

void Append(const OperatingPoint& point, std::vector<double>& J, std::vector<double>& KT,
            std::vector<double>& KQ, std::vector<double>& KTN, std::vector<double>& efficiency) {
  J.push_back(point.J);
  KT.push_back(point.KT);
  KQ.push_back(point.KQ);
  KTN.push_back(point.KTN);
  efficiency.push_back(point.efficiency);
}

// Sets a value for the life of the object and puts the saved one back on
// every way out.
template <class Get, class Let>
class ScopedSetting {
 public:
  ScopedSetting(Get get, Let let, int32_t value) : let_(let), saved_(get()) { let_(value); }
  ~ScopedSetting() { let_(saved_); }
  ScopedSetting(const ScopedSetting&) = delete;
  ScopedSetting& operator=(const ScopedSetting&) = delete;

 private:
  Let let_;
  int32_t saved_;
};
template <class Get, class Let>
ScopedSetting(Get, Let, int32_t) -> ScopedSetting<Get, Let>;

}  // namespace

void CalcPropellerCoefficientCurves(ProjectObjects& objects, std::vector<double>& J,
                                    std::vector<double>& KT, std::vector<double>& KQ,
                                    std::vector<double>& KTN, std::vector<double>& efficiency,
                                    int16_t& count) {
  count = 0;
  for (auto* curve : {&J, &KT, &KQ, &KTN, &efficiency}) curve->clear();
  clsMVPropellerSeries& series = *objects.propellerSeries;
  ScopedSetting cavitationOff([&] { return series.CavBreakdownEnabled(); },
                              [&](int32_t value) { series.LetCavBreakdownEnabled(value); }, 0);
  ErrorTrap trap("calculating propeller coefficients");
  double diameter = 0, jMin = 0, jMax = 0;
  int16_t design = 0;
  int32_t calcType = 0;
  if (!trap.Run([&] {
        diameter = objects.propeller->Diameter(kFeet);
        calcType = objects.propulsion->PropulsorCalcType();
        double pitchMin, pitchMax, areaMin, areaMax, limit;
        if (calcType == clsMVPropulsion::kKTKQData) {
          CalcUserKTKQ(jMin, jMax, pitchMin, pitchMax, areaMin, areaMax, limit);
        } else {
          GetPropellerSeriesDataRange(jMin, jMax, pitchMin, pitchMax, areaMin, areaMax, limit,
                                      series.Series(), objects.propeller->BladeCount());
        }
        design = objects.speedPerformance->DesignSpeedIndex();
      }))
    return;
  // Curves need a propeller, a J range and a design speed that names a point.
  const double step = 0.025 * (jMax - jMin);
  if (!(diameter > 0) || !(step > 0) || !std::isfinite(step) || design < 0 ||
      design >= objects.speedPerformance->count())
    return;

  std::vector<double> curveJ, curveKT, curveKQ, curveKTN, curveEfficiency;
  bool sound = true;
  if (calcType == clsMVPropulsion::kKTKQData) {
    // The user's data: over their own J range, up to where they stop being sound.
    if (!trap.Run([&] {
          for (const double j : UserDataJValues(jMin, jMax)) {
            const OperatingPoint point = PointAt(objects, calcType, j, diameter, design);
            if (!point.Finite()) {
              sound = false;
              return;
            }
            if (EndsCurves(point)) return;
            Append(point, curveJ, curveKT, curveKQ, curveKTN, curveEfficiency);
          }
        }))
      return;
  } else {
    // First pass: the last J where thrust, torque and efficiency are sound.
    std::vector<double> firstJ, firstKT, firstKQ, firstKTN, firstEfficiency;
    double jEnd = 0;
    if (!trap.Run([&] {
          for (double j = jMin - step;;) {
            j += step;
            if (j <= 0) j = 0.001;
            const OperatingPoint point = PointAt(objects, calcType, j, diameter, design);
            if (!point.Finite()) {
              sound = false;
              return;
            }
            if (EndsCurves(point) || j >= jMin + 1.5 * (jMax - jMin)) return;
            Append(point, firstJ, firstKT, firstKQ, firstKTN, firstEfficiency);
            jEnd = j;
          }
        }))
      return;
    if (!sound || firstJ.empty()) return;

    // Second pass: the curves in steps of 0.05 up to that J.
    if (!trap.Run([&] {
          for (double j = jMin - 0.05;;) {
            j += 0.05;
            if (j <= 0) j = 0.05;
            if (j > jEnd) return;
            const OperatingPoint point = PointAt(objects, calcType, j, diameter, design);
            if (!point.Finite()) {
              sound = false;
              return;
            }
            Append(point, curveJ, curveKT, curveKQ, curveKTN, curveEfficiency);
          }
        }))
      return;
  }
  if (!sound || curveJ.empty() || curveJ.size() > 32767) return;
  J = std::move(curveJ);
  KT = std::move(curveKT);
  KQ = std::move(curveKQ);
  KTN = std::move(curveKTN);
  efficiency = std::move(curveEfficiency);
  count = static_cast<int16_t>(J.size());
}

int16_t CalcPSNInfluenceCurves(ProjectObjects& objects, double pitchRatio,
                               std::vector<double>& power, std::vector<double>& rpm, bool quiet) {
  const auto& units = objects.units;
  const auto& water = objects.waterProperties;
  auto propeller = objects.propeller->CopyClass();
  propeller->SetLinkedClasses(units);
  propeller->LetPitchMean(pitchRatio * objects.propeller->Diameter());
  // Each line holds its pitch: a controllable-pitch propeller would size
  // the pitch itself in the free run, whatever the copy's mean pitch.
  if (propeller->PropellerType() == clsMVPropeller::kCPP) {
    propeller->LetPropellerType(clsMVPropeller::kFPP);
  }
  auto series = objects.propellerSeries->CopyClass();
  series->SetLinkedClasses(units, water, propeller);
  auto propulsion = objects.propulsion->CopyClass();
  propulsion->SetLinkedClasses(units, water, propeller, objects.hull);
  auto results = objects.speedPerformance->CopyClass();
  results->SetLinkedClasses(units, water);

  clsMVPropellerSizing& sizing = *objects.propellerSizing;
  int32_t succeeded = 0;
  {
    // No sizing task while the free runs are made.
    ScopedSetting noSizing([&] { return sizing.PropellerSizingIdentity(); },
                           [&](int32_t value) { sizing.LetPropellerSizingIdentity(value); }, 0);
    SetCalcTask("PSN Influense plot");
    water->ClearErrorStack();
    objects.hull->ClearErrorStack();
    propulsion->ClearErrorStack();
    objects.waterjet->ClearErrorStack();
    objects.engine->ClearErrorStack();
    results->ClearErrorStack();
    // A speed without a propulsion result has no thrust to deliver: not run.
    succeeded = CalcPropulsionFreeRun(*water, *objects.hull, *propulsion, *propeller, *series,
                                      *objects.waterjet, *objects.engine, *results, nullptr,
                                      SpeedsWithoutPropulsionResult(objects));
    const bool errors = CompileCalcErrorMessage();
    if ((errors || succeeded == 0) && !quiet)
      ShowWarningMessage(WarningKind::Warning, "PSN influence",
                         "P/D = " + FormatNumber(pitchRatio, "0.0"));
  }
  const int16_t n = results->count();
  power.assign(size_t(std::max<int16_t>(n, 0)), 0.0);
  rpm.assign(power.size(), 0.0);
  for (int16_t i = 0; i < n; ++i) {
    power[size_t(i)] = results->PowerBrakePerProp(i);
    rpm[size_t(i)] = results->EngineRPM(i);
  }
  return n;
}

}  // namespace varnel
