#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "core/AtomicFile.h"
#include "core/FileRead.h"
#include "support/FolderAcl.h"
#include "support/ScopedUmask.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporary) {
  test::TempDir dir;
  const auto path = dir.path() / "a.mvvl";
  ASSERT_TRUE(WriteFileAtomically(path, "first version, longer"));
  ASSERT_TRUE(WriteFileAtomically(path, "second"));
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(path, bytes, SIZE_MAX));
  EXPECT_EQ(bytes, "second");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(AtomicFile, AFailedWriteKeepsTheOldFileAndSaysWhy) {
  test::TempDir dir;
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(dir.path() / "missing-folder" / "a.mvvl", "x", &error));
  EXPECT_FALSE(error.empty());
  std::string bytes;
  EXPECT_FALSE(ReadWholeFile(dir.path() / "nothing-here", bytes, SIZE_MAX));
}

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
  std::string bytes;
  EXPECT_TRUE(ReadWholeFile(path, bytes, SIZE_MAX)) << path;
  return bytes;
}

size_t EntriesIn(const fs::path& folder) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(folder), {}));
}

// The longest name the file system takes still saves: the temporary name
// does not grow with it.
TEST(AtomicFile, ANameOfTheLongestLegalLengthSaves) {
  test::TempDir dir;
  // The second name has a two-byte character across the cut of the stem.
  for (const std::string& name : {std::string(251, 'n') + ".mvv",
                                  std::string(31, 'x') + "\u00e9" + std::string(218, 'y') + ".mvv"}) {
    ASSERT_EQ(name.size(), 255u);
    const auto path = dir.path() / name;
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(path, "first", &error)) << error;
    ASSERT_TRUE(WriteFileAtomically(path, "second", &error)) << error;
    EXPECT_EQ(Contents(path), "second");
  }
  EXPECT_EQ(EntriesIn(dir.path()), 2u);
}

// A file without any write bit is refused before anything is written, also
// for root (who could rename over it): its kind, mode and content stay.
TEST(AtomicFile, AReadOnlyFileIsRefusedAndKeptAsItWas) {
  test::TempDir dir;
  const auto path = dir.path() / "locked.mvvl";
  ASSERT_TRUE(WriteFileAtomically(path, "kept"));
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(path, "replaced", &error));
  EXPECT_NE(error.find("read-only"), std::string::npos) << error;
  EXPECT_EQ(Contents(path), "kept");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

// A name that is not a regular file's is refused, never replaced by one:
// a named pipe (as a device would be) and a folder stay what they are.
TEST(AtomicFile, APipeOrAFolderIsNeverReplaced) {
  test::TempDir dir;
  const auto pipe = dir.path() / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
  fs::create_directory(dir.path() / "folder");
  for (const fs::path& path : {pipe, dir.path() / "folder"}) {
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(path, "replaced", &error)) << path;
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
  }
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
  EXPECT_TRUE(fs::is_directory(dir.path() / "folder"));
  EXPECT_EQ(EntriesIn(dir.path()), 2u);
}

// A symbolic link stays a link: the file it points to (through a relative
// link and a second link) gets the new content, replaced in its own folder.
TEST(AtomicFile, ASymbolicLinkIsFollowedAndItsTargetReplaced) {
  test::TempDir dir;
  fs::create_directory(dir.path() / "real");
  fs::create_directory(dir.path() / "links");
  const auto target = dir.path() / "real" / "ship.mvvl";
  ASSERT_TRUE(WriteFileAtomically(target, "old"));
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("../real/ship.mvvl", dir.path() / "links" / "first");
  fs::create_symlink(dir.path() / "links" / "first", dir.path() / "links" / "second");

  std::string error;
  ASSERT_TRUE(WriteFileAtomically(dir.path() / "links" / "second", "new", &error)) << error;
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir.path() / "links" / "first")));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir.path() / "links" / "second")));
  EXPECT_EQ(Contents(target), "new");
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(EntriesIn(dir.path() / "real"), 1u);
  EXPECT_EQ(EntriesIn(dir.path() / "links"), 2u);

  // A link to a read-only file is refused like the file; a loop of links fails.
  fs::permissions(target, fs::perms::owner_read);
  EXPECT_FALSE(WriteFileAtomically(dir.path() / "links" / "first", "x"));
  EXPECT_EQ(Contents(target), "new");
  fs::create_symlink("loop-b", dir.path() / "links" / "loop-a");
  fs::create_symlink("loop-a", dir.path() / "links" / "loop-b");
  EXPECT_FALSE(WriteFileAtomically(dir.path() / "links" / "loop-a", "x", &error));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir.path() / "links" / "loop-a")));
}

// What a save killed half-way leaves beside the file goes at the next save;
// everything else stays: files of the user or of other tools named much
// like a temporary but without the program's marker, other names, other
// files' temporaries, folders, links, and a temporary changed since this
// process started (another program's save in progress).
TEST(AtomicFile, ASaveRemovesOnlyStaleTemporariesOfItsFile) {
  test::TempDir dir;
  const fs::path path = dir.path() / "proj.mvvl";
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  struct Entry {
    const char* name;
    bool stale;
    bool removed;
  };
  const Entry entries[] = {
      {".proj.mvvl.varnel-save-Ab12cD", true, true},   {".proj.mvvl.varnel-save-zzzzzz", true, true},
      {".proj.mvvl.varnel-save-Zz99yy", false, false}, {".proj.mvvl.backup", true, false},
      {".proj.mvvl.Before", true, false},              {".proj.mvvl.Ab12cD", true, false},
      {".proj.mvvl.varnel-save-Ab_2cD", true, false},  {".proj.mvvl.varnel-save-Ab12cDe", true, false},
      {".other.mvvl.varnel-save-Ab12cD", true, false}, {"proj.mvvl.varnel-save-Ab12cD", true, false},
  };
  for (const Entry& e : entries) {
    ASSERT_TRUE(WriteFileAtomically(dir.path() / e.name, "left over"));
    if (e.stale) fs::last_write_time(dir.path() / e.name, old);
  }
  fs::create_directory(dir.path() / ".proj.mvvl.varnel-save-Dir123");
  fs::last_write_time(dir.path() / ".proj.mvvl.varnel-save-Dir123", old);
  fs::create_symlink(dir.path() / ".other.mvvl.varnel-save-Ab12cD", dir.path() / ".proj.mvvl.varnel-save-Lnk123");

  ASSERT_TRUE(WriteFileAtomically(path, "saved"));
  for (const Entry& e : entries) {
    EXPECT_EQ(fs::exists(dir.path() / e.name), !e.removed) << e.name;
  }
  EXPECT_TRUE(fs::is_directory(dir.path() / ".proj.mvvl.varnel-save-Dir123"));
  EXPECT_TRUE(fs::is_symlink(dir.path() / ".proj.mvvl.varnel-save-Lnk123"));
  EXPECT_EQ(Contents(path), "saved");
}

// A new file gets what an ordinary create would give it under the user's
// umask; a file written over keeps its own mode, whatever the umask.
TEST(AtomicFile, ANewFileFollowsTheUmaskAReplacedFileKeepsItsMode) {
  test::TempDir dir;
  struct Case {
    mode_t umask;
    mode_t created;
  };
  for (const Case& c : {Case{077, 0600}, Case{022, 0644}, Case{002, 0664}, Case{027, 0640}, Case{0, 0666}}) {
    SCOPED_TRACE(c.umask);
    const test::ScopedUmask mask(c.umask);
    const fs::path path = dir.path() / ("new-" + std::to_string(c.umask) + ".mvvl");
    ASSERT_TRUE(WriteFileAtomically(path, "first"));
    EXPECT_EQ(test::PermissionBits(path), c.created);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(WriteFileAtomically(path, "second"));
    EXPECT_EQ(test::PermissionBits(path), 0640u);
    EXPECT_EQ(Contents(path), "second");
  }
}

// In a folder whose default ACL lets a group write, a new file gets what a
// plain program's new file gets there, whatever the umask: the group's write
// right passes the ACL mask. A file written over keeps its mode.
TEST(AtomicFile, ANewFileInAFolderWithADefaultAclGetsWhatTouchGets) {
  test::TempDir dir;
  const std::string refused = test::GiveGroupWriteDefaultAcl(dir.path());
  if (!refused.empty()) GTEST_SKIP() << refused;
  for (const mode_t umask : {022, 077}) {
    SCOPED_TRACE(umask);
    const test::ScopedUmask mask(umask);
    const fs::path touched = dir.path() / ("touched-" + std::to_string(umask));
    const fs::path saved = dir.path() / ("saved-" + std::to_string(umask) + ".mvvl");
    ASSERT_TRUE(test::TouchFile(touched));
    ASSERT_TRUE(WriteFileAtomically(saved, "first"));
    EXPECT_EQ(test::PermissionBits(saved), test::PermissionBits(touched));
    EXPECT_EQ(test::AclOf(saved), test::AclOf(touched));
    EXPECT_NE(test::AclOf(saved).find("mask::rw-"), std::string::npos) << test::AclOf(saved);
    ASSERT_EQ(::chmod(saved.c_str(), 0640), 0);
    ASSERT_TRUE(WriteFileAtomically(saved, "second"));
    EXPECT_EQ(test::PermissionBits(saved), 0640u);
  }
}

// A log made by appending is created as any new file: only the umask (or a
// folder's default ACL) limits it, so a group-shared folder keeps group write.
TEST(AtomicFile, ALogMadeByAppendingFollowsTheUmask) {
  test::TempDir dir;
  for (const mode_t umask : {0, 002, 022}) {
    SCOPED_TRACE(umask);
    const test::ScopedUmask mask(umask);
    const fs::path log = dir.path() / ("log-" + std::to_string(umask) + ".txt");
    ASSERT_TRUE(AppendToFile(log, "first\n"));
    ASSERT_TRUE(AppendToFile(log, "second\n"));
    EXPECT_EQ(test::PermissionBits(log), 0666u & ~umask);
    EXPECT_EQ(Contents(log), "first\nsecond\n");
  }
}

}  // namespace
}  // namespace varnel
