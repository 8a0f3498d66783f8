#include "core/modMVSplineFit.h"

#include "core/ErrorTrap.h"
#include "core/VbError.h"

namespace varnel {

double GetPointCoordinate(const Point2D& point, int32_t axis) { return axis == 0 ? point.x : point.y; }

void SetPointCoordinate(Point2D& point, int32_t axis, double value) {
  if (axis == 0) {
    point.x = value;
  } else {
    point.y = value;
  }
}

void GetBezierCoefficients(const std::vector<Point2D>& control, int32_t i, double& a, double& b,
                           double& c, double& d, int32_t axis) {
  RunStep("getting cubic coeffs", [&] {
    if (i < 0 || static_cast<int64_t>(i) + 3 >= static_cast<int64_t>(control.size())) {
      RaiseError(kErrSubscriptOutOfRange);
    }
    const double p0 = GetPointCoordinate(control[i], axis);
    const double p1 = GetPointCoordinate(control[i + 1], axis);
    const double p2 = GetPointCoordinate(control[i + 2], axis);
    const double p3 = GetPointCoordinate(control[i + 3], axis);
    a = 3 * (p1 - p2) + p3 - p0;
    b = 3 * (p0 + p2) - 6 * p1;
    c = 3 * (p1 - p0);
    d = p0;
  });
}

}  // namespace varnel
