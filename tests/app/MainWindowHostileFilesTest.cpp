// The program's start and File > Open against files that are no plain
// files of their kind: a FIFO or a link to /dev/zero in the place of the
// settings file or of the project tracker log, and a FIFO, a link to
// /dev/zero, a sparse file of gigabytes and a large file of NUL bytes
// opened as a project, on the command line or imported. The program starts
// and goes on every time, each file refused with what it is, none read
// whole; a settings file an editor saved with a byte-order mark is read,
// one saved as UTF-16 is copied aside before it is replaced. A reader that
// read any of them whole would block for ever on the
// FIFO (the watchdog lets it go and the test says so) or run out of the
// address space the test leaves it (an error window "Out of memory").
#include <gtest/gtest.h>

#include <QApplication>
#include <QThread>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ProgramAssembly.h"
#include "app/ProjectCommands.h"
#include "app/frmVarnel.h"
#include "graphs/GraphState.h"
#include "model/ProjectLifeCycle.h"
#include "platform/ReportSettings.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "platform/SettingsStore.h"
#include "platform/UserFolders.h"
#include "support/HostileFiles.h"
#include "support/TestServices.h"
#include "support/qt/ProgramMainWindowAssembly.h"
#include "ui/UiTestSupport.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

const fs::path kFixture = fs::path(VARNEL_TEST_DATA_DIR) / "app" / "CoastalShipPropulsion.mvvl";
constexpr std::uintmax_t kGigabyte = std::uintmax_t{1} << 30;
// What a reader may map beyond what the program maps already: far more
// than it needs to start and refuse a file, far less than the files hold.
constexpr std::uintmax_t kHeadroom = std::uintmax_t{96} << 20;
// A start under the limit also paints the window, and Qt's painting starts
// worker threads that must find room for their stacks and malloc arenas: a
// worker that cannot start stalls the paint for good.
std::uintmax_t StartHeadroom() {
  return kHeadroom + std::uintmax_t(QThread::idealThreadCount()) * (std::uintmax_t{64} << 20);
}

class MainWindowHostileFiles : public testing::Test {
 protected:
  void TearDown() override {
    if (started_) window.TakeApart();
  }
  // The program started as `VarnelDesk [path]`.
  void Start(const std::string& path = {}) {
    ProgramWiring wiring;
    std::vector<const char*> argv{"VarnelDesk"};
    if (!path.empty()) argv.push_back(path.c_str());
    wiring.commandLine = CommandLineText(static_cast<int>(argv.size()), argv.data());
    window.Assemble(life, graphState, std::move(wiring));
    window->show();
    QApplication::processEvents();
    started_ = true;
  }
  std::string Path(const std::string& name) const { return (dir.path() / name).string(); }
  static fs::path TrackerLog() {
    return fs::path(UserDataFolder()) / "Marivolta Shared" / "ProjectTracker" / "ProjectTracker.log";
  }
  // The warnings given so far whose text begins with `start`.
  int WarningsBeginning(const std::string& start) const {
    int count = 0;
    for (const auto& w : services.messages.warnings) count += w.message.starts_with(start) ? 1 : 0;
    return count;
  }
  std::string ErrorList() const {
    std::string list;
    for (const auto& e : services.errors.errors) list += e.location + ": " + e.description + "\n";
    return list;
  }

  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  test::TempDir dir;
  test::ScriptedFileDialogs dialogs;
  GraphState graphState;
  ProjectLifeCycle life;
  test::AssembledMainWindow window;
  bool started_ = false;
};

// The settings file a FIFO or a link to /dev/zero: the program starts with
// the default settings and the damaged-settings warning, and a change of a
// setting (the recent-file list of an open) leaves the thing in the file's
// place as it is.
TEST_F(MainWindowHostileFiles, SettingsThatAreNoFileGiveTheDefaultsAndAreLeftAlone) {
  const fs::path settings = ProgramSettingsFilePath();
  fs::create_directories(settings.parent_path());
  const std::string project = Path("Coastal.mvvl");
  fs::copy_file(kFixture, project);
  const struct {
    const char* name;
    void (*make)(const fs::path&);
    bool (*still)(const fs::path&);
  } cases[] = {
      {"a FIFO", [](const fs::path& p) { ASSERT_TRUE(test::MakeFifo(p)); },
       [](const fs::path& p) { return fs::is_fifo(fs::symlink_status(p)); }},
      {"a link to /dev/zero", [](const fs::path& p) { test::LinkToDevZero(p); },
       [](const fs::path& p) { return fs::is_symlink(p) && fs::read_symlink(p) == "/dev/zero"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(settings);
    c.make(settings);
    services.messages.warnings.clear();
    {
      test::FifoWatchdog watchdog(settings);
      const test::AddressSpaceHeadroom limit(StartHeadroom());
      Start();
      EXPECT_FALSE(watchdog.Released()) << "the start waited for the FIFO";
    }
    EXPECT_TRUE(services.errors.errors.empty()) << ErrorList();
    EXPECT_TRUE(window->isVisible());
    ASSERT_GE(WarningsBeginning("The settings file is damaged and was not read."), 1);
    EXPECT_EQ(services.messages.warnings[0].location, settings.string());
    {
      test::FifoWatchdog watchdog(settings);
      dialogs.Choose(project, 0);
      window->mnuFileOpen->trigger();
      EXPECT_FALSE(watchdog.Released());
    }
    EXPECT_EQ(life.Objects().project->FilePath(), project);
    EXPECT_TRUE(c.still(settings));
    window.TakeApart();
    started_ = false;
  }
}

// Settings as an editor may save them; the command line's project makes the
// start write its recent-file list into the settings file.
const std::string kEditedSettings =
    "[Help]\r\nHelpFileWarningShown=Yes\r\n[Report]\r\nPreparedBy=J. Smith\r\n";

// Saved with a UTF-8 byte-order mark before them, the settings are read as
// without it, and the start's write keeps them.
TEST_F(MainWindowHostileFiles, SettingsWithAByteOrderMarkAreRead) {
  const fs::path settings = ProgramSettingsFilePath();
  test::WriteFileText(settings.string(), "\xEF\xBB\xBF" + kEditedSettings);
  const std::string project = Path("Coastal.mvvl");
  fs::copy_file(kFixture, project);
  Start(project);
  EXPECT_EQ(WarningsBeginning("The settings file is damaged"), 0);
  EXPECT_EQ(CurrentReportSettings().preparedBy, "J. Smith");
  const SettingsStore store = ProgramSettingsStore();
  EXPECT_EQ(store.Read("RecentFiles", "RecentFile1"), project);
  EXPECT_EQ(store.Read("Report", "PreparedBy"), "J. Smith");
  EXPECT_EQ(store.Read("Help", "HelpFileWarningShown"), "Yes");
  EXPECT_FALSE(fs::exists(settings.string() + ".damaged"));
}

// Saved as UTF-16, the settings cannot be read: the start copies the file
// aside, over an older copy, before its recent-file list replaces it, and
// the warning names the copy.
TEST_F(MainWindowHostileFiles, SettingsInUtf16AreCopiedAsideBeforeTheyAreReplaced) {
  const fs::path settings = ProgramSettingsFilePath();
  const std::string copy = settings.string() + ".damaged";
  std::string utf16 = "\xFF\xFE";
  for (const char c : kEditedSettings) {
    utf16 += c;
    utf16 += '\0';
  }
  test::WriteFileText(settings.string(), utf16);
  test::WriteFileText(copy, "an older copy\n");
  const std::string project = Path("Coastal.mvvl");
  fs::copy_file(kFixture, project);
  Start(project);
  EXPECT_TRUE(services.errors.errors.empty()) << ErrorList();
  ASSERT_EQ(WarningsBeginning("The settings file is damaged"), 1);
  const auto& warnings = services.messages.warnings;
  const auto warning = std::find_if(warnings.begin(), warnings.end(), [](const auto& w) {
    return w.message.starts_with("The settings file is damaged");
  });
  EXPECT_EQ(warning->message,
            "The settings file is damaged and was not read. The file is written in UTF-16 (little-endian); a "
            "settings file is 8-bit text of the Windows code page or UTF-8. The default settings are used; the "
            "file was copied to " + copy + ", and the next change of a setting replaces it.");
  EXPECT_EQ(warning->location, settings.string());
  EXPECT_EQ(test::ReadFileText(copy), utf16);
  EXPECT_EQ(CurrentReportSettings().preparedBy, "Enter name here...");
  EXPECT_EQ(ProgramSettingsStore().Read("RecentFiles", "RecentFile1"), project);
}

// The project tracker log a FIFO: every start appends to it. The start
// goes on, says once that the log cannot be written, and the FIFO stays.
TEST_F(MainWindowHostileFiles, ATrackerLogThatIsAFifoIsLeftAlone) {
  const fs::path log = TrackerLog();
  fs::create_directories(log.parent_path());
  ASSERT_TRUE(test::MakeFifo(log));
  {
    test::FifoWatchdog watchdog(log);
    Start();
    EXPECT_FALSE(watchdog.Released()) << "the start waited for the FIFO";
  }
  EXPECT_TRUE(services.errors.errors.empty()) << ErrorList();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(WarningsBeginning("The project tracker log cannot be written"), 1);
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(log)));
}

// File > Open and File > Import of files no project can be: each refused
// with what it is, none read whole, the open project kept.
TEST_F(MainWindowHostileFiles, FilesNoProjectCanBeAreRefusedUnread) {
  Start();
  const std::string fifo = Path("fifo.mvvl");
  ASSERT_TRUE(test::MakeFifo(fifo));
  const std::string zero = Path("zero.mvvl");
  test::LinkToDevZero(zero);
  const std::string huge = Path("huge.mvvl");
  ASSERT_TRUE(test::MakeSparseFile(huge, 3 * kGigabyte));
  const std::string nul = Path("nul.mvvl");
  ASSERT_TRUE(test::MakeSparseFile(nul, 120 << 20));
  const std::string hugeLegacy = Path("huge.vl5");
  ASSERT_TRUE(test::MakeSparseFile(hugeLegacy, 3 * kGigabyte));
  const std::string notAFile = "The file does not exist or is not a file.";
  const struct {
    std::string path;
    bool import;
    std::string title, said;
  } cases[] = {
      {fifo, false, "File Open Error", notAFile},
      {zero, false, "File Open Error", notAFile},
      {huge, false, "File Open Error",
       "The file is 3,221,225,472 bytes long; a project file is never longer than 134,217,728 bytes."},
      {nul, false, "File Open Error",
       "The file is not a whole project document: it does not begin with a table or a list at line 1, "
       "column 1 (byte 1)."},
      {hugeLegacy, true, "File Import Error",
       "The file is 3,221,225,472 bytes long; a legacy project file is never longer than 268,435,456 bytes."},
  };
  const std::string before = life.Objects().project->FilePath();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    services.messages.messages.clear();
    {
      test::FifoWatchdog watchdog(fifo);
      const test::AddressSpaceHeadroom limit(kHeadroom);
      dialogs.Choose(c.path, c.import ? kImportLegacyProject : 0);
      (c.import ? window->mnuFileImport : window->mnuFileOpen)->trigger();
      QApplication::processEvents();
      EXPECT_FALSE(watchdog.Released()) << "the open waited for the FIFO";
    }
    EXPECT_TRUE(services.errors.errors.empty()) << ErrorList();
    ASSERT_EQ(services.messages.messages.size(), 1u);
    EXPECT_EQ(services.messages.messages[0].title, c.title);
    EXPECT_NE(services.messages.messages[0].text.find(c.said), std::string::npos)
        << services.messages.messages[0].text;
    EXPECT_EQ(life.Objects().project->FilePath(), before);
  }
}

// The program started with a file of gigabytes on its command line: it
// says so and goes on with a new project.
TEST_F(MainWindowHostileFiles, AFileOfGigabytesOnTheCommandLineIsRefusedUnread) {
  const std::string huge = Path("huge.mvvl");
  ASSERT_TRUE(test::MakeSparseFile(huge, 4 * kGigabyte));
  {
    const test::AddressSpaceHeadroom limit(StartHeadroom());
    Start(huge);
  }
  EXPECT_TRUE(services.errors.errors.empty()) << ErrorList();
  // The start's own notes (no help file) come with it.
  const auto& messages = services.messages.messages;
  const auto refusal = std::find_if(messages.begin(), messages.end(),
                                    [](const auto& m) { return m.title == "File Open Error"; });
  ASSERT_NE(refusal, messages.end());
  EXPECT_NE(refusal->text.find(
                "The file is 4,294,967,296 bytes long; a project file is never longer than 134,217,728 bytes."),
            std::string::npos)
      << refusal->text;
  EXPECT_EQ(life.Objects().project->FileName(), "untitled.mvvl");
  EXPECT_TRUE(window->isVisible());
}

}  // namespace
}  // namespace varnel
