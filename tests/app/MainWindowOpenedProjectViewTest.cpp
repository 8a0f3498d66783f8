// What the mode windows show of a project opened after another: the task
// table from its first row, and the results table at its normal size with
// the size button saying so when the project has no speeds.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QScrollBar>

#include <string>

#include "ProgramWindowFixture.h"
#include "model/ProjectFile.h"
#include "model/ProjectSet.h"
#include "model/TaskList.h"
#include "platform/qt/GridView.h"
#include "shell/TaskListTable.h"

namespace varnel {
namespace {

const std::string kFixture = std::string(VARNEL_TEST_DATA_DIR) + "/app/CoastalShipPropulsion.mvvl";

class MainWindowOpenedProjectView : public test::ProgramWindowTest {
 protected:
  // The fixture saved as `name` with `tasks` tasks and `speeds` speeds (at
  // most its own).
  std::string SaveFixture(const std::string& name, int16_t tasks, int16_t speeds) {
    auto set = MakeUntitledProjectSet();
    EXPECT_TRUE(OpenProjectFile(kFixture, *set).opened);
    if (speeds < set->objects.speedPerformance->count()) set->objects.speedPerformance->LetCount(speeds);
    TaskListData list;
    for (int16_t n = 0; n < tasks; ++n) list.Items[static_cast<size_t>(n)] = {"ToDo", "Data", "Task " + std::to_string(n + 1), "", 0};
    list.Count = tasks;
    const std::string path = Path(name);
    SaveProjectFile(path, *set, list);
    return path;
  }
  static GridView& TaskView(IModeWindow& mode) {
    return *mode.Widget().findChild<GridView*>(QStringLiteral("dtbTaskList"));
  }
};

TEST_F(MainWindowOpenedProjectView, AnotherProjectsTaskTableShowsItsFirstRow) {
  OpenProject(SaveFixture("many-tasks.mvvl", 25, 3));
  for (IModeWindow* mode : {static_cast<IModeWindow*>(resistance), static_cast<IModeWindow*>(propulsion)}) {
    DataGrid& tasks = mode->TaskTable().dtbTaskList;
    tasks.Cell(24, TaskListTable::kColTask).MakeVisible();
    ASSERT_GT(tasks.TopRow(), 0) << mode->Name() << ": the table shows every row";
  }
  OpenProject(SaveFixture("one-task.mvvl", 1, 3));
  for (IModeWindow* mode : {static_cast<IModeWindow*>(resistance), static_cast<IModeWindow*>(propulsion)}) {
    SCOPED_TRACE(mode->Name());
    DataGrid& tasks = mode->TaskTable().dtbTaskList;
    EXPECT_EQ(tasks.Cell(0, TaskListTable::kColTask).Text(), "Task 1");
    EXPECT_EQ(tasks.TopRow(), 0);
    EXPECT_EQ(TaskView(*mode).verticalScrollBar()->value(), 0);
  }
  EXPECT_FALSE(test::SaveScreenshot(*window, QStringLiteral("opened_project_task_table.png")).isNull());
}

// Either mode window enlarged, then a project without speeds opened (a
// new project's results hold one empty record) and that mode shown again.
TEST_F(MainWindowOpenedProjectView, AProjectWithoutSpeedsShowsTheResultsTableAtItsNormalSize) {
  const std::string noSpeeds = SaveFixture("no-speeds.mvvl", 0, 0);
  for (const int mode : {0, 1}) {
    SCOPED_TRACE(mode == 0 ? "resistance" : "propulsion");
    services.messages.answers = {MessageAnswer::No};
    OpenProject(kFixture);
    QAction* view = mode == 0 ? window->mnuViewResistance : window->mnuViewPropulsion;
    view->trigger();
    IModeWindow& shown = mode == 0 ? static_cast<IModeWindow&>(*resistance) : *propulsion;
    auto* size = shown.Widget().findChild<QPushButton*>(QStringLiteral("cmdViewEditSize"));
    ASSERT_NE(size, nullptr);
    auto* results = shown.Widget().findChild<GridView*>(QStringLiteral("dtbViewEdit"));
    ASSERT_NE(results, nullptr);
    const int normalHeight = results->height();
    size->click();
    ASSERT_EQ(size->text(), "-");
    ASSERT_GT(results->height(), normalHeight);

    OpenProject(noSpeeds);
    view->trigger();
    EXPECT_EQ(results->height(), normalHeight);
    EXPECT_EQ(size->text(), "+");
    const QString shot = QStringLiteral("opened_project_without_speeds_%1.png").arg(mode);
    EXPECT_FALSE(test::SaveScreenshot(*window, shot).isNull());
    // A click enlarges nothing: there are no speeds to show.
    size->click();
    EXPECT_EQ(size->text(), "+");
    EXPECT_EQ(results->height(), normalHeight);
  }
}

}  // namespace
}  // namespace varnel
