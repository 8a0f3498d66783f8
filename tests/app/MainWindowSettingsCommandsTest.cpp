// The task pop-up commands, the Options command and the custom graph
// options command of the main window, driven through their actions with the
// modal runner playing the windows.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QDialog>
#include <QMenu>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/frmVarnel.h"
#include "core/FileRead.h"
#include "dataobjects/clsMVUnits.h"
#include "files/dialect/FileKinds.h"
#include "files/modFileExport.h"
#include "model/ProjectUnitsConversion.h"
#include "model/clsMVSpeedPerformance.h"
#include "model/ProjectLifeCycle.h"
#include "platform/ProgramSettings.h"
#include "platform/ReportSettings.h"
#include "platform/SettingsStore.h"
#include "platform/modMVSystemUtilities.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "shell/ModeWindow.h"
#include "shell/TaskListTable.h"
#include "shell/modMVInterfaceTheme.h"
#include "support/TestServices.h"
#include "support/qt/ProgramMainWindowAssembly.h"
#include "ui/UiTestSupport.h"
#include "ui/frmCustomGraphOptions.h"
#include "ui/OptionsWindow.h"
#include "ui/frmOptions.h"
#include "ui/frmTaskEdit.h"
#include "ui/frmTaskPrompt.h"
#include "viewer/library/Pellora.h"

namespace varnel {
namespace {

class MainWindowTaskCommandsTest : public testing::Test {
 protected:
  void SetUp() override {
    window.Assemble(life, graphState);
    window->show();
    services.messages.messages.clear();
    life.SetProjectChanged(false);
  }
  void TearDown() override { window.TakeApart(); }
  TaskListTable& Tasks() { return window->ActiveModeWindow()->TaskTable(); }
  // The next Options window: the theme `index` chosen, then the button `key`.
  void ChooseThemeInOptions(int32_t index, const char* key) {
    runner.Then([index, key](QDialog& dialog) {
      auto& options = dynamic_cast<frmOptions&>(dialog);
      options.Window().dtbEntryTable.CurCell().LetRow(1);
      options.Window().dtbEntryTable.CurCell().LetColumn(1);
      options.Window().dtbEntryTable.UserSelectListItem(index);
      options.Button(key)->click();
    });
  }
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
  GraphState graphState;
  ProjectLifeCycle life;
  test::AssembledMainWindow window;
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
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(view->viewport()->mapToGlobal(at)),
                      Qt::RightButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &press);
  QApplication::sendEvent(view->viewport(), &release);
  EXPECT_TRUE(window->mnuTaskListPopup->isVisible());
  window->mnuTaskListPopup->hide();
  // A left click is the table's own.
  QMouseEvent left(QEvent::MouseButtonPress, QPointF(at), QPointF(view->viewport()->mapToGlobal(at)),
                   Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &left);
  EXPECT_FALSE(window->mnuTaskListPopup->isVisible());
}

TEST_F(MainWindowTaskCommandsTest, OptionsOkAppliesTheStoredTheme) {
  ChooseThemeInOptions(2, "OK");
  window->mnuToolsOptions->trigger();
  EXPECT_EQ(CurrentThemeIndex(), 2);
  EXPECT_EQ(ReadThemeIndexSetting(9), 2);
  const ColorRef forest = InterfaceTheme().headingBackColor;

  // Cancel undoes the preview of another theme.
  ChooseThemeInOptions(0, "Cancel");
  window->mnuToolsOptions->trigger();
  EXPECT_EQ(CurrentThemeIndex(), 2);
  EXPECT_EQ(InterfaceTheme().headingBackColor, forest);
  SetCurrentThemeIndex(1);
}

// Options OK when the settings file cannot be written (its folder made
// immutable; root too is refused there): the message says that the options
// were not stored, where and why, whether the settings file's lock was made
// before or is the first file the write needs.
TEST_F(MainWindowTaskCommandsTest, OptionsOkSaysWhenTheOptionsCannotBeStored) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can make a folder immutable";
  const std::filesystem::path settings = ProgramSettingsFilePath();
  const std::filesystem::path folder = settings.parent_path();
  for (const bool lockMadeBefore : {true, false}) {
    SCOPED_TRACE(lockMadeBefore ? "lock made before" : "no lock yet");
    std::filesystem::remove(settings.string() + ".lock");
    SaveThemeIndexSetting(1);  // the folder and the settings file
    if (!lockMadeBefore) std::filesystem::remove(settings.string() + ".lock");
    if (std::system(("chattr +i '" + folder.string() + "' 2>/dev/null").c_str()) != 0) {
      GTEST_SKIP() << "chattr is refused here";
    }
    services.messages.messages.clear();
    ChooseThemeInOptions(2, "OK");
    window->mnuToolsOptions->trigger();
    std::system(("chattr -i '" + folder.string() + "'").c_str());
    ASSERT_EQ(services.messages.messages.size(), 1u);
    EXPECT_EQ(services.messages.messages[0].title, "File Write Error");
    EXPECT_EQ(services.messages.messages[0].text,
              "The options could not be stored in the settings file:\r\n" + settings.string() +
                  "\r\n\r\nYou have no permission to write in that folder. They will not be there when the "
                  "program starts again.");
    EXPECT_EQ(ReadThemeIndexSetting(9), 1);
  }
  SetCurrentThemeIndex(1);
}

// Two running copies of the program share the settings file: while this
// copy's Options window is open, another copy's Options OK stores a layout.
struct SharedSettingsCase {
  const char* name;
  int32_t layoutBefore;  // stored before this copy's window opens
  int32_t otherLayout;   // the other copy's OK
  int32_t ownLayout;     // this copy's choice; -1: left as shown
  const char* ownName;   // typed into "Prepared by"; nullptr: none
  const char* layoutAfter;
  const char* paperAfter;
  const char* unitsAfter;
  const char* marginLeftAfter;
  const char* preparedByAfter;
};

class OptionsBesideAnotherCopy : public MainWindowTaskCommandsTest,
                                 public testing::WithParamInterface<SharedSettingsCase> {
 protected:
  static void ChooseLayout(OptionsWindow& options, int32_t index) {
    options.dtbEntryTable.CurCell().LetRow(OptionsWindow::kRowLayout);
    options.dtbEntryTable.CurCell().LetColumn(1);
    options.dtbEntryTable.UserSelectListItem(index);
  }
  // Another copy's Options window, chosen and closed with OK.
  void OtherCopyChooses(int32_t layout) {
    OptionsWindow other(life);
    ChooseLayout(other, layout);
    other.PanelClick(other.PanelNumber("OK"));
  }
};

TEST_P(OptionsBesideAnotherCopy, OkWritesOnlyWhatItsWindowChanged) {
  const SharedSettingsCase& c = GetParam();
  OtherCopyChooses(c.layoutBefore);
  runner.Then([&](QDialog& dialog) {
    auto& options = dynamic_cast<frmOptions&>(dialog);
    OtherCopyChooses(c.otherLayout);
    OptionsWindow& own = options.Window();
    if (c.ownLayout >= 0) ChooseLayout(own, c.ownLayout);
    if (c.ownName != nullptr) {
      DataGrid& grid = own.dtbEntryTable;
      grid.CurCell().LetRow(OptionsWindow::kRowPreparedBy);
      grid.CurCell().LetColumn(1);
      grid.UserKeyPress(8);
      for (const char ch : std::string(c.ownName)) grid.UserKeyPress(ch);
      grid.UserKeyPress(13);
    }
    options.Button("OK")->click();
  });
  window->mnuToolsOptions->trigger();
  ASSERT_EQ(runner.shown.size(), 1u);
  const auto stored = [](const char* name) { return GetRegistryString(ProgramSettingsKey("Report"), name); };
  EXPECT_EQ(stored("StandardLayoutIndex"), c.layoutAfter);
  EXPECT_EQ(stored("PaperSizeIndex"), c.paperAfter);
  EXPECT_EQ(stored("UnitsIndex"), c.unitsAfter);
  EXPECT_EQ(stored("MarginLeft"), c.marginLeftAfter);
  EXPECT_EQ(stored("PreparedBy"), c.preparedByAfter);
  // What a copy started now shows and prints on.
  OptionsWindow fresh(life);
  const PLPageLayoutGroup& page = fresh.PageLayout();
  EXPECT_EQ(std::to_string(page.PaperSizeIndex), c.paperAfter);
  EXPECT_EQ(std::to_string(fresh.LayoutIndex()), c.layoutAfter);
  EXPECT_EQ(std::to_string(CurrentReportSettings().pageSetup.paperSizeIndex), c.paperAfter);
}

INSTANTIATE_TEST_SUITE_P(
    SharedSettingsFile, OptionsBesideAnotherCopy,
    testing::Values(
        // Only "Prepared by" changed here: the other copy's Letter layout stays whole.
        SharedSettingsCase{"NameOnly", 1, 0, -1, "J. Smith", "0", "1", "5", "1.0", "J. Smith"},
        // "User defined" chosen here keeps the page this window read (A4), and
        // goes in with it, not beside the other copy's Letter page.
        SharedSettingsCase{"LayoutChosen", 1, 0, 2, nullptr, "2", "9", "7", "2.5", ""},
        // Nothing changed here: the other copy's layout stays.
        SharedSettingsCase{"NothingChanged", 0, 1, -1, nullptr, "1", "9", "7", "2.5", ""}),
    [](const testing::TestParamInfo<SharedSettingsCase>& info) { return std::string(info.param.name); });

// ---- The custom graph options command and a change of units ----------------------

// A click in the middle of a cell, as the user makes it current.
void Pick(DataGrid& grid, int32_t row, int32_t column) {
  const auto rect = grid.CellRect(row, column);
  ASSERT_TRUE(rect.has_value()) << row << "," << column;
  const float x = float(rect->left + rect->width / 3), y = float(rect->top + rect->height / 2);
  grid.UserMouseDown(kMouseLeft, kShiftNone, x, y);
  grid.UserMouseUp(kMouseLeft, kShiftNone, x, y);
}

class MainWindowGraphOptionsTest : public testing::Test {
 protected:
  void SetUp() override {
    window.Assemble(life, state);
    // A legacy compare file whose speeds are 5, 6 and 7 m/s.
    ProjectObjects other = MakeProjectObjects();
    other.units->LetSpeedIndex(2);
    other.speedPerformance->LetCount(3);
    for (int16_t i = 0; i < 3; ++i) other.speedPerformance->LetSpeed(5 + i, i, -1);
    compareFile = (dir.path() / "sister.vl5").string();
    ExportLegacyVL5File(compareFile, other, TaskListData{});
    services.messages.messages.clear();
  }
  void TearDown() override { window.TakeApart(); }
  clsMVCoordinateGraph& CustomGraph() {
    return *dynamic_cast<ProjectGraphsHolder&>(*life.Open().graphs).graphs->MultipleGraphs[0];
  }

  struct Switch {
    int32_t row;
    int32_t choice;  // 0 Off, 1 On
  };
  // The options window of the toolbar's button, each switch chosen in it as
  // the user chooses it, then OK.
  void ChooseAndOk(const std::vector<Switch>& switches) {
    runner.Then([switches](QDialog& dialog) {
      DataGrid& t = dynamic_cast<frmCustomGraphOptions&>(dialog).Window().dtbGraphData;
      for (const Switch& change : switches) {
        Pick(t, change.row, 1);
        ASSERT_EQ(t.CurCell().Row(), change.row);
        t.UserSelectListItem(change.choice);
      }
      dynamic_cast<frmCustomGraphOptions&>(dialog).Button("OK")->click();
    });
    frmVarnel::Button(window->tlbMainProcess, "GraphOptions")->trigger();
  }
  // The slots whose files the message of the last command names ("File n: "
  // and the path); none when it showed none. Any box but one "Compare Files"
  // message fails the test.
  std::vector<int16_t> NamedSlots(const std::array<std::string, 5>& files) {
    const std::vector<test::RecordedMessage>& shown = services.messages.messages;
    std::vector<int16_t> named;
    if (shown.empty()) return named;
    EXPECT_EQ(shown.size(), 1u) << shown[1].title << "\n" << shown[1].text;
    EXPECT_EQ(shown[0].title, "Compare Files");
    for (int16_t slot = 1; slot <= 4; ++slot) {
      if (shown[0].text.find("File " + std::to_string(slot) + ": " + files[size_t(slot)]) != std::string::npos)
        named.push_back(slot);
    }
    return named;
  }

  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  test::TempDir dir;
  ScriptedModalRunner runner;
  GraphState state;
  ProjectLifeCycle life;
  test::AssembledMainWindow window;
  std::string compareFile;
};

TEST_F(MainWindowGraphOptionsTest, ListChoicesMarkResistanceStaleAndOkReadsTheCompareFiles) {
  state.GraphKind[0] = 1;
  window->SetCustomGraphOptionsButtonEnabled();
  life.SetNeedCalcResistance(false);
  life.SetProjectChanged(false);
  test::ScriptedFileDialogs dialogs;
  dialogs.Choose(compareFile, 1);
  runner.Then([](QDialog& dialog) {
    CustomGraphOptionsWindow& options = dynamic_cast<frmCustomGraphOptions&>(dialog).Window();
    DataGrid& t = options.dtbGraphData;
    Pick(t, CustomGraphOptionsWindow::kRowCompare, 1);
    ASSERT_EQ(t.CurCell().Row(), CustomGraphOptionsWindow::kRowCompare);
    t.UserSelectListItem(1);
    Pick(t, 8, 2);
    ASSERT_EQ(t.CurCell().Row(), 8);
    t.UserClickCellButton();
    dynamic_cast<frmCustomGraphOptions&>(dialog).Button("OK")->click();
  });
  frmVarnel::Button(window->tlbMainProcess, "GraphOptions")->trigger();
  ASSERT_EQ(runner.shown.size(), 1u);
  EXPECT_TRUE(life.NeedCalcResistance());
  EXPECT_TRUE(life.ProjectChanged());
  EXPECT_TRUE(state.OverlaysLoaded);
  ASSERT_EQ(CustomGraph().Series(1).MarkerPointCount, 3);
  EXPECT_NEAR(CustomGraph().Series(1).MarkerX[0], 5 / 0.514444444, 1e-3);  // knots
}

TEST_F(MainWindowGraphOptionsTest, UnitsOkReadsTheCompareFilesAgainInTheNewUnits) {
  state.GraphKind[0] = 1;
  state.CustomGraphSlots[0].SlotFile[1] = compareFile;
  state.CustomGraphSlots[0].SlotLineOn[1] = 1;
  state.MultipleGraphSelection[0] = {0, 0, 0};
  window->ReloadGraphOverlays();
  ASSERT_EQ(CustomGraph().Series(1).LinePointCount, 3);
  EXPECT_NEAR(CustomGraph().Series(1).LineX[2], 7 / 0.514444444, 1e-3);
  window->SetUnitsEditor([](ProjectObjects& set, QWidget*) {
    const std::shared_ptr<clsMVUnits> previous = set.units->CopyClass();
    set.units->LetSpeedIndex(2);
    ConvertProjectToUnits(set, *previous);
    return 1;
  });
  window->mnuEditUnits->trigger();
  EXPECT_NEAR(CustomGraph().Series(1).LineX[2], 7, 1e-9);
  // With the standard graph shown nothing is read.
  state.GraphKind[0] = 0;
  state.CustomGraphSlots[0].SlotFile[1] = (dir.path() / "gone.vl5").string();
  window->mnuEditUnits->trigger();
  EXPECT_EQ(CustomGraph().Series(1).LinePointCount, 3);
}

// The options' OK with the compare files On: each file it cannot read
// gets no points, and one message names each with why, in File > Open's
// words; an empty slot says nothing.
TEST_F(MainWindowGraphOptionsTest, OkNamesEachCompareFileItLeavesOutInOneMessage) {
  const std::string project = test::ReadFileText(std::string(VARNEL_TEST_DATA_DIR) + "/prediction/CoastalShip.mvvl");
  const auto path = [&](const char* name) { return (dir.path() / name).string(); };
  const std::string fifo = path("fifo.mvvl"), zero = path("zero.mvvl"), large = path("large.mvvl"),
                    wide = path("wide.mvvl"), half = path("half.mvvl");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", zero);
  test::WriteFileText(large, "{");
  std::filesystem::resize_file(large, kProjectFileKind.largest + 1);
  std::string utf16 = "\xFF\xFE";
  for (const char c : project) utf16 += {c, '\0'};
  test::WriteFileText(wide, utf16);
  test::WriteFileText(half, project.substr(0, project.size() / 2));
  const std::string notAFile = "The file does not exist or is not a file.";
  struct Round {
    std::array<std::string, 5> files;
    std::vector<std::string> named;  // "File n: path" and why, in order
  };
  const Round rounds[] = {
      {{"", fifo, zero, large, wide},
       {"File 1: " + fifo + "\r\n" + notAFile, "File 2: " + zero + "\r\n" + notAFile,
        "File 3: " + large + "\r\n" +
            FileTooLargeText(kProjectFileKind.largest + 1, kProjectFileKind.name, kProjectFileKind.largest),
        "File 4: " + wide + "\r\nThe file is not a whole project document:", "UTF-16 (little-endian)"}},
      {{"", "", half, "", ""}, {"File 2: " + half + "\r\nThe file is not a whole project document:"}},
  };
  state.GraphKind[0] = 1;
  state.OverlaysLoaded = true;
  window->SetCustomGraphOptionsButtonEnabled();
  for (const Round& round : rounds) {
    state.CustomGraphSlots[0].CompareFilesOn = 1;
    state.CustomGraphSlots[0].SlotFile = round.files;
    state.CustomGraphSlots[0].SlotOn = {1, 1, 1, 1, 1};
    services.messages.messages.clear();
    runner.Then([](QDialog& dialog) { dynamic_cast<frmCustomGraphOptions&>(dialog).Button("OK")->click(); });
    frmVarnel::Button(window->tlbMainProcess, "GraphOptions")->trigger();
    ASSERT_EQ(services.messages.messages.size(), 1u);
    const std::string& text = services.messages.messages[0].text;
    size_t at = 0;
    for (const std::string& named : round.named) {
      at = text.find(named, at);
      ASSERT_NE(at, std::string::npos) << named << "\nin\n" << text;
    }
    for (int16_t slot = 1; slot <= 4; ++slot) {
      if (round.files[size_t(slot)].empty()) {
        EXPECT_EQ(text.find("File " + std::to_string(slot) + ":"), std::string::npos) << slot;
        continue;
      }
      EXPECT_EQ(CustomGraph().Series(slot).LinePointCount, 0) << slot;
      EXPECT_EQ(CustomGraph().Series(slot).MarkerPointCount, 0) << slot;
    }
  }
  EXPECT_TRUE(services.errors.errors.empty());
}

// A compare file whose results hold a negative speed count has no speeds:
// the OK happens, the file draws no points, and no error window shows.
TEST_F(MainWindowGraphOptionsTest, ANegativeSpeedCountInACompareFileIsNoSpeeds) {
  std::string project = test::ReadFileText(std::string(VARNEL_TEST_DATA_DIR) + "/prediction/CoastalShip.mvvl");
  const size_t at = project.find("\"Count\": 8");
  ASSERT_NE(at, std::string::npos);
  project.replace(at, 10, "\"Count\": -5");
  const std::string negative = (dir.path() / "negative.mvvl").string();
  test::WriteFileText(negative, project);
  state.GraphKind[0] = 1;
  state.OverlaysLoaded = true;
  state.CustomGraphSlots[0].CompareFilesOn = 1;
  state.CustomGraphSlots[0].SlotFile[1] = negative;
  state.CustomGraphSlots[0].SlotLineOn[1] = 1;
  state.CustomGraphSlots[0].SlotMarkersOn[1] = 1;
  // Points from before, which the file must replace with none.
  CustomGraph().SetLineData(1, std::vector<double>{1, 2}, std::vector<double>{1, 2}, 2);
  window->SetCustomGraphOptionsButtonEnabled();
  bool closed = false;
  runner.Then([&closed](QDialog& dialog) {
    dynamic_cast<frmCustomGraphOptions&>(dialog).Button("OK")->click();
    closed = dynamic_cast<frmCustomGraphOptions&>(dialog).Window().Unloaded();
  });
  frmVarnel::Button(window->tlbMainProcess, "GraphOptions")->trigger();
  EXPECT_TRUE(closed);
  EXPECT_TRUE(services.errors.errors.empty());
  EXPECT_TRUE(services.messages.messages.empty());
  EXPECT_EQ(CustomGraph().Series(1).LinePointCount, 0);
  EXPECT_EQ(CustomGraph().Series(1).MarkerPointCount, 0);
}

// A change of units reads the compare files again: one it cannot read is
// named, in one message.
TEST_F(MainWindowGraphOptionsTest, UnitsNameAMissingCompareFile) {
  state.GraphKind[0] = 1;
  const std::string gone = (dir.path() / "gone.mvvl").string();
  state.CustomGraphSlots[0].SlotFile[1] = compareFile;
  state.CustomGraphSlots[0].SlotFile[3] = gone;
  state.CustomGraphSlots[0].CompareFilesOn = 1;
  state.CustomGraphSlots[0].SlotOn = {1, 1, 1, 1, 1};
  window->SetUnitsEditor([](ProjectObjects&, QWidget*) { return 1; });
  window->mnuEditUnits->trigger();
  ASSERT_EQ(services.messages.messages.size(), 1u);
  EXPECT_NE(services.messages.messages[0].text.find("File 3: " + gone + "\r\nThe file does not exist or is not a file."),
            std::string::npos)
      << services.messages.messages[0].text;
  EXPECT_EQ(services.messages.messages[0].text.find("File 1"), std::string::npos);
}

// Compare files that cannot be read, in slots the user switched off in the
// options window ("Compare files" Off, or a "File n" switch Off): the OK,
// every Save As after it and a change of units still read them (their
// series lose the points they had) but name only the files of the slots in
// use.
TEST_F(MainWindowGraphOptionsTest, CompareFilesSwitchedOffAreReadButNeverNamed) {
  using Window = CustomGraphOptionsWindow;
  struct Round {
    const char* name;
    std::vector<Switch> switches;  // chosen in the window before OK
    std::vector<int16_t> named;    // the slots the message names, none: no message
  };
  const Round rounds[] = {
      {"compare files off", {{Window::kRowCompare, 0}}, {}},
      {"files 2 and 4 off", {{Window::kRowCompare, 1}, {Window::kRowFile1 + 2, 0}, {Window::kRowFile1 + 6, 0}}, {1, 3}},
      {"all files on", {{Window::kRowFile1 + 2, 1}, {Window::kRowFile1 + 6, 1}}, {1, 2, 3, 4}},
  };
  std::array<std::string, 5> files{};
  for (int16_t slot = 1; slot <= 4; ++slot)
    files[size_t(slot)] = (dir.path() / ("gone" + std::to_string(slot) + ".mvvl")).string();
  state.GraphKind[0] = 1;
  state.OverlaysLoaded = true;
  state.CustomGraphSlots[0].CompareFilesOn = 1;
  state.CustomGraphSlots[0].SlotFile = files;
  state.CustomGraphSlots[0].SlotOn = {1, 1, 1, 1, 1};
  window->SetCustomGraphOptionsButtonEnabled();
  window->SetUnitsEditor([](ProjectObjects&, QWidget*) { return 1; });
  test::ScriptedFileDialogs dialogs;
  for (const Round& round : rounds) {
    SCOPED_TRACE(round.name);
    for (int16_t slot = 1; slot <= 4; ++slot)
      CustomGraph().SetLineData(slot, std::vector<double>{1, 2}, std::vector<double>{1, 2}, 2);
    services.messages.messages.clear();
    ChooseAndOk(round.switches);
    EXPECT_EQ(NamedSlots(files), round.named) << "OK";
    for (int16_t slot = 1; slot <= 4; ++slot) EXPECT_EQ(CustomGraph().Series(slot).LinePointCount, 0) << slot;
    services.messages.messages.clear();
    dialogs.Choose((dir.path() / "saved.mvvl").string(), 0);
    window->mnuFileSaveAs->trigger();
    EXPECT_EQ(NamedSlots(files), round.named) << "Save As";
    services.messages.messages.clear();
    window->mnuEditUnits->trigger();
    EXPECT_EQ(NamedSlots(files), round.named) << "units";
  }
  EXPECT_TRUE(services.errors.errors.empty());
}

// A compare file read with a speed missing between commas raises no box of
// its own (the reader's "Loss of data", the format question): in a slot out
// of use it says nothing at the options' OK, Save As, a change of units or
// a Save As after File > New; in use, the one "Compare Files" message names
// it with the reader's words and the position, beside a UTF-16 file it left
// out.
TEST_F(MainWindowGraphOptionsTest, ACompareFileReadWithAValueLostIsNamedOnlyInTheCompareFilesMessage) {
  using Window = CustomGraphOptionsWindow;
  std::string project = test::ReadFileText(std::string(VARNEL_TEST_DATA_DIR) + "/prediction/CoastalShip.mvvl");
  std::string utf16 = "\xFF\xFE";
  for (const char c : project) utf16 += {c, '\0'};
  const std::string speeds = "\"Speed\": [10,14,", lossy = "\"Speed\": [10,,";
  const size_t at = project.find(speeds);
  ASSERT_NE(at, std::string::npos);
  project.replace(at, speeds.size(), lossy);
  std::array<std::string, 5> files{};
  files[1] = (dir.path() / "lossy.mvvl").string();
  files[2] = (dir.path() / "wide.mvvl").string();
  test::WriteFileText(files[1], project);
  test::WriteFileText(files[2], utf16);
  // The reader's words for the value lost, as File > Open shows them.
  ASSERT_TRUE(life.OpenProjectIntoNewSet(files[1]));
  ASSERT_FALSE(services.messages.messages.empty());
  ASSERT_EQ(services.messages.messages[0].title, "Loss of data");
  const std::string loss = services.messages.messages[0].text;
  EXPECT_NE(loss.find("position " + std::to_string(at + lossy.size() + 1)), std::string::npos) << loss;

  struct Round {
    const char* name;
    std::vector<Switch> switches;  // chosen in the window before OK
    std::vector<int16_t> named;
  };
  const Round rounds[] = {
      {"both in use", {}, {1, 2}},
      {"file 1 off", {{Window::kRowFile1, 0}}, {2}},
      {"compare files off", {{Window::kRowFile1, 1}, {Window::kRowCompare, 0}}, {}},
  };
  state.GraphKind[0] = 1;
  state.OverlaysLoaded = true;
  state.CustomGraphSlots[0].CompareFilesOn = 1;
  state.CustomGraphSlots[0].SlotFile = files;
  state.CustomGraphSlots[0].SlotOn = {1, 1, 1, 1, 1};
  state.CustomGraphSlots[0].SlotLineOn = {1, 1, 1, 1, 1};
  window->SetCustomGraphOptionsButtonEnabled();
  window->SetUnitsEditor([](ProjectObjects&, QWidget*) { return 1; });
  test::ScriptedFileDialogs dialogs;
  const auto expectNamed = [&](const char* command, const std::vector<int16_t>& named) {
    SCOPED_TRACE(command);
    EXPECT_EQ(NamedSlots(files), named);
    const auto names = [&](int16_t slot) { return std::find(named.begin(), named.end(), slot) != named.end(); };
    if (named.empty()) return;
    const std::string& text = services.messages.messages[0].text;
    if (names(1)) {
      EXPECT_NE(text.find("File 1: " + files[1] + "\r\n" + loss), std::string::npos) << text;
    }
    if (names(2)) {
      EXPECT_NE(text.find("File 2: " + files[2] + "\r\nThe file is not a whole project document:"),
                std::string::npos)
          << text;
    }
  };
  for (const Round& round : rounds) {
    SCOPED_TRACE(round.name);
    services.messages.messages.clear();
    ChooseAndOk(round.switches);
    expectNamed("OK", round.named);
    // The file is drawn, its lost speed and all.
    EXPECT_EQ(CustomGraph().Series(1).LinePointCount, 8);
    services.messages.messages.clear();
    dialogs.Choose((dir.path() / "saved.mvvl").string(), 0);
    window->mnuFileSaveAs->trigger();
    expectNamed("Save As", round.named);
    services.messages.messages.clear();
    window->mnuEditUnits->trigger();
    expectNamed("units", round.named);
  }
  life.SetProjectChanged(false);
  window->mnuFileNew->trigger();
  services.messages.messages.clear();
  dialogs.Choose((dir.path() / "new.mvvl").string(), 0);
  window->mnuFileSaveAs->trigger();
  expectNamed("Save As after New", {});
  EXPECT_TRUE(services.errors.errors.empty());
}

// Options, default layout "User defined", Edit...: the page setup refuses
// side margins that leave less than the least printable width and takes
// them once they leave enough; OK stores what it took.
TEST_F(MainWindowTaskCommandsTest, TheDefaultLayoutsPageSetupRefusesSideMarginsThatLeaveTooNarrowAPage) {
  std::vector<std::string> messages, titles;
  int pageSetups = 0;
  // The report library's windows: its page setup and its message boxes.
  Pellora::SetModalRunner([&](QDialog& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
      messages.push_back(box->text().toStdString());
      titles.push_back(box->windowTitle().toStdString());
      return int(QMessageBox::Ok);
    }
    ++pageSetups;
    auto* papers = dialog.findChild<QComboBox*>("cboPapersize");
    papers->setCurrentIndex(papers->findData(int(idPLPapersizeA4)));
    emit papers->activated(papers->currentIndex());
    const auto type = [&](const char* box, const char* text) {
      dialog.findChild<QLineEdit*>(box)->setText(text);
    };
    type("txtTop", "2");
    type("txtBottom", "2");
    type("txtLeft", "5.5");
    type("txtRight", "5.6");  // 21 - 11.1 = 9.9 cm
    dialog.findChild<QPushButton*>("cmdOK")->click();
    EXPECT_NE(dialog.result(), int(QDialog::Accepted));
    type("txtRight", "5.5");  // 10 cm
    dialog.findChild<QPushButton*>("cmdOK")->click();
    return dialog.result();
  });
  runner.Then([](QDialog& dialog) {
    auto& options = dynamic_cast<frmOptions&>(dialog);
    DataGrid& grid = options.Window().dtbEntryTable;
    grid.CurCell().LetRow(OptionsWindow::kRowLayout);
    grid.CurCell().LetColumn(1);
    grid.UserSelectListItem(2);
    grid.CurCell().LetColumn(2);
    grid.UserClickCellButton();
    options.Button("OK")->click();
  });
  window->mnuToolsOptions->trigger();
  Pellora::SetModalRunner(nullptr);
  EXPECT_EQ(pageSetups, 1);
  EXPECT_EQ(titles, std::vector<std::string>{"Page Setup error"});
  EXPECT_EQ(messages, std::vector<std::string>{"The left and right margins leave less than the smallest "
                                               "printable width, 10.0 cm. Please correct."});
  const auto stored = [](const char* name) { return GetRegistryString(ProgramSettingsKey("Report"), name); };
  EXPECT_EQ(stored("StandardLayoutIndex"), "2");
  EXPECT_EQ(stored("PaperSizeIndex"), "9");
  EXPECT_EQ(stored("MarginLeft"), "5.5");
  EXPECT_EQ(stored("MarginRight"), "5.5");
}

}  // namespace
}  // namespace varnel
