// Ctrl+A in a cell editor on the real screen: a double-click opens the
// editor with the caret after the text; Ctrl+A selects the whole text, so
// what is typed next replaces it, and the cell's key filter still refuses
// what the cell does not take.
#include <QAction>
#include <QLineEdit>

#include <functional>
#include <ostream>
#include <string>

#include "core/modMVBasicDataFunctions.h"
#include "display/DisplayTestSupport.h"
#include "display/ModeWindowDisplayFixture.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVHull.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/PropulsionParamsTable.h"
#include "ui/entry/modEntryDataCondition.h"

namespace varnel::test {
namespace {

struct EditorCase {
  const char* name;
  int16_t mode;  // 0 resistance, 1 propulsion
  // Shows the table in the mode window.
  std::function<void(frmVarnel&, IModeWindow&, ProjectObjects&)> show;
  const char* grid;
  int row;
  int column;
  // The value the project holds for the cell.
  std::function<double(ProjectObjects&)> stored;
};

void PrintTo(const EditorCase& c, std::ostream* out) { *out << c.name; }

class GridEditorSelectAll : public ModeWindowDisplayTest, public testing::WithParamInterface<EditorCase> {};

TEST_P(GridEditorSelectAll, SelectsTheWholeTextAndTypingReplacesIt) {
  const EditorCase& c = GetParam();
  ASSERT_TRUE(Open());
  if (c.mode == 1) window->mnuViewPropulsion->trigger();
  IModeWindow& mode = c.mode == 1 ? Propulsion() : Resistance();
  c.show(*window, mode, life.Objects());
  GridView* const found = ModeGrid(mode, c.grid);
  ASSERT_NE(found, nullptr);
  GridView& view = *found;
  DataGrid& grid = view.Grid();
  const std::string before = grid.Cell(c.row, c.column).Text();
  ASSERT_FALSE(before.empty());

  const QRect cell = CellRect(view, c.row, c.column);
  ASSERT_TRUE(DoubleClick(*view.viewport(), QPoint(cell.left() + cell.width() / 4, cell.center().y())));
  ASSERT_TRUE(WaitUntil([&] { return grid.CurCell().Editing(); }));
  auto* editor = qobject_cast<QLineEdit*>(view.indexWidget(view.model()->index(c.row, c.column)));
  ASSERT_NE(editor, nullptr);
  EXPECT_FALSE(editor->hasSelectedText()) << "the caret is after the text";

  ASSERT_TRUE(PressKey(Qt::Key_A, Qt::ControlModifier));
  EXPECT_EQ(editor->selectedText(), QString::fromStdString(before));
  EXPECT_EQ(grid.CurCell().SelStart(), 0);
  EXPECT_EQ(grid.CurCell().SelLength(), static_cast<int32_t>(before.size()));

  // The letter is refused by the cell's filter; the figures replace the text.
  ASSERT_TRUE(TypeText(QStringLiteral("x50")));
  EXPECT_FALSE(grid.CurCell().Editing());
  EXPECT_DOUBLE_EQ(c.stored(life.Objects()), 50.0);
  EXPECT_DOUBLE_EQ(GetDoubleFromString(grid.Cell(c.row, c.column).Text()), 50.0);
}

INSTANTIATE_TEST_SUITE_P(
    EntryAndParameterTables, GridEditorSelectAll,
    testing::Values(
        EditorCase{"EntryTableLengthOnWL", 0,
                   [](frmVarnel& w, IModeWindow&, ProjectObjects&) { w.mnuEditCondition->trigger(); },
                   "dtbEntryTable", ConditionEntryTable::kRowLengthWL, kEntryValueColumn,
                   [](ProjectObjects& o) { return o.hull->LengthWL(-1); }},
        EditorCase{"ParameterTableMaxDiameter", 1,
                   [](frmVarnel&, IModeWindow& mode, ProjectObjects& o) {
                     o.propulsion->LetPropulsionInteractionEnabled(1);
                     mode.RefillParams();
                   },
                   "dtbParams", PropulsionParamsTable::kRowMaxDiameter, 2,
                   [](ProjectObjects& o) { return o.propulsion->PropellerDiameterMax(-1); }}),
    [](const testing::TestParamInfo<EditorCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varnel::test
