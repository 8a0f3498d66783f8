// Whole predictions: resistance then propulsion on one project, and a
// controllable-pitch propeller at a fixed engine RPM.
#include <gtest/gtest.h>

#include <string>

#include "PropulsionTestProject.h"
#include "prediction/modMVPropulsion.h"
#include "prediction/modMVResistance.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

TEST(PropulsionEndToEnd, ResistanceThenPropulsion) {
  test::ScopedTestServices services;
  ProjectObjects p = test::MakeShipProject();
  test::UseHoltropResistance(p);
  test::UseShipSizedPropeller(p);
  test::SetSpeedsKnots(*p.speedPerformance, {10, 13, 16});

  ASSERT_EQ(BuildResistancePrediction(p), 1) << test::CalcErrorReport();
  ASSERT_EQ(BuildPropulsionPrediction(p), 1) << test::CalcErrorReport();

  const clsMVSpeedPerformance& s = *p.speedPerformance;
  for (int16_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const double drag = s.DragTotal(i, 0);
    ASSERT_GT(drag, 0);
    EXPECT_NEAR(s.PropulsorThrust(i, 0), drag / (1 - s.ThrustDeduction(i)), 1.0);
    // The propulsive efficiency closes the balance: PE / PD is eta0 etaH etaR.
    EXPECT_NEAR(s.PowerEffectiveTotal(i, 0) / s.PowerDeliveredPerProp(i, 0),
                s.QuasiPropulsiveEfficiency(i), 1e-4);
    EXPECT_GT(s.PropulsorEfficiency(i), 0.3);
    EXPECT_LT(s.PropulsorEfficiency(i), 0.8);
    EXPECT_EQ(s.HullPropulsorInteractionSpeedCheck(i), 1);
  }
  EXPECT_LT(s.PropulsorRPM(0), s.PropulsorRPM(2));
  EXPECT_LT(s.PowerBrakeTotal(0, 0), s.PowerBrakeTotal(2, 0));
}

TEST(PropulsionEndToEnd, ControllablePitchAtFixedEngineRPM) {
  test::ScopedTestServices services;
  ProjectObjects p = test::MakeShipProject();
  test::InstallEngine(p);
  p.propeller->LetPropellerType(clsMVPropeller::kCPP);
  p.propeller->LetDiameter(3);
  p.propeller->LetPitchMean(3);
  p.propeller->LetHubImmersion(8);
  p.propulsion->LetCPPMethod(0);  // Fixed RPM
  p.propulsion->LetGearRatio(2);
  p.propulsion->LetFixedEngineRPM(1800);
  p.propulsion->LetGearEfficiency(0.97);
  p.propulsion->LetShaftEfficiency(0.98);
  test::SetSpeedsKnots(*p.speedPerformance, {10, 12, 14});
  const double drag[] = {6000, 8000, 10000};
  for (int16_t i = 0; i < 3; ++i) p.speedPerformance->LetDragTotal(drag[i], i, 0);

  ASSERT_EQ(BuildPropulsionPrediction(p), 1) << test::CalcErrorReport();

  const clsMVSpeedPerformance& s = *p.speedPerformance;
  for (int16_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GT(s.CPMeanPitch(i, 0), 1.5);
    EXPECT_LT(s.CPMeanPitch(i, 0), 4.2);
    EXPECT_NEAR(s.PropulsorRPM(i), 900, 1);
    EXPECT_NEAR(s.EngineRPM(i), 1800, 2);
    EXPECT_NEAR(s.PropulsorThrust(i, 0), drag[i] / (1 - s.ThrustDeduction(i)), 1.0);
    const double power = s.PowerBrakePerProp(i, 0);
    EXPECT_NEAR(s.PercentEngineLoadFactor(i), power / 10, 1e-6);
    const double rpm = s.EngineRPM(i);
    EXPECT_NEAR(s.FuelRatePerEngine(i),
                p.engine->GetFuelRateFromMaxPowerRPM(rpm) * power / p.engine->GetMaxPowerFromRPM(rpm),
                1e-6);
    EXPECT_GT(s.FuelRatePerEngine(i), 0);
  }
  // More drag at the same RPM takes more pitch.
  EXPECT_LT(s.CPMeanPitch(0, 0), s.CPMeanPitch(1, 0));
  EXPECT_LT(s.CPMeanPitch(1, 0), s.CPMeanPitch(2, 0));
}

}  // namespace
}  // namespace varnel
