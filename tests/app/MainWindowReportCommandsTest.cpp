// The main window's report, graph-kind and sensitivity commands, driven
// through their actions on mode windows that hold a report control.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>
#include <QWidget>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ReportCommands.h"
#include "app/frmVarnel.h"
#include "core/VbError.h"
#include "graphs/GraphState.h"
#include "model/ProjectLifeCycle.h"
#include "model/clsMVResistance.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "platform/qt/FileDialogService.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "prediction/modMVPropellerSizingWindow.h"
#include "reports/ReportTools.h"
#include "reports/modReports.h"
#include "reports/qt/PelloraReportControl.h"
#include "shell/ModeWindow.h"
#include "shell/TaskListTable.h"
#include "shell/modMVInterfaceTheme.h"
#include "support/RecordingReportControl.h"
#include "support/BuildTreeFile.h"
#include "support/TestServices.h"
#include "support/qt/ProgramMainWindowAssembly.h"
#include "ui/UiTestSupport.h"
#include "viewer/library/Pellora.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A mode window with a report control and nothing else; it records how the
// commands lay out its results pane.
class ReportModeWindow final : public IModeWindow {
 public:
  ReportModeWindow(int32_t mode, bool realControl) : mode_(mode) {
    if (realControl) {
      pellora = new Pellora(page_);
      reports = std::make_unique<PelloraReportControl>(*pellora, page_);
    } else {
      reports = std::make_unique<test::RecordingReportControl>();
    }
  }
  const char* Name() const override { return mode_ == 1 ? "frmModePropulsion" : "frmModeResistance"; }
  ~ReportModeWindow() override {
    if (page_ != nullptr && page_->parent() == nullptr) delete page_.data();
  }
  QWidget& Widget() override { return *page_; }
  TaskListTable& TaskTable() override { return tasks_; }
  void Rebuild() override {}
  void ResizeResultsGraph(bool, bool) override {
    resizedFor.push_back(enmDisplayType);
    // The report view: the control fills the page.
    if (pellora != nullptr) {
      pellora->setGeometry(page_->rect());
      pellora->setVisible(enmDisplayType == 1);
    }
  }
  void RefreshTheme() override {}
  void ResizePageComponentHeights() override {}
  void SetViewEditColumns() override {}
  void SetEndEditAndLostFocus() override {}
  void FillDataEntryTables(int32_t) override {}
  void Activated() override {}
  IReportControl* MyReports() override { return reports.get(); }

  test::RecordingReportControl& Recorder() { return dynamic_cast<test::RecordingReportControl&>(*reports); }

  std::unique_ptr<IReportControl> reports;
  Pellora* pellora = nullptr;
  std::vector<int32_t> resizedFor;  // enmDisplayType at each ResizeResultsGraph

 private:
  int32_t mode_;
  QPointer<QWidget> page_{new QWidget};  // the main window's sub-window takes it
  TaskListTable tasks_;
};

// A report of one page: the mode, the type and the project's speeds.
void SpeedsReport(int32_t mode, int32_t type, IReportControl& control, const ProjectObjects& objects) {
  ReportState state(control, objects);
  InitializeReportDocument(state, control, objects, mode == 1 ? "Propulsion" : "Resistance");
  CreateReportPage(state, 4);
  control.PL_AddTextToPage(state.pageIndex, AddReportRow(state, 300), 0,
                           "Mode " + std::to_string(mode) + " type " + std::to_string(type), state.fonts.font10);
  for (int32_t i = 0; i < 3; ++i) {
    control.PL_AddTextToPage(state.pageIndex, AddReportRow(state, 300), 1, "Speed " + std::to_string(10 + i),
                             state.fonts.font10);
  }
}

class MainWindowReportCommandsTest : public testing::Test {
 protected:
  explicit MainWindowReportCommandsTest(bool realControls = false) : realControls_(realControls) {}
  void SetUp() override {
    ProgramWiring wiring;
    wiring.modeWindows = [this](int32_t mode) -> std::unique_ptr<IModeWindow> {
      auto made = std::make_unique<ReportModeWindow>(mode, realControls_);
      (mode == 1 ? propulsion : resistance) = made.get();
      return made;
    };
    window.Assemble(life, graphState, std::move(wiring));
    window->show();
    window->SetReportBuilder([this](int32_t mode, int32_t type, IReportControl& control, const ProjectObjects& set, bool) {
      built.emplace_back(mode, type);
      SpeedsReport(mode, type, control, set);
    });
    services.messages.messages.clear();
  }
  void TearDown() override { window.TakeApart(); }
  QAction* ProcessButton(const char* key) { return frmVarnel::Button(window->tlbMainProcess, key); }
  std::string Path(const std::string& name) const { return (dir.path() / name).string(); }

  bool realControls_;
  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  test::TempDir dir;
  test::ScriptedFileDialogs dialogs;
  ProjectLifeCycle life;
  GraphState graphState;
  test::AssembledMainWindow window;
  ReportModeWindow* resistance = nullptr;
  ReportModeWindow* propulsion = nullptr;
  std::vector<std::pair<int32_t, int32_t>> built;
};

TEST_F(MainWindowReportCommandsTest, AReportTypeFromTheGraphViewSwitchesTheViewAndTheSaveCommands) {
  EXPECT_TRUE(ProcessButton("SaveGraph")->isEnabled());
  EXPECT_FALSE(ProcessButton("SaveReport")->isEnabled());
  resistance->resizedFor.clear();

  window->mnuToolsReportLong->trigger();
  EXPECT_EQ(resistance->enmDisplayType, 1);
  EXPECT_EQ(resistance->enmReportType, 1);
  EXPECT_EQ(resistance->resizedFor, (std::vector<int32_t>{1}));
  EXPECT_TRUE(ProcessButton("SaveReport")->isEnabled());
  EXPECT_TRUE(window->mnuToolsReportSaveAs->isEnabled());
  EXPECT_FALSE(ProcessButton("SaveGraph")->isEnabled());
  EXPECT_FALSE(window->mnuToolsGraphSaveAs->isEnabled());
  EXPECT_EQ(ProcessButton("ReportType")->toolTip(), "Report: Data & Results");
  EXPECT_EQ(ProcessButton("ReportType")->property("imageKey").toString(), "ReportLong");
  EXPECT_EQ(built, (std::vector<std::pair<int32_t, int32_t>>{{0, 1}}));
  EXPECT_EQ(resistance->Recorder().previewUpdates, 1);
  ASSERT_EQ(resistance->Recorder().pages.size(), 1u);

  // From the report view the new type is built at once, the view stays.
  window->mnuToolsReportShort->trigger();
  EXPECT_EQ(resistance->resizedFor.size(), 1u);
  EXPECT_EQ(built.back(), std::make_pair(0, 0));
  EXPECT_EQ(ProcessButton("ReportType")->toolTip(), "Report: Results");

  // The toolbar button builds the window's current type; the graph report.
  resistance->enmReportType = 2;
  ProcessButton("ReportType")->trigger();
  EXPECT_EQ(built.back(), std::make_pair(0, 2));
  EXPECT_EQ(resistance->Recorder().pages.size(), 1u);  // every build starts an empty document

  // A graph kind brings the graph view back and turns the save commands.
  window->mnuToolsGraphSingle->trigger();
  EXPECT_EQ(resistance->enmDisplayType, 0);
  EXPECT_TRUE(ProcessButton("SaveGraph")->isEnabled());
  EXPECT_FALSE(ProcessButton("SaveReport")->isEnabled());
  EXPECT_FALSE(ProcessButton("GraphOptions")->isEnabled());
}

TEST_F(MainWindowReportCommandsTest, PropulsionModeBuildsThePropulsionReportInItsOwnWindow) {
  window->mnuViewPropulsion_Click();
  window->mnuToolsReportGraph->trigger();
  EXPECT_EQ(built, (std::vector<std::pair<int32_t, int32_t>>{{1, 2}}));
  EXPECT_EQ(propulsion->Recorder().pages.size(), 1u);
  EXPECT_TRUE(resistance->Recorder().pages.empty());
  EXPECT_EQ(resistance->enmDisplayType, 0);
}

TEST_F(MainWindowReportCommandsTest, ABuilderFailingOnceUnderRetryEndsWithTheCleanBuildsPages) {
  int calls = 0;
  window->SetReportBuilder([&calls](int32_t mode, int32_t type, IReportControl& control, const ProjectObjects& set, bool) {
    SpeedsReport(mode, type, control, set);
    if (++calls == 1) RaiseError(11);  // after the page was added
  });
  services.errors.answers = {4};  // retry
  window->mnuToolsReportShort->trigger();
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(services.errors.errors[0].location, "showing report");
  EXPECT_EQ(calls, 2);

  test::RecordingReportControl clean;
  SpeedsReport(0, 0, clean, life.Objects());
  const test::RecordingReportControl& shown = resistance->Recorder();
  ASSERT_EQ(shown.pages.size(), clean.pages.size());
  EXPECT_EQ(shown.Page(0).rowHeights, clean.Page(0).rowHeights);
  ASSERT_EQ(shown.Page(0).texts.size(), clean.Page(0).texts.size());
  for (size_t i = 0; i < clean.Page(0).texts.size(); ++i)
    EXPECT_EQ(shown.Page(0).texts[i].text, clean.Page(0).texts[i].text);
  EXPECT_EQ(shown.previewUpdates, 1);

  // "Go on" after a failure still shows the preview of what was built;
  // "leave" shows nothing more.
  calls = 0;
  services.errors.answers = {5};
  window->mnuToolsReportShort->trigger();
  EXPECT_EQ(shown.previewUpdates, 2);
  calls = 0;
  services.errors.answers = {0};
  window->mnuToolsReportShort->trigger();
  EXPECT_EQ(shown.previewUpdates, 2);
}

TEST_F(MainWindowReportCommandsTest, WithoutABuilderTheReportIsEmptyAndACalculationErrorNamesIt) {
  window->SetReportBuilder(ReportBuilderNotInstalled);
  window->mnuToolsReportShort->trigger();
  EXPECT_TRUE(resistance->Recorder().documentCreated);
  EXPECT_TRUE(resistance->Recorder().pages.empty());
  ASSERT_EQ(services.messages.warnings.size(), 1u);
  EXPECT_EQ(services.messages.warnings[0].kind, WarningKind::CalcError);
  EXPECT_NE(services.messages.warnings[0].location.find("report builder is not installed"), std::string::npos)
      << services.messages.warnings[0].location;
}

TEST_F(MainWindowReportCommandsTest, SaveReportAsFollowsTheChosenFilter) {
  window->mnuToolsReportShort->trigger();
  struct Case {
    const char* name;
    int filter;
    int32_t exportMenu;
  };
  for (const Case& c : {Case{"a.pdf", 0, 1}, Case{"b.pdf", 1, 2}, Case{"c.rtf", 2, 3}}) {
    dialogs.Choose(Path(c.name), c.filter);
    ProcessButton("SaveReport")->trigger();
    ASSERT_FALSE(resistance->Recorder().saves.empty());
    EXPECT_EQ(resistance->Recorder().saves.back(), std::make_pair(c.exportMenu, Path(c.name))) << c.name;
  }
  ASSERT_EQ(dialogs.requests.size(), 3u);
  EXPECT_EQ(dialogs.requests[0].title, "Save file...");
  EXPECT_EQ(dialogs.requests[0].defaultExtension, "pdf");
  EXPECT_EQ(dialogs.requests[0].filters.size(), 3u);

  // A cancelled dialog saves nothing.
  window->mnuToolsReportSaveAs->trigger();
  EXPECT_EQ(resistance->Recorder().saves.size(), 3u);
}

// The same commands on the viewer control itself, checked with the files' clients.
class MainWindowReportFilesTest : public MainWindowReportCommandsTest {
 protected:
  MainWindowReportFilesTest() : MainWindowReportCommandsTest(true) {}
};

TEST_F(MainWindowReportFilesTest, TheSavedFilesOpenInTheirClients) {
  ASSERT_TRUE(test::ToolInstalled("qpdf", "qpdf"));
  ASSERT_TRUE(test::ToolInstalled("pdftotext", "poppler-utils"));
  ASSERT_TRUE(test::ToolInstalled("python3", "python3"));
  ASSERT_TRUE(test::ToolInstalled("soffice", "libreoffice-writer-nogui"));
  window->resize(1280, 860);
  window->mnuToolsReportLong->trigger();
  QApplication::processEvents();
  const QImage shot = window->grab().toImage();
  const QString png = QString::fromStdString(test::BuildTreeFile("MainWindowShowingReport.png"));
  ASSERT_TRUE(shot.save(png));
  EXPECT_EQ(QImage(png).size(), shot.size());
  dialogs.Choose(Path("report.pdf"), 0);
  dialogs.Choose(Path("table.pdf"), 1);  // the CSV filter with a ".pdf" name
  dialogs.Choose(Path("report.rtf"), 2);
  for (int i = 0; i < 3; ++i) window->mnuToolsReportSaveAs->trigger();

  const auto [check, checkStatus] = test::RunTool("qpdf --check '" + Path("report.pdf") + "'");
  EXPECT_EQ(checkStatus, 0) << check;
  const auto [text, textStatus] = test::RunTool("pdftotext '" + Path("report.pdf") + "' -");
  EXPECT_NE(text.find("Speed 11"), std::string::npos) << text;

  const std::string csv = ReadFile(Path("table.pdf"));
  EXPECT_NE(csv.rfind("%PDF", 0), 0u);
  const auto [rows, csvStatus] = test::RunTool("python3 -c \"import csv,sys; r=list(csv.reader(open(sys.argv[1], "
                                         "encoding='cp1252'))); print(sum(1 for row in r if 'Speed 12' in row))\" '" +
                                         Path("table.pdf") + "'");
  EXPECT_EQ(csvStatus, 0) << rows;
  EXPECT_EQ(rows, "1\n") << csv;

  const auto [converted, convertStatus] =
      test::RunTool("cd '" + dir.path().string() + "' && HOME='" + dir.path().string() +
              "' soffice --headless --convert-to pdf --outdir converted report.rtf");
  ASSERT_EQ(convertStatus, 0) << converted;
  const auto [rtfText, rtfStatus] = test::RunTool("pdftotext '" + Path("converted/report.pdf") + "' -");
  EXPECT_NE(rtfText.find("Speed 10"), std::string::npos) << rtfText;
}

TEST_F(MainWindowReportFilesTest, AReadOnlyTargetAndAFolderThatIsAFileWriteNothing) {
  window->mnuToolsReportShort->trigger();
  const std::string locked = Path("locked.pdf");
  std::ofstream(locked) << "kept";
  fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  dialogs.Choose(locked, 0);
  window->mnuToolsReportSaveAs->trigger();
  ASSERT_EQ(services.messages.messages.size(), 1u);
  EXPECT_EQ(services.messages.messages[0].title, "Read-Only Error");
  EXPECT_EQ(services.messages.messages[0].text, "The report could not be saved. The selected file is Read-only.");
  EXPECT_EQ(ReadFile(locked), "kept");

  std::ofstream(Path("plain")) << "a file";
  const std::string inside = Path("plain") + "/report.pdf";
  dialogs.Choose(inside, 0);
  window->mnuToolsReportSaveAs->trigger();
  // Refused before the writer runs, with the reason.
  ASSERT_EQ(services.messages.messages.size(), 2u);
  EXPECT_EQ(services.messages.messages[1].title, "File Write Error");
  EXPECT_NE(services.messages.messages[1].text.find("The folder does not exist."), std::string::npos);
  EXPECT_FALSE(fs::exists(inside));
  EXPECT_EQ(ReadFile(Path("plain")), "a file");
}

TEST_F(MainWindowReportFilesTest, TheSizingWindowsReportButtonSavesTheSizingReport) {
  ASSERT_TRUE(test::ToolInstalled("qpdf", "qpdf"));
  ASSERT_TRUE(test::ToolInstalled("pdftotext", "poppler-utils"));
  window->mnuViewPropulsion_Click();
  std::vector<std::string> titles;
  window->SetSizingReportBuilder([&titles](IReportControl& control, const ProjectObjects& set,
                                           const std::string& title) {
    titles.push_back(title);
    ReportState state(control, set);
    InitializeReportDocument(state, control, set, title);
    CreateReportPage(state, 10);
    AddReportHeader(state);
    AddReportFooter(state);
  });
  ScriptedModalRunner runner;
  runner.Then(ScriptedModalRunner::ClickButton("Save report"));
  dialogs.Choose(Path("sizing.pdf"), 0);
  ShowPropellerSizingWindow(life.Objects());
  EXPECT_EQ(titles, (std::vector<std::string>{"Propeller sizing analysis"}));
  EXPECT_EQ(propulsion->pellora->PageCount(), 1);
  const auto [check, checkStatus] = test::RunTool("qpdf --check '" + Path("sizing.pdf") + "'");
  EXPECT_EQ(checkStatus, 0) << check;
  const auto [pages, pagesStatus] = test::RunTool("qpdf --show-npages '" + Path("sizing.pdf") + "'");
  EXPECT_EQ(pages, "1\n");
  const auto [text, textStatus] = test::RunTool("pdftotext '" + Path("sizing.pdf") + "' -");
  EXPECT_NE(text.find("Report ID"), std::string::npos) << text;
}

// ---- Graph kinds ----

TEST_F(MainWindowReportCommandsTest, TheFirstCustomGraphAsksForItsOptionsThenDrawsAtOnce) {
  int shown = 0;
  bool pressOk = false;
  window->SetCustomGraphOptionsWindow([&] {
    ++shown;
    if (!pressOk) return;  // Cancel
    graphState.OverlaysLoaded = true;
    window->mnuToolsGraphMultiple_Click();
  });
  resistance->resizedFor.clear();
  // Cancel on the first use: custom kind, nothing confirmed, no redraw.
  window->mnuToolsGraphMultiple->trigger();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(graphState.GraphKind[0], 1);
  EXPECT_FALSE(graphState.OverlaysLoaded);
  EXPECT_TRUE(resistance->resizedFor.empty());
  EXPECT_EQ(ProcessButton("GraphType")->toolTip(), "Graph: Custom");
  EXPECT_TRUE(ProcessButton("GraphOptions")->isEnabled());
  EXPECT_TRUE(window->mnuGraphPopupOptions->isEnabled());

  pressOk = true;
  window->mnuToolsGraphMultiple->trigger();
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(resistance->resizedFor.size(), 1u);
  window->mnuToolsGraphMultiple->trigger();
  EXPECT_EQ(shown, 2);  // confirmed: drawn without the window
  EXPECT_EQ(resistance->resizedFor.size(), 2u);

  // The pop-up's "Custom graph..." opens the options once the custom graph is shown.
  window->mnuGraphPopUpMultiple->trigger();
  EXPECT_EQ(shown, 3);

  window->mnuGraphPopupOptions->trigger();  // "Standard graph"
  EXPECT_EQ(graphState.GraphKind[0], 0);
  EXPECT_EQ(ProcessButton("GraphType")->toolTip(), "Graph: Standard");
  EXPECT_FALSE(ProcessButton("GraphOptions")->isEnabled());
  EXPECT_FALSE(window->mnuToolsGraphOptions->isEnabled());
  EXPECT_EQ(graphState.ActiveGraphSlots.SlotLineStyle[0], 0);
}

TEST_F(MainWindowReportCommandsTest, UnitsReadTheCompareFilesAgainOnlyUnderTheCustomGraph) {
  std::vector<int32_t> read;
  window->SetGraphOverlayReader([&read](int32_t slot) {
    read.push_back(slot);
    return std::optional<CompareFileFault>();
  });
  int32_t answer = 1;
  window->SetUnitsEditor([&answer](ProjectObjects&, QWidget*) { return answer; });
  struct Case {
    int32_t graphKind;
    int32_t answer;
    std::vector<int32_t> expected;
  };
  for (const Case& c : {Case{1, 1, {1, 2, 3, 4}}, Case{0, 1, {}}, Case{1, 2, {}}}) {
    read.clear();
    graphState.GraphKind[0] = c.graphKind;
    answer = c.answer;
    window->mnuEditUnits->trigger();
    EXPECT_EQ(read, c.expected) << c.graphKind << " " << c.answer;
  }
}

// ---- Sensitivity ----

TEST_F(MainWindowReportCommandsTest, SensitivityOpensOnlyForPredictedResistance) {
  ScriptedModalRunner runner;
  window->SetSensitivityEnabled(false, true);
  window->mnuAnalysisResistanceSensitivity->trigger();
  EXPECT_TRUE(runner.shown.empty());
  EXPECT_TRUE(services.messages.messages.empty());

  window->SetSensitivityEnabled(true, true);
  struct Case {
    int32_t technique;
    const char* text;
  };
  for (const Case& c : {Case{3, "Sensitivity analysis is not available for Defined resistance techniques."},
                        Case{2, "Sensitivity analysis is not available for Scaled from test resistance techniques."}}) {
    services.messages.messages.clear();
    life.Objects().resistance->LetHullDragTechnique(c.technique);
    ProcessButton("Sensitivity")->trigger();
    ASSERT_EQ(services.messages.messages.size(), 1u);
    EXPECT_EQ(services.messages.messages[0].title, "Sensitivity analysis");
    EXPECT_EQ(services.messages.messages[0].text, c.text);
  }
  EXPECT_TRUE(runner.shown.empty());

  life.Objects().resistance->LetHullDragTechnique(0);
  window->mnuAnalysisResistanceSensitivity->trigger();
  ASSERT_EQ(runner.shown.size(), 1u);
}

}  // namespace
}  // namespace varnel
