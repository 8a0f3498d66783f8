// The user's own open-water data (the "KTKQ data" propulsor type): KT, KQ
// and KTN read off the points by J, and the ranges the points cover.
#include <algorithm>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "core/modMVCurveFit.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVPropulsion.h"
#include "prediction/modMVPropellerSeries.h"

namespace varnel {

namespace {

std::shared_ptr<const UserKTKQData>& InstalledData() {
  static std::shared_ptr<const UserKTKQData> data;
  return data;
}

// One coefficient of the data as a curve over J, J strictly ascending.
struct Curve {
  std::vector<double> x, y;
};

// The points of `values` sorted by J; empty when the data cannot make a
// curve (fewer than two points, counts that differ, a repeated J).
Curve MakeCurve(const UserKTKQData& data, const std::vector<double>& values) {
  Curve curve;
  const size_t n = data.J.size();
  if (n < 2 || values.size() != n || n > 32767) return curve;
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return data.J[a] < data.J[b]; });
  for (size_t i : order) {
    curve.x.push_back(data.J[i]);
    curve.y.push_back(values[i]);
  }
  for (size_t i = 1; i < n; ++i) {
    if (!(curve.x[i] > curve.x[i - 1])) return Curve{};
  }
  return curve;
}

// Value, slope and curvature at J of the natural cubic spline through the
// points (the line through two), extended beyond the ends along the end
// slopes as EvalCubicSpline extends it.
struct CurvePoint {
  double value = 0, slope = 0, curvature = 0;
};
CurvePoint Evaluate(const Curve& curve, double J) {
  const auto n = static_cast<int16_t>(curve.x.size());
  CurvePoint point;
  if (n == 2) {
    point.value = InterpolateLinear(curve.x[0], curve.y[0], curve.x[1], curve.y[1], J);
    point.slope = (curve.y[1] - curve.y[0]) / (curve.x[1] - curve.x[0]);
    return point;
  }
  std::vector<double> y2(curve.x.size());
  std::string message, location;
  CalcCubicSplineCoefs(n, curve.x, curve.y, y2, message, location);  // x strictly ascending
  point.value = EvalCubicSpline(n, curve.x, curve.y, J, y2);
  // The segment that holds J (the first or last beyond the ends).
  size_t lo = 0;
  while (lo + 2 < curve.x.size() && J > curve.x[lo + 1]) ++lo;
  const double h = curve.x[lo + 1] - curve.x[lo];
  double a = (curve.x[lo + 1] - J) / h;
  double b = 1 - a;
  const bool outside = a > 1 || b > 1;
  if (a > 1) {
    a = 1;
    b = 0;
  } else if (b > 1) {
    a = 0;
    b = 1;
  }
  point.slope = (curve.y[lo + 1] - curve.y[lo]) / h +
                h / 6 * (-(3 * a * a - 1) * y2[lo] + (3 * b * b - 1) * y2[lo + 1]);
  point.curvature = outside ? 0 : a * y2[lo] + b * y2[lo + 1];
  return point;
}

// The installed data, or nullptr with the reason recorded.
const UserKTKQData* UsableData() {
  const std::shared_ptr<const UserKTKQData>& data = InstalledData();
  if (!data) {
    AddCalcError("KT-KQ data are not defined");
    return nullptr;
  }
  if (MakeCurve(*data, data->KT).x.empty() || MakeCurve(*data, data->KQ).x.empty()) {
    AddCalcError("KT-KQ data need at least two points of different J with KT and KQ each");
    return nullptr;
  }
  return data.get();
}

}  // namespace

void SetUserKTKQData(std::shared_ptr<const UserKTKQData> data) {
  InstalledData() = std::move(data);
}

std::shared_ptr<const UserKTKQData> CurrentUserKTKQData() { return InstalledData(); }

int32_t CalcSeriesRoutine13(double& value, UserKTKQCoefficient coefficient, double J,
                            DerivativeArray* derivatives) {
  const UserKTKQData* data = UsableData();
  if (data == nullptr) return 0;
  const Curve curve =
      MakeCurve(*data, coefficient == UserKTKQCoefficient::KT ? data->KT : data->KQ);
  const CurvePoint point = Evaluate(curve, J);
  value = point.value;
  if (derivatives != nullptr) {
    *derivatives = DerivativeArray{};
    (*derivatives)[kDerivJ] = point.slope;
    (*derivatives)[kDerivJJ] = point.curvature;
  }
  return 1;
}

int32_t CalcSeriesRoutine14(double& KTN, double J) {
  const UserKTKQData* data = UsableData();
  if (data == nullptr) return 0;
  if (data->KTN.empty()) {
    KTN = 0;
    return 1;
  }
  const Curve curve = MakeCurve(*data, data->KTN);
  if (curve.x.empty()) {
    AddCalcError("KT-KQ data need a KTN for every point or none");
    return 0;
  }
  KTN = Evaluate(curve, J).value;
  return 1;
}

int32_t ComputedPropellerType(int32_t calcType, int32_t propellerType) {
  return calcType == clsMVPropulsion::kKTKQData ? clsMVPropeller::kFPP : propellerType;
}

void CalcUserKTKQ(double& JMin, double& JMax, double& pitchRatioMin, double& pitchRatioMax,
                  double& areaRatioMin, double& areaRatioMax, double& JLimitFactor) {
  JMin = JMax = pitchRatioMin = pitchRatioMax = areaRatioMin = areaRatioMax = JLimitFactor = 0;
  const std::shared_ptr<const UserKTKQData>& data = InstalledData();
  if (!data) return;
  const Curve curve = MakeCurve(*data, data->KT);
  if (curve.x.empty()) return;
  JMin = curve.x.front();
  JMax = curve.x.back();
  pitchRatioMin = pitchRatioMax = data->pitchRatio;
  areaRatioMin = areaRatioMax = data->areaRatio;
}

}  // namespace varnel
