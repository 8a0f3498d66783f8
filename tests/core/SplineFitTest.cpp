#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/clsMVSplineFit.h"
#include "core/modMVSplineFit.h"
#include "support/ErrorNumber.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

constexpr double U = clsMVSplineFit::kUndefinedValue;

struct Tangents {
  double sx = U, sy = U, ex = U, ey = U;
};

void SetPoints(clsMVSplineFit& fit, const std::vector<Point2D>& points) {
  fit.LetCount(static_cast<int32_t>(points.size()));
  for (int32_t i = 0; i < static_cast<int32_t>(points.size()); ++i) {
    fit.LetX(points[i].x, i);
    fit.LetY(points[i].y, i);
  }
}

clsMVSplineFit MakeFit(const std::vector<Point2D>& points, int32_t mode, Tangents t = {}) {
  clsMVSplineFit fit;
  SetPoints(fit, points);
  fit.MakeControlWithLinearSections(t.sx, t.sy, t.ex, t.ey, mode);
  return fit;
}

void ExpectPoint(const Point2D& actual, const Point2D& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-12) << what << " x";
  EXPECT_NEAR(actual.y, expected.y, 1e-12) << what << " y";
}

void ExpectControlPoints(const clsMVSplineFit& fit, const std::vector<Point2D>& expected) {
  ASSERT_EQ(fit.ControlPoints().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ExpectPoint(fit.ControlPoints()[i], expected[i], "control point " + std::to_string(i));
  }
}

// Every test runs with a recording handler; a run-time error that a test
// does not expect fails it.
class SplineFit : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const auto& e : services.errors.errors) ADD_FAILURE() << e.location << ": " << e.description;
  }
  test::ScopedTestServices services;  // the handler answers "leave"
};

TEST_F(SplineFit, CountTakesZeroAsOneAndKeepsTheLeadingPoints) {
  clsMVSplineFit fit;
  fit.LetCount(0);
  EXPECT_EQ(fit.count(), 1);
  EXPECT_EQ(fit.ControlPoints().size(), 1u);

  SetPoints(fit, {{1, 2}, {3, 4}, {5, 6}});
  fit.LetCount(5);
  EXPECT_EQ(fit.ControlPoints().size(), 13u);
  EXPECT_EQ(fit.x(2), 5);
  EXPECT_EQ(fit.y(1), 4);
  fit.LetCount(2);
  EXPECT_EQ(fit.x(1), 3);

  // Errors of these members go to the caller, not to the handler.
  EXPECT_EQ(test::ErrorNumberOf([&] { fit.x(2); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(test::ErrorNumberOf([&] { fit.LetY(1.0, -1); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(test::ErrorNumberOf([&] { fit.LetCount(-1); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(test::ErrorNumberOf([&] { fit.LetCount(800000000); }), kErrOverflow);  // 3 count - 2 beyond 32 bits
  EXPECT_EQ(fit.count(), 2);
}

TEST_F(SplineFit, TwoPointsWithFreeEndsAreOneStraightSegment) {
  const clsMVSplineFit fit = MakeFit({{1, 2}, {4, 8}}, clsMVSplineFit::kModeAbsDx);
  ExpectControlPoints(fit, {{1, 2}, {2, 4}, {3, 6}, {4, 8}});
  for (double x : {1.0, 2.5, 4.0, 0.0, 5.0}) {
    EXPECT_NEAR(fit.EvalAtX(x), 2 * x, 1e-9) << "x " << x;
  }
  std::vector<Point2D> out;
  int32_t n = 0;
  fit.CreateOutputPolyline(out, 0, 0.0, n);
  ASSERT_EQ(n, 11);
  for (int i = 0; i < 10; ++i) {
    ExpectPoint(out[i], {1 + 0.3 * i, 2 + 0.6 * i}, "sample " + std::to_string(i));
  }
  // The eleventh sample is taken just short of t = 1.
  EXPECT_LT(out[10].x, 4.0);
  EXPECT_NEAR(out[10].x, 4.0, 1e-12);
}

TEST_F(SplineFit, TwoPointsTakeTheGivenTangentComponents) {
  struct Case {
    const char* name;
    Tangents tangents;
    Point2D c1, c2;
  };
  // P0 (0, 0), P1 (3, 4): chord length 5.
  const Case cases[] = {
      {"both ends", {1, 0, 0, 1}, {5.0 / 3, 0}, {3, 7.0 / 3}},
      {"start only", {1, 0, U, U}, {5.0 / 3, 0}, {7.0 / 3, 2}},
      {"end only", {U, U, 0, 1}, {1.5, 7.0 / 6}, {3, 7.0 / 3}},
      {"start x only", {1, U, U, U}, {5.0 / 3, 4.0 / 3}, {7.0 / 3, 8.0 / 3}},
      {"end y only", {U, U, U, 1}, {1, 7.0 / 6}, {2, 7.0 / 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const clsMVSplineFit fit = MakeFit({{0, 0}, {3, 4}}, clsMVSplineFit::kModeNormalized, c.tangents);
    ExpectControlPoints(fit, {{0, 0}, c.c1, c.c2, {3, 4}});
  }
}

TEST_F(SplineFit, StraightRunsPutEverySegmentOnItsChord) {
  const std::vector<std::vector<Point2D>> cases = {
      {{0, 0}, {1, 1}, {3, 3}, {4, 4}},
      {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}},  // two runs meeting in a corner
      {{0, 0}, {1, 0}, {2, 1e-6}, {3, 1e-6}},    // turns below the angle tolerance
  };
  for (const auto& points : cases) {
    const clsMVSplineFit fit = MakeFit(points, clsMVSplineFit::kModeUniform);
    std::vector<Point2D> expected;
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
      const Point2D p0 = points[k], p1 = points[k + 1];
      const double dx = p1.x - p0.x, dy = p1.y - p0.y;
      expected.push_back(p0);
      expected.push_back({p0.x + dx / 3, p0.y + dy / 3});
      expected.push_back({p1.x - dx / 3, p1.y - dy / 3});
    }
    expected.push_back(points.back());
    SCOPED_TRACE(points.size());
    ExpectControlPoints(fit, expected);
  }
}

TEST_F(SplineFit, DirectionAnglesAreComparedWithoutWrappingAtPi) {
  // Going left, the chords alternate between pi and just above -pi: no
  // straight run, so the first segment is curved off its chord.
  const clsMVSplineFit fit =
      MakeFit({{0, 0}, {-1, 0}, {-2, -1e-6}, {-3, -1e-6}}, clsMVSplineFit::kModeUniform);
  EXPECT_NE(fit.ControlPoints()[1].y, 0.0);
}

TEST_F(SplineFit, CurvedPieceStartsInTheDirectionOfTheRunBefore) {
  // Run 0..2 along x, then a segment over (2,0), (3,1), (4,3) with start
  // tangent (1, 0) and a free end; uniform parameter: solved by hand.
  const clsMVSplineFit fit =
      MakeFit({{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 3}}, clsMVSplineFit::kModeUniform);
  ExpectControlPoints(fit, {{0, 0},
                            {1.0 / 3, 0},
                            {2.0 / 3, 0},
                            {1, 0},
                            {4.0 / 3, 0},
                            {5.0 / 3, 0},
                            {2, 0},
                            {7.0 / 3, 0},
                            {8.0 / 3, 3.0 / 7},
                            {3, 1},
                            {10.0 / 3, 11.0 / 7},
                            {11.0 / 3, 16.0 / 7},
                            {4, 3}});
}

TEST_F(SplineFit, CallerTangentsApplyAtTheOuterEndsOfCurvedPieces) {
  const double r = std::sqrt(2.0) / 3;
  // Curve 0..1 before the run 1..3: caller's start, the run's direction at its end.
  clsMVSplineFit fit = MakeFit({{0, 0}, {1, 1}, {2, 1}, {3, 1}}, clsMVSplineFit::kModeUniform,
                               {0, 1, U, U});
  ExpectPoint(fit.ControlPoints()[1], {0, r}, "start segment c1");
  ExpectPoint(fit.ControlPoints()[2], {1 - r, 1}, "start segment c2");
  // Curve 2..3 after the run 0..2: the run's direction at its start, caller's end.
  fit = MakeFit({{0, 0}, {1, 0}, {2, 0}, {3, 1}}, clsMVSplineFit::kModeUniform, {U, U, 0, 1});
  ExpectPoint(fit.ControlPoints()[7], {2 + r, 0}, "end segment c1");
  ExpectPoint(fit.ControlPoints()[8], {3, 1 - r}, "end segment c2");
}

TEST_F(SplineFit, AbsDxModeOnEvenSpacingIsTheNaturalCubicSpline) {
  // Reference values of the natural cubic spline through these points,
  // extended by the end cubics outside them.
  struct Sample {
    double x, y;
  };
  const Sample samples[] = {
      {-0.5, -359.0 / 448},  {0, 0},   {0.5, 359.0 / 448},    {1.25, 2613.0 / 3584}, {2, 0},
      {2.5, 421.0 / 448},    {4, 1},   {3.75, 5365.0 / 3584}, {4.5, 47.0 / 448},
  };
  const std::vector<Point2D> increasing = {{0, 0}, {1, 1}, {2, 0}, {3, 2}, {4, 1}};
  const std::vector<Point2D> decreasing(increasing.rbegin(), increasing.rend());
  for (const auto& points : {increasing, decreasing}) {
    SCOPED_TRACE(points.front().x == 0 ? "increasing x" : "decreasing x");
    const clsMVSplineFit fit = MakeFit(points, clsMVSplineFit::kModeAbsDx);
    for (const Sample& s : samples) EXPECT_NEAR(fit.EvalAtX(s.x), s.y, 1e-9) << "x " << s.x;
  }
}

TEST_F(SplineFit, EvalAtXReturnsTheDataPointsOwnY) {
  const std::vector<Point2D> points = {{0, 1}, {0.5, 3}, {2, -1}, {2.2, 0.5}, {5, 4}};
  for (int32_t mode : {1, 2, 3, 0}) {
    SCOPED_TRACE(mode);
    const clsMVSplineFit fit = MakeFit(points, mode);
    for (const Point2D& p : points) EXPECT_NEAR(fit.EvalAtX(p.x), p.y, 1e-12) << "x " << p.x;
  }
}

TEST_F(SplineFit, NormalizedModeFollowsTheExtentsOfThePiece) {
  // Scaling x scales the x of every control point and nothing else.
  const std::vector<Point2D> points = {{0, 0}, {1, 2}, {3, 1}, {4, 4}};
  std::vector<Point2D> stretched;
  for (const Point2D& p : points) stretched.push_back({10 * p.x, p.y});
  const clsMVSplineFit fit = MakeFit(points, clsMVSplineFit::kModeNormalized);
  const clsMVSplineFit wide = MakeFit(stretched, clsMVSplineFit::kModeNormalized);
  ASSERT_EQ(fit.ControlPoints().size(), wide.ControlPoints().size());
  for (std::size_t i = 0; i < fit.ControlPoints().size(); ++i) {
    EXPECT_NEAR(wide.ControlPoints()[i].x, 10 * fit.ControlPoints()[i].x, 1e-11) << i;
    EXPECT_NEAR(wide.ControlPoints()[i].y, fit.ControlPoints()[i].y, 1e-12) << i;
  }
  // A segment without width or without height takes 1 for it: the parameter
  // lengths are then the chords' lengths, 1 here.
  ExpectControlPoints(MakeFit({{0, 0}, {0, 1}, {0, 0}}, clsMVSplineFit::kModeNormalized),
                      {{0, 0}, {0, 0.5}, {0, 1}, {0, 1}, {0, 1}, {0, 0.5}, {0, 0}});
  ExpectControlPoints(MakeFit({{0, 0}, {1, 0}, {0, 0}}, clsMVSplineFit::kModeNormalized),
                      {{0, 0}, {0.5, 0}, {1, 0}, {1, 0}, {1, 0}, {0.5, 0}, {0, 0}});
}

TEST_F(SplineFit, OnlyConsecutiveDuplicatesAreRemoved) {
  struct Case {
    std::vector<Point2D> points;
    std::vector<Point2D> kept;
  };
  const Case cases[] = {
      {{{0, 0}, {1, 1}, {1, 1}, {2, 0}, {2, 0}, {3, 1}}, {{0, 0}, {1, 1}, {2, 0}, {3, 1}}},
      {{{0, 0}, {1, 1}, {0, 0}}, {{0, 0}, {1, 1}, {0, 0}}},
      {{{1, 1}, {1, 1}}, {{1, 1}, {1, 1}}},  // fewer than 3 points: no pass
      {{{2, 3}, {2, 3}, {2, 3}}, {{2, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points.size());
    const clsMVSplineFit fit = MakeFit(c.points, clsMVSplineFit::kModeUniform);
    ASSERT_EQ(fit.count(), static_cast<int32_t>(c.kept.size()));
    for (int32_t i = 0; i < fit.count(); ++i) ExpectPoint({fit.x(i), fit.y(i)}, c.kept[i], "point");
  }
}

TEST_F(SplineFit, OutputPolylineSamples) {
  struct Case {
    const char* name;
    std::vector<Point2D> points;
    double spacing;
    std::vector<double> xs;  // x of every output point (all y are 0)
  };
  const Case cases[] = {
      {"one point", {{5, 0}}, 0.0, {}},
      {"all points equal", {{5, 0}, {5, 0}, {5, 0}}, 0.0, {}},
      {"no spacing", {{0, 0}, {1, 0}, {10, 0}}, 0.0,
       {0, .1, .2, .3, .4, .5, .6, .7, .8, .9, 1, 1, 1.9, 2.8, 3.7, 4.6, 5.5, 6.4, 7.3, 8.2, 9.1, 10}},
      // The same parameter step on the short and the long segment.
      {"spacing", {{0, 0}, {1, 0}, {10, 0}}, 3.0, {0, .3, .6, .9, 1, 3.7, 6.4, 9.1}},
      // A spacing beyond the length keeps only the first point of each segment.
      {"spacing beyond the length", {{0, 0}, {1, 0}, {10, 0}}, 20.0, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const clsMVSplineFit fit = MakeFit(c.points, clsMVSplineFit::kModeAbsDx);
    std::vector<Point2D> out;
    int32_t n = -1;
    fit.CreateOutputPolyline(out, 0, c.spacing, n);
    ASSERT_EQ(n, static_cast<int32_t>(c.xs.size()));
    for (int32_t i = 0; i < n; ++i) EXPECT_NEAR(out[i].x, c.xs[i], 1e-9) << "point " << i;
  }
}

TEST_F(SplineFit, RepeatedSamplesAreNotCountedButTheirSlotIsUsed) {
  const clsMVSplineFit fit = MakeFit({{1, 1}, {1, 1}}, clsMVSplineFit::kModeUniform);
  std::vector<Point2D> out;
  int32_t n = 0;
  fit.CreateOutputPolyline(out, 0, 0.0, n);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(out.size(), 2u);
}

TEST_F(SplineFit, RunTimeErrorsReachTheHandlerWithTheRoutinesLocation) {
  struct Case {
    const char* name;
    std::function<double()> action;  // returns the routine's result
    const char* location;
    int32_t number;
    double result;
  };
  const Case cases[] = {
      {"more than 32768 points",
       [] {
         std::vector<Point2D> many(32769);
         for (std::size_t i = 0; i < many.size(); ++i) many[i] = {double(i), double(i % 2)};
         return double(MakeFit(many, 1).count());
       },
       "creating 2D spline (with linear)", kErrOverflow, 32769},
      {"equal x in a segment with mode 2",
       [] { return MakeFit({{0, 0}, {1, 1}, {1, 2}}, clsMVSplineFit::kModeAbsDx).x(2); },
       "interpolating spline 2d", kErrDivisionByZero, 1},
      {"evaluating one point",
       [] { return MakeFit({{1, 1}}, 1).EvalAtX(1.0); },
       "processing spline eval at x 2d Ex", kErrSubscriptOutOfRange, 0},
      {"zero derivative in the refinement",
       [] { return MakeFit({{1, 0}, {1, 2}}, 1).EvalAtX(1.5); },
       "processing spline eval at x 2d Ex", kErrDivisionByZero, 0},
      {"spacing on a curve of no length",
       [] {
         std::vector<Point2D> out;
         int32_t n = -1;
         MakeFit({{1, 1}, {1, 1}}, 1).CreateOutputPolyline(out, 0, 1.0, n);
         return double(n);
       },
       "creating output 2d polyline from internal 2d control points", kErrDivisionByZero, 0},
      {"coefficients beyond the control points",
       [] {
         const std::vector<Point2D> control = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
         double a = 7, b = 7, c = 7, d = 7;
         GetBezierCoefficients(control, 1, a, b, c, d, 0);
         return a;
       },
       "getting cubic coeffs", kErrSubscriptOutOfRange, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.action(), c.result);
    ASSERT_EQ(services.errors.errors.size(), 1u);
    EXPECT_EQ(services.errors.errors[0].location, c.location);
    EXPECT_EQ(services.errors.errors[0].number, c.number);
    services.errors.errors.clear();
  }
}

TEST_F(SplineFit, GoOnAfterAFailingSlopeFinishesTheCurvedPiece) {
  // Mode 2 with two points of equal x: that chord has no parameter length, so
  // both of its slopes fail. Going on leaves them 0 and fits the rest.
  services.errors.fallback = 5;
  const std::vector<Point2D> points = {{10, 10}, {11, 11}, {11, 12}, {12, 13}};
  const clsMVSplineFit fit = MakeFit(points, clsMVSplineFit::kModeAbsDx);
  ASSERT_EQ(services.errors.errors.size(), 2u);  // the chord's x slope, then its y slope
  for (const auto& e : services.errors.errors) EXPECT_EQ(e.location, "interpolating spline 2d");
  services.errors.errors.clear();

  const std::vector<Point2D>& control = fit.ControlPoints();
  ASSERT_EQ(control.size(), 10u);
  for (std::size_t k = 0; k < points.size(); ++k) ExpectPoint(control[3 * k], points[k], "point");
  // The chord of no length keeps its inner control points on its ends.
  ExpectPoint(control[4], points[1], "control point 4");
  ExpectPoint(control[5], points[2], "control point 5");
  // The other chords are fitted: they leave their ends in the chord's direction.
  EXPECT_GT(control[1].x, 10.0);
  EXPECT_GT(control[1].y, 10.0);
  EXPECT_LT(control[8].x, 12.0);
  EXPECT_LT(control[8].y, 13.0);
  EXPECT_NEAR(fit.EvalAtX(12.0), 13.0, 1e-9);
}

TEST_F(SplineFit, GoOnAfterTheDuplicatePassFitsThePointsAsTheyAre) {
  services.errors.fallback = 5;
  std::vector<Point2D> many(32769);
  for (std::size_t i = 0; i < many.size(); ++i) many[i] = {double(i), double(i % 2)};
  const clsMVSplineFit fit = MakeFit(many, 1);
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(services.errors.errors[0].location, "creating 2D spline (with linear)");
  EXPECT_EQ(services.errors.errors[0].number, kErrOverflow);
  services.errors.errors.clear();
  EXPECT_EQ(fit.count(), 32769);
  ExpectPoint(fit.ControlPoints()[3 * 32768], many.back(), "last point");
  EXPECT_GT(fit.ControlPoints()[1].x, 0.0);  // the curved piece was fitted
}

TEST_F(SplineFit, BezierCoefficientsOfASegment) {
  const std::vector<Point2D> control = {{9, 9}, {0, 0}, {1, 3}, {2, -1}, {4, 2}};
  double a = 0, b = 0, c = 0, d = 0;
  GetBezierCoefficients(control, 1, a, b, c, d, 0);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 3);
  EXPECT_EQ(d, 0);
  GetBezierCoefficients(control, 1, a, b, c, d, 1);
  EXPECT_EQ(a, 14);
  EXPECT_EQ(b, -21);
  EXPECT_EQ(c, 9);
  EXPECT_EQ(d, 0);

  Point2D p;
  SetPointCoordinate(p, 1, 5.0);
  SetPointCoordinate(p, 0, -2.0);
  EXPECT_EQ(GetPointCoordinate(p, 0), -2.0);
  EXPECT_EQ(GetPointCoordinate(p, 7), 5.0);  // any axis but 0 is y
}

}  // namespace
}  // namespace varnel
