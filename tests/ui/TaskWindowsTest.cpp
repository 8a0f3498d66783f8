// The task edit window, the task list selection window with its ".task"
// files, and the task table's pop-up commands, on the grid model and on
// screen through the modal seam.
#include <gtest/gtest.h>

#include <QDialog>
#include <QProcess>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/TaskListFile.h"
#include "platform/DataGridClipboard.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "shell/TaskListTable.h"
#include "support/HostileFiles.h"
#include "support/TestServices.h"
#include "support/qt/EventWait.h"
#include "ui/TaskEditWindow.h"
#include "ui/TaskListCommands.h"
#include "ui/TaskPromptWindow.h"
#include "ui/UiTestSupport.h"
#include "ui/frmTaskEdit.h"
#include "ui/frmTaskPrompt.h"

namespace varnel {
namespace {

constexpr int16_t kEnter = 13;

void Type(DataGrid& grid, int32_t row, const std::string& text) {
  grid.CurCell().LetRow(row);
  grid.CurCell().LetColumn(1);
  for (const char c : text) grid.UserKeyPress(static_cast<int16_t>(static_cast<unsigned char>(c)));
  grid.UserKeyPress(kEnter);
}

// Backspace opens the editor on an empty text, then the new text.
void Replace(DataGrid& grid, int32_t row, const std::string& text) {
  grid.CurCell().LetRow(row);
  grid.CurCell().LetColumn(1);
  grid.UserKeyPress(8);
  for (const char c : text) grid.UserKeyPress(static_cast<int16_t>(static_cast<unsigned char>(c)));
  grid.UserKeyPress(kEnter);
}

void Choose(DataGrid& grid, int32_t row, int32_t index) {
  grid.CurCell().LetRow(row);
  grid.CurCell().LetColumn(1);
  grid.UserSelectListItem(index);
}

struct TaskTables : ::testing::Test {
  test::ThemeLoaded theme;
  test::ScopedTestServices services;
  TaskListTable table;
  TaskListData list;

  void SetUp() override { SetTaskSortMode(2); }
  void TearDown() override { SetTaskSortMode(2); }
  // A table holding `count` tasks "Task 1" ... of type "Data", to do.
  void Fill(int16_t count) {
    list.Count = count;
    for (int16_t i = 0; i < count; ++i) {
      list.Items[static_cast<size_t>(i)] = {"ToDo", "Data", "Task " + std::to_string(i + 1), "", 0};
    }
    table.InitializeTaskListTable(list);
  }
  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const auto& message : services.messages.messages) titles.push_back(message.text);
    return titles;
  }
  int32_t RowOf(const std::string& task) {
    for (int32_t row = 0; row < table.dtbTaskList.RowCount(); ++row) {
      if (table.dtbTaskList.Cell(row, TaskListTable::kColTask).Text() == task) return row;
    }
    return -1;
  }
};

// ---- The task edit window ----------------------------------------------------

TEST_F(TaskTables, OkChecksTheTextAndTheTypeBeforeWriting) {
  struct Case {
    const char* name;
    const char* typed;   // nullptr: left as loaded
    int32_t typeIndex;   // -1: none chosen
    const char* message;
  };
  const Case cases[] = {
      {"placeholder", nullptr, 2, "Invalid task text."},
      {"empty", "", 2, "Invalid task text."},
      {"no type", "Check drawings", -1, "Select task type."},
  };
  for (const Case& c : cases) {
    Fill(0);
    services.messages.messages.clear();
    table.dtbTaskList.CurCell().LetRow(1);
    TaskEditWindow window(table, kTaskPromptAdd);
    if (c.typed) Replace(window.dtbParams, 3, c.typed);
    if (c.typeIndex >= 0) Choose(window.dtbParams, 2, c.typeIndex);
    window.PanelClick(window.PanelNumber("OK"));
    EXPECT_EQ(Titles(), std::vector<std::string>{c.message}) << c.name;
    EXPECT_FALSE(window.Unloaded()) << c.name;
    EXPECT_FALSE(window.TableChanged()) << c.name;
    if (c.typed && *c.typed) {
      EXPECT_EQ(window.dtbParams.Cell(3, 1).Text(), c.typed) << c.name;
    }
    EXPECT_EQ(table.dtbTaskList.Cell(1, TaskListTable::kColTask).Text(), "") << c.name;
  }
}

TEST_F(TaskTables, OkWritesTheRowWithoutBarsWithPictureColoursAndSortKey) {
  struct Case {
    int16_t sortMode;
    int32_t status;  // 0 to do, 1 done
    int32_t type;
    const char* key;
  };
  const Case cases[] = {{1, 0, 4, "50"}, {1, 1, 0, "44"}, {2, 1, 3, "40"}, {2, 0, 1, "50"}, {3, 0, 1, "0"}};
  for (const Case& c : cases) {
    Fill(1);
    SetTaskSortMode(c.sortMode);
    table.dtbTaskList.CurCell().LetRow(2);
    TaskEditWindow window(table, kTaskPromptAdd);
    EXPECT_EQ(window.Caption(), "Add task");
    Choose(window.dtbParams, 1, c.status);
    Choose(window.dtbParams, 2, c.type);
    Replace(window.dtbParams, 3, "Fair | lines");
    Type(window.dtbParams, 4, "a|b");
    window.PanelClick(window.PanelNumber("OK"));
    ASSERT_TRUE(window.Unloaded());
    EXPECT_TRUE(window.TableChanged());
    const int32_t row = RowOf("Fair  lines");
    ASSERT_GE(row, 0) << c.sortMode;
    DataGrid& t = table.dtbTaskList;
    EXPECT_EQ(t.Cell(row, TaskListTable::kColNotes).Text(), "ab");
    EXPECT_EQ(t.Cell(row, TaskListTable::kColStatus).Picture(),
              c.status == 1 ? TaskListTable::kImageDone : TaskListTable::kImageToDo);
    EXPECT_EQ(t.Cell(row, TaskListTable::kColTask).ForeColor(),
              c.status == 1 ? InterfaceTheme().readOnlyTextColor : InterfaceTheme().editTextColor);
    const char* types[] = {"File", "Data", "Calc", "Report", "Other"};
    EXPECT_EQ(t.Cell(row, TaskListTable::kColType).Text(), types[c.type]);
    EXPECT_EQ(t.Cell(row, TaskListTable::kColPriority).Text(), c.key) << c.sortMode << " " << c.type;
    EXPECT_TRUE(t.SortEnabled());
  }
}

// A pasted text is the one OK writes, as a typed one is.
TEST_F(TaskTables, PastedTextsAreTheOnesOkWrites) {
  Fill(0);
  table.dtbTaskList.CurCell().LetRow(1);
  TaskEditWindow window(table, kTaskPromptAdd);
  Choose(window.dtbParams, 2, 1);
  for (const auto& [row, clipboard] : {std::pair{3, "Check drawings\tx\r\ny"}, {4, "From the yard"}}) {
    window.dtbParams.CurCell().LetRow(row);
    window.dtbParams.CurCell().LetColumn(1);
    SetClipboardText(clipboard);
    window.dtbParams.UserPaste();
  }
  EXPECT_EQ(window.dtbParams.Cell(3, 1).Text(), "Check drawings");
  window.PanelClick(window.PanelNumber("OK"));
  ASSERT_TRUE(window.Unloaded());
  const int32_t row = RowOf("Check drawings");
  ASSERT_GE(row, 0);
  EXPECT_EQ(table.dtbTaskList.Cell(row, TaskListTable::kColNotes).Text(), "From the yard");
}

TEST_F(TaskTables, EditOnThePromptRowOfAnEmptyListWritesThere) {
  Fill(0);
  table.dtbTaskList.CurCell().LetRow(0);
  TaskEditWindow window(table, kTaskPromptEdit);
  EXPECT_EQ(window.Caption(), "Edit task");
  EXPECT_EQ(window.dtbParams.Cell(3, 1).Text(), "Enter a task...");
  EXPECT_EQ(window.dtbParams.Cell(2, 1).Text(), "Select a type...");
  EXPECT_EQ(window.dtbParams.Cell(1, 1).Text(), "To do");
  Choose(window.dtbParams, 2, 0);
  Replace(window.dtbParams, 3, "Backup");
  window.PanelClick(window.PanelNumber("OK"));
  EXPECT_EQ(RowOf("Backup"), 0);
  EXPECT_EQ(RowOf(TaskListTable::kPromptText), -1);
}

TEST_F(TaskTables, TypingIntoStatusOrTypeChangesNothing) {
  Fill(1);
  table.dtbTaskList.CurCell().LetRow(RowOf("Task 1"));
  TaskEditWindow window(table, kTaskPromptEdit);
  for (const int32_t row : {1, 2}) {
    const std::string before = window.dtbParams.Cell(row, 1).Text();
    Type(window.dtbParams, row, "Xyz");
    EXPECT_EQ(window.dtbParams.Cell(row, 1).Text(), before);
  }
  EXPECT_EQ(window.StatusIndex(), 0);
  EXPECT_EQ(window.TypeIndex(), 1);
  // A click on a caption moves to the value of the same row.
  const auto rect = window.dtbParams.CellRect(4, 0);
  ASSERT_TRUE(rect.has_value());
  window.dtbParams.UserMouseDown(kMouseLeft, kShiftNone, float(rect->left + 30), float(rect->top + 30));
  window.dtbParams.UserMouseUp(kMouseLeft, kShiftNone, float(rect->left + 30), float(rect->top + 30));
  EXPECT_EQ(window.dtbParams.CurCell().Row(), 4);
  EXPECT_EQ(window.dtbParams.CurCell().Column(), 1);
}

TEST_F(TaskTables, DeleteAsksAndOnlyOkBlanksTheRow) {
  for (const MessageAnswer answer : {MessageAnswer::Cancel, MessageAnswer::Ok}) {
    Fill(2);
    const int32_t row = RowOf("Task 2");
    table.dtbTaskList.CurCell().LetRow(row);
    TaskEditWindow window(table, kTaskPromptDelete);
    EXPECT_EQ(window.Caption(), "Delete task");
    EXPECT_TRUE(window.dtbParams.Cell(3, 1).Locked());
    services.messages.answers = {answer};
    services.messages.messages.clear();
    window.PanelClick(window.PanelNumber("Delete"));
    ASSERT_EQ(services.messages.messages.size(), 1u);
    EXPECT_EQ(services.messages.messages[0].title, "Delete task");
    EXPECT_EQ(services.messages.messages[0].text, "Are you sure you want to delete this task?");
    EXPECT_TRUE(window.Unloaded());
    const bool deleted = answer == MessageAnswer::Ok;
    EXPECT_EQ(window.TableChanged(), deleted);
    EXPECT_EQ(RowOf("Task 2") == -1, deleted);
    EXPECT_EQ(RowOf("Task 1") >= 0, true);
  }
}

// ---- The pop-up commands --------------------------------------------------------

struct TaskCommandsOnScreen : TaskTables {
  ScriptedModalRunner runner;
};

TEST_F(TaskCommandsOnScreen, AddOnAnEmptyListSkipsThePromptRowAndOpensAddTask) {
  Fill(0);
  QImage shot;
  int32_t editedRow = -1;
  runner.Then([&](QDialog& dialog) {
    auto& window = dynamic_cast<frmTaskEdit&>(dialog);
    editedRow = window.Window().TableRow();
    Choose(window.Window().dtbParams, 2, 2);
    Replace(window.Window().dtbParams, 3, "Run prediction");
    shot = test::SaveScreenshot(window, "task-edit.png");
    window.Button("OK")->click();
  });
  EXPECT_TRUE(TaskListAdd(table));
  ASSERT_EQ(runner.shown.size(), 1u);
  EXPECT_EQ(runner.shown[0].title, "Add task");
  EXPECT_EQ(editedRow, 1);
  EXPECT_GE(RowOf("Run prediction"), 0);
  EXPECT_GE(RowOf(TaskListTable::kPromptText), 0);  // stays until the table is filled again
  ASSERT_FALSE(shot.isNull());
  EXPECT_GT(shot.width(), 300);
  EXPECT_GT(shot.height(), 150);
}

TEST_F(TaskCommandsOnScreen, AddPicksTheFirstEmptyRowAndAFullTableOpensNothing) {
  Fill(3);
  table.dtbTaskList.Cell(5, TaskListTable::kColTask).LetText("Far down");
  runner.Then([](QDialog& dialog) { dialog.reject(); });  // the close box
  EXPECT_FALSE(TaskListAdd(table));
  EXPECT_EQ(table.dtbTaskList.CurCell().Row(), 3);

  Fill(kMaxTaskCount);
  runner.shown.clear();
  EXPECT_FALSE(TaskListAdd(table));
  EXPECT_TRUE(runner.shown.empty());
  EXPECT_EQ(Titles(), std::vector<std::string>{"The task list is full."});
}

TEST_F(TaskCommandsOnScreen, NewAsksBySetUpOrOverwriteAndNoChangesNothing) {
  for (const int16_t count : {0, 2}) {
    Fill(count);
    services.messages.messages.clear();
    services.messages.answers = {MessageAnswer::No};
    EXPECT_FALSE(TaskListNew(table, list));
    ASSERT_EQ(services.messages.messages.size(), 1u);
    const auto& asked = services.messages.messages[0];
    EXPECT_EQ(asked.title, count == 0 ? "Task list" : " Task list");
    EXPECT_EQ(asked.text, count == 0 ? "Do you want to set up your task list from a set of standard lists?"
                                     : "Do you want to overwrite the current task list with a standard task "
                                       "list from a set of standard lists?");
    EXPECT_TRUE(runner.shown.empty());
    EXPECT_EQ(list.Count, count);
  }
}

// ---- The task list selection window and ".task" files ------------------------------

TEST_F(TaskTables, OkOnNoneLeavesTheEmptyListAndThePromptRow) {
  Fill(3);
  TaskPromptWindow window(table, list);
  EXPECT_EQ(window.dtbTaskLists.RowCount(), 5);
  EXPECT_EQ(window.dtbTaskLists.Cell(4, 0).Text(), "Model test entry");
  window.PanelClick(window.PanelNumber("OK"));
  EXPECT_TRUE(window.ListReplaced());
  EXPECT_EQ(list.Count, 1);
  EXPECT_EQ(list.Items[0].Task, "");
  EXPECT_EQ(RowOf(TaskListTable::kPromptText), 0);
  EXPECT_EQ(RowOf("Task 1"), -1);
}

TEST_F(TaskTables, QuickPropellerSizingReplacesTheWholeList) {
  Fill(3);
  SetTaskSortMode(1);
  TaskPromptWindow window(table, list);
  window.dtbTaskLists.CurCell().LetRow(2);
  EXPECT_EQ(window.dtbListDetails.RowCount(), 13);
  EXPECT_EQ(window.dtbListDetails.Cell(6, 1).Text(), "07. Edit Propulsion results for WFT, THD, EFFR");
  window.PanelClick(window.PanelNumber("OK"));
  EXPECT_EQ(list.Count, 13);
  EXPECT_EQ(TaskSortMode(), 2);
  for (int16_t i = 0; i < 13; ++i) {
    EXPECT_EQ(list.Items[static_cast<size_t>(i)].Status, "ToDo");
    EXPECT_EQ(list.Items[static_cast<size_t>(i)].Priority, 50);
  }
  EXPECT_EQ(RowOf("Task 1"), -1);
  EXPECT_GE(RowOf("13. Backup files"), 0);
  EXPECT_EQ(table.dtbTaskList.Cell(RowOf("13. Backup files"), TaskListTable::kColPriority).Text(), "50");
}

TEST_F(TaskTables, OkWithoutAListChosenClearsTheTableFirst) {
  Fill(2);
  TaskPromptWindow window(table, list);
  window.LetSelectedListIndex(-1);
  window.PanelClick(window.PanelNumber("OK"));
  EXPECT_EQ(Titles(), std::vector<std::string>{"Select task list."});
  EXPECT_FALSE(window.Unloaded());
  EXPECT_EQ(RowOf("Task 1"), -1);
  EXPECT_EQ(list.Count, 2);
}

TEST(StandardTaskLists, KeepTheirTextsAsWritten) {
  const int16_t counts[] = {17, 13, 17, 15};
  for (int32_t n = 1; n <= 4; ++n) {
    TaskListData list;
    FillStandardTaskList(list, n);
    EXPECT_EQ(list.Count, counts[n - 1]) << n;
  }
  TaskListData model;
  FillStandardTaskList(model, 4);
  EXPECT_EQ(model.Items[12].Notes,
            "Enable Edit results mode. If self-propelled test was performed, enter hull-porpulsor test data into "
            "the results spreadsheet. [Analysis: Edit results mode]");
  TaskListData standard;
  FillStandardTaskList(standard, 1);
  EXPECT_EQ(standard.Items[7].Notes, "Define margins to be use for the resistance prediction. [Edit : Margin]");
  EXPECT_EQ(standard.Items[7].Type, "Data");
  EXPECT_EQ(StandardTaskListName(3), "Sea trial analysis");
}

struct TaskFilesOnScreen : TaskTables {
  ScriptedModalRunner runner;
  test::ScriptedFileDialogs dialogs;
  test::TempDir dir;
  std::string Path(const std::string& name) const { return (dir.path() / name).string(); }
};

std::string Jq(const std::string& filter, const std::string& path) {
  QProcess jq;
  jq.start("jq", {"-r", QString::fromStdString(filter), QString::fromStdString(path)});
  if (!jq.waitForFinished(test::kHangSafetyNetMs) || jq.exitCode() != 0) {
    ADD_FAILURE() << "jq failed (Debian package jq): " << jq.readAllStandardError().toStdString();
    return {};
  }
  return jq.readAllStandardOutput().trimmed().toStdString();
}

TEST_F(TaskFilesOnScreen, ModelTestEntryExportsAndImportsBack) {
  Fill(0);
  const std::string file = Path("model.task");
  dialogs.Choose(file);
  dialogs.Choose(file);
  QImage shot;
  runner.Then([&](QDialog& dialog) {
    auto& window = dynamic_cast<frmTaskPrompt&>(dialog);
    window.Window().dtbTaskLists.CurCell().LetRow(4);
    window.Button("Export")->click();
    window.Button("Import")->click();
    shot = test::SaveScreenshot(window, "task-prompt.png");
    window.Button("OK")->click();
  });
  EXPECT_TRUE(ShowTaskPrompt(table, list));
  ASSERT_EQ(runner.shown.size(), 1u);
  EXPECT_EQ(runner.shown[0].title, "Task list selection");
  ASSERT_EQ(dialogs.requests.size(), 2u);
  EXPECT_EQ(dialogs.requests[0].title, "Save task list file");
  EXPECT_EQ(dialogs.requests[0].defaultExtension, "task");
  EXPECT_EQ(dialogs.requests[0].filters[0].description, "task list files (*.task)");
  EXPECT_EQ(Jq("keys | join(\",\")", file), "TaskList");
  EXPECT_EQ(Jq(".TaskList.Count", file), "15");
  EXPECT_EQ(Jq("[.TaskList | keys[] | select(. != \"Count\") | tonumber] | sort | map(tostring) | join(\",\")", file),
            "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14");
  EXPECT_EQ(Jq(".TaskList[\"12\"].Task", file), "13. Enter test data");
  EXPECT_EQ(Jq("[.TaskList[\"0\"] | keys[]] | sort | join(\",\")", file), "Notes,Status,Task,Type");
  // The import showed the same tasks under a sixth row named after the file.
  EXPECT_EQ(list.Count, 15);
  EXPECT_EQ(list.Items[14].Task, "15. Backup file");
  EXPECT_GE(RowOf("14. Save ship object file"), 0);
  ASSERT_FALSE(shot.isNull());
  EXPECT_GT(shot.width(), 500);
}

TEST_F(TaskFilesOnScreen, AnExportThatCannotWriteSaysSo) {
  Fill(0);
  TaskPromptWindow window(table, list);
  window.dtbTaskLists.CurCell().LetRow(1);
  const std::string target = Path("no folder/list.task");
  dialogs.Choose(target);
  window.PanelClick(window.PanelNumber("Export"));
  EXPECT_EQ(Titles(), std::vector<std::string>{"An error occured exporting the task list file."});
  EXPECT_FALSE(std::filesystem::exists(target));
  EXPECT_FALSE(window.Unloaded());
}

TEST_F(TaskFilesOnScreen, ImportCutsFortyTasksToTheTableAndRefusesBadFiles) {
  Fill(0);
  const std::string forty = Path("forty.task");
  {
    std::ofstream out(forty);
    out << "{\"TaskList\": {\"Count\": 40";
    for (int i = 0; i < 40; ++i) {
      out << ", \"" << i << "\": {\"Status\": \"ToDo\", \"Type\": \"Data\", \"Task\": \"T" << i
          << "\", \"Notes\": \"\"}";
    }
    out << "}}";
  }
  const std::string noBlock = Path("other.task");
  std::ofstream(noBlock) << "{\"Project\": {}}";
  TaskPromptWindow window(table, list);
  struct Case {
    std::string path;
    bool read;
  };
  for (const Case& c : {Case{forty, true}, Case{noBlock, false}, Case{Path("missing.task"), false}}) {
    services.messages.messages.clear();
    dialogs.Choose(c.path);
    window.PanelClick(window.PanelNumber("Import"));
    if (c.read) {
      EXPECT_TRUE(services.messages.messages.empty());
    } else {
      ASSERT_EQ(services.messages.messages.size(), 1u) << c.path;
      EXPECT_EQ(services.messages.messages[0].title, "Task list import error");
      EXPECT_EQ(services.messages.messages[0].text,
                "An error occured importing the task list file.\r\n\r\nMissing: \"TaskList\" [Group]");
    }
    // A refused file leaves the last import on show.
    EXPECT_EQ(window.TaskListName(5), "forty.task");
    EXPECT_EQ(window.dtbTaskLists.RowCount(), 6);
    EXPECT_EQ(window.dtbListDetails.RowCount(), kMaxTaskCount);
    EXPECT_EQ(window.ImportedTaskList().Count, 29);
  }
}

// A task list file a text editor wrote in UTF-8 (with and without the
// byte-order mark) shows its tasks as written, and OK takes them so; a
// file larger than any task list file is refused unread with its size.
TEST_F(TaskFilesOnScreen, AUtf8FileShowsItsTasksAndAHugeFileIsRefused) {
  Fill(0);
  const std::string task = "\u00DCberpr\u00FCfung \u00E4 \u00DF \u20AC";
  const std::string text = "{\"TaskList\": {\"Count\": 1, \"0\": {\"Status\": \"ToDo\", \"Type\": \"Data\", "
                           "\"Task\": \"" + task + "\", \"Notes\": \"\"}}}";
  TaskPromptWindow window(table, list);
  for (const std::string& bytes : {text, "\xEF\xBB\xBF" + text}) {
    const std::string path = Path("utf8.task");
    std::ofstream(path, std::ios::binary) << bytes;
    services.messages.messages.clear();
    dialogs.Choose(path);
    window.PanelClick(window.PanelNumber("Import"));
    EXPECT_TRUE(services.messages.messages.empty()) << services.messages.messages[0].text;
    EXPECT_EQ(window.ImportedTaskList().Items[0].Task, task);
    EXPECT_EQ(window.dtbListDetails.Cell(0, 1).Text(), task);
  }
  const std::string huge = Path("huge.task");
  ASSERT_TRUE(test::MakeSparseFile(huge, std::uintmax_t{1} << 30));
  services.messages.messages.clear();
  dialogs.Choose(huge);
  window.PanelClick(window.PanelNumber("Import"));
  ASSERT_EQ(services.messages.messages.size(), 1u);
  EXPECT_EQ(services.messages.messages[0].title, "Task list import error");
  EXPECT_NE(services.messages.messages[0].text.find(
                "The file is 1,073,741,824 bytes long; a task list file is never longer than 67,108,864 bytes."),
            std::string::npos)
      << services.messages.messages[0].text;
  EXPECT_EQ(window.ImportedTaskList().Items[0].Task, task);
}

// A task list file in UTF-16 (either byte order, with or without the mark)
// is refused as before, and the message names its encoding; the last
// import stays.
TEST_F(TaskFilesOnScreen, AUtf16FileIsRefusedNamingItsEncoding) {
  Fill(0);
  const std::string text = "{\"TaskList\": {\"Count\": 1, \"0\": {\"Status\": \"ToDo\", \"Type\": \"Data\", "
                           "\"Task\": \"Check the jet\", \"Notes\": \"\"}}}";
  const auto utf16 = [&](bool bigEndian, bool mark) {
    std::string bytes = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (const char c : text) {
      bytes += bigEndian ? '\0' : c;
      bytes += bigEndian ? c : '\0';
    }
    return bytes;
  };
  TaskPromptWindow window(table, list);
  const struct {
    std::string bytes;
    const char* encoding;
  } cases[] = {{utf16(false, false), "UTF-16 (little-endian)"},
               {utf16(true, false), "UTF-16 (big-endian)"},
               {utf16(false, true), "UTF-16 (little-endian)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.encoding);
    const std::string path = Path("wide.task");
    std::ofstream(path, std::ios::binary) << c.bytes;
    services.messages.messages.clear();
    dialogs.Choose(path);
    window.PanelClick(window.PanelNumber("Import"));
    ASSERT_EQ(services.messages.messages.size(), 1u);
    EXPECT_EQ(services.messages.messages[0].title, "Task list import error");
    EXPECT_NE(services.messages.messages[0].text.find("\r\nThe file is written in " + std::string(c.encoding) +
                                                      "; a task list file is 8-bit text of the Windows code page "
                                                      "or UTF-8.\r\n"),
              std::string::npos)
        << services.messages.messages[0].text;
    EXPECT_EQ(window.ImportedTaskList().Count, 0);
  }
}

// A task imported from a UTF-8 file whose letters, written in the code
// page, are bytes that form UTF-8 ("Ã©" is the code of "é", "ï»¿" that of
// the byte-order mark): exported and imported again, it is the same task.
TEST_F(TaskFilesOnScreen, AnExportedTaskListImportsAsItWasExported) {
  Fill(0);
  TaskPromptWindow window(table, list);
  for (const std::string task :
       {"\u00C3\u00A9tude \u00C2\u00B0 (\u00C3\u00BCber)", "\u00EF\u00BB\u00BFCheck the jet"}) {
    SCOPED_TRACE(task);
    const std::string utf8 = Path("utf8.task");
    std::ofstream(utf8, std::ios::binary)
        << "{\"TaskList\": {\"Count\": 1, \"0\": {\"Status\": \"ToDo\", \"Type\": \"Data\", "
        << "\"Task\": \"" << task << "\", \"Notes\": \"\"}}}";
    dialogs.Choose(utf8);
    window.PanelClick(window.PanelNumber("Import"));
    ASSERT_EQ(window.ImportedTaskList().Items[0].Task, task);
    const std::string exported = Path("exported.task");
    dialogs.Choose(exported);
    window.PanelClick(window.PanelNumber("Export"));
    dialogs.Choose(exported);
    window.PanelClick(window.PanelNumber("Import"));
    EXPECT_TRUE(services.messages.messages.empty());
    EXPECT_EQ(window.TaskListName(5), "exported.task");
    EXPECT_EQ(window.ImportedTaskList().Items[0].Task, task);
    EXPECT_EQ(window.dtbListDetails.Cell(0, 1).Text(), task);
  }
}

// A task of the wrong kind (a list where the type belongs, a null where the
// task belongs, a list where a task belongs) is named in the import's
// message with its block and key, never in the error window; the file is
// refused and the last import stays on show.
TEST_F(TaskFilesOnScreen, AValueOfTheWrongKindIsNamedAndTheFileRefused) {
  Fill(0);
  std::ifstream in(std::string(VARNEL_TEST_DATA_DIR) + "/model/WaterjetProject.mvvl", std::ios::binary);
  const std::string project((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string good = Path("good.task");
  std::ofstream(good, std::ios::binary) << project;
  TaskPromptWindow window(table, list);
  dialogs.Choose(good);
  window.PanelClick(window.PanelNumber("Import"));
  ASSERT_TRUE(services.messages.messages.empty());
  ASSERT_EQ(window.ImportedTaskList().Items[0].Task, "Check the jet");
  const struct {
    const char* from;
    const char* to;
    const char* named;
  } cases[] = {
      {"\"Type\": \"Calc\"", "\"Type\": []", "TaskList \"Type\" [String: wrong type: list]"},
      {"\"Task\": \"Check the jet\"", "\"Task\": null", "TaskList \"Task\" [String: wrong type: null]"},
      {"\"0\": {", "\"0\": [], \"x\": {", "Reading [TaskList] block: Type mismatch"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    std::string text = project;
    const size_t at = text.find(c.from, text.find("\"TaskList\""));
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string(c.from).size(), c.to);
    const std::string damaged = Path("damaged.task");
    std::ofstream(damaged, std::ios::binary) << text;
    services.messages.messages.clear();
    dialogs.Choose(damaged);
    window.PanelClick(window.PanelNumber("Import"));
    EXPECT_TRUE(services.errors.errors.empty());
    ASSERT_EQ(services.messages.messages.size(), 1u);
    EXPECT_EQ(services.messages.messages[0].title, "Task list import error");
    EXPECT_EQ(services.messages.messages[0].text,
              std::string("An error occured importing the task list file.\r\n\r\n") + c.named);
    EXPECT_EQ(window.TaskListName(5), "good.task");
    EXPECT_EQ(window.ImportedTaskList().Items[0].Task, "Check the jet");
  }
}

}  // namespace
}  // namespace varnel
