// What a whole-file write flushes to the disk, seen by standing in for the
// system's fsync in this test program: each call is recorded by the path its
// descriptor names and then made as the system call it stands for.
#include <gtest/gtest.h>

#include <sys/syscall.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "core/AtomicFile.h"
#include "support/TestServices.h"

namespace {
std::vector<std::string>* gFlushed = nullptr;
}  // namespace

extern "C" int fsync(int fd) __THROW {
  if (gFlushed != nullptr) {
    char target[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
    gFlushed->push_back(length > 0 ? std::string(target, static_cast<size_t>(length)) : std::string());
  }
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace varnel {
namespace {

namespace fs = std::filesystem;

// The bytes, in the temporary, before the rename; the folder after it, so
// that the new name survives a power cut too.
TEST(AtomicFileFlush, TheTemporaryAndThenTheFolderAreFlushed) {
  test::TempDir dir;
  const fs::path folder = fs::canonical(dir.path());
  for (const char* round : {"new", "replaced"}) {
    SCOPED_TRACE(round);
    std::vector<std::string> flushed;
    gFlushed = &flushed;
    const bool written = WriteFileAtomically(dir.path() / "ship.mvvl", round);
    gFlushed = nullptr;
    ASSERT_TRUE(written);
    ASSERT_EQ(flushed.size(), 2u);
    EXPECT_EQ(fs::path(flushed[0]).parent_path(), folder);
    EXPECT_EQ(fs::path(flushed[0]).filename().string().rfind(".ship.mvvl.", 0), 0u) << flushed[0];
    EXPECT_EQ(fs::path(flushed[1]), folder);
  }
}

}  // namespace
}  // namespace varnel
