// The five appendage geometry estimates, in the unit system they are given.
#include <gtest/gtest.h>

#include <cmath>

#include "core/modMVAllData.h"
#include "core/modMVGeometry.h"
#include "files/AppendageGeometry.h"

namespace varnel {
namespace {

class AppendageGeometryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetGlobalConstants();
    metric.LetLengthIndex(1);
    metric.LetAreaIndex(1);
  }
  clsMVUnits metric;
  clsMVUnits imperial;  // ft and ft2
};

TEST_F(AppendageGeometryTest, MetricEstimates) {
  EXPECT_NEAR(CalcCylinderWettedSurface(metric, 8, 0.25), Pi() * 2, 1e-12);
  EXPECT_NEAR(CalcTrapezoidProjectedArea(metric, 1.2, 0.8, 1.5), 1.5, 1e-12);
  EXPECT_NEAR(CalcSimpsonProfileArea(metric, 0.2, 0.6, 0.8, 8), 8.0 / 6.0 * 3.4, 1e-12);
  EXPECT_NEAR(CalcSkegWettedSurface(metric, 3, 0.3, 8), 6 + 2.4, 1e-12);
  // A flat plate (no thickness) is wetted on both faces.
  EXPECT_NEAR(CalcFoilWettedSurface(metric, 1.2, 0.8, 1.5, 0), 3.0, 1e-12);
  const double girth = [](double c) { return 2 * CalcArcSegmentPerimeter(c, 0.5 * c * 0.12); }(1.0);
  EXPECT_NEAR(CalcFoilWettedSurface(metric, 1, 1, 2, 0.12), 2 * girth, 1e-12);
}

TEST_F(AppendageGeometryTest, TakeTheUnitsOfTheSetTheyFill) {
  const double feet = 1 / 0.3048;
  // 8 m by 0.25 m in feet gives the same surface in square feet.
  EXPECT_NEAR(CalcCylinderWettedSurface(imperial, 8 * feet, 0.25 * feet), Pi() * 2 * feet * feet,
              1e-9);
  EXPECT_NEAR(CalcSkegWettedSurface(imperial, 3 * feet * feet, 0.3 * feet, 8 * feet),
              8.4 * feet * feet, 1e-9);
}

}  // namespace
}  // namespace varnel
