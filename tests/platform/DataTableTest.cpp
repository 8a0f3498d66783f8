#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "core/VbError.h"
#include "platform/modMVControlsStatusBar.h"
#include "platform/modMVDataTable.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

// An entry table of label, value and unit columns whose current-cell
// notification runs the cell walk, as every editable table does.
struct EntryTable {
  explicit EntryTable(int32_t rows, int32_t columns = 3) : grid("dtbEntryTable", rows, columns) {
    walk.onCurrentCellChange = [](DataGrid& g, int32_t row, int32_t column) {
      MoveToNextEditableCell(g, row, column);
    };
    grid.AddEvents(&walk);
  }
  DataGrid grid;
  DataGridCallbacks walk;
};

TEST(DataTable, MovingRightFromAValueCellLandsOnTheNextRowsValueCell) {
  EntryTable table(4);
  for (int32_t r = 0; r < 4; ++r) ApplyEntryRowStyle(table.grid, r, kRowStyleEditable);
  table.grid.CurCell().LetColumn(1);
  table.grid.UserKeyDown(kVkTab);
  EXPECT_EQ(table.grid.CurCell().Row(), 1);
  EXPECT_EQ(table.grid.CurCell().Column(), 1);
  EXPECT_FALSE(MovingToEditableCell());
}

TEST(DataTable, TheWalkGoesOnInTheDirectionOfTheMoveAndTurnsAtTheEnds) {
  // Rows: 0 a heading (all locked), 1 and 2 editable, 3 read-only, 4 not applicable.
  struct Case {
    const char* name;
    int32_t fromRow, fromColumn, toRow, toColumn;
    int32_t endRow, endColumn;
  };
  const Case cases[] = {
      {"onto an editable cell", 1, 1, 2, 1, 2, 1},
      {"right onto a unit cell", 1, 1, 1, 2, 2, 1},
      {"left onto a label cell", 2, 1, 2, 0, 1, 1},
      {"up onto the heading", 1, 1, 0, 1, 1, 1},
      {"down onto locked rows at the end", 2, 1, 3, 1, 2, 1},
      {"to the last cell", 2, 1, 4, 2, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EntryTable table(5);
    for (int32_t col = 0; col < 3; ++col) SetCellStyle(table.grid, 0, col, 0, RGBColor(1, 2, 3), true);
    ApplyEntryRowStyle(table.grid, 1, kRowStyleEditable);
    ApplyEntryRowStyle(table.grid, 2, kRowStyleEditable);
    ApplyEntryRowStyle(table.grid, 3, kRowStyleReadOnly);
    ApplyEntryRowStyle(table.grid, 4, kRowStyleNotApplicable);
    table.grid.RemoveEvents(&table.walk);
    table.grid.CurCell().LetRow(c.fromRow);
    table.grid.CurCell().LetColumn(c.fromColumn);
    table.grid.AddEvents(&table.walk);

    table.grid.CurCell().LetRow(c.toRow);
    table.grid.CurCell().LetColumn(c.toColumn);
    EXPECT_EQ(table.grid.CurCell().Row(), c.endRow);
    EXPECT_EQ(table.grid.CurCell().Column(), c.endColumn);
  }
}

TEST(DataTable, TheWalkCountsTheRealColumnsOfTheTable) {
  // A caption column and a value column; the value of row 1 is locked too.
  EntryTable table(3, 2);
  for (int32_t r = 0; r < 3; ++r) table.grid.Cell(r, 0).LetLocked(true);
  table.grid.Cell(1, 1).LetLocked(true);
  table.grid.CurCell().LetColumn(1);
  table.grid.UserKeyDown(kVkTab);  // onto the caption of row 1
  EXPECT_EQ(table.grid.CurCell().Row(), 2);
  EXPECT_EQ(table.grid.CurCell().Column(), 1);
}

TEST(DataTable, AWalkWithoutAnEditableCellStopsAfterLimitPlusOneSteps) {
  EntryTable table(3);
  table.grid.LetNewCellsLocked(true);
  table.grid.LetRowCount(0);
  table.grid.LetRowCount(3);
  int changes = 0;
  DataGridCallbacks counter;
  counter.onCurrentCellChange = [&](DataGrid&, int32_t, int32_t) { ++changes; };
  table.grid.AddEvents(&counter);
  // From index 1 nineteen steps (twice the cells, and one): 2 to 8, back 7
  // to 0, then 1 to 4. The walk's two moves raise the notification again,
  // and those nested calls do not walk.
  table.grid.CurCell().LetColumn(1);
  EXPECT_EQ(table.grid.CurCell().Row(), 1);
  EXPECT_EQ(table.grid.CurCell().Column(), 1);
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(MovingToEditableCell());
}

// A move onto a locked tail longer than the table's first part: the walk
// reaches the last cell and comes all the way back to the last editable one.
TEST(DataTable, AMoveOntoALongLockedTailComesBackToTheLastEditableCell) {
  EntryTable table(16);
  ApplyEntryRowStyle(table.grid, 1, kRowStyleEditable);
  ApplyEntryRowStyle(table.grid, 2, kRowStyleEditable);
  for (int32_t r = 3; r < 16; ++r) ApplyEntryRowStyle(table.grid, r, kRowStyleNotApplicable);
  table.grid.CurCell().LetRow(2);
  table.grid.CurCell().LetColumn(1);
  table.grid.UserKeyDown(kVkDown);
  EXPECT_EQ(table.grid.CurCell().Row(), 2);
  EXPECT_EQ(table.grid.CurCell().Column(), 1);
  table.grid.UserKeyDown(kVkTab);
  EXPECT_EQ(table.grid.CurCell().Row(), 2);
  EXPECT_EQ(table.grid.CurCell().Column(), 1);
}

TEST(DataTable, CellIndicesAreThreeToARow) {
  struct Case {
    int32_t row, column, index;
  };
  for (const Case& c : {Case{0, 0, 0}, Case{0, 2, 2}, Case{1, 0, 3}, Case{4, 1, 13}, Case{-1, 2, -1}}) {
    int32_t index = 99, row = 99, column = 99;
    EncodeCellIndex(index, c.row, c.column);
    DecodeCellIndex(row, column, c.index);
    EXPECT_EQ(index, c.index);
    EXPECT_EQ(row, c.row);
    EXPECT_EQ(column, c.column);
  }
  int32_t index = 0;
  try {
    EncodeCellIndex(index, INT32_MAX / 3 + 1, 0);
    ADD_FAILURE() << "no overflow";
  } catch (const VbError& e) {
    EXPECT_EQ(e.Number(), kErrOverflow);
  }
}

TEST(DataTable, ColumnFitKeepsProportionsAndGivesTheRestToTheLastColumn) {
  struct Case {
    const char* name;
    std::vector<int32_t> widths;
    std::vector<bool> hidden;
    int16_t count;
    int16_t scrollBar;
    std::vector<int32_t> expected;
    int16_t countAfter;
    int16_t border = kGridBorderSingle;
  };
  // Inner width 2000 twips: the grid's width less its border on either side
  // (a pixel, 15 twips, a line; one border's width for a grid without
  // lines) and, with the vertical scroll bar always shown, 17 pixels (255).
  // The columns fill it and no more, so that none reaches under the right
  // border, where making it visible would scroll the grid sideways.
  const Case cases[] = {
      {"two columns", {1000, 3000}, {false, false}, 2, kScrollBarsAsNeeded, {500, 1500}, 2},
      {"scroll bar", {1000, 3000}, {false, false}, 2, kScrollBarsAlways, {500, 1500}, 2},
      {"all of them", {1, 1, 1}, {false, false, false}, -1, kScrollBarsAsNeeded, {667, 667, 666}, 3},
      {"hidden middle", {1000, 700, 1000}, {false, true, false}, 3, kScrollBarsAsNeeded, {1000, 700, 1000}, 3},
      {"hidden last", {1000, 1000, 700}, {false, false, true}, 3, kScrollBarsAsNeeded, {1000, 1000, 0}, 3},
      {"first two of three", {1, 3, 5000}, {false, false, false}, 2, kScrollBarsAsNeeded, {500, 1500, 5000}, 2},
      {"double border", {1000, 3000}, {false, false}, 2, kScrollBarsAsNeeded, {500, 1500}, 2, kGridBorderDouble},
      {"no border", {1000, 3000}, {false, false}, 2, kScrollBarsAsNeeded, {500, 1500}, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataGrid grid("dtbSummary", 1, static_cast<int32_t>(c.widths.size()));
    grid.LetVerticalScrollBar(c.scrollBar);
    grid.LetBorderStyle(c.border);
    const int32_t borders = std::max(2 * GridBorderLines(c.border), 1) * 15;
    grid.LetWidth(2000 + borders + (c.scrollBar == kScrollBarsAlways ? 255 : 0));
    for (size_t i = 0; i < c.widths.size(); ++i) {
      grid.Column(static_cast<int32_t>(i)).LetWidth(c.widths[i]);
      grid.Column(static_cast<int32_t>(i)).LetHidden(c.hidden[i]);
    }
    int16_t count = c.count;
    SetDataTableSpacing(grid, count);
    EXPECT_EQ(count, c.countAfter);
    for (size_t i = 0; i < c.widths.size(); ++i)
      EXPECT_EQ(grid.Column(static_cast<int32_t>(i)).Width(), c.expected[i]) << "column " << i;
  }
}

TEST(DataTable, ColumnFitErrorsGoToTheHandler) {
  test::ScopedTestServices services;
  services.errors.fallback = kHandlerContinue;
  DataGrid grid("dtbSummary", 1, 2);
  grid.Column(0).LetHidden(true);
  grid.Column(1).LetHidden(true);
  int16_t count = 2;
  SetDataTableSpacing(grid, count);  // nothing to share out

  grid.Column(1).LetHidden(false);
  grid.LetWidth(40000);
  SetDataTableSpacing(grid, count);  // the last column beyond 32767 twips
  ASSERT_EQ(services.errors.errors.size(), 2u);
  EXPECT_EQ(services.errors.errors[0].location, "setting performance summary table spacing");
  EXPECT_EQ(services.errors.errors[0].number, kErrDivisionByZero);
  EXPECT_EQ(services.errors.errors[1].number, kErrOverflow);
  EXPECT_EQ(grid.Column(1).Width(), 1200);
}

TEST(DataTable, HeightFitAddsHeadingsRowsBordersAndScrollBar) {
  struct Case {
    const char* name;
    int16_t border;
    bool headings;
    int16_t scrollBar;
    bool uniform;
    int32_t height;
  };
  // Four rows of 255 (row 1 at 400 of its own), headings 300, one border
  // pixel 15 twips, scroll bar 17 pixels 255 twips.
  const Case cases[] = {
      {"single border and headings", kGridBorderSingle, true, kScrollBarsAsNeeded, true, 300 + 1020 + 4 * 15},
      {"double border, scroll bar", kGridBorderDouble, false, kScrollBarsAlways, true, 1020 + 4 * 15 + 255},
      {"other border, no headings", 3, false, kScrollBarsAlways, true, 1020 + 255},
      {"rows of their own height", 3, true, kScrollBarsAsNeeded, false, 300 + 1165 + 2 * 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataGrid grid("dtbUnits", 4, 3);
    grid.Row(1).LetHeight(400);
    grid.LetHeadingsHeight(300);
    grid.LetBorderStyle(c.border);
    grid.LetHeadingsVisible(c.headings);
    grid.LetHorizontalScrollBar(c.scrollBar);
    ResizeDataTable(grid, c.uniform);
    EXPECT_EQ(grid.Height(), c.height);
  }

  test::ScopedTestServices services;
  DataGrid huge("dtbHuge", 10000, 1);
  huge.LetDefaultRowHeight(300000);
  ResizeDataTable(huge, true);
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(services.errors.errors[0].location, "dtbHuge expanding height");
}

TEST(DataTable, AppearanceGivesTheInterfaceFontAndThemeColours) {
  DataTableTheme theme;
  theme.interfaceFontName = "Tahoma";
  theme.interfaceFontSize = 8.25;
  DataGrid grid("dtbReference", 2, 3);
  grid.Cell(1, 2).LetBold(true);
  SetDataTableAppearance(grid, theme);
  EXPECT_EQ(grid.Cell(1, 2).Font(), (GridFont{"Tahoma", 8.25, false}));
  EXPECT_EQ(grid.Font(), (GridFont{"Tahoma", 8.25, false}));
  EXPECT_EQ(grid.GridLineColor(), RGBColor(170, 170, 170));
  EXPECT_EQ(grid.BackColor(), theme.tableBackColor);
  EXPECT_EQ(grid.OutsideBackColor(), theme.tableBackColor);
  EXPECT_EQ(grid.HeadingsBackColor(), theme.headingBackColor);
  EXPECT_EQ(grid.RowHeadingsForeColor(), kColorBlack);
  EXPECT_EQ(grid.Cell(0, 0).BackColor(), theme.tableBackColor);
}

TEST(DataTable, RowStylesSetColoursAndLockTogether) {
  const DataTableTheme theme;
  const ColorRef black = theme.editableTextColor;
  const ColorRef grey = theme.lockedTextColor;
  struct Case {
    int32_t code;
    ColorRef label, value, unit, valueBack;
    bool valueLocked;
  };
  const Case cases[] = {
      {kRowStyleEditable, black, black, black, theme.editableBackColor, false},
      {kRowStyleNotApplicable, grey, grey, grey, theme.lockedBackColor, true},
      {kRowStyleReadOnly, black, grey, black, theme.lockedBackColor, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    DataGrid grid("dtbEntryTable", 1, 3);
    ApplyEntryRowStyle(grid, 0, c.code, theme);
    EXPECT_EQ(grid.Cell(0, 0).ForeColor(), c.label);
    EXPECT_EQ(grid.Cell(0, 1).ForeColor(), c.value);
    EXPECT_EQ(grid.Cell(0, 2).ForeColor(), c.unit);
    EXPECT_EQ(grid.Cell(0, 1).BackColor(), c.valueBack);
    EXPECT_EQ(grid.Cell(0, 0).BackColor(), grid.BackColor());  // label and unit backs untouched
    EXPECT_EQ(grid.Cell(0, 1).Locked(), c.valueLocked);
    EXPECT_TRUE(grid.Cell(0, 0).Locked());
    EXPECT_TRUE(grid.Cell(0, 2).Locked());

    DataGrid single("dtbEntryTable", 1, 3);
    ApplyEntryCellStyle(single, 0, 1, c.code, theme);
    EXPECT_EQ(single.Cell(0, 1).BackColor(), c.valueBack);
    EXPECT_EQ(single.Cell(0, 1).Locked(), c.valueLocked);
  }
  DataGrid grid("dtbEntryTable", 1, 3);
  ApplyEntryRowStyle(grid, 0, 0, theme);
  ApplyEntryRowStyle(grid, 0, 3, theme);  // another code changes nothing
  ApplyEntryCellStyle(grid, 0, 1, 3, theme);
  EXPECT_EQ(grid.Cell(0, 1).BackColor(), theme.editableBackColor);
  EXPECT_FALSE(grid.Cell(0, 1).Locked());
}

TEST(DataTable, APanelIsShownPressedOnlyWhenEnabledAndRaised) {
  std::vector<int16_t> bevelsDuringPause;
  SetPanelPause([&](const StatusBarPanel& panel, int32_t milliseconds) {
    EXPECT_EQ(milliseconds, 100);
    bevelsDuringPause.push_back(panel.Bevel);
  });
  StatusBarPanel raised{"OK", "OK", true, kBevelRaised, 900};
  StatusBarPanel disabled{"Help", "Help", false, kBevelRaised, 900};
  StatusBarPanel inset{"Cancel", "Cancel", true, kBevelInset, 900};
  for (StatusBarPanel* panel : {&raised, &disabled, &inset}) AnimateStatusBarPanelClick(*panel);
  SetPanelPause(nullptr);
  EXPECT_EQ(bevelsDuringPause, (std::vector<int16_t>{kBevelInset}));
  EXPECT_EQ(raised.Bevel, kBevelRaised);
  EXPECT_EQ(inset.Bevel, kBevelInset);
}

}  // namespace
}  // namespace varnel
