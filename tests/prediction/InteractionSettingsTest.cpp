// The interaction step by its settings, and the three corrections.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PropulsionTestProject.h"
#include "core/modMVAllData.h"
#include "prediction/modMVPropulsionInteraction.h"
#include "prediction/modMVResistanceFriction.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

int32_t Predict(ProjectObjects& p) {
  return PredictPropulsionInteraction(*p.waterProperties, *p.hull, *p.ittc78Expansion,
                                      *p.propulsion, *p.propeller, *p.speedPerformance);
}

// Two speeds whose interaction results hold recognisable earlier values.
ProjectObjects ProjectWithEnteredCoefficients() {
  ProjectObjects p = test::MakeShipProject();
  test::SetSpeedsKnots(*p.speedPerformance, {12, 16});
  for (int16_t i = 0; i < 2; ++i) {
    p.speedPerformance->LetWakeFraction(0.21 + i, i);
    p.speedPerformance->LetThrustDeduction(0.13 + i, i);
    p.speedPerformance->LetRelRotEfficiency(1.02 + i, i);
    p.speedPerformance->LetHullPropulsorInteractionSpeedCheck(7, i);
  }
  return p;
}

TEST(InteractionSettings, OffWritesNeutralValuesAndKeepsTheCheckCode) {
  test::ScopedTestServices services;
  ProjectObjects p = ProjectWithEnteredCoefficients();
  p.propulsion->LetPropulsionInteractionEnabled(clsMVPropulsion::kOff);
  ASSERT_EQ(Predict(p), 1) << test::CalcErrorReport();
  for (int16_t i = 0; i < 2; ++i) {
    EXPECT_EQ(p.speedPerformance->WakeFraction(i), 0);
    EXPECT_EQ(p.speedPerformance->ThrustDeduction(i), 0);
    EXPECT_EQ(p.speedPerformance->RelRotEfficiency(i), 1);
    EXPECT_EQ(p.speedPerformance->HullPropulsorInteractionSpeedCheck(i), 7);
    EXPECT_GT(p.speedPerformance->CoefFroudeVolume(i), 0);
  }
}

// "Lock", an unknown switch value, and the user's "Defined" coefficients
// under "Calc": the entered values stay, the speed coefficients are written.
TEST(InteractionSettings, EnteredCoefficientsStayWhereTheyAreTheUsers) {
  struct Case {
    const char* name;
    int32_t enabled;
    int32_t technique;
  };
  const Case cases[] = {{"Lock", clsMVPropulsion::kLock, 0},
                        {"unknown switch value", 5, 0},
                        {"Calc with Defined", clsMVPropulsion::kCalc, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::ScopedTestServices services;
    ProjectObjects p = ProjectWithEnteredCoefficients();
    p.propulsion->LetPropulsionInteractionEnabled(c.enabled);
    p.propulsion->LetPropulsionInteractionTechnique(c.technique);
    ASSERT_EQ(Predict(p), 1) << test::CalcErrorReport();
    EXPECT_FALSE(CalcErrorsFound());
    const double L = p.hull->LengthWL(0);
    for (int16_t i = 0; i < 2; ++i) {
      EXPECT_EQ(p.speedPerformance->WakeFraction(i), 0.21 + i);
      EXPECT_EQ(p.speedPerformance->ThrustDeduction(i), 0.13 + i);
      EXPECT_EQ(p.speedPerformance->RelRotEfficiency(i), 1.02 + i);
      EXPECT_EQ(p.speedPerformance->HullPropulsorInteractionSpeedCheck(i), 7);
      EXPECT_NEAR(p.speedPerformance->CoefFroudeLength(i),
                  p.speedPerformance->Speed(i, 3) / std::sqrt(GravityImperial() * L), 1e-12);
    }
  }
}

// Choices the system lists but does not compute fail at the first row with
// a message that names them, and leave the entered coefficients alone.
TEST(InteractionSettings, ChoicesWithoutComputationFailNamingThem) {
  struct Case {
    int32_t technique;
    int32_t method;
    std::string named;
  };
  const Case cases[] = {{1, 6, "\"Aligned prediction\""},
                        {2, 6, "\"Scale from test\""},
                        {0, 1, "\"Series 60\""},
                        {0, 11, "\"Simple Waterjet\""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    test::ScopedTestServices services;
    ProjectObjects p = ProjectWithEnteredCoefficients();
    p.propulsion->LetPropulsionInteractionTechnique(c.technique);
    p.propulsion->LetPropulsionInteractionMethod(c.method);
    EXPECT_EQ(Predict(p), 0);
    const std::string report = test::CalcErrorReport();
    EXPECT_NE(report.find(c.named), std::string::npos) << report;
    EXPECT_EQ(p.speedPerformance->WakeFraction(0), 0.21);
    EXPECT_EQ(p.speedPerformance->RelRotEfficiency(0), 1.02);
    EXPECT_EQ(p.speedPerformance->WakeFraction(1), 1.21);
  }
}

TEST(InteractionSettings, ASpeedOfZeroStopsBeforeItsRowIsWritten) {
  test::ScopedTestServices services;
  ProjectObjects p = ProjectWithEnteredCoefficients();
  p.propulsion->LetPropulsionInteractionEnabled(clsMVPropulsion::kOff);
  p.speedPerformance->LetSpeed(0, 1, 0);
  EXPECT_EQ(Predict(p), 0);
  EXPECT_NE(test::CalcErrorReport().find("Speed"), std::string::npos);
  EXPECT_EQ(p.speedPerformance->WakeFraction(0), 0);  // row 0 done
  EXPECT_EQ(p.speedPerformance->WakeFraction(1), 1.21);
  EXPECT_EQ(p.speedPerformance->CoefFroudeLength(1), 0);
}

TEST(InteractionSettings, HullDataErrorsAreReportedBeforeAnyRow) {
  test::ScopedTestServices services;
  ProjectObjects p = ProjectWithEnteredCoefficients();
  p.hull->LetLengthWL(0);
  EXPECT_EQ(Predict(p), 0);
  EXPECT_NE(test::CalcErrorReport().find("Length on waterline"), std::string::npos);
  EXPECT_EQ(p.speedPerformance->CoefFroudeLength(0), 0);
}

TEST(InteractionCorrections, DuctScalesTheWakeByPropulsorCountAndSternShape) {
  struct Case {
    double w;
    int16_t propulsors;
    double sternShape;
    double expected;
  };
  const Case cases[] = {
      {0.3, 2, 0, 0.18},  {0.3, 1, 0, 0.18},  {0.3, 1, 1, 0.21},  {0.3, 1, 3, 0.21},
      {0.3, 1, -1, 0.15}, {0.3, 1, -4, 0.15}, {0.3, 1, 0.5, 0.195}, {0.0, 1, 0, 0.0},
      {-0.1, 2, 0, -0.1},
  };
  for (const Case& c : cases) {
    double w = c.w;
    EXPECT_EQ(CalcWakeFractionDuctCorrection(w, c.propulsors, c.sternShape), 1);
    EXPECT_NEAR(w, c.expected, 1e-12) << c.w << " " << c.propulsors << " " << c.sternShape;
  }
}

TEST(InteractionCorrections, TunnelWithoutTunnelChangesNothing) {
  const double none[][4] = {{2, 10, 10, 0}, {2, 10, 0, 4}, {2, 0, 10, 4}, {0, 10, 10, 4}};
  for (const auto& a : none) {
    double w = 0.3, t = 0.2, etaR = 1.01;
    EXPECT_EQ(CalcTunnelCorrection(w, t, etaR, a[0], a[1], a[2], a[3]), 1);
    EXPECT_EQ(w, 0.3);
    EXPECT_EQ(t, 0.2);
    EXPECT_EQ(etaR, 1.01);
  }
}

TEST(InteractionCorrections, TunnelFactorsAtTheTablePointsAndWithTipClearance) {
  // Without tip clearance (D = Dt) the splines return the tables at their
  // points: w = 0 gives 1 - fw, t = 0 gives 1 - ft, etaR = 1 gives fe.
  struct Node {
    double recessRatio, froudeVolume, fw, ft, fe;
  };
  const Node nodes[] = {
      {1, 1, 0.94, 0.97, 1.07},   {1, 2, 0.94, 0.97, 1.07},   {1, 3, 0.94, 0.97, 1.07},
      {1, 4, 0.94, 0.97, 1.07},   {40, 1, 0.93, 0.91, 0.95},  {40, 2, 0.95, 0.95, 0.93},
      {40, 3, 0.96, 0.98, 0.90},  {40, 4, 0.96, 0.99, 0.86},  {60, 1, 0.89, 0.95, 0.95},
      {60, 2, 0.91, 0.96, 0.90},  {60, 3, 0.91, 0.97, 0.88},  {60, 4, 0.91, 0.98, 0.87},
      {100, 1, 0.88, 0.96, 1.00}, {100, 2, 0.92, 1.00, 0.93}, {100, 3, 0.93, 1.01, 0.91},
      {100, 4, 0.93, 1.02, 0.90},
  };
  for (const Node& node : nodes) {
    double w = 0, t = 0, etaR = 1;
    // A 10 ft tunnel: the recess depth is R / 10 ft.
    ASSERT_EQ(CalcTunnelCorrection(w, t, etaR, node.froudeVolume, 10, 10, node.recessRatio / 10),
              1);
    EXPECT_NEAR(1 - w, node.fw, 1e-12) << "R " << node.recessRatio << ", FV " << node.froudeVolume;
    EXPECT_NEAR(1 - t, node.ft, 1e-12) << "R " << node.recessRatio << ", FV " << node.froudeVolume;
    EXPECT_NEAR(etaR, node.fe, 1e-12) << "R " << node.recessRatio << ", FV " << node.froudeVolume;
  }

  // A 12 ft tunnel round a 10 ft propeller: TR = 10 %.
  double w = 0.3, t = 0.2, etaR = 1.0;
  ASSERT_EQ(CalcTunnelCorrection(w, t, etaR, 2, 10, 12, 4.8), 1);
  EXPECT_NEAR(w, 1 - 0.7 * (10.0 / 120 + 0.95), 1e-12);
  EXPECT_NEAR(t, 1 - 0.8 * (10.0 / 230 + 0.95), 1e-12);
  EXPECT_NEAR(etaR, 10.0 / 230 + 0.93, 1e-12);
}

TEST(InteractionCorrections, TunnelCorrectionThroughTheStepUsesTheHullTunnel) {
  test::ScopedTestServices services;
  ProjectObjects p = test::MakeShipProject();
  test::SetSpeedsKnots(*p.speedPerformance, {15, 16});
  ASSERT_EQ(Predict(p), 1);
  const double w0 = p.speedPerformance->WakeFraction(0);
  const double t0 = p.speedPerformance->ThrustDeduction(0);
  const double etaR0 = p.speedPerformance->RelRotEfficiency(0);
  const double w1 = p.speedPerformance->WakeFraction(1);
  // A tunnel just fitting the 10 ft propeller, recessed 40 %.
  p.propulsion->LetPropellerTunnelCorrEnabled(1);
  p.hull->LetPropellerTunnelEffectiveDiameter(10);
  p.hull->LetPropellerTunnelRecessDepth(4);
  ASSERT_EQ(Predict(p), 1) << test::CalcErrorReport();
  double w = w0, t = t0, etaR = etaR0;
  ASSERT_EQ(CalcTunnelCorrection(w, t, etaR, p.speedPerformance->CoefFroudeVolume(0), 10, 10, 4), 1);
  EXPECT_NE(w, w0);
  EXPECT_EQ(p.speedPerformance->WakeFraction(0), w);
  EXPECT_EQ(p.speedPerformance->ThrustDeduction(0), t);
  EXPECT_EQ(p.speedPerformance->RelRotEfficiency(0), etaR);

  // Switched on without a tunnel: no change, at every row.
  p.hull->LetPropellerTunnelEffectiveDiameter(0);
  ASSERT_EQ(Predict(p), 1) << test::CalcErrorReport();
  EXPECT_EQ(p.speedPerformance->WakeFraction(0), w0);
  EXPECT_EQ(p.speedPerformance->WakeFraction(1), w1);
}

TEST(InteractionCorrections, ScaleCorrectionOnlyLowersTheWake) {
  SetGlobalConstants();
  const double L = 20, fn = 0.2, formFactor = 1.2, ca = 0.0002, rnShip = 2.0e9;
  const double rnModel = std::pow(L, 1.5) * fn * std::sqrt(GravityImperial()) /
                         StandardViscosityFresh();
  const double cvm = formFactor * CalcFrictionITTC57(rnModel);
  const double cvs = formFactor * CalcFrictionITTC57(rnShip) + ca;
  struct Case {
    int32_t rudder;
    double dw;
  };
  for (const Case c : {Case{0, 0.04}, Case{1, 0.0}}) {
    double w = 0.35;
    ASSERT_EQ(CalcWakeFractionScaleCorrection(w, 0.2, L, rnShip, fn, ca, formFactor, c.rudder), 1);
    EXPECT_NEAR(w, (0.2 + c.dw) + (0.35 - 0.2 - c.dw) * cvs / cvm, 1e-12);
    EXPECT_LT(w, 0.35);
  }
  // Below t + dw the scaled wake would rise: the model wake stays.
  double w = 0.22;
  ASSERT_EQ(CalcWakeFractionScaleCorrection(w, 0.2, L, rnShip, fn, ca, formFactor, 0), 1);
  EXPECT_EQ(w, 0.22);
  // Any input not above 0: unchanged.
  w = 0.35;
  ASSERT_EQ(CalcWakeFractionScaleCorrection(w, 0.2, 0, rnShip, fn, ca, formFactor, 0), 1);
  EXPECT_EQ(w, 0.35);
}

// An overflow goes to the critical error handler; going on past it, or
// leaving, is a failure of the correction, never a corrected wake.
TEST(InteractionCorrections, ScaleCorrectionFaultIsAFailureWhateverTheAnswer) {
  SetGlobalConstants();
  for (const int16_t answer : {kHandlerContinue, int16_t{0}}) {
    SCOPED_TRACE(answer);
    test::ScopedTestServices services;
    services.errors.answers = {answer};
    double w = 0.35;
    EXPECT_EQ(CalcWakeFractionScaleCorrection(w, 0.2, 1e300, 2.0e9, 0.2, 0.0002, 1.2, 0), 0);
    ASSERT_EQ(services.errors.errors.size(), 1u);
    EXPECT_EQ(services.errors.errors[0].number, kErrOverflow);
    EXPECT_EQ(w, 0.35);
  }
}

}  // namespace
}  // namespace varnel
