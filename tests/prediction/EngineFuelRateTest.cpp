#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/UserMessages.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "model/ProjectLifeCycle.h"
#include "model/clsMVEngine.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVSpeedPerformance.h"
#include "prediction/modMVPropulsion.h"
#include "prediction/modMVEngine.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

struct Point {
  double rpm, power, fuel;
};

// An engine of its own units (hp, gal/h): maximum-power points by
// decreasing RPM, defined-load points by decreasing power.
clsMVEngine MakeEngine(const std::vector<Point>& maxPower, const std::vector<Point>& definedLoad,
                       double ratedPower = 2500, double ratedRPM = 2200) {
  clsMVEngine engine;
  engine.LetDescription("Test engine");
  engine.LetMaxRatedPower(ratedPower);
  engine.LetMaxRatedRPM(ratedRPM);
  engine.LetMaxPowerCount(static_cast<int16_t>(maxPower.size()));
  for (int16_t i = 0; i < static_cast<int16_t>(maxPower.size()); ++i) {
    engine.LetMaxPowerRPM(i, static_cast<int16_t>(maxPower[i].rpm));
    engine.LetMaxPowerPower(i, -1, maxPower[i].power);
    engine.LetMaxPowerFuelRate(i, -1, maxPower[i].fuel);
  }
  engine.LetDefinedLoadCount(static_cast<int16_t>(definedLoad.size()));
  for (int16_t i = 0; i < static_cast<int16_t>(definedLoad.size()); ++i) {
    engine.LetDefinedLoadRPM(i, static_cast<int16_t>(definedLoad[i].rpm));
    engine.LetDefinedLoadPower(i, -1, definedLoad[i].power);
    engine.LetDefinedLoadFuelRate(i, -1, definedLoad[i].fuel);
  }
  return engine;
}

// At 1000 hp: the defined-load curve runs at N_dl 1500 RPM burning F_dl
// 100 gal/h; full load reaches 1000 hp at N_mp 1200 RPM burning F_mp 127.
const std::vector<Point> kMaxPower = {{2200, 2500, 250}, {1200, 1000, 127}, {800, 500, 80}};
const std::vector<Point> kDefinedLoad = {{2000, 2000, 200}, {1500, 1000, 100}, {1000, 500, 50}};

double FuelRate(const clsMVEngine& engine, double rpm, double power, int32_t analysisType,
                int32_t* result = nullptr) {
  double fuel = -99;
  const int32_t r = CalcEngineFuelConsumption(fuel, engine, rpm, power, 0, 0, analysisType);
  if (result != nullptr) *result = r;
  return fuel;
}

TEST(EngineFuelRate, DefinedLoadCurveMovedTowardsFullLoadAwayFromItsRPM) {
  const clsMVEngine engine = MakeEngine(kMaxPower, kDefinedLoad);
  struct Case {
    double rpm, fuel;
  };
  const Case cases[] = {{1500, 100}, {1400, 101}, {1200, 127}, {1800, 127},
                        {1150, 127}, {1850, 127}, {3500, 100}};
  for (int32_t analysisType : {0, 2, 4}) {
    for (const Case& c : cases) {
      int32_t result = 0;
      EXPECT_NEAR(FuelRate(engine, c.rpm, 1000, analysisType, &result), c.fuel, 1e-9)
          << c.rpm << " RPM, analysis " << analysisType;
      EXPECT_EQ(result, 1);
    }
  }
  // At or below the power of the lowest-RPM full-load point: the defined-load rate.
  EXPECT_NEAR(FuelRate(engine, 1800, 500, 0), 50, 1e-9);
}

TEST(EngineFuelRate, FullLoadRateScaledByThePowerUsed) {
  const clsMVEngine threePoints = MakeEngine(kMaxPower, kDefinedLoad);
  const clsMVEngine twoPoints = MakeEngine(kMaxPower, {kDefinedLoad[0], kDefinedLoad[1]});
  // 1800 RPM: full load 1900 hp burning 200.8 gal/h.
  const double scaled = 200.8 * 1000 / 1900;
  EXPECT_NEAR(FuelRate(threePoints, 1800, 1000, 1), scaled, 1e-9);  // towing
  EXPECT_NEAR(FuelRate(threePoints, 1800, 1000, 3), scaled, 1e-9);  // acceleration
  for (int32_t analysisType : {0, 1, 2, 3, 4}) {
    EXPECT_NEAR(FuelRate(twoPoints, 1800, 1000, analysisType), scaled, 1e-9) << analysisType;
    EXPECT_EQ(FuelRate(twoPoints, 0, 1000, analysisType), -1) << analysisType;
  }
  EXPECT_EQ(FuelRate(threePoints, 0, 1000, 1), -1);

  const clsMVEngine noFuelData =
      MakeEngine({{2200, 2500, 0}, {1200, 1000, 0}}, {});
  int32_t result = 0;
  EXPECT_EQ(FuelRate(noFuelData, 1800, 1000, 0, &result), -1);
  EXPECT_EQ(result, 1);
}

// A propeller sized to the engine's rated RPM runs it there at its design
// speed. The fixture's diesel burns 1400 gal/h for 6000 kW at 1000 RPM, the
// top of its maximum-power curve: the prediction's engine step gives a row
// at 1000 RPM and 1776.9 kW brake power 1400 x 1776.9 / 6000 gal/h, about
// 1569 L/h; just above the curve's top there is no rate (-1, shown "---").
TEST(EngineFuelRate, TheRowsAtTheRatedRpmShowTheirFuelRate) {
  test::ScopedTestServices services;
  ProjectLifeCycle life;
  ASSERT_TRUE(life.OpenProject(std::string(VARNEL_TEST_DATA_DIR) + "/app/CoastalShipPropulsion.mvvl"));
  ProjectObjects& p = life.Objects();
  clsMVSpeedPerformance& speeds = *p.speedPerformance;
  ASSERT_EQ(p.engine->MaxRatedRPM(), 1000);
  for (int16_t i = 0; i < speeds.count(); ++i) {
    speeds.LetEngineRPM(1000, i);
    speeds.LetPowerBrakePerProp(1776.9, i);
  }
  ASSERT_EQ(CalcEngineFuelRateAndLoad(*p.engine, speeds, clsMVPropulsion::kAnalysisFreeRun), 1);
  const double expected = 1400 * 1776.9 / 6000;
  for (int16_t i = 0; i < speeds.count(); ++i) {
    EXPECT_NEAR(speeds.FuelRatePerEngine(i, 0), expected, 1e-9) << i;
    EXPECT_NEAR(speeds.FuelRatePerEngine(i, 1), expected * 3.785, 1e-6) << i;  // L/h
  }
  EXPECT_EQ(FuelRate(*p.engine, 1000.001, 1776.9, clsMVPropulsion::kAnalysisFreeRun), -1);
}

TEST(EngineFuelRate, UnusableEngineOrAnalysisTypeIsACalculationError) {
  test::ScopedTestServices services;
  const clsMVEngine noRating = MakeEngine(kMaxPower, kDefinedLoad, 0, 2200);
  int32_t result = 1;
  EXPECT_EQ(FuelRate(noRating, 1500, 1000, 0, &result), -99);
  EXPECT_EQ(result, 0);
  ASSERT_TRUE(CompileCalcErrorMessage());
  EXPECT_NE(GetCalcErrorMessage().find("\tEngine data is not fully defined\r\n"),
            std::string::npos);
  EXPECT_TRUE(services.messages.messages.empty());  // the boxes are CheckEngineData's

  const clsMVEngine engine = MakeEngine(kMaxPower, kDefinedLoad);
  EXPECT_EQ(FuelRate(engine, 1500, 1000, 5, &result), -99);
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(CalcErrorsFound());
}

TEST(EngineDataCheck, BoxesForAMissingRatingAndTooFewPoints) {
  test::ScopedTestServices services;
  clsMVEngine engine = MakeEngine(kMaxPower, {}, 0, 0);
  engine.LetDescription("");
  EXPECT_FALSE(CheckEngineData(engine));
  EXPECT_EQ(engine.Description(), "Untitled Engine Object");
  ASSERT_EQ(services.messages.messages.size(), 2u);
  EXPECT_EQ(services.messages.messages[0].text,
            "The engine performance data requires a rated point. The calculation cannont proceed "
            "without a valid max rated power.");
  EXPECT_EQ(services.messages.messages[1].text,
            "The engine performance data requires a rated point. The calculation cannont proceed "
            "without a valid max rated RPM.");
  for (const auto& box : services.messages.messages) {
    EXPECT_EQ(box.title, "Engine Data Check");
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    EXPECT_EQ(box.icon, MessageIcon::Exclamation);
  }
  EXPECT_EQ(engine.Errors(), "\tEngine max rated power\r\n\tEngine rated RPM\r\n");

  struct Case {
    std::vector<Point> maxPower, definedLoad;
    const char* box;  // nullptr: usable
  };
  const Case cases[] = {
      {{kMaxPower[0]}, {},
       "The engine performance data requires atleast 2 performance points. The calculation "
       "cannont proceed without valid power and RPM data."},
      {kMaxPower, {kDefinedLoad[0]},
       "The engine defined load data requires atleast 2 performance points. The calculation "
       "cannont proceed without valid power and RPM data."},
      {kMaxPower, {}, nullptr},
      {{{2200, 2500, 250}, {1200, 1000, 0}}, {}, nullptr},  // no fuel data is valid
  };
  for (const Case& c : cases) {
    services.messages.messages.clear();
    clsMVEngine e = MakeEngine(c.maxPower, c.definedLoad);
    EXPECT_EQ(CheckEngineData(e), c.box == nullptr);
    if (c.box == nullptr) {
      EXPECT_TRUE(services.messages.messages.empty());
    } else {
      ASSERT_EQ(services.messages.messages.size(), 1u);
      EXPECT_EQ(services.messages.messages[0].text, c.box);
    }
  }
}

TEST(EngineDataCheck, InvalidPointsAreRemovedWhenTheUserAgrees) {
  test::ScopedTestServices services;
  const std::string maxPowerQuestion =
      "The engine performance data requires all performance points to have a positive value "
      "for RPM, power, and fuel rate. The invalid engine performance data will be removed. Do "
      "you wish to continue?";
  const std::string loadQuestion =
      "The engine defined load data requires all performance points to have a positive value "
      "for RPM, power, and fuel rate. The invalid defined load data will be removed. Do you "
      "wish to continue?";

  // A full-load point without RPM: OK removes it and keeps the order.
  clsMVEngine engine = MakeEngine({{2200, 2500, 250}, {0, 1800, 150}, {1200, 1000, 127},
                                   {800, 500, 80}},
                                  kDefinedLoad);
  EXPECT_TRUE(CheckEngineData(engine));
  ASSERT_EQ(services.messages.messages.size(), 1u);
  EXPECT_EQ(services.messages.messages[0].text, maxPowerQuestion);
  EXPECT_EQ(services.messages.messages[0].buttons, MessageButtons::OkCancel);
  ASSERT_EQ(engine.MaxPowerCount(), 3);
  const double expectedRPM[] = {2200, 1200, 800}, expectedPower[] = {2500, 1000, 500};
  for (int16_t i = 0; i < 3; ++i) {
    EXPECT_EQ(engine.MaxPowerRPM(i), expectedRPM[i]);
    EXPECT_EQ(engine.MaxPowerPower(i), expectedPower[i]);
  }

  // Cancel: false at once, the defined-load curve is not looked at.
  services.messages.messages.clear();
  services.messages.answers = {MessageAnswer::Cancel};
  clsMVEngine cancelled = MakeEngine({{2200, 2500, 250}, {1200, 0, 127}},
                                     {{2000, 2000, 200}, {1500, 0, 100}, {1000, 500, 50}});
  EXPECT_FALSE(CheckEngineData(cancelled));
  EXPECT_EQ(services.messages.messages.size(), 1u);
  EXPECT_EQ(cancelled.MaxPowerCount(), 2);

  // A fuel rate below 0 or above the most an engine burns (100,000 L/h,
  // here 30,000 gal/h) asks, and OK removes the point, as the box says. A
  // defined-load point of power 0 asks its own question.
  services.messages.messages.clear();
  clsMVEngine badFuel = MakeEngine({{2200, 2500, 250}, {1800, 2000, -5}, {1200, 1000, 127}, {800, 500, 30000}},
                                   {{2000, 2000, 200}, {1500, 0, 100}, {1000, 500, 50}});
  EXPECT_TRUE(CheckEngineData(badFuel));
  ASSERT_EQ(services.messages.messages.size(), 2u);
  EXPECT_EQ(services.messages.messages[0].text, maxPowerQuestion);
  EXPECT_EQ(services.messages.messages[1].text, loadQuestion);
  ASSERT_EQ(badFuel.MaxPowerCount(), 2);
  EXPECT_EQ(badFuel.MaxPowerRPM(0), 2200);
  EXPECT_EQ(badFuel.MaxPowerRPM(1), 1200);
  ASSERT_EQ(badFuel.DefinedLoadCount(), 2);
  EXPECT_EQ(badFuel.DefinedLoadPower(0), 2000);
  EXPECT_EQ(badFuel.DefinedLoadPower(1), 500);
}

}  // namespace
}  // namespace varnel
