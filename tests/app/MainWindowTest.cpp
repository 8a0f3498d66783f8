#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolBar>

#include <chrono>
#include <filesystem>
#include <sys/stat.h>

#include "app/CommandLine.h"
#include "app/frmVarnel.h"
#include "model/ProjectLifeCycle.h"
#include "platform/ProgramSettings.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "platform/modMVSystemUtilities.h"
#include "platform/SettingsStore.h"
#include "platform/qt/FileDialogService.h"
#include "shell/ModeWindow.h"
#include "shell/TaskListTable.h"
#include "shell/modMVInterfaceTheme.h"
#include "support/SameText.h"
#include "support/qt/ProgramMainWindowAssembly.h"
#include "ui/UiTestSupport.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

const std::string kFixture = std::string(VARNEL_TEST_DATA_DIR) + "/prediction/CoastalShip.mvvl";

class MainWindowTest : public testing::Test {
 protected:
  void TearDown() override { window.TakeApart(); }

  frmVarnel& Start(const std::vector<std::string>& arguments = {}) {
    std::vector<const char*> argv{"VarnelDesk"};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    StartOn(life, CommandLineText(static_cast<int>(argv.size()), argv.data()));
    window->show();
    return *window;
  }
  // The program started on another life cycle (the window before it closed
  // first); the caller takes it apart while `lifeCycle` lives.
  frmVarnel& StartOn(ProjectLifeCycle& lifeCycle, const std::string& commandLine) {
    ProgramWiring wiring;
    wiring.commandLine = commandLine;
    window.Assemble(lifeCycle, graphState, std::move(wiring));
    return *window;
  }

  // Messages other than the start-up help message and the format question
  // (the fixture has no task list block).
  std::vector<test::RecordedMessage> Messages() const {
    std::vector<test::RecordedMessage> result;
    for (const auto& message : services.messages.messages) {
      if (message.title != kHelpTitle && message.title != "File specification warning") result.push_back(message);
    }
    return result;
  }
  int HelpMessages() const {
    int count = 0;
    for (const auto& message : services.messages.messages) count += message.title == kHelpTitle ? 1 : 0;
    return count;
  }
  static constexpr const char* kHelpTitle = "VarnelDesk Help File Warning";

  // Started later with nothing to open, File > 1 opens `whole` without a word.
  void ExpectTheRecentEntryOpens(const std::string& whole) {
    ProjectLifeCycle later;
    frmVarnel& main = StartOn(later, "");
    services.messages.messages.clear();
    main.mnuRecentFile[1]->trigger();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(later.Objects().project->FilePath(), whole);
    window.TakeApart();
  }

  std::string CopyFixture(const std::string& name) {
    const std::string path = env.Root() + "projects/" + name;
    fs::create_directories(env.Root() + "projects");
    fs::copy_file(kFixture, path, fs::copy_options::overwrite_existing);
    return path;
  }

  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  test::ScriptedFileDialogs dialogs;
  GraphState graphState;
  ProjectLifeCycle life;
  test::AssembledMainWindow window;
};

TEST(CommandLine, ArgumentsJoinWithOneBlank) {
  const char* argv[] = {"VarnelDesk", "/tmp/Ship", "A.MVVL"};
  EXPECT_EQ(CommandLineText(3, argv), "/tmp/Ship A.MVVL");
  EXPECT_EQ(CommandLineText(1, argv), "");
}

TEST_F(MainWindowTest, StartUpOpensTheProjectNamedOnTheCommandLine) {
  const std::string path = CopyFixture("Ship A.MVVL");
  frmVarnel& main = Start({env.Root() + "projects/Ship", "A.MVVL"});
  EXPECT_EQ(main.windowTitle(), "VarnelDesk - [Ship A.MVVL]");
  ASSERT_FALSE(ReadRecentFiles().empty());
  EXPECT_EQ(ReadRecentFiles()[0], path);
  EXPECT_EQ(CurrentThemeIndex(), 1);
  EXPECT_EQ(life.GetTemplateEnabled(), 0);
  EXPECT_FALSE(life.ProjectChanged());
  EXPECT_EQ(HelpMessages(), 1);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(services.errors.errors.size(), 0u);
  EXPECT_EQ(life.CurrentMode(), 0);
  EXPECT_EQ(main.ActiveModeWindow(), &main.ModeResistance());
  EXPECT_EQ(main.lblMainMode->text(), "Mode: Resistance");
  EXPECT_TRUE(main.mnuRecentFile[0]->isVisible());
  EXPECT_EQ(main.mnuRecentFile[1]->text().toStdString(), "&1 " + path);
  EXPECT_FALSE(main.mnuRecentFile[2]->isVisible());
  // The start-up states of the commands.
  EXPECT_FALSE(main.mnuAnalysisEditResultsMode->isEnabled());
  EXPECT_FALSE(frmVarnel::Button(main.tlbMainProcess, "EditResults")->isChecked());
  EXPECT_FALSE(frmVarnel::Button(main.tlbMainProcess, "Sensitivity")->isEnabled());
  EXPECT_EQ(main.minimumSize(), QSize(1024, 684));

  // Both mode windows side by side, as a picture beside the build.
  main.resize(1280, 800);
  main.mdiArea->tileSubWindows();
  QApplication::processEvents();
  const QImage shot = main.grab().toImage();
  // Beside the test binary, in the build tree.
  EXPECT_TRUE(shot.save(QDir(QCoreApplication::applicationDirPath()).filePath("main-window.png")));
  EXPECT_EQ(shot.size(), QSize(1280, 800));

  // A second start on the same settings store gives no help message.
  ProjectLifeCycle second;
  frmVarnel& again = StartOn(second, "");
  EXPECT_EQ(HelpMessages(), 1);
  EXPECT_EQ(again.windowTitle(), "VarnelDesk - [untitled.mvvl]");
  window.TakeApart();
}

TEST_F(MainWindowTest, AnOpenedProjectShowsBothResultsTablesAtTheirSmallSize) {
  frmVarnel& main = Start({CopyFixture("Ship.MVVL")});
  main.resize(1280, 800);
  for (QAction* mode : {main.mnuViewResistance, main.mnuViewPropulsion}) {
    SCOPED_TRACE(mode->text().toStdString());
    mode->trigger();
    QApplication::processEvents();
    QWidget& window = main.ActiveModeWindow()->Widget();
    auto* size = window.findChild<QPushButton*>(QStringLiteral("cmdViewEditSize"));
    auto* results = window.findChild<QWidget*>(QStringLiteral("dtbViewEdit"));
    ASSERT_TRUE(size && results);
    EXPECT_EQ(size->text(), "+");
    const int small = results->height();
    size->click();
    EXPECT_EQ(size->text(), "-");
    EXPECT_GT(results->height(), small);
  }
}

// The settings of an earlier run reach the window from one reading of the
// file, however many of them start-up reads.
TEST_F(MainWindowTest, StartUpReadsTheSettingsFileOnce) {
  const std::string project = CopyFixture("a.mvvl");
  const std::string path = ProgramSettingsFilePath();
  test::WriteFileText(path,
                      "[Theme]\nThemeIndex=2\n"
                      "[Template]\nTemplateEnabled=On\nTemplateFile=" + env.Root() + "none.mvvl\n"
                      "[RecentFiles]\nRecentFile1=" + project + "\n"
                      "[Report]\nPreparedBy=A. Naval\nUnitsIndex=1\nMarginTop=0.75\n"
                      "[Help]\nHelpFileWarningShown=Yes\n");
  fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
  const std::string before = test::ReadFileText(path);
  const int64_t reads = SettingsFileReadCount();
  frmVarnel& main = Start();
  QApplication::processEvents();
  EXPECT_EQ(SettingsFileReadCount() - reads, 1);

  EXPECT_EQ(CurrentThemeIndex(), 2);
  EXPECT_EQ(life.GetTemplateEnabled(), 1);
  EXPECT_EQ(main.mnuRecentFile[1]->text().toStdString(), "&1 " + project);
  EXPECT_EQ(HelpMessages(), 0);
  EXPECT_EQ(ReadPreparedBySetting(), "A. Naval");
  EXPECT_TRUE(test::SameText(test::ReadFileText(path), before));  // start-up writes nothing
}

// The propulsion window, made and hidden at start-up, draws its graph when
// its mode is chosen, as it would have drawn it at start-up.
TEST_F(MainWindowTest, TheHiddenModeWindowDrawsItsGraphOnceShown) {
  frmVarnel& main = Start({CopyFixture("a.mvvl")});
  QApplication::processEvents();
  auto* picture = main.ModePropulsion().Widget().findChild<QLabel*>(QStringLiteral("picGraphShow"));
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->pixmap().isNull());

  main.mnuViewPropulsion->trigger();
  QApplication::processEvents();
  const QImage shown = picture->pixmap().toImage();
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(shown.size(), picture->contentsRect().size());
  main.ModePropulsion().ResizeResultsGraph(false, false);
  EXPECT_EQ(picture->pixmap().toImage(), shown);
  test::SaveScreenshot(main, QStringLiteral("propulsion-mode-after-start-up.png"));
}

TEST_F(MainWindowTest, AQuotedPathWithBlanksOpens) {
  const std::string path = CopyFixture("My Ship.MVVL");
  frmVarnel& main = Start({"  \"" + path + "\"  "});
  EXPECT_EQ(main.windowTitle(), "VarnelDesk - [My Ship.MVVL]");
  EXPECT_EQ(life.Objects().project->FilePath(), path);
}

// While it lives, the process works in `folder`, as a program started there.
class ScopedCurrentFolder {
 public:
  explicit ScopedCurrentFolder(const fs::path& folder) : old_(fs::current_path()) { fs::current_path(folder); }
  ~ScopedCurrentFolder() { fs::current_path(old_); }
  ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
  ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;

 private:
  fs::path old_;
};

// Started in a folder with a path relative to it, the program names the
// project by its whole path: in the project, the recent-file list, the
// saved file and the tracker log; started from elsewhere, the recent entry
// still opens it.
TEST_F(MainWindowTest, APathRelativeToTheStartFolderIsMadeWhole) {
  const fs::path start = fs::path(env.Root()) / "start";
  const fs::path folder = start / "work";
  fs::create_directories(folder);
  const std::string whole = (folder / "Rel.mvvl").string();
  const std::string wholeFolder = folder.string() + "/";
  for (const std::string& given : {std::string("work/Rel.mvvl"), std::string("./work/./Rel.mvvl")}) {
    SCOPED_TRACE(given);
    fs::copy_file(kFixture, whole, fs::copy_options::overwrite_existing);
    {
      const ScopedCurrentFolder startedIn(start);
      ProjectLifeCycle started;
      frmVarnel& main = StartOn(started, given);
      EXPECT_EQ(main.windowTitle(), "VarnelDesk - [Rel.mvvl]");
      EXPECT_EQ(started.Objects().project->FilePath(), whole);
      EXPECT_EQ(started.Objects().project->FileFolder(), wholeFolder);
      ASSERT_FALSE(ReadRecentFiles().empty());
      EXPECT_EQ(ReadRecentFiles()[0], whole);
      started.SetProjectChanged(true);
      services.clock.now.hour += 1;  // an hour's work: the save logs it
      main.mnuFileSave->trigger();
      window.TakeApart();
    }
    const std::string saved = test::ReadFileText(whole);
    EXPECT_NE(saved.find("\"FileFolder\": \"" + wholeFolder + "\""), std::string::npos) << saved.substr(0, 300);
    EXPECT_NE(saved.find("\"FilePath\": \"" + whole + "\""), std::string::npos) << saved.substr(0, 300);
    const std::string log = test::ReadFileText(
        (fs::path(GetCommonFilesFolder()) / "Marivolta Shared" / "ProjectTracker" / "ProjectTracker.log").string());
    EXPECT_TRUE(log.ends_with("|" + wholeFolder + "\r\n")) << log;

    ExpectTheRecentEntryOpens(whole);
  }
}

// A path with ".." names the file the system opened: the folder resolved as
// the system resolves it, so ".." after a link leads where the link leads.
// Once the start folder is gone, the recent entry still opens the file.
TEST_F(MainWindowTest, APathWithDotDotNamesTheFileItOpened) {
  const fs::path root = fs::canonical(env.Root());
  fs::create_directories(root / "x" / "work");
  fs::create_directories(root / "x" / "deep");
  const std::string whole = (root / "x" / "work" / "Rel.mvvl").string();
  fs::copy_file(kFixture, whole, fs::copy_options::overwrite_existing);
  struct Case {
    const char* startIn;
    const char* given;
  };
  // "link/.." is x; dropped as text it would be the root, where no work folder is.
  fs::create_directory_symlink(root / "x" / "deep", root / "link");
  for (const Case& c : {Case{"y", "../x/work/Rel.mvvl"}, Case{"", "link/../work/Rel.mvvl"}}) {
    SCOPED_TRACE(c.given);
    const fs::path start = root / c.startIn;
    fs::create_directories(start);
    {
      const ScopedCurrentFolder startedIn(start);
      ProjectLifeCycle started;
      frmVarnel& main = StartOn(started, c.given);
      EXPECT_EQ(started.Objects().project->FilePath(), whole);
      ASSERT_FALSE(ReadRecentFiles().empty());
      EXPECT_EQ(ReadRecentFiles()[0], whole);
      started.SetProjectChanged(true);
      main.mnuFileSave->trigger();
      window.TakeApart();
    }
    EXPECT_NE(test::ReadFileText(whole).find("\"FilePath\": \"" + whole + "\""), std::string::npos);
    if (std::string(c.startIn) == "y") fs::remove_all(start);
    ExpectTheRecentEntryOpens(whole);
  }
}

TEST_F(MainWindowTest, CommandLinesThatOpenNothing) {
  fs::create_directories(env.Root() + "projects");
  test::WriteFileText(env.Root() + "projects/garbage.mvvl", std::string("\x01\x02not a project\xff", 17));
  {
    frmVarnel& main = Start({env.Root() + "projects/garbage.mvvl"});
    EXPECT_EQ(main.windowTitle(), "VarnelDesk - [untitled.mvvl]");
    EXPECT_TRUE(ReadRecentFiles().empty());
    EXPECT_FALSE(main.mnuRecentFile[0]->isVisible());  // no separator, no items
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_TRUE(services.errors.errors.empty());
  }
  // Another extension and a quoted path of no file: ignored or refused alike.
  for (const std::string& line : {std::string("\"") + kFixture + ".txt\"", std::string("readme.txt")}) {
    services.messages.messages.clear();
    ProjectLifeCycle other;
    frmVarnel& main = StartOn(other, line);
    EXPECT_EQ(main.windowTitle(), "VarnelDesk - [untitled.mvvl]") << line;
    EXPECT_TRUE(Messages().empty()) << line;
    window.TakeApart();
  }
}

TEST_F(MainWindowTest, TheSaveQuestionOfNew) {
  frmVarnel& main = Start();
  const std::string path = CopyFixture("a.mvvl");
  ASSERT_TRUE(life.OpenProject(path));
  main.UpdateCaption();

  // Unchanged: nothing asked.
  main.mnuFileNew_Click();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(life.Objects().project->FileName(), "untitled.mvvl");

  ASSERT_TRUE(life.OpenProject(path));
  life.SetProjectChanged(true);
  services.messages.answers = {MessageAnswer::Cancel};
  main.mnuFileNew_Click();
  EXPECT_EQ(life.Objects().project->FileName(), "a.mvvl");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].title, "Warning");
  EXPECT_EQ(Messages()[0].text, "Do you want to save changes before closing this file?");
  EXPECT_EQ(Messages()[0].buttons, MessageButtons::YesNoCancel);

  services.messages.answers = {MessageAnswer::No};
  main.mnuFileNew_Click();
  EXPECT_EQ(life.Objects().project->FileName(), "untitled.mvvl");
  EXPECT_FALSE(life.ProjectChanged());
  EXPECT_EQ(main.windowTitle(), "VarnelDesk - [untitled.mvvl]");
}

TEST_F(MainWindowTest, YesWithACancelledSaveAsKeepsTheProjectAndEndsTheCommand) {
  frmVarnel& main = Start();
  life.Objects().hull->LetLengthWL(123.5, -1);
  life.SetProjectChanged(true);
  services.messages.answers = {MessageAnswer::Yes};
  // The Save As dialog of the untitled project is cancelled.
  main.mnuFileNew_Click();
  EXPECT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(dialogs.requests[0].title, "Save file...");
  EXPECT_TRUE(life.ProjectChanged());
  EXPECT_DOUBLE_EQ(life.Objects().hull->LengthWL(-1), 123.5);

  // Plain Save of the untitled project opens Save As; cancelling it keeps "changed".
  EXPECT_FALSE(main.mnuFileSave_Click());
  EXPECT_TRUE(life.ProjectChanged());
}

TEST_F(MainWindowTest, SaveAsNamesTheProjectOrRefusesAReadOnlyFile) {
  frmVarnel& main = Start();
  life.SetProjectChanged(true);
  const std::string target = env.Root() + "projects/new one.mvvl";
  fs::create_directories(env.Root() + "projects");
  dialogs.Choose(target);
  EXPECT_TRUE(main.mnuFileSaveAs_Click());
  EXPECT_EQ(main.windowTitle(), "VarnelDesk - [new one.mvvl]");
  EXPECT_EQ(ReadRecentFiles().at(0), target);
  EXPECT_FALSE(life.ProjectChanged());
  EXPECT_TRUE(fs::exists(target));

  const std::string locked = CopyFixture("locked.mvvl");
  chmod(locked.c_str(), 0444);
  life.SetProjectChanged(true);
  dialogs.Choose(locked);
  EXPECT_FALSE(main.mnuFileSaveAs_Click());
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].title, "Read-Only Error");
  EXPECT_EQ(Messages()[0].text, "The project could not be saved. The selected file is Read-only.");
  EXPECT_EQ(main.windowTitle(), "VarnelDesk - [new one.mvvl]");
  EXPECT_EQ(ReadRecentFiles().at(0), target);
  EXPECT_TRUE(life.ProjectChanged());
  chmod(locked.c_str(), 0644);
}

TEST_F(MainWindowTest, ClosingAsksOnlyForAChangedProject) {
  frmVarnel& main = Start();
  EXPECT_EQ(main.QuerySave(), 0);
  life.SetProjectChanged(true);
  services.messages.answers = {MessageAnswer::Cancel};
  EXPECT_FALSE(main.close());
  EXPECT_FALSE(main.ProgramClosing());
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].title, "Save Project?");
  EXPECT_EQ(Messages()[0].text,
            "The design untitled.mvvl has been changed.\rWould you like to save the design?");
  services.messages.answers = {MessageAnswer::No};
  EXPECT_TRUE(main.close());
  EXPECT_TRUE(main.ProgramClosing());
}

TEST_F(MainWindowTest, RecentFiles) {
  const std::string a = CopyFixture("a.mvvl");
  const std::string gone = env.Root() + "projects/gone.mvvl";
  const std::string other = env.Root() + "projects/notes.txt";
  test::WriteFileText(other, "x");
  StoreRecentFile(gone);
  StoreRecentFile(other);
  StoreRecentFile(a);
  frmVarnel& main = Start();
  EXPECT_TRUE(main.mnuRecentFile[3]->isVisible());
  EXPECT_FALSE(main.mnuRecentFile[4]->isVisible());

  main.mnuRecentFile_Click(3);  // gone
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].title, "File opening recent job error");
  EXPECT_EQ(Messages()[0].text, "The file path has been altered or it no longer exists.");
  main.mnuRecentFile_Click(2);  // another extension
  ASSERT_EQ(Messages().size(), 2u);
  EXPECT_EQ(Messages()[1].text, "Only *.mvvl file types can be opened. Other file types can be imported.");
  EXPECT_EQ(ReadRecentFiles(), (std::vector<std::string>{a, other, gone}));
  EXPECT_EQ(life.Objects().project->FileName(), "untitled.mvvl");

  main.mnuRecentFile_Click(1);
  EXPECT_EQ(main.windowTitle(), "VarnelDesk - [a.mvvl]");
  EXPECT_EQ(life.Objects().project->FilePath(), a);

  // Paths that differ in case are two files here.
  const std::string upper = env.Root() + "projects/A.mvvl";
  fs::copy_file(kFixture, upper);
  dialogs.Choose(upper);
  main.mnuFileOpen_Click();
  EXPECT_EQ(ReadRecentFiles(), (std::vector<std::string>{upper, a, other, gone}));
}

// A path's "&" is shown as itself, not taken for an access key; the entry
// opens the path it stands for.
TEST_F(MainWindowTest, RecentFilePathsKeepTheirAmpersands) {
  const std::string both = CopyFixture("A & B.mvvl");
  const std::string tight = CopyFixture("R&D.mvvl");
  StoreRecentFile(both);
  StoreRecentFile(tight);
  frmVarnel& main = Start();
  EXPECT_EQ(main.mnuRecentFile[1]->text().toStdString(), "&1 " + env.Root() + "projects/R&&D.mvvl");
  EXPECT_EQ(main.mnuRecentFile[2]->text().toStdString(), "&2 " + env.Root() + "projects/A && B.mvvl");
  EXPECT_EQ(main.mnuRecentFile[2]->iconText().toStdString(), "2 " + both);  // as the menu shows it

  main.mnuRecentFile[2]->trigger();
  EXPECT_EQ(life.Objects().project->FilePath(), both);
  EXPECT_EQ(main.windowTitle(), "VarnelDesk - [A & B.mvvl]");
  EXPECT_EQ(ReadRecentFiles(), (std::vector<std::string>{both, tight}));
  EXPECT_EQ(main.mnuRecentFile[1]->text().toStdString(), "&1 " + env.Root() + "projects/A && B.mvvl");
}

TEST_F(MainWindowTest, SwitchingModesCarriesTheTasksAndEndsEditResultsInTheWindowLeft) {
  frmVarnel& main = Start();
  TaskListData& list = life.TaskList();
  list.Count = 2;
  list.Items[0] = {"ToDo", "Data", "Enter the hull", "", 0};
  list.Items[1] = {"Done", "File", "Open the file", "", 0};
  main.ModeResistance().TaskTable().RefreshTaskListTable(list);

  main.SetEditResultsEnabled(true);
  main.mnuAnalysisEditResultsMode_Click();
  EXPECT_TRUE(main.ModeResistance().blnViewEditModeEnabled);
  EXPECT_TRUE(frmVarnel::Button(main.tlbMainProcess, "EditResults")->isChecked());

  main.mnuViewPropulsion_Click();
  EXPECT_FALSE(main.ModeResistance().blnViewEditModeEnabled);
  EXPECT_FALSE(main.mnuAnalysisEditResultsMode->isChecked());
  EXPECT_FALSE(frmVarnel::Button(main.tlbMainProcess, "EditResults")->isChecked());
  EXPECT_EQ(life.CurrentMode(), 1);
  EXPECT_EQ(main.ActiveModeWindow(), &main.ModePropulsion());
  EXPECT_EQ(main.lblMainMode->text(), "Mode: Propulsion");
  EXPECT_EQ(main.mnuAnalysisCalculate->text(), "&Calculate: Propulsion");
  EXPECT_TRUE(main.mnuViewPropulsion->isChecked());
  EXPECT_FALSE(main.mnuViewResistance->isChecked());
  EXPECT_TRUE(frmVarnel::Button(main.tlbMainMode, "ModePropulsion")->isChecked());

  // A task added in the propulsion table comes back to resistance.
  DataGrid& table = main.ModePropulsion().TaskTable().dtbTaskList;
  int32_t free = 0;
  while (!table.Cell(free, TaskListTable::kColTask).Text().empty()) ++free;
  table.Cell(free, TaskListTable::kColType).LetText("Report");
  table.Cell(free, TaskListTable::kColTask).LetText("Print the report");
  main.mnuViewResistance_Click();
  main.mnuViewResistance_Click();  // the mode already shown: nothing is lost
  TaskListData back;
  main.ModeResistance().TaskTable().UpdateTaskListFromTable(back);
  ASSERT_EQ(back.Count, 3);
  EXPECT_EQ(main.mnuAnalysisCalculate->text(), "&Calculate: Resistance");
}

TEST_F(MainWindowTest, EditKindsAndShowAsCoefs) {
  frmVarnel& main = Start();
  main.EditKindCommand(kEntryHull);
  EXPECT_EQ(main.lblMainEdit->text(), "Edit: Hull");
  EXPECT_EQ(main.EntryDataType(), kEntryHull);
  EXPECT_TRUE(main.mnuEditHull->isChecked());
  EXPECT_FALSE(main.mnuEditCondition->isChecked());
  EXPECT_TRUE(frmVarnel::Button(main.tlbMainEdit, "EditHull")->isChecked());
  main.tlbMainEdit_ButtonClick("EditMargin");
  EXPECT_EQ(main.lblMainEdit->text(), "Edit: Margin");
  EXPECT_TRUE(main.mnuEditMargin->isChecked());

  const bool before = frmVarnel::Button(main.tlbMainEdit, "ShowAsCoefs")->isChecked();
  main.tlbMainEdit_ButtonClick("ShowAsCoefs");
  main.tlbMainEdit_ButtonClick("ShowAsCoefs");
  EXPECT_EQ(frmVarnel::Button(main.tlbMainEdit, "ShowAsCoefs")->isChecked(), before);
}

TEST_F(MainWindowTest, TheStripKeepsItsLayout) {
  frmVarnel& main = Start();
  for (const QSize size : {QSize(1024, 684), QSize(1400, 900)}) {
    main.resize(size);
    QApplication::processEvents();
    // 120 twips (8 px) right of each toolbar's last button, centred on it.
    for (const auto& [toolbar, label] : {std::pair{main.tlbMainMode, main.lblMainMode},
                                         std::pair{main.tlbMainEdit, main.lblMainEdit}}) {
      // Every button shows (no extension button).
      const QWidget* last = toolbar->widgetForAction(toolbar->actions().last());
      EXPECT_TRUE(last->isVisible());
      EXPECT_LE(last->geometry().right(), toolbar->width());
      EXPECT_EQ(label->x(), toolbar->x() + toolbar->width() + 8);
      EXPECT_NEAR(label->y() + label->height() / 2.0, toolbar->y() + toolbar->height() / 2.0, 1);
    }
    EXPECT_EQ(main.linWhite->width(), main.picMainToolbar->width());
    EXPECT_EQ(main.linGrey->width(), main.picMainToolbar->width());
  }
  // The strip of 435 twips (29 px) and toolbars of 330 twips (22 px): top edge 3 px.
  EXPECT_EQ(main.picMainToolbar->height(), 29);
  EXPECT_EQ(main.tlbMainProcess->y(), 3);
}

TEST_F(MainWindowTest, ToolbarsCarryTheirKeysAndTips) {
  frmVarnel& main = Start();
  const std::vector<std::pair<QToolBar*, std::vector<const char*>>> expected = {
      {main.tlbMainMode, {"Separator0", "Separator0a", "New", "Open", "Save", "", "ModeResistance", "ModePropulsion"}},
      {main.tlbMainEdit,
       {"Separator0", "Separator0a", "Units", "ShowAsCoefs", "", "EditCondition", "EditHull", "EditAppendages",
        "EditEnvironment", "EditMargin", "EditPropulsor"}},
      {main.tlbMainProcess,
       {"Separator0", "Separator0a", "Calculate", "EditResults", "Sensitivity", "Separator1", "GraphType",
        "GraphOptions", "SaveGraph", "Separator2", "ReportType", "SaveReport", "Separator3", "Help"}},
  };
  for (const auto& [toolbar, keys] : expected) {
    ASSERT_EQ(toolbar->actions().size(), static_cast<qsizetype>(keys.size()));
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(toolbar->actions()[i]->objectName(), keys[i]);
  }
  EXPECT_EQ(frmVarnel::Button(main.tlbMainProcess, "ReportType")->toolTip(), "Report: Results");
  EXPECT_EQ(frmVarnel::Button(main.tlbMainMode, "ModePropulsion")->toolTip(), "Mode: Propulsion");
  // The Calculate image follows the need-calculate flags of a new project.
  EXPECT_EQ(frmVarnel::Button(main.tlbMainProcess, "Calculate")->property("imageKey").toString(), "NeedCalculate");
}

}  // namespace
}  // namespace varnel
