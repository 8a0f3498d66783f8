// The speeds of the condition table, in both mode windows, while the user
// types, clears and pastes speeds that the table sorts again: every speed
// takes its whole results record along, a new speed starts with an empty
// one, a changed speed keeps only what the user entered for it; and a speed
// row the user did not change keeps its stored speed exactly, whatever its
// rounded text (speed or Froude number) reads back as.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/modMVAllData.h"
#include "model/ProjectObjects.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/qt/GridView.h"
#include "prediction/modEstimate.h"
#include "support/qt/ScopedUserLocale.h"
#include "ui/ConditionSpeedTyping.h"
#include "ui/ShownModeWindowFixture.h"
#include "ui/entry/EntryKind.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/modEntryDataCondition.h"

namespace varnel {
namespace {

using Row = ConditionEntryTable;

using Window = test::ModeAndLocale;
using test::NameOf;

// The window's condition table.
struct ConditionTable : test::SpeedRowTyping {
  explicit ConditionTable(test::ShownModeWindow& f) : SpeedRowTyping(Shown(f)) {}
  static GridView& Shown(test::ShownModeWindow& f) {
    f.main.SetEntryDataType(kEntryCondition);
    f.window->FillDataEntryTables(kEntryCondition);
    return f.Child<GridView>("dtbEntryTable");
  }
};

std::vector<SpeedPerformanceRecord> Records(const clsMVSpeedPerformance& speeds) {
  std::vector<SpeedPerformanceRecord> records;
  for (int16_t i = 0; i < speeds.count(); ++i) records.push_back(speeds.Record(i));
  return records;
}

// ---- Records go with their speeds ----

// 10, 14, 16 and 20 kt, each record marked with values of its own: results
// the predictions compute (effective power, drag, a check code) and values
// the user entered (the interaction coefficients while their technique is
// "Defined", the wind drag while it is "Enter"); the design speed 16 kt.
void FourCalculatedSpeeds(ProjectObjects& project, bool userEnters) {
  clsMVSpeedPerformance& speeds = *project.speedPerformance;
  speeds.LetCount(4);
  const double knots[] = {10, 14, 16, 20};
  for (int16_t i = 0; i < 4; ++i) {
    speeds.LetSpeed(knots[i], i, 0);
    SpeedPerformanceRecord& r = speeds.MutableRecord(i);
    r.PowerEffectiveTotal = 100 * knots[i];
    r.DragTotal = 10 * knots[i];
    r.DragBareHullSpeedCheck = 1;
    r.WakeFraction = knots[i] / 100;
    r.ThrustDeduction = knots[i] / 200;
    r.RelRotEfficiency = 1 + knots[i] / 1000;
    r.DragWind = knots[i] / 10;
    r.EngineRPM = 50 * knots[i];
  }
  speeds.LetDesignSpeedIndex(2);
  project.propulsion->LetPropulsionInteractionEnabled(1);
  project.propulsion->LetPropulsionInteractionTechnique(userEnters ? 3 : 0);
  project.resistance->LetWindDragEnabled(userEnters ? 3 : 1);
}

struct Settings {
  const char* name;
  bool userEnters;
};

// What one case expects of a record: one of the four speeds' as it was,
// a new speed's, or one of the four typed over with another speed.
struct Expected {
  int32_t from;  // 0 to 3, or -1 a new record
  double knots;  // the speed afterwards
};

struct RecordCase {
  const char* what;
  const char* action;  // "type", "paste"
  int32_t k;
  const char* text;
  std::vector<Expected> records;
  int16_t design;
};

const RecordCase kRecordCases[] = {
    {"a speed cleared", "type", 1, "", {{0, 10}, {2, 16}, {3, 20}}, 1},
    {"a speed added below the design speed", "type", 4, "12", {{0, 10}, {-1, 12}, {1, 14}, {2, 16}, {3, 20}}, 3},
    {"a speed added equal to another", "type", 4, "14", {{0, 10}, {1, 14}, {-1, 14}, {2, 16}, {3, 20}}, 3},
    {"a speed typed over to lie above others", "type", 0, "18", {{1, 14}, {2, 16}, {0, 18}, {3, 20}}, 1},
    {"the design speed typed over", "type", 2, "12", {{0, 10}, {2, 12}, {1, 14}, {3, 20}}, 1},
    {"a speed typed again as it is", "type", 1, "14", {{0, 10}, {1, 14}, {2, 16}, {3, 20}}, 2},
    {"the design speed cleared: the speed that takes its row", "type", 2, "", {{0, 10}, {1, 14}, {3, 20}}, 2},
    {"a speed pasted into an empty row", "paste", 4, "15", {{0, 10}, {1, 14}, {-1, 15}, {2, 16}, {3, 20}}, 3},
    {"a speed pasted over another", "paste", 3, "11", {{0, 10}, {3, 11}, {1, 14}, {2, 16}}, 3},
};

class ConditionSpeedRecords : public testing::TestWithParam<Window> {};

TEST_P(ConditionSpeedRecords, EverySpeedTakesItsOwnRecordAlong) {
  for (const Settings setup : {Settings{"values the user entered", true}, Settings{"computed values only", false}}) {
    for (const RecordCase& c : kRecordCases) {
      SCOPED_TRACE(std::string(setup.name) + ": " + c.what);
      test::ShownModeWindow f(
          GetParam().mode, [&](ProjectObjects& o) { FourCalculatedSpeeds(o, setup.userEnters); }, QSize(1280, 800));
      test::ScopedUserLocale locale{GetParam().locale};  // after the theme, which starts from "."
      f.life.SetNeedCalcResistance(false);
      f.life.SetNeedCalcPropulsion(false);
      clsMVSpeedPerformance& speeds = *f.life.Objects().speedPerformance;
      const std::vector<SpeedPerformanceRecord> before = Records(speeds);
      ConditionTable table(f);
      if (std::string(c.action) == "paste")
        table.Paste(c.k, c.text);
      else
        table.Type(c.k, c.text);

      std::vector<SpeedPerformanceRecord> expected;
      for (const Expected& e : c.records) {
        SpeedPerformanceRecord r;
        if (e.from >= 0 && before[static_cast<size_t>(e.from)].Speed == e.knots) {
          r = before[static_cast<size_t>(e.from)];
        } else if (e.from >= 0 && setup.userEnters) {
          const SpeedPerformanceRecord& old = before[static_cast<size_t>(e.from)];
          r.WakeFraction = old.WakeFraction;
          r.ThrustDeduction = old.ThrustDeduction;
          r.RelRotEfficiency = old.RelRotEfficiency;
          r.DragWind = old.DragWind;
        }
        r.Speed = e.knots;  // the project's speed unit is the knot
        expected.push_back(r);
      }
      const std::vector<SpeedPerformanceRecord> records = Records(speeds);
      ASSERT_EQ(records.size(), expected.size());
      for (size_t i = 0; i < records.size(); ++i)
        EXPECT_TRUE(records[i] == expected[i])
            << "record " << i << ": " << records[i].Speed << " kt, effective power " << records[i].PowerEffectiveTotal
            << ", wake fraction " << records[i].WakeFraction << ", wind drag " << records[i].DragWind;
      EXPECT_EQ(speeds.DesignSpeedIndex(), c.design);
      EXPECT_TRUE(f.life.NeedCalcResistance());

      // The results table shows a row per record, each with its own values.
      ASSERT_NE(f.window->ResultsTable(), nullptr);
      DataGrid& results = *f.window->ResultsTable();
      ASSERT_EQ(results.RowCount(), speeds.count());
      for (int16_t i = 0; i < speeds.count(); ++i)
        EXPECT_EQ(results.Cell(i, 0).Text(), speeds.SpeedFormatted(i)) << i;
      EXPECT_TRUE(f.services.errors.errors.empty());
    }
  }
}

// A speed stored with more digits than its row shows (14.004 kt as
// "14.00"), typed again exactly as the row shows it: the user changed
// nothing, so the speed keeps its value and its whole record.
TEST_P(ConditionSpeedRecords, ASpeedTypedAgainAsItsRowShowsItKeepsItsRecord) {
  test::ShownModeWindow f(
      GetParam().mode,
      [](ProjectObjects& o) {
        FourCalculatedSpeeds(o, false);
        o.speedPerformance->LetSpeed(14.004, 1, 0);
      },
      QSize(1280, 800));
  test::ScopedUserLocale locale{GetParam().locale};
  clsMVSpeedPerformance& speeds = *f.life.Objects().speedPerformance;
  const std::vector<SpeedPerformanceRecord> before = Records(speeds);
  ConditionTable table(f);
  ASSERT_EQ(table.Grid().Cell(Row::kRowFirstSpeed + 1, kEntryValueColumn).Text(),
            test::ScopedUserLocale::Local("14.00"));
  table.Type(1, "14.00");
  EXPECT_FALSE(table.Grid().CurCell().Editing());
  EXPECT_TRUE(Records(speeds) == before) << "speed " << speeds.Record(1).Speed << " kt, effective power "
                                         << speeds.Record(1).PowerEffectiveTotal;
  EXPECT_TRUE(f.services.errors.errors.empty());
}

// ---- Speeds the user did not change ----

// Speeds in knots and the waterline length in feet (the project's units
// otherwise).
void SpeedsAndLength(ProjectObjects& project, const std::vector<double>& knots, double lengthFt) {
  project.units->LetLengthIndex(0);
  project.hull->LetLengthWL(lengthFt, 0);
  project.hull->LetDisplacement(100, 0);
  project.hull->LetHullHydrodynamicDataSet(1);
  clsMVSpeedPerformance& speeds = *project.speedPerformance;
  speeds.LetCount(static_cast<int16_t>(knots.size()));
  for (size_t i = 0; i < knots.size(); ++i) speeds.LetSpeed(knots[i], static_cast<int16_t>(i), 0);
  speeds.LetDesignSpeedIndex(0);
}

struct KeptCase {
  const char* what;
  bool froudeNumbers;
  std::vector<double> knots;
  int32_t k;           // the row typed into; -1 the last speed's editor, committed unchanged
  const char* text;
  double typedKnots;   // the speed the typed text stands for
};

const KeptCase kKeptCases[] = {
    // 100 kt at L = 100 ft reads back from its Froude number as 100.0000131 kt.
    {"Froude numbers: a number typed into an empty row", true, {8, 10, 12, 100}, 4, "0.5",
     0.5 * std::sqrt(32.174 * 100) * 3600 / 6076.11549},
    {"Froude numbers: a speed's editor committed unchanged", true, {8, 10, 12, 100}, -1, "", 0},
    {"speeds: a speed typed into an empty row", false, {8.004, 10, 12.3456, 99.996}, 4, "9", 9},
    {"speeds: a speed's editor committed unchanged", false, {8.004, 10, 12.3456, 99.996}, -1, "", 0},
    {"speeds: exactly 100 kt typed", false, {8.004, 10}, 2, "100", 100},
};

class ConditionSpeedsKept : public testing::TestWithParam<Window> {};

TEST_P(ConditionSpeedsKept, UnchangedRowsKeepTheirStoredSpeedExactly) {
  for (const KeptCase& c : kKeptCases) {
    SCOPED_TRACE(c.what);
    test::ShownModeWindow f(
        GetParam().mode, [&](ProjectObjects& o) { SpeedsAndLength(o, c.knots, 100); }, QSize(1280, 800));
    test::ScopedUserLocale locale{GetParam().locale};
    LetShowAsCoefs(c.froudeNumbers);
    clsMVSpeedPerformance& speeds = *f.life.Objects().speedPerformance;
    const std::vector<SpeedPerformanceRecord> before = Records(speeds);
    ConditionTable table(f);
    const auto last = static_cast<int32_t>(c.knots.size()) - 1;
    if (c.k < 0) {
      table.EditWithoutChange(last);
    } else {
      ASSERT_EQ(table.Grid().Cell(Row::kRowFirstSpeed + c.k, kEntryValueColumn).Text(),
                c.froudeNumbers ? test::ScopedUserLocale::Local("0.000000") : "");
      table.Type(c.k, c.text);
    }
    LetShowAsCoefs(false);

    EXPECT_TRUE(f.services.messages.warnings.empty());
    std::vector<double> stored;
    for (int16_t i = 0; i < speeds.count(); ++i) stored.push_back(speeds.Record(i).Speed);
    std::vector<double> expected;
    for (const SpeedPerformanceRecord& r : before) expected.push_back(r.Speed);
    if (c.k >= 0) {
      // The typed speed, between the others.
      ASSERT_EQ(stored.size(), expected.size() + 1);
      size_t at = 0;
      while (at < expected.size() && expected[at] < c.typedKnots) ++at;
      EXPECT_NEAR(stored[at], c.typedKnots, 1e-6);
      stored.erase(stored.begin() + static_cast<std::ptrdiff_t>(at));
    }
    EXPECT_EQ(stored, expected);
  }
}

INSTANTIATE_TEST_SUITE_P(BothModeWindows, ConditionSpeedRecords,
                         testing::Values(Window{0, "C"}, Window{1, "C"}, Window{0, "de_DE.UTF-8"},
                                         Window{1, "de_DE.UTF-8"}),
                         [](const testing::TestParamInfo<Window>& info) { return NameOf(info.param); });
INSTANTIATE_TEST_SUITE_P(BothModeWindows, ConditionSpeedsKept,
                         testing::Values(Window{0, "C"}, Window{1, "C"}, Window{0, "de_DE.UTF-8"},
                                         Window{1, "de_DE.UTF-8"}),
                         [](const testing::TestParamInfo<Window>& info) { return NameOf(info.param); });

}  // namespace
}  // namespace varnel
