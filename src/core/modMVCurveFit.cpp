#include "core/modMVCurveFit.h"

#include "core/VbError.h"
#include "core/modMVBasicDataFunctions.h"

namespace varnel {

namespace {

// Element i of a caller's array; the subscript-out-of-range error beyond it.
double At(std::span<const double> values, int32_t i) {
  if (i < 0 || static_cast<size_t>(i) >= values.size()) RaiseError(kErrSubscriptOutOfRange);
  return values[static_cast<size_t>(i)];
}

void RequirePoints(int16_t n, std::span<const double> x, std::span<const double> y) {
  if (n < 1 || static_cast<size_t>(n) > x.size() || static_cast<size_t>(n) > y.size()) {
    RaiseError(kErrSubscriptOutOfRange);
  }
}

}  // namespace

double InterpolateLinear(double x1, double y1, double x2, double y2, double xv) {
  if (x1 == x2) return y1;
  return CheckedFinite(((xv - x1) * (y2 - y1)) / (x2 - x1) + y1);
}

double InterpolateLinearTable(int16_t n, std::span<const double> x, std::span<const double> y,
                              double xv) {
  RequirePoints(n, x, y);
  for (int32_t i = 0; i < n; ++i) {
    if (x[static_cast<size_t>(i)] == xv) return y[static_cast<size_t>(i)];
  }
  int32_t k = 0;
  const double first = x[0];
  const double last = x[static_cast<size_t>(n - 1)];
  if (last >= first) {
    if (xv < first) {
      k = 0;
    } else if (xv > last) {
      k = n - 2;
    } else {
      for (int32_t i = 0; i <= n - 2; ++i) {
        if (At(x, i) < xv && xv < At(x, i + 1)) k = i;
      }
    }
  } else {
    if (xv < last) {
      k = n - 2;
    } else if (xv > first) {
      k = 0;
    } else {
      for (int32_t i = 0; i <= n - 2; ++i) {
        if (At(x, i) > xv && xv > At(x, i + 1)) k = i;
      }
    }
  }
  return InterpolateLinear(At(x, k), At(y, k), At(x, k + 1), At(y, k + 1), xv);
}

int32_t CalcCubicSplineCoefs(int16_t n, std::span<const double> x, std::span<const double> y,
                             std::vector<double>& y2, std::string& message,
                             std::string& location) {
  RequirePoints(n, x, y);
  const auto count = static_cast<size_t>(n);
  if (y2.size() < count) y2.resize(count);
  std::vector<double> u(count);
  y2[0] = 0;
  u[0] = 0;
  for (size_t i = 1; i + 1 < count; ++i) {
    const double a = x[i + 1] - x[i - 1];
    const double b = x[i] - x[i - 1];
    const double c = x[i + 1] - x[i];
    double p = 0;
    double sig = 0;
    if (a > 0 && b > 0 && c > 0) {
      sig = b / a;
      p = sig * y2[i - 1] + 2;
    }
    if (!(a > 0 && b > 0 && c > 0) || p == 0) {
      message = "Cubic spline coefs";
      location = "Setting up cubic splines";
      return 0;
    }
    y2[i] = (sig - 1) / p;
    u[i] = (y[i + 1] - y[i]) / c - (y[i] - y[i - 1]) / b;
    u[i] = CheckedFinite((6 * u[i] / a - sig * u[i - 1]) / p);
  }
  y2[count - 1] = 0;
  for (size_t k = count - 1; k-- > 0;) y2[k] = CheckedFinite(y2[k] * y2[k + 1] + u[k]);
  return 1;
}

double EvalCubicSpline(int16_t n, std::span<const double> x, std::span<const double> y, double xv,
                       std::span<const double> y2) {
  if (n < 3) RaiseError(kErrSubscriptOutOfRange);
  RequirePoints(n, x, y);
  if (y2.size() < static_cast<size_t>(n)) RaiseError(kErrSubscriptOutOfRange);
  int32_t lo = 0;
  int32_t hi = n - 1;
  if (xv < x[1]) {
    lo = 0;
    hi = 1;
  } else if (xv > x[static_cast<size_t>(n - 2)]) {
    lo = n - 2;
    hi = n - 1;
  } else {
    while (hi - lo > 1) {
      const int32_t k = (hi + lo) / 2;
      if (x[static_cast<size_t>(k)] > xv) hi = k;
      else lo = k;
    }
  }
  const double xlo = x[static_cast<size_t>(lo)], xhi = x[static_cast<size_t>(hi)];
  const double ylo = y[static_cast<size_t>(lo)], yhi = y[static_cast<size_t>(hi)];
  const double dlo = y2[static_cast<size_t>(lo)], dhi = y2[static_cast<size_t>(hi)];
  const double h = xhi - xlo;
  const double a = CheckedDivide(xhi - xv, h);
  const double b = (xv - xlo) / h;
  if (a > 1) {
    const double slope = (yhi - ylo) / h + (2 * dlo - dhi) * h / 6;
    return CheckedFinite(ylo - (a - 1) * slope * h);
  }
  if (b > 1) {
    const double slope = (yhi - ylo) / h + (dlo - 2 * dhi) * h / 6;
    return CheckedFinite(yhi + (b - 1) * slope * h);
  }
  return CheckedFinite(a * ylo + b * yhi +
                       ((a * a * a - a) * dlo + (b * b * b - b) * dhi) * h * h / 6);
}

int32_t CalcCurveFit(int32_t method, double& result, int16_t n, std::span<const double> x,
                     std::span<const double> y, double xv, std::string& message,
                     std::string& location) {
  if (n < 1) {
    result = 0;
    return 1;
  }
  RequirePoints(n, x, y);
  if (n == 1) {
    result = y[0];
    return 1;
  }
  if (n == 2) {
    result = InterpolateLinear(x[0], y[0], x[1], y[1], xv);
    return 1;
  }
  std::vector<double> xs(x.begin(), x.begin() + n);
  std::vector<double> ys(y.begin(), y.begin() + n);
  SortPairedArrays(n, xs, ys);
  if (method == kCurveFitLinear) {
    result = InterpolateLinearTable(n, xs, ys, xv);
  } else if (method == kCurveFitCubicSpline) {
    std::vector<double> y2(xs.size());
    if (CalcCubicSplineCoefs(n, xs, ys, y2, message, location) == 0) return 0;
    result = EvalCubicSpline(n, xs, ys, xv, y2);
  }
  return 1;
}

}  // namespace varnel
