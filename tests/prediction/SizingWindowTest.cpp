#include <gtest/gtest.h>

#include "prediction/PropulsionTestProject.h"
#include "prediction/modMVPropellerSizing.h"
#include "prediction/modMVPropellerSizingWindow.h"
#include "prediction/modMVPropulsion.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

// Plays the user of the sizing window: sizes diameter and pitch for the
// thrust of the first speed on the set it is shown and takes the result
// into that set's propeller.
class SizingUser final : public IPropellerSizingWindow {
 public:
  SizingUser() { SetPropellerSizingWindow(this); }
  ~SizingUser() override { SetPropellerSizingWindow(nullptr); }

  void ShowModal(ProjectObjects& set) override {
    shownOn = &set;
    clsMVSpeedPerformance& s = *set.speedPerformance;
    const double va = (1 - s.WakeFraction(0)) * s.Speed(0, 3);
    const double thrust = s.DragTotal(0, 0) / (1 - s.ThrustDeduction(0));
    double rps = 2, pitch = 0, areaRatio = set.propeller->ExpAreaRatio(), required = 0;
    result = RunPropellerSizing(*set.waterProperties, *set.propulsion, *set.propeller,
                                *set.propellerSeries, set.hull->PropellerDiameterMax(0), va,
                                s.RelRotEfficiency(0), thrust, 0,
                                set.propellerSizing->PropellerSizingIdentity(), 0, 1, 1, 0, rps,
                                diameter, pitch, areaRatio, required, false);
    if (result == 1) {
      set.propeller->LetDiameter(diameter, 0);
      set.propeller->LetPitchMean(pitch, 0);
    }
  }

  const ProjectObjects* shownOn = nullptr;
  int32_t result = -1;
  double diameter = 0;
};

// The sizing run is driven through the window on the prediction's own set,
// and the free-run analysis then works with the propeller it found.
TEST(SizingWindowTest, SizedPropellerIsTheOneTheFreeRunUses) {
  test::ScopedTestServices services;
  SizingUser user;
  ProjectObjects p = test::MakeShipProject();
  test::SetSpeedsKnots(*p.speedPerformance, {4, 5});
  p.speedPerformance->LetDragTotal(9000, 0, 0);
  p.speedPerformance->LetDragTotal(14000, 1, 0);
  p.propellerSizing->LetPropellerSizingIdentity(clsMVPropellerSizing::kByThrust);

  ASSERT_EQ(BuildPropulsionPrediction(p), 1) << test::CalcErrorReport();
  ASSERT_EQ(user.shownOn, &p);
  ASSERT_EQ(user.result, 1);
  ASSERT_GT(user.diameter, 4.0);
  ASSERT_LT(user.diameter, 26.25);
  EXPECT_NE(user.diameter, 10.0);
  const clsMVSpeedPerformance& s = *p.speedPerformance;
  for (int16_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(s.CoefPropulsorJ(i) * s.PropulsorRPM(i) / 60 * user.diameter,
                (1 - s.WakeFraction(i)) * s.Speed(i, 3), 1e-6);
  }
}

}  // namespace
}  // namespace varnel
