// The check before a save or export, the watch of the whole-file writer and
// the one message.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>

#include "core/AtomicFile.h"
#include "core/FileRead.h"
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
                        Case{ENAMETOOLONG, FileWriteProblem::NameTooLong, "The file name is too long."},
                        Case{EIO, FileWriteProblem::Other, "The system refused to write it."}}) {
    EXPECT_EQ(FileWriteProblemOfError(c.error), c.problem) << c.error;
    EXPECT_EQ(FileWriteProblemText(c.problem), c.text);
  }
  EXPECT_EQ(FileWriteProblemText(FileWriteProblem::FolderRefusesFiles), "The folder does not accept new files.");
  EXPECT_EQ(FileWriteProblemText(FileWriteProblem::PathTooLong), "The path is too long.");
  EXPECT_EQ(FileWriteProblemText(FileWriteProblem::OtherUsersFile),
            "The file belongs to another user and cannot be replaced.");
}

// Folders inside each other under `base`, names of up to 200 bytes, until
// the path is exactly `length` bytes long, whatever the length of `base`;
// made one below the other, as a path that long cannot be given to the
// system whole.
fs::path DeepFolder(const fs::path& base, size_t length) {
  constexpr size_t kLongestName = 200;
  fs::path path = base;
  int fd = ::open(base.c_str(), O_RDONLY | O_DIRECTORY);
  while (fd >= 0 && path.native().size() + 1 < length) {
    // The last name takes what is left after its "/".
    const std::string name(std::min(kLongestName, length - path.native().size() - 1), 'd');
    if (::mkdirat(fd, name.c_str(), 0755) != 0) break;
    const int inner = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY);
    ::close(fd);
    fd = inner;
    path /= name;
  }
  if (fd >= 0) ::close(fd);
  return path;
}

// A name longer than the system takes for one name, and a path longer than
// it takes for a path, are named as such by the check and by the writer.
TEST(FileWriteCheck, ANameOrAPathTooLong) {
  test::TempDir dir;
  const std::string longName = std::string(300, 'n') + ".pdf";
  std::string longPath = dir.path().string();
  while (longPath.size() < PATH_MAX) longPath += "/" + std::string(200, 'm');
  const fs::path deep = DeepFolder(dir.path(), PATH_MAX - 100);
  ASSERT_EQ(deep.native().size(), static_cast<size_t>(PATH_MAX - 100));
  struct Case {
    std::string path;
    FileWriteProblem expected;
  };
  for (const Case& c : {Case{(dir.path() / longName).string(), FileWriteProblem::NameTooLong},
                        Case{longPath + "/out.pdf", FileWriteProblem::PathTooLong},
                        // The folder is there, its path and the name together too long.
                        Case{(deep / std::string(200, 'f')).string(), FileWriteProblem::PathTooLong},
                        // A folder name longer than the system allows.
                        Case{(dir.path() / longName / "out.pdf").string(), FileWriteProblem::PathTooLong},
                        Case{(deep / "short.pdf").string(), FileWriteProblem::None}}) {
    SCOPED_TRACE(c.path.size());
    EXPECT_EQ(FindFileWriteProblem(c.path), c.expected);
    FileWriteWatch watch;
    EXPECT_EQ(WriteFileAtomically(c.path, "data"), c.expected == FileWriteProblem::None);
    EXPECT_EQ(watch.Problem(), c.expected);
  }
}

// In a folder with the sticky bit (as /tmp) another user's file is refused
// although its mode would let the user write it: only its owner may replace
// it there. A file the user may not write stays read-only; the user's own
// file, and a new one, are written.
TEST(FileWriteCheck, AnotherUsersFileInAStickyFolder) {
  if (!test::ScopedUnprivilegedUser::Possible()) GTEST_SKIP() << "needs root, to act as another user";
  test::FolderForEveryUser shared;
  const fs::path sticky = shared.MakeStickyFolder("sticky");
  const fs::path writable = sticky / "writable.pdf";
  const fs::path readOnly = sticky / "read-only.pdf";
  std::ofstream(writable) << "kept";
  std::ofstream(readOnly) << "kept";
  ASSERT_EQ(::chmod(writable.c_str(), 0666), 0);
  ASSERT_EQ(::chmod(readOnly.c_str(), 0644), 0);
  EXPECT_EQ(FindFileWriteProblem(writable.string()), FileWriteProblem::None);  // root's own
  {
    test::ScopedUnprivilegedUser user;
    EXPECT_EQ(FindFileWriteProblem(writable.string()), FileWriteProblem::OtherUsersFile);
    EXPECT_EQ(FindFileWriteProblem(readOnly.string()), FileWriteProblem::ReadOnlyFile);
    FileWriteWatch watch;
    EXPECT_FALSE(WriteFileAtomically(writable, "replaced"));
    EXPECT_EQ(watch.Problem(), FileWriteProblem::OtherUsersFile);
    const fs::path own = sticky / "own.pdf";
    EXPECT_TRUE(WriteFileAtomically(own, "first"));
    EXPECT_EQ(FindFileWriteProblem(own.string()), FileWriteProblem::None);
    EXPECT_TRUE(WriteFileAtomically(own, "second"));
  }
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(writable, bytes, SIZE_MAX));
  EXPECT_EQ(bytes, "kept");
  ASSERT_TRUE(ReadWholeFile(sticky / "own.pdf", bytes, SIZE_MAX));
  EXPECT_EQ(bytes, "second");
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
