// The design speed of the condition table, in both mode windows, while the
// user types and pastes speeds that the table sorts again: it stays the speed
// the user chose, wherever the sort puts it; typed or pasted over, it is the
// new speed; cleared, the project has no design speed until one is chosen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ProjectObjects.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/qt/GridView.h"
#include "support/qt/ScopedUserLocale.h"
#include "ui/ConditionSpeedTyping.h"
#include "ui/ShownModeWindowFixture.h"
#include "ui/entry/EntryKind.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/modEntryDataCondition.h"

namespace varnel {
namespace {

using Row = ConditionEntryTable;

// 10, 14, 16 and 20 kt, the design speed 16 kt (the third).
void FourSpeedsDesign16(ProjectObjects& project) {
  clsMVSpeedPerformance& speeds = *project.speedPerformance;
  speeds.LetCount(4);
  const double knots[] = {10, 14, 16, 20};
  for (int16_t i = 0; i < 4; ++i) speeds.LetSpeed(knots[i], i, 0);
  speeds.LetDesignSpeedIndex(2);
}

using Window = test::ModeAndLocale;
using test::NameOf;

// What the user does to one speed row: types a speed (an empty text clears
// the row) or pastes one. Numbers are written with "." and typed and pasted
// in the locale's own way.
struct Case {
  const char* what;
  bool paste;
  int32_t row;
  const char* text;
  std::vector<double> speeds;  // the list afterwards
  const char* design;          // the design speed row afterwards; "" none
};

const Case kCases[] = {
    {"a speed typed below the design speed", false, Row::kRowFirstSpeed + 4, "11.5", {10, 11.5, 14, 16, 20},
     "16.00"},
    {"a speed typed above it", false, Row::kRowFirstSpeed + 4, "18", {10, 14, 16, 18, 20}, "16.00"},
    {"a speed typed equal to it", false, Row::kRowFirstSpeed + 4, "16", {10, 14, 16, 16, 20}, "16.00"},
    {"a speed below it typed over to lie above it", false, Row::kRowFirstSpeed, "22", {14, 16, 20, 22},
     "16.00"},
    {"a speed below it cleared", false, Row::kRowFirstSpeed + 1, "", {10, 16, 20}, "16.00"},
    {"the design speed typed again as it stands", false, Row::kRowFirstSpeed + 2, "16", {10, 14, 16, 20},
     "16.00"},
    {"the design speed typed over", false, Row::kRowFirstSpeed + 2, "17", {10, 14, 17, 20}, "17.00"},
    {"the design speed typed over to lie above another", false, Row::kRowFirstSpeed + 2, "22", {10, 14, 20, 22},
     "22.00"},
    {"the design speed cleared: the speed that takes its row", false, Row::kRowFirstSpeed + 2, "", {10, 14, 20},
     "20.00"},
    {"a speed pasted below it", true, Row::kRowFirstSpeed + 4, "11.5", {10, 11.5, 14, 16, 20}, "16.00"},
    {"a speed below it pasted over to lie above it", true, Row::kRowFirstSpeed, "22", {14, 16, 20, 22}, "16.00"},
    {"a speed pasted over it", true, Row::kRowFirstSpeed + 2, "15", {10, 14, 15, 20}, "15.00"},
};

class ConditionDesignSpeed : public testing::TestWithParam<Window> {};

TEST_P(ConditionDesignSpeed, StaysTheChosenSpeedThroughTypingAndPasting) {
  const auto local = [](const std::string& text) { return test::ScopedUserLocale::Local(text); };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    test::ShownModeWindow f(GetParam().mode, FourSpeedsDesign16, QSize(1280, 800));
    test::ScopedUserLocale locale{GetParam().locale};  // after the theme, which starts from "."
    f.main.SetEntryDataType(kEntryCondition);
    f.window->FillDataEntryTables(kEntryCondition);
    test::SpeedRowTyping table(f.Child<GridView>("dtbEntryTable"));
    DataGrid& grid = table.Grid();
    ASSERT_EQ(grid.Cell(Row::kRowDesignSpeed, kEntryValueColumn).Text(), local("16.00"));

    if (c.paste)
      table.Paste(c.row - Row::kRowFirstSpeed, c.text);
    else
      table.Type(c.row - Row::kRowFirstSpeed, c.text);

    const clsMVSpeedPerformance& speeds = *f.life.Objects().speedPerformance;
    std::vector<double> stored;
    for (int16_t i = 0; i < speeds.count(); ++i) stored.push_back(speeds.Speed(i, 0));
    EXPECT_EQ(stored, c.speeds);
    EXPECT_EQ(grid.Cell(Row::kRowDesignSpeed, kEntryValueColumn).Text(), local(c.design));
    if (*c.design != '\0') {
      ASSERT_TRUE(speeds.HasDesignSpeed());
      EXPECT_EQ(speeds.SpeedFormatted(speeds.DesignSpeedIndex()), local(c.design));
    } else {
      EXPECT_EQ(speeds.DesignSpeedIndex(), -1);
    }
    EXPECT_TRUE(f.services.errors.errors.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(BothModeWindows, ConditionDesignSpeed,
                         testing::Values(Window{0, "C"}, Window{1, "C"}, Window{0, "de_DE.UTF-8"},
                                         Window{1, "de_DE.UTF-8"}),
                         [](const testing::TestParamInfo<Window>& info) { return NameOf(info.param); });

}  // namespace
}  // namespace varnel
