#include "model/TaskList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/FileRead.h"
#include "core/VbFormat.h"
#include "model/TaskListFile.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

std::string TaskObjects(int from, int to) {
  std::string text;
  for (int i = from; i < to; ++i) {
    text += ", \"" + std::to_string(i) + "\": {\"Status\": \"ToDo\", \"Type\": \"Data\", \"Task\": \"t" +
            std::to_string(i) + "\", \"Notes\": \"n\"}";
  }
  return text;
}

struct ReadCase {
  const char* name;
  std::string document;
  int16_t count;
  int32_t result;
  std::string errors;
};

// The "TaskList" block as the readers take it, one row per edge of the layout.
TEST(TaskListBlock, ReadsBothLayoutsWithinTheLimits) {
  const ReadCase cases[] = {
      {"Count 40 with 40 task objects reads 29 tasks",
       "{\"TaskList\": {\"Count\": 40" + TaskObjects(0, 40) + "}}", 29, 1, ""},
      {"Count 0 and no other key reads nothing and reports nothing",
       R"({"TaskList": {"Count": 0}})", 0, 1, ""},
      {"a negative Count reads nothing", R"({"TaskList": {"Count": -3, "0": {}}})", 0, 1, ""},
      {"no block: empty list, one line, the missing tags hidden", R"({"Hull": {}})", 0, 0,
       "Missing: \"TaskList\" [Group]"},
      {"a task without its texts: empty texts, a line each",
       R"({"TaskList": {"Count": 1, "0": {"Status": "Done"}}})", 1, 0,
       "TaskList \"Type\" [String]\r\nTaskList \"Task\" [String]\r\nTaskList \"Notes\" [String]"},
      {"older layout: arrays cut to the shorter of array and Count",
       R"({"TaskList": {"Count": 3, "Status": ["Done", "ToDo", "ToDo"], "Type": ["File", "Calc"],
           "Task": ["a", "b", "c", "d"], "Notes": ["x", "y", "z"]}})",
       3, 1, ""},
      {"a Count beyond 16 bits is a line of its key, not a run-time error",
       R"({"TaskList": {"Count": 99999, "0": {}}})", 0, 0, "TaskList \"Count\" [Integer: Overflow]"},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::ScopedTestServices services;
    clsMVFileJSON file;
    file.ParseDocument(c.document);
    TaskListData list;
    JsonTablePtr parent;
    EXPECT_EQ(ReadTaskListBlock(list, file, parent), c.result);
    EXPECT_EQ(list.Count, c.count);
    EXPECT_EQ(file.GetParserErrors(), c.errors);
    EXPECT_EQ(parent, file.ParsedTable());
    EXPECT_TRUE(services.errors.errors.empty());
  }
}

TEST(TaskListBlock, OlderLayoutAndLargeCountsFillTheItems) {
  clsMVFileJSON file;
  file.ParseDocument(R"({"TaskList": {"Count": 3, "Status": ["Done", "ToDo", "ToDo"],
      "Type": ["File", "Calc"], "Task": ["a", "b", "c", "d"], "Notes": ["x", "y", "z"]}})");
  TaskListData list;
  list.Items[2].Type = "old";
  JsonTablePtr parent;
  ReadTaskListBlock(list, file, parent);
  EXPECT_EQ(list.Items[0].Status, "Done");
  EXPECT_EQ(list.Items[1].Type, "Calc");
  EXPECT_EQ(list.Items[2].Type, "old");  // the array ended: the item keeps its value
  EXPECT_EQ(list.Items[2].Task, "c");
  EXPECT_EQ(list.Items[2].Notes, "z");

  // More tasks counted than held: empty task objects are added to the document.
  file.ParseDocument(R"({"TaskList": {"Count": 3, "0": {"Status": "ToDo", "Type": "File",
      "Task": "a", "Notes": ""}}})");
  file.LetHideError(true);
  ReadTaskListBlock(list, file, parent = nullptr);
  EXPECT_EQ(list.Count, 3);
  const JsonTablePtr block = file.ParsedTable()->Item("TaskList").AsTable();
  EXPECT_TRUE(block->Item("2").IsTable());
  EXPECT_EQ(list.Items[2].Task, "");
}

TEST(TaskListBlock, WritingFewerTasksKeepsTheLaterObjectsAndForeignTags) {
  test::ScopedTestServices services;
  clsMVFileJSON file;
  file.ParseDocument("{\"TaskList\": {\"Count\": 5" + TaskObjects(0, 5) + "}}");
  file.ParsedTable()->Item("TaskList").AsTable()->Item("0").AsTable()->Add("Owner", JsonValue::MakeText("Ann"));
  TaskListData list;
  list.Count = 2;
  list.Items[0] = {"Done", "File", "Save", "", 0};
  list.Items[1] = {"ToDo", "Report", "Print", "soon", 0};
  JsonTablePtr parent;
  EXPECT_EQ(WriteTaskListBlock(list, file, parent), 1);
  const JsonTablePtr block = file.ParsedTable()->Item("TaskList").AsTable();
  EXPECT_EQ(block->Item("Count").AsWhole16(), 2);
  EXPECT_EQ(block->Keys(), (std::vector<std::string>{"Count", "0", "1", "2", "3", "4"}));
  EXPECT_EQ(block->Item("0").AsTable()->Item("Owner").AsText(), "Ann");
  EXPECT_EQ(block->Item("1").AsTable()->Item("Notes").AsText(), "soon");

  TaskListData back;
  EXPECT_EQ(ReadTaskListBlock(back, file, parent = nullptr), 1);
  EXPECT_EQ(back.Count, 2);
  EXPECT_EQ(back.Items[1].Task, "Print");

  // A document that already holds error lines: the box, the lines emptied, 0.
  file.AddError("earlier");
  EXPECT_EQ(WriteTaskListBlock(list, file, parent = nullptr), 0);
  ASSERT_EQ(services.messages.warnings.size(), 1u);
  EXPECT_EQ(services.messages.warnings[0].message, "File write error");
  EXPECT_EQ(services.messages.warnings[0].location, "Writing [TaskList] block\r\nearlier");
  EXPECT_FALSE(file.ErrorsFound());
}

TEST(TaskListBlock, ATaskThatIsNotAnObjectGoesToTheErrorHandler) {
  test::ScopedTestServices services;
  clsMVFileJSON file;
  file.ParseDocument(R"({"TaskList": {"Count": 1, "0": 5}})");
  TaskListData list;
  JsonTablePtr parent;
  EXPECT_EQ(ReadTaskListBlock(list, file, parent), 0);
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(services.errors.errors[0].location, "Reading [TaskList] block");
}

struct PriorityCase {
  int16_t mode;
  const char* status;
  const char* type;
  int32_t priority;
};

TEST(TaskSortIndex, ByStatusAndType) {
  const PriorityCase cases[] = {
      {1, "ToDo", "File", 54}, {1, "ToDo", "Other", 50},  {1, "ToDo", "Misc", 55},
      {1, "Done", "Other", 40}, {1, "Done", "File", 44},  {1, "Done", "Misc", 45},
      {2, "ToDo", "File", 50}, {2, "Done", "Other", 40}, {2, "done", "File", -7},
      {1, "TODO", "File", -7}, {3, "ToDo", "File", -7},  {1, "ToDo", "file", 55},
  };
  for (const PriorityCase& c : cases) {
    SCOPED_TRACE(std::string(c.status) + " " + c.type + " mode " + std::to_string(c.mode));
    int32_t priority = -7;
    GetTaskSortIndex(priority, c.status, c.type, c.mode);
    EXPECT_EQ(priority, c.priority);
  }
  EXPECT_EQ(TaskSortMode(), 2);
  int32_t priority = 0;
  GetTaskSortIndex(priority, "Done", "File");
  EXPECT_EQ(priority, 40);
}

}  // namespace
}  // namespace varnel

namespace varnel {
namespace {

std::string WholeFile(const std::filesystem::path& path) {
  std::string bytes;
  EXPECT_TRUE(ReadWholeFile(path, bytes, SIZE_MAX)) << path;
  return bytes;
}

// The task list file writes nothing its own reader would refuse: a task text
// that brings the file to exactly its bound reads back; one character more
// is refused before anything is written, the message naming the bound and
// the task's text with its length, and the file stays as it was.
TEST(TaskListFile, AFileAtItsReadersBoundReadsBackAndOneByteMoreIsRefused) {
  test::ScopedTestServices services;
  test::TempDir dir;
  const std::filesystem::path path = dir.path() / "long.task";
  TaskListData list;
  list.Count = 2;
  list.Items[0] = {"ToDo", "Data", "short", "", 0};
  list.Items[1] = {"Done", "Calc", "t", "", 0};
  ASSERT_EQ(WriteTaskListFile(path, list), 1);
  const std::uintmax_t largest = kTaskListFileKind.largest;
  list.Items[1].Task.assign(largest - std::filesystem::file_size(path) + 1, 't');
  ASSERT_EQ(WriteTaskListFile(path, list), 1);
  ASSERT_EQ(std::filesystem::file_size(path), largest);
  {
    TaskListData read;
    std::string errors;
    ASSERT_EQ(ReadTaskListFile(path, read, &errors), 1) << errors;
    EXPECT_TRUE(read.Items[1].Task == list.Items[1].Task);
  }
  EXPECT_TRUE(services.messages.messages.empty());

  list.Items[1].Task += 't';
  const std::string before = WholeFile(path);
  EXPECT_EQ(WriteTaskListFile(path, list), 0);
  ASSERT_EQ(services.messages.messages.size(), 1u);
  EXPECT_EQ(services.messages.messages[0].title, "Task list export error");
  EXPECT_EQ(services.messages.messages[0].text,
            "An error occured exporting the task list file.\r\n\r\nThe file would be 67,108,865 bytes long; a task "
            "list file is never longer than 67,108,864 bytes. Its largest value, TaskList > 1 > Task, is a text of " +
                FormatNumber(static_cast<double>(list.Items[1].Task.size()), "#,##0") +
                " characters. Nothing was written.");
  EXPECT_TRUE(WholeFile(path) == before);
}

}  // namespace
}  // namespace varnel
