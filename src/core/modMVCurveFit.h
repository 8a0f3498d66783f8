// Reading a value off a small table of points: straight lines between the
// points, or a natural cubic spline through them, both extended as straight
// lines beyond the ends. Free functions on caller-owned arrays indexed from
// 0; no state.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace varnel {

// Fit methods of CalcCurveFit.
inline constexpr int32_t kCurveFitLinear = 0;
inline constexpr int32_t kCurveFitCubicSpline = 1;

// The value at xv of the n points (x, y), in any order (the caller's arrays
// are not reordered). Returns 1 when done; 0 when the spline cannot be set up
// (two equal x values), with `result` unchanged and `message`/`location` set.
// n below 1 gives 0, n = 1 gives y(0), n = 2 the line through both points.
// An unknown method leaves `result` unchanged for 3 points or more.
int32_t CalcCurveFit(int32_t method, double& result, int16_t n, std::span<const double> x,
                     std::span<const double> y, double xv, std::string& message,
                     std::string& location);

// The value at xv of the straight line through (x1, y1) and (x2, y2); y1
// when x1 equals x2.
double InterpolateLinear(double x1, double y1, double x2, double y2, double xv);

// Linear interpolation in a table ascending or descending in x, extrapolated
// along the end segments; an exact x gives its own y.
double InterpolateLinearTable(int16_t n, std::span<const double> x, std::span<const double> y,
                              double xv);

// The second derivatives of the natural cubic spline through the points (x
// ascending) into y2 (sized to n). Returns 1, or 0 with `message` "Cubic
// spline coefs" and `location` "Setting up cubic splines" when two x values
// are not strictly ascending (y2 is then only partly filled).
int32_t CalcCubicSplineCoefs(int16_t n, std::span<const double> x, std::span<const double> y,
                             std::vector<double>& y2, std::string& message,
                             std::string& location);

// The spline's value at xv (n of 3 or more), extended along the end slopes.
double EvalCubicSpline(int16_t n, std::span<const double> x, std::span<const double> y, double xv,
                       std::span<const double> y2);

}  // namespace varnel
