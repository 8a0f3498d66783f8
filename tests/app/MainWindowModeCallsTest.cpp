// What the main window asks of its mode windows, seen through recording
// stand-ins made by the window's factory.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <QAction>
#include <QPointer>
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

#include "app/frmVarnel.h"
#include "model/ProjectLifeCycle.h"
#include "platform/ProgramSettings.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "platform/qt/FileDialogService.h"
#include "prediction/modEstimate.h"
#include "prediction/modEstimateWindow.h"
#include "shell/MainWindowInterface.h"
#include "shell/ModeWindow.h"
#include "shell/TaskListTable.h"
#include "shell/modMVInterfaceTheme.h"
#include "support/qt/ProgramMainWindowAssembly.h"

namespace varnel {
namespace {

class RecordingModeWindow final : public IModeWindow {
 public:
  RecordingModeWindow(int32_t mode, std::vector<std::string>& log) : mode_(mode), log_(log) {}
  ~RecordingModeWindow() override {
    if (widget_ != nullptr && widget_->parent() == nullptr) delete widget_.data();
  }
  const char* Name() const override { return mode_ == 1 ? "frmModePropulsion" : "frmModeResistance"; }
  QWidget& Widget() override { return *widget_; }
  TaskListTable& TaskTable() override { return table_; }
  void Rebuild() override { Log("Rebuild"); }
  void ResizeResultsGraph(bool animate, bool flag) override {
    Log(std::string("ResizeResultsGraph ") + (animate ? "1" : "0") + (flag ? "1" : "0"));
  }
  void RefreshTheme() override { Log("RefreshTheme"); }
  void ResizePageComponentHeights() override { Log("ResizePageComponentHeights"); }
  void SetViewEditColumns() override { Log("SetViewEditColumns " + std::to_string(blnViewEditModeEnabled)); }
  void SetEndEditAndLostFocus() override { Log("SetEndEditAndLostFocus"); }
  bool EditOpen() override { return editStaysOpen; }
  void FillDataEntryTables(int32_t kind) override {
    MainWindowInterface().SetEntryDataType(kind);
    Log("FillDataEntryTables " + std::to_string(kind));
  }
  void Activated() override { Log("Activated"); }

  // The edit's checks refuse to end it.
  bool editStaysOpen = false;

 private:
  void Log(const std::string& what) { log_.push_back(std::string(mode_ == 1 ? "P " : "R ") + what); }
  int32_t mode_;
  std::vector<std::string>& log_;
  TaskListTable table_;
  QPointer<QWidget> widget_ = new QWidget;
};

class SaveAsTo final : public IFileDialogService {
 public:
  explicit SaveAsTo(std::string path) : path_(std::move(path)) { SetFileDialogService(this); }
  ~SaveAsTo() override { SetFileDialogService(nullptr); }
  FileDialogAnswer ShowFileDialog(const FileDialogRequest&) override { return {true, path_, 0}; }
  std::string ShowFolderDialog(QWidget*, const std::string&) override { return ""; }

 private:
  std::string path_;
};

class MainWindowModeCalls : public testing::Test {
 protected:
  void TearDown() override { window.TakeApart(); }
  frmVarnel& Start() {
    ProgramWiring wiring;
    wiring.modeWindows = [this](int32_t mode) { return std::make_unique<RecordingModeWindow>(mode, log); };
    window.Assemble(life, graphState, std::move(wiring));
    log.clear();
    return *window;
  }

  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  GraphState graphState;
  ProjectLifeCycle life;
  std::vector<std::string> log;
  test::AssembledMainWindow window;
};

TEST_F(MainWindowModeCalls, StartUpReadsTheStoredThemeAndTemplate) {
  SaveThemeIndexSetting(5);
  SaveTemplateEnabledSetting(true);
  SaveTemplateFileSetting(env.Root() + "none.mvvl");
  Start();
  EXPECT_EQ(CurrentThemeIndex(), 5);
  EXPECT_EQ(InterfaceTheme().headingBackColor, RGBColor(0xFF, 0xA4, 0xA4));
  EXPECT_EQ(life.GetTemplateEnabled(), 1);
  EXPECT_FALSE(life.TemplateFileExists());
}

TEST_F(MainWindowModeCalls, ThemeChangeRepaintsBothWindows) {
  frmVarnel& main = Start();
  main.SetInterfaceTheme(2);
  EXPECT_EQ(log, (std::vector<std::string>{"R RefreshTheme", "P RefreshTheme"}));
  EXPECT_EQ(InterfaceTheme().headingBackColor, 0xC9FAC0u);
}

TEST_F(MainWindowModeCalls, ModeSwitchSequence) {
  frmVarnel& main = Start();
  main.SetEditResultsEnabled(true);
  main.mnuAnalysisEditResultsMode_Click();
  main.mnuViewPropulsion_Click();
  EXPECT_EQ(log, (std::vector<std::string>{"R SetViewEditColumns 1", "R SetViewEditColumns 0",
                                           "P ResizePageComponentHeights", "P Activated", "P Rebuild"}));
  log.clear();
  // The edit kinds of the toolbar and of the menu end a pending edit first.
  frmVarnel::Button(main.tlbMainEdit, "EditHull")->trigger();
  main.mnuEditMargin->trigger();
  EXPECT_EQ(log, (std::vector<std::string>{"P SetEndEditAndLostFocus", "P FillDataEntryTables 7",
                                           "P SetEndEditAndLostFocus", "P FillDataEntryTables 10"}));
  // A process-toolbar command also ends the pending edit first.
  log.clear();
  main.SetEditResultsEnabled(true);
  frmVarnel::Button(main.tlbMainProcess, "EditResults")->trigger();
  EXPECT_EQ(log, (std::vector<std::string>{"P SetEndEditAndLostFocus", "P SetViewEditColumns 1"}));
  EXPECT_TRUE(main.ModePropulsion().blnViewEditModeEnabled);
  EXPECT_FALSE(main.ModeResistance().blnViewEditModeEnabled);
}

// An edit whose checks refuse to end it keeps every command from running,
// the window's close too: each only tries to end it.
TEST_F(MainWindowModeCalls, AnEditThatStaysOpenKeepsTheCommandsFromRunning) {
  frmVarnel& main = Start();
  main.show();
  log.clear();
  services.messages.messages.clear();
  dynamic_cast<RecordingModeWindow&>(main.ModeResistance()).editStaysOpen = true;
  life.SetProjectChanged(true);
  main.mnuViewPropulsion->trigger();
  frmVarnel::Button(main.tlbMainEdit, "EditHull")->trigger();
  main.mnuFileNew->trigger();
  main.close();
  EXPECT_EQ(log, std::vector<std::string>(4, "R SetEndEditAndLostFocus"));
  EXPECT_TRUE(main.isVisible());
  EXPECT_EQ(life.CurrentMode(), 0);
  EXPECT_TRUE(services.messages.messages.empty());  // no save question
}

// The area may activate the other mode's window of its own accord (as it
// does when the main window gets the focus back from a modal box): the
// mode's window is put back, the other window is never told it is active,
// and the mode's window is not activated again.
TEST_F(MainWindowModeCalls, AnActivationOutsideTheModeIsUndone) {
  for (int32_t mode : {0, 1}) {
    frmVarnel& main = Start();
    if (mode == 1) main.mnuViewPropulsion_Click();
    IModeWindow& current = mode == 1 ? main.ModePropulsion() : main.ModeResistance();
    IModeWindow& other = mode == 1 ? main.ModeResistance() : main.ModePropulsion();
    log.clear();
    auto* otherSub = qobject_cast<QMdiSubWindow*>(other.Widget().parentWidget());
    ASSERT_NE(otherSub, nullptr);
    main.mdiArea->setActiveSubWindow(otherSub);
    QApplication::processEvents();
    ASSERT_NE(main.mdiArea->activeSubWindow(), nullptr);
    EXPECT_EQ(main.mdiArea->activeSubWindow()->widget(), &current.Widget()) << mode;
    EXPECT_EQ(main.ActiveModeWindow(), &current) << mode;
    EXPECT_EQ(log, std::vector<std::string>{}) << mode;
  }
}

TEST_F(MainWindowModeCalls, SaveAsRedrawsTheGraphWithoutTheFade) {
  frmVarnel& main = Start();
  SaveAsTo dialog(env.Root() + "saved.mvvl");
  ASSERT_TRUE(main.mnuFileSaveAs_Click());
  EXPECT_EQ(log, (std::vector<std::string>{"R ResizeResultsGraph 01"}));
}

TEST_F(MainWindowModeCalls, AFailedSaveAsKeepsNameCaptionAndRecentList) {
  frmVarnel& main = Start();
  life.SetProjectChanged(true);
  SaveAsTo dialog(env.UnwritableFolder() + "x.mvvl");
  EXPECT_FALSE(main.mnuFileSaveAs_Click());
  EXPECT_TRUE(life.ProjectChanged());
  EXPECT_EQ(life.Objects().project->FileName(), "untitled.mvvl");
  EXPECT_EQ(main.windowTitle(), "VarnelDesk - [untitled.mvvl]");
  EXPECT_TRUE(ReadRecentFiles().empty());
  EXPECT_EQ(services.messages.messages.size(), 2u);  // the help message and the write failure
  EXPECT_TRUE(log.empty());
}

TEST_F(MainWindowModeCalls, NewWithATemplateShowsItsTasksInBothTables) {
  const std::string templ = env.Root() + "template.mvvl";
  test::WriteFileText(templ,
                      "{\"TaskList\": {\"Count\": 2,"
                      " \"0\": {\"Status\": \"ToDo\", \"Type\": \"Calc\", \"Task\": \"Run it\", \"Notes\": \"\"},"
                      " \"1\": {\"Status\": \"Done\", \"Type\": \"File\", \"Task\": \"Open it\", \"Notes\": \"\"}}}");
  frmVarnel& main = Start();
  life.SetTemplateEnabled(1);
  life.SetTemplateFile(templ);
  main.mnuFileNew_Click();
  for (IModeWindow* mode : {&main.ModeResistance(), &main.ModePropulsion()}) {
    TaskListData shown;
    mode->TaskTable().UpdateTaskListFromTable(shown);
    EXPECT_EQ(shown.Count, 2) << mode->Name();
  }
  // Without the template both tables end with the prompt row.
  life.SetTemplateEnabled(0);
  main.mnuFileNew_Click();
  for (IModeWindow* mode : {&main.ModeResistance(), &main.ModePropulsion()}) {
    EXPECT_EQ(mode->TaskTable().dtbTaskList.Cell(0, TaskListTable::kColTask).Text(), TaskListTable::kPromptText);
    TaskListData shown;
    mode->TaskTable().UpdateTaskListFromTable(shown);
    EXPECT_EQ(shown.Count, 0) << mode->Name();
  }
}

TEST_F(MainWindowModeCalls, TheEstimateWindowsAOverBButtonDrivesTheMainWindow) {
  frmVarnel& main = Start();
  main.EditKindCommand(kEntryHull);
  log.clear();
  const bool before = ShowAsCoefs();
  EstimateWindow estimate;
  estimate.Load();
  estimate.SetMethodCount(1);
  estimate.SetMethodRow(0, "Method", "0.75", "12.5", 0, -1);
  estimate.Activate();
  estimate.PanelClick(EstimateWindow::kPanelShowAsCoefs);
  EXPECT_NE(ShowAsCoefs(), before);
  EXPECT_EQ(frmVarnel::Button(main.tlbMainEdit, "ShowAsCoefs")->isChecked(), ShowAsCoefs());
  EXPECT_EQ(log, (std::vector<std::string>{"R FillDataEntryTables 7"}));
  LetShowAsCoefs(before);
}

TEST_F(MainWindowModeCalls, EveryNewProjectGetsGraphsOfItsOwn) {
  graphState.MultipleGraphSelection[0] = {3, 4, 5};
  frmVarnel& main = Start();
  ProjectGraphs* first = window.Program().graphHook->Current();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first->CoordinateGraph, nullptr);
  // A New without a template resets the custom graph selections.
  main.mnuFileNew_Click();
  EXPECT_NE(window.Program().graphHook->Current(), first);
  EXPECT_EQ(graphState.MultipleGraphSelection[0], (GraphSelection{0, 0, 21}));
  EXPECT_EQ(graphState.MultipleGraphSelection[1], (GraphSelection{0, 0, 9}));

  // The graph options command follows the current mode's graph kind.
  graphState.GraphKind = {0, 1};
  main.mnuViewPropulsion_Click();
  EXPECT_TRUE(main.mnuToolsGraphOptions->isEnabled());
  EXPECT_TRUE(main.mnuGraphPopupOptions->isEnabled());
  EXPECT_TRUE(frmVarnel::Button(main.tlbMainProcess, "GraphOptions")->isEnabled());
  main.mnuViewResistance_Click();
  EXPECT_FALSE(main.mnuToolsGraphOptions->isEnabled());
  EXPECT_FALSE(frmVarnel::Button(main.tlbMainProcess, "GraphOptions")->isEnabled());
}

}  // namespace
}  // namespace varnel
