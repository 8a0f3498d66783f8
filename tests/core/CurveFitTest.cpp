#include <gtest/gtest.h>

#include <vector>

#include "core/VbError.h"
#include "core/modMVCurveFit.h"

namespace varnel {
namespace {

double Fit(int32_t method, const std::vector<double>& x, const std::vector<double>& y, double xv) {
  double result = -999;
  std::string message, location;
  EXPECT_EQ(CalcCurveFit(method, result, static_cast<int16_t>(x.size()), x, y, xv, message, location), 1);
  return result;
}

TEST(CurveFit, FewPoints) {
  EXPECT_EQ(Fit(kCurveFitLinear, {}, {}, 3), 0);
  EXPECT_EQ(Fit(kCurveFitCubicSpline, {5}, {7}, 100), 7);
  EXPECT_EQ(Fit(kCurveFitCubicSpline, {1, 1}, {3, 9}, 4), 3);
  // Two points: the line in the order given, extended.
  EXPECT_EQ(Fit(kCurveFitCubicSpline, {2, 1}, {20, 10}, 4), 40);
}

TEST(CurveFit, LinearTableInterpolatesAndExtendsInAnyOrder) {
  const struct {
    double xv, expected;
  } cases[] = {{3, 30}, {0, 0}, {5, 50}, {2, 20}, {1.5, 15}, {4, 40}};
  const std::vector<double> x{1, 2, 4}, y{10, 20, 40};
  const std::vector<double> xu{4, 1, 2}, yu{40, 10, 20};
  std::vector<double> xd{4, 2, 1}, yd{40, 20, 10};
  for (const auto& c : cases) {
    EXPECT_EQ(InterpolateLinearTable(3, x, y, c.xv), c.expected) << c.xv;
    EXPECT_EQ(InterpolateLinearTable(3, xd, yd, c.xv), c.expected) << "descending " << c.xv;
    EXPECT_EQ(Fit(kCurveFitLinear, xu, yu, c.xv), c.expected) << "unsorted " << c.xv;
  }
  EXPECT_EQ(xu, (std::vector<double>{4, 1, 2}));
  EXPECT_EQ(yu, (std::vector<double>{40, 10, 20}));
}

TEST(CurveFit, LinearTableTakesTheFirstExactMatchAndKeepsEqualXInOrder) {
  // Equal x values keep their order through the sort; an exact x gives the
  // first of them.
  EXPECT_EQ(Fit(kCurveFitLinear, {3, 2, 2, 1}, {30, 21, 22, 10}, 2), 21);
  EXPECT_EQ(InterpolateLinear(1, 5, 1, 9, 7), 5);
}

TEST(CurveFit, SplineThroughALineIsTheLine) {
  const std::vector<double> x{0, 1, 2, 3}, y{0, 2, 4, 6};
  std::vector<double> y2;
  std::string message, location;
  ASSERT_EQ(CalcCubicSplineCoefs(4, x, y, y2, message, location), 1);
  EXPECT_EQ(y2, (std::vector<double>{0, 0, 0, 0}));
  for (double xv : {-2.0, 0.5, 1.0, 2.25, 3.0, 7.0}) {
    EXPECT_DOUBLE_EQ(EvalCubicSpline(4, x, y, xv, y2), 2 * xv) << xv;
    EXPECT_DOUBLE_EQ(Fit(kCurveFitCubicSpline, x, y, xv), 2 * xv) << xv;
  }
}

TEST(CurveFit, SplineThroughThreePoints) {
  const std::vector<double> x{0, 1, 2}, y{0, 1, 0};
  std::vector<double> y2;
  std::string message, location;
  ASSERT_EQ(CalcCubicSplineCoefs(3, x, y, y2, message, location), 1);
  EXPECT_EQ(y2, (std::vector<double>{0, -3, 0}));
  EXPECT_DOUBLE_EQ(EvalCubicSpline(3, x, y, 0.5, y2), 11.0 / 16.0);
  EXPECT_DOUBLE_EQ(EvalCubicSpline(3, x, y, 1.5, y2), 11.0 / 16.0);
  // Beyond the ends: straight on with the end slopes, -1.5 and 1.5.
  EXPECT_DOUBLE_EQ(EvalCubicSpline(3, x, y, 3, y2), -1.5);
  EXPECT_DOUBLE_EQ(EvalCubicSpline(3, x, y, -1, y2), -1.5);
  EXPECT_DOUBLE_EQ(Fit(kCurveFitCubicSpline, {2, 0, 1}, {0, 0, 1}, 0.5), 11.0 / 16.0);
}

TEST(CurveFit, SplineWithEqualXFailsAndLeavesTheResult) {
  const std::vector<double> x{0, 1, 1, 2}, y{0, 1, 2, 3};
  double result = 42;
  std::string message, location;
  EXPECT_EQ(CalcCurveFit(kCurveFitCubicSpline, result, 4, x, y, 0.5, message, location), 0);
  EXPECT_EQ(result, 42);
  EXPECT_EQ(message, "Cubic spline coefs");
  EXPECT_EQ(location, "Setting up cubic splines");
  // The linear table takes the same points.
  EXPECT_EQ(CalcCurveFit(kCurveFitLinear, result, 4, x, y, 0.5, message, location), 1);
  EXPECT_EQ(result, 0.5);
}

TEST(CurveFit, UnknownMethodLeavesTheResult) {
  double result = 42;
  std::string message, location;
  const std::vector<double> x{0, 1, 2}, y{0, 1, 0};
  EXPECT_EQ(CalcCurveFit(7, result, 3, x, y, 0.5, message, location), 1);
  EXPECT_EQ(result, 42);
}

TEST(CurveFit, MorePointsThanTheArraysHoldRaise) {
  const std::vector<double> x{0, 1}, y{0, 1};
  double result = 0;
  std::string message, location;
  EXPECT_THROW(CalcCurveFit(kCurveFitLinear, result, 3, x, y, 0.5, message, location), VbError);
}

}  // namespace
}  // namespace varnel
