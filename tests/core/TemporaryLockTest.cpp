// A save in progress holds a lock on its temporary: the clean-up of stale
// temporaries in another process leaves it alone, however old it looks,
// and removes only temporaries whose lock it can take.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/AtomicFile.h"
#include "support/TestServices.h"
#include "support/UnprivilegedUser.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporaries of saves of `path` beside it.
std::vector<fs::path> TemporariesOf(const fs::path& path) {
  const std::string prefix = "." + path.filename().string() + ".varnel-save-";
  std::vector<fs::path> found;
  for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path())) {
    if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
  }
  return found;
}

// The pipes between the test and a child saving: the child tells when its
// temporary is written and waits to be let go on before it flushes it.
int gWritten = -1;
int gGoOn = -1;
int FlushHeldByTheTest(int fd) {
  char byte = 'w';
  if (gWritten >= 0) {
    if (::write(gWritten, &byte, 1) != 1 || ::read(gGoOn, &byte, 1) != 1) _exit(3);
    gWritten = -1;
  }
  return ::fsync(fd);
}

// A child process saving `bytes` to `path`, held once its temporary is
// written; exits 0 when the save succeeded.
struct HeldSave {
  pid_t pid = -1;
  int written = -1;  // the test reads a byte once the temporary is written
  int goOn = -1;     // the test writes a byte to let the save go on
};

HeldSave StartHeldSave(const fs::path& path, const std::string& bytes) {
  int written[2];
  int goOn[2];
  if (::pipe(written) != 0 || ::pipe(goOn) != 0) return {};
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(written[0]);
    ::close(goOn[1]);
    gWritten = written[1];
    gGoOn = goOn[0];
    ReplaceFileFlush(&FlushHeldByTheTest);
    _exit(WriteFileAtomically(path, bytes) ? 0 : 1);
  }
  ::close(written[1]);
  ::close(goOn[0]);
  return {pid, written[0], goOn[1]};
}

int ExitCode(pid_t pid) {
  int status = 0;
  return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A save held while it writes (as on a slow share), its temporary older
// than this process: the clean-up here, and a save of the same file here,
// leave it, and the held save ends well. A save killed while it writes
// leaves a temporary nobody holds: that one goes.
TEST(TemporaryLock, ASaveInProgressInAnotherRunIsNeverRemoved) {
  test::TempDir dir;
  const fs::path path = dir.path() / "shared.mvvl";
  std::ofstream(path) << "old";
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);

  const HeldSave held = StartHeldSave(path, "the first run's save");
  ASSERT_GT(held.pid, 0);
  char byte = 0;
  ASSERT_EQ(::read(held.written, &byte, 1), 1);
  std::vector<fs::path> temporaries = TemporariesOf(path);
  ASSERT_EQ(temporaries.size(), 1u);
  fs::last_write_time(temporaries[0], longAgo);

  RemoveStaleTemporaries(path);
  EXPECT_TRUE(fs::exists(temporaries[0]));
  EXPECT_TRUE(WriteFileAtomically(path, "the second run's save"));
  EXPECT_TRUE(fs::exists(temporaries[0]));

  ASSERT_EQ(::write(held.goOn, "g", 1), 1);
  EXPECT_EQ(ExitCode(held.pid), 0);
  EXPECT_EQ(Contents(path), "the first run's save");
  EXPECT_TRUE(TemporariesOf(path).empty());

  const HeldSave killed = StartHeldSave(path, "never finished");
  ASSERT_GT(killed.pid, 0);
  ASSERT_EQ(::read(killed.written, &byte, 1), 1);
  ::kill(killed.pid, SIGKILL);
  EXPECT_EQ(ExitCode(killed.pid), -1);
  temporaries = TemporariesOf(path);
  ASSERT_EQ(temporaries.size(), 1u);
  fs::last_write_time(temporaries[0], longAgo);
  RemoveStaleTemporaries(path);
  EXPECT_TRUE(TemporariesOf(path).empty());
  EXPECT_EQ(Contents(path), "the first run's save");
  for (const int fd : {held.written, held.goOn, killed.written, killed.goOn}) ::close(fd);
}

// A temporary the user cannot open, so whose lock cannot be known, stays.
TEST(TemporaryLock, ATemporaryWhoseLockCannotBeKnownStays) {
  if (!test::ScopedUnprivilegedUser::Possible()) GTEST_SKIP() << "needs root, to act as another user";
  test::FolderForEveryUser shared;
  const fs::path folder = shared.MakeFolder("open", true);
  const fs::path path = folder / "shared.mvvl";
  const fs::path unreadable = folder / ".shared.mvvl.varnel-save-Ab12cD";
  const fs::path readable = folder / ".shared.mvvl.varnel-save-Zz99yy";
  for (const fs::path& temporary : {unreadable, readable}) {
    std::ofstream(temporary) << "left over";
    fs::last_write_time(temporary, fs::file_time_type::clock::now() - std::chrono::hours(1));
  }
  ASSERT_EQ(::chmod(unreadable.c_str(), 0600), 0);
  ASSERT_EQ(::chmod(readable.c_str(), 0644), 0);
  {
    test::ScopedUnprivilegedUser user;
    RemoveStaleTemporaries(path);
  }
  EXPECT_TRUE(fs::exists(unreadable));
  EXPECT_FALSE(fs::exists(readable));
}

}  // namespace
}  // namespace varnel
