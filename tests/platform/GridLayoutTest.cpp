#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/DataGrid.h"
#include "platform/DataGridEvents.h"

namespace varnel {
namespace {

// Columns 1000, 2000 (hidden), 1500, 800 wide; rows 255 high but row 1 at
// 400; headings 300 high; row headings 450 wide.
TEST(GridLayout, HitTestFindsHeadingsCellsAndNothing) {
  DataGrid grid("dtbLayout", 5, 4);
  grid.Column(0).LetWidth(1000);
  grid.Column(1).LetWidth(2000);
  grid.Column(1).LetHidden(true);
  grid.Column(2).LetWidth(1500);
  grid.Column(3).LetWidth(800);
  grid.Row(1).LetHeight(400);
  grid.LetHeadingsHeight(300);
  grid.LetRowHeadingsVisible(true);

  struct Case {
    float x, y;
    GridHit hit;
  };
  const Case cases[] = {
      {100, 100, {GridArea::Corner, -1, -1}},
      {500, 100, {GridArea::ColumnHeading, -1, 0}},
      {1449, 299, {GridArea::ColumnHeading, -1, 0}},
      {1450, 100, {GridArea::ColumnHeading, -1, 2}},   // the hidden column takes no room
      {100, 300, {GridArea::RowHeading, 0, -1}},
      {100, 555, {GridArea::RowHeading, 1, -1}},       // row 1 is 400 high
      {500, 954, {GridArea::Cell, 1, 0}},
      {500, 955, {GridArea::Cell, 2, 0}},
      {2949, 400, {GridArea::Cell, 0, 2}},
      {3000, 400, {GridArea::Cell, 0, 3}},
      {3750, 400, {GridArea::None, -1, -1}},           // right of the last column
      {500, 300 + 255 + 400 + 3 * 255, {GridArea::None, -1, -1}},  // below the last row
      {-1, 400, {GridArea::None, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    EXPECT_EQ(grid.HitTest(c.x, c.y), c.hit);
  }

  // Scrolled by two rows and one column, the same points find other cells.
  grid.LetTopRow(2);
  grid.LetLeftColumn(2);
  EXPECT_EQ(grid.HitTest(500, 400), (GridHit{GridArea::Cell, 2, 2}));
  EXPECT_EQ(grid.HitTest(2000, 100), (GridHit{GridArea::ColumnHeading, -1, 3}));
  EXPECT_FALSE(grid.CellRect(1, 2));
  const auto rect = grid.CellRect(3, 3);
  ASSERT_TRUE(rect);
  EXPECT_EQ(rect->left, 450 + 1500);
  EXPECT_EQ(rect->top, 300 + 255);
  EXPECT_EQ(rect->width, 800);
}

TEST(GridLayout, MakeVisibleScrollsJustEnough) {
  DataGrid grid("dtbScroll", 20, 6);
  // Inside a single border (15 twips each side at 96 DPI): 255 headings and
  // four rows of 255 fit exactly.
  grid.LetHeight(30 + 255 + 4 * 255);
  grid.LetWidth(30 + 3 * 1200);

  grid.Cell(3, 2).MakeVisible();
  EXPECT_EQ(grid.TopRow(), 0);
  EXPECT_EQ(grid.LeftColumn(), 0);
  grid.Cell(4, 2).MakeVisible();
  EXPECT_EQ(grid.TopRow(), 1);
  grid.Cell(19, 5).MakeVisible();
  EXPECT_EQ(grid.TopRow(), 16);
  EXPECT_EQ(grid.LeftColumn(), 3);
  grid.Cell(0, 0).MakeVisible();
  EXPECT_EQ(grid.TopRow(), 0);
  EXPECT_EQ(grid.LeftColumn(), 0);
}

// Room past the last visible column (a button laid over the grid's right
// end): making that column visible brings the room into view with it; the
// other columns scroll as without it. Column 5 is hidden, so 4 is the last.
TEST(GridLayout, MakeVisibleBringsTheEndRoomWithTheLastColumn) {
  DataGrid grid("dtbViewEdit", 2, 6);
  grid.LetWidth(30 + 3 * 1200);  // three columns fit exactly
  grid.Column(5).LetHidden(true);
  grid.LetScrollEndRoom(360);
  grid.Cell(0, 3).MakeVisible();
  EXPECT_EQ(grid.LeftColumn(), 1);
  grid.Cell(0, 4).MakeVisible();
  EXPECT_EQ(grid.LeftColumn(), 3);
  const auto last = grid.CellRect(0, 4);
  ASSERT_TRUE(last.has_value());
  EXPECT_LE(last->left + last->width + 360, 3 * 1200);
  grid.Cell(0, 0).MakeVisible();
  grid.LetScrollEndRoom(0);
  grid.Cell(0, 4).MakeVisible();
  EXPECT_EQ(grid.LeftColumn(), 2);
}

TEST(GridLayout, SortingKeepsRowsInTheOrderOfTheSortColumn) {
  DataGrid grid("dtbTaskList", 5, 2);
  const char* keys[] = {"44", "", "9", "54", "nan"};  // "nan" is text, not a number
  for (int r = 0; r < 5; ++r) {
    grid.Cell(r, 0).LetText("task " + std::to_string(r));
    grid.Cell(r, 1).LetText(keys[r]);
    grid.Cell(r, 0).LetPicture(r + 1);
  }
  grid.LetSortColumn(1);
  grid.LetSortDescending(true);
  grid.LetSortEnabled(true);
  auto order = [&] {
    std::string s;
    for (int r = 0; r < 5; ++r) s += grid.Cell(r, 0).Text().substr(5) + " ";
    return s;
  };
  // Numbers by value (not as text: 9 < 44), other texts apart, empty last.
  EXPECT_EQ(order(), "4 3 0 2 1 ");
  EXPECT_EQ(grid.Cell(1, 0).Picture(), 4);  // a row moves with all its cells

  grid.Cell(4, 1).LetText("60");  // while sorting is on, a new key re-orders at once
  EXPECT_EQ(order(), "4 1 3 0 2 ");

  grid.LetSortEnabled(false);
  grid.Cell(0, 1).LetText("1");
  EXPECT_EQ(order(), "4 1 3 0 2 ");
  grid.LetSortDescending(false);
  grid.LetSortEnabled(true);
  EXPECT_EQ(order(), "4 2 0 3 1 ");
}

// Views lay the table out again only when a column's width, visibility or
// heading really changed: a table that rewrites its layout with the same
// values costs its views nothing.
TEST(GridLayout, ColumnSettersNotifyOnlyChanges) {
  struct Counter final : DataGridObserver {
    int layouts = 0;
    void LayoutChanged() override { ++layouts; }
  } counter;
  DataGrid grid("grid", 1, 2);
  grid.AddObserver(&counter);
  DataGridColumn column = grid.Column(1);
  column.LetWidth(900);
  column.LetHidden(true);
  column.LetHeading("RT\r\n[kN]");
  EXPECT_EQ(counter.layouts, 3);
  column.LetWidth(900);
  column.LetHidden(true);
  column.LetHeading("RT\r\n[kN]");
  EXPECT_EQ(counter.layouts, 3);
  column.LetWidth(-5);  // stored as 0: a change
  column.LetWidth(0);
  EXPECT_EQ(counter.layouts, 4);
  EXPECT_EQ(column.Width(), 0);
  grid.RemoveObserver(&counter);
}

TEST(GridLayout, GroupSpansRunAcrossAdjacentShownColumns) {
  using Span = DataGrid::GroupSpan;
  struct Case {
    const char* what;
    std::vector<std::string> groups;
    std::vector<int32_t> hidden;
    std::vector<Span> spans;
  };
  const Case cases[] = {
      {"one group over all", {"CURVE", "CURVE", "CURVE"}, {}, {{0, 2, "CURVE"}}},
      {"two groups side by side", {"A", "A", "B"}, {}, {{0, 1, "A"}, {2, 2, "B"}}},
      {"a column without a group parts a run", {"A", "", "A"}, {}, {{0, 0, "A"}, {2, 2, "A"}}},
      {"a hidden column does not", {"A", "B", "A"}, {1}, {{0, 2, "A"}}},
      {"hidden columns at the ends", {"A", "A", "A"}, {0, 2}, {{1, 1, "A"}}},
      {"no groups", {"", "", ""}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataGrid grid("grid", 1, 3);
    for (int32_t col = 0; col < 3; ++col) grid.Column(col).LetGroup(c.groups[size_t(col)]);
    for (int32_t col : c.hidden) grid.Column(col).LetHidden(true);
    EXPECT_EQ(grid.GroupSpans(), c.spans);
  }
}

}  // namespace
}  // namespace varnel
