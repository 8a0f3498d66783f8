// The propulsion prediction driver: its settings, steps and engine step.
#include <gtest/gtest.h>

#include <string>

#include "PropulsionTestProject.h"
#include "prediction/modMVPropellerSizingWindow.h"
#include "prediction/modMVPropulsion.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

// Three speeds with their total drag, as the resistance prediction leaves them.
ProjectObjects ShipWithDrag() {
  ProjectObjects p = test::MakeShipProject();
  test::SetSpeedsKnots(*p.speedPerformance, {4, 5, 6});
  const double drag[] = {9000, 14000, 20000};
  for (int16_t i = 0; i < 3; ++i) p.speedPerformance->LetDragTotal(drag[i], i, 0);
  return p;
}

// Counts how often the prediction shows the sizing window.
class CountingSizingWindow final : public IPropellerSizingWindow {
 public:
  CountingSizingWindow() { SetPropellerSizingWindow(this); }
  ~CountingSizingWindow() override { SetPropellerSizingWindow(nullptr); }
  void ShowModal(ProjectObjects&) override { ++shown; }
  int shown = 0;
};

TEST(PropulsionDriver, FreeRunFillsEveryRowFromTheInteraction) {
  test::ScopedTestServices services;
  ProjectObjects p = ShipWithDrag();
  ASSERT_EQ(BuildPropulsionPrediction(p), 1) << test::CalcErrorReport();
  const clsMVSpeedPerformance& s = *p.speedPerformance;
  for (int16_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GT(s.WakeFraction(i), 0.1);
    // The propeller delivers the drag plus the thrust deduction, to 1 lbf.
    EXPECT_NEAR(s.PropulsorThrust(i, 0), s.DragTotal(i, 0) / (1 - s.ThrustDeduction(i)), 1.0);
    EXPECT_NEAR(s.TotalNetTowpull(i, 0), 0, 1.0);
    EXPECT_NEAR(s.CoefPropulsorJ(i) * s.PropulsorRPM(i) / 60 * 10,
                (1 - s.WakeFraction(i)) * s.Speed(i, 3), 1e-6);
    EXPECT_GT(s.PowerBrakeTotal(i, 0), 0);
    EXPECT_GT(s.TransportFactor(i), 0);
  }
  EXPECT_LT(s.PropulsorRPM(0), s.PropulsorRPM(1));
  EXPECT_LT(s.PropulsorRPM(1), s.PropulsorRPM(2));
}

TEST(PropulsionDriver, FormFactorAndRudderLocationAreSetBeforeAnyStep) {
  for (double formFactor : {0.0, -0.2}) {
    test::ScopedTestServices services;
    ProjectObjects p = ShipWithDrag();
    p.ittc78Expansion->LetHullFormFactor(formFactor);
    p.ittc78Expansion->LetRudderLocation(1);
    p.propellerSeries->LetCRPRudderLocation(0);
    p.propulsion->LetAnalysisTypeMethod(clsMVPropulsion::kAnalysisTowing);  // fails after
    EXPECT_EQ(BuildPropulsionPrediction(p), 0);
    EXPECT_EQ(p.ittc78Expansion->HullFormFactor(), 1.0);
    EXPECT_EQ(p.propellerSeries->CRPRudderLocation(), 1);
  }
}

// Analysis types without a computation fail naming themselves, before
// anything of the table is written.
TEST(PropulsionDriver, AnalysisTypesWithoutComputationFailVisibly) {
  const int32_t types[] = {clsMVPropulsion::kAnalysisTowing,
                           clsMVPropulsion::kAnalysisFixedEngineRPM,
                           clsMVPropulsion::kAnalysisAcceleration};
  const char* names[] = {"\"Towing\"", "\"Fixed engine RPM\"", "\"Acceleration\""};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(names[k]);
    test::ScopedTestServices services;
    ProjectObjects p = ShipWithDrag();
    test::InstallEngine(p);
    p.propulsion->LetAnalysisTypeMethod(types[k]);
    p.speedPerformance->LetPropulsorRPM(321, 1);
    p.speedPerformance->LetFuelRatePerEngine(12, 1);
    EXPECT_EQ(BuildPropulsionPrediction(p), 0);
    EXPECT_NE(test::CalcErrorReport().find(names[k]), std::string::npos);
    EXPECT_EQ(p.speedPerformance->PropulsorRPM(1), 321);
    EXPECT_EQ(p.speedPerformance->FuelRatePerEngine(1), 12);
    EXPECT_EQ(p.speedPerformance->WakeFraction(1), 0);
  }
}

TEST(PropulsionDriver, DefinedAnalysisKeepsTheEnteredOperatingPoint) {
  // The user's engine RPM and pitch stay; the brake power left in the table
  // is no power of this calculation, so the engine step reads none: no fuel
  // rate and no engine load.
  test::ScopedTestServices services;
  ProjectObjects p = ShipWithDrag();
  test::InstallEngine(p);
  p.propulsion->LetAnalysisTypeMethod(clsMVPropulsion::kAnalysisDefined);
  clsMVSpeedPerformance& s = *p.speedPerformance;
  for (int16_t i = 0; i < 3; ++i) {
    s.LetEngineRPM(1500 + 100 * i, i);
    s.LetCPMeanPitch(9 + i, i, 0);
    s.LetPowerBrakePerProp(400 + 100 * i, i, 0);
    s.LetFuelRatePerEngine(50, i);
    s.LetPercentEngineLoadFactor(40, i);
  }
  ASSERT_EQ(BuildPropulsionPrediction(p), 1) << test::CalcErrorReport();
  for (int16_t i = 0; i < 3; ++i) {
    EXPECT_EQ(s.EngineRPM(i), 1500 + 100 * i);
    EXPECT_EQ(s.CPMeanPitch(i, 0), 9 + i);
    EXPECT_EQ(s.PropulsorRPM(i), 0);  // no free run
    EXPECT_EQ(s.PercentEngineLoadFactor(i), 0);
    EXPECT_EQ(s.FuelRatePerEngine(i), 0);
  }
}

TEST(PropulsionDriver, EngineResultsFollowTheBrakePowerOfTheRun) {
  test::ScopedTestServices services;
  ProjectObjects p = ShipWithDrag();
  test::InstallEngine(p);
  p.propulsion->LetGearRatio(12);  // engine RPM within the curve
  ASSERT_EQ(BuildPropulsionPrediction(p), 1) << test::CalcErrorReport();
  const clsMVSpeedPerformance& s = *p.speedPerformance;
  for (int16_t i = 0; i < 3; ++i) {
    const double rpm = s.EngineRPM(i), power = s.PowerBrakePerProp(i, 0);
    EXPECT_NEAR(rpm, 12 * s.PropulsorRPM(i), 1e-6);
    EXPECT_NEAR(s.PercentEngineLoadFactor(i), power / 10, 1e-6);
    EXPECT_NEAR(s.FuelRatePerEngine(i),
                p.engine->GetFuelRateFromMaxPowerRPM(rpm) * power / p.engine->GetMaxPowerFromRPM(rpm),
                1e-6);
    EXPECT_GT(s.FuelRatePerEngine(i), 0);
  }
}

TEST(PropulsionDriver, EngineResultsOfAnEarlierEngineDoNotSurvive) {
  // Whatever the interaction setting, a project whose engine is no longer
  // selected (or has no description) gets no fuel rate or load.
  for (int32_t interaction : {clsMVPropulsion::kOff, clsMVPropulsion::kLock}) {
    for (bool clearDescription : {false, true}) {
      test::ScopedTestServices services;
      ProjectObjects p = ShipWithDrag();
      test::InstallEngine(p);
      p.propulsion->LetGearRatio(12);
      ASSERT_EQ(BuildPropulsionPrediction(p), 1) << test::CalcErrorReport();
      ASSERT_GT(p.speedPerformance->FuelRatePerEngine(2), 0);
      p.propulsion->LetPropulsionInteractionEnabled(interaction);
      if (clearDescription) {
        p.engine->LetDescription("");
      } else {
        p.propulsion->LetEngineFileIndex(0);
      }
      ASSERT_EQ(BuildPropulsionPrediction(p), 1) << test::CalcErrorReport();
      for (int16_t i = 0; i < 3; ++i) {
        EXPECT_EQ(p.speedPerformance->FuelRatePerEngine(i), 0);
        EXPECT_EQ(p.speedPerformance->PercentEngineLoadFactor(i), 0);
      }
    }
  }
}

// An engine without a rated power has no load (-1, shown empty) and still
// its curves' fuel rate; the Calculate names what is missing once, without
// a box and without a speed.
TEST(PropulsionDriver, AnEngineWithoutRatedPowerHasFuelButNoLoad) {
  test::ScopedTestServices services;
  ProjectObjects p = ShipWithDrag();
  test::InstallEngine(p);
  p.propulsion->LetGearRatio(12);
  p.engine->LetMaxRatedPower(0);
  p.speedPerformance->LetPercentEngineLoadFactor(55, 0);
  EXPECT_EQ(BuildPropulsionPrediction(p), 1) << test::CalcErrorReport();
  const std::string report = test::CalcErrorReport();
  EXPECT_NE(report.find("\tEngine rated power is not above 0; no engine load.\r\n"), std::string::npos) << report;
  EXPECT_EQ(report.find("Speed:"), std::string::npos) << report;
  EXPECT_TRUE(services.messages.messages.empty());
  for (int16_t i = 0; i < 3; ++i) {
    EXPECT_EQ(p.speedPerformance->PercentEngineLoadFactor(i), -1);
    EXPECT_GT(p.speedPerformance->FuelRatePerEngine(i), 0);
  }
}

TEST(PropulsionDriver, EngineCurvesAreCheckedOnceAndARefusedRepairFails) {
  // A curve point without RPM: the user is asked once whether to remove it.
  for (MessageAnswer answer : {MessageAnswer::Ok, MessageAnswer::Cancel}) {
    test::ScopedTestServices services;
    services.messages.answers.push_back(answer);
    ProjectObjects p = ShipWithDrag();
    test::InstallEngine(p);
    p.propulsion->LetGearRatio(12);
    p.engine->LetMaxPowerCount(4);
    p.engine->LetMaxPowerRPM(3, 0);
    p.engine->LetMaxPowerPower(3, -1, 300);
    const int32_t result = BuildPropulsionPrediction(p);
    EXPECT_EQ(services.messages.messages.size(), 1u);
    if (answer == MessageAnswer::Ok) {
      EXPECT_EQ(result, 1) << test::CalcErrorReport();
      EXPECT_EQ(p.engine->MaxPowerCount(), 3);
      EXPECT_GT(p.speedPerformance->FuelRatePerEngine(2), 0);
    } else {
      EXPECT_EQ(result, 0);
      EXPECT_NE(test::CalcErrorReport().find("Engine data is not fully defined"),
                std::string::npos);
      EXPECT_EQ(p.speedPerformance->FuelRatePerEngine(0), 0);
    }
  }
}

TEST(PropulsionDriver, SizingWindowOnlyForASizingTaskOfAPropellerWithSpeeds) {
  struct Case {
    const char* name;
    int32_t sizing;
    int32_t calcType;
    int16_t speeds;
    int shown;
  };
  const Case cases[] = {{"sizing task", clsMVPropellerSizing::kByThrust, 0, 3, 1},
                        {"no sizing task", clsMVPropellerSizing::kNoSizing, 0, 3, 0},
                        {"waterjet", clsMVPropellerSizing::kByPower, 3, 3, 0},
                        {"no speeds", clsMVPropellerSizing::kByTotalDrag, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::ScopedTestServices services;
    CountingSizingWindow window;
    ProjectObjects p = ShipWithDrag();
    p.speedPerformance->LetCount(c.speeds);
    p.propellerSizing->LetPropellerSizingIdentity(c.sizing);
    p.propulsion->LetPropulsorCalcType(c.calcType);
    BuildPropulsionPrediction(p);
    EXPECT_EQ(window.shown, c.shown);
  }
}

TEST(PropulsionDriver, AnEmptyTableSucceeds) {
  test::ScopedTestServices services;
  ProjectObjects p = test::MakeShipProject();
  test::InstallEngine(p);
  EXPECT_EQ(BuildPropulsionPrediction(p), 1) << test::CalcErrorReport();
  EXPECT_TRUE(services.messages.messages.empty());
}

TEST(PropulsionDriver, FailuresOfTheStepsNameTheStep) {
  struct Case {
    const char* name;
    std::string step;
    void (*change)(ProjectObjects&);
  };
  const Case cases[] = {
      {"interaction", "propulsion interaction coefficient calculation",
       [](ProjectObjects& p) { p.propulsion->LetPropulsionInteractionMethod(0); }},
      {"free run", "propulsion free-run analysis calculation",
       [](ProjectObjects& p) { p.propeller->LetDiameter(0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::ScopedTestServices services;
    ProjectObjects p = ShipWithDrag();
    c.change(p);
    EXPECT_EQ(BuildPropulsionPrediction(p), 0);
    EXPECT_NE(test::CalcErrorReport().find(c.step), std::string::npos);
  }
}

}  // namespace
}  // namespace varnel
