// The max-power table keeps the current cell on the point the user edits
// while every move shows the curve sorted: the point matched across a sort,
// the cell a Tab from a point's fuel cell goes to, and both typed through
// the table's own keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphs/RecordingSurface.h"
#include "support/TestServices.h"
#include "ui/EngineCurveFollowing.h"
#include "ui/EngineEditor.h"
#include "ui/UiTestSupport.h"

namespace varnel {
namespace {

// Slots from (RPM, power, fuel rate) rows; the rest hold no point.
CurveSlots Slots(std::initializer_list<CurvePoint> points) {
  CurveSlots curve;
  size_t s = 0;
  for (const CurvePoint& p : points) {
    curve.rpm[s] = p.rpm;
    curve.power[s] = p.power;
    curve.fuelRate[s] = p.fuelRate;
    ++s;
  }
  return curve;
}

TEST(EngineCurveFollowing, SlotOfPointMatchesTheWholePoint) {
  const CurveSlots curve = Slots({{2000, 800, 200}, {1600, 600, 160}, {1600, 600, 160}, {1500, 650, 170}});
  struct Case {
    const char* what;
    CurvePoint point;
    std::optional<int16_t> preferred, except, slot;
  };
  const Case cases[] = {
      {"the first that holds it", {1500, 650, 170}, std::nullopt, std::nullopt, 3},
      {"the RPM as stored, halves to even", {1500.5, 650, 170}, std::nullopt, std::nullopt, 3},
      {"another power is another point", {1500, 651, 170}, std::nullopt, std::nullopt, std::nullopt},
      {"another fuel rate is another point", {1500, 650, 171}, std::nullopt, std::nullopt, std::nullopt},
      {"the preferred slot of two alike", {1600, 600, 160}, 2, std::nullopt, 2},
      {"a preferred slot without it", {1600, 600, 160}, 3, std::nullopt, 1},
      {"never the excepted slot", {1600, 600, 160}, 1, 1, 2},
      {"no other slot holds it", {2000, 800, 200}, std::nullopt, 0, std::nullopt},
      {"no RPM is no point", {0, 0, 0}, 5, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SlotOfPoint(curve, c.point, c.preferred, c.except), c.slot);
  }
}

TEST(EngineCurveFollowing, RowAfterSortGoesWithWhatTheRowShowed) {
  // Shown as typed: 80 typed into row 2 below 55, row 1 left empty.
  const CurveSlots shown = Slots({{55, 20000, 4000}, {0, 0, 0}, {80, 0, 0}});
  const CurveSlots sorted = Slots({{80, 0, 0}, {55, 20000, 4000}});
  struct Case {
    const char* what;
    int16_t row, after;
  };
  const Case cases[] = {
      {"a point moved down", 0, 1},
      {"a point moved up", 2, 0},
      {"an empty row a point took: the first empty row", 1, 2},
      {"an empty row still empty", 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RowAfterSort(shown, c.row, sorted), c.after);
  }
}

TEST(EngineCurveFollowing, RowBelowTakesWhatStoodThere) {
  const CurveSlots curve = Slots({{2000, 800, 200}, {1800, 700, 180}});
  const RowBelowEdit point = RowBelow(curve, 0);
  EXPECT_FALSE(point.lastRow);
  ASSERT_TRUE(point.point);
  EXPECT_EQ(point.point->rpm, 1800);
  EXPECT_EQ(point.point->fuelRate, 180);
  const RowBelowEdit empty = RowBelow(curve, 1);
  EXPECT_FALSE(empty.lastRow);
  EXPECT_FALSE(empty.point);
  EXPECT_TRUE(RowBelow(curve, kCurveSlots - 1).lastRow);
}

TEST(EngineCurveFollowing, TabGoesToThePointThatStoodBelow) {
  const CurvePoint p1600{1600, 600, 160};
  // After the sort: 1500 typed over row 1's 1800 stands in row 2; the 1600
  // point that stood below it now stands above it.
  const CurveSlots four = Slots({{2000, 800, 200}, p1600, {1500, 650, 170}, {1400, 500, 140}});
  CurveSlots full;
  for (int16_t i = 0; i < kCurveSlots; ++i) full.rpm[size_t(i)] = 2000 - 100 * i;
  CurveSlots twins = Slots({{2000, 800, 200}, p1600, p1600, {1400, 500, 140}});
  struct Case {
    const char* what;
    const CurveSlots& curve;
    int16_t edited;
    RowBelowEdit below;
    CurveCell cell;
  };
  const Case cases[] = {
      {"the point below, now above", four, 2, {false, p1600}, {1, 0}},
      {"the point below, still below", four, 0, {false, p1600}, {1, 0}},
      {"an empty row below: the first empty row", four, 0, {}, {4, 0}},
      {"edited in the last row: its own fuel cell", four, 2, {true, std::nullopt}, {2, 2}},
      {"no empty row: its own fuel cell", full, 9, {}, {9, 2}},
      {"the point below in the first row", full, 9, {false, CurvePoint{2000, 0, 0}}, {0, 0}},
      {"a copy of the point below: never the point edited", twins, 1, {false, p1600}, {2, 0}},
      {"the copy above it: never the point edited", twins, 2, {false, p1600}, {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(TabPastEditedPoint(c.curve, c.edited, c.below), c.cell);
  }
}

// The max-power table typed into through its own keys.
struct MaxPowerTyping : ::testing::Test {
  test::ThemeLoaded theme;
  test::ScopedTestServices services;
  RecordingSurface picture{6000, 4500};
  EngineEditor editor;
  DataGrid& grid = editor.dtbMaxPowerCurveTable;

  void SetUp() override {
    editor.SetPicture(&picture);
    editor.Activate();
    grid.UserGotFocus();
  }
  // Each field typed and left with Tab (or with Enter, which acts as Tab).
  void Type(const std::vector<std::string>& fields, bool enter = false) {
    for (const std::string& field : fields) {
      for (char c : field) grid.UserKeyPress(static_cast<int16_t>(c));
      if (enter) {
        grid.UserKeyPress(kAsciiEnter);
      } else {
        grid.UserKeyDown(kVkTab);
      }
    }
  }
  void Click(int32_t row, int32_t column) {
    grid.CurCell().LetRow(row);
    grid.CurCell().LetColumn(column);
  }
  // The points the engine holds, as "rpm/power/fuel" from the top.
  std::vector<std::string> Held() const {
    std::vector<std::string> points;
    const clsMVEngine& engine = const_cast<EngineEditor&>(editor).MyEngine();
    for (int16_t i = 0; i < engine.MaxPowerCount(); ++i)
      points.push_back(std::to_string(engine.MaxPowerRPM(i)) + "/" +
                       std::to_string(int(engine.MaxPowerPower(i, -1))) + "/" +
                       std::to_string(int(engine.MaxPowerFuelRate(i, -1))));
    return points;
  }
  std::pair<int32_t, int32_t> Current() { return {grid.CurCell().Row(), grid.CurCell().Column()}; }
};

TEST_F(MaxPowerTyping, TabPastAnEditedPointGoesOnToTheNextPoint) {
  const std::vector<std::string> four = {"2000", "800", "200", "1800", "700", "180",
                                         "1600", "600", "160", "1400", "500", "140"};
  struct Case {
    const char* what;
    std::pair<int32_t, int32_t> click;
    std::vector<std::string> typed;
    bool enter;
    std::pair<int32_t, int32_t> current;  // after the last key
    std::vector<std::string> next;        // typed there and left with Tab
    std::vector<std::string> held;
  };
  const Case cases[] = {
      {"1800 lowered to 1500: the 1600 point that stood below, now above",
       {1, 0}, {"1500", "650", "170"}, false, {1, 0}, {"1550"},
       {"2000/800/200", "1550/600/160", "1500/650/170", "1400/500/140"}},
      {"the same with Enter", {1, 0}, {"1500", "650", "170"}, true, {1, 0}, {"1550"},
       {"2000/800/200", "1550/600/160", "1500/650/170", "1400/500/140"}},
      {"1800 lowered to 1300: the 1600 point is not skipped",
       {1, 0}, {"1300", "700", "180"}, false, {1, 0}, {"1650"},
       {"2000/800/200", "1650/600/160", "1400/500/140", "1300/700/180"}},
      {"1400 raised above all: the first empty row", {3, 0}, {"2100", "900", "220"}, false, {4, 0}, {"1200"},
       {"2100/900/220", "2000/800/200", "1800/700/180", "1600/600/160", "1200/0/0"}},
      {"a new point sorted in: the first empty row", {4, 0}, {"1700", "650", "170"}, false, {5, 0}, {"1000"},
       {"2000/800/200", "1800/700/180", "1700/650/170", "1600/600/160", "1400/500/140", "1000/0/0"}},
      {"the power changed only: the row below", {1, 1}, {"750", "185"}, false, {2, 0}, {"1650"},
       {"2000/800/200", "1800/750/185", "1650/600/160", "1400/500/140"}},
      {"a copy of the point below: on to the copy, not the point edited",
       {1, 0}, {"1600", "600", "160"}, false, {2, 0}, {"1500"},
       {"2000/800/200", "1600/600/160", "1500/600/160", "1400/500/140"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    editor.MyEngine().ClearAllData();
    editor.FillEntryTableEngineCurve(grid);
    Click(0, 0);
    Type(four);
    ASSERT_EQ(Held(), (std::vector<std::string>{"2000/800/200", "1800/700/180", "1600/600/160", "1400/500/140"}));
    Click(c.click.first, c.click.second);
    Type(c.typed, c.enter);
    EXPECT_EQ(Current(), c.current);
    Type(c.next);
    EXPECT_EQ(Held(), c.held);
  }
}

// In kW the powers typed in hp hold more digits than the table shows: the
// point below is still the one the table shows there.
TEST_F(MaxPowerTyping, TabPastAPointShownRoundedGoesOnToTheNextPoint) {
  Click(0, 0);
  Type({"2000", "800", "200", "1800", "700", "180", "1600", "600", "160"});
  DataGrid& entry = editor.dtbEngineEntryTable;
  entry.CurCell().LetRow(4);
  entry.CurCell().LetColumn(2);
  entry.UserSelectListItem(1);  // kW
  ASSERT_EQ(grid.Cell(2, 1).Text(), "447");
  ASSERT_NE(editor.MyEngine().MaxPowerPower(2, -1), 447);
  Click(1, 2);
  Type({""});
  EXPECT_EQ(Current(), std::make_pair(2, 0));
  Click(0, 2);
  Type({"210"});
  EXPECT_EQ(Current(), std::make_pair(1, 0));
}

TEST_F(MaxPowerTyping, TabAtTheEndOfTheTableGoesOnAsAnywhere) {
  // Ten points typed in rising RPM: each sorts to the top.
  std::vector<std::string> rising;
  for (int i = 0; i < kCurveSlots; ++i)
    for (int value : {1000 + 100 * i, 500 + 10 * i, 100 + i}) rising.push_back(std::to_string(value));
  Click(0, 0);
  Type(rising);
  EXPECT_EQ(Current(), std::make_pair(0, 2));
  ASSERT_EQ(Held().size(), size_t(kCurveSlots));
  EXPECT_EQ(Held().front(), "1900/590/109");
  EXPECT_EQ(Held().back(), "1000/500/100");

  // The 1800 point lowered below all: it sorts into the last row, and the
  // Tab from its fuel cell goes to the 1700 point that stood below it.
  Click(1, 0);
  Type({"900", "480", "90"});
  EXPECT_EQ(Current(), std::make_pair(1, 0));
  EXPECT_EQ(grid.Cell(1, 0).Text(), "1700");
  EXPECT_EQ(Held().back(), "900/480/90");
}

}  // namespace
}  // namespace varnel
