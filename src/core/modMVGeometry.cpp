#include "core/modMVGeometry.h"

#include "core/ErrorTrap.h"
#include "core/VbError.h"
#include "core/modMVAllData.h"

namespace varnel {

int32_t CalcLineIntersection(double& x, double& y, double x1, double y1, double dx1, double dy1,
                             double x2, double y2, double dx2, double dy2) {
  int32_t result = 0;
  RunStep("calculating  intersection of two lines", [&] {
    double xi = 0;
    double yi = 0;
    if (dx1 == 0 && dx2 == 0) return;
    if (dx1 == 0) {
      const double m2 = CheckedDivide(dy2, dx2);
      xi = x1;
      yi = CheckedFinite(y2 - m2 * (x2 - x1));
    } else if (dx2 == 0) {
      const double m1 = CheckedDivide(dy1, dx1);
      xi = x2;
      yi = CheckedFinite(y1 - m1 * (x1 - x2));
    } else {
      const double m1 = CheckedDivide(dy1, dx1);
      const double m2 = CheckedDivide(dy2, dx2);
      if (m1 == m2) return;
      const double b1 = CheckedFinite(y1 - m1 * x1);
      const double b2 = CheckedFinite(y2 - m2 * x2);
      xi = CheckedDivide(b2 - b1, m1 - m2);
      yi = CheckedFinite(m1 * xi + b1);
    }
    x = xi;
    y = yi;
    result = 1;
  });
  return result;
}

double ArcSegmentPerimeter(double c, double h) {
  if (h == 0) return c;
  const double chordAndRise = CheckedFinite(c * c + 4 * h * h);
  const double radius = CheckedDivide(chordAndRise, 8 * h);
  const double halfAngle = ArcSin(CheckedDivide(4 * c * h, chordAndRise));
  return CheckedFinite(2 * radius * halfAngle);
}

double CalcArcSegmentPerimeter(double c, double h) {
  double result = 0;
  RunStep("calculating perimeter of an arc segment", [&] { result = ArcSegmentPerimeter(c, h); });
  return result;
}

}  // namespace varnel
