// Runs the steps of a procedure under the critical error handler, the way
// an error trap with Resume and Resume Next behaves:
//
//   ErrorTrap trap("Reading [Hull] block");
//   if (!trap.Run([&] { ... })) return result;   // the handler said: leave
//   if (!trap.Run([&] { ... })) return result;
//
// A run-time error in a step goes to HandleCriticalError with the trap's
// location: answer 4 runs the same step again, 5 goes on after it (Run
// returns true), anything else makes Run return false so the procedure leaves
// with its outputs as they stand. A procedure whose body is one step is the
// normal case; finer steps only where the behaviour depends on it.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/CriticalError.h"

namespace varnel {

class ErrorTrap {
 public:
  explicit ErrorTrap(std::string location, std::optional<bool> allowEmail = std::nullopt,
                     std::optional<bool> allowAbort = std::nullopt)
      : location_(std::move(location)), allowEmail_(allowEmail), allowAbort_(allowAbort) {}

  void SetLocation(std::string location) { location_ = std::move(location); }
  const std::string& Location() const { return location_; }

  // True when the step ran to its end or the handler said go on.
  template <class Step>
  bool Run(Step&& step) {
    for (;;) {
      try {
        step();
        return true;
      } catch (...) {
        const int16_t answer = HandleCriticalError(location_, CurrentExceptionAsVbError(),
                                                   allowEmail_, allowAbort_);
        if (answer == kHandlerRetry) continue;
        return answer == kHandlerContinue;
      }
    }
  }

 private:
  std::string location_;
  std::optional<bool> allowEmail_;
  std::optional<bool> allowAbort_;
};

// A procedure whose whole body is one step.
template <class Step>
bool RunStep(std::string location, Step&& step) {
  return ErrorTrap(std::move(location)).Run(std::forward<Step>(step));
}

}  // namespace varnel
