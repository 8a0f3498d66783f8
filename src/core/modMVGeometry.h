// Plane geometry: where two straight lines meet, and the length of a
// circular arc from its chord and rise.
#pragma once

#include <cstdint>

namespace varnel {

// Line 1 passes through (x1, y1) with the direction (dx1, dy1), line 2
// through (x2, y2) with (dx2, dy2). Returns 1 and writes the intersection to
// (x, y); returns 0 and leaves them for parallel lines (the same line too)
// and two vertical lines. A run-time error goes to the critical error
// handler; the result is then 0 and (x, y) are left.
int32_t CalcLineIntersection(double& x, double& y, double x1, double y1, double dx1, double dy1,
                             double x2, double y2, double dx2, double dy2);

// The length of the circular arc over the chord c with the rise h: the
// shorter arc of the circle through the chord's ends and the rise's top
// (exact up to a half circle, h <= c / 2); c for a rise of 0; the same for a
// negative rise. A run-time error goes to the critical error handler; the
// result is then 0.
double CalcArcSegmentPerimeter(double c, double h);
// The same length where a run-time error (an overflow on the way) is raised
// to the caller instead.
double ArcSegmentPerimeter(double c, double h);

}  // namespace varnel
