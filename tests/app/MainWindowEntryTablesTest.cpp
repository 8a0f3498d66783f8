// The entry tables the main window owns: one dispatcher with every kind's
// table, the main window as their shell, shared by the mode windows.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolBar>

#include "app/frmVarnel.h"
#include "model/ProjectLifeCycle.h"
#include "platform/DataGrid.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "model/clsMVSpeedPerformance.h"
#include "shell/ModeWindow.h"
#include "shell/TaskListTable.h"
#include "shell/TaskPriorityFunction.h"
#include "shell/modMVInterfaceTheme.h"
#include "support/TestServices.h"
#include "support/qt/ProgramMainWindowAssembly.h"
#include "ui/entry/modDataTableToolTips.h"
#include "ui/entry/modEntryDataCommon.h"
#include "ui/frmModeResistance.h"

namespace varnel {
namespace {

class MainWindowEntryTablesTest : public testing::Test {
 protected:
  void SetUp() override {
    window.Assemble(life, graphState);
    window->show();
    resistance = dynamic_cast<IModeResistanceWindow*>(&window->ModeResistance());
    ASSERT_NE(resistance, nullptr);
  }
  void TearDown() override { window.TakeApart(); }

  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  GraphState graphState;
  ProjectLifeCycle life;
  test::AssembledMainWindow window;
  IModeResistanceWindow* resistance = nullptr;
};

TEST_F(MainWindowEntryTablesTest, EveryKindFillsTheResistanceWindowsEntryTableThroughTheSharedDispatcher) {
  EntryTableDispatcher* dispatcher = window->EntryDispatcher();
  ASSERT_NE(dispatcher, nullptr);
  struct Case {
    int32_t kind;
    const char* button;
  };
  for (const Case& c : {Case{kEntryAppendage, "EditAppendages"}, Case{kEntryEnvironment, "EditEnvironment"},
                        Case{kEntryHull, "EditHull"}, Case{kEntryMargin, "EditMargin"},
                        Case{kEntryCondition, "EditCondition"}}) {
    window->EditKindCommand(c.kind);
    EXPECT_EQ(dispatcher->EntryDataType(), c.kind);
    EXPECT_EQ(resistance->EntryGrid().RowCount(), FindEntryKind(c.kind)->rowCount) << c.kind;
    // The kind's module wrote its heading row.
    EXPECT_FALSE(resistance->EntryGrid().Cell(0, 0).Text().empty()) << c.kind;
    EXPECT_EQ(window->lblMainEdit->text().toStdString(), EntryKindCaption(c.kind));
    EXPECT_TRUE(frmVarnel::Button(window->tlbMainEdit, c.button)->isChecked()) << c.button;
  }
}

TEST_F(MainWindowEntryTablesTest, TheMainWindowIsTheTablesShell) {
  EntryTableDispatcher& dispatcher = *window->EntryDispatcher();
  EXPECT_EQ(window->ActiveResultsTable(), &resistance->ResultsGrid());

  // An edit of the current kind marks the results stale and shows it on the
  // Calculate button.
  life.SetNeedCalcResistance(false);
  window->SetCalculateImage("Calculate");
  window->EditKindCommand(kEntryEnvironment);
  dispatcher.MarkStaleForCurrentKind();
  EXPECT_TRUE(life.NeedCalcResistance());
  EXPECT_EQ(frmVarnel::Button(window->tlbMainProcess, "Calculate")->property("imageKey").toString(),
            "NeedCalculate");

  window->EnableSensitivityButton(true);
  window->EnableSensitivityMenuItem(false);
  EXPECT_TRUE(frmVarnel::Button(window->tlbMainProcess, "Sensitivity")->isEnabled());
  EXPECT_FALSE(window->mnuAnalysisResistanceSensitivity->isEnabled());
}

TEST_F(MainWindowEntryTablesTest, TheToolTipTablesAreTheModeWindowsTables) {
  const ToolTipTables tables = window->DataTableToolTips();
  EXPECT_EQ(tables.resistanceParams, &resistance->ParamsGrid());
  EXPECT_EQ(tables.resistanceResults, &resistance->ResultsGrid());
  EXPECT_EQ(tables.activeEntryTable, &resistance->EntryGrid());
  EXPECT_EQ(tables.propulsionResults, window->ModePropulsion().ResultsTable());
  // Over the total resistance column the tip names it; index 4 clears the entry table's.
  SetViewEditToolTip(tables, life, 1, 1, 21);
  EXPECT_EQ(resistance->ResultsGrid().ToolTipText(), life.Objects().speedPerformance->DragTotalSymbolDescription());
  resistance->EntryGrid().LetToolTipText("old");
  SetEntryTableToolTip(tables, 4);
  EXPECT_EQ(resistance->EntryGrid().ToolTipText(), "");
}

TEST_F(MainWindowEntryTablesTest, ARightClickOnTheGraphOpensTheGraphMenu) {
  QWidget* graph = resistance->Widget().findChild<QWidget*>(QStringLiteral("picGraphShow"));
  ASSERT_NE(graph, nullptr);
  EXPECT_FALSE(window->mnuGraphPopup->isVisible());
  QTest::mouseClick(graph, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
  EXPECT_TRUE(window->mnuGraphPopup->isVisible());
  window->mnuGraphPopup->hide();
}

TEST_F(MainWindowEntryTablesTest, AHeadingClickReordersThroughRecalcTaskPriority) {
  TaskListTable table;
  TaskListData empty;
  table.InitializeTaskListTable(empty);
  table.dtbTaskList.Cell(0, TaskListTable::kColStatus).LetPicture(TaskListTable::kImageToDo);
  table.dtbTaskList.Cell(0, TaskListTable::kColType).LetText("Report");
  table.dtbTaskList.Cell(0, TaskListTable::kColPriority).LetText("7");
  RecalcTaskListPriority(table, 1);
  EXPECT_EQ(table.dtbTaskList.Cell(0, TaskListTable::kColPriority).Text(), "51");

  // Without the program nothing reorders.
  window.TakeApart();
  table.dtbTaskList.Cell(0, TaskListTable::kColPriority).LetText("7");
  RecalcTaskListPriority(table, 1);
  EXPECT_EQ(table.dtbTaskList.Cell(0, TaskListTable::kColPriority).Text(), "7");
}

}  // namespace
}  // namespace varnel
