#include <gtest/gtest.h>

#include <array>

#include "PropulsionTestObjects.h"
#include "core/VbError.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "model/clsMVEngine.h"
#include "model/modMVEngineCurves.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

using Slots = std::array<double, 10>;

TEST(EngineCurveSort, MaxPowerPointsByDecreasingRPMWithoutZeroRPM) {
  const struct {
    Slots rpm, power;
    int16_t count;
    Slots sortedRPM, sortedPower;
  } cases[] = {
      {{1200, 1800, 1500}, {300, 600, 450}, 3, {1800, 1500, 1200}, {600, 450, 300}},
      {{1800, 0, 1500}, {600, 0, 450}, 2, {1800, 1500}, {600, 450}},
      {{1800, 0, -5}, {600, 0, 7}, 2, {1800, -5}, {600, 7}},
      // Equal RPMs keep their order.
      {{1500, 1600, 1500}, {1, 2, 3}, 3, {1600, 1500, 1500}, {2, 1, 3}},
  };
  for (const auto& c : cases) {
    Slots rpm = c.rpm, power = c.power, fuel{};
    int16_t count = -1;
    SortMaxPowerCurvePoints(rpm, power, fuel, count);
    EXPECT_EQ(count, c.count);
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(rpm[i], c.sortedRPM[i]) << i;
      EXPECT_EQ(power[i], c.sortedPower[i]) << i;
    }
  }
}

TEST(EngineCurveSort, DefinedLoadPointsByDecreasingPowerDropOnlyEmptyPoints) {
  Slots rpm{0, 0, 1000, 1500}, power{100, 0, 0, 400}, fuel{1, 0, 2, 3};
  int16_t count = 0;
  SortDefinedLoadCurvePoints(rpm, power, fuel, count);
  EXPECT_EQ(count, 3);
  EXPECT_EQ((Slots{rpm[0], rpm[1], rpm[2]}), (Slots{1500, 0, 1000}));
  EXPECT_EQ((Slots{power[0], power[1], power[2]}), (Slots{400, 100, 0}));
  EXPECT_EQ((Slots{fuel[0], fuel[1], fuel[2]}), (Slots{3, 1, 2}));
  std::array<double, 9> shortArray{};
  EXPECT_THROW(SortDefinedLoadCurvePoints(shortArray, power, fuel, count), VbError);
}

// Max power 1000, 800, 500 hp at 2000, 1500, 1000 RPM, fuel 50, 40, 25 gal/h.
clsMVEngine ThreePointEngine() {
  clsMVEngine engine;
  engine.SetLinkedClasses(test::PropulsionObjects().units);
  engine.LetMaxPowerCount(3);
  const double rpm[] = {2000, 1500, 1000}, power[] = {1000, 800, 500}, fuel[] = {50, 40, 25};
  for (int16_t i = 0; i < 3; ++i) {
    engine.LetMaxPowerRPM(i, static_cast<int16_t>(rpm[i]));
    engine.LetMaxPowerPower(i, -1, power[i]);
    engine.LetMaxPowerFuelRate(i, -1, fuel[i]);
  }
  return engine;
}

TEST(Engine, ChecksAndPointsBeyondTheCount) {
  clsMVEngine engine = ThreePointEngine();
  EXPECT_EQ(engine.ImportFilePath(), "untitled.engn");
  EXPECT_EQ(engine.MaxRatedRPM(), 0);
  EXPECT_EQ(engine.MaxRatedRPM(), 0);
  EXPECT_EQ(engine.ParasiticLoad(), 0);
  EXPECT_EQ(engine.DefinedLoadCount(), 0);
  EXPECT_EQ(engine.Errors(), "\tEngine rated RPM\r\n");
  engine.LetParasiticLoad(-1);
  engine.ParasiticLoad();
  engine.LetMaxPowerCount(0);
  engine.MaxPowerCount();
  EXPECT_EQ(engine.Errors(), "\tParasitic load\r\n\tEngine max rated power count\r\n");

  engine.LetMaxPowerCount(2);  // slot 2 still holds a point
  EXPECT_EQ(engine.MaxPowerRPM(2), 0);
  EXPECT_EQ(engine.MaxPowerPower(2), 0);
  EXPECT_EQ(engine.MaxPowerRPMArray(), (std::vector<double>{2000, 1500}));
  engine.LetParasiticLoad(50);
  EXPECT_EQ(engine.NetMaxPowerPowerLessParasiticArray(), (std::vector<double>{950, 750}));
  engine.LetMaxPowerNetPower(0, -1, 900);
  EXPECT_EQ(engine.MaxPowerPower(0), 950);
  EXPECT_TRUE(engine.DefinedLoadPowerArray().empty());
  EXPECT_THROW(engine.LetMaxPowerRPM(10, 1), VbError);
  EXPECT_EQ(engine.MaxRatedRPMFieldName(), "Rated RPM:");
}

TEST(Engine, MaxPowerCurveQueries) {
  test::ScopedTestServices services;
  clsMVEngine engine = ThreePointEngine();
  const struct {
    double rpm, power, fuel;
  } byRPM[] = {{0, 0, 0},         {1750, 900, 45}, {2100, 1040, 0},
               {2000, 1000, 50},  {2000.001, 1000.0004, 0}, {1999.999, 999.9996, 49.99998},
               {1200, 620, 31},   {1000, 500, 25}};
  for (const auto& c : byRPM) {
    EXPECT_NEAR(engine.GetMaxPowerFromRPM(c.rpm), c.power, 1e-9) << c.rpm;
    EXPECT_NEAR(engine.GetFuelRateFromMaxPowerRPM(c.rpm), c.fuel, 1e-9) << c.rpm;
  }
  const struct {
    double power, rpm;
  } byPower[] = {{900, 1750}, {1000, 0}, {1200, 0}, {400, 1000 - 100.0 * 500 / 300}, {0, 0}};
  for (const auto& c : byPower) {
    EXPECT_NEAR(engine.GetRPMFromMaxPower(c.power), c.rpm, 1e-9) << c.power;
  }
  engine.LetParasiticLoad(50);
  EXPECT_NEAR(engine.GetNetMaxPowerFromRPM(1750), 850, 1e-9);
  engine.LetMaxPowerFuelRate(2, -1, 0);
  EXPECT_EQ(engine.GetFuelRateFromMaxPowerRPM(1200), 0);
  // A top segment without fuel data at either end gives none at the top RPM either.
  for (const int16_t point : {0, 1}) {
    clsMVEngine withoutFuel = ThreePointEngine();
    withoutFuel.LetMaxPowerFuelRate(point, -1, 0);
    EXPECT_EQ(withoutFuel.GetFuelRateFromMaxPowerRPM(2000), 0) << point;
  }
  EXPECT_NEAR(engine.GetMaxPowerFromRPM(1750, 1), 900 * 0.745699871582, 1e-6);

  engine.LetMaxPowerCount(1);
  EXPECT_EQ(engine.GetMaxPowerFromRPM(3000), 1000);
  EXPECT_EQ(engine.GetFuelRateFromMaxPowerRPM(2000), 0);  // one point: no segment
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST(Engine, DefinedLoadQueriesAndIntersection) {
  test::ScopedTestServices services;
  clsMVEngine engine = ThreePointEngine();
  double rpm = -1, power = -1;
  EXPECT_EQ(engine.GetIntersectionOfMaxPowerAndDefinedLoadCurves(rpm, power), 1);
  EXPECT_EQ(rpm, 0);
  EXPECT_EQ(power, 0);

  // Load line P = RPM - 900, with a point without fuel data in between.
  engine.LetDefinedLoadCount(3);
  const double loadRPM[] = {1800, 1500, 1200}, loadPower[] = {900, 600, 300},
               loadFuel[] = {45, 0, 15};
  for (int16_t i = 0; i < 3; ++i) {
    engine.LetDefinedLoadRPM(i, static_cast<int16_t>(loadRPM[i]));
    engine.LetDefinedLoadPower(i, -1, loadPower[i]);
    engine.LetDefinedLoadFuelRate(i, -1, loadFuel[i]);
  }
  EXPECT_NEAR(engine.GetRPMFromDefinedLoadPower(750), 1650, 1e-9);
  // The spline runs through the specific fuel rate, 0.05 gal/h per hp here.
  EXPECT_NEAR(engine.GetFuelRateFromDefinedLoadPower(600), 30, 1e-9);
  EXPECT_NEAR(engine.GetFuelRateFromDefinedLoadPower(600, -1, 1), 30 * 3.785, 1e-9);
  EXPECT_EQ(engine.GetRPMFromDefinedLoadPower(0), 0);

  EXPECT_EQ(engine.GetIntersectionOfMaxPowerAndDefinedLoadCurves(rpm, power), 1);
  EXPECT_NEAR(rpm, 1100 / 0.6, 1e-9);
  EXPECT_NEAR(power, 1100 / 0.6 - 900, 1e-9);
  EXPECT_FALSE(CalcErrorsFound());

  for (int16_t i = 0; i < 3; ++i) engine.LetDefinedLoadFuelRate(i, -1, 0);
  EXPECT_EQ(engine.GetFuelRateFromDefinedLoadPower(600), 0);
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST(Engine, UnitChangeConvertsPowersAndFuelRatesOnly) {
  test::PropulsionObjects set;
  clsMVEngine engine = ThreePointEngine();
  engine.SetLinkedClasses(set.units);
  engine.LetMaxRatedRPM(2000);
  engine.LetMaxRatedPower(1000);
  engine.LetParasiticLoad(20);
  engine.LetMaxPowerCount(2);  // slot 2 is no point
  const auto before = set.units->CopyClass();
  test::MakeMetric(*set.units);
  engine.ConvertAllData(*set.units, *before);
  EXPECT_EQ(engine.MaxRatedRPM(), 2000);
  EXPECT_EQ(engine.MaxPowerRPM(1), 1500);
  EXPECT_EQ(engine.MaxRatedPower(), 745.6998716);  // ten significant digits
  EXPECT_EQ(engine.ParasiticLoad(), 14.91399743);
  EXPECT_EQ(engine.MaxPowerPower(1), 596.5598973);
  EXPECT_EQ(engine.MaxPowerFuelRate(1), 151.4);
  engine.LetMaxPowerCount(3);
  EXPECT_EQ(engine.MaxPowerPower(2), 500);

  engine.LetMaxPowerCount(2);
  const auto metric = set.units->CopyClass();
  for (UnitQuantity q : clsMVUnits::FileOrder()) set.units->LetIndex(q, 0);
  engine.ConvertAllData(*set.units, *metric);
  EXPECT_TRUE(test::SameToTenDigits(engine.MaxRatedPower(), 1000));
  EXPECT_TRUE(test::SameToTenDigits(engine.ParasiticLoad(), 20));
  EXPECT_TRUE(test::SameToTenDigits(engine.MaxPowerPower(1), 800));
  EXPECT_TRUE(test::SameToTenDigits(engine.MaxPowerFuelRate(1), 40));
}

TEST(Engine, CopyAndClear) {
  clsMVEngine engine = ThreePointEngine();
  engine.LetDescription("Diesel");
  engine.LetMaxPowerCount(2);
  engine.MaxRatedRPM();
  auto copy = engine.CopyClass();
  EXPECT_NE(copy->Units(), engine.Units());
  EXPECT_EQ(copy->Errors(), "");
  EXPECT_EQ(copy->Description(), "Diesel");
  EXPECT_EQ(copy->MaxPowerPowerArray(), (std::vector<double>{1000, 800}));
  copy->LetMaxPowerCount(3);
  EXPECT_EQ(copy->MaxPowerPower(2), 0);  // slots beyond the count come over empty

  engine.ClearAllData();
  EXPECT_EQ(engine.ImportFilePath(), "");
  EXPECT_EQ(engine.Description(), "");
  EXPECT_EQ(engine.MaxPowerCount(), 0);
  EXPECT_EQ(engine.Errors(), "\tEngine max rated power count\r\n");
}

class EngineBlock : public ::testing::Test {
 protected:
  void Parse(const std::string& block) { file.ParseDocument("{\"Engine\": " + block + "}"); }
  test::ScopedTestServices services;
  clsMVFileJSON file;
  clsMVEngine engine;
};

TEST_F(EngineBlock, ReadingNormalisesTheCurves) {
  Parse(R"({"MaxPowerCount": 2, "DefinedLoadCount": 3,
            "MaxPower": {"RPM": [1800.5, 1801.5], "Power": [100, 0.30000000000000004],
                         "FuelRate": [1, 2]},
            "DefinedLoad": {"RPM": [0, 1000, 1200], "Power": [0, 0, 90], "FuelRate": [0, 0, 4]}})");
  engine.ReadFileBlock(file);
  EXPECT_EQ(engine.MaxPowerCount(), 2);
  EXPECT_EQ(engine.MaxPowerRPM(0), 1802);  // halves to even, then sorted
  EXPECT_EQ(engine.MaxPowerRPM(1), 1800);
  EXPECT_EQ(engine.MaxPowerPower(0), 0.3);  // fifteen significant digits
  EXPECT_EQ(engine.MaxPowerFuelRate(1), 1);
  // The point with neither RPM nor power is dropped.
  EXPECT_EQ(engine.DefinedLoadCount(), 2);
  EXPECT_EQ(engine.DefinedLoadRPMArray(), (std::vector<double>{1200, 1000}));
}

// A rated power or a curve's power or fuel rate that the base unit cannot hold (1.5e308 kW
// is about 2e308 hp; in a fuel rate unit of a thousand gallons an hour
// 1e308 is 1e311 gal/h) reads as 0 with one line for its list; the
// RPMs have no unit and read as they stand.
TEST_F(EngineBlock, CurveValuesTheBaseUnitCannotHoldReadAsZero) {
  engine.Units()->LetIndex(UnitQuantity::Power, 1);  // kW
  engine.Units()->SetUnitCustomData(UnitQuantity::FuelRate, "kgal/h", 0.001);
  engine.Units()->LetIndex(UnitQuantity::FuelRate, 2);
  Parse(R"({"MaxRatedPower": 1.5e308, "MaxPowerCount": 3, "DefinedLoadCount": 0,
            "MaxPower": {"RPM": [2000, 1500, 1000], "Power": [1.5e308, 800, 500],
                         "FuelRate": [50, 1e308, 1e308]}})");
  EXPECT_EQ(engine.ReadFileBlock(file), 0);
  const std::string errors = file.GetParserErrors();
  EXPECT_NE(errors.find("Engine \"Power\" [FloatArray: too large for its units: 1.5E+308]"), std::string::npos)
      << errors;
  EXPECT_NE(errors.find("Engine \"FuelRate\" [FloatArray: too large for its units: 1E+308]"), std::string::npos)
      << errors;
  // One line for each list (the second fuel rate adds none), one for the rated power.
  int lines = 0;
  for (size_t at = errors.find("too large"); at != std::string::npos; at = errors.find("too large", at + 1)) ++lines;
  EXPECT_EQ(lines, 3) << errors;
  EXPECT_NE(errors.find("Engine \"MaxRatedPower\" [Float: too large for its units: 1.5E+308]"), std::string::npos)
      << errors;
  EXPECT_EQ(engine.MaxRatedPower(), 0);
  EXPECT_EQ(engine.MaxPowerCount(), 3);
  EXPECT_EQ(engine.MaxPowerRPMArray(), (std::vector<double>{2000, 1500, 1000}));
  EXPECT_EQ(engine.MaxPowerPowerArray(), (std::vector<double>{0, 800, 500}));
  EXPECT_EQ(engine.MaxPowerFuelRateArray(), (std::vector<double>{50, 0, 0}));
}

TEST_F(EngineBlock, CountsFollowThePointsFound) {
  const struct {
    std::string rpm;
    int count;
    int16_t kept;
  } cases[] = {{"[2000, 1900, 1800, 1700, 0]", 5, 4},
               {"[2000, 1900, 1800, 1700, 1600, 1500, 1400, 1300, 1200, 1100, 1000, 900]", 12, 10},
               // Only the points below the file's count are taken.
               {"[2000, 1900]", 1, 1}};
  for (const auto& c : cases) {
    Parse("{\"MaxPowerCount\": " + std::to_string(c.count) + ", \"MaxPower\": {\"RPM\": " + c.rpm +
          "}}");
    engine.ReadFileBlock(file);
    EXPECT_EQ(engine.MaxPowerCount(), c.kept) << c.rpm;
  }
}

TEST_F(EngineBlock, RoundTripWritesTenSlotsPerArray) {
  clsMVEngine source = ThreePointEngine();
  source.LetDescription("Main engine");
  source.LetMaxRatedRPM(2000);
  source.LetMaxRatedPower(1000);
  source.LetParasiticLoad(15);
  source.LetDefinedLoadCount(2);
  source.LetDefinedLoadRPM(0, 1900);
  source.LetDefinedLoadPower(0, -1, 950);
  source.LetDefinedLoadRPM(1, 1300);
  source.LetDefinedLoadPower(1, -1, 310);
  EXPECT_EQ(source.WriteFileBlock(file), 1);
  EXPECT_EQ(test::BlockKeys(file, "Engine"),
            (std::vector<std::string>{"Description", "ImportFilePath", "MaxRatedRPM",
                                      "MaxRatedPower", "ParasiticLoad", "MaxPowerCount",
                                      "DefinedLoadCount", "MaxPower", "DefinedLoad"}));
  std::vector<double> power;
  clsMVHashTable& maxPower = *test::Block(file, "Engine").Item("MaxPower").AsTable();
  EXPECT_EQ(file.GetFloatArrayFromBlockTag(maxPower, "Power", power), 10);
  EXPECT_EQ(power, (std::vector<double>{1000, 800, 500, 0, 0, 0, 0, 0, 0, 0}));

  EXPECT_EQ(engine.ReadFileBlock(file), 1);
  EXPECT_EQ(engine.Description(), "Main engine");
  EXPECT_EQ(engine.MaxRatedPower(), 1000);
  EXPECT_EQ(engine.ParasiticLoad(), 15);
  EXPECT_EQ(engine.MaxPowerRPMArray(), (std::vector<double>{2000, 1500, 1000}));
  EXPECT_EQ(engine.MaxPowerFuelRateArray(), (std::vector<double>{50, 40, 25}));
  EXPECT_EQ(engine.DefinedLoadPowerArray(), (std::vector<double>{950, 310}));
}

TEST_F(EngineBlock, MissingBlockOlderKeyAndAnRPMBeyondItsPoint) {
  engine.LetDescription("x");
  EXPECT_EQ(engine.ReadFileBlock(file), 0);
  EXPECT_EQ(file.GetParserErrors(), "Missing: \"Engine\" [Group]");
  EXPECT_EQ(engine.Description(), "");
  EXPECT_EQ(engine.ImportFilePath(), "");

  Parse(R"({"FileNamePath": "old.eng"})");
  EXPECT_EQ(engine.ReadFileBlock(file), 0);
  EXPECT_EQ(engine.ImportFilePath(), "old.eng");
  EXPECT_NE(file.GetParserErrors().find("Engine \"ImportFilePath\" [String] (found)"),
            std::string::npos);

  // An RPM beyond the 16 bits of a point reads as 0 and is named; its
  // point is left out of the curve, and no error window comes.
  Parse(R"({"MaxPowerCount": 2, "MaxPower": {"RPM": [1200, 40000], "Power": [500, 800]}})");
  EXPECT_EQ(engine.ReadFileBlock(file), 0);
  EXPECT_TRUE(services.errors.errors.empty());
  EXPECT_NE(file.GetParserErrors().find("Engine \"RPM\" [FloatArray: out of range: 40000]"), std::string::npos)
      << file.GetParserErrors();
  ASSERT_EQ(engine.MaxPowerCount(), 1);
  EXPECT_EQ(engine.MaxPowerRPM(0), 1200);
}

}  // namespace
}  // namespace varnel
