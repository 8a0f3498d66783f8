// The condition entry table through the dispatcher, on the grid alone.
#include <gtest/gtest.h>

#include <cmath>

#include "EntryFixture.h"
#include "core/VbFormat.h"
#include "prediction/modEstimate.h"
#include "ui/entry/NeedCalculate.h"
#include "ui/entry/modEntryDataCondition.h"

namespace varnel {
namespace {

using testing_entry::EntryFixture;
using testing_entry::ExpectLockFollowsColours;
using testing_entry::TypeInto;
using Row = ConditionEntryTable;

class ConditionTableTest : public ::testing::Test {
 protected:
  EntryFixture f;
  ConditionEntryTable condition{f.dispatcher};
  clsMVSpeedPerformance& speeds() { return *f.objects().speedPerformance; }

  void SetUp() override {
    LetShowAsCoefs(false);
    f.dispatcher.SetEntryModule(kEntryCondition, &condition);
    f.objects().units->LetLengthIndex(0);  // ft
    f.dispatcher.FillDataEntryTables(f.table, kEntryCondition);
  }
  void TearDown() override { LetShowAsCoefs(false); }
  std::string Value(int32_t row) { return f.table.Cell(row, 1).Text(); }
};

TEST_F(ConditionTableTest, FillWritesTheLayout) {
  EXPECT_EQ(f.table.RowCount(), 28);
  EXPECT_EQ(f.shell.caption, "Edit: Condition");
  EXPECT_EQ(f.table.HelpContextID(), 1028);
  EXPECT_EQ(f.table.Cell(0, 0).Text(), "Project");
  EXPECT_EQ(f.table.Cell(15, 0).Text(), "Speeds");
  EXPECT_EQ(f.table.Cell(4, 1).ChoiceList(), "Undefined\tITTC-78 (CT)\tPlaning");
  EXPECT_EQ(f.table.Cell(10, 1).ChoiceList(), "0\t1\t2\t3\t4");
  EXPECT_EQ(f.table.Cell(16, 0).Text(), "  Speed [01]");
  EXPECT_EQ(f.table.CurCell().Row(), 1);
  ExpectLockFollowsColours(f.table);
}

TEST_F(ConditionTableTest, TypedSpeedsAreSortedAndZerosDropped) {
  struct Case {
    std::vector<std::string> typed;
    std::vector<double> stored;
  };
  const Case cases[] = {
      {{"12", "0", "8", "", "10"}, {8, 10, 12}},
      {{"10", "10"}, {10, 10}},
      {{"101", "100"}, {100}},
      {{"-5", "7"}, {7}},
  };
  for (const Case& c : cases) {
    f.services.messages.warnings.clear();
    for (int32_t i = 0; i < 10; ++i) f.table.Cell(16 + i, 1).LetText("");
    for (size_t i = 0; i < c.typed.size(); ++i) f.table.Cell(16 + static_cast<int32_t>(i), 1).LetText(c.typed[i]);
    condition.SortSpeedArray(f.table);
    ASSERT_EQ(speeds().count(), static_cast<int16_t>(c.stored.size()));
    for (size_t i = 0; i < c.stored.size(); ++i) EXPECT_DOUBLE_EQ(speeds().Speed(static_cast<int16_t>(i)), c.stored[i]);
    for (size_t i = c.stored.size(); i < 10; ++i) EXPECT_EQ(Value(16 + static_cast<int32_t>(i)), "");
  }
  // The last two cases refused one speed each, with a data-error box.
  EXPECT_EQ(f.services.messages.warnings.size(), 1u);
  EXPECT_EQ(f.services.messages.warnings[0].message, "Speed error");
  EXPECT_EQ(f.services.messages.warnings[0].location, "Speed [-5] is below allowable range.");
  EXPECT_EQ(f.services.messages.warnings[0].kind, WarningKind::DataError);
}

TEST_F(ConditionTableTest, TypingASpeedStoresSortsAndMarksResistanceStale) {
  SetNeedCalculate(f.life, f.shell, false, false);
  TypeInto(f.table, 16, "12");
  TypeInto(f.table, 17, "8");
  ASSERT_EQ(speeds().count(), 2);
  EXPECT_EQ(Value(16), "8.00");
  EXPECT_EQ(Value(17), "12.00");
  EXPECT_TRUE(f.life.NeedCalcResistance());
  EXPECT_FALSE(f.life.NeedCalcPropulsion());
  EXPECT_EQ(f.shell.image, "NeedCalculate");
  TypeInto(f.table, 18, "101");
  EXPECT_EQ(speeds().count(), 2);
  EXPECT_EQ(f.services.messages.warnings.size(), 1u);
}

TEST_F(ConditionTableTest, CommaLocaleStoresTheSameNumbers) {
  InitializeAllData("/opt/v/VarnelDesk", "VarnelDesk", NumberLocale{",", "."});
  struct Case {
    const char* typed;
    double stored;
  };
  // A lone separator is no number: refused, the length stays.
  for (const Case& c : {Case{"12,5", 12.5}, Case{"12.5", 12.5}, Case{",", 12.5}}) {
    TypeInto(f.table, 7, c.typed);
    EXPECT_DOUBLE_EQ(f.objects().hull->LengthWL(), c.stored) << c.typed;
  }
  TypeInto(f.table, 16, "12,5");
  EXPECT_DOUBLE_EQ(speeds().Speed(0), 12.5);
  EXPECT_EQ(Value(16), "12,50");
  InitializeAllData("/opt/v/VarnelDesk", "VarnelDesk", NumberLocale{});
}

TEST_F(ConditionTableTest, FroudeNumbersInTheCoefficientView) {
  clsMVHull& hull = *f.objects().hull;
  hull.LetLengthWL(100, 0);
  hull.LetDisplacement(100, 0);  // the FN is shown only for a positive volume too
  hull.LetHullHydrodynamicDataSet(1);
  LetShowAsCoefs(true);
  f.dispatcher.FillDataEntryTables(f.table, kEntryCondition);
  EXPECT_EQ(f.table.Cell(16, 0).Text(), "  FN [01]");
  EXPECT_EQ(f.table.Cell(15, 1).Text(), "(FN: 100.00 ft)");
  TypeInto(f.table, 16, "0.3");
  EXPECT_NEAR(speeds().Speed(0, 3), 17.0166, 1e-3);
  EXPECT_NEAR(speeds().Speed(0, 0), 10.082, 1e-3);

  speeds().LetSpeed(20, 0, 0);
  condition.FillSpeedEntryTableRows(f.table);
  EXPECT_EQ(Value(16), "0.595115");

  hull.LetHullHydrodynamicDataSet(2);
  f.objects().waterProperties->LetWaterDefinitionIndex(3);
  f.objects().waterProperties->LetDensity(1.9905, 0);
  condition.RefreshConditionTableRows(f.table);
  EXPECT_EQ(f.table.Cell(16, 0).Text(), "  FV [01]");
  EXPECT_EQ(Value(16), "1.527464");
  EXPECT_EQ(Value(17), "0.000000");
}

// Froude numbers typed into the coefficient view: the design speed goes with
// its speed.
TEST_F(ConditionTableTest, DesignSpeedFollowsItsSpeedInTheCoefficientView) {
  clsMVHull& hull = *f.objects().hull;
  hull.LetLengthWL(100, 0);
  hull.LetDisplacement(100, 0);
  hull.LetHullHydrodynamicDataSet(1);
  speeds().LetCount(4);
  const double knots[] = {10, 14, 16, 20};
  for (int16_t i = 0; i < 4; ++i) speeds().LetSpeed(knots[i], i, 0);
  speeds().LetDesignSpeedIndex(2);
  LetShowAsCoefs(true);
  f.dispatcher.FillDataEntryTables(f.table, kEntryCondition);
  const std::string designFroude = Value(18);

  TypeInto(f.table, 20, "0.2");  // about 6.7 kt, below them all
  ASSERT_EQ(speeds().count(), 5);
  EXPECT_EQ(speeds().DesignSpeedIndex(), 3);
  EXPECT_EQ(Value(27), "16.00");
  TypeInto(f.table, 19, designFroude);  // the design speed's own number once more
  EXPECT_EQ(speeds().DesignSpeedIndex(), 3);
  // Another number typed over it: the design speed is the new speed (16.80
  // kt); cleared, the speed that takes its row (20 kt), and the last speed
  // when the cleared one was the last.
  TypeInto(f.table, 19, "0.5");
  ASSERT_EQ(speeds().count(), 5);
  EXPECT_EQ(Value(27), "16.80");
  ASSERT_TRUE(speeds().HasDesignSpeed());
  TypeInto(f.table, 16 + speeds().DesignSpeedIndex(), "");
  ASSERT_EQ(speeds().count(), 4);
  EXPECT_EQ(speeds().DesignSpeedIndex(), 3);
  EXPECT_EQ(Value(27), "20.00");
  TypeInto(f.table, 16 + 3, "");
  ASSERT_EQ(speeds().count(), 3);
  EXPECT_EQ(speeds().DesignSpeedIndex(), 2);
  EXPECT_EQ(Value(27), "14.00");
}

TEST_F(ConditionTableTest, ZeroDensityInTheCoefficientViewReachesTheHandler) {
  LetShowAsCoefs(true);
  f.objects().hull->LetHullHydrodynamicDataSet(2);
  f.objects().waterProperties->LetWaterDefinitionIndex(3);
  f.objects().waterProperties->LetDensity(0, 0);
  f.services.errors.fallback = kHandlerContinue;
  condition.FillSpeedEntryTableRows(f.table);
  ASSERT_FALSE(f.services.errors.errors.empty());
  EXPECT_EQ(f.services.errors.errors[0].location, ConditionEntryTable::kSpeedFillLocation);
}

TEST_F(ConditionTableTest, DesignSpeedRowFollowsTheSpeeds) {
  speeds().LetCount(5);
  for (int16_t i = 0; i < 5; ++i) speeds().LetSpeed(10 + i, i);
  speeds().LetDesignSpeedIndex(7);
  condition.FillSpeedEntryTableRows(f.table);
  EXPECT_EQ(speeds().DesignSpeedIndex(), 4);
  EXPECT_EQ(Value(27), "14.00");
  EXPECT_FALSE(f.table.Cell(27, 1).Locked());

  speeds().LetCount(1);
  speeds().LetSpeed(0, 0);
  condition.FillSpeedEntryTableRows(f.table);
  EXPECT_EQ(Value(16), "");
  EXPECT_EQ(f.table.Cell(27, 1).ChoiceList(), "0.00");

  speeds().LetCount(0);
  condition.FillSpeedEntryTableRows(f.table);
  EXPECT_EQ(Value(27), "0");
  EXPECT_TRUE(f.table.Cell(27, 1).Locked());
  EXPECT_EQ(f.table.Cell(27, 0).ForeColor(), CurrentDataTableTheme().lockedTextColor);
}

TEST_F(ConditionTableTest, ClearingEverySpeedLeavesNoDesignSpeedUntilOneIsTyped) {
  TypeInto(f.table, 16, "12");
  TypeInto(f.table, 17, "8");
  f.table.CurCell().LetRow(27);
  f.table.UserSelectListItem(1);
  ASSERT_EQ(speeds().DesignSpeedIndex(), 1);
  TypeInto(f.table, 16, "");
  EXPECT_EQ(speeds().DesignSpeedIndex(), 0);  // the list shrank under it
  TypeInto(f.table, 16, "");
  ASSERT_EQ(speeds().count(), 0);
  EXPECT_EQ(speeds().DesignSpeedIndex(), -1);
  EXPECT_FALSE(speeds().HasDesignSpeed());
  EXPECT_EQ(Value(27), "0");

  TypeInto(f.table, 17, "9");
  ASSERT_EQ(speeds().count(), 1);
  EXPECT_EQ(speeds().DesignSpeedIndex(), 0);
  EXPECT_EQ(Value(27), "9.00");
  EXPECT_TRUE(f.services.errors.errors.empty());
}

TEST_F(ConditionTableTest, DesignSpeedChoiceRefillsTheResultsTableOnlyInsideIt) {
  DataGrid results("dtbViewEdit", 3, 2);
  f.shell.resultsTable = &results;
  speeds().LetCount(5);
  for (int16_t i = 0; i < 5; ++i) speeds().LetSpeed(10 + i, i);
  condition.RefreshConditionTableRows(f.table);
  f.table.CurCell().LetRow(27);
  f.table.UserSelectListItem(4);  // outside the results table's rows
  EXPECT_EQ(speeds().DesignSpeedIndex(), 4);
  EXPECT_EQ(f.shell.resultsFills, 0);
  f.table.UserSelectListItem(1);
  EXPECT_EQ(speeds().DesignSpeedIndex(), 1);
  EXPECT_EQ(f.shell.resultsFills, 1);
}

TEST_F(ConditionTableTest, WaterTypeGreysOrUnlocksDensityAndViscosity) {
  clsMVWaterProperties& water = *f.objects().waterProperties;
  f.table.CurCell().LetRow(12);
  f.table.UserSelectListItem(3);  // Custom
  water.LetDensity(1.5, 0);
  condition.RefreshConditionTableRows(f.table);
  EXPECT_DOUBLE_EQ(water.Density(0), 1.5);
  EXPECT_FALSE(f.table.Cell(13, 1).Locked());
  EXPECT_FALSE(f.table.Cell(14, 1).Locked());
  f.table.CurCell().LetRow(12);
  f.table.UserSelectListItem(0);  // Salt
  EXPECT_NE(water.Density(0), 1.5);
  EXPECT_EQ(Value(12), "Salt");
  EXPECT_TRUE(f.table.Cell(13, 1).Locked());
  EXPECT_EQ(f.table.Cell(13, 1).ForeColor(), CurrentDataTableTheme().lockedTextColor);
  ExpectLockFollowsColours(f.table);
}

TEST_F(ConditionTableTest, KeysByRowKind) {
  struct Case {
    int32_t row;
    int16_t key;
    int16_t passed;
  };
  for (const Case& c : {Case{1, 'a', 'a'}, Case{4, 'a', 0}, Case{7, 'a', 0}, Case{7, '5', '5'}}) {
    f.table.CurCell().LetRow(c.row);
    int16_t key = c.key;
    f.dispatcher.ProcessEntryTableKeyPress(f.table, key);
    EXPECT_EQ(key, c.passed) << "row " << c.row;
  }
}

TEST_F(ConditionTableTest, CellWalkNeverStopsOnALockedCell) {
  f.table.CurCell().LetRow(0);
  for (int i = 0; i < 60; ++i) {
    f.table.UserKeyDown(kVkTab);
    const int32_t r = f.table.CurCell().Row(), c = f.table.CurCell().Column();
    EXPECT_FALSE(f.table.Cell(r, c).Locked()) << r << "," << c;
  }
}

}  // namespace
}  // namespace varnel
