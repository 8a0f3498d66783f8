// What the mode windows show of a project opened after another: the task
// table from its first row, the results table at its normal size with the
// size button saying so when the project has no speeds, and in either
// window nothing of the project replaced.
#include <gtest/gtest.h>

#include <QEvent>
#include <QPushButton>
#include <QScrollBar>

#include <string>
#include <vector>

#include "ProgramWindowFixture.h"
#include "model/ProjectFile.h"
#include "model/ProjectSet.h"
#include "model/TaskList.h"
#include "platform/DataGrid.h"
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
  static GridView& ResultsView(IModeWindow& mode) {
    return *mode.Widget().findChild<GridView*>(QStringLiteral("dtbViewEdit"));
  }
};

// The text of every cell of a results table.
std::vector<std::string> Cells(DataGrid& table) {
  std::vector<std::string> cells;
  for (int32_t row = 0; row < table.RowCount(); ++row)
    for (int32_t column = 0; column < table.ColumnCount(); ++column) cells.push_back(table.Cell(row, column).Text());
  return cells;
}

// Counts the paints of a results table that show `cells` once the life
// cycle has installed another project.
class PaintsAfterInstallShowing : public QObject {
 public:
  PaintsAfterInstallShowing(ProjectLifeCycle& life, GridView& view, std::vector<std::string> cells)
      : life_(life), view_(view), cells_(std::move(cells)) {
    observer_ = life_.AddInstallObserver([this](ProjectSet&) { installed_ = true; });
    view_.viewport()->installEventFilter(this);
  }
  ~PaintsAfterInstallShowing() override {
    view_.viewport()->removeEventFilter(this);
    life_.RemoveInstallObserver(observer_);
  }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (installed_ && event->type() == QEvent::Paint && Cells(view_.Grid()) == cells_) ++count;
    return false;
  }

 private:
  ProjectLifeCycle& life_;
  GridView& view_;
  std::vector<std::string> cells_;
  int32_t observer_ = 0;
  bool installed_ = false;
};

enum class Replacing { Open, RecentFile, New };

struct ReplacingCase {
  Replacing command;
  int shownMode;  // the mode window in front when the project is replaced
  const char* name;
};

class ResultsOfAReplacedProject : public MainWindowOpenedProjectView,
                                  public testing::WithParamInterface<ReplacingCase> {};

// Both modes calculated, one of them in front; then the project is replaced
// by the fixture, which holds no results, or by a new project. Neither
// results table shows the calculated values, at once (it is painted while
// the command runs) or later, when its mode is chosen: each holds what
// choosing its mode fills in.
TEST_P(ResultsOfAReplacedProject, NeitherResultsTableKeepsTheReplacedProjectsValues) {
  const ReplacingCase& c = GetParam();
  OpenProject(kFixture);
  window->mnuViewResistance->trigger();
  Calculate();
  window->mnuViewPropulsion->trigger();
  Calculate();
  ASSERT_FALSE(life.NeedCalcPropulsion());
  (c.shownMode == 0 ? window->mnuViewResistance : window->mnuViewPropulsion)->trigger();
  IModeWindow* modes[] = {resistance, propulsion};
  const std::vector<std::string> calculated[] = {Cells(*resistance->ResultsTable()), Cells(*propulsion->ResultsTable())};
  PaintsAfterInstallShowing resistancePaints(life, ResultsView(*resistance), calculated[0]);
  PaintsAfterInstallShowing propulsionPaints(life, ResultsView(*propulsion), calculated[1]);

  services.messages.answers = {MessageAnswer::No};  // should the calculated project be taken as changed
  switch (c.command) {
    case Replacing::Open:
      OpenProject(kFixture);
      break;
    case Replacing::RecentFile:
      ASSERT_EQ(window->mnuRecentFile[1]->data().toString().toStdString(), kFixture);
      window->mnuRecentFile[1]->trigger();
      break;
    case Replacing::New:
      window->mnuFileNew->trigger();
      break;
  }
  services.messages.answers.clear();
  QCoreApplication::processEvents();
  EXPECT_EQ(resistancePaints.count, 0) << "the resistance results were painted with the replaced values";
  EXPECT_EQ(propulsionPaints.count, 0) << "the propulsion results were painted with the replaced values";

  const std::vector<std::string> held[] = {Cells(*resistance->ResultsTable()), Cells(*propulsion->ResultsTable())};
  for (const int mode : {1, 0}) {
    SCOPED_TRACE(modes[mode]->Name());
    (mode == 0 ? window->mnuViewResistance : window->mnuViewPropulsion)->trigger();
    const std::vector<std::string> chosen = Cells(*modes[mode]->ResultsTable());
    ASSERT_NE(chosen, calculated[mode]);
    EXPECT_EQ(held[mode], chosen);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ResultsOfAReplacedProject,
    testing::Values(ReplacingCase{Replacing::Open, 1, "OpenInPropulsion"},
                    ReplacingCase{Replacing::Open, 0, "OpenInResistance"},
                    ReplacingCase{Replacing::RecentFile, 1, "RecentFileInPropulsion"},
                    ReplacingCase{Replacing::RecentFile, 0, "RecentFileInResistance"},
                    ReplacingCase{Replacing::New, 1, "NewInPropulsion"},
                    ReplacingCase{Replacing::New, 0, "NewInResistance"}),
    [](const testing::TestParamInfo<ReplacingCase>& info) { return std::string(info.param.name); });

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
