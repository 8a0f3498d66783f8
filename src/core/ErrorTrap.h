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
#include <string_view>
#include <utility>

#include "core/CriticalError.h"

namespace varnel {

// Runs a step under the critical error handler (see ErrorTrap::Run).
// `location()` is asked for the text only when an error reaches the
// handler, and its answer is copied before the handler runs, so a step may
// change the location it runs under.
template <class Location, class Step>
bool RunTrappedAt(const Location& location, std::optional<bool> allowEmail,
                  std::optional<bool> allowAbort, Step&& step) {
  for (;;) {
    try {
      step();
      return true;
    } catch (...) {
      const std::string where(location());
      const int16_t answer =
          HandleCriticalError(where, CurrentExceptionAsVbError(), allowEmail, allowAbort);
      if (answer == kHandlerRetry) continue;
      return answer == kHandlerContinue;
    }
  }
}

// The same with a fixed location text, which must outlive the call.
template <class Step>
bool RunTrapped(std::string_view location, std::optional<bool> allowEmail,
                std::optional<bool> allowAbort, Step&& step) {
  return RunTrappedAt([location] { return location; }, allowEmail, allowAbort,
                      std::forward<Step>(step));
}

class ErrorTrap {
 public:
  explicit ErrorTrap(std::string location, std::optional<bool> allowEmail = std::nullopt,
                     std::optional<bool> allowAbort = std::nullopt)
      : location_(std::move(location)), allowEmail_(allowEmail), allowAbort_(allowAbort) {}

  void SetLocation(std::string location) { location_ = std::move(location); }
  const std::string& Location() const { return location_; }

  // True when the step ran to its end or the handler said go on. The
  // handler is given the location as it stands when the error arrives: a
  // SetLocation inside the step counts.
  template <class Step>
  bool Run(Step&& step) {
    bool ended = false;
    const bool goOn = RunTrappedAt([this]() -> const std::string& { return location_; },
                                   allowEmail_, allowAbort_, [&] {
                                     ended = false;
                                     step();
                                     ended = true;
                                   });
    if (!ended) stopped_ = true;
    return goOn;
  }
  // True once an error ended a step of this trap (go on or leave): what the
  // procedure produced is incomplete.
  bool Stopped() const { return stopped_; }

 private:
  std::string location_;
  std::optional<bool> allowEmail_;
  std::optional<bool> allowAbort_;
  bool stopped_ = false;
};

// A procedure whose whole body is one step.
template <class Step>
bool RunStep(std::string_view location, Step&& step) {
  return RunTrapped(location, std::nullopt, std::nullopt, std::forward<Step>(step));
}

}  // namespace varnel
