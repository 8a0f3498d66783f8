// The task pop-up commands and the Options command of the main window,
// driven through their actions with the modal runner playing the windows.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QDialog>
#include <QMenu>
#include <QPushButton>

#include "app/frmVarnel.h"
#include "model/ProjectLifeCycle.h"
#include "platform/ProgramSettings.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "shell/ModeWindow.h"
#include "shell/TaskListTable.h"
#include "shell/modMVInterfaceTheme.h"
#include "support/TestServices.h"
#include "ui/frmOptions.h"
#include "ui/frmTaskEdit.h"
#include "ui/frmTaskPrompt.h"

namespace varnel {
namespace {

class MainWindowTaskCommandsTest : public testing::Test {
 protected:
  void SetUp() override {
    SetThemeFontQueries({[](const std::string&) { return false; }, [] { return false; }});
    window = std::make_unique<frmVarnel>(life);
    window->MDIForm_Load("");
    window->show();
    services.messages.messages.clear();
    life.SetProjectChanged(false);
  }
  void TearDown() override {
    window.reset();
    SetThemeFontQueries({});
  }
  TaskListTable& Tasks() { return window->ActiveModeWindow()->TaskTable(); }
  static void AddTask(QDialog& dialog, const std::string& text) {
    TaskEditWindow& edit = dynamic_cast<frmTaskEdit&>(dialog).Window();
    edit.dtbParams.CurCell().LetRow(2);
    edit.dtbParams.CurCell().LetColumn(1);
    edit.dtbParams.UserSelectListItem(0);
    edit.dtbParams.CurCell().LetRow(3);
    edit.dtbParams.UserKeyPress(8);
    for (const char ch : text) edit.dtbParams.UserKeyPress(ch);
    edit.dtbParams.UserKeyPress(13);
  }

  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  ScriptedModalRunner runner;
  ProjectLifeCycle life;
  std::unique_ptr<frmVarnel> window;
};

TEST_F(MainWindowTaskCommandsTest, ATaskOkMarksTheProjectChangedAndCancelDoesNot) {
  for (QAction* action : {window->mnuTaskListPopupNew, window->mnuTaskListPopupAdd, window->mnuTaskListPopupEdit,
                          window->mnuTaskListPopupDelete, window->mnuToolsOptions}) {
    EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
  }
  runner.Then([](QDialog& dialog) { dynamic_cast<frmTaskEdit&>(dialog).Button("Cancel")->click(); });
  window->mnuTaskListPopupAdd->trigger();
  EXPECT_FALSE(life.ProjectChanged());

  runner.Then([](QDialog& dialog) {
    AddTask(dialog, "Check lines plan");
    dynamic_cast<frmTaskEdit&>(dialog).Button("OK")->click();
  });
  window->mnuTaskListPopupAdd->trigger();
  EXPECT_TRUE(life.ProjectChanged());
  ASSERT_EQ(runner.shown.size(), 2u);
  EXPECT_EQ(runner.shown[1].title, "Add task");

  // The project's list takes the table's rows when it is saved or the mode switches.
  TaskListData list;
  Tasks().UpdateTaskListFromTable(list);
  ASSERT_EQ(list.Count, 1);
  EXPECT_EQ(list.Items[0].Task, "Check lines plan");
}

TEST_F(MainWindowTaskCommandsTest, AConfirmedDeleteMarksTheProjectChanged) {
  runner.Then([](QDialog& dialog) {
    AddTask(dialog, "Obsolete task");
    dynamic_cast<frmTaskEdit&>(dialog).Button("OK")->click();
  });
  window->mnuTaskListPopupAdd->trigger();
  life.SetProjectChanged(false);
  DataGrid& grid = Tasks().dtbTaskList;
  for (int32_t row = 0; row < grid.RowCount(); ++row) {
    if (grid.Cell(row, TaskListTable::kColTask).Text() == "Obsolete task") grid.CurCell().LetRow(row);
  }
  services.messages.answers = {MessageAnswer::Ok};
  runner.Then([](QDialog& dialog) { dynamic_cast<frmTaskEdit&>(dialog).Button("Delete")->click(); });
  window->mnuTaskListPopupDelete->trigger();
  ASSERT_EQ(runner.shown.size(), 2u);
  EXPECT_EQ(runner.shown[1].title, "Delete task");
  EXPECT_TRUE(life.ProjectChanged());
  TaskListData list;
  Tasks().UpdateTaskListFromTable(list);
  EXPECT_EQ(list.Count, 0);
}

TEST_F(MainWindowTaskCommandsTest, NewWithYesReplacesTheProjectsList) {
  services.messages.answers = {MessageAnswer::Yes};
  runner.Then([](QDialog& dialog) {
    auto& prompt = dynamic_cast<frmTaskPrompt&>(dialog);
    prompt.Window().dtbTaskLists.CurCell().LetRow(3);
    prompt.Button("OK")->click();
  });
  window->mnuTaskListPopupNew->trigger();
  EXPECT_EQ(life.TaskList().Count, 17);
  EXPECT_EQ(life.TaskList().Items[14].Task, "15. Enter trial data");
  EXPECT_TRUE(life.ProjectChanged());
}

TEST_F(MainWindowTaskCommandsTest, ARightClickInTheTaskTableOpensThePopUp) {
  QAbstractScrollArea* view = nullptr;
  for (auto* candidate : window->findChildren<QAbstractScrollArea*>(QStringLiteral("dtbTaskList"))) {
    if (candidate->isVisible()) view = candidate;
  }
  ASSERT_NE(view, nullptr);
  const QPoint at(20, 20);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(view->viewport()->mapToGlobal(at)),
                    Qt::RightButton, Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &press);
  EXPECT_TRUE(window->mnuTaskListPopup->isVisible());
  window->mnuTaskListPopup->hide();
  // A left click is the table's own.
  QMouseEvent left(QEvent::MouseButtonPress, QPointF(at), QPointF(view->viewport()->mapToGlobal(at)),
                   Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &left);
  EXPECT_FALSE(window->mnuTaskListPopup->isVisible());
}

TEST_F(MainWindowTaskCommandsTest, OptionsOkAppliesTheStoredTheme) {
  runner.Then([](QDialog& dialog) {
    auto& options = dynamic_cast<frmOptions&>(dialog);
    options.Window().dtbEntryTable.CurCell().LetRow(1);
    options.Window().dtbEntryTable.CurCell().LetColumn(1);
    options.Window().dtbEntryTable.UserSelectListItem(2);
    options.Button("OK")->click();
  });
  window->mnuToolsOptions->trigger();
  EXPECT_EQ(CurrentThemeIndex(), 2);
  EXPECT_EQ(ReadThemeIndexSetting(9), 2);
  const ColorRef forest = InterfaceTheme().headingBackColor;

  // Cancel undoes the preview of another theme.
  runner.Then([](QDialog& dialog) {
    auto& options = dynamic_cast<frmOptions&>(dialog);
    options.Window().dtbEntryTable.CurCell().LetRow(1);
    options.Window().dtbEntryTable.CurCell().LetColumn(1);
    options.Window().dtbEntryTable.UserSelectListItem(0);
    options.Button("Cancel")->click();
  });
  window->mnuToolsOptions->trigger();
  EXPECT_EQ(CurrentThemeIndex(), 2);
  EXPECT_EQ(InterfaceTheme().headingBackColor, forest);
  SetCurrentThemeIndex(1);
}

}  // namespace
}  // namespace varnel
