// What a whole-file write flushes to the disk, seen through a flush that
// records the path each descriptor names and then flushes it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/AtomicFile.h"
#include "core/FileRead.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> gFlushed;

int RecordingFlush(int fd) {
  char target[PATH_MAX];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
  gFlushed.push_back(length > 0 ? std::string(target, static_cast<size_t>(length)) : std::string());
  return ::fsync(fd);
}

// The bytes, in the temporary, before the rename; the folder after it, so
// that the new name survives a power cut too.
TEST(AtomicFileFlush, TheTemporaryAndThenTheFolderAreFlushed) {
  test::TempDir dir;
  const fs::path folder = fs::canonical(dir.path());
  for (const char* round : {"new", "replaced"}) {
    SCOPED_TRACE(round);
    gFlushed.clear();
    const FileFlush old = ReplaceFileFlush(&RecordingFlush);
    const bool written = WriteFileAtomically(dir.path() / "ship.mvvl", round);
    ReplaceFileFlush(old);
    ASSERT_TRUE(written);
    ASSERT_EQ(gFlushed.size(), 2u);
    EXPECT_EQ(fs::path(gFlushed[0]).parent_path(), folder);
    EXPECT_EQ(fs::path(gFlushed[0]).filename().string().rfind(".ship.mvvl.varnel-save-", 0), 0u) << gFlushed[0];
    EXPECT_EQ(fs::path(gFlushed[1]), folder);
  }
}

// A flush the system refuses fails the write, and the old file stays.
TEST(AtomicFileFlush, ARefusedFlushKeepsTheOldFile) {
  test::TempDir dir;
  const fs::path path = dir.path() / "ship.mvvl";
  ASSERT_TRUE(WriteFileAtomically(path, "old"));
  const FileFlush old = ReplaceFileFlush([](int) {
    errno = EIO;
    return -1;
  });
  std::string error;
  const bool written = WriteFileAtomically(path, "new", &error);
  ReplaceFileFlush(old);
  EXPECT_FALSE(written);
  EXPECT_NE(error.find("Input/output error"), std::string::npos) << error;
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(path, bytes, SIZE_MAX));
  EXPECT_EQ(bytes, "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1);
}

// A folder on the way put aside and replaced by a link while the file is
// written (another user's trick in a shared folder) does not lead the
// write elsewhere: it ends in the folder that was looked at.
fs::path gSwappedFolder;
fs::path gElsewhere;

int SwappingFlush(int fd) {
  if (!gSwappedFolder.empty()) {
    fs::rename(gSwappedFolder, gSwappedFolder.string() + "-aside");
    fs::create_directory_symlink(gElsewhere, gSwappedFolder);
    gSwappedFolder.clear();
  }
  return ::fsync(fd);
}

TEST(AtomicFileFlush, AFolderSwappedForALinkDuringTheWriteDoesNotRedirectIt) {
  test::TempDir dir;
  gSwappedFolder = dir.path() / "projects";
  gElsewhere = dir.path() / "elsewhere";
  fs::create_directory(gSwappedFolder);
  fs::create_directory(gElsewhere);
  std::ofstream(gElsewhere / "ship.mvvl") << "kept";
  const FileFlush old = ReplaceFileFlush(&SwappingFlush);
  std::string error;
  const bool written = WriteFileAtomically(dir.path() / "projects" / "ship.mvvl", "new", &error);
  ReplaceFileFlush(old);
  EXPECT_TRUE(written) << error;
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(gElsewhere / "ship.mvvl", bytes, SIZE_MAX));
  EXPECT_EQ(bytes, "kept");
  EXPECT_EQ(std::distance(fs::directory_iterator(gElsewhere), {}), 1);
  ASSERT_TRUE(ReadWholeFile(dir.path() / "projects-aside" / "ship.mvvl", bytes, SIZE_MAX));
  EXPECT_EQ(bytes, "new");
}

}  // namespace
}  // namespace varnel
