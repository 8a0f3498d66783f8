// What the main window keeps of unsaved changes: an import after a save that
// did not happen, the units conversion, and the compare files after Save As.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>

#include <filesystem>
#include <fstream>

#include "app/ProjectCommands.h"
#include "app/frmVarnel.h"
#include "model/ProjectLifeCycle.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "platform/qt/FileDialogService.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "shell/modMVInterfaceTheme.h"
#include "support/TestServices.h"
#include "support/qt/ProgramMainWindowAssembly.h"
#include "ui/UiTestSupport.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

const std::string kFixture = std::string(VARNEL_TEST_DATA_DIR) + "/prediction/CoastalShip.mvvl";

class MainWindowUnsavedChangesTest : public testing::Test {
 protected:
  void SetUp() override {
    window.Assemble(life, graphState);
    window->show();
    // A legacy file to import, written by the program's own export.
    ASSERT_TRUE(life.OpenProject(kFixture));
    ASSERT_TRUE(ExportProjectFile(life, Path("import.vl5"), 0));
    services.messages.messages.clear();
  }
  void TearDown() override { window.TakeApart(); }
  std::string Path(const std::string& name) const { return (dir.path() / name).string(); }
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

// Yes to the save question, then no save: the import is called off and the
// edited project stays, still changed, so closing asks again.
TEST_F(MainWindowUnsavedChangesTest, ImportAfterASaveThatDidNotHappenChangesNothing) {
  const auto untitledWithEdit = [&] {
    life.SetProjectChanged(false);
    window->mnuFileNew->trigger();
    life.Objects().hull->LetLengthWL(123.5);
    life.SetProjectChanged(true);
  };
  const auto namedReadOnlyWithEdit = [&] {
    life.SetProjectChanged(false);
    fs::remove(Path("locked.mvvl"));
    fs::copy_file(kFixture, Path("locked.mvvl"));
    dialogs.Choose(Path("locked.mvvl"));
    window->mnuFileOpen->trigger();
    fs::permissions(Path("locked.mvvl"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    life.Objects().hull->LetLengthWL(123.5);
    life.SetProjectChanged(true);
  };
  struct Case {
    const char* name;
    std::function<void()> prepare;
    std::vector<std::string> titles;  // the messages after the import's dialog
  };
  for (const Case& c : {Case{"Save As cancelled", untitledWithEdit, {"Warning"}},
                        Case{"save refused", namedReadOnlyWithEdit, {"Warning", "Read-Only Error"}}}) {
    for (int32_t type : {kImportLegacyProject, kImportLegacyHullOnly}) {
      SCOPED_TRACE(std::string(c.name) + " type " + std::to_string(type));
      c.prepare();
      const QString caption = window->windowTitle();
      services.messages.messages.clear();
      dialogs.requests.clear();
      services.messages.answers = {MessageAnswer::Yes};
      dialogs.Choose(Path("import.vl5"), type);  // then no answer: Save As is cancelled
      window->mnuFileImport->trigger();
      EXPECT_EQ(MessageTitles(), c.titles);
      EXPECT_EQ(services.messages.messages.at(0).text, ImportSaveQuestion(type));
      EXPECT_EQ(life.Objects().hull->LengthWL(), 123.5);
      EXPECT_TRUE(life.ProjectChanged());
      EXPECT_EQ(window->windowTitle(), caption);
      EXPECT_EQ(window->QuerySave(), 2);  // closing still asks (and is cancelled here)
    }
  }
}

TEST_F(MainWindowUnsavedChangesTest, UnitsOkMarksTheProjectChangedSoExitAsks) {
  dialogs.Choose(kFixture);
  window->mnuFileOpen->trigger();
  ASSERT_FALSE(life.ProjectChanged());
  {
    ScriptedModalRunner runner;
    runner.Then(ScriptedModalRunner::Reject());
    window->mnuEditUnits->trigger();
    EXPECT_FALSE(life.ProjectChanged());
  }
  {
    ScriptedModalRunner runner;
    runner.Then([](QDialog& dialog) {
      ScriptedModalRunner::ClickButton("Imperial")(dialog);
      ScriptedModalRunner::ClickButton("OK")(dialog);
    });
    window->mnuEditUnits->trigger();
  }
  EXPECT_TRUE(life.ProjectChanged());
  services.messages.messages.clear();
  services.messages.answers = {MessageAnswer::Cancel};
  window->mnuFileExit->trigger();
  ASSERT_EQ(MessageTitles(), std::vector<std::string>{"Save Project?"});
  EXPECT_TRUE(window->isVisible());  // Cancel keeps the program open
}

// Save As reads the compare files again once the project is on disk, so a
// compare file that is the file just written shows what it now holds.
TEST_F(MainWindowUnsavedChangesTest, SaveAsReadsTheCompareFilesAgainAfterWriting) {
  dialogs.Choose(kFixture);
  window->mnuFileOpen->trigger();
  std::vector<std::pair<int32_t, bool>> reads;  // slot, the saved file was on disk
  window->SetGraphOverlayReader([&](int32_t slot) {
    reads.emplace_back(slot, fs::exists(Path("saved.mvvl")));
    return std::optional<CompareFileFault>();
  });
  dialogs.Choose(Path("saved.mvvl"));
  window->mnuFileSaveAs->trigger();
  EXPECT_EQ(reads, (std::vector<std::pair<int32_t, bool>>{{1, true}, {2, true}, {3, true}, {4, true}}));

  // A Save As that was cancelled or refused reads nothing.
  reads.clear();
  window->mnuFileSaveAs->trigger();
  std::ofstream(Path("plain.txt")) << "x";
  dialogs.Choose(Path("plain.txt/saved.mvvl"));
  window->mnuFileSaveAs->trigger();
  EXPECT_TRUE(reads.empty());
}

}  // namespace
}  // namespace varnel
