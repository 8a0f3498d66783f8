// File > Open, a recent file, Save and Save As show the wait cursor while
// they read or write the project (on a slow share that takes long), and
// take it away when they end.
#include <gtest/gtest.h>

#include <QAction>
#include <QCursor>
#include <QGuiApplication>

#include <unistd.h>

#include <filesystem>
#include <vector>

#include "ProgramWindowFixture.h"
#include "core/AtomicFile.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

const fs::path kFixture = fs::path(VARNEL_TEST_DATA_DIR) / "app" / "CoastalShipPropulsion.mvvl";

// Whether the wait cursor showed, each time it was looked at.
std::vector<bool> gWaiting;

void RecordCursor() {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  gWaiting.push_back(cursor != nullptr && cursor->shape() == Qt::WaitCursor);
}

// The file flush of the whole-file writer, looking at the cursor first.
int FlushLookingAtTheCursor(int fd) {
  RecordCursor();
  return ::fsync(fd);
}

class MainWindowWaitCursor : public test::ProgramWindowTest {
 protected:
  void SetUp() override {
    ProgramWindowTest::SetUp();
    observer_ = life.AddInstallObserver([](ProjectSet&) { RecordCursor(); });
    flush_ = ReplaceFileFlush(&FlushLookingAtTheCursor);
  }
  void TearDown() override {
    ReplaceFileFlush(flush_);
    life.RemoveInstallObserver(observer_);
    ProgramWindowTest::TearDown();
  }
  // The command looked at the cursor (its project installed or a file of it
  // flushed) only while the wait cursor showed, and none is left after.
  void ExpectWaitingWhile(const char* name, const std::function<void()>& command) {
    SCOPED_TRACE(name);
    gWaiting.clear();
    command();
    ASSERT_FALSE(gWaiting.empty());
    EXPECT_EQ(gWaiting, std::vector<bool>(gWaiting.size(), true));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }

 private:
  int32_t observer_ = 0;
  FileFlush flush_ = nullptr;
};

TEST_F(MainWindowWaitCursor, OpenSaveAndSaveAsWaitWhileTheyWork) {
  const fs::path path = dir.path() / "ship.mvvl";
  fs::copy_file(kFixture, path);
  ExpectWaitingWhile("Open", [&] {
    dialogs.Choose(path.string(), 0);
    window->mnuFileOpen->trigger();
  });
  life.SetProjectChanged(true);
  ExpectWaitingWhile("Save", [&] { window->mnuFileSave->trigger(); });
  ExpectWaitingWhile("Save As", [&] {
    dialogs.Choose(Path("copy.mvvl"), 0);
    window->mnuFileSaveAs->trigger();
  });
  ASSERT_TRUE(fs::exists(Path("copy.mvvl")));
  // The recent list holds the copy first, the file opened before second.
  ExpectWaitingWhile("a recent file", [&] { window->mnuRecentFile[2]->trigger(); });
  EXPECT_EQ(life.Objects().project->FilePath(), path.string());
  EXPECT_TRUE(services.errors.errors.empty());
}

}  // namespace
}  // namespace varnel
