#include <gtest/gtest.h>

#include <cmath>

#include "core/modMVAllData.h"
#include "model/clsMVSpeedPerformance.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

std::shared_ptr<clsMVSpeedPerformance> MakeTable(int16_t count) {
  auto table = std::make_shared<clsMVSpeedPerformance>();
  table->SetLinkedClasses(std::make_shared<clsMVUnits>(), std::make_shared<clsMVWaterProperties>());
  table->LetCount(count);
  return table;
}

double Rounded6(double value) {
  std::string scratch;
  return SetSignificantDigits(value, 6, scratch);
}

// Every number of the record differs, with more than six significant digits.
SpeedPerformanceRecord FilledRecord(int seed) {
  SpeedPerformanceRecord record;
  int k = 0;
  for (const ResultItem* item : clsMVSpeedPerformance::NumberItems()) {
    const double sign = k % 3 == 0 ? -1.0 : 1.0;
    record.*item->field = sign * (seed + 1.123456789 + k) * std::pow(10.0, k % 7 - 3);
    ++k;
  }
  record.DragBareHullSpeedCheck = seed % 3;
  record.HullPropulsorInteractionSpeedCheck = 2 - seed % 3;
  record.PlaningDynamicStability = -seed;
  record.PropellerBreakdownCheck = seed % 2;
  record.NozzleBreakdownCheck = 1 - seed % 2;
  record.TipSpeedCheck = seed == 2 ? 2 : 0;
  record.PercentCavAverageCheck = 1;
  record.RecommendedEARCheck = 3;
  record.MeanBladePressureCheck = seed % 4;
  record.MinPitchFaceCavCheck = 2;
  record.ParameterTest = "not stored";
  return record;
}

JsonTablePtr BlockOf(clsMVFileJSON& file) {
  return file.ParsedTable()->Find("SpeedPerformance")->AsTable();
}

std::vector<std::string> KeysOf(clsMVFileJSON& file) { return BlockOf(file)->Keys(); }

int CountOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(SpeedPerformanceBlock, FullTableRoundTripsRoundedToSixDigits) {
  test::ScopedTestServices services;
  auto table = MakeTable(3);
  table->LetDesignSpeedIndex(1);
  for (int16_t i = 0; i < 3; ++i) table->LetRecord(FilledRecord(i), i);

  clsMVFileJSON file;
  ASSERT_EQ(table->WriteFileBlock(file), 1);
  std::vector<std::string> tipChecks;
  file.GetStringArrayFromBlockTag(*BlockOf(file), "TipSpeedCheck", tipChecks);
  EXPECT_EQ(tipChecks, (std::vector<std::string>{"OK", "OK", "Fail"}));
  EXPECT_EQ(KeysOf(file).size(), 95u);

  auto back = MakeTable(0);
  back->LetSpeedIndex(2);
  ASSERT_EQ(back->ReadFileBlock(file), 1);
  EXPECT_EQ(back->count(), 3);
  EXPECT_EQ(back->DesignSpeedIndex(), 1);
  EXPECT_EQ(back->SpeedIndex(), 2);
  for (int16_t i = 0; i < 3; ++i) {
    SpeedPerformanceRecord expected = FilledRecord(i);
    for (const ResultItem* item : clsMVSpeedPerformance::NumberItems()) {
      expected.*item->field = Rounded6(expected.*item->field);
    }
    expected.SigmaN = 0;  // not stored
    expected.Sigma07R = 0;
    expected.ParameterTest.clear();
    EXPECT_EQ(back->Record(i), expected) << i;
  }
  EXPECT_TRUE(services.messages.warnings.empty());
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST(SpeedPerformanceBlock, ShipObjectModeWritesAndReadsTheReducedBlock) {
  auto table = MakeTable(2);
  for (int16_t i = 0; i < 2; ++i) table->LetRecord(FilledRecord(i), i);
  clsMVFileJSON file;
  ASSERT_EQ(table->WriteFileBlock(file, nullptr, 1), 1);
  const std::vector<std::string> reduced{
      "Count", "DesignSpeedIndex", "Speed", "CoefReynoldsLength", "CoefFroudeVolume",
      "CoefFroudeLength", "CoefDragBareHullFriction", "CoefDragBareHullViscous",
      "CoefDragBareHullResiduary", "CoefDragBareHullRoughness", "CoefDragBareHullCorrAllowance",
      "CoefDragBareHull", "DragBareHull", "DynamicTrimDeg", "DynamicZGravityBelowWL",
      "WakeFraction", "ThrustDeduction", "RelRotEfficiency"};
  EXPECT_EQ(KeysOf(file), reduced);

  auto ship = MakeTable(0);
  EXPECT_EQ(ship->ReadFileBlock(file, nullptr, 1), 1);
  EXPECT_EQ(ship->RelRotEfficiency(1), Rounded6(table->RelRotEfficiency(1)));
  EXPECT_EQ(ship->DragTotal(1), 0.0);
  EXPECT_EQ(file.GetParserErrors(), "");

  auto project = MakeTable(0);
  EXPECT_EQ(project->ReadFileBlock(file), 0);
  const std::string errors = file.GetParserErrors();
  EXPECT_NE(errors.find("SpeedPerformance \"DragTotal\" [FloatArray]"), std::string::npos);
  EXPECT_NE(errors.find("SpeedPerformance \"TipSpeedCheck\" [IndexArray]"), std::string::npos);
  EXPECT_EQ(errors.find("\"Speed\""), std::string::npos);
}

TEST(SpeedPerformanceBlock, DesignSpeedIndexIsKeptWithinTheRecords) {
  const struct {
    int16_t count, design, expected;
  } cases[] = {{3, 5, 2}, {3, -7, 0}, {3, -1, 0}, {3, 1, 1}, {3, 3, 2},
               {0, 0, -1}, {0, -1, -1}, {0, -7, -1}, {-2, 4, -1}};
  for (const auto& c : cases) {
    clsMVFileJSON file;
    file.ParseDocument("{\"SpeedPerformance\": {\"Count\": " + std::to_string(c.count) +
                       ", \"DesignSpeedIndex\": " + std::to_string(c.design) + "}}");
    auto table = MakeTable(0);
    table->ReadFileBlock(file);
    EXPECT_EQ(table->count(), c.count);
    EXPECT_EQ(table->DesignSpeedIndex(), c.expected) << c.count << " " << c.design;
  }
}

TEST(SpeedPerformanceBlock, ArraysShorterOrLongerThanTheCount) {
  clsMVFileJSON file;
  file.ParseDocument(R"({"SpeedPerformance": {"Count": 4, "DesignSpeedIndex": 0,
      "Speed": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10], "DragTotal": [100, 200],
      "PlaningDynamicStability": [2.5, 3.5, -0.5, 1.4],
      "TipSpeedCheck": ["ok", "Ok", "Pass", "FAIL"],
      "DragBareHullSpeedCheck": ["ok", "Pass", "abOverange", "belowrange"]}})");
  auto table = MakeTable(4);
  table->LetDragTotal(7.0, 2);
  table->LetDragTotal(8.0, 3);
  table->LetSigmaN(0.5, 3);
  table->ReadFileBlock(file);
  EXPECT_EQ(table->Speed(3), 4.0);
  EXPECT_EQ(table->DragTotal(1), 200.0);
  EXPECT_EQ(table->DragTotal(2), 7.0);
  EXPECT_EQ(table->DragTotal(3), 8.0);
  EXPECT_EQ(table->SigmaN(3), 0.5);
  const int32_t stability[] = {2, 4, 0, 1};
  const int32_t tip[] = {0, 0, 0, 2};
  const int32_t bareHull[] = {1, 0, 2, 0};
  for (int16_t i = 0; i < 4; ++i) {
    EXPECT_EQ(table->PlaningDynamicStability(i), stability[i]) << i;
    EXPECT_EQ(table->TipSpeedCheck(i), tip[i]) << i;
    EXPECT_EQ(table->DragBareHullSpeedCheck(i), bareHull[i]) << i;
  }
}

TEST(SpeedPerformanceBlock, CountZeroWritesNoArraysAndReadsNone) {
  test::ScopedTestServices services;
  auto table = MakeTable(2);
  table->LetSpeed(11.0, 0);
  clsMVFileJSON file;
  ASSERT_EQ(table->WriteFileBlock(file), 1);

  table->LetCount(0);
  ASSERT_EQ(table->WriteFileBlock(file), 1);  // merged: the old arrays stay
  EXPECT_EQ(KeysOf(file).size(), 95u);
  EXPECT_EQ(file.GetIntegerFromBlockTag(*BlockOf(file), "Count"), 0);

  auto fresh = MakeTable(0);
  clsMVFileJSON empty;
  ASSERT_EQ(fresh->WriteFileBlock(empty), 1);
  EXPECT_EQ(KeysOf(empty), (std::vector<std::string>{"Count", "DesignSpeedIndex"}));

  // Reading a count of 0 leaves the storage alone, yet nothing can reach it.
  auto reader = MakeTable(2);
  reader->LetSpeed(5.0, 1);
  EXPECT_EQ(reader->ReadFileBlock(file), 1);
  EXPECT_EQ(reader->count(), 0);
  EXPECT_EQ(reader->DesignSpeedIndex(), -1);
  EXPECT_THROW(reader->Speed(1), VbError);
  clsMVFileJSON twoSpeeds;
  twoSpeeds.ParseDocument(R"({"SpeedPerformance": {"Count": 2, "DesignSpeedIndex": 0}})");
  reader->ReadFileBlock(twoSpeeds);  // the old records do not come back
  EXPECT_EQ(reader->Speed(1, -1), 0.0);
  reader->LetCount(0);
  reader->LetCount(2);
  EXPECT_EQ(reader->Record(1), SpeedPerformanceRecord{});
}

TEST(SpeedPerformanceBlock, MissingBlockAndEarlierErrors) {
  auto table = MakeTable(2);
  table->LetSpeed(9.0, 1);
  clsMVFileJSON file;
  EXPECT_EQ(table->ReadFileBlock(file), 0);
  EXPECT_EQ(file.GetParserErrors(), "Missing: \"SpeedPerformance\" [Group]");
  EXPECT_EQ(table->count(), 0);
  EXPECT_EQ(table->DesignSpeedIndex(), -1);

  clsMVFileJSON complete;
  ASSERT_EQ(MakeTable(1)->WriteFileBlock(complete), 1);
  EXPECT_EQ(table->ReadFileBlock(complete), 1);
  complete.AddError("Missing: \"Hull\" [Group]");
  EXPECT_EQ(table->ReadFileBlock(complete), 0);
  EXPECT_EQ(complete.GetParserErrors(), "Missing: \"Hull\" [Group]");

  // A writer shows what the file object holds and empties it.
  test::ScopedTestServices services;
  EXPECT_EQ(table->WriteFileBlock(complete), 0);
  ASSERT_EQ(services.messages.warnings.size(), 1u);
  EXPECT_EQ(services.messages.warnings[0].message, "File write error");
  EXPECT_EQ(services.messages.warnings[0].location,
            "Writing [SpeedPerformance] block\r\nMissing: \"Hull\" [Group]");
  EXPECT_EQ(complete.GetParserErrors(), "");
}

// A table inside a number list reads as 0 and is a line naming its key,
// never the error window; the other arrays still read.
TEST(SpeedPerformanceBlock, ABadArrayIsNamedAndTheOthersStillRead) {
  const std::string text = R"({"SpeedPerformance": {"Count": 1, "DesignSpeedIndex": 0,
      "Speed": [12], "DragTotal": [{"a": 1}], "TipSpeedCheck": ["Fail"]}})";
  test::ScopedTestServices services;
  clsMVFileJSON file;
  file.ParseDocument(text);
  auto table = MakeTable(1);
  EXPECT_EQ(table->ReadFileBlock(file), 0);
  EXPECT_TRUE(services.errors.errors.empty());
  EXPECT_NE(file.GetParserErrors().find("\"DragTotal\" [FloatArray: wrong type: table]"), std::string::npos)
      << file.GetParserErrors();
  EXPECT_EQ(table->Speed(0), 12.0);
  EXPECT_EQ(table->DragTotal(0), 0.0);
  EXPECT_EQ(table->TipSpeedCheck(0), 2);
}

TEST(SpeedPerformanceBlock, ACodeOutsideItsListStopsOnlyItsOwnKeyWhenTheUserGoesOn) {
  for (const int16_t answer : {kHandlerContinue, int16_t{0}}) {
    test::ScopedTestServices services;
    services.errors.fallback = answer;
    auto table = MakeTable(1);
    table->LetTipSpeedCheck(7, 0);
    clsMVFileJSON file;
    const int32_t result = table->WriteFileBlock(file);
    ASSERT_EQ(services.errors.errors.size(), 1u);
    EXPECT_EQ(services.errors.errors[0].location, "Writing [SpeedPerformance] block");
    EXPECT_EQ(services.errors.errors[0].number, kErrSubscriptOutOfRange);
    EXPECT_FALSE(BlockOf(file)->Exists("TipSpeedCheck"));
    EXPECT_EQ(BlockOf(file)->Exists("MinPitchFaceCavCheck"), answer == kHandlerContinue);
    EXPECT_EQ(result, answer == kHandlerContinue ? 1 : 0);
  }
}

// A result in a unit that the base unit cannot hold (1e308 m/s is about
// 1.9e308 kt, 1e308 kN about 2.2e310 lbf) reads as 0 with one line for its
// list, naming its first such value; the list's other values and the
// results without a unit read as they stand.
TEST(SpeedPerformanceBlock, ListValuesTheBaseUnitCannotHoldReadAsZero) {
  test::ScopedTestServices services;
  auto table = MakeTable(3);
  table->Units()->LetIndex(UnitQuantity::Speed, 2);  // m/s
  table->Units()->LetIndex(UnitQuantity::Force, 3);  // kN
  clsMVFileJSON file;
  file.ParseDocument(R"({"SpeedPerformance": {"Count": 3, "DesignSpeedIndex": 1,
      "Speed": [5, 1e308, 7], "DragBareHull": [-1e308, 2, 1e308], "CoefReynoldsLength": [1e308, 1, 1]}})");
  EXPECT_EQ(table->ReadFileBlock(file, nullptr, 1), 0);
  const std::string errors = file.GetParserErrors();
  EXPECT_NE(errors.find("SpeedPerformance \"Speed\" [FloatArray: too large for its units: 1E+308]"),
            std::string::npos)
      << errors;
  EXPECT_NE(errors.find("SpeedPerformance \"DragBareHull\" [FloatArray: too large for its units: -1E+308]"),
            std::string::npos)
      << errors;
  EXPECT_EQ(CountOf(errors, "too large"), 2) << errors;
  const double speeds[] = {5, 0, 7}, drags[] = {0, 2, 0};
  for (int16_t i = 0; i < 3; ++i) {
    EXPECT_EQ(table->Speed(i, -1), speeds[i]) << i;
    EXPECT_EQ(table->DragBareHull(i, -1), drags[i]) << i;
  }
  EXPECT_EQ(table->CoefReynoldsLength(0), 1e308);
}

}  // namespace
}  // namespace varnel
