// A click on a greyed cell of a mode window's entry table, on the real X
// server, in both windows: the click is refused and the current cell stays
// where it was, so the next keys go there. The arrow keys still walk over
// the greyed row onto the next editable one.
#include <QAction>

#include <string>

#include "display/DisplayTestSupport.h"
#include "model/clsMVHull.h"
#include "ui/entry/EntryTableRows.h"

namespace varnel::test {
namespace {

using GreyedCellClick = DisplayMainWindow;

// The row whose caption is `caption`; -1 when there is none.
int RowCaptioned(DataGrid& grid, const std::string& caption) {
  for (int row = 0; row < grid.RowCount(); ++row)
    if (grid.Cell(row, kEntryLabelColumn).Text() == caption) return row;
  return -1;
}

TEST_F(GreyedCellClick, AClickOnTheMonohullsDemihullSpacingLeavesTheCurrentCell) {
  ASSERT_TRUE(Open());
  ASSERT_EQ(life.Objects().hull->HullConfigType(), 0);  // a monohull: no demi-hull spacing
  struct Window {
    const char* name;
    QAction* view;
    IModeWindow& mode;
  };
  const Window windows[] = {{"resistance", window->mnuViewResistance, Resistance()},
                            {"propulsion", window->mnuViewPropulsion, Propulsion()}};
  for (const Window& w : windows) {
    SCOPED_TRACE(w.name);
    w.view->trigger();
    window->mnuEditHull->trigger();
    GridView* entry = ModeGrid(w.mode, "dtbEntryTable");
    ASSERT_NE(entry, nullptr);
    DataGrid& grid = entry->Grid();
    const int spacing = RowCaptioned(grid, life.Objects().hull->DemihullSpacingFieldName());
    const int lcb = RowCaptioned(grid, life.Objects().hull->XBuoyancyFwdTrFieldName());
    const int wetted = RowCaptioned(grid, life.Objects().hull->WettedSurfaceFieldName());
    ASSERT_EQ(wetted, spacing - 1);
    ASSERT_GT(lcb, spacing);
    ASSERT_FALSE(grid.CellEditable(spacing, kEntryValueColumn));

    ASSERT_TRUE(ClickCell(*entry, wetted, kEntryValueColumn));
    ASSERT_TRUE(ClickCell(*entry, spacing, kEntryValueColumn));
    EXPECT_EQ(grid.CurCell().Row(), wetted);

    // The keyboard's walk: Down from the row above the greyed one goes on
    // to the next editable row.
    ASSERT_TRUE(PressKey(Qt::Key_Down));
    EXPECT_EQ(grid.CurCell().Row(), lcb);
  }
}

}  // namespace
}  // namespace varnel::test
