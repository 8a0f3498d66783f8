#include <gtest/gtest.h>

#include <cmath>

#include "core/modMVAllData.h"
#include "core/modMVGeometry.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

struct Line {
  double x, y, dx, dy;
};

TEST(Geometry, LinesThatMeet) {
  const struct {
    Line a, b;
    double x, y;
  } cases[] = {
      {{0, 0, 1, 1}, {0, 2, 1, -1}, 1, 1},
      {{3, 0, 0, 1}, {0, 0, 1, 1}, 3, 3},    // line 1 vertical
      {{0, 0, 1, 1}, {3, -5, 0, 2}, 3, 3},   // line 2 vertical
      {{0, 1, 2, 0}, {5, 0, -1, 1}, 4, 1},   // horizontal and slanted
  };
  for (const auto& c : cases) {
    double x = -99;
    double y = -99;
    EXPECT_EQ(CalcLineIntersection(x, y, c.a.x, c.a.y, c.a.dx, c.a.dy, c.b.x, c.b.y, c.b.dx, c.b.dy), 1);
    EXPECT_DOUBLE_EQ(x, c.x);
    EXPECT_DOUBLE_EQ(y, c.y);
  }
}

TEST(Geometry, LinesThatDoNotMeetLeaveTheOutputs) {
  const struct {
    Line a, b;
  } cases[] = {
      {{0, 0, 1, 2}, {5, 1, 2, 4}},  // parallel
      {{0, 0, 1, 2}, {1, 2, 2, 4}},  // the same line
      {{1, 0, 0, 1}, {2, 0, 0, -3}}, // both vertical
  };
  for (const auto& c : cases) {
    double x = -99;
    double y = -98;
    EXPECT_EQ(CalcLineIntersection(x, y, c.a.x, c.a.y, c.a.dx, c.a.dy, c.b.x, c.b.y, c.b.dx, c.b.dy), 0);
    EXPECT_EQ(x, -99);
    EXPECT_EQ(y, -98);
  }
}

TEST(Geometry, AnOverflowGoesToTheErrorHandlerAndFindsNothing) {
  test::ScopedTestServices services;
  double x = -99;
  double y = -98;
  EXPECT_EQ(CalcLineIntersection(x, y, 0, 0, 1e-300, 1e300, 0, 0, 1, 1), 0);
  EXPECT_EQ(x, -99);
  EXPECT_EQ(y, -98);
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(services.errors.errors[0].location, "calculating  intersection of two lines");
  EXPECT_EQ(services.errors.errors[0].number, 6);
}

TEST(Geometry, ArcSegmentPerimeter) {
  SetGlobalConstants();
  EXPECT_DOUBLE_EQ(CalcArcSegmentPerimeter(2, 1), Pi());   // a half circle of radius 1
  EXPECT_DOUBLE_EQ(CalcArcSegmentPerimeter(2, -1), Pi());  // the rise's sign does not matter
  EXPECT_EQ(CalcArcSegmentPerimeter(2, 0), 2);
  EXPECT_EQ(CalcArcSegmentPerimeter(0, 0), 0);
  // A quarter circle of radius 1.
  EXPECT_NEAR(CalcArcSegmentPerimeter(std::sqrt(2.0), 1 - std::sqrt(0.5)), std::acos(-1.0) / 2, 1e-12);
  // A flat arc is only a little longer than its chord: 2 R asin(c / 2R).
  const double c = 1.0;
  const double h = 0.05;
  const double radius = (c * c + 4 * h * h) / (8 * h);
  EXPECT_NEAR(CalcArcSegmentPerimeter(c, h), 2 * radius * std::asin(c / (2 * radius)), 1e-12);
}

TEST(Geometry, ArcSegmentOverflowGoesToTheErrorHandler) {
  test::ScopedTestServices services;
  SetGlobalConstants();
  EXPECT_EQ(CalcArcSegmentPerimeter(1e200, 1e200), 0);
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(services.errors.errors[0].location, "calculating perimeter of an arc segment");
}

}  // namespace
}  // namespace varnel
