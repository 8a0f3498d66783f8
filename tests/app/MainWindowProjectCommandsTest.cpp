// The main window's import, export, Calculate, Clear results, Units,
// propeller CAD export and help commands, driven through their actions with
// scripted dialogs and answers.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <algorithm>
#include <stdexcept>

#include "app/ProjectCommands.h"
#include "app/frmAbout.h"
#include "app/frmVarnel.h"
#include "model/ProjectLifeCycle.h"
#include "platform/DataGrid.h"
#include "platform/modAppErrorHandler.h"
#include "platform/modMVCriticalErrorHandler.h"
#include "platform/qt/QtCriticalErrorForm.h"
#include "platform/qt/frmMVCriticalErrorHandler.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "platform/qt/FileDialogService.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "shell/GraphBlend.h"
#include "shell/ModeWindow.h"
#include "shell/TaskListTable.h"
#include "shell/modMVInterfaceTheme.h"
#include "support/BuildTreeFile.h"
#include "support/SameText.h"
#include "support/TestServices.h"
#include "support/qt/ProgramMainWindowAssembly.h"
#include "support/qt/EventWait.h"
#include "support/qt/PostedEvents.h"
#include "ui/UiTestSupport.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/modEntryDataPropulsor.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

const std::string kFixture = std::string(VARNEL_TEST_DATA_DIR) + "/prediction/CoastalShip.mvvl";

class MainWindowProjectCommandsTest : public testing::Test {
 protected:
  void SetUp() override {
    window.Assemble(life, graphState);
    window->show();
    services.messages.messages.clear();
  }
  void TearDown() override { window.TakeApart(); }
  std::string Path(const std::string& name) const { return (dir.path() / name).string(); }
  void OpenFixture() {
    dialogs.Choose(kFixture);
    window->mnuFileOpen->trigger();
    services.messages.messages.clear();
    services.messages.warnings.clear();
    dialogs.requests.clear();
  }
  std::vector<std::string> MessageTitles() const {
    std::vector<std::string> titles;
    for (const auto& message : services.messages.messages) titles.push_back(message.title);
    return titles;
  }

  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  test::TempDir dir;
  test::ScriptedFileDialogs dialogs;
  GraphState graphState;
  ProjectLifeCycle life;
  test::AssembledMainWindow window;
};

TEST_F(MainWindowProjectCommandsTest, TheCommandsAreEnabled) {
  for (QAction* action : {window->mnuFileImport, window->mnuFileExport, window->mnuAnalysisCalculate,
                          window->mnuAnalysisClearResults, window->mnuEditUnits,
                          window->mnuToolsUtilitiesExportRotavelShape, window->mnuHelpAbout}) {
    EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
  }
  EXPECT_TRUE(frmVarnel::Button(window->tlbMainProcess, "Calculate")->isEnabled());
  EXPECT_TRUE(frmVarnel::Button(window->tlbMainEdit, "Units")->isEnabled());
}

TEST_F(MainWindowProjectCommandsTest, ExportThenImportGivesAnUntitledProjectInTheExportFolder) {
  OpenFixture();
  dialogs.Choose(Path("coastal.vl5"), 0);
  window->mnuFileExport->trigger();
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(dialogs.requests[0].title, "Save file...");
  EXPECT_EQ(dialogs.requests[0].defaultExtension, "vl5");
  EXPECT_EQ(dialogs.requests[0].filters.size(), 2u);
  ASSERT_TRUE(fs::exists(Path("coastal.vl5")));
  EXPECT_EQ(life.Objects().project->FileName(), "CoastalShip.mvvl");

  // Cancelling the import dialog asks nothing.
  life.SetProjectChanged(true);
  window->mnuFileImport->trigger();
  EXPECT_TRUE(services.messages.messages.empty());

  services.messages.answers = {MessageAnswer::No};
  dialogs.Choose(Path("coastal.vl5"), kImportLegacyProject);
  window->mnuFileImport->trigger();
  ASSERT_FALSE(MessageTitles().empty());
  EXPECT_EQ(MessageTitles()[0], "Warning");
  EXPECT_TRUE(window->windowTitle().endsWith("untitled.mvvl]"));
  EXPECT_EQ(life.Objects().project->FilePath(), (dir.path() / "untitled.mvvl").string());
  EXPECT_EQ(life.CurrentMode(), 0);
  EXPECT_TRUE(window->mnuEditCondition->isChecked());
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A report row of the CSV file: its caption, two empty cells, its value.
std::string RatedRow(const std::string& caption, const std::string& value) {
  return caption + "\",\"\",\"\",\"" + value + "\"";
}

// The propulsion window's propulsor table shown, as Edit > Propulsor shows
// it: without a defined engine its rating rows are dimmed and empty.
testing::AssertionResult ShowPropulsorTable(frmVarnel& window) {
  window.mnuViewPropulsion->trigger();
  window.mnuEditPropulsor->trigger();
  DataGrid* table = window.ActiveModeWindow() ? window.ActiveModeWindow()->EntryTable() : nullptr;
  if (table == nullptr || table->RowCount() <= PropulsorEntryTable::kRowRatedPower)
    return testing::AssertionFailure() << "no propulsor table is shown";
  for (const int32_t row : {PropulsorEntryTable::kRowRatedRPM, PropulsorEntryTable::kRowRatedPower}) {
    if (!table->Cell(row, kEntryValueColumn).Text().empty())
      return testing::AssertionFailure() << "row " << row << " shows " << table->Cell(row, kEntryValueColumn).Text();
  }
  return testing::AssertionSuccess();
}

// An imported rating (no engine defined) stays through the propulsor table,
// the report, the export, a save and the project opened again.
TEST_F(MainWindowProjectCommandsTest, ImportedEngineRatingsComeBackAfterASaveAndAreExportedAgain) {
  const std::string importFolder = std::string(VARNEL_TEST_DATA_DIR) + "/files/import/";
  const struct {
    const char* file;
    int32_t type;
    double power;  // kW, as the fixtures' units are
    double rpm;
  } cases[] = {{"CoastalPatrol.vl5", kImportLegacyProject, 2000, 1800},
               {"HarbourTug.mvf", kImportOstrana, 1200, 1600}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    life.SetProjectChanged(false);
    dialogs.Choose(importFolder + c.file, c.type);
    window->mnuFileImport->trigger();
    ASSERT_EQ(life.Objects().propulsion->EngineRatedPower(), c.power);
    ASSERT_NE(life.Objects().propulsion->EngineFileIndex(), 1);
    ASSERT_TRUE(ShowPropulsorTable(*window));
    EXPECT_EQ(life.Objects().propulsion->EngineRatedPower(), c.power);
    EXPECT_EQ(life.Objects().propulsion->EngineRatedRPM(), c.rpm);

    // The data and results report prints the rating.
    window->mnuToolsReportLong->trigger();
    fs::remove(Path("report.csv"));
    dialogs.Choose(Path("report.csv"), 1);
    window->mnuToolsReportSaveAs->trigger();
    const std::string report = ReadText(Path("report.csv"));
    EXPECT_NE(report.find(RatedRow("Rated power:", FormatGeneral(c.power) + " kW")), std::string::npos) << report;
    EXPECT_NE(report.find(RatedRow("Rated RPM:", FormatGeneral(c.rpm) + " RPM")), std::string::npos) << report;

    dialogs.Choose(Path("imported.mvvl"));
    ASSERT_TRUE(window->mnuFileSaveAs->isEnabled());
    window->mnuFileSaveAs->trigger();
    dialogs.Choose(Path("imported.mvvl"));
    window->mnuFileOpen->trigger();
    ASSERT_EQ(life.Objects().project->FileName(), "imported.mvvl");
    ASSERT_TRUE(ShowPropulsorTable(*window));
    EXPECT_EQ(life.Objects().propulsion->EngineRatedPower(), c.power);
    EXPECT_EQ(life.Objects().propulsion->EngineRatedRPM(), c.rpm);
    EXPECT_EQ(life.Objects().engine->MaxRatedPower(), c.power);
    EXPECT_EQ(life.Objects().engine->MaxRatedRPM(), c.rpm);

    fs::remove(Path("again.vl5"));
    dialogs.Choose(Path("again.vl5"), 0);
    window->mnuFileExport->trigger();
    const std::string exported = ReadText(Path("again.vl5"));
    EXPECT_NE(exported.find("\r\nRatedPower=" + FormatGeneral(c.power) + "\r\n"), std::string::npos);
    EXPECT_NE(exported.find("\r\nRatedRPM=" + FormatGeneral(c.rpm) + "\r\n"), std::string::npos);
  }
}

TEST_F(MainWindowProjectCommandsTest, AnExportNamesEveryTextWrittenWithQuestionMarks) {
  OpenFixture();
  life.Objects().project->LetDescription("Patrol \xCE\xA9 \xE8\x88\xB9 caf\xC3\xA9");  // Ω, 船, é
  dialogs.Choose(Path("coded.vl5"), 0);
  window->mnuFileExport->trigger();
  // The file is written, the characters without a byte as "?" ("é" has one).
  EXPECT_NE(ReadText(Path("coded.vl5")).find("\r\nDescription=Patrol ? ? caf\xE9\r\n"),
            std::string::npos);
  ASSERT_EQ(MessageTitles(), std::vector<std::string>{"File Export Warning"});
  EXPECT_EQ(services.messages.messages[0].text,
            "The project was exported to\r\n" + Path("coded.vl5") +
                "\r\n\r\nThe legacy file's character set has no place for some characters of "
                "these values; each of them was written as \"?\":\r\n    [Varnel] Description");

  // A text the code page holds says nothing, also when its accents are typed
  // as combining marks ("e" and the combining acute is the code page's "é").
  for (const char* description : {"Patrol caf\xC3\xA9", "Patrol cafe\xCC\x81"}) {
    SCOPED_TRACE(description);
    services.messages.messages.clear();
    life.Objects().project->LetDescription(description);
    dialogs.Choose(Path("coded.vl5"), 0);
    window->mnuFileExport->trigger();
    EXPECT_TRUE(MessageTitles().empty());
    EXPECT_NE(ReadText(Path("coded.vl5")).find("\r\nDescription=Patrol caf\xE9\r\n"),
              std::string::npos);
  }
}

// The lines of a legacy file's block (without its header), in file order.
std::vector<std::string> LegacyBlockLines(const std::string& text, const std::string& block) {
  std::vector<std::string> lines;
  bool inside = false;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '[') {
      inside = line == "[" + block + "]";
    } else if (inside && !line.empty()) {
      lines.push_back(line);
    }
  }
  return lines;
}

// The project's tasks as "Status|Type|Task|Notes", sorted.
std::vector<std::string> TaskLines(const TaskListData& tasks) {
  std::vector<std::string> lines;
  for (int16_t i = 0; i < tasks.Count; ++i) {
    const TaskListItem& t = tasks.Items[static_cast<size_t>(i)];
    lines.push_back(t.Status + "|" + t.Type + "|" + t.Task + "|" + t.Notes);
  }
  std::ranges::sort(lines);
  return lines;
}

// A legacy project's tasks survive File > Import, File > Export and a second
// import: the exported [TaskList] is the block the import reads. A "|" or a
// line break typed into a task's field would lose the task: it is replaced
// and the export's warning names the task line. No task: a count of 0.
TEST_F(MainWindowProjectCommandsTest, ALegacyExportKeepsTheTaskList) {
  const std::string fixture = std::string(VARNEL_TEST_DATA_DIR) + "/files/import/CoastalPatrol.vl5";
  const std::vector<std::string> fixtureTasks = {
      "Done|Calc|Run the resistance prediction|", "ToDo|Data|Check the hull data|From the yard's drawings",
      "ToDo|Report|Print the results|For the owner"};
  const auto importLegacy = [&](const std::string& path) {
    life.SetProjectChanged(false);
    services.messages.messages.clear();
    dialogs.Choose(path, kImportLegacyProject);
    window->mnuFileImport->trigger();
  };
  const auto exportLegacy = [&](const std::string& path) {
    services.messages.messages.clear();
    dialogs.Choose(path, 0);
    window->mnuFileExport->trigger();
    return ReadText(path);
  };

  importLegacy(fixture);
  ASSERT_EQ(TaskLines(life.TaskList()), fixtureTasks);
  const std::string exported = exportLegacy(Path("patrol.vl5"));
  EXPECT_TRUE(services.messages.messages.empty());
  std::vector<std::string> lines = LegacyBlockLines(exported, "TaskList");
  ASSERT_EQ(lines.size(), 4u) << exported;
  EXPECT_EQ(lines[0], "TaskCount=3");
  std::vector<std::string> written;
  for (size_t n = 1; n < lines.size(); ++n) {
    const std::string key = "Task" + std::to_string(n) + "=";
    ASSERT_EQ(lines[n].substr(0, key.size()), key);
    written.push_back(lines[n].substr(key.size()));
  }
  std::ranges::sort(written);
  EXPECT_EQ(written, fixtureTasks);
  importLegacy(Path("patrol.vl5"));
  EXPECT_EQ(TaskLines(life.TaskList()), fixtureTasks);

  // A task typed with "|" in its text and a line break in its notes.
  DataGrid& table = window->ActiveModeWindow()->TaskTable().dtbTaskList;
  const int32_t row = life.TaskList().Count;
  table.Cell(row, TaskListTable::kColType).LetText("Other");
  table.Cell(row, TaskListTable::kColTask).LetText("Compare A|B");
  table.Cell(row, TaskListTable::kColNotes).LetText("first line\r\nsecond line");
  exportLegacy(Path("typed.vl5"));
  ASSERT_EQ(MessageTitles(), std::vector<std::string>{"File Export Warning"});
  EXPECT_EQ(services.messages.messages[0].text,
            "The project was exported to\r\n" + Path("typed.vl5") +
                "\r\n\r\nThe legacy file's task lines cannot hold \"|\" or a line break within a "
                "field; in these values each \"|\" was written as \"/\" and each line break as a "
                "blank:\r\n    [TaskList] Task4");
  importLegacy(Path("typed.vl5"));
  std::vector<std::string> typed = fixtureTasks;
  typed.push_back("ToDo|Other|Compare A/B|first line second line");
  std::ranges::sort(typed);
  EXPECT_EQ(TaskLines(life.TaskList()), typed);

  OpenFixture();
  ASSERT_EQ(life.TaskList().Count, 0);
  EXPECT_EQ(LegacyBlockLines(exportLegacy(Path("none.vl5")), "TaskList"),
            std::vector<std::string>{"TaskCount=0"});
  EXPECT_TRUE(services.errors.errors.empty());
}

// A value the legacy file has no word for leaves out only its key: the rest
// is written, the export is done, and one message names every key left out.
TEST_F(MainWindowProjectCommandsTest, AnExportNamesEveryKeyLeftOutForWantOfAWord) {
  OpenFixture();
  life.Objects().propellerSeries->LetSeries(clsMVPropellerSeries::kKaplanCylinder);
  life.Objects().appendage->LetStrutCount(3);
  dialogs.Choose(Path("gaps.vl5"), 0);
  window->mnuFileExport->trigger();
  const std::string exported = ReadText(Path("gaps.vl5"));
  EXPECT_EQ(exported.find("\r\nPropSeries="), std::string::npos);
  EXPECT_EQ(exported.find("\r\nVStrut="), std::string::npos);
  EXPECT_NE(exported.find("\r\nPropDiam="), std::string::npos);
  EXPECT_NE(exported.find("[TaskList]"), std::string::npos);
  ASSERT_EQ(MessageTitles(), std::vector<std::string>{"File Export Warning"});
  EXPECT_EQ(services.messages.messages[0].text,
            "The project was exported to\r\n" + Path("gaps.vl5") +
                "\r\n\r\nThe legacy file has no word for the values of these keys; each of them was "
                "left out of the file:\r\n    [Appendages] VStrut\r\n    [System] PropSeries");
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST_F(MainWindowProjectCommandsTest, OpeningAProjectLogsNoStretchOfWorkBeforeIt) {
  const fs::path log = fs::path(env.home) / "data/Marivolta Shared/ProjectTracker/ProjectTracker.log";
  fs::copy_file(kFixture, Path("CoastalShip.mvvl"));
  services.clock.now = DateTime{2026, 12, 14, 17, 47, 33};
  dialogs.Choose(Path("CoastalShip.mvvl"));
  window->mnuFileOpen->trigger();
  ASSERT_EQ(life.Objects().project->FileName(), "CoastalShip.mvvl");
  EXPECT_EQ(ReadText(log), "");
  // The open stamped the project: work from there on is logged from it.
  services.clock.now = DateTime{2026, 12, 14, 18, 17, 33};
  window->mnuFileSave->trigger();
  EXPECT_NE(ReadText(log).find("|CoastalShip.mvvl|"), std::string::npos);
  EXPECT_NE(ReadText(log).find("|17:47:33|18:17:33|00:30|"), std::string::npos);
  EXPECT_EQ(ReadText(log).find("|00:00:00|"), std::string::npos);
}

TEST_F(MainWindowProjectCommandsTest, AGarbageImportAfterTheSaveQuestionChangesNothing) {
  OpenFixture();
  std::ofstream(Path("garbage.vl5")) << "garbage\n";
  life.SetProjectChanged(true);
  const QString caption = window->windowTitle();
  services.messages.answers = {MessageAnswer::No};
  dialogs.Choose(Path("garbage.vl5"), kImportLegacyProject);
  window->mnuFileImport->trigger();
  EXPECT_EQ(MessageTitles(), (std::vector<std::string>{"Warning", "File Import Error"}));
  EXPECT_EQ(window->windowTitle(), caption);
  EXPECT_TRUE(life.ProjectChanged());
}

TEST_F(MainWindowProjectCommandsTest, TheHullOnlyImportKeepsTheCaptionAndShowsNeedCalculate) {
  OpenFixture();
  dialogs.Choose(Path("hull.vl5"), 0);
  window->mnuFileExport->trigger();
  frmVarnel::Button(window->tlbMainProcess, "Calculate")->trigger();
  ASSERT_EQ(frmVarnel::Button(window->tlbMainProcess, "Calculate")->property("imageKey").toString(), "Calculate");
  life.Objects().hull->LetLengthWL(1.0);
  services.messages.messages.clear();
  services.messages.answers = {MessageAnswer::No};
  dialogs.Choose(Path("hull.vl5"), kImportLegacyHullOnly);
  window->mnuFileImport->trigger();
  ASSERT_FALSE(services.messages.messages.empty());
  EXPECT_EQ(services.messages.messages[0].text, ImportSaveQuestion(kImportLegacyHullOnly));
  EXPECT_GT(life.Objects().hull->LengthWL(), 10);
  EXPECT_TRUE(window->windowTitle().endsWith("CoastalShip.mvvl]"));
  EXPECT_EQ(frmVarnel::Button(window->tlbMainProcess, "Calculate")->property("imageKey").toString(),
            "NeedCalculate");
}

TEST_F(MainWindowProjectCommandsTest, CalculateFromTheToolbarAndClearResults) {
  OpenFixture();
  QAction* calculate = frmVarnel::Button(window->tlbMainProcess, "Calculate");
  EXPECT_EQ(calculate->property("imageKey").toString(), "NeedCalculate");
  calculate->trigger();
  EXPECT_TRUE(services.messages.warnings.empty());
  EXPECT_FALSE(life.NeedCalcResistance());
  EXPECT_TRUE(life.NeedCalcPropulsion());
  EXPECT_EQ(calculate->property("imageKey").toString(), "Calculate");
  EXPECT_TRUE(window->tlbMainProcess->isEnabled());
  EXPECT_GT(life.Objects().speedPerformance->DragTotal(3), 0);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  const QImage shot = window->grab().toImage();
  EXPECT_TRUE(shot.save(QString::fromStdString(test::BuildTreeFile("MainWindowAfterCalculate.png"))));

  window->ActiveModeWindow()->enmDisplayType = 1;
  window->mnuAnalysisClearResults->trigger();
  EXPECT_EQ(life.Objects().speedPerformance->DragTotal(3), 0);
  EXPECT_EQ(window->ActiveModeWindow()->enmDisplayType, 0);
  EXPECT_TRUE(life.NeedCalcResistance());
  EXPECT_EQ(calculate->property("imageKey").toString(), "NeedCalculate");

  // Propulsion mode: the menu item's caption follows, a failure keeps it stale.
  window->mnuViewPropulsion->trigger();
  EXPECT_EQ(window->mnuAnalysisCalculate->text(), "&Calculate: Propulsion");
  window->SetPredictionDrivers({}, [](ProjectObjects&) { return 0; });
  window->mnuAnalysisCalculate->trigger();
  ASSERT_EQ(services.messages.warnings.size(), 1u);
  EXPECT_EQ(services.messages.warnings[0].message, "Propulsion prediction");
  EXPECT_EQ(services.messages.warnings[0].location, kFailedWithoutCause);
  EXPECT_TRUE(life.NeedCalcPropulsion());
  EXPECT_FALSE(life.NeedCalcResistance());
}

// A run-time error under a toolbar button clicked as a user clicks it: the
// error report window shows it, continue goes on with the project as it
// stands (the next Calculate runs on it), abort ends the program in order.
// The Calculate command traps its own errors; the Units command leaves its
// editor's to the event's catch.
TEST_F(MainWindowProjectCommandsTest, AnErrorUnderAButtonIsReportedAndTheProgramGoesOn) {
  struct Case {
    const char* what;
    const char* button;
    const char* location;
    bool abort;
  };
  const Case cases[] = {
      {"Calculate, continue", "Calculate", "calculating analysis", false},
      {"Units, continue", "Units", "handling the MouseButtonRelease event of QToolButton in frmVarnel", false},
      {"Units, abort", "Units", "handling the MouseButtonRelease event of QToolButton in frmVarnel", true},
  };
  OpenFixture();
  const QString title = window->windowTitle();
  const double lengthWL = life.Objects().hull->LengthWL();
  CriticalErrorHandler handler(true, true);
  SetCriticalErrorHandler(&handler);
  QtCriticalErrorForm form;
  SetCriticalErrorForm(&form);
  int exits = 0;
  life.SetEndProgram([&] { ++exits; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    exits = 0;
    window->SetPredictionDrivers([](ProjectObjects&) -> int32_t { RaiseError(kErrOverflow, "driver"); }, {});
    window->SetUnitsEditor([](ProjectObjects&, QWidget*) -> int32_t { throw std::runtime_error("editor"); });
    QString report;
    ScriptedModalRunner runner;
    runner.Then([&](QDialog& dialog) {
      auto& errorWindow = dynamic_cast<frmMVCriticalErrorHandler&>(dialog);
      report = errorWindow.txtErrorMsg->toPlainText();
      if (c.abort) QTest::mouseClick(errorWindow.chkAbortAndClose, Qt::LeftButton);
      QTest::mouseClick(errorWindow.cmdOK, Qt::LeftButton);
    });
    QToolBar* toolbar = std::string(c.button) == "Calculate" ? window->tlbMainProcess : window->tlbMainEdit;
    QWidget* button = toolbar->widgetForAction(frmVarnel::Button(toolbar, c.button));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);

    ASSERT_EQ(runner.shown.size(), 1u);
    EXPECT_TRUE(report.contains(QString::fromStdString(std::string(c.location) + "."))) << report.toStdString();
    EXPECT_EQ(exits, c.abort ? 1 : 0);
    EXPECT_EQ(window->windowTitle(), title);
    EXPECT_EQ(life.Objects().hull->LengthWL(), lengthWL);
    EXPECT_TRUE(window->tlbMainProcess->isEnabled());

    window->SetPredictionDrivers({}, {});
    window->SetUnitsEditor({});
    window->mnuAnalysisCalculate->trigger();
    EXPECT_GT(life.Objects().speedPerformance->DragTotal(3), 0) << "the next command runs on the project";
    window->mnuAnalysisClearResults->trigger();
  }
  SetCriticalErrorForm(nullptr);
  SetCriticalErrorHandler(&services.errors);
}

// An error that escapes a menu command chosen with the keys: neither the
// report window nor the Retry/Cancel box offers retry (the report's double
// click acts as OK), both say the command is not run again, and it is not.
TEST_F(MainWindowProjectCommandsTest, AnErrorEscapingAMenuKeyNeverRunsTheCommandAgain) {
  const std::string notRunAgain = "The command was stopped and is not run again.";
  OpenFixture();
  CriticalErrorHandler handler(true, true);
  SetCriticalErrorHandler(&handler);
  QtCriticalErrorForm form;
  SetCriticalErrorForm(&form);
  QMenu* edit = nullptr;
  for (QAction* action : window->menuBar()->actions())
    if (action->text() == QStringLiteral("&Edit")) edit = action->menu();
  ASSERT_NE(edit, nullptr);
  for (const int32_t number : {int32_t{kErrOverflow}, int32_t{70}}) {
    SCOPED_TRACE(number);
    int runs = 0;
    window->SetUnitsEditor([&](ProjectObjects&, QWidget*) -> int32_t {
      ++runs;
      RaiseError(number, "editor");
    });
    QString report;
    ScriptedModalRunner runner;
    runner.Then([&](QDialog& dialog) {
      auto& errorWindow = dynamic_cast<frmMVCriticalErrorHandler&>(dialog);
      report = errorWindow.txtErrorMsg->toPlainText();
      QTest::mouseDClick(errorWindow.txtErrorMsg->viewport(), Qt::LeftButton);
    });
    services.messages.messages.clear();
    services.messages.answers = {MessageAnswer::Retry};
    edit->popup(window->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(test::WaitUntilExposed(*edit));
    QTest::keyClick(edit, Qt::Key_U);
    ASSERT_TRUE(test::HandleEveryPostedEvent());
    EXPECT_EQ(runs, 1) << "the command ran again";
    if (number == 70) {
      ASSERT_EQ(services.messages.messages.size(), 1u);
      EXPECT_EQ(services.messages.messages[0].buttons, MessageButtons::Ok);
      EXPECT_NE(services.messages.messages[0].text.find(notRunAgain), std::string::npos);
      EXPECT_TRUE(runner.shown.empty());
    } else {
      ASSERT_EQ(runner.shown.size(), 1u);
      EXPECT_TRUE(report.contains(QString::fromStdString(notRunAgain))) << report.toStdString();
      EXPECT_TRUE(report.contains(QStringLiteral("handling the KeyPress event"))) << report.toStdString();
    }
  }
  window->SetUnitsEditor({});
  SetCriticalErrorForm(nullptr);
  SetCriticalErrorHandler(&services.errors);
}

TEST_F(MainWindowProjectCommandsTest, UnitsOkConvertsCancelDoesNot) {
  OpenFixture();
  const double lengthWL = life.Objects().hull->LengthWL();
  {
    ScriptedModalRunner runner;
    runner.Then(ScriptedModalRunner::Reject());
    window->mnuEditUnits->trigger();
    ASSERT_EQ(runner.shown.size(), 1u);
    EXPECT_EQ(life.Objects().hull->LengthWL(), lengthWL);
  }
  {
    ScriptedModalRunner runner;
    runner.Then([](QDialog& dialog) {
      ScriptedModalRunner::ClickButton("Imperial")(dialog);
      ScriptedModalRunner::ClickButton("OK")(dialog);
    });
    frmVarnel::Button(window->tlbMainEdit, "Units")->trigger();
    ASSERT_EQ(runner.shown.size(), 1u);
    EXPECT_NEAR(life.Objects().hull->LengthWL(), lengthWL / 0.3048, 1e-9 * lengthWL);
  }
  {
    // OK without a change still converts (to the same units) and keeps the values.
    const double feet = life.Objects().hull->LengthWL();
    ScriptedModalRunner runner;
    runner.Then(ScriptedModalRunner::ClickButton("OK"));
    window->mnuEditUnits->trigger();
    ASSERT_EQ(runner.shown.size(), 1u);
    EXPECT_NEAR(life.Objects().hull->LengthWL(), feet, 1e-9 * feet);
  }
}

TEST_F(MainWindowProjectCommandsTest, PropellerCadExport) {
  ProjectObjects& set = life.Objects();
  set.propulsion->LetPropulsorCalcType(clsMVPropulsion::kWaterjetData);
  window->mnuToolsUtilitiesExportRotavelShape->trigger();
  ASSERT_EQ(services.messages.warnings.size(), 1u);
  EXPECT_EQ(services.messages.warnings[0].kind, WarningKind::DataError);
  EXPECT_EQ(services.messages.warnings[0].message, "Invalid propulsor type.");
  EXPECT_EQ(services.messages.warnings[0].location, "Exporting propeller CAD shape.");
  EXPECT_TRUE(dialogs.requests.empty());

  set.propulsion->LetPropulsorCalcType(clsMVPropulsion::kPropellerSeries);
  set.propellerSeries->LetSeries(clsMVPropellerSeries::kKaplan37);
  set.propeller->LetDiameter(1.2);
  set.propeller->LetBladeCount(4);
  dialogs.Choose(Path("prop.igs"));
  window->mnuToolsUtilitiesExportRotavelShape->trigger();
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(dialogs.requests[0].initialFileName, "untitled.igs");
  EXPECT_EQ(dialogs.requests[0].title, "Export propeller CAD shape");
  EXPECT_EQ(services.messages.warnings.size(), 1u);
  ASSERT_TRUE(fs::exists(Path("prop.igs")));
  EXPECT_GT(fs::file_size(Path("prop.igs")), 1000u);
}

TEST_F(MainWindowProjectCommandsTest, HelpAboutAndStationDistribution) {
  ScriptedModalRunner runner;
  runner.Then([](QDialog& dialog) {
    const QImage shot = dialog.grab().toImage();
    EXPECT_TRUE(shot.save(QString::fromStdString(test::BuildTreeFile("AboutBox.png"))));
    EXPECT_EQ(dialog.findChild<QLabel*>() != nullptr, true);
    ScriptedModalRunner::ClickButton("OK")(dialog);
  });
  window->mnuHelpAbout->trigger();
  ASSERT_EQ(runner.shown.size(), 1u);
  EXPECT_TRUE(runner.shown[0].title.startsWith("About "));

  // No help file ships: Contents, Search, Tutorial and updates do nothing.
  for (QAction* action : {window->mnuHelpContents, window->mnuHelpSearch, window->mnuHelpTutorial,
                          window->mnuHelpCheckForUpdate}) {
    action->trigger();
  }
  EXPECT_TRUE(services.messages.messages.empty());
  window->mnuToolsVesselAnalysisStationDistribution->trigger();
  ASSERT_EQ(services.messages.messages.size(), 1u);
  EXPECT_EQ(services.messages.messages[0].text, "Not yet released for distribution.");
}

// File > Open of a project file cut short: never a part of the project under
// the file's name (a save would write the part over what was left of the
// file); one message names the file and where it breaks, and the project
// that was open stays.
TEST_F(MainWindowProjectCommandsTest, AFileCutAnywhereIsRefusedAndTheOpenProjectStays) {
  OpenFixture();
  const std::string whole = test::ReadFileText(kFixture);
  const size_t end = whole.rfind('}');  // the document's last byte
  const std::string path = Path("Cut.mvvl");
  const QString caption = window->windowTitle();
  const int16_t speeds = life.Objects().speedPerformance->count();
  for (int n = 1; n <= 50; ++n) {
    const std::string cut = whole.substr(0, end * n / 51);
    SCOPED_TRACE(cut.size());
    test::WriteFileText(path, cut);
    services.messages.messages.clear();
    services.messages.answers = {MessageAnswer::Yes};  // a format question would be answered
    const ProjectSet* before = &life.Open();
    dialogs.Choose(path);
    window->mnuFileOpen->trigger();

    EXPECT_EQ(&life.Open(), before);
    EXPECT_EQ(life.Objects().project->FileName(), "CoastalShip.mvvl");
    EXPECT_EQ(life.Objects().speedPerformance->count(), speeds);
    EXPECT_EQ(window->windowTitle(), caption);
    ASSERT_EQ(services.messages.messages.size(), 1u);
    const test::RecordedMessage& shown = services.messages.messages[0];
    EXPECT_EQ(shown.title, "File Open Error");
    EXPECT_NE(shown.text.find(path), std::string::npos) << shown.text;
    EXPECT_NE(shown.text.find(" at line "), std::string::npos) << shown.text;
    EXPECT_TRUE(test::SameText(test::ReadFileText(path), cut)) << "the file is left as it was";
  }
}

// The graph of the calculated results as a JPEG file that djpeg decodes.
TEST(MainWindowGraphCommands, SaveGraphAsJpeg) {
  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  test::TempDir dir;
  test::ScriptedFileDialogs dialogs;
  GraphState state;
  ProjectLifeCycle life;
  test::AssembledMainWindow program;
  program.Assemble(life, state);
  {
    frmVarnel& window = *program;
    ASSERT_TRUE(life.OpenProject(kFixture));
    window.show();
    // Calculate first fades the shown graph into its empty frame, with the slow pauses.
    std::vector<int32_t> pauses;
    SetGraphBlendSleeper([&pauses](int32_t ms) { pauses.push_back(ms); });
    window.mnuAnalysisCalculate->trigger();
    SetGraphBlendSleeper(nullptr);
    ASSERT_GE(pauses.size(), 15u);
    EXPECT_EQ(std::vector<int32_t>(pauses.begin(), pauses.begin() + 15), std::vector<int32_t>(15, 20));
    const std::string path = (dir.path() / "graph.jpg").string();
    dialogs.Choose(path, 0);
    frmVarnel::Button(window.tlbMainProcess, "SaveGraph")->trigger();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    ASSERT_TRUE(fs::exists(path));
    const std::string command = "djpeg -pnm '" + path + "' > '" + (dir.path() / "graph.pnm").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << "djpeg (package libjpeg-turbo-progs) could not decode the graph";
    EXPECT_GT(fs::file_size(dir.path() / "graph.pnm"), 10000u);
    fs::copy_file(path, test::BuildTreeFile("SavedResistanceGraph.jpg"), fs::copy_options::overwrite_existing);
  }
  program.TakeApart();
}

TEST(AboutBox, BuildCodePadsMinorAndRevision) {
  EXPECT_EQ(BuildCodeText({13, 3, 24}), "13.03.0024");
  EXPECT_EQ(BuildCodeText({2, 10, 12345}), "2.10.12345");
  EXPECT_EQ(BuildCodeText({0, 0, 0}), "0.00.0000");
}

}  // namespace
}  // namespace varnel
