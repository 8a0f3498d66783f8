// The resistance mode window's results and task tables driven as the user
// drives them (typing, pasting, clicking headings and pictures, the paging
// buttons and the edit-results toolbar), and its results area (report view,
// graph fade, graph menu).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include <string>
#include <vector>

#include "graphs/GraphState.h"
#include "model/ProjectSet.h"
#include "model/TaskList.h"
#include "model/clsMVHull.h"
#include "model/clsMVITTC78Expansion.h"
#include "model/clsMVResistance.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/DataGridClipboard.h"
#include "platform/qt/GridView.h"
#include "shell/TaskListTable.h"
#include "ui/CargoShip.h"
#include "ui/entry/EntryKind.h"
#include "ui/ModeResistanceFixture.h"
#include "ui/ModeTaskTable.h"
#include "shell/TaskPriorityFunction.h"
#include "ui/MenuRecordingMainWindow.h"
#include "ui/entry/ModePageLayout.h"
#include "ui/entry/ModeTableGuards.h"
#include "ui/entry/ResistanceResultsEdit.h"

namespace varnel {
namespace {

using test::ModeResistanceFixture;

constexpr int16_t kEnterKey = 13;

struct ResultsFixture : ModeResistanceFixture {
  ResultsFixture() {
    test::SetCargoShip(life.Objects());
    life.Objects().speedPerformance->LetCount(4);
    window->Rebuild();
  }
  DataGrid& grid() { return window->ResultsGrid(); }
  clsMVResistance& r() { return *life.Objects().resistance; }
  clsMVSpeedPerformance& sp() { return *life.Objects().speedPerformance; }
  // Switches the edit-results mode on and the columns follow.
  void EditMode(bool on) {
    window->blnViewEditModeEnabled = on;
    window->SetViewEditColumns();
  }
  void Type(int32_t row, int32_t column, const std::string& text) {
    grid().CurCell().LetRow(row);
    grid().CurCell().LetColumn(column);
    for (char c : text) grid().UserKeyPress(static_cast<int16_t>(c));
    grid().UserKeyPress(kEnterKey);
  }
  bool Editable(int32_t column) { return grid().Column(column).EditState() == kEditStateEditable; }
  // A mouse press and release on the heading of `column`.
  void ClickHeading(int32_t column, int16_t button = kMouseLeft) {
    grid().LetLeftColumn(column);
    const auto rect = grid().CellRect(0, column);
    ASSERT_TRUE(rect.has_value());
    const float x = static_cast<float>(rect->left + 30);
    const float y = static_cast<float>(grid().HeadingsHeight() / 2);
    grid().UserMouseDown(button, 0, x, y);
    grid().UserMouseUp(button, 0, x, y);
  }
};

TEST(ModeResistanceResultsTable, ColumnsTakeTypingOnlyInEditModeForEnteredDrags) {
  struct Case {
    const char* what;
    bool mode;
    int32_t vessel, technique, appendage, hullType;
    std::vector<int32_t> editable;
  };
  const Case cases[] = {
      {"mode off, every switch Enter", false, 1, 3, 3, 1, {}},
      {"appendage Enter", true, 1, 0, 3, 1, {15}},
      {"vessel Calc by prediction", true, 1, 0, 1, 1, {}},
      {"vessel Calc defined", true, 1, 3, 1, 1, {14}},
      {"planing, vessel defined: the trim", true, 1, 3, 1, 2, {11, 14}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResultsFixture f;
    f.r().LetHullDragEnabled(c.vessel);
    f.r().LetHullDragTechnique(c.technique);
    f.r().LetAppendageDragEnabled(c.appendage);
    f.r().LetWindDragEnabled(3);
    f.r().LetChannelDragEnabled(3);
    f.life.Objects().ittc78Expansion->LetHullHydrodynamicType(c.hullType);
    f.EditMode(c.mode);
    std::vector<int32_t> editable;
    for (int32_t column = 0; column < f.grid().ColumnCount(); ++column)
      if (f.Editable(column)) editable.push_back(column);
    std::vector<int32_t> expected = c.editable;
    if (c.mode) {
      expected.push_back(16);                     // wind Enter
      if (c.hullType != 2) expected.push_back(19);  // channel Enter, not styled for planing hulls
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(editable, expected);
    const DataTableTheme& theme = CurrentDataTableTheme();
    EXPECT_EQ(f.grid().Column(14).BackColor(),
              f.Editable(14) ? theme.editableBackColor : theme.lockedBackColor);
    EXPECT_EQ(f.grid().BackColor(), theme.lockedBackColor);
  }
}

TEST(ModeResistanceResultsTable, TypedValuesGoStraightIntoTheResults) {
  ResultsFixture f;
  f.r().LetAppendageDragEnabled(3);
  f.r().LetHullDragDefinedSource("Model test");
  f.life.SetNeedCalcResistance(false);
  f.EditMode(true);
  f.Type(3, 15, "12.5");
  EXPECT_DOUBLE_EQ(f.sp().DragAppendages(3), 12.5);
  EXPECT_EQ(f.r().HullDragDefinedSource(), "Manual");
  EXPECT_TRUE(f.life.NeedCalcResistance());
  f.Type(2, 15, "abc");
  EXPECT_DOUBLE_EQ(f.sp().DragAppendages(2), 0);
  f.Type(1, 15, "7.5 kN");
  EXPECT_DOUBLE_EQ(f.sp().DragAppendages(1), 7.5);
  // A read-only column takes no typing at all.
  f.Type(0, 14, "99");
  EXPECT_NE(f.sp().DragBareHull(0), 99);
}

TEST(ModeResistanceResultsTable, PlaningTrimIsStoredWithoutConversionAndKeepsTheSource) {
  ResultsFixture f;
  f.r().LetHullDragEnabled(1);
  f.r().LetHullDragTechnique(3);
  f.r().LetHullDragDefinedSource("Model test");
  f.life.Objects().ittc78Expansion->LetHullHydrodynamicType(2);
  f.EditMode(true);
  f.Type(1, kViewEditTrimColumn, "3.25");
  EXPECT_DOUBLE_EQ(f.sp().DynamicTrimDeg(1), 3.25);
  EXPECT_EQ(f.r().HullDragDefinedSource(), "Model test");
  EXPECT_TRUE(f.life.NeedCalcResistance());
}

TEST(ModeResistanceResultsTable, PasteTakesTheFirstFieldOfEachLineAndKeepsUntouchedRows) {
  ResultsFixture f;
  f.r().LetAppendageDragEnabled(3);
  f.EditMode(true);
  f.sp().LetDragAppendages(1.23456789, 2, -1);
  f.sp().LetDragAppendages(9.87654321, 3, -1);
  f.window->FillDataEntryTables(7);
  f.grid().CurCell().LetRow(0);
  f.grid().CurCell().LetColumn(15);
  SetClipboardText("1\t2\t3\n4\t5");
  f.life.SetNeedCalcResistance(false);
  f.grid().UserPaste();
  EXPECT_EQ(ClipboardText(), "1\t2\t3\n4\t5");
  EXPECT_DOUBLE_EQ(f.sp().DragAppendages(0), 1);
  EXPECT_DOUBLE_EQ(f.sp().DragAppendages(1), 4);
  EXPECT_DOUBLE_EQ(f.sp().DragAppendages(2), 1.23456789);
  EXPECT_DOUBLE_EQ(f.sp().DragAppendages(3), 9.87654321);
  EXPECT_EQ(f.r().HullDragDefinedSource(), "Manual");
  EXPECT_TRUE(f.life.NeedCalcResistance());
}

// A column with a number too large for a double, or with a field that is
// no whole number, stores nothing; the message names the field, and no
// error window comes.
TEST(ModeResistanceResultsTable, APasteWithAFieldThatIsNoNumberStoresNothing) {
  ResultsFixture f;
  f.r().LetAppendageDragEnabled(3);
  f.EditMode(true);
  f.sp().LetDragAppendages(1.5, 0, -1);
  f.sp().LetDragAppendages(2.5, 1, -1);
  f.window->FillDataEntryTables(7);
  const std::string shown = f.grid().Cell(0, 15).Text();
  f.grid().CurCell().LetRow(0);
  f.grid().CurCell().LetColumn(15);
  for (const char* block : {"3\n1e400", "3\n7.5 kN"}) {
    SetClipboardText(block);
    f.grid().UserPaste();
    EXPECT_DOUBLE_EQ(f.sp().DragAppendages(0), 1.5) << block;
    EXPECT_DOUBLE_EQ(f.sp().DragAppendages(1), 2.5) << block;
    EXPECT_EQ(f.grid().Cell(0, 15).Text(), shown);
  }
  EXPECT_TRUE(f.services.errors.errors.empty());
  ASSERT_EQ(f.services.messages.warnings.size(), 2u);
  EXPECT_EQ(f.services.messages.warnings[0].location, "Pasted value [1e400] exceeds allowable range.");
  EXPECT_EQ(f.services.messages.warnings[1].location, "Pasted value [7.5 kN] is not a number.");
}

// An edit opened (F2, a double click) and ended with no key or paste keeps
// the value behind the cell, not the rounded text it shows: in the results
// table and in the entry table alike.
TEST(ModeResistanceResultsTable, AnEditWithNoKeyKeepsTheStoredValue) {
  ResultsFixture f;
  f.r().LetAppendageDragEnabled(3);
  f.EditMode(true);
  f.sp().LetDragAppendages(1.23456789, 2, -1);
  f.window->FillDataEntryTables(7);
  DataGrid& results = f.grid();
  results.CurCell().LetRow(2);
  results.CurCell().LetColumn(15);
  ASSERT_NE(results.Cell(2, 15).Text(), "1.23456789");
  results.UserKeyDown(kVkF2);
  ASSERT_TRUE(results.CurCell().Editing());
  results.UserKeyPress(13);
  EXPECT_FALSE(results.CurCell().Editing());
  EXPECT_DOUBLE_EQ(f.sp().DragAppendages(2, -1), 1.23456789);

  f.life.Objects().hull->LetBeamWLMax(12.3456789, -1);
  f.window->FillDataEntryTables(kEntryHull);
  DataGrid& entry = f.window->EntryGrid();
  constexpr int32_t kBeamRow = 5;
  entry.CurCell().LetRow(kBeamRow);
  entry.CurCell().LetColumn(1);
  ASSERT_NE(entry.Cell(kBeamRow, 1).Text(), "12.3456789");
  entry.UserKeyDown(kVkF2);
  ASSERT_TRUE(entry.CurCell().Editing());
  entry.CurCell().LetRow(kBeamRow + 1);
  EXPECT_DOUBLE_EQ(f.life.Objects().hull->BeamWLMax(-1), 12.3456789);
}

TEST(ModeResistanceResultsTable, PasteIntoAReadOnlyColumnStoresNothing) {
  ResultsFixture f;
  f.EditMode(true);  // no switch is Enter
  const double before = f.sp().DragAppendages(0);
  f.life.SetNeedCalcResistance(false);
  f.grid().CurCell().LetRow(0);
  f.grid().CurCell().LetColumn(15);
  SetClipboardText("42");
  f.grid().UserPaste();
  EXPECT_DOUBLE_EQ(f.sp().DragAppendages(0), before);
  EXPECT_FALSE(f.life.NeedCalcResistance());
}

TEST(ModeResistanceResultsTable, HeadingClicksChooseTheSingleGraphVariables) {
  ResultsFixture f;
  test::MenuRecordingMainWindow main;
  GraphState& graphs = f.window->ViewEdit().GraphStateInUse();
  graphs.SingleGraphSelection[0] = {0, 0, 14};
  f.window->enmDisplayType = 1;
  f.ClickHeading(2);
  EXPECT_EQ(graphs.SingleGraphSelection[0].XCode, 2);
  EXPECT_EQ(graphs.SingleGraphSelection[0].YCode, 14);
  EXPECT_EQ(f.window->enmDisplayType, 0);
  EXPECT_FALSE(f.window->ReportWidget().isVisible());
  const QImage before = f.window->GraphPicture();
  f.ClickHeading(21);
  EXPECT_EQ(graphs.SingleGraphSelection[0].XCode, 2);
  EXPECT_EQ(graphs.SingleGraphSelection[0].YCode, 21);
  EXPECT_EQ(main.singleGraphCommands, 2);
  EXPECT_NE(f.window->GraphPicture(), before);  // drawn again with the new variable
  // A click on a cell only returns the area to the graph.
  f.window->enmDisplayType = 1;
  const auto cell = f.grid().CellRect(1, f.grid().LeftColumn());
  ASSERT_TRUE(cell.has_value());
  f.grid().UserMouseDown(kMouseLeft, 0, static_cast<float>(cell->left + 30), static_cast<float>(cell->top + 30));
  EXPECT_EQ(f.window->enmDisplayType, 0);
  EXPECT_EQ(main.singleGraphCommands, 2);
}

TEST(ModeResistanceResultsTable, HeadingToolTipIsTheResultsLongDescription) {
  ResultsFixture f;
  f.grid().LetLeftColumn(21);
  const auto rect = f.grid().CellRect(0, 21);
  ASSERT_TRUE(rect.has_value());
  f.grid().UserMouseMove(0, 0, static_cast<float>(rect->left + 30), 100);
  EXPECT_FALSE(f.grid().ToolTipText().empty());
  f.grid().UserMouseMove(0, 0, static_cast<float>(rect->left + 30), static_cast<float>(rect->top + 30));
  EXPECT_EQ(f.grid().ToolTipText(), "");
}

TEST(ModeResistanceResultsTable, NextAndPreviousPageByColumnGroup) {
  ResultsFixture f;
  DataGrid& g = f.grid();
  g.CurCell().LetColumn(0);
  const auto lastVisibleOf = [&](const std::string& group) {
    int32_t last = -1;
    for (int32_t c = 0; c < g.ColumnCount(); ++c)
      if (!g.Column(c).Hidden() && g.Column(c).Group() == group) last = c;
    return last;
  };
  f.Child<QPushButton>("cmdViewEditNext").click();
  EXPECT_EQ(g.CurCell().Column(), lastVisibleOf("ITTC-78 COEFS"));
  f.Child<QPushButton>("cmdViewEditNext").click();
  EXPECT_EQ(g.CurCell().Column(), lastVisibleOf("RESISTANCE AND EFFECTIVE POWER"));
  f.Child<QPushButton>("cmdViewEditNext").click();
  f.Child<QPushButton>("cmdViewEditNext").click();  // at the last group nothing moves
  EXPECT_EQ(g.CurCell().Column(), lastVisibleOf("OTHER"));
  f.Child<QPushButton>("cmdViewEditPrevious").click();
  int32_t first = -1;
  for (int32_t c = g.ColumnCount() - 1; c >= 0; --c)
    if (!g.Column(c).Hidden() && g.Column(c).Group() == "RESISTANCE AND EFFECTIVE POWER") first = c;
  EXPECT_EQ(g.CurCell().Column(), first);
}

TEST(ModeResistanceResultsTable, EveryEditResultsButtonOnlySaysManualEdit) {
  ResultsFixture f;
  auto& toolbar = f.Child<QToolBar>("tlbEditResults");
  ASSERT_EQ(toolbar.actions().size(), 6);
  for (QAction* action : toolbar.actions()) action->trigger();
  ASSERT_EQ(f.services.messages.messages.size(), 6u);
  for (const auto& message : f.services.messages.messages) EXPECT_EQ(message.text, "Manual edit of results");
  EXPECT_EQ(toolbar.actions()[0]->toolTip(), "Select data to recalc from ");
}

// ---- The task table ----

struct TaskFixture : ModeResistanceFixture {
  TaskListData list;
  std::vector<int16_t> priorityCalls;
  test::MenuRecordingMainWindow main;
  std::vector<QPoint>& menus = main.taskMenus;
  TaskFixture() {
    const TaskListItem items[] = {{"ToDo", "Calc", "Run the prediction", "after the hull", 0},
                                  {"Done", "File", "Open the file", "", 0},
                                  {"ToDo", "Report", "Print", "two copies", 0}};
    for (const TaskListItem& item : items) list.Items[static_cast<size_t>(list.Count++)] = item;
    tasks().InitializeTaskListTable(list);
    SetTaskPriorityFunction([this](TaskListTable&, int16_t mode) { priorityCalls.push_back(mode); });
    life.SetProjectChanged(false);
  }
  ~TaskFixture() {
    SetTaskPriorityFunction({});
    SetTaskSortMode(2);
  }
  TaskListTable& tasks() { return window->TaskTable(); }
  DataGrid& grid() { return tasks().dtbTaskList; }
  int32_t RowOf(const std::string& task) {
    for (int32_t row = 0; row < grid().RowCount(); ++row)
      if (grid().Cell(row, TaskListTable::kColTask).Text() == task) return row;
    return -1;
  }
  void Click(int16_t button, int32_t row, int32_t column) {
    const auto rect = grid().CellRect(row, column);
    ASSERT_TRUE(rect.has_value());
    const float x = static_cast<float>(rect->left + 20), y = static_cast<float>(rect->top + 20);
    grid().UserMouseDown(button, 0, x, y);
    grid().UserMouseUp(button, 0, x, y);
  }
  void ClickHeading(int16_t button, int32_t column) {
    const auto rect = grid().CellRect(0, column);
    ASSERT_TRUE(rect.has_value());
    const float x = static_cast<float>(rect->left + 20), y = static_cast<float>(grid().HeadingsHeight() / 2);
    grid().UserMouseDown(button, 0, x, y);
    grid().UserMouseUp(button, 0, x, y);
  }
};

// The parameter table's keys: arrows, Tab and Shift+Tab never make a cell
// the entry guard refuses (heading, caption, empty or greyed) current, and
// F2 with typing on the cell they reach never changes a caption.
TEST(ModeResistanceParamsTable, KeysKeepToTheCellsTheGuardLetsIn) {
  ModeResistanceFixture f;
  auto& view = f.Child<GridView>("dtbParams");
  DataGrid& grid = view.Grid();
  grid.UserGotFocus();  // the window is not shown: the focus as a click into the table gives it
  grid.CurCell().LetRow(0);
  grid.CurCell().LetColumn(1);
  grid.UserSelectListItem(1);  // vessel drag "Calc"
  ASSERT_EQ(f.life.Objects().resistance->HullDragEnabled(), 1);
  std::vector<std::string> captions;
  for (int32_t row = 0; row < grid.RowCount(); ++row) captions.push_back(grid.Cell(row, 0).Text());
  const double allowance = f.life.Objects().ittc78Expansion->CorrelationAllowance();

  struct Walk {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int presses;
  };
  const Walk walks[] = {{"Down", Qt::Key_Down, {}, 25},
                        {"Up", Qt::Key_Up, {}, 25},
                        {"Tab", Qt::Key_Tab, {}, 70},
                        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, 70}};
  std::string refused;
  for (const Walk& walk : walks) {
    for (int i = 0; i < walk.presses; ++i) {
      QTest::keyClick(&view, walk.key, walk.modifiers);
      const int32_t row = grid.CurCell().Row(), column = grid.CurCell().Column();
      if (ClickRefused(grid, row, column))
        refused += std::string(" ") + walk.name + "(" + std::to_string(row) + "," + std::to_string(column) + ")";
    }
  }
  EXPECT_EQ(refused, "");

  // Down ten times from the top, then F2, select all, a value, Return.
  grid.CurCell().LetRow(0);
  grid.CurCell().LetColumn(1);
  for (int i = 0; i < 10; ++i) QTest::keyClick(&view, Qt::Key_Down);
  EXPECT_FALSE(ClickRefused(grid, grid.CurCell().Row(), grid.CurCell().Column()));
  const auto typeIntoTheEditor = [&] {
    QTest::keyClick(&view, Qt::Key_F2);
    grid.UserSetSelection(0, 1000);  // Ctrl+A in the editor
    for (const char c : std::string("0.5")) grid.UserKeyPress(static_cast<int16_t>(c));
    grid.UserKeyPress(kEnterKey);
  };
  typeIntoTheEditor();
  // A click on the correlation allowance's caption is refused, and so are
  // F2 and typing there.
  const auto caption = grid.CellRect(11, 0);
  ASSERT_TRUE(caption.has_value());
  grid.UserMouseDown(kMouseLeft, 0, static_cast<float>(caption->left + 30), static_cast<float>(caption->top + 30));
  grid.UserMouseUp(kMouseLeft, 0, static_cast<float>(caption->left + 30), static_cast<float>(caption->top + 30));
  EXPECT_FALSE(grid.CurCell().Row() == 11 && grid.CurCell().Column() == 0);
  typeIntoTheEditor();
  // A block pasted there changes no caption either.
  SetClipboardText("XY\tAB\r\nCD\tEF\r\n");
  QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
  for (int32_t row = 0; row < grid.RowCount(); ++row)
    EXPECT_EQ(grid.Cell(row, 0).Text(), captions[static_cast<size_t>(row)]) << "caption of row " << row;
  if (grid.CurCell().Row() != 11) {
    EXPECT_EQ(f.life.Objects().ittc78Expansion->CorrelationAllowance(), allowance);
  }
}

TEST(ModeResistanceTaskTable, StatusPictureTogglesPictureColoursAndPriority) {
  TaskFixture f;
  const int32_t row = f.RowOf("Run the prediction");
  const std::string priority = f.grid().Cell(row, TaskListTable::kColPriority).Text();
  f.Click(kMouseLeft, row, TaskListTable::kColStatus);
  const int32_t moved = f.RowOf("Run the prediction");
  EXPECT_EQ(f.grid().Cell(moved, TaskListTable::kColStatus).Picture(), TaskListTable::kImageDone);
  EXPECT_EQ(std::stoi(f.grid().Cell(moved, TaskListTable::kColPriority).Text()), std::stoi(priority) - 10);
  EXPECT_EQ(f.grid().Cell(moved, TaskListTable::kColTask).ForeColor(), InterfaceTheme().readOnlyTextColor);
  EXPECT_TRUE(f.life.ProjectChanged());
  f.Click(kMouseLeft, moved, TaskListTable::kColStatus);
  const int32_t back = f.RowOf("Run the prediction");
  EXPECT_EQ(f.grid().Cell(back, TaskListTable::kColStatus).Picture(), TaskListTable::kImageToDo);
  EXPECT_EQ(f.grid().Cell(back, TaskListTable::kColPriority).Text(), priority);
  EXPECT_EQ(f.grid().Cell(back, TaskListTable::kColTask).ForeColor(), kColorBlack);
  // The rows stay ordered by priority, highest first.
  for (int32_t r = 1; r < 3; ++r)
    EXPECT_GE(std::stoi(f.grid().Cell(r - 1, 4).Text()), std::stoi(f.grid().Cell(r, 4).Text()));
}

TEST(ModeResistanceTaskTable, StatusCellOfAnEmptyRowChangesNothing) {
  TaskFixture f;
  const int32_t picture = f.grid().Cell(5, TaskListTable::kColStatus).Picture();
  const std::string priority = f.grid().Cell(5, TaskListTable::kColPriority).Text();
  f.Click(kMouseLeft, 5, TaskListTable::kColStatus);
  EXPECT_EQ(f.grid().Cell(5, TaskListTable::kColStatus).Picture(), picture);
  EXPECT_EQ(f.grid().Cell(5, TaskListTable::kColPriority).Text(), priority);
  EXPECT_FALSE(f.life.ProjectChanged());
}

TEST(ModeResistanceTaskTable, TypeAndTaskHeadingsSetTheSortModeAndCallThePriorityRoutine) {
  TaskFixture f;
  const struct {
    int32_t column;
    std::vector<int16_t> calls;
    int16_t mode;
  } cases[] = {{1, {1}, 1}, {2, {1, 2}, 2}, {3, {1, 2}, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    f.grid().CurCell().LetRow(2);
    if (c.column < 3) {
      f.ClickHeading(kMouseLeft, c.column);
    } else {
      bool cancel = false;
      f.window->TaskEvents().Click(f.grid(), {kMouseLeft, -1, 3, GridArea::ColumnHeading}, cancel);
    }
    EXPECT_EQ(f.priorityCalls, c.calls);
    EXPECT_EQ(TaskSortMode(), c.mode);
    EXPECT_EQ(f.grid().CurCell().Row(), c.column < 3 ? 0 : 2);
  }
}

TEST(ModeResistanceTaskTable, RightClickSelectsTheRowAndOpensTheMenu) {
  TaskFixture f;
  f.grid().CurCell().LetRow(0);
  f.Click(kMouseRight, 2, TaskListTable::kColTask);
  EXPECT_EQ(f.grid().CurCell().Row(), 2);
  EXPECT_EQ(f.grid().CurCell().Column(), TaskListTable::kColTask);
  ASSERT_EQ(f.menus.size(), 1u);
  f.ClickHeading(kMouseRight, TaskListTable::kColType);
  EXPECT_EQ(f.grid().CurCell().Row(), 2);
  EXPECT_EQ(f.menus.size(), 2u);
}

TEST(ModeResistanceTaskTable, NotesShowAsToolTips) {
  TaskFixture f;
  const int32_t row = f.RowOf("Print");
  const auto rect = f.grid().CellRect(row, TaskListTable::kColTask);
  ASSERT_TRUE(rect.has_value());
  f.grid().UserMouseMove(0, 0, static_cast<float>(rect->left + 20), static_cast<float>(rect->top + 20));
  EXPECT_EQ(f.grid().ToolTipText(), "Note: two copies");
  f.grid().UserMouseMove(0, 0, static_cast<float>(rect->left + 20), 10);
  EXPECT_EQ(f.grid().ToolTipText(), "");
  f.grid().UserMouseMove(0, 0, 20, 1.0e6f);  // below the last row
  EXPECT_EQ(f.grid().ToolTipText(), "");
  f.grid().CurCell().LetRow(row);
  f.grid().CurCell().LetRow(5);
  EXPECT_EQ(f.grid().ToolTipText(), "two copies");
}

// ---- The results area ----

TEST(ModeResistanceResultsArea, ReportViewCoversTheGraphAreaAndTheGraphViewHidesIt) {
  ResultsFixture f;
  f.window->Widget().show();
  f.window->enmDisplayType = 1;
  f.window->ResizeResultsGraph(false, true);
  QWidget& report = f.window->ReportWidget();
  EXPECT_TRUE(report.isVisible());
  EXPECT_EQ(report.geometry(), f.Child("picGraphShow").contentsRect());
  const QImage shot = test::SaveScreenshot(f.window->Widget(), "mode_resistance_report_view.png");
  EXPECT_EQ(shot.size(), QSize(1280, 800));
  f.window->enmDisplayType = 7;  // no such view: nothing changes
  f.window->ResizeResultsGraph(false, true);
  EXPECT_TRUE(report.isVisible());
  f.window->enmDisplayType = 0;
  f.window->ResizeResultsGraph(false, true);
  EXPECT_FALSE(report.isVisible());
  f.window->Widget().hide();
}

TEST(ModeResistanceResultsArea, RightClickOnTheGraphOpensTheGraphMenu) {
  ResultsFixture f;
  test::MenuRecordingMainWindow main;
  std::vector<QPoint>& menus = main.graphMenus;
  QWidget& graph = f.Child("picGraphShow");
  QMouseEvent left(QEvent::MouseButtonRelease, QPointF(10, 10), graph.mapToGlobal(QPointF(10, 10)), Qt::LeftButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&graph, &left);
  EXPECT_TRUE(menus.empty());
  QMouseEvent right(QEvent::MouseButtonRelease, QPointF(10, 10), graph.mapToGlobal(QPointF(10, 10)),
                    Qt::RightButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&graph, &right);
  EXPECT_EQ(menus.size(), 1u);
}

}  // namespace
}  // namespace varnel

namespace varnel {
namespace {

TEST(ModeResistanceTheme, AnotherThemeRecoloursAllFourTablesAndRefillsTwo) {
  ResultsFixture f;
  f.window->FillDataEntryTables(7);
  DataGrid& params = f.window->ParamsGrid();
  DataGrid& entry = f.window->EntryGrid();
  DataGrid& tasks = f.window->TaskTable().dtbTaskList;
  const std::string paramsText = params.Cell(1, 0).Text();
  const std::string entryText = entry.Cell(4, 1).Text();
  const ColorRef resultsCell = f.grid().Cell(0, 0).ForeColor();
  ASSERT_FALSE(paramsText.empty());
  ASSERT_FALSE(entryText.empty());
  const ColorRef firstHeading = CurrentDataTableTheme().headingBackColor;
  for (const int32_t index : {3, 5}) {
    SCOPED_TRACE(index);
    LoadInterfaceTheme(index);
    f.window->RefreshTheme();
    const DataTableTheme& theme = CurrentDataTableTheme();
    ASSERT_NE(theme.headingBackColor, firstHeading);
    EXPECT_EQ(params.BackColor(), theme.tableBackColor);
    EXPECT_EQ(params.Cell(0, 0).BackColor(), theme.headingBackColor);  // the group heading, filled again
    EXPECT_EQ(entry.Cell(0, 0).BackColor(), theme.headingBackColor);
    EXPECT_EQ(entry.BackColor(), theme.tableBackColor);
    EXPECT_EQ(f.grid().BackColor(), theme.lockedBackColor);
    EXPECT_EQ(f.grid().HeadingsBackColor(), theme.tableBackColor);
    EXPECT_EQ(tasks.HeadingsBackColor(), theme.tableBackColor);
    for (DataGrid* grid : {&params, &entry, &f.grid(), &tasks}) {
      EXPECT_EQ(grid->GridLineColor(), theme.gridGrey);
      EXPECT_EQ(grid->Font().name, theme.interfaceFontName);
    }
    EXPECT_EQ(params.Cell(1, 0).Text(), paramsText);  // filled again
    EXPECT_EQ(entry.Cell(4, 1).Text(), entryText);
    EXPECT_EQ(f.grid().Cell(0, 0).ForeColor(), resultsCell);
  }
  LoadInterfaceTheme(0);
}

}  // namespace
}  // namespace varnel
