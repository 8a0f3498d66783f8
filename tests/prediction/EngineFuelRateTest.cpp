#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/UserMessages.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "model/ProjectLifeCycle.h"
#include "model/EngineCurveCheck.h"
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

// The fuel rate reads the curves alone: an engine without a rating still
// burns its curves' fuel, and no box is shown. An analysis type without a
// method is a calculation error.
TEST(EngineFuelRate, TheRatingIsNotReadAndAnUnknownAnalysisTypeIsAnError) {
  test::ScopedTestServices services;
  const clsMVEngine noRating = MakeEngine(kMaxPower, kDefinedLoad, 0, 0);
  int32_t result = 0;
  EXPECT_NEAR(FuelRate(noRating, 1500, 1000, 0, &result), 100, 1e-9);
  EXPECT_EQ(result, 1);
  EXPECT_FALSE(CalcErrorsFound());
  EXPECT_TRUE(services.messages.messages.empty());

  const clsMVEngine engine = MakeEngine(kMaxPower, kDefinedLoad);
  EXPECT_EQ(FuelRate(engine, 1500, 1000, 5, &result), -99);
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(CalcErrorsFound());
}

// Why a speed has no fuel rate, by method and RPM. The scaled full-load
// method (towing) extends the maximum-power curve below its lowest point
// (800 RPM, 500 hp; 1.25 hp an RPM along its lowest segment) while the
// extension can deliver the power; the defined-load method keeps its own
// rate there. Above the highest RPM neither curve gives full-load fuel.
TEST(EngineFuelRate, BelowAndAboveTheMaximumPowerCurve) {
  test::ScopedTestServices services;
  const clsMVEngine engine = MakeEngine(kMaxPower, kDefinedLoad);
  const clsMVEngine noLoadCurve = MakeEngine(kMaxPower, {});
  struct Case {
    const char* name;
    const clsMVEngine* engine;
    int32_t analysisType;
    double rpm, power;
    double fuel;  // -1: none
    NoFuelRate why;
    double maxPower;
  } cases[] = {
      // 700 RPM: the extension gives 375 hp and 68.25 gal/h at full load.
      {"extension delivers", &engine, 1, 700, 300, 68.25 * 300 / 375, NoFuelRate::None, 0},
      {"extension just delivers", &engine, 1, 700, 374.9, 68.25 * 374.9 / 375, NoFuelRate::None, 0},
      {"extension falls short", &engine, 1, 700, 376, -1, NoFuelRate::BelowMaxPowerCurve, 375},
      {"extension below 0", &engine, 1, 300, 50, -1, NoFuelRate::BelowMaxPowerCurve, -125},
      {"no load curve, free run", &noLoadCurve, 0, 500, 300, -1, NoFuelRate::BelowMaxPowerCurve, 125},
      {"at the lowest point", &engine, 1, 800, 500, 80, NoFuelRate::None, 0},
      {"defined load below the curve", &engine, 0, 500, 300, -2, NoFuelRate::None, 0},
      {"above the highest RPM", &noLoadCurve, 0, 2300, 2000, -1, NoFuelRate::AboveMaxPowerCurve, 0},
      {"at the highest RPM", &noLoadCurve, 0, 2200, 2500, 250, NoFuelRate::None, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double fuel = -99;
    NoFuelRateAt none;
    ASSERT_EQ(CalcEngineFuelConsumption(fuel, *c.engine, c.rpm, c.power, 0, 0, c.analysisType, &none), 1);
    if (c.fuel == -2) {
      EXPECT_NEAR(fuel, c.engine->GetFuelRateFromDefinedLoadPower(c.power, 0, 0), 1e-9);
      EXPECT_GT(fuel, 0);
    } else {
      EXPECT_NEAR(fuel, c.fuel, 1e-9);
    }
    EXPECT_EQ(none.why, c.why);
    if (c.why == NoFuelRate::BelowMaxPowerCurve) {
      EXPECT_NEAR(none.maxPower, c.maxPower, 1e-9);
    }
  }
}

// A full-load curve whose power peaks before its top (a high-speed diesel's
// 1,500 kW at 2,000 RPM, 1,480 kW at its rated 2,100) serves the reading at
// an RPM, so the scaled method gives fuel; the RPM at a power, which the
// defined-load method reads, it cannot give, and is named for that reading.
// A curve of one RPM at two powers serves neither.
TEST(EngineFuelRate, ACurveIsRefusedOnlyForTheReadingItCannotServe) {
  test::ScopedTestServices services;
  const std::vector<Point> dipping = {
      {2100, 1480, 100}, {2000, 1500, 98}, {1800, 1390, 90}, {1500, 1100, 72}, {1200, 760, 50}};
  const clsMVEngine alone = MakeEngine(dipping, {}, 1480, 2100);
  EXPECT_EQ(MaxPowerCurveUnusable(alone, MaxPowerReading::AtRPM), "");
  EXPECT_EQ(MaxPowerCurveUnusable(alone, MaxPowerReading::AtPower),
            "its power falls from 1,500 hp at 2,000 RPM to 1,480 hp at 2,100 RPM");
  EXPECT_EQ(EngineNoFuelRateNote(alone, 0), "");
  for (const int32_t analysisType : {0, 1, 2, 3, 4}) {
    EXPECT_NEAR(FuelRate(alone, 2050, 1000, analysisType), 99 * 1000 / 1490., 1e-9) << analysisType;
  }

  const clsMVEngine withLoadCurve =
      MakeEngine(dipping, {{2100, 1480, 100}, {1800, 900, 60}, {1500, 500, 35}}, 1480, 2100);
  const std::string atPower =
      "Engine maximum-power curve is not usable for the RPM at a power, which the fuel rate along the "
      "defined-load curve reads: its power falls from 1,500 hp at 2,000 RPM to 1,480 hp at 2,100 RPM; no "
      "fuel rate.";
  EXPECT_EQ(EngineNoFuelRateNote(withLoadCurve, 0), atPower);
  NoFuelRateAt none;
  double fuel = 0;
  ASSERT_EQ(CalcEngineFuelConsumption(fuel, withLoadCurve, 1900, 1000, 0, 0, 0, &none), 1);
  EXPECT_EQ(fuel, -1);
  EXPECT_EQ(none.why, NoFuelRate::EngineData);
  // Towing reads it at the RPM alone.
  EXPECT_EQ(EngineNoFuelRateNote(withLoadCurve, 1), "");
  EXPECT_GT(FuelRate(withLoadCurve, 1900, 1000, 1), 0);

  std::vector<Point> twoPowersAtOneRPM = dipping;
  twoPowersAtOneRPM[1].rpm = 2100;
  const clsMVEngine neither = MakeEngine(twoPowersAtOneRPM, {}, 1480, 2100);
  EXPECT_EQ(EngineNoFuelRateNote(neither, 1),
            "Engine maximum-power curve is not usable: the points at 1,480 and 1,500 hp have the same RPM; no "
            "fuel rate.");
  EXPECT_EQ(FuelRate(neither, 1900, 1000, 1), -1);
}

// What the Calculate tells of an engine as a whole, once.
TEST(EngineFuelRate, EngineDataNotesNameWhatIsMissing) {
  test::ScopedTestServices services;
  const std::string noPower = "Engine rated power is not above 0; no engine load.";
  const std::string noRPM = "Engine rated RPM is not above 0; no engine RPM is checked against it.";
  const std::string onePoint =
      "Engine maximum-power curve is not usable: fewer than two points with RPM and power above 0; no fuel "
      "rate.";
  const std::string loadCurveOnePoint =
      "Engine defined load curve is not usable: fewer than two points with RPM and power above 0; fuel rate "
      "from the maximum-power curve.";
  struct Case {
    const char* name;
    clsMVEngine engine;
    int32_t analysisType;
    std::vector<std::string> notes;
  } cases[] = {
      {"complete", MakeEngine(kMaxPower, kDefinedLoad), 0, {}},
      {"two defined-load points", MakeEngine(kMaxPower, {kDefinedLoad[0], kDefinedLoad[1]}), 0, {}},
      {"no rating", MakeEngine(kMaxPower, kDefinedLoad, 0, 0), 0, {noPower, noRPM}},
      {"known by its rating", MakeEngine({kMaxPower[0]}, {}), 0, {onePoint}},
      {"no maximum-power curve", MakeEngine({}, {}, 6000, 0), 1, {noRPM, onePoint}},
      {"one defined-load point, free run", MakeEngine(kMaxPower, {kDefinedLoad[0]}), 0, {loadCurveOnePoint}},
      {"one defined-load point, towing", MakeEngine(kMaxPower, {kDefinedLoad[0]}), 1, {}},
      {"no fuel data", MakeEngine({{2200, 2500, 0}, {1200, 1000, 0}}, {}), 1,
       {"Engine maximum-power curve holds no fuel rate; no fuel rate."}},
      {"no fuel data along the defined load",
       MakeEngine(kMaxPower, {{2000, 2000, 0}, {1500, 1000, 0}, {1000, 500, 0}}), 0,
       {"Engine defined load curve holds no fuel rate; no fuel rate."}},
      {"no fuel data along the defined load, towing",
       MakeEngine(kMaxPower, {{2000, 2000, 0}, {1500, 1000, 0}, {1000, 500, 0}}), 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EngineDataNotes(c.engine, c.analysisType), c.notes);
  }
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
