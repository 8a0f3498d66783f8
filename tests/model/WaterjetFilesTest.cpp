#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "PropulsionTestObjects.h"
#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "model/clsMVWaterjet.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

class WaterjetBlock : public ::testing::Test {
 protected:
  void Parse(const std::string& members) {
    file.ParseDocument("{\"Waterjet\": {" + members + "}}");
  }
  test::ScopedTestServices services;
  clsMVFileJSON file;
  clsMVWaterjet jet;
};

TEST_F(WaterjetBlock, MissingBlockAndOlderKey) {
  jet.LetDescription("x");
  jet.LetPowerSeriesCount(2);
  EXPECT_EQ(jet.ReadFileBlock(file), 0);
  EXPECT_EQ(file.GetParserErrors(), "Missing: \"Waterjet\" [Group]");
  EXPECT_EQ(jet.Description(), "");
  EXPECT_EQ(jet.ImportFilePath(), "");
  EXPECT_EQ(jet.PowerSeriesCount(), 0);
  EXPECT_TRUE(file.ParsedTable()->Item("Waterjet").IsTable());

  clsMVFileJSON older;
  older.ParseDocument(R"({"Waterjet": {"FileNamePath": "old.wjet"}})");
  EXPECT_EQ(jet.ReadFileBlock(older), 0);
  EXPECT_EQ(jet.ImportFilePath(), "old.wjet");
  EXPECT_NE(older.GetParserErrors().find("Waterjet \"ImportFilePath\" [String] (found)"),
            std::string::npos);
}

TEST_F(WaterjetBlock, SeriesCountsAndArrays) {
  Parse(R"("PowerSeries": {"Count": 2,
             "0": {"Power": 500, "Count": 4, "Speed": [1, 2, 3, 4, 5, 6], "Thrust": [10, 20],
                   "CavitationZone": ["TRUE", "false", "maybe", "True"]},
             "1": {"Power": 300, "Count": 0}})");
  jet.ReadFileBlock(file);
  EXPECT_EQ(jet.PowerSeriesCount(), 2);
  EXPECT_EQ(jet.PerformanceCount(0), 4);
  EXPECT_EQ(jet.SpeedArray(0), (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(jet.Thrust(0, 1), 20);
  EXPECT_TRUE(jet.CavZoneStatus(0, 0));
  EXPECT_FALSE(jet.CavZoneStatus(0, 2));
  EXPECT_TRUE(jet.CavZoneStatus(0, 3));
  jet.LetPerformanceCount(0, 6);
  EXPECT_EQ(jet.Speed(0, 5), 6);  // read into the slot behind the count
  EXPECT_EQ(jet.PerformanceCount(1), 0);
  const std::string errors = file.GetParserErrors();
  EXPECT_EQ(errors.find("FloatArray"), std::string::npos);  // series 1's arrays are not read
  EXPECT_TRUE(services.messages.warnings.empty());
}

// A series' speed or thrust that the base unit cannot hold (1e308 m/s is
// about 1.9e308 kt, 1e308 kN about 2.2e310 lbf) reads as 0 with one line for
// its list, as the impeller diameter does (1e308 m is 3.3e308 ft); the
// list's other values read as they stand.
TEST_F(WaterjetBlock, SeriesValuesTheBaseUnitCannotHoldReadAsZero) {
  jet.Units()->LetIndex(UnitQuantity::Speed, 2);  // m/s
  jet.Units()->LetIndex(UnitQuantity::Force, 3);  // kN
  jet.Units()->LetIndex(UnitQuantity::PropLength, 1);  // m
  Parse(R"("ImpellerDiameter": 1e308, "PowerSeries": {"Count": 1,
             "0": {"Power": 500, "Count": 3, "Speed": [1e308, 2, 3], "Thrust": [10, -1e308, 30],
                   "CavitationZone": ["False", "False", "False"]}})");
  jet.ReadFileBlock(file);
  const std::string errors = file.GetParserErrors();
  EXPECT_NE(errors.find("Waterjet \"Speed\" [FloatArray: too large for its units: 1E+308]"), std::string::npos)
      << errors;
  EXPECT_NE(errors.find("Waterjet \"Thrust\" [FloatArray: too large for its units: -1E+308]"), std::string::npos)
      << errors;
  EXPECT_NE(errors.find("Waterjet \"ImpellerDiameter\" [Float: too large for its units: 1E+308]"), std::string::npos)
      << errors;
  EXPECT_EQ(jet.ImpellerDiameter(), 0);
  EXPECT_EQ(jet.SpeedArray(0), (std::vector<double>{0, 2, 3}));
  EXPECT_EQ(jet.ThrustArray(0), (std::vector<double>{10, 0, 30}));
}

TEST_F(WaterjetBlock, CountsAboveTenAreCutWithAWarning) {
  Parse(R"("PowerSeries": {"Count": 12, "0": {"Power": 1, "Count": 11}},
           "Impeller": {"Count": 11})");
  jet.ReadFileBlock(file);
  EXPECT_EQ(jet.PowerSeriesCount(), 10);
  EXPECT_EQ(jet.PerformanceCount(0), 10);
  EXPECT_EQ(jet.ImpellerCount(), 10);
  ASSERT_EQ(services.messages.warnings.size(), 3u);
  EXPECT_EQ(services.messages.warnings[0].message,
            "This file contains more than 10 power series. The additional power series have "
            "been removed.");
  EXPECT_EQ(services.messages.warnings[0].kind, WarningKind::DataError);
  EXPECT_EQ(services.messages.warnings[0].location, "Waterjet Import");
  EXPECT_FALSE(test::Block(file, "Waterjet").Item("PowerSeries").AsTable()->Exists("10"));
}

// Every slot up to the last named one is written, an unnamed one among them
// with its empty name: each impeller keeps its slot and the index its impeller.
TEST_F(WaterjetBlock, RoundTripKeepsEveryNamedImpellerInItsSlot) {
  jet.LetDescription("Jet");
  jet.LetImpellerDefinitionIndex(1);
  jet.LetImpellerDiameter(0.55);
  jet.LetShaftAngleDeg(2.5);
  jet.LetPowerSeriesCount(1);
  jet.LetPower(0, -1, 800);
  jet.LetPerformanceCount(0, 2);
  jet.LetSpeed(0, 1, -1, 30);
  jet.LetThrust(0, 1, -1, 9000);
  jet.LetCavZoneStatus(0, 1, true);
  jet.LetImpellerName(0, "A");
  jet.LetImpellerName(2, "C");
  jet.LetImpellerCorrectedRPM(1, 1950);
  jet.LetSpeedCorrection(1);
  jet.LetImpellerIndex(2);
  EXPECT_EQ(jet.WriteFileBlock(file), 1);
  EXPECT_EQ(jet.ImpellerCount(), 3);
  EXPECT_EQ(test::BlockKeys(file, "Waterjet"),
            (std::vector<std::string>{"Description", "ImportFilePath", "ImpellerDefinition",
                                      "ImpellerDiameter", "MaxRatedRPM", "MaxRatedPower",
                                      "AngleShaftDeg", "ZShaftAboveBottomAtTr", "PowerSeries",
                                      "Impeller"}));
  clsMVHashTable& impellers = *test::Block(file, "Waterjet").Item("Impeller").AsTable();
  EXPECT_EQ(impellers.Keys(),
            (std::vector<std::string>{"Count", "Index", "SpeedCorrection", "0", "1", "2"}));

  clsMVWaterjet back;
  EXPECT_EQ(back.ReadFileBlock(file), 1);
  EXPECT_EQ(back.Description(), "Jet");
  EXPECT_EQ(back.ImpellerDefinitionIndex(), 1);
  EXPECT_EQ(back.ImpellerDiameter(), 0.55);
  EXPECT_EQ(back.ShaftAngleDeg(), 2.5);
  EXPECT_EQ(back.Power(0), 800);
  EXPECT_EQ(back.Thrust(0, 1), 9000);
  EXPECT_TRUE(back.CavZoneStatus(0, 1));
  EXPECT_FALSE(back.CavZoneStatus(0, 0));
  ASSERT_EQ(back.ImpellerCount(), 3);
  EXPECT_EQ(back.ImpellerName(0), "A");
  EXPECT_EQ(back.ImpellerName(1), "");
  EXPECT_EQ(back.ImpellerCorrectedRPM(1), 1950);
  EXPECT_EQ(back.ImpellerName(2), "C");
  EXPECT_EQ(back.ImpellerIndex(), 2);
  EXPECT_EQ(back.ImpellerName(back.ImpellerIndex()), "C");
  EXPECT_EQ(back.SpeedCorrection(), 1);
}

TEST_F(WaterjetBlock, RewritingKeepsOrderAndLeftoverTables) {
  Parse(R"("Impeller": {"Count": 0}, "Description": "Old",
           "PowerSeries": {"Count": 4, "0": {}, "1": {}, "2": {}, "3": {"Power": 7}})");
  jet.ReadFileBlock(file);
  jet.LetPowerSeriesCount(3);
  jet.WriteFileBlock(file);
  const auto keys = test::BlockKeys(file, "Waterjet");
  EXPECT_EQ(keys[0], "Impeller");
  EXPECT_EQ(keys[1], "Description");
  clsMVHashTable& series = *test::Block(file, "Waterjet").Item("PowerSeries").AsTable();
  EXPECT_EQ(series.Keys(), (std::vector<std::string>{"Count", "0", "1", "2", "3"}));
  EXPECT_EQ(file.GetFloatFromBlockTag(*series.Item("3").AsTable(), "Power"), 7);
}

class WaterjetLegacy : public ::testing::Test {
 protected:
  WaterjetLegacy() {
    SetGlobalConstants();
    jet.SetLinkedClasses(set.units);
  }
  std::filesystem::path Write(const std::string& text) {
    const auto path = dir.path() / "jet.wjt";
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // A file with every block, the given performance block and no impeller.
  std::filesystem::path WithPerformance(const std::string& perf, const std::string& units =
                                            "[JetUnits]\nSpeed=Knot\nPower=Horsepower\n"
                                            "Force=Pound\nPropLength=Foot\nSpeedDecimal=1\n"
                                            "ForceDecimal=0\nPowerDecimal=0\n"
                                            "PropLengthDecimal=3\n") {
    return Write("[Varnel]\nDescription=Test\n" + units +
                 "[JetLib]\nImpDiam=0\nMaxPower=1\nMaxRevs=1\nThrustAngle=0\nJetLCE=2\nJetVCE=0.75\n"
                 "[JetPerf]\n" + perf + "[JetImpeller]\nSpeedCorr=Off\nImpellerCount=0\n");
  }
  test::ScopedTestServices services;
  test::TempDir dir;
  test::PropulsionObjects set;
  clsMVWaterjet jet;
};

TEST_F(WaterjetLegacy, ExampleFileGivesThreeSeriesInTheProjectsUnits) {
  const auto before = set.units->CopyClass();
  EXPECT_EQ(jet.ImportLegacyWaterjetFile(std::string(VARNEL_TEST_DATA_DIR) +
                                         "/model/LegacyWaterjet.wjt"),
            1);
  EXPECT_EQ(jet.Description(), "Sample jet");
  // The file's kW, kN and m become the project's hp, lbf and ft.
  const double kW = 0.745699871582, kN = 0.00444822161526, m = 0.3048;
  ASSERT_EQ(jet.PowerSeriesCount(), 3);
  const struct {
    double power;
    std::vector<double> speeds, thrusts;
  } series[] = {{200, {6, 7}, {22, 20}}, {150, {4}, {15}}, {100, {3, 5}, {12, 10}}};
  for (int16_t s = 0; s < 3; ++s) {
    EXPECT_TRUE(test::SameToTenDigits(jet.Power(s), series[s].power / kW)) << s;
    EXPECT_EQ(jet.SpeedArray(s), series[s].speeds) << s;
    const auto thrusts = jet.ThrustArray(s);
    for (size_t p = 0; p < thrusts.size(); ++p) {
      EXPECT_TRUE(test::SameToTenDigits(thrusts[p], series[s].thrusts[p] / kN)) << s << p;
    }
  }
  EXPECT_TRUE(test::SameToTenDigits(jet.ImpellerDiameter(), 0.5 / m));
  EXPECT_EQ(jet.ImpellerDefinitionIndex(), 1);
  EXPECT_TRUE(test::SameToTenDigits(jet.MaxRatedPower(), 400 / kW));
  EXPECT_EQ(jet.MaxRatedRPM(), 2100);
  EXPECT_EQ(jet.ShaftAngleDeg(), 5);
  EXPECT_TRUE(test::SameToTenDigits(jet.ZShaftAboveBottomAtTr(),
                                    (0.4 - 1.2 * std::tan(5 * Pi() / 180)) / m));
  EXPECT_EQ(jet.SpeedCorrection(), 1);
  EXPECT_EQ(jet.ImpellerCount(), 2);
  EXPECT_EQ(jet.ImpellerName(0), "Standard");
  EXPECT_EQ(jet.ImpellerCorrectedSpeed(0), 31.5);
  EXPECT_TRUE(test::SameToTenDigits(jet.ImpellerCorrectedPower(0), 390 / kW));
  EXPECT_EQ(jet.ImpellerCorrectedRPM(0), 2050);
  EXPECT_EQ(jet.ImpellerName(1), "");  // a comma in its name: skipped
  // The project's unit system is not touched.
  for (UnitQuantity q : clsMVUnits::FileOrder()) {
    EXPECT_EQ(set.units->Index(q), before->Index(q));
    EXPECT_EQ(set.units->Format(q), before->Format(q));
  }
  EXPECT_TRUE(services.messages.warnings.empty());
}

TEST_F(WaterjetLegacy, WithoutUnitsTheValuesAreStoredAsFound) {
  set.units->LetPowerIndex(1);
  const auto path = WithPerformance("PerfCount=1\nPerfPoint1=10,300,5000,0\n", "");
  EXPECT_EQ(jet.ImportLegacyWaterjetFile(path), 0);
  EXPECT_EQ(jet.Power(0), 300);
  EXPECT_EQ(jet.Thrust(0, 0), 5000);
  EXPECT_EQ(jet.ZShaftAboveBottomAtTr(), 0.75);  // ThrustAngle 0
  EXPECT_EQ(jet.ImpellerDefinitionIndex(), 0);   // ImpDiam 0
  EXPECT_EQ(set.units->PowerIndex(), 1);
}

TEST_F(WaterjetLegacy, SeriesAndPointsBeyondTenAreDroppedWithOneWarning) {
  std::string samePower = "PerfCount=12\n";
  for (int k = 1; k <= 12; ++k) {
    samePower += "PerfPoint" + std::to_string(k) + "=" + std::to_string(13 - k) + ",500,1,0\n";
  }
  EXPECT_EQ(jet.ImportLegacyWaterjetFile(WithPerformance(samePower)), 1);
  EXPECT_EQ(jet.PowerSeriesCount(), 1);
  EXPECT_EQ(jet.SpeedArray(0), (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  ASSERT_EQ(services.messages.warnings.size(), 1u);
  EXPECT_EQ(services.messages.warnings[0].message,
            "Power series data contains more than 10 performance points. The additional points "
            "have been removed.");

  std::string elevenPowers = "PerfCount=11\n";
  for (int k = 1; k <= 11; ++k) {
    elevenPowers += "PerfPoint" + std::to_string(k) + "=5," + std::to_string(100 * k) + ",1,0\n";
  }
  clsMVWaterjet other;
  other.SetLinkedClasses(set.units);
  EXPECT_EQ(other.ImportLegacyWaterjetFile(WithPerformance(elevenPowers)), 1);
  EXPECT_EQ(other.PowerSeriesCount(), 10);
  EXPECT_EQ(other.Power(0), 1100);
  EXPECT_EQ(other.Power(9), 200);
  ASSERT_EQ(services.messages.warnings.size(), 2u);
  EXPECT_EQ(services.messages.warnings[1].message,
            "This file contains more than 10 power series. The additional power series have "
            "been removed.");
}

TEST_F(WaterjetLegacy, MissingPointsAndBlocksFailWithoutAnErrorReport) {
  jet.LetPowerSeriesCount(2);
  EXPECT_EQ(jet.ImportLegacyWaterjetFile(WithPerformance("PerfPoint1=1,2,3,4\n")), 0);
  EXPECT_EQ(jet.PowerSeriesCount(), 2);  // no points: the series stay as they were
  EXPECT_EQ(jet.ImportLegacyWaterjetFile(dir.path() / "none.wjt"), 0);
  EXPECT_TRUE(services.errors.errors.empty());
}

// A line with a comma in its name is skipped: its slot holds no impeller
// (not one of an earlier file), and the next line keeps its own slot, so the
// block written and read back holds the same impellers.
TEST_F(WaterjetLegacy, ASkippedImpellerLineLeavesItsSlotEmptyAndTheOthersInPlace) {
  jet.LetImpellerName(0, "Old");
  jet.LetImpellerRPM(0, 999);
  const auto path = Write(
      "[JetImpeller]\nSpeedCorr=On\nImpellerCount=2\nImpeller1=Jet B, mod 2,30,400,2100,31,390,2050\n"
      "Impeller2=Standard,30,400,2100,31.5,390,2050\n");
  jet.ImportLegacyWaterjetFile(path);
  ASSERT_EQ(jet.ImpellerCount(), 2);
  EXPECT_EQ(jet.ImpellerName(0), "");
  EXPECT_EQ(jet.ImpellerRPM(0), 0);
  EXPECT_EQ(jet.ImpellerName(1), "Standard");
  jet.LetImpellerIndex(1);

  clsMVFileJSON file;
  EXPECT_EQ(jet.WriteFileBlock(file), 1);
  clsMVWaterjet back;
  back.ReadFileBlock(file);
  ASSERT_EQ(back.ImpellerCount(), 2);
  EXPECT_EQ(back.ImpellerName(0), "");
  EXPECT_EQ(back.ImpellerName(1), "Standard");
  EXPECT_EQ(back.ImpellerRPM(1), 2100);
  EXPECT_EQ(back.ImpellerName(back.ImpellerIndex()), "Standard");
}

TEST_F(WaterjetLegacy, ImpellerNumbersIgnoreTheUsersDecimalComma) {
  NumberLocale comma;
  comma.decimalSeparator = ",";
  comma.groupSeparator = ".";
  SetCurrentLocale(comma);
  const auto path = Write(
      "[JetImpeller]\nSpeedCorr=On\nImpellerCount=1\nImpeller1=A,1.234,400,2100,31,390,2050\n");
  jet.ImportLegacyWaterjetFile(path);
  SetCurrentLocale(NumberLocale::Invariant());
  EXPECT_EQ(jet.ImpellerCount(), 1);
  EXPECT_EQ(jet.ImpellerSpeed(0), 1.234);
}

// Two blocks in turn hold a value out of range (a power of 1e344, a point
// count of 44444), which once brought up the error window in each block,
// the second with a location text read from freed memory (the fuzzed file
// found it): each reads as 0 and the one data warning names both.
TEST_F(WaterjetLegacy, ValuesOutOfRangeInTwoBlocksAreNamedWithoutAnErrorWindow) {
  for (const char* file : {"WaterjetTrapLocation.wjt", "WaterjetTrapLocationFuzzed.wjt"}) {
    SCOPED_TRACE(file);
    services.messages.warnings.clear();
    clsMVWaterjet imported;
    imported.SetLinkedClasses(set.units);
    EXPECT_EQ(imported.ImportLegacyWaterjetFile(std::string(VARNEL_TEST_DATA_DIR) + "/model/" + file), 0);
    EXPECT_TRUE(services.errors.errors.empty());
    ASSERT_EQ(services.messages.warnings.size(), 1u);
    const std::string& named = services.messages.warnings[0].message;
    EXPECT_EQ(named.rfind("These values were read as 0:\r\n", 0), 0u) << named;
    EXPECT_NE(named.find("JetLib \"MaxPower\" [Float: out of range: "), std::string::npos) << named;
    EXPECT_NE(named.find("JetPerf \"PerfCount\" [Integer: out of range: 44444"), std::string::npos) << named;
    EXPECT_EQ(imported.MaxRatedPower(), 0);
    EXPECT_EQ(imported.PowerSeriesCount(), 0);
  }
}

}  // namespace
}  // namespace varnel
