#include "platform/ProcessLauncher.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <thread>

extern char** environ;

namespace varnel {
namespace {

// Children left running by earlier calls, reaped when they have ended.
std::mutex gStragglersMutex;
std::vector<pid_t> gStragglers;

void ReapStragglers() {
  std::lock_guard lock(gStragglersMutex);
  std::erase_if(gStragglers, [](pid_t pid) {
    int status = 0;
    return ::waitpid(pid, &status, WNOHANG) != 0;
  });
}

}  // namespace

LaunchOutcome RunProgram(const std::vector<std::string>& arguments, int waitMilliseconds) {
  ReapStragglers();
  if (arguments.empty() || arguments[0].empty()) return LaunchOutcome::NotStarted;

  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  pid_t pid = 0;
  if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
    return LaunchOutcome::NotStarted;
  }

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
  for (;;) {
    int status = 0;
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      // posix_spawnp reports a missing program as exit code 127 of the child.
      if (WIFEXITED(status) && WEXITSTATUS(status) == 127) return LaunchOutcome::NotStarted;
      return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? LaunchOutcome::Succeeded
                                                           : LaunchOutcome::Failed;
    }
    if (done < 0) return LaunchOutcome::Failed;
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::lock_guard lock(gStragglersMutex);
  gStragglers.push_back(pid);
  return LaunchOutcome::StillRunning;
}

}  // namespace varnel
