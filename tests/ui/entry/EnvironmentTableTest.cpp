// The environment table: layout, the channel rows, edits, lists and presets.
#include <gtest/gtest.h>

#include <string>

#include "EntryFixture.h"
#include "ScriptedPopup.h"
#include "core/VbFormat.h"
#include "core/modMVBasicDataFunctions.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/modEntryDataEnvironment.h"

namespace varnel {
namespace {

using testing_entry::EntryFixture;
using testing_entry::ExpectLockFollowsColours;
using testing_entry::ScriptedPopup;
using testing_entry::TypeInto;
using Row = EnvironmentEntryTable::Row;

class EnvironmentTableTest : public ::testing::Test {
 protected:
  EntryFixture f;
  EnvironmentEntryTable environment{f.dispatcher};
  clsMVEnvironment& env() { return *f.objects().environment; }
  clsMVUnits& units() { return *f.objects().units; }

  void SetUp() override {
    f.dispatcher.SetEntryModule(kEntryEnvironment, &environment);
    f.dispatcher.FillDataEntryTables(f.table, kEntryEnvironment);
  }
  void Metric() {
    units().LetLengthIndex(1);
    units().LetAreaIndex(1);
    units().LetSpeedIndex(2);
  }
  std::string Value(int32_t row) { return f.table.Cell(row, 1).Text(); }
  // Clicks the "..." of `row`, choosing `caption` (empty: cancel).
  void Click(ScriptedPopup& popup, int32_t row, const std::string& caption) {
    popup.Choose(caption);
    f.table.CurCell().LetRow(row);
    f.table.CurCell().LetColumn(1);
    f.table.UserClickCellButton();
  }
  void SetHullFt(double b, double t, double cm) {
    clsMVHull& hull = *f.objects().hull;
    hull.LetBeamWLMax(b, 0);
    hull.LetDraftSubmergedMax(t, 0);
    hull.LetAreaSectMax(cm * b * t, 0);
  }
};

TEST_F(EnvironmentTableTest, NewProjectLayoutAndChannelRows) {
  EXPECT_EQ(f.table.RowCount(), 22);
  EXPECT_EQ(f.shell.caption, "Edit: Environment");
  EXPECT_EQ(Value(Row::kRowGradientCorr), "Off");
  EXPECT_EQ(Value(Row::kRowSuperstructureShape), "Cargo ship");
  EXPECT_EQ(Value(Row::kRowShallowType), "Shallow water");
  EXPECT_EQ(f.table.Cell(Row::kRowWavePeriod, 2).Text(), "sec");
  EXPECT_EQ(f.table.Cell(Row::kRowWindAngle, 2).Text(), "deg");
  for (int32_t row : {Row::kRowGradientCorr, Row::kRowSuperstructureShape, Row::kRowShallowType})
    EXPECT_EQ(f.table.Cell(row, 2).Text(), "") << row;
  for (int32_t row = 0; row <= EnvironmentEntryTable::kLastRow; ++row) {
    const bool heading = row == 0 || row == 4 || row == 8 || row == 13 || row == 16;
    EXPECT_EQ(f.table.Cell(row, 2).Picture() != kNoPicture, heading) << row;
  }
  // Shallow water: the channel rows are greyed and empty, the girth has no button.
  for (int32_t row : {Row::kRowChannelWidth, Row::kRowChannelSlope, Row::kRowHullGirth}) {
    EXPECT_EQ(Value(row), "") << row;
    EXPECT_FALSE(EntryCellShowsEditable(f.table, row, 1)) << row;
  }
  EXPECT_EQ(f.table.Cell(Row::kRowChannelSlope, 2).Text(), "deg");
  EXPECT_EQ(f.table.Cell(Row::kRowHullGirth, 1).ChoiceList(), "");
  EXPECT_EQ(f.table.Cell(Row::kRowWindSpeed, 1).ChoiceList(), "...");
  ExpectLockFollowsColours(f.table);

  env().LetShallowWaterChannelWidth(120);
  f.table.CurCell().LetRow(Row::kRowShallowType);
  f.table.UserSelectListItem(1);  // "Restricted channel": released at once
  EXPECT_EQ(env().ShallowWaterType(), 1);
  EXPECT_EQ(Value(Row::kRowChannelWidth), env().ShallowWaterChannelWidthFormatted());
  EXPECT_NE(Value(Row::kRowChannelWidth), "");
  EXPECT_EQ(f.table.Cell(Row::kRowHullGirth, 1).ChoiceList(), "...");
  for (int32_t row : {Row::kRowChannelWidth, Row::kRowChannelSlope, Row::kRowHullGirth})
    EXPECT_TRUE(EntryCellShowsEditable(f.table, row, 1)) << row;
  ExpectLockFollowsColours(f.table);
  EXPECT_TRUE(f.life.NeedCalcResistance());
}

TEST_F(EnvironmentTableTest, EditsListsAndKeys) {
  Metric();
  TypeInto(f.table, Row::kRowWindSpeed, "10");
  EXPECT_DOUBLE_EQ(env().WindSpeed(2), 10);  // m/s
  EXPECT_EQ(Value(Row::kRowWindSpeed), "10");
  TypeInto(f.table, Row::kRowWavePeriod, "12");
  EXPECT_DOUBLE_EQ(env().SeasModalWavePeriodSec(), 12);
  TypeInto(f.table, Row::kRowWavePeriod, "7abc");  // no number as it stands: refused
  EXPECT_DOUBLE_EQ(env().SeasModalWavePeriodSec(), 12);
  TypeInto(f.table, Row::kRowWaterDepth, "-3");
  EXPECT_DOUBLE_EQ(env().ShallowWaterDepth(1), -3);  // stored; the getter notes it

  f.table.CurCell().LetRow(Row::kRowSuperstructureShape);
  f.table.UserSelectListItem(6);
  EXPECT_EQ(env().WindSuperstructureShape(), clsMVEnvironment::kMotorYacht);

  struct KeyCase { int32_t row; int16_t key; int16_t expected; };
  for (const KeyCase& c : {KeyCase{Row::kRowGradientCorr, 'a', 0}, {Row::kRowShallowType, '1', 0},
                           {Row::kRowWindSpeed, 'a', 0}, {Row::kRowWindSpeed, '5', '5'}}) {
    f.table.CurCell().LetRow(c.row);
    int16_t key = c.key;
    environment.ProcessEnvironmentTableKeyPress(f.table, key);
    EXPECT_EQ(key, c.expected) << c.row;
  }
}

TEST_F(EnvironmentTableTest, PresetsFollowUnitsAndHull) {
  ScriptedPopup popup;
  Metric();
  Click(popup, Row::kRowWaveHeight, "Sea state 5");
  EXPECT_EQ(popup.offered.size(), 9u);
  EXPECT_EQ(Value(Row::kRowWaveHeight), "3.26");
  EXPECT_DOUBLE_EQ(env().SeasSignificantWaveHeight(1), 3.26);

  for (int32_t lengthUnit : {0, 1, 3}) {
    units().LetLengthIndex(lengthUnit);
    Click(popup, Row::kRowWavePeriod, "");
    EXPECT_EQ(popup.ValueOf("Sea state 7"), "15.0");
    EXPECT_EQ(popup.ValueOf("Sea state 9"), "20.0");
  }
  EXPECT_DOUBLE_EQ(env().SeasModalWavePeriodSec(), 0);  // cancelled: nothing stored

  units().LetLengthIndex(0);
  units().LetAreaIndex(0);
  f.objects().hull->LetLengthWL(100, 0);
  Click(popup, Row::kRowHullProfileArea, "");
  const auto profile = popup.offered;
  Click(popup, Row::kRowSuperstructureProfileArea, "");
  ASSERT_EQ(popup.offered.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(popup.offered[i].Value, profile[i].Value);
  EXPECT_EQ(popup.ValueOf("Passenger"), FormatNumber(1020, units().AreaFormat()));

  SetHullFt(10, 3, 0.9);
  env().LetShallowWaterType(1);
  environment.RefreshEnvironmentTableRows(f.table);
  Click(popup, Row::kRowHullGirth, "Geometric");
  EXPECT_NEAR(env().ShallowWaterChannelHullGirth(0), 13.73, 0.006);
  SetHullFt(10, 3, 1.0);  // a full section offers 0, not 2T + B
  Click(popup, Row::kRowHullGirth, "");
  EXPECT_DOUBLE_EQ(GetDoubleFromString(popup.ValueOf("Geometric")), 0);
}

TEST_F(EnvironmentTableTest, PlaningWaveHeightFromVolume) {
  ScriptedPopup popup;
  clsMVHull& hull = *f.objects().hull;
  // Displacement for 1000 ft3 of the project's water, then a negative one.
  f.objects().waterProperties->SetWaterPropertiesToStandardValues(-1);
  hull.LetDisplacement(1, 0);
  ASSERT_GT(hull.DisplacementVolume(0), 0);
  hull.LetDisplacement(1000 / hull.DisplacementVolume(0), 0);
  ASSERT_NEAR(hull.DisplacementVolume(0), 1000, 1e-6);
  Click(popup, Row::kRowWaveHeight, "Typical offshore planing");
  EXPECT_NEAR(env().SeasSignificantWaveHeight(0), 2.5, 1e-9);
  hull.LetDisplacement(-5, 0);
  Click(popup, Row::kRowWaveHeight, "");
  EXPECT_EQ(popup.ValueOf("Typical offshore planing"), "0.00");
}

TEST_F(EnvironmentTableTest, PresetsRoundTripUnderDecimalComma) {
  NumberLocale comma;
  comma.decimalSeparator = ",";
  comma.groupSeparator = ".";
  SetCurrentLocale(comma);
  ScriptedPopup popup;
  Metric();
  Click(popup, Row::kRowWaveHeight, "Sea state 5");
  EXPECT_EQ(Value(Row::kRowWaveHeight), "3,26");
  EXPECT_DOUBLE_EQ(env().SeasSignificantWaveHeight(1), 3.26);
  Click(popup, Row::kRowWavePeriod, "Sea state 9");
  EXPECT_EQ(Value(Row::kRowWavePeriod), "20,0");
  EXPECT_DOUBLE_EQ(env().SeasModalWavePeriodSec(), 20);
  SetCurrentLocale(NumberLocale::Invariant());
}

}  // namespace
}  // namespace varnel
