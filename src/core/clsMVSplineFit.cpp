#include "core/clsMVSplineFit.h"

#include <cmath>
#include <limits>

#include "core/ErrorTrap.h"
#include "core/VbError.h"
#include "core/modMVAllData.h"

namespace varnel {
namespace {

// Chords whose direction angles differ by less than this are collinear.
constexpr double kColinearAngleTolerance = 0.0001;
// The duplicate pass and the length pass count in 16 bits.
constexpr int64_t kMaxSixteenBitCount = 32768;

template <class Vector>
auto& CheckedElement(Vector& v, int64_t i) {
  if (i < 0 || i >= static_cast<int64_t>(v.size())) RaiseError(kErrSubscriptOutOfRange);
  return v[static_cast<std::size_t>(i)];
}

// Bit of `axis` (0: x, 1: y) in a mask of given tangent components.
bool AxisGiven(int32_t mask, int32_t axis) { return ((mask >> axis) & 1) != 0; }

}  // namespace

// ---- Data points ---------------------------------------------------------------

void clsMVSplineFit::LetCount(int32_t value) {
  if (value == 0) value = 1;
  if (value < 0) RaiseError(kErrSubscriptOutOfRange);
  const int64_t controlCount = 3 * static_cast<int64_t>(value) - 2;
  if (controlCount > std::numeric_limits<int32_t>::max()) RaiseError(kErrOverflow);
  points_.resize(static_cast<std::size_t>(value));
  control_.resize(static_cast<std::size_t>(controlCount));
  count_ = value;
}

double clsMVSplineFit::x(int32_t index) const { return CheckedElement(points_, index).x; }
void clsMVSplineFit::LetX(double value, int32_t index) { CheckedElement(points_, index).x = value; }
double clsMVSplineFit::y(int32_t index) const { return CheckedElement(points_, index).y; }
void clsMVSplineFit::LetY(double value, int32_t index) { CheckedElement(points_, index).y = value; }

Point2D& clsMVSplineFit::DataPoint(int32_t i) {
  return CheckedElement(points_, static_cast<int64_t>(baseShift_) + i);
}
const Point2D& clsMVSplineFit::DataPoint(int32_t i) const {
  return CheckedElement(points_, static_cast<int64_t>(baseShift_) + i);
}
Point2D& clsMVSplineFit::ControlPoint(int32_t i) { return CheckedElement(control_, i); }
const Point2D& clsMVSplineFit::ControlPoint(int32_t i) const { return CheckedElement(control_, i); }

// ---- Control polygon -------------------------------------------------------------

void clsMVSplineFit::MakeControlWithLinearSections(double startTangentX, double startTangentY,
                                                   double endTangentX, double endTangentY,
                                                   int32_t mode) {
  // Removing the duplicates is a step of its own: after "go on" the points
  // are fitted as they are.
  ErrorTrap trap("creating 2D spline (with linear)");
  if (count_ < 3) {
    trap.Run([&] {
      SolveSpline2D(0, count_, startTangentX, startTangentY, endTangentX, endTangentY, 0, mode);
    });
    return;
  }
  if (!trap.Run([&] { RemoveConsecutiveDuplicates(); })) return;
  trap.Run([&] {
    int32_t i = 0;
    double runAngle = 0.0;
    double previousRunAngle = 0.0;
    bool noFurtherRun = false;
    while (i < count_ - 1) {
      previousRunAngle = runAngle;
      int32_t first = -1;
      int32_t last = -1;
      double angle = 0.0;
      GetNextColinearSection(i, first, last, angle);
      if (first < 0 || last <= i) {
        noFurtherRun = true;
        break;
      }
      runAngle = angle;
      if (first > i) {
        const double tx = i == 0 ? startTangentX : std::cos(previousRunAngle);
        const double ty = i == 0 ? startTangentY : std::sin(previousRunAngle);
        SolveSpline2D(i, first - i + 1, tx, ty, std::cos(runAngle), std::sin(runAngle), 3 * i, mode);
      }
      MakeSectionLinear(first, last);
      i = last;
    }
    if (!noFurtherRun) return;  // a straight run ends at the last point
    if (i == 0) {
      SolveSpline2D(0, count_, startTangentX, startTangentY, endTangentX, endTangentY, 0, mode);
    } else {
      SolveSpline2D(i, count_ - i, std::cos(previousRunAngle), std::sin(previousRunAngle), endTangentX,
                    endTangentY, 3 * i, mode);
    }
  });
}

void clsMVSplineFit::RemoveConsecutiveDuplicates() {
  if (count_ > kMaxSixteenBitCount) RaiseError(kErrOverflow);
  int32_t kept = 1;
  for (int32_t i = 1; i < count_; ++i) {
    const Point2D p = DataPoint(i);
    const Point2D& previous = DataPoint(i - 1);
    if (p.x == previous.x && p.y == previous.y) continue;
    DataPoint(kept++) = p;
  }
  LetCount(kept);
}

double clsMVSplineFit::ChordAngle(int32_t from) const {
  const Point2D& a = DataPoint(from);
  const Point2D& b = DataPoint(from + 1);
  return ArcTanYX(b.y - a.y, b.x - a.x);
}

int32_t clsMVSplineFit::GetLastColinearPoint(int32_t first, double& angle) const {
  int32_t last = first;  // no run when abandoned
  RunStep("getting last colinear point", [&] {
    angle = ChordAngle(first);
    int32_t j = first + 1;
    // Angles are compared without wrapping at +-pi.
    while (j < count_ - 1 && std::fabs(ChordAngle(j) - angle) < kColinearAngleTolerance) ++j;
    last = j;
  });
  return last;
}

void clsMVSplineFit::GetNextColinearSection(int32_t start, int32_t& first, int32_t& last,
                                            double& angle) const {
  first = -1;
  last = -1;
  RunStep("getting next colinear section", [&] {
    for (int32_t s = start; s < count_ - 1; ++s) {
      double a = 0.0;
      const int32_t end = GetLastColinearPoint(s, a);
      if (end - s > 1) {  // a straight run needs two chords
        first = s;
        last = end;
        angle = a;
        return;
      }
    }
  });
}

void clsMVSplineFit::MakeSectionLinear(int32_t first, int32_t last) {
  RunStep("processing making section linear", [&] {
    for (int32_t k = first; k < last; ++k) {
      const Point2D p0 = DataPoint(k);
      const Point2D p1 = DataPoint(k + 1);
      const double dx = p1.x - p0.x;
      const double dy = p1.y - p0.y;
      ControlPoint(3 * k) = p0;
      ControlPoint(3 * k + 1) = {p0.x + dx / 3, p0.y + dy / 3};
      ControlPoint(3 * k + 2) = {p1.x - dx / 3, p1.y - dy / 3};
      ControlPoint(3 * k + 3) = p1;
    }
  });
}

void clsMVSplineFit::SolveSpline2D(int32_t firstPoint, int32_t n, double startTangentX,
                                   double startTangentY, double endTangentX, double endTangentY,
                                   int32_t firstControl, int32_t mode) {
  // Every statement that can fail is a step of its own: after the handler's
  // "go on" the fit goes on with the next one, a value that failed keeps
  // what it held (0 for one not computed yet).
  ErrorTrap trap("interpolating spline 2d");
  bool goOn = true;
  const auto step = [&](auto&& statement) {
    if (goOn) goOn = trap.Run(statement);
    return goOn;
  };
  if (n <= 0) return;
  const int32_t startGiven =
      (IsUndefinedValue(startTangentX) ? 0 : 1) | (IsUndefinedValue(startTangentY) ? 0 : 2);
  const int32_t endGiven =
      (IsUndefinedValue(endTangentX) ? 0 : 1) | (IsUndefinedValue(endTangentY) ? 0 : 2);
  const double startTangent[2] = {startTangentX, startTangentY};
  const double endTangent[2] = {endTangentX, endTangentY};

  // The working arrays; nothing can go on without them.
  const auto size = static_cast<std::size_t>(n);
  std::vector<Point2D> p;
  std::vector<double> h, lower, upper, diagonal, rhs, slope, u;
  if (!step([&] {
        p.resize(size);
        if (n < 3) return;
        h.resize(size - 1);
        lower.resize(size - 1);
        upper.resize(size - 1);
        slope.resize(size - 1);
        diagonal.resize(size);
        rhs.resize(size);
        u.resize(size);
      }) ||
      p.size() != size || (n >= 3 && u.size() != size)) {
    return;
  }

  for (int32_t k = 0; k < n; ++k) {
    if (!step([&] { p[k] = DataPoint(firstPoint + k); })) return;
  }
  for (int32_t k = 0; k < n; ++k) {
    if (!step([&] { ControlPoint(firstControl + 3 * k) = p[k]; })) return;
  }
  if (n == 1) return;

  if (n == 2) {
    const double chord = std::sqrt((p[1].x - p[0].x) * (p[1].x - p[0].x) +
                                   (p[1].y - p[0].y) * (p[1].y - p[0].y));
    for (int32_t axis = 0; axis <= 1; ++axis) {
      const double p0 = GetPointCoordinate(p[0], axis);
      const double p1 = GetPointCoordinate(p[1], axis);
      const bool s = AxisGiven(startGiven, axis);
      const bool e = AxisGiven(endGiven, axis);
      double v1 = 0.0;
      double v2 = 0.0;
      if (s) v1 = p0 + chord / 3 * startTangent[axis];
      if (e) v2 = p1 - chord / 3 * endTangent[axis];
      if (s && !e) v2 = (v1 + p1) / 2;
      if (e && !s) v1 = (p0 + v2) / 2;
      if (!s && !e) {
        v1 = p0 + (p1 - p0) / 3;
        v2 = p1 - (p1 - p0) / 3;
      }
      if (!step([&] { SetPointCoordinate(ControlPoint(firstControl + 1), axis, v1); })) return;
      if (!step([&] { SetPointCoordinate(ControlPoint(firstControl + 2), axis, v2); })) return;
    }
    return;
  }

  // Parameter length of each chord.
  double width = 1.0;
  double height = 1.0;
  if (mode == kModeNormalized) {
    double minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Point2D& q : p) {
      minX = std::fmin(minX, q.x);
      maxX = std::fmax(maxX, q.x);
      minY = std::fmin(minY, q.y);
      maxY = std::fmax(maxY, q.y);
    }
    if (maxX - minX != 0) width = maxX - minX;
    if (maxY - minY != 0) height = maxY - minY;
  }
  for (int32_t k = 0; k < n - 1; ++k) {
    const double dx = p[k + 1].x - p[k].x;
    const double dy = p[k + 1].y - p[k].y;
    switch (mode) {
      case kModeUniform: h[k] = 1.0; break;
      case kModeAbsDx: h[k] = std::fabs(dx); break;
      case kModeNormalized:
        h[k] = std::sqrt((dx / width) * (dx / width) + (dy / height) * (dy / height));
        break;
      default: h[k] = std::sqrt(dx * dx + dy * dy); break;
    }
  }

  // Per coordinate: u = one third of the derivative in the parameter at
  // each point, from a tridiagonal system solved without pivoting.
  double w = 0.0;
  for (int32_t axis = 0; axis <= 1; ++axis) {
    for (int32_t k = 0; k < n - 1; ++k) {
      const double d = GetPointCoordinate(p[k + 1], axis) - GetPointCoordinate(p[k], axis);
      slope[k] = 0.0;
      if (!step([&] { slope[k] = CheckedDivide(d, h[k]); })) return;
    }
    if (AxisGiven(startGiven, axis)) {
      diagonal[0] = 1;
      upper[0] = 0;
      rhs[0] = startTangent[axis] / 3;
    } else {
      diagonal[0] = 2;
      upper[0] = 1;
      rhs[0] = slope[0];
    }
    for (int32_t k = 1; k < n - 1; ++k) {
      lower[k - 1] = 1;
      diagonal[k] = 4;
      upper[k] = 1;
      rhs[k] = slope[k - 1] + slope[k];
    }
    if (AxisGiven(endGiven, axis)) {
      lower[n - 2] = 0;
      diagonal[n - 1] = 1;
      rhs[n - 1] = endTangent[axis] / 3;
    } else {
      lower[n - 2] = 1;
      diagonal[n - 1] = 2;
      rhs[n - 1] = slope[n - 2];
    }
    for (int32_t k = 1; k < n; ++k) {
      if (!step([&] { w = CheckedDivide(lower[k - 1], diagonal[k - 1]); })) return;
      diagonal[k] -= w * upper[k - 1];
      rhs[k] -= w * rhs[k - 1];
    }
    u[n - 1] = 0.0;
    if (!step([&] { u[n - 1] = CheckedDivide(rhs[n - 1], diagonal[n - 1]); })) return;
    for (int32_t k = n - 2; k >= 0; --k) {
      u[k] = 0.0;
      if (!step([&] { u[k] = CheckedDivide(rhs[k] - upper[k] * u[k + 1], diagonal[k]); })) return;
    }
    for (int32_t k = 0; k < n - 1; ++k) {
      if (!step([&] {
            SetPointCoordinate(ControlPoint(firstControl + 3 * k + 1), axis,
                               GetPointCoordinate(p[k], axis) + h[k] * u[k]);
          })) {
        return;
      }
      if (!step([&] {
            SetPointCoordinate(ControlPoint(firstControl + 3 * k + 2), axis,
                               GetPointCoordinate(p[k + 1], axis) - h[k] * u[k + 1]);
          })) {
        return;
      }
    }
  }
}

// ---- Evaluation -------------------------------------------------------------------

double clsMVSplineFit::EvalAtX(double x) const {
  double result = 0.0;
  RunStep("evaluating 2D spline at X", [&] { result = EvalSplineAtX2DEx(x); });
  return result;
}

double clsMVSplineFit::EvalSplineAtX2DEx(double x) const {
  double result = 0.0;
  RunStep("processing spline eval at x 2d Ex", [&] {
    const int32_t m = 3 * count_ - 2;
    const int32_t last = m - 4;  // first control point of the last segment
    const auto X = [&](int32_t j) { return ControlPoint(j).x; };

    int32_t k = 0;
    if (X(0) > X(3)) {  // decreasing in x: searched from the far end
      if (x >= X(3)) {
        k = 0;
      } else if (x <= X(last)) {
        k = last;
      } else {
        k = 0;
        for (int32_t j = last - 3; j >= 3; j -= 3) {
          if (X(j + 3) <= x && x <= X(j)) {
            k = j;
            break;
          }
        }
      }
    } else {
      if (x >= X(last)) {
        k = last;
      } else if (x <= X(3)) {
        k = 0;
      } else {
        k = last;
        for (int32_t j = 3; j < last; j += 3) {
          if (X(j) <= x && x <= X(j + 3)) {
            k = j;
            break;
          }
        }
      }
    }

    double a = 0, b = 0, c = 0, d = 0;
    GetBezierCoefficients(control_, k, a, b, c, d, 0);
    double span = X(k + 3) - X(k);
    if (span == 0) span = 1e-5;
    double t = (x - X(k)) / span;
    if (t != 0 && t != 1) {
      const double tolerance = std::fabs(span) * 1e-7;
      double derivative = 1.0;
      double residual = 0.0;
      for (int iteration = 0; iteration < 1001; ++iteration) {
        t += CheckedDivide(residual, derivative);
        const double xt = ((a * t + b) * t + c) * t + d;
        derivative = (3 * a * t + 2 * b) * t + c;
        residual = x - xt;
        if (std::fabs(residual) <= tolerance) break;
      }
    }
    GetBezierCoefficients(control_, k, a, b, c, d, 1);
    result = ((a * t + b) * t + c) * t + d;
  });
  return result;
}

void clsMVSplineFit::CreateOutputPolyline(std::vector<Point2D>& output, int32_t firstIndex,
                                          double spacing, int32_t& outputCount) const {
  outputCount = 0;
  RunStep("creating output 2d polyline from internal 2d control points", [&] {
    const int64_t m = 3 * static_cast<int64_t>(count_) - 2;
    const int64_t lastSegment = firstIndex + m - 4;
    int32_t n = 0;

    const auto sampleAll = [&](double step) {
      // Each segment gives about 1 / step samples; more than a 32-bit count can hold overflows.
      const double segments = lastSegment >= firstIndex ? (lastSegment - firstIndex) / 3 + 1 : 0;
      if (segments * (1.0 / step + 1.0) > std::numeric_limits<int32_t>::max()) {
        RaiseError(kErrOverflow);
      }
      n = 0;
      for (int64_t k = firstIndex; k <= lastSegment; k += 3) {
        double ax = 0, bx = 0, cx = 0, dx = 0, ay = 0, by = 0, cy = 0, dy = 0;
        GetBezierCoefficients(control_, static_cast<int32_t>(k), ax, bx, cx, dx, 0);
        GetBezierCoefficients(control_, static_cast<int32_t>(k), ay, by, cy, dy, 1);
        for (double t = 0.0; t <= 1.0; t += step) {
          const Point2D sample{((ax * t + bx) * t + cx) * t + dx, ((ay * t + by) * t + cy) * t + dy};
          output.resize(static_cast<std::size_t>(n) + 1);
          output[n] = sample;
          // A repeat of the point before is not counted; its slot is reused.
          if (n == 0 || sample.x != output[n - 1].x || sample.y != output[n - 1].y) ++n;
        }
      }
    };

    sampleAll(0.1);
    if (spacing > 0) {
      if (n - 1 >= kMaxSixteenBitCount) RaiseError(kErrOverflow);
      double length = 0.0;
      for (int32_t i = 1; i < n; ++i) {
        const double dx = output[i].x - output[i - 1].x;
        const double dy = output[i].y - output[i - 1].y;
        length += std::sqrt(dx * dx + dy * dy);
      }
      sampleAll(CheckedDivide(1.0, CheckedDivide(length, spacing)));
    }
    outputCount = n;
  });
}

}  // namespace varnel
