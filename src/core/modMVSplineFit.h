// The point record of the spline fit and the small routines it uses on
// point records and Bezier control polygons.
#pragma once

#include <cstdint>
#include <vector>

namespace varnel {

// A point of a curve: x, then y.
struct Point2D {
  double x = 0.0;
  double y = 0.0;
};

// x of the point for axis 0, else y.
double GetPointCoordinate(const Point2D& point, int32_t axis);
// Sets x for axis 0, else y.
void SetPointCoordinate(Point2D& point, int32_t axis, double value);

// Power-basis coefficients of one coordinate (axis 0: x, else y) of the
// cubic Bezier segment whose first control point is control[i]: the
// coordinate at parameter t is ((a t + b) t + c) t + d. A segment outside
// the array goes to the critical error handler; the outputs then keep the
// values they had.
void GetBezierCoefficients(const std::vector<Point2D>& control, int32_t i, double& a, double& b,
                           double& c, double& d, int32_t axis);

}  // namespace varnel
