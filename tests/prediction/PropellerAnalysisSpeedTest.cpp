// The propeller analysis of one speed, alone and through the free run.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "PropulsionTestProject.h"
#include "core/modMVAllData.h"
#include "prediction/modMVPropellerAnalysisCavitation.h"
#include "prediction/modMVPropellerAnalysisFreeRun.h"
#include "prediction/modMVPropellerAnalysisSpeed.h"
#include "prediction/modMVPropellerSeries.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

// One speed, no interaction (w = t = 0, etaR = 1), given speed (ft/s) and
// total drag (lbf).
ProjectObjects OneSpeedWithoutInteraction(double speedFtS, double dragTotal) {
  ProjectObjects p = test::MakeShipProject();
  p.speedPerformance->LetCount(1);
  p.speedPerformance->LetSpeed(speedFtS, 0, 3);
  p.speedPerformance->LetDragTotal(dragTotal, 0, 0);
  p.speedPerformance->LetWakeFraction(0, 0);
  p.speedPerformance->LetThrustDeduction(0, 0);
  p.speedPerformance->LetRelRotEfficiency(1, 0);
  return p;
}

int32_t FreeRun(ProjectObjects& p) {
  return CalcPropulsionFreeRun(*p.waterProperties, *p.hull, *p.propulsion, *p.propeller,
                               *p.propellerSeries, *p.waterjet, *p.engine, *p.speedPerformance);
}

bool Analyse(ProjectObjects& p, double rpm, double va, int16_t hullCount = 1) {
  return CalcPropellerAnalysis(hullCount, *p.waterProperties, *p.propulsion, *p.propeller,
                               *p.propellerSeries, *p.speedPerformance, 0, rpm, va, 0);
}

// J = 0.5 of the 10 ft B-series propeller: 120 RPM at 10 ft/s, where
// KT = 0.265249 and KQ = 0.0417838 give 21 119 lbf.
TEST(PropellerAnalysis, FreeRunOfOneSpeedFindsTheOperatingPoint) {
  test::ScopedTestServices services;
  ProjectObjects p = OneSpeedWithoutInteraction(10, 21119);
  ASSERT_EQ(FreeRun(p), 1) << test::CalcErrorReport();
  const clsMVSpeedPerformance& s = *p.speedPerformance;
  EXPECT_NEAR(s.PropulsorRPM(0), 120, 0.01);
  EXPECT_NEAR(s.EngineRPM(0), 120, 0.01);
  EXPECT_NEAR(s.CoefPropulsorJ(0), 0.5, 1e-4);
  EXPECT_NEAR(s.CoefPropulsorKT(0), 0.265249, 2e-5);
  EXPECT_NEAR(s.CoefPropulsorKQ(0), 0.0417838, 2e-6);
  EXPECT_NEAR(s.PropulsorThrust(0, 0), 21119, 1);  // solved to 1 lbf
  EXPECT_NEAR(s.PropulsorTorque(0, 0), 33268, 3);
  EXPECT_NEAR(s.PowerDeliveredPerProp(0, 0), 760.1, 0.1);
  EXPECT_NEAR(s.PowerBrakeTotal(0, 0), 760.1, 0.1);
  EXPECT_NEAR(s.PropulsorEfficiency(0), 0.5052, 1e-4);
  EXPECT_NEAR(s.QuasiPropulsiveEfficiency(0), 0.5052, 1e-4);
  EXPECT_NEAR(s.TipSpeed(0, 0), 62.83, 0.01);
  EXPECT_NEAR(s.TotalNetTowpull(0, 0), 0, 1);
  EXPECT_EQ(s.CPMeanPitch(0, 0), 0);  // fixed pitch: not written
  // W V / (550 PB), W in lb.
  EXPECT_NEAR(s.TransportFactor(0),
              p.hull->Displacement(2) * 10 / (550 * s.PowerBrakeTotal(0, 0)), 1e-9);

  // Keller (criterion 0), one propulsor: (1.3 + 0.3 Z) T / (144 p0 D2) + 0.2.
  const double p0 = test::kSeaDensity * 32.174 * 15 / 144 + 14.45;
  const double earMin = 2.5 * s.PropulsorThrust(0, 0) / (144 * p0 * 100) + 0.2;
  EXPECT_NEAR(s.RecommendedEAR(0), earMin, 1e-9);
  EXPECT_NEAR(s.MeanBladePressure(0, 0), s.PropulsorThrust(0, 0) / (144 * 0.55 * Pi() * 25), 1e-9);
  // Everything within its limit: tip speed under 175 ft/s, blade pressure
  // under 6.5 psi (below 10 kt), area ratio above the Keller minimum.
  EXPECT_EQ(s.TipSpeedCheck(0), 0);
  EXPECT_EQ(s.MeanBladePressureCheck(0), 0);
  EXPECT_EQ(s.RecommendedEARCheck(0), 0);
  EXPECT_EQ(s.PropellerBreakdownCheck(0), 0);
  EXPECT_EQ(s.NozzleBreakdownCheck(0), 0);
}

// Burrill's percentage of back cavitation from the loading of the second
// (uncupped) evaluation, written out from the fit.
double HandPercentCavitation(double sigma, double tau) {
  if (tau <= 0) return 0;
  const double x = std::pow(0.87, 1 / sigma) * std::cbrt(sigma) / tau;
  return x < 0.905 ? 100 : x > 4.16 ? 2 : 87.27 / (x * x) + 1.231 * x - 8.16;
}

TEST(PropellerAnalysis, ChecksAreGradedAgainstTheirLimits) {
  struct Case {
    const char* name;
    double areaRatio;
    double rpm;
    double va;
    int32_t tip, bladePressure, areaRatioCheck;
  };
  // At 10 ft/s (under 10 kt) the blade pressure limit is 6.5 psi; the Keller
  // minimum of one 4-bladed propeller 15 ft deep is about 0.2 + 8.2e-6 T.
  const Case cases[] = {
      {"all within", 0.55, 120, 10, 0, 0, 0},
      {"area just below the minimum", 0.35, 120, 10, 0, 0, 1},
      {"area far below the minimum", 0.28, 120, 10, 0, 0, 2},
      {"blade pressure beyond 6.5 psi", 0.25, 120, 10, 0, 1, 2},
      {"blade pressure beyond the margin", 0.20, 120, 10, 0, 2, 2},
      {"tip speed beyond 175 ft/s", 0.55, 360, 30, 1, 2, 2},
      {"tip speed beyond the margin", 0.55, 400, 33.3, 2, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::ScopedTestServices services;
    ProjectObjects p = OneSpeedWithoutInteraction(10, 0);
    p.propeller->LetExpAreaRatio(c.areaRatio);
    ASSERT_TRUE(Analyse(p, c.rpm, c.va)) << test::CalcErrorReport();
    const clsMVSpeedPerformance& s = *p.speedPerformance;
    EXPECT_EQ(s.TipSpeedCheck(0), c.tip) << s.TipSpeed(0, 0);
    EXPECT_EQ(s.MeanBladePressureCheck(0), c.bladePressure) << s.MeanBladePressure(0, 0);
    EXPECT_EQ(s.RecommendedEARCheck(0), c.areaRatioCheck) << s.RecommendedEAR(0);

    // The cavitation percentages from the series' loading at mean inflow,
    // graded against 20 % (Keller).
    const double n = c.rpm / 60;
    const double sigma = CalcSigma07R(test::kSeaDensity, c.va, n, 10, 15);
    double KT = 0;
    CalcBSeriesKT(KT, c.va / (n * 10), 1.0, c.areaRatio, 4);
    const double tau = CalcThrustLoadingCoef(KT, c.va, n, 4, c.areaRatio, 10, 10);
    const double percent = HandPercentCavitation(sigma, tau);
    EXPECT_NEAR(s.PercentCavAverage(0), percent, 1e-9);
    EXPECT_NEAR(s.PercentCavPeak(0), percent, 1e-9);  // no oblique flow
    EXPECT_EQ(s.PercentCavAverageCheck(0), percent > 22 ? 2 : percent > 20 ? 1 : 0);
  }
}

TEST(PropellerAnalysis, GradingAtTheLimitAndTheMargin) {
  struct Case {
    double value, limit;
    int32_t above, below;
  };
  const Case cases[] = {{10, 10, 0, 0},   {10.5, 10, 1, 0}, {11, 10, 1, 0},  {11.01, 10, 2, 0},
                        {9.5, 10, 0, 1},  {9, 10, 0, 1},    {8.99, 10, 0, 2}, {5, -1, 0, 0},
                        {-5, -1, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(GradeAboveLimit(c.value, c.limit), c.above) << c.value << " vs " << c.limit;
    EXPECT_EQ(GradeBelowLimit(c.value, c.limit), c.below) << c.value << " vs " << c.limit;
  }
}

TEST(PropellerAnalysis, SubstitutionsAndTotals) {
  test::ScopedTestServices services;
  ProjectObjects p = OneSpeedWithoutInteraction(10, 1000);
  // A catamaran with two propellers per hull; no drivetrain data; a wake
  // of 1.2 counts as 0.99 in the hull efficiency.
  p.hull->LetPropulsorCountPerHull(2);
  p.propulsion->LetGearRatio(0);
  p.propulsion->LetGearEfficiency(0);
  p.propulsion->LetShaftEfficiency(0);
  p.speedPerformance->LetWakeFraction(1.2, 0);
  p.speedPerformance->LetThrustDeduction(0.1, 0);
  ASSERT_TRUE(Analyse(p, 120, 10, 2)) << test::CalcErrorReport();
  const clsMVSpeedPerformance& s = *p.speedPerformance;
  EXPECT_EQ(s.EngineRPM(0), 120);
  EXPECT_EQ(s.PowerShaftPerProp(0, 0), s.PowerDeliveredPerProp(0, 0));
  EXPECT_EQ(s.PowerBrakePerProp(0, 0), s.PowerDeliveredPerProp(0, 0));
  // Stored to the ten significant digits of the project's units.
  EXPECT_NEAR(s.PowerBrakeTotal(0, 0), 4 * s.PowerBrakePerProp(0, 0), 1e-6);
  EXPECT_NEAR(s.TotalDeliveredThrust(0, 0), 0.9 * 4 * s.PropulsorThrust(0, 0), 1e-4);
  EXPECT_NEAR(s.TotalNetTowpull(0, 0), s.TotalDeliveredThrust(0, 0) - 1000, 1e-6);
  EXPECT_NEAR(s.QuasiPropulsiveEfficiency(0), s.PropulsorEfficiency(0) * 0.9 / 0.01, 1e-9);
  EXPECT_EQ(s.OverallPropulsiveEfficiency(0), s.QuasiPropulsiveEfficiency(0));
}

TEST(PropellerAnalysis, ANonFiniteResultIsAnErrorAtTheSpeedNotAStoredValue) {
  // A relative-rotative efficiency that is not a number gets past the
  // substitution (NaN is not 0 or less) into the propulsive efficiency.
  test::ScopedTestServices services;
  ProjectObjects p = OneSpeedWithoutInteraction(10, 21119);
  p.speedPerformance->LetRelRotEfficiency(std::numeric_limits<double>::quiet_NaN(), 0);
  p.speedPerformance->LetQuasiPropulsiveEfficiency(0.77, 0);
  EXPECT_FALSE(Analyse(p, 120, 10));
  EXPECT_NE(test::CalcErrorReport().find("Quasi-propulsive efficiency is not a finite number"),
            std::string::npos);
  EXPECT_EQ(p.speedPerformance->QuasiPropulsiveEfficiency(0), 0.77);
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST(PropellerAnalysis, ArithmeticFaultsReachTheCriticalErrorHandler) {
  // No speed of advance: the loading coefficients divide by J = 0.
  test::ScopedTestServices services;
  ProjectObjects p = OneSpeedWithoutInteraction(10, 0);
  EXPECT_FALSE(Analyse(p, 120, 0));
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(services.errors.errors[0].location, "calculating propulsion analysis");
  EXPECT_EQ(services.errors.errors[0].number, 11);
  EXPECT_TRUE(std::isfinite(p.speedPerformance->CoefPropulsorKTJ2(0)));
}

TEST(PropellerAnalysis, ObjectErrorsStopTheAnalysisWithTheirText) {
  test::ScopedTestServices services;
  ProjectObjects p = OneSpeedWithoutInteraction(10, 21119);
  p.propeller->LetDiameter(0);
  EXPECT_FALSE(Analyse(p, 120, 10));
  EXPECT_NE(test::CalcErrorReport().find("Propeller diameter"), std::string::npos);
  EXPECT_EQ(p.speedPerformance->PropulsorRPM(0), 0);
}

TEST(PropellerAnalysis, WaterjetHasNoAnalysisAndFailsNamingIt) {
  test::ScopedTestServices services;
  ProjectObjects p = OneSpeedWithoutInteraction(10, 21119);
  p.propulsion->LetPropulsorCalcType(clsMVPropulsion::kWaterjetData);
  p.speedPerformance->LetPowerBrakeTotal(500, 0, 0);
  EXPECT_EQ(FreeRun(p), 0);
  EXPECT_NE(test::CalcErrorReport().find("\"Waterjet data\""), std::string::npos);
  EXPECT_EQ(p.speedPerformance->TransportFactor(0), 0);
}

}  // namespace
}  // namespace varnel
