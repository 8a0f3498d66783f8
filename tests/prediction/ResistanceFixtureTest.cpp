#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ResistanceTestSupport.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "prediction/modMVResistance.h"
#include "support/ProjectFixture.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

using test::Close;

// The project file of a metric coastal ship (tests/data/prediction/README.md).
class CoastalShipProject : public ::testing::Test {
 protected:
  void SetUp() override {
    SetGlobalConstants();
    p = MakeProjectObjects();
    ASSERT_TRUE(test::ReadProjectBlocks(p, test::CoastalShipPath()));
    SetCalcTask("test");
  }
  // As the Calculate command does it.
  int32_t Calculate() {
    p.ClearErrorStacks();
    SetCalcTask("Resistance prediction");
    return BuildResistancePrediction(p);
  }

  test::ScopedTestServices services;
  ProjectObjects p;
};

TEST_F(CoastalShipProject, CalculatesEverySpeedEndToEnd) {
  ASSERT_EQ(Calculate(), 1) << GetCalcErrorMessage();
  EXPECT_FALSE(CompileCalcErrorMessage()) << GetCalcErrorMessage();
  EXPECT_TRUE(services.errors.errors.empty());

  const clsMVSpeedPerformance& r = *p.speedPerformance;
  ASSERT_EQ(r.count(), 8);
  // The speeds reach below the bridge, into it and above it.
  EXPECT_LT(r.CoefFroudeLength(0), 0.4);
  EXPECT_GT(r.CoefFroudeLength(5), 0.4);
  EXPECT_LT(r.CoefFroudeLength(5), 0.55);
  EXPECT_GT(r.CoefFroudeLength(7), 0.55);

  double previousTotal = 0;
  double previousAppendages = 0;
  for (int16_t i = 0; i < r.count(); ++i) {
    SCOPED_TRACE("speed " + std::to_string(r.Speed(i)) + " kt");
    const double fn = r.CoefFroudeLength(i);
    // The speed-dependent form-factor multiplier of the file's settings.
    const double multiplier = 1.0 / (1.0 + 140.0 * std::pow(fn, 5));
    EXPECT_TRUE(Close(r.CoefDragBareHullViscous(i),
                      (1.0 + 0.18 * multiplier) * r.CoefDragBareHullFriction(i)));
    EXPECT_NEAR(r.CoefDragBareHullRoughness(i), 0.0, 1e-15);  // 0.15 mm: the standard hull
    EXPECT_TRUE(Close(r.CoefDragBareHull(i),
                      r.CoefDragBareHullViscous(i) + r.CoefDragBareHullResiduary(i) +
                          r.CoefDragBareHullRoughness(i) + r.CoefDragBareHullCorrAllowance(i)));
    EXPECT_EQ(r.DragBareHullSpeedCheck(i), 1);
    // Results in the project's units: kN, kW and knots.
    EXPECT_TRUE(Close(r.DragTotal(i), r.DragBareHull(i) + r.DragAppendages(i), 1e-9));
    EXPECT_TRUE(
        Close(r.PowerEffectiveTotal(i), r.DragTotal(i) * r.Speed(i) * 1852.0 / 3600.0, 1e-6));
    EXPECT_GT(r.DragAppendages(i), previousAppendages);
    EXPECT_GT(r.DragTotal(i), previousTotal);
    previousAppendages = r.DragAppendages(i);
    previousTotal = r.DragTotal(i);
  }
}

TEST_F(CoastalShipProject, SecondCalculateGivesIdenticalResults) {
  ASSERT_EQ(Calculate(), 1) << GetCalcErrorMessage();
  const std::shared_ptr<clsMVSpeedPerformance> first = p.speedPerformance->CopyClass();
  ASSERT_EQ(Calculate(), 1) << GetCalcErrorMessage();
  for (int16_t i = 0; i < first->count(); ++i) {
    EXPECT_TRUE(first->Record(i) == p.speedPerformance->Record(i)) << "speed " << i;
  }
}

}  // namespace
}  // namespace varnel
