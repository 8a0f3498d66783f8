// The program's private temporary folder lives as long as its run: it goes
// when the run exits, and a run killed leaves it only until the next start,
// which removes it and nothing else (no live run's folder, nothing that is
// not the program's).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ScopedPlatformEnvironment.h"
#include "platform/PrivateTempFolder.h"
#include "support/UnprivilegedUser.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

enum class RunEnd { Exits, WaitsToBeKilled };

// A run in a child process: it makes its private folder, puts the report
// picture in it and tells the folder; then exits normally or waits.
struct ChildRun {
  pid_t pid = -1;
  std::string folder;
};

ChildRun StartRun(RunEnd end) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {};
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipeEnds[0]);
    const std::string folder = PrivateTempFolder();
    std::ofstream(folder + "~tmpRes0.jpg") << "picture";
    const bool told = ::write(pipeEnds[1], folder.data(), folder.size()) == static_cast<ssize_t>(folder.size());
    ::close(pipeEnds[1]);
    if (end == RunEnd::WaitsToBeKilled) {
      for (;;) ::pause();
    }
    std::exit(told ? 0 : 1);  // exit, not _exit: as a run ends
  }
  ::close(pipeEnds[1]);
  ChildRun run{pid, {}};
  char buffer[4096];
  for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
    run.folder.append(buffer, static_cast<size_t>(got));
  }
  ::close(pipeEnds[0]);
  return run;
}

int WaitFor(pid_t pid) {
  int status = 0;
  return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PrivateTempFolder, ARunsFolderGoesWhenItExits) {
  test::ScopedPlatformEnvironment env;
  const std::string own = PrivateTempFolder();
  const ChildRun run = StartRun(RunEnd::Exits);
  ASSERT_GT(run.pid, 0);
  ASSERT_EQ(WaitFor(run.pid), 0);
  ASSERT_EQ(run.folder.rfind(env.Root() + "tmp/Varnel-", 0), 0u) << run.folder;
  EXPECT_NE(run.folder, own);
  EXPECT_FALSE(fs::exists(run.folder));
  EXPECT_TRUE(fs::is_directory(own));  // the child left the parent's folder alone

  RemovePrivateTempFolder();
  EXPECT_FALSE(fs::exists(own));
  EXPECT_TRUE(fs::is_empty(env.Root() + "tmp"));
}

// A killed run's folder stays while the run lives and goes at the next
// start; the starting run's own folder, and whatever is not the folder of
// an ended run of this user, stays.
TEST(PrivateTempFolder, AKilledRunsFolderGoesAtTheNextStartAndNothingElse) {
  test::ScopedPlatformEnvironment env;
  const fs::path tmp = env.Root() + "tmp";
  const std::string own = PrivateTempFolder();
  const ChildRun run = StartRun(RunEnd::WaitsToBeKilled);
  ASSERT_GT(run.pid, 0);
  ASSERT_FALSE(run.folder.empty());

  // Not the program's, or not an ended run's.
  const auto makeFolder = [&](const char* name, fs::perms perms, bool marker) {
    fs::create_directory(tmp / name);
    if (marker) std::ofstream(tmp / name / ".varnel-run");
    fs::permissions(tmp / name, perms);
    return tmp / name;
  };
  const fs::perms privateFolder = fs::perms::owner_all;
  const fs::path kept[] = {
      makeFolder("Varnel-NoMark", privateFolder, false),
      makeFolder("Varnel-open12", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec, true),
      makeFolder("Varnel-short", privateFolder, true),
      makeFolder("varnel-lower1", privateFolder, true),
      tmp / "Varnel-file12",
      tmp / "Varnel-link12",
  };
  std::ofstream(tmp / "Varnel-file12") << "a file";
  const fs::path elsewhere = makeFolder("elsewhere", privateFolder, true);
  fs::create_directory_symlink(elsewhere, tmp / "Varnel-link12");
  fs::path othersFolder;
  if (test::ScopedUnprivilegedUser::Possible()) {
    othersFolder = makeFolder("Varnel-nobody", privateFolder, true);
    ASSERT_EQ(::chown(othersFolder.c_str(), test::ScopedUnprivilegedUser::kNobody, 0), 0);
  }

  RemoveAbandonedPrivateTempFolders();
  EXPECT_TRUE(fs::exists(fs::path(run.folder) / "~tmpRes0.jpg"));  // its run lives

  ASSERT_EQ(::kill(run.pid, SIGKILL), 0);
  WaitFor(run.pid);
  EXPECT_TRUE(fs::exists(run.folder));
  RemoveAbandonedPrivateTempFolders();
  EXPECT_FALSE(fs::exists(run.folder));

  EXPECT_TRUE(fs::exists(fs::path(own) / ".varnel-run"));
  for (const fs::path& path : kept) EXPECT_TRUE(fs::exists(fs::symlink_status(path))) << path;
  EXPECT_TRUE(fs::exists(elsewhere / ".varnel-run"));
  if (!othersFolder.empty()) {
    EXPECT_TRUE(fs::exists(othersFolder / ".varnel-run"));
  }
  RemovePrivateTempFolder();
}

}  // namespace
}  // namespace varnel
