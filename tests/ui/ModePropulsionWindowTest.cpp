// The propulsion mode window offscreen: what it does when it is made,
// rebuilt, activated and laid out, what it asks of the main window, its
// task list and the edits it commits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QToolBar>

#include <functional>
#include <map>
#include <set>

#include "graphs/GraphState.h"
#include "model/ProjectLifeCycle.h"
#include "model/ProjectSet.h"
#include "model/TaskList.h"
#include "model/clsMVHull.h"
#include "model/clsMVITTC78Expansion.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVResistance.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/DataGrid.h"
#include "platform/qt/GridView.h"
#include "shell/GraphBlend.h"
#include "shell/MainWindowInterface.h"
#include "shell/TaskListTable.h"
#include "shell/TaskPriorityFunction.h"
#include "shell/modMVInterfaceTheme.h"
#include "support/TestServices.h"
#include "ui/ModeTaskTable.h"
#include "ui/UiTestSupport.h"
#include "ui/entry/PropulsionParamsTable.h"
#include "ui/entry/ResistanceParamsTable.h"
#include "ui/entry/modModePropulsion.h"
#include "ui/frmModePropulsion.h"
#include "ui/frmModeResistance.h"
#include "viewer/library/Pellora.h"

namespace varnel {
namespace {

// Records what the window asks of the main window.
struct RecordingMainWindow final : IMainWindow {
  std::vector<std::string> log;
  int32_t entryKind = 6;
  int32_t mode = 1;
  IModeWindow* active = nullptr;
  void Log(const std::string& entry) { log.push_back(entry); }
  bool Logged(const std::string& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }

  int32_t EntryDataType() const override { return entryKind; }
  void SetEntryDataType(int32_t kind) override { entryKind = kind; }
  void SetEditCaption(const std::string& caption) override { Log("caption " + caption); }
  void PressEditButton(int32_t kind) override { Log("press " + std::to_string(kind)); }
  void SetShowAsCoefsButton(bool, bool) override {}
  void SetCalculateImage(const std::string& key) override { Log("image " + key); }
  void SetSensitivityEnabled(bool button, bool menu) override {
    Log(std::string("sensitivity ") + (button ? "1" : "0") + (menu ? "1" : "0"));
  }
  void SetEditResultsEnabled(bool enabled) override { Log(std::string("edit results ") + (enabled ? "on" : "off")); }
  int32_t CurrentMode() const override { return mode; }
  IModeWindow* ActiveModeWindow() override { return active; }
  void SetSaveGraphEnabled(bool enabled) override { Log(std::string("save graph ") + (enabled ? "on" : "off")); }
  void SetCustomGraphOptionsButtonEnabled() override { Log("custom graph options"); }
  void SetSaveReportEnabled(bool enabled) override { Log(std::string("save report ") + (enabled ? "on" : "off")); }
  void SetTransitionColor(uint32_t) override { Log("transition colour"); }
  void ShowGraphKind(int32_t kind) override { Log("graph kind " + std::to_string(kind)); }
  void ShowGraphPopupMenu(int32_t, int32_t) override { Log("graph menu"); }
  void ShowTaskListPopupMenu(int32_t, int32_t) override { Log("task menu"); }
  void ShowSingleGraph() override { Log("single graph"); }
};

struct WindowFixture {
  test::ThemeLoaded theme;
  test::ScopedTestServices services;
  RecordingMainWindow main;
  ProjectLifeCycle life;
  GraphState graphs;
  std::unique_ptr<IModePropulsionWindow> window;

  explicit WindowFixture(std::function<void(ProjectObjects&)> setup = {}) {
    SetGlobalConstants();
    SetGridScreenMetrics(GridScreenMetrics{});
    SetMainWindowInterface(&main);
    SetGraphBlendSleeper([](int32_t) {});
    life.CreateNewProject();
    life.SetCurrentMode(1);
    if (setup) setup(life.Objects());
    window = MakeModePropulsionWindow(life, &graphs);
    main.active = window.get();
    window->Widget().resize(1280, 800);
    window->Rebuild();
  }
  ~WindowFixture() {
    window.reset();
    SetGraphBlendSleeper(nullptr);
    SetMainWindowInterface(nullptr);
  }
  template <typename W = QWidget>
  W& Child(const char* name) {
    return test::NamedChild<W>(window->Widget(), name);
  }
};

// The point (twips) in the middle of a heading (row -1) or a cell, for a grid
// scrolled to its first row and column.
QPointF PointOf(DataGrid& grid, int32_t row, int32_t column) {
  float x = grid.RowHeadingsVisible() ? 0 : 0;
  for (int32_t c = 0; c < column; ++c)
    if (!grid.Column(c).Hidden()) x += static_cast<float>(grid.Column(c).Width());
  x += static_cast<float>(grid.Column(column).Width()) / 2;
  const float heading = grid.HeadingsVisible() ? static_cast<float>(grid.HeadingsHeight()) : 0;
  float y = heading / 2;
  if (row >= 0) {
    y = heading;
    for (int32_t r = 0; r < row; ++r) y += static_cast<float>(grid.Row(r).Height());
    y += static_cast<float>(grid.Row(row).Height()) / 2;
  }
  return {x, y};
}

void ClickAt(DataGrid& grid, int32_t row, int32_t column, int16_t button = kMouseLeft) {
  const QPointF at = PointOf(grid, row, column);
  grid.UserMouseDown(button, 0, static_cast<float>(at.x()), static_cast<float>(at.y()));
  grid.UserMouseUp(button, 0, static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void SetSpeeds(ProjectObjects& o, int16_t count, int16_t design = 0) {
  o.speedPerformance->LetCount(count);
  for (int16_t i = 0; i < count; ++i) o.speedPerformance->LetSpeed(10 + 2 * i, i, 0);
  o.speedPerformance->LetDesignSpeedIndex(design);
}

TEST(ModePropulsionWindowTest, LoadSetsGraphReportAndToolbars) {
  WindowFixture f;
  EXPECT_EQ(f.window->Name(), std::string("frmModePropulsion"));
  EXPECT_EQ(f.graphs.SingleGraphSelection[1].XCode, 0);
  EXPECT_EQ(f.graphs.SingleGraphSelection[1].YCode, 9);
  EXPECT_EQ(f.graphs.MultipleGraphSelection[1], (GraphSelection{0, 0, 9}));
  EXPECT_EQ(f.graphs.GraphKind[1], 0);
  EXPECT_EQ(f.window->enmDisplayType, 0);
  EXPECT_EQ(f.window->enmReportType, 0);
  EXPECT_EQ(f.window->Widget().whatsThis(), "1115");
  Pellora& reports = f.window->ReportViewer();
  EXPECT_EQ(reports.objectName(), "MyReports");
  EXPECT_FALSE(reports.isVisible());
  // The export menus and the first/last page buttons are gone from its toolbar.
  for (int index : {4, 5, 6, 7, 8, 9, 13})
    EXPECT_FALSE(reports.ToolbarModel().Buttons[static_cast<size_t>(index - 1)].Visible) << index;
  // Every results column is read-only after the load.
  for (int32_t c = 0; c < kPropulsionResultColumns; ++c)
    EXPECT_EQ(f.window->ResultsGrid().Column(c).EditState(), kEditStateReadOnly) << c;
  auto& editBar = f.Child<QToolBar>("tlbEditResults");
  ASSERT_EQ(editBar.actions().size(), 3);
  EXPECT_EQ(editBar.actions()[0]->objectName(), "SolveFor");
  EXPECT_EQ(editBar.actions()[0]->toolTip(), "Select data to solve for");
  EXPECT_EQ(editBar.actions()[2]->toolTip(), "Zero selected column");
  EXPECT_EQ(f.Child<QToolBar>("tlbEntryToolbar").actions().size(), 12);
  // The Single graph of speed against brake power is on show.
  EXPECT_FALSE(f.window->ShownGraphImage().isNull());
  const QImage shot = test::SaveScreenshot(f.window->Widget(), QStringLiteral("propulsion_mode_window.png"));
  EXPECT_EQ(shot.size(), QSize(1280, 800));
}

TEST(ModePropulsionWindowTest, RebuildSetsTheEditResultsModeAndSensitivity) {
  const struct {
    const char* name;
    int32_t interaction, technique, analysis, hullDrag;
    bool mode;
    bool sensitivityOff;
  } cases[] = {
      {"technique defined", 1, 3, 0, 1, true, true},
      // No column takes values: the interaction is off.
      {"technique defined, interaction off", 0, 3, 0, 1, false, true},
      {"analysis defined", 0, 0, 4, 0, true, false},
      {"neither", 1, 0, 0, 2, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WindowFixture f;
    f.window->blnViewEditModeEnabled = true;  // the user had pressed it
    f.life.Objects().propulsion->LetPropulsionInteractionEnabled(c.interaction);
    f.life.Objects().propulsion->LetPropulsionInteractionTechnique(c.technique);
    f.life.Objects().propulsion->LetAnalysisTypeMethod(c.analysis);
    f.life.Objects().resistance->LetHullDragEnabled(c.hullDrag);
    f.main.log.clear();
    f.window->Rebuild();
    EXPECT_EQ(f.window->blnViewEditModeEnabled, c.mode);
    EXPECT_TRUE(f.main.Logged(c.mode ? "edit results on" : "edit results off"));
    EXPECT_EQ(f.main.Logged("sensitivity 00"), c.sensitivityOff);
    EXPECT_FALSE(f.main.Logged("sensitivity 11"));
  }
}

// The graph's colours, counted: a blank picture has one or two.
size_t ColourCount(const QImage& image) {
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) colours.insert(image.pixel(x, y));
  return colours.size();
}

TEST(ModePropulsionWindowTest, AWindowNotShownDrawsItsGraphWhenFirstPainted) {
  WindowFixture f([](ProjectObjects& o) { SetSpeeds(o, 3); });
  auto& picture = f.Child<QLabel>("picGraphShow");
  f.window->ResizePageComponentHeights();
  EXPECT_TRUE(picture.pixmap().isNull());  // nothing drawn while not shown

  f.window->Widget().show();
  QApplication::processEvents();
  const QImage painted = picture.pixmap().toImage();
  ASSERT_FALSE(painted.isNull());
  EXPECT_EQ(painted.size(), picture.contentsRect().size());
  EXPECT_GT(ColourCount(painted), 2u);
  // Drawn at once now the window is shown: the same picture.
  f.window->ResizeResultsGraph(false, false);
  EXPECT_EQ(picture.pixmap().toImage(), painted);
  EXPECT_EQ(f.window->ShownGraphImage().convertToFormat(painted.format()), painted);

  // Asking for the shown graph draws what was put off.
  f.window->Widget().hide();
  f.graphs.SingleGraphSelection[1].YCode = 3;
  f.window->ResizeResultsGraph(false, false);
  EXPECT_EQ(picture.pixmap().toImage(), painted);
  const QImage asked = f.window->ShownGraphImage();
  EXPECT_NE(asked.convertToFormat(painted.format()), painted);
  EXPECT_EQ(picture.pixmap().toImage(), asked.convertToFormat(painted.format()));
}

TEST(ModePropulsionWindowTest, ResultsRowsAndDesignSpeed) {
  WindowFixture f([](ProjectObjects& o) { SetSpeeds(o, 3, 1); });
  DataGrid& results = f.window->ResultsGrid();
  EXPECT_EQ(results.RowCount(), 3);
  EXPECT_EQ(results.CurCell().Row(), 1);
  EXPECT_TRUE(results.Cell(1, 0).Font().bold);
  EXPECT_FALSE(results.Cell(0, 0).Font().bold);
}

TEST(ModePropulsionWindowTest, DisplayAreaShowsGraphOrReport) {
  WindowFixture f;
  QLabel& picture = f.Child<QLabel>("picGraphShow");
  f.window->Widget().show();
  // The report fills the display area exactly and leaves the graph alone.
  const QImage before = f.window->ShownGraphImage();
  f.window->enmDisplayType = 1;
  f.main.log.clear();
  f.window->ResizeResultsGraph(false, false);
  EXPECT_TRUE(f.window->ReportViewer().isVisible());
  EXPECT_EQ(f.window->ReportViewer().geometry(), picture.contentsRect());
  EXPECT_TRUE(f.main.log.empty());
  EXPECT_EQ(f.window->ShownGraphImage(), before);
  // A message box closing over the report leaves it shown (no activation).
  ShowMessage("VarnelDesk", "A message");
  EXPECT_TRUE(f.window->ReportViewer().isVisible());
  // Activation goes back to the graph.
  f.window->Activated();
  EXPECT_EQ(f.window->enmDisplayType, 0);
  EXPECT_FALSE(f.window->ReportViewer().isVisible());
  EXPECT_TRUE(f.main.Logged("graph kind 0"));
  EXPECT_TRUE(f.main.Logged("save graph on"));
  EXPECT_TRUE(f.main.Logged("save report off"));
  EXPECT_TRUE(f.main.Logged("custom graph options"));
  EXPECT_TRUE(f.main.Logged("transition colour"));
  // Multiple graph kind.
  f.graphs.GraphKind[1] = 1;
  f.window->Activated();
  EXPECT_TRUE(f.main.Logged("graph kind 1"));
  // A right click on the graph opens the graph menu; a left click nothing.
  f.main.log.clear();
  QTest::mouseRelease(&picture, Qt::LeftButton);
  EXPECT_FALSE(f.main.Logged("graph menu"));
  QTest::mouseRelease(&picture, Qt::RightButton);
  EXPECT_TRUE(f.main.Logged("graph menu"));
  // Another graph kind draws nothing: the picture stays.
  f.graphs.GraphKind[1] = 5;
  const QImage kept = f.window->ShownGraphImage();
  f.window->ResizeResultsGraph(true, false);
  EXPECT_EQ(f.window->ShownGraphImage(), kept);
}

TEST(ModePropulsionWindowTest, HeadingClicksChooseTheSingleGraphAxes) {
  WindowFixture f([](ProjectObjects& o) { SetSpeeds(o, 3); });
  DataGrid& results = f.window->ResultsGrid();
  f.window->enmDisplayType = 1;
  f.graphs.SingleGraphSelection[1].YCode = 10;
  // Column 1 (the length Froude number) shows for a displacement hull.
  f.life.Objects().ittc78Expansion->LetHullHydrodynamicType(clsMVITTC78Expansion::kITTC78CT);
  SetupPropulsionResultsTable(results, f.life.Objects());
  ASSERT_FALSE(results.Column(1).Hidden());
  ClickAt(results, -1, 1);
  EXPECT_EQ(f.graphs.SingleGraphSelection[1].XCode, 1);
  EXPECT_EQ(f.graphs.SingleGraphSelection[1].YCode, 10);
  EXPECT_EQ(f.window->enmDisplayType, 0);
  EXPECT_TRUE(f.main.Logged("single graph"));
  ClickAt(results, -1, 9);
  EXPECT_EQ(f.graphs.SingleGraphSelection[1].XCode, 1);
  EXPECT_EQ(f.graphs.SingleGraphSelection[1].YCode, 9);
  // A cell click shows the graph too, but chooses nothing.
  f.window->enmDisplayType = 1;
  ClickAt(results, 0, 12);
  EXPECT_EQ(f.window->enmDisplayType, 0);
  EXPECT_EQ(f.graphs.SingleGraphSelection[1].YCode, 9);
  // Over a heading the tool tip is the result's description, elsewhere none.
  const QPointF heading = PointOf(results, -1, 9);
  results.UserMouseMove(0, 0, static_cast<float>(heading.x()), static_cast<float>(heading.y()));
  EXPECT_FALSE(results.ToolTipText().empty());
  const QPointF cell = PointOf(results, 0, 9);
  results.UserMouseMove(0, 0, static_cast<float>(cell.x()), static_cast<float>(cell.y()));
  EXPECT_EQ(results.ToolTipText(), "");
}

TEST(ModePropulsionWindowTest, ResizeOnlyInPropulsionMode) {
  WindowFixture f;
  f.window->Widget().show();
  const QRect placed = f.Child("dtbViewEdit").geometry();
  f.life.SetCurrentMode(0);
  f.window->Widget().resize(1000, 700);
  EXPECT_EQ(f.Child("dtbViewEdit").geometry(), placed);
  f.life.SetCurrentMode(1);
  f.window->Widget().resize(1000, 701);
  EXPECT_NE(f.Child("dtbViewEdit").geometry(), placed);
}

TEST(ModePropulsionWindowTest, BothModeWindowsPlaceTheirTablesAlike) {
  WindowFixture f;
  auto resistance = MakeModeResistanceWindow(f.life);
  resistance->Widget().resize(1280, 800);
  f.life.SetCurrentMode(0);
  resistance->Rebuild();
  const auto geometry = [](QWidget& page, const char* name) {
    return page.findChild<QWidget*>(QString::fromLatin1(name))->geometry();
  };
  QWidget& p = f.window->Widget();
  QWidget& r = resistance->Widget();
  for (const char* name : {"dtbParams", "dtbEntryTable", "dtbTaskList", "dtbViewEdit", "picGraphShow"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(geometry(p, name).left(), geometry(r, name).left());
    EXPECT_EQ(geometry(p, name).width(), geometry(r, name).width());
  }
  EXPECT_EQ(geometry(p, "dtbViewEdit"), geometry(r, "dtbViewEdit"));
  EXPECT_EQ(geometry(p, "dtbParams").top(), geometry(r, "dtbParams").top());
  // The taller parameter table of this window pushes its task list down.
  EXPECT_GT(geometry(p, "dtbParams").height(), geometry(r, "dtbParams").height());
}

TEST(ModePropulsionWindowTest, ThemeChangeRecoloursAllFourTables) {
  WindowFixture f;
  LoadInterfaceTheme(4);
  f.window->RefreshTheme();
  const DataTableTheme& theme = CurrentDataTableTheme();
  EXPECT_EQ(f.window->ParamsGrid().BackColor(), theme.tableBackColor);
  EXPECT_EQ(f.window->ParamsGrid().Cell(0, 0).BackColor(), theme.headingBackColor);
  EXPECT_EQ(f.window->EntryGrid().BackColor(), theme.tableBackColor);
  EXPECT_EQ(f.window->ResultsGrid().BackColor(), theme.lockedBackColor);
  EXPECT_EQ(f.window->TaskTable().dtbTaskList.HeadingsBackColor(), theme.tableBackColor);
  {
    DataGrid& params = f.window->ParamsGrid();
    for (int32_t r = 0; r < params.RowCount(); ++r)
      for (int32_t c = 0; c < 3; ++c)
        EXPECT_EQ(params.Cell(r, c).Locked(), params.Cell(r, c).BackColor() != theme.editableBackColor)
            << r << "," << c;
  }
  LoadInterfaceTheme(0);
}

TEST(ModePropulsionWindowTest, ParameterListCellOpensAsComboBox) {
  WindowFixture f;
  f.window->Widget().show();
  auto& view = f.Child<GridView>("dtbParams");
  DataGrid& params = f.window->ParamsGrid();
  params.CurCell().LetRow(0);
  params.CurCell().LetColumn(1);
  view.OpenList();
  auto* combo = qobject_cast<QComboBox*>(view.indexWidget(view.model()->index(0, 1)));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->itemText(1), "Calc");
  view.CloseList();
}

TEST(ModePropulsionWindowTest, EndEditCommitsAValueLeftTypedInEachTable) {
  WindowFixture f([](ProjectObjects& o) {
    SetSpeeds(o, 2);
    o.propulsion->LetPropulsionInteractionEnabled(1);
    o.propulsion->LetPropulsionInteractionTechnique(3);
  });
  f.window->blnViewEditModeEnabled = true;
  f.window->SetViewEditColumns();
  const auto typeInto = [](DataGrid& grid, int32_t row, int32_t column, const char* text) {
    grid.CurCell().LetRow(row);
    grid.CurCell().LetColumn(column);
    grid.CurCell().BeginEdit();
    ASSERT_TRUE(grid.CurCell().Editing());
    grid.CurCell().LetEditValue(text);
  };
  f.window->FillDataEntryTables(kEntryCondition);
  typeInto(f.window->ParamsGrid(), 4, 2, "7.5");
  f.window->SetEndEditAndLostFocus();
  EXPECT_DOUBLE_EQ(f.life.Objects().propulsion->PropellerDiameterMax(-1), 7.5);
  typeInto(f.window->ResultsGrid(), 1, 5, "0.31");
  f.window->SetEndEditAndLostFocus();
  EXPECT_DOUBLE_EQ(f.life.Objects().speedPerformance->WakeFraction(1), 0.31);
  DataGrid& entry = f.window->EntryGrid();
  int32_t valueRow = -1;
  for (int32_t r = 0; r < entry.RowCount() && valueRow < 0; ++r)
    if (!entry.Cell(r, 1).Locked() && !entry.Cell(r, 1).HasList() && !entry.Cell(r, 1).HasButton()) valueRow = r;
  ASSERT_GE(valueRow, 0);
  typeInto(entry, valueRow, 1, "12.5");
  f.window->SetEndEditAndLostFocus();
  EXPECT_FALSE(entry.CurCell().Editing());
  EXPECT_EQ(entry.Cell(valueRow, 1).Text().substr(0, 4), "12.5");
}

TEST(ModePropulsionWindowTest, TaskListHandlers) {
  WindowFixture f;
  TaskListTable& tasks = f.window->TaskTable();
  TaskListData list;
  list.Count = 2;
  list.Items[0] = TaskListItem{"ToDo", "Hull", "Check the draft", "Aft draft from survey", 0};
  list.Items[1] = TaskListItem{"Done", "Other", "Send report", "", 0};
  tasks.InitializeTaskListTable(list);
  DataGrid& grid = tasks.dtbTaskList;
  grid.LetSortEnabled(false);
  int16_t recalculated = 0;
  SetTaskPriorityFunction([&](TaskListTable&, int16_t mode) { recalculated = mode; });
  const auto click = [&](int32_t row, int32_t column, GridArea area) {
    ClickAt(grid, area == GridArea::ColumnHeading ? -1 : row, column);
  };
  // The status picture toggles done and back.
  int32_t row = -1;
  for (int32_t r = 0; r < grid.RowCount(); ++r)
    if (grid.Cell(r, 2).Text() == "Check the draft") row = r;
  ASSERT_GE(row, 0);
  const std::string priority = grid.Cell(row, 4).Text();
  f.life.SetProjectChanged(false);
  click(row, 0, GridArea::Cell);
  for (int32_t r = 0; r < grid.RowCount(); ++r)
    if (grid.Cell(r, 2).Text() == "Check the draft") row = r;
  EXPECT_EQ(grid.Cell(row, 0).Picture(), TaskListTable::kImageDone);
  EXPECT_EQ(std::stoi(grid.Cell(row, 4).Text()), std::stoi(priority) - 10);
  EXPECT_EQ(grid.Cell(row, 1).ForeColor(), InterfaceTheme().readOnlyTextColor);
  EXPECT_TRUE(f.life.ProjectChanged());
  click(row, 0, GridArea::Cell);
  for (int32_t r = 0; r < grid.RowCount(); ++r)
    if (grid.Cell(r, 2).Text() == "Check the draft") row = r;
  EXPECT_EQ(grid.Cell(row, 0).Picture(), TaskListTable::kImageToDo);
  EXPECT_EQ(grid.Cell(row, 4).Text(), priority);
  // An empty row changes nothing.
  const int32_t empty = grid.RowCount() - 1;
  click(empty, 0, GridArea::Cell);
  EXPECT_EQ(grid.Cell(empty, 0).Picture(), TaskListTable::kImageBlank);
  // Headings: Type sorts by mode 1, Task by mode 2, others do nothing.
  grid.CurCell().LetRow(1);
  click(-1, 1, GridArea::ColumnHeading);
  EXPECT_EQ(recalculated, 1);
  EXPECT_EQ(TaskSortMode(), 1);
  EXPECT_EQ(grid.CurCell().Row(), 0);
  click(-1, 2, GridArea::ColumnHeading);
  EXPECT_EQ(recalculated, 2);
  recalculated = 0;
  click(-1, 0, GridArea::ColumnHeading);
  EXPECT_EQ(recalculated, 0);
  // Tool tips: heading clears, a row shows its note, the current row its note alone.
  grid.UserMouseMove(0, 0, 10, 10);
  EXPECT_EQ(grid.ToolTipText(), "");
  int32_t hullRow = -1;
  for (int32_t r = 0; r < grid.RowCount(); ++r)
    if (grid.Cell(r, 2).Text() == "Check the draft") hullRow = r;
  const float y = static_cast<float>(grid.HeadingsHeight() + grid.Row(2).Height() * hullRow + 5);
  grid.UserMouseMove(0, 0, 10, y);
  EXPECT_EQ(grid.ToolTipText(), "Note: Aft draft from survey");
  grid.CurCell().LetRow(hullRow == 0 ? 1 : 0);
  grid.CurCell().LetRow(hullRow);
  EXPECT_EQ(grid.ToolTipText(), "Aft draft from survey");
  // A right click on a task makes it current, then the menu opens.
  grid.CurCell().LetRow(hullRow == 0 ? 1 : 0);
  grid.UserMouseUp(kMouseRight, 0, 10, y);
  EXPECT_EQ(grid.CurCell().Row(), hullRow);
  EXPECT_TRUE(f.main.Logged("task menu"));
  // Outside the cells (on the headings) the menu opens, the row stays.
  f.main.log.clear();
  grid.UserMouseUp(kMouseRight, 0, 10, 10);
  EXPECT_EQ(grid.CurCell().Row(), hullRow);
  EXPECT_TRUE(f.main.Logged("task menu"));
  grid.UserGotFocus();
  EXPECT_EQ(f.window->Widget().whatsThis(), "1336");
  SetTaskPriorityFunction({});
}

}  // namespace
}  // namespace varnel
