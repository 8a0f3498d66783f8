// Starts another program with its arguments as an argument list, never
// through a shell, so no text of a path, subject or body is ever read as a
// command.
#pragma once

#include <string>
#include <vector>

namespace varnel {

enum class LaunchOutcome {
  NotStarted,    // the program could not be started (not installed, say)
  Succeeded,     // it ended with exit code 0
  Failed,        // it ended otherwise
  StillRunning,  // it was still running when the wait ended; left to run
};

// Runs arguments[0] (looked up in PATH) with the arguments and waits up to
// `waitMilliseconds` for it to end. A program still running then is left
// running and reaped by a later call.
LaunchOutcome RunProgram(const std::vector<std::string>& arguments, int waitMilliseconds = 5000);

}  // namespace varnel
