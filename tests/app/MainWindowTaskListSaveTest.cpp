// Ctrl+S of a project whose task list block the file held as a value of the
// wrong kind (a text, a list, a number, a null, or a task entry that is no
// table): the open names it and goes on, and the save writes the user's
// tasks in a task list block of the right kind, with no error window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>

#include <filesystem>
#include <string>

#include "ProgramWindowFixture.h"
#include "core/JsonValue.h"
#include "files/dialect/clsMVFileJSON.h"
#include "shell/TaskListTable.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

const fs::path kFixture = fs::path(VARNEL_TEST_DATA_DIR) / "app" / "CoastalShipPropulsion.mvvl";
const char* const kTaskListBlock = "\"TaskList\": {\r\n\t\t\"Count\": 0\r\n\t}";

class MainWindowTaskListSave : public test::ProgramWindowTest {
 protected:
  // The project file's task list block read back: its count and first task.
  struct SavedTasks {
    int16_t count = -1;
    std::string type, task;
  };
  SavedTasks ReadSavedTasks(const std::string& path) {
    clsMVFileJSON file;
    file.ReadFile(path);
    EXPECT_FALSE(file.ErrorsFound()) << file.GetParserErrors();
    SavedTasks saved;
    const JsonValue* block = file.ParsedTable()->Find("TaskList");
    if (block == nullptr || !block->IsTable()) return saved;
    saved.count = file.GetIntegerFromBlockTag(*block->AsTable(), "Count", false);
    const JsonValue* first = block->AsTable()->Find("0");
    if (first == nullptr || !first->IsTable()) return saved;
    saved.type = file.GetStringFromBlockTag(*first->AsTable(), "Type");
    saved.task = file.GetStringFromBlockTag(*first->AsTable(), "Task");
    return saved;
  }
};

TEST_F(MainWindowTaskListSave, ATaskListBlockOfTheWrongKindNeverBlocksASave) {
  const std::string fixture = test::ReadFileText(kFixture.string());
  const size_t at = fixture.find(kTaskListBlock);
  ASSERT_NE(at, std::string::npos);
  const char* const blocks[] = {"\"TaskList\": \"\"", "\"TaskList\": []", "\"TaskList\": 1",
                                "\"TaskList\": null", "\"TaskList\": {\"Count\": 1, \"0\": \"\"}"};
  for (const char* block : blocks) {
    SCOPED_TRACE(block);
    const std::string path = Path("damaged.mvvl");
    test::WriteFileText(path, std::string(fixture).replace(at, std::string(kTaskListBlock).size(), block));
    services.messages.answers = {MessageAnswer::Yes};
    if (life.ProjectChanged()) services.messages.answers.push_front(MessageAnswer::No);
    OpenProject(path);
    ASSERT_EQ(life.Objects().project->FilePath(), path);
    services.errors.errors.clear();

    // The user adds a task in the mode window's task list and saves.
    DataGrid& tasks = window->ActiveModeWindow()->TaskTable().dtbTaskList;
    tasks.Cell(0, TaskListTable::kColType).LetText("Report");
    tasks.Cell(0, TaskListTable::kColTask).LetText("Print the report");
    life.SetProjectChanged(true);
    window->activateWindow();
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();

    EXPECT_TRUE(services.errors.errors.empty())
        << services.errors.errors.front().location << ": " << services.errors.errors.front().description;
    EXPECT_FALSE(life.ProjectChanged());
    const SavedTasks saved = ReadSavedTasks(path);
    EXPECT_EQ(saved.count, 1);
    EXPECT_EQ(saved.type, "Report");
    EXPECT_EQ(saved.task, "Print the report");
  }
}

}  // namespace
}  // namespace varnel
