// Every save and export of the main window into a target the system will not
// take: one plain message that says why, nothing written, never the error
// window. And the save dialog's typed extension choosing the format.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QToolBar>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ProgramWindowFixture.h"
#include "core/FileWriteCheck.h"
#include "platform/qt/FileDialogService.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "support/FolderAcl.h"
#include "support/FullDisk.h"
#include "support/ScopedUmask.h"
#include "support/UnprivilegedUser.h"
#include "viewer/library/Pellora.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

const std::string kFixture = std::string(VARNEL_TEST_DATA_DIR) + "/app/CoastalShipPropulsion.mvvl";

class MainWindowUnwritableTargetsTest : public test::ProgramWindowTest {
 protected:
  void SetUp() override {
    ProgramWindowTest::SetUp();
    OpenProject(kFixture);
    window->mnuAnalysisCalculate->trigger();
    // A propeller the CAD export can draw.
    life.Objects().propulsion->LetPropulsorCalcType(clsMVPropulsion::kPropellerSeries);
    life.Objects().propellerSeries->LetSeries(clsMVPropellerSeries::kKaplan37);
    life.Objects().propeller->LetDiameter(1.2);
    life.Objects().propeller->LetBladeCount(4);
    services.messages.messages.clear();
    services.messages.warnings.clear();
    std::ofstream(Path("plain.txt")) << "a file, not a folder";
  }

  // Each save and export, run to the chosen path.
  struct Command {
    const char* name;
    const char* extension;
    std::function<void(const std::string& path)> run;
  };
  std::vector<Command> Commands() {
    const auto viaDialog = [this](QAction* action, int filter) {
      return [this, action, filter](const std::string& path) {
        dialogs.Choose(path, filter);
        action->trigger();
      };
    };
    return {
        {"project Save As", "mvvl", viaDialog(window->mnuFileSaveAs, 0)},
        {"legacy export", "vl5", viaDialog(window->mnuFileExport, 0)},
        {"ship export", "ship", viaDialog(window->mnuFileExport, 1)},
        {"propeller CAD export", "igs", viaDialog(window->mnuToolsUtilitiesExportRotavelShape, 0)},
        {"graph", "jpg", viaDialog(window->mnuToolsGraphSaveAs, 0)},
        {"report", "pdf",
         [this](const std::string& path) {
           window->mnuToolsReportShort->trigger();
           dialogs.Choose(path, 0);
           window->mnuToolsReportSaveAs->trigger();
           window->mnuToolsGraphSingle->trigger();  // the graph view again
         }},
    };
  }

  // Runs every command into `folder` (the file named `stem` and the
  // command's extension): one "File Write Error" naming the reason, no
  // file, no error window.
  void ExpectEveryCommandRefused(const fs::path& folder, const std::string& reason,
                                 const std::string& stem = "out") {
    for (const Command& command : Commands()) {
      SCOPED_TRACE(command.name);
      const std::string path = (folder / (stem + "." + command.extension)).string();
      services.messages.messages.clear();
      command.run(path);
      ASSERT_EQ(services.messages.messages.size(), 1u);
      EXPECT_EQ(services.messages.messages[0].title, "File Write Error");
      EXPECT_NE(services.messages.messages[0].text.find(path), std::string::npos);
      EXPECT_NE(services.messages.messages[0].text.find(reason), std::string::npos)
          << services.messages.messages[0].text;
      std::error_code tooLong;  // a path the system cannot look at is not there
      EXPECT_FALSE(fs::exists(path, tooLong));
      EXPECT_TRUE(services.errors.errors.empty());
    }
  }
};

TEST_F(MainWindowUnwritableTargetsTest, EveryCommandWritesIntoAWritableFolder) {
  for (const Command& command : Commands()) {
    SCOPED_TRACE(command.name);
    const std::string path = Path(std::string("ok.") + command.extension);
    services.messages.messages.clear();
    command.run(path);
    EXPECT_TRUE(fs::exists(path));
    for (const auto& message : services.messages.messages) EXPECT_NE(message.title, "File Write Error");
  }
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST_F(MainWindowUnwritableTargetsTest, AFolderThatIsAFileOrMissing) {
  ExpectEveryCommandRefused(dir.path() / "plain.txt", "The folder does not exist.");
  ExpectEveryCommandRefused(dir.path() / "missing", "The folder does not exist.");
}

// As an ordinary user (root writes anywhere) a folder without write
// permission refuses every command; the check passes in the folder beside
// it, so the user reaches both.
TEST_F(MainWindowUnwritableTargetsTest, AReadOnlyFolder) {
  test::FolderForEveryUser shared;
  const fs::path locked = shared.MakeFolder("locked", false);
  const fs::path open = shared.MakeFolder("open", true);
  test::ScopedUnprivilegedUser user;
  EXPECT_EQ(FindFileWriteProblem((open / "out.pdf").string()), FileWriteProblem::None);
  ExpectEveryCommandRefused(locked, "You have no permission to write in that folder.");
}

// A folder that exists but makes no new file, whoever asks: not a missing one.
TEST_F(MainWindowUnwritableTargetsTest, AFolderThatAcceptsNoNewFile) {
  ExpectEveryCommandRefused("/proc", "The folder does not accept new files.");
}

TEST_F(MainWindowUnwritableTargetsTest, ADeviceIsNeverReplaced) {
  for (const Command& command : Commands()) {
    SCOPED_TRACE(command.name);
    services.messages.messages.clear();
    command.run("/dev/full");
    ASSERT_EQ(services.messages.messages.size(), 1u);
    EXPECT_NE(services.messages.messages[0].text.find("a folder or a device"), std::string::npos);
    struct stat info {};
    ASSERT_EQ(::stat("/dev/full", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
  }
}

TEST_F(MainWindowUnwritableTargetsTest, AFullDisk) {
  test::FullDisk disk(dir.path() / "disk");
  if (!disk.Mounted()) GTEST_SKIP() << "no small file system can be mounted here";
  ExpectEveryCommandRefused(dir.path() / "disk", "The disk is full.");

  // Room for the trial (one block) but not for the file: the write itself
  // fails, nothing is left.
  disk.Free(4096);
  for (const Command& command : Commands()) {
    if (std::string(command.extension) != "vl5" && std::string(command.extension) != "jpg") continue;
    SCOPED_TRACE(command.name);
    const std::string path = Path(std::string("disk/big.") + command.extension);
    services.messages.messages.clear();
    command.run(path);
    ASSERT_EQ(services.messages.messages.size(), 1u);
    EXPECT_EQ(services.messages.messages[0].title, "File Write Error");
    EXPECT_NE(services.messages.messages[0].text.find("The disk is full."), std::string::npos);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(services.errors.errors.empty());
  }

  // The report in each of its formats: the viewer's writer meets the full
  // disk and names the file and the cause in its own message box. (The long
  // report: each of its files is larger than the room left.)
  window->mnuToolsReportLong->trigger();
  std::vector<std::pair<std::string, std::string>> told;
  Pellora::SetModalRunner([&](QDialog& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog))
      told.emplace_back(box->windowTitle().toStdString(), box->text().toStdString());
    return int(QMessageBox::Ok);
  });
  for (const auto& [name, filter] : {std::pair{"big.pdf", 0}, {"big.csv", 1}, {"big.rtf", 2}}) {
    SCOPED_TRACE(name);
    const std::string path = Path(std::string("disk/") + name);
    told.clear();
    services.messages.messages.clear();
    dialogs.Choose(path, filter);
    window->mnuToolsReportSaveAs->trigger();
    EXPECT_TRUE(services.messages.messages.empty());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].first, "File Write Error");
    // A message box shows each line break as one.
    EXPECT_EQ(told[0].second,
              "The report could not be written to:\n" + path + "\n\nThe disk is full. Nothing was written.");
    EXPECT_FALSE(fs::exists(path));
  }
  Pellora::SetModalRunner(nullptr);
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST_F(MainWindowUnwritableTargetsTest, AnExistingReadOnlyFileKeepsItsOwnMessage) {
  std::ofstream(Path("kept.pdf")) << "old";
  fs::permissions(Path("kept.pdf"), fs::perms::owner_read);
  window->mnuToolsReportShort->trigger();
  services.messages.messages.clear();
  dialogs.Choose(Path("kept.pdf"), 0);
  window->mnuToolsReportSaveAs->trigger();
  ASSERT_EQ(services.messages.messages.size(), 1u);
  EXPECT_EQ(services.messages.messages[0].title, "Read-Only Error");
  EXPECT_EQ(services.messages.messages[0].text, "The report could not be saved. The selected file is Read-only.");
  std::ifstream in(Path("kept.pdf"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
}

// The report saved through the program's own save dialog: the typed
// extension decides the format, a name without one gets the filter's.
TEST_F(MainWindowUnwritableTargetsTest, TheTypedExtensionDecidesTheReportFormat) {
  SetFileDialogService(nullptr);  // Qt's dialogs, driven as the user would
  window->mnuToolsReportShort->trigger();
  struct Case {
    const char* typed;
    const char* filter;  // the filter selected in the dialog
    const char* written;
    const char* start;  // the written file's first bytes ("": neither PDF nor RTF)
  };
  for (const Case& c : {Case{"report.rtf", "Adobe Portable Document (*.pdf)", "report.rtf", "{\\rtf"},
                        Case{"data.CSV", "Rich Text Format (*.rtf)", "data.CSV", ""},
                        Case{"plain", "Rich Text Format (*.rtf)", "plain.rtf", "{\\rtf"},
                        Case{"speeds 2.5 knots", "Adobe Portable Document (*.pdf)", "speeds 2.5 knots.pdf", "%PDF"}}) {
    SCOPED_TRACE(c.typed);
    ScriptedModalRunner runner;
    runner.Then([&](QDialog& d) {
      auto& dialog = dynamic_cast<QFileDialog&>(d);
      dialog.setDirectory(QString::fromStdString(dir.path().string()));
      dialog.selectNameFilter(QString::fromLatin1(c.filter));
      emit dialog.filterSelected(QString::fromLatin1(c.filter));
      auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
      ASSERT_NE(edit, nullptr);
      edit->clear();
      QTest::keyClicks(edit, QString::fromLatin1(c.typed));
      d.accept();
    });
    window->mnuToolsReportSaveAs->trigger();
    ASSERT_TRUE(fs::exists(Path(c.written)));
    std::ifstream in(Path(c.written), std::ios::binary);
    std::string start(5, '\0');
    in.read(start.data(), 5);
    if (*c.start != '\0') {
      EXPECT_EQ(start.substr(0, std::string(c.start).size()), c.start);
    } else {
      EXPECT_NE(start.substr(0, 4), "%PDF");
      EXPECT_NE(start, "{\\rtf");
    }
  }
  SetFileDialogService(&dialogs);
}

// A new file of every command gets the mode an ordinary create gives under
// the user's umask; a file written over keeps its own.
TEST_F(MainWindowUnwritableTargetsTest, NewFilesFollowTheUmaskReplacedFilesKeepTheirMode) {
  struct Case {
    mode_t umask;
    mode_t created;
  };
  for (const Case& c : {Case{077, 0600}, Case{022, 0644}, Case{002, 0664}}) {
    const test::ScopedUmask mask(c.umask);
    for (const Command& command : Commands()) {
      SCOPED_TRACE(std::string(command.name) + ", umask " + std::to_string(c.umask));
      const std::string path = Path("new-" + std::to_string(c.umask) + "." + command.extension);
      command.run(path);
      ASSERT_TRUE(fs::exists(path));
      EXPECT_EQ(test::PermissionBits(path), c.created);

      const std::string kept = Path("kept-" + std::to_string(c.umask) + "." + command.extension);
      // A block of its own: the legacy export keeps the blocks of a legacy
      // file and refuses any other file.
      const std::string old = "[Old]\n";
      std::ofstream(kept) << old;
      ASSERT_EQ(::chmod(kept.c_str(), 0640), 0);
      command.run(kept);
      EXPECT_GT(fs::file_size(kept), old.size());
      EXPECT_EQ(test::PermissionBits(kept), 0640u);
    }
  }
  EXPECT_TRUE(services.errors.errors.empty());
}

// In a folder whose default ACL lets a group write (a team's shared folder),
// every command's new file gets what a plain program's new file gets there:
// the group may write it, so a colleague's later save is not refused.
TEST_F(MainWindowUnwritableTargetsTest, NewFilesInAFolderWithADefaultAclGetWhatTouchGets) {
  const fs::path shared = dir.path() / "shared";
  ASSERT_TRUE(fs::create_directory(shared));
  const std::string refused = test::GiveGroupWriteDefaultAcl(shared);
  if (!refused.empty()) GTEST_SKIP() << refused;
  const test::ScopedUmask mask(022);
  const fs::path touched = shared / "touched";
  ASSERT_TRUE(test::TouchFile(touched));
  for (const Command& command : Commands()) {
    SCOPED_TRACE(command.name);
    const fs::path path = shared / (std::string("new.") + command.extension);
    command.run(path.string());
    ASSERT_TRUE(fs::exists(path));
    EXPECT_EQ(test::PermissionBits(path), test::PermissionBits(touched));
    EXPECT_EQ(test::AclOf(path), test::AclOf(touched));
  }
  EXPECT_TRUE(services.errors.errors.empty());
}

// A name longer than the system takes for one name, and a path longer than
// it takes for a whole path, are named as the cause; a folder's name too
// long makes the path too long.
TEST_F(MainWindowUnwritableTargetsTest, ANameOrAPathTooLong) {
  ExpectEveryCommandRefused(dir.path(), "The file name is too long.", std::string(300, 'n'));
  ExpectEveryCommandRefused(dir.path() / std::string(300, 'd'), "The path is too long.");
  std::string longFolder = dir.path().string();
  while (longFolder.size() < PATH_MAX) longFolder += "/" + std::string(200, 'f');
  ExpectEveryCommandRefused(longFolder, "The path is too long.");
}

// In a folder with the sticky bit (as /tmp) the user may make files but not
// replace another user's: such a file, though its mode lets everyone write
// it, is refused as another user's, and kept. A file the user may not write
// is read-only, with the message its command has for that.
TEST_F(MainWindowUnwritableTargetsTest, AnotherUsersFileInAStickyFolder) {
  if (!test::ScopedUnprivilegedUser::Possible()) GTEST_SKIP() << "needs root, to act as another user";
  test::FolderForEveryUser shared;
  const fs::path sticky = shared.MakeStickyFolder("sticky");
  for (const Command& command : Commands()) {
    for (const char* name : {"writable.", "read-only."}) {
      const fs::path path = sticky / (name + std::string(command.extension));
      std::ofstream(path) << "old";
      ASSERT_EQ(::chmod(path.c_str(), *name == 'w' ? 0666 : 0644), 0);
    }
  }
  test::ScopedUnprivilegedUser user;
  for (const Command& command : Commands()) {
    SCOPED_TRACE(command.name);
    const std::string path = (sticky / (std::string("writable.") + command.extension)).string();
    services.messages.messages.clear();
    command.run(path);
    ASSERT_EQ(services.messages.messages.size(), 1u);
    EXPECT_EQ(services.messages.messages[0].title, "File Write Error");
    EXPECT_NE(services.messages.messages[0].text.find(path), std::string::npos);
    EXPECT_NE(services.messages.messages[0].text.find("The file belongs to another user and cannot be replaced."),
              std::string::npos)
        << services.messages.messages[0].text;
    std::ifstream in(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
  }
  struct ReadOnly {
    const char* extension;
    const char* title;
    const char* text;  // the start of the message
  };
  for (const ReadOnly& r :
       {ReadOnly{"pdf", "Read-Only Error", "The report could not be saved. The selected file is Read-only."},
        ReadOnly{"mvvl", "Read-Only Error", "The project could not be saved. The selected file is Read-only."},
        ReadOnly{"jpg", "File Write Error", "The graph could not be written to:"}}) {
    SCOPED_TRACE(r.extension);
    const std::string path = (sticky / (std::string("read-only.") + r.extension)).string();
    services.messages.messages.clear();
    for (const Command& command : Commands()) {
      if (command.extension == std::string(r.extension)) command.run(path);
    }
    ASSERT_EQ(services.messages.messages.size(), 1u);
    EXPECT_EQ(services.messages.messages[0].title, r.title);
    EXPECT_EQ(services.messages.messages[0].text.rfind(r.text, 0), 0u) << services.messages.messages[0].text;
    std::ifstream in(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
  }
  EXPECT_TRUE(services.errors.errors.empty());
}

}  // namespace
}  // namespace varnel
