// The check before a save or export, the watch of the whole-file writer and
// the one message.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "core/AtomicFile.h"
#include "core/FileWriteCheck.h"
#include "support/TestServices.h"
#include "support/UnprivilegedUser.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

TEST(FileWriteCheck, TheProblemOfEachTarget) {
  test::TempDir dir;
  std::ofstream(dir.path() / "plain.txt") << "x";
  std::ofstream(dir.path() / "locked.txt") << "x";
  fs::permissions(dir.path() / "locked.txt", fs::perms::owner_read);
  fs::create_symlink(dir.path() / "locked.txt", dir.path() / "link.txt");
  struct Case {
    std::string path;
    FileWriteProblem expected;
  };
  for (const Case& c : {Case{"", FileWriteProblem::NoName}, Case{(dir.path() / "").string(), FileWriteProblem::NoName},
                        Case{(dir.path() / "new.pdf").string(), FileWriteProblem::None},
                        Case{(dir.path() / "plain.txt").string(), FileWriteProblem::None},
                        Case{(dir.path() / "missing" / "new.pdf").string(), FileWriteProblem::FolderMissing},
                        Case{(dir.path() / "plain.txt" / "new.pdf").string(), FileWriteProblem::FolderMissing},
                        // A folder that exists but makes no new file, for root too.
                        Case{"/proc/new.pdf", FileWriteProblem::FolderRefusesFiles},
                        Case{"/proc/self/new.pdf", FileWriteProblem::FolderRefusesFiles},
                        Case{dir.path().string(), FileWriteProblem::NotAFile},
                        Case{"/dev/full", FileWriteProblem::NotAFile},
                        Case{(dir.path() / "locked.txt").string(), FileWriteProblem::ReadOnlyFile},
                        Case{(dir.path() / "link.txt").string(), FileWriteProblem::ReadOnlyFile}}) {
    EXPECT_EQ(FindFileWriteProblem(c.path), c.expected) << c.path;
  }
  // The trial file is gone again.
  size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 3u);
}

// As an ordinary user (root writes anywhere) a folder without write
// permission refuses; the folder beside it with that permission shows the
// user reaches both.
TEST(FileWriteCheck, AFolderWithoutWritePermission) {
  test::FolderForEveryUser shared;
  const fs::path locked = shared.MakeFolder("locked", false);
  const fs::path open = shared.MakeFolder("open", true);
  {
    test::ScopedUnprivilegedUser user;
    EXPECT_EQ(FindFileWriteProblem((locked / "new.pdf").string()), FileWriteProblem::NoPermission);
    EXPECT_EQ(FindFileWriteProblem((open / "new.pdf").string()), FileWriteProblem::None);
  }
  EXPECT_TRUE(fs::is_empty(open));
}

TEST(FileWriteCheck, SystemErrorsAndTheirWords) {
  struct Case {
    int error;
    FileWriteProblem problem;
    const char* text;
  };
  for (const Case& c : {Case{EACCES, FileWriteProblem::NoPermission, "You have no permission to write in that folder."},
                        Case{EROFS, FileWriteProblem::ReadOnlyDisk, "The disk is read-only."},
                        Case{ENOSPC, FileWriteProblem::DiskFull, "The disk is full."},
                        Case{EDQUOT, FileWriteProblem::DiskFull, "The disk is full."},
                        Case{ENOTDIR, FileWriteProblem::FolderMissing, "The folder does not exist."},
                        Case{ENOENT, FileWriteProblem::FolderMissing, "The folder does not exist."},
                        Case{EIO, FileWriteProblem::Other, "The system refused to write it."}}) {
    EXPECT_EQ(FileWriteProblemOfError(c.error), c.problem) << c.error;
    EXPECT_EQ(FileWriteProblemText(c.problem), c.text);
  }
  EXPECT_EQ(FileWriteProblemText(FileWriteProblem::FolderRefusesFiles), "The folder does not accept new files.");
}

TEST(FileWriteCheck, TheWatchLearnsWhyTheWriterFailedAndTheMessageSaysIt) {
  test::ScopedTestServices services;
  test::TempDir dir;
  const std::string path = (dir.path() / "missing" / "out.vl5").string();
  {
    FileWriteWatch outer;
    {
      FileWriteWatch inner;
      EXPECT_FALSE(WriteFileAtomically(path, "data"));
      EXPECT_EQ(inner.Problem(), FileWriteProblem::FolderMissing);
    }
    {
      FileWriteWatch inner;
      EXPECT_FALSE(WriteFileAtomically("/proc/out.vl5", "data"));
      EXPECT_EQ(inner.Problem(), FileWriteProblem::FolderRefusesFiles);
    }
    EXPECT_FALSE(outer.Failed());  // the innermost watch took it
    EXPECT_TRUE(WriteFileAtomically(dir.path() / "fine.txt", "data"));
    EXPECT_FALSE(outer.Failed());
  }
  EXPECT_FALSE(WriteFileAtomically(path, "data"));  // no watch: nothing to note

  EXPECT_FALSE(WriteWholeFileOrTell("propeller shape", path, "data"));
  ASSERT_EQ(services.messages.messages.size(), 1u);
  EXPECT_EQ(services.messages.messages[0].title, "File Write Error");
  EXPECT_EQ(services.messages.messages[0].text, "The propeller shape could not be written to:\r\n" + path +
                                                    "\r\n\r\nThe folder does not exist. Nothing was written.");
  EXPECT_TRUE(WriteWholeFileOrTell("propeller shape", (dir.path() / "p.igs").string(), "data"));
  EXPECT_EQ(services.messages.messages.size(), 1u);
}

}  // namespace
}  // namespace varnel
