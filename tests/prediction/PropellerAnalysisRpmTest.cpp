// The equilibrium RPM for a required thrust.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "PropulsionTestProject.h"
#include "prediction/modMVPropellerAnalysisFreeRun.h"
#include "prediction/modMVPropellerSeries.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

int32_t SolveRPM(ProjectObjects& p, double& rpm, double thrust, double va, double& pitch,
                 double etaR = 1) {
  return CalcRPMForThrust(rpm, thrust, *p.waterProperties, *p.propulsion, *p.propeller,
                          *p.propellerSeries, va, etaR, pitch, *p.engine);
}

// The thrust of the project's B-series propeller (10 ft, P/D 1, AE/A0 0.55,
// 4 blades, no cup or corrections) at an RPM.
double BSeriesThrust(double rpm, double va) {
  const double n = rpm / 60;
  double KT = 0;
  CalcBSeriesKT(KT, va / (n * 10), 1.0, 0.55, 4);
  return KT * test::kSeaDensity * n * n * 1e4;
}

TEST(RPMForThrust, SolvesToTheToleranceOfTheThrust) {
  struct Case {
    double thrust, va, tolerance;
  };
  // Below 100 lbf to 0.1 lbf, up to 100 000 lbf to 1 lbf, above to 1e-5 T.
  const Case cases[] = {{40, 1, 0.1},        {99, 2, 0.1},          {150, 2, 1},
                        {21119, 10, 1},      {90000, 10, 1},        {500000, 30, 5},
                        {2.0e6, 40, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.thrust);
    test::ScopedTestServices services;
    ProjectObjects p = test::MakeShipProject();
    double rpm = 0, pitch = 0;
    ASSERT_EQ(SolveRPM(p, rpm, c.thrust, c.va, pitch), kRPMSolved) << test::CalcErrorReport();
    EXPECT_EQ(pitch, 10);  // 0 asked for the mean pitch
    EXPECT_NEAR(BSeriesThrust(rpm, c.va), c.thrust, c.tolerance) << rpm;
    // Inside the series' J range.
    EXPECT_GT(c.va / (rpm / 60 * 10), 0.05);
    EXPECT_LT(c.va / (rpm / 60 * 10), 1.0);
  }
}

TEST(RPMForThrust, AGivenPitchIsUsed) {
  test::ScopedTestServices services;
  ProjectObjects p = test::MakeShipProject();
  double rpm = 0, pitch = 8;
  ASSERT_EQ(SolveRPM(p, rpm, 21119, 10, pitch), kRPMSolved) << test::CalcErrorReport();
  EXPECT_EQ(pitch, 8);
  const double n = rpm / 60;
  double KT = 0;
  CalcBSeriesKT(KT, 10 / (n * 10), 0.8, 0.55, 4);
  EXPECT_NEAR(KT * test::kSeaDensity * n * n * 1e4, 21119, 1);
}

TEST(RPMForThrust, TheBracketSearchIsBounded) {
  // An advance speed so high that the search would climb 0.1 rev/s at a
  // time for thousands of steps before leaving the J range.
  test::ScopedTestServices services;
  ProjectObjects p = test::MakeShipProject();
  double rpm = 0, pitch = 0;
  EXPECT_EQ(SolveRPM(p, rpm, 1e15, 1500, pitch), kRPMFailed);
  // The cause names what the solution computed from; its own text follows.
  const std::string report = test::CalcErrorReport();
  const size_t cause = report.find("\tComputed from: thrust per propeller ");
  EXPECT_NE(cause, std::string::npos) << report;
  EXPECT_NE(report.find("diameter 10 ft, P/D 1, AE/A0 0.55, blade count 4", cause), std::string::npos) << report;
  EXPECT_NE(report.find("\r\n\tequilibrium RPM bracket search [max iterations]\r\n", cause), std::string::npos)
      << report;
  EXPECT_EQ(rpm, 0);
}

// KT-KQ data with KT = 0.5 J^2: the thrust KT rho n^2 D^4 = 0.5 rho Va^2 D^2
// is the same at every RPM, 9952 lbf at 10 ft/s for the 10 ft propeller.
// KQ = 0.1 J^2 keeps the open-water efficiency, 0.8 J, below 1.
class ThrustIndependentOfRPM : public ::testing::Test {
 protected:
  void SetUp() override {
    auto data = std::make_shared<UserKTKQData>();
    for (int i = 0; i <= 16; ++i) {
      const double J = 0.1 + 0.05 * i;
      data->J.push_back(J);
      data->KT.push_back(0.5 * J * J);
      data->KQ.push_back(0.1 * J * J);
    }
    data->pitchRatio = 1;
    data->areaRatio = 0.55;
    SetUserKTKQData(data);
    p.propulsion->LetPropulsorCalcType(clsMVPropulsion::kKTKQData);
  }
  void TearDown() override { SetUserKTKQData(nullptr); }

  test::ScopedTestServices services;
  ProjectObjects p = test::MakeShipProject();
};

TEST_F(ThrustIndependentOfRPM, AThrustOutOfReachIsNotSolved) {
  double rpm = -5, pitch = 0;
  EXPECT_EQ(SolveRPM(p, rpm, 21119, 10, pitch), kRPMNotConverged);
  EXPECT_EQ(rpm, -5);
}

TEST_F(ThrustIndependentOfRPM, AnUnsolvedRowIsAnErrorAtItsSpeedNotThePreviousRowsRPM) {
  // Row 0 needs what the propeller gives at any RPM; row 1 more.
  p.propulsion->LetPropulsionInteractionEnabled(clsMVPropulsion::kOff);
  p.speedPerformance->LetCount(2);
  for (int16_t i = 0; i < 2; ++i) {
    p.speedPerformance->LetSpeed(10, i, 3);
    p.speedPerformance->LetWakeFraction(0, i);
    p.speedPerformance->LetThrustDeduction(0, i);
    p.speedPerformance->LetRelRotEfficiency(1, i);
    p.speedPerformance->LetPropulsorRPM(-7, i);
  }
  p.speedPerformance->LetDragTotal(0.5 * test::kSeaDensity * 100 * 100, 0, 0);
  p.speedPerformance->LetDragTotal(21119, 1, 0);
  EXPECT_EQ(CalcPropulsionFreeRun(*p.waterProperties, *p.hull, *p.propulsion, *p.propeller,
                                  *p.propellerSeries, *p.waterjet, *p.engine, *p.speedPerformance),
            0);
  const std::string report = test::CalcErrorReport();
  EXPECT_NE(report.find("equilibrium RPM not converged"), std::string::npos) << report;
  EXPECT_GT(p.speedPerformance->PropulsorRPM(0), 0);
  // The refused row keeps nothing: neither the previous row's RPM nor its own.
  EXPECT_EQ(p.speedPerformance->PropulsorRPM(1), 0);
  EXPECT_EQ(p.speedPerformance->SpeedIndex(), 1);
}

// The start point is looked for from the top of the J range down; data
// whose KT is negative everywhere fail there instead of searching for ever.
TEST(RPMForThrust, NoStartPointWithPositiveCoefficientsFails) {
  auto data = std::make_shared<UserKTKQData>();
  for (int i = 0; i <= 16; ++i) {
    data->J.push_back(0.1 + 0.05 * i);
    data->KT.push_back(-0.1);
    data->KQ.push_back(0.02);
  }
  data->pitchRatio = 1;
  data->areaRatio = 0.55;
  SetUserKTKQData(data);
  test::ScopedTestServices services;
  ProjectObjects p = test::MakeShipProject();
  p.propulsion->LetPropulsorCalcType(clsMVPropulsion::kKTKQData);
  double rpm = -5, pitch = 0;
  EXPECT_EQ(SolveRPM(p, rpm, 21119, 10, pitch), kRPMFailed);
  SetUserKTKQData(nullptr);
  EXPECT_NE(test::CalcErrorReport().find("no advance coefficient with positive KT and KQ"),
            std::string::npos);
  EXPECT_EQ(rpm, -5);
}

TEST(RPMForThrust, InputsThatStopTheSolution) {
  struct Case {
    std::string message;
    double etaR;
    std::function<void(ProjectObjects&)> change;
  };
  auto cpp = [](ProjectObjects& p) {
    p.propeller->LetPropellerType(clsMVPropeller::kCPP);
    p.propulsion->LetCPPMethod(0);
    p.propulsion->LetGearRatio(2);
    p.propulsion->LetFixedEngineRPM(1800);
  };
  const Case cases[] = {
      {"Waterjets not used in propeller RPM solution", 1,
       [](ProjectObjects& p) { p.propulsion->LetPropulsorCalcType(3); }},
      {"Propeller diameter", 1, [](ProjectObjects& p) { p.propeller->LetDiameter(0); }},
      {"Water density", 1, [](ProjectObjects& p) { p.waterProperties->LetDensity(0); }},
      {"Relative-rotative efficiency", 0, cpp},
      {"Gear ratio", 1,
       [&](ProjectObjects& p) {
         cpp(p);
         p.propulsion->LetGearRatio(0);
       }},
      {"Fixed engine RPM", 1,
       [&](ProjectObjects& p) {
         cpp(p);
         p.propulsion->LetFixedEngineRPM(0);
       }},
      {"propeller sizing", 1,
       [&](ProjectObjects& p) {
         cpp(p);
         p.propulsion->LetCPPMethod(7);  // no such method
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    test::ScopedTestServices services;
    ProjectObjects p = test::MakeShipProject();
    c.change(p);
    double rpm = -5, pitch = 0;
    EXPECT_EQ(SolveRPM(p, rpm, 21119, 10, pitch, c.etaR), kRPMFailed);
    EXPECT_NE(test::CalcErrorReport().find(c.message), std::string::npos);
    EXPECT_EQ(rpm, -5);
  }
}

}  // namespace
}  // namespace varnel
