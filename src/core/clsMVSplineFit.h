// A smooth curve through an ordered list of points: a chain of cubic Bezier
// segments, one between each pair of consecutive points. Runs of three or
// more collinear points stay exactly straight; the curved stretches between
// them are parametric cubic splines that take the direction of the
// neighbouring straight runs at their ends.
//
// Use: LetCount, LetX/LetY of every point, MakeControlWithLinearSections,
// then EvalAtX or CreateOutputPolyline as often as needed.
#pragma once

#include <cstdint>
#include <vector>

#include "core/modMVSplineFit.h"

namespace varnel {

class clsMVSplineFit {
 public:
  // A tangent component equal to this counts as not given.
  static constexpr double kUndefinedValue = -99999.0;

  // Parametrization modes: the parameter length of a chord of a curved stretch.
  static constexpr int32_t kModeUniform = 1;     // 1 for every chord
  static constexpr int32_t kModeAbsDx = 2;       // |dx|
  static constexpr int32_t kModeNormalized = 3;  // chord length in units of the stretch's x and y extents
  // Any other mode: the chord length.

  // Number of data points. LetCount takes 0 as 1 and resizes the data points
  // to `count` and the control polygon to 3 count - 2 entries, keeping the
  // leading ones. A negative count raises the subscript error, one whose
  // control polygon cannot be counted in 32 bits the overflow error.
  int32_t count() const { return count_; }
  void LetCount(int32_t value);

  // Index of the first data point the fit reads (0 unless set).
  int32_t BaseShift() const { return baseShift_; }
  void LetBaseShift(int32_t value) { baseShift_ = value; }

  // Coordinates of data point `index` (0-based); an index outside the points
  // raises the subscript error to the caller.
  double x(int32_t index) const;
  void LetX(double value, int32_t index);
  double y(int32_t index) const;
  void LetY(double value, int32_t index);

  // Builds the control polygon from the data points. With 3 or more points,
  // consecutive duplicate points are removed first and `count` drops by
  // their number. Tangent components equal to kUndefinedValue leave that end
  // free.
  void MakeControlWithLinearSections(double startTangentX, double startTangentY, double endTangentX,
                                     double endTangentY, int32_t mode);

  // The curve's y at x; outside the points' x range the end segment's cubic
  // is extended. 0 when the evaluation was abandoned after an error.
  double EvalAtX(double x) const;

  // Samples the curve from control point `firstIndex` on (callers pass 0):
  // 11 samples per segment at t = 0, 0.1, ... while t <= 1; with a spacing
  // above 0, again with a parameter step of spacing / (length of the first
  // sampling). Repeated samples are not counted. `outputCount` is the number
  // of points, 0 when the routine was abandoned after an error.
  void CreateOutputPolyline(std::vector<Point2D>& output, int32_t firstIndex, double spacing,
                            int32_t& outputCount) const;

  // The control polygon: entry 3k is data point k, 3k + 1 and 3k + 2 are the
  // inner control points of segment k.
  const std::vector<Point2D>& ControlPoints() const { return control_; }

 private:
  void GetNextColinearSection(int32_t start, int32_t& first, int32_t& last, double& angle) const;
  int32_t GetLastColinearPoint(int32_t first, double& angle) const;
  void MakeSectionLinear(int32_t first, int32_t last);
  void SolveSpline2D(int32_t firstPoint, int32_t n, double startTangentX, double startTangentY,
                     double endTangentX, double endTangentY, int32_t firstControl, int32_t mode);
  double EvalSplineAtX2DEx(double x) const;
  static bool IsUndefinedValue(double value) { return value == kUndefinedValue; }

  void RemoveConsecutiveDuplicates();
  double ChordAngle(int32_t from) const;
  // Data point i of the fit (BaseShift + i) and control point i, checked.
  Point2D& DataPoint(int32_t i);
  const Point2D& DataPoint(int32_t i) const;
  Point2D& ControlPoint(int32_t i);
  const Point2D& ControlPoint(int32_t i) const;

  std::vector<Point2D> points_;
  int32_t baseShift_ = 0;
  int32_t count_ = 0;
  std::vector<Point2D> control_;
};

}  // namespace varnel
