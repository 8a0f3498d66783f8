// The critical error handler as the engine sees it. The program installs its
// handler (error log and error report window) at start-up; tests install a
// scripted one. The engine never needs a window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/VbError.h"

namespace varnel {

// Answers of the handler.
inline constexpr int16_t kHandlerRetry = 4;     // run the failed step again
inline constexpr int16_t kHandlerContinue = 5;  // go on with the next step
// Any other answer: the procedure leaves with its outputs as they stand.

class ICriticalErrorHandler {
 public:
  virtual ~ICriticalErrorHandler() = default;
  virtual int16_t Handle(const std::string& location, const VbError& error,
                         std::optional<bool> allowEmail, std::optional<bool> allowAbort) = 0;
  // An error whose failed step cannot run again (it stopped a command half
  // way): the answer is never retry. A handler that shows no window of its
  // own gives its ordinary answer, retry read as continue.
  virtual int16_t HandleWithoutRetry(const std::string& location, const VbError& error) {
    const int16_t answer = Handle(location, error, std::nullopt, std::nullopt);
    return answer == kHandlerRetry ? kHandlerContinue : answer;
  }
};

// Installs the handler (not owned; nullptr restores the default, which writes
// the error to standard error and answers "leave").
void SetCriticalErrorHandler(ICriticalErrorHandler* handler);
// The handler in place (the default one when none is installed), so that a
// routine can put its own in front for a while and restore it after.
ICriticalErrorHandler* CurrentCriticalErrorHandler();

int16_t HandleCriticalError(const std::string& location, const VbError& error,
                            std::optional<bool> allowEmail = std::nullopt,
                            std::optional<bool> allowAbort = std::nullopt);

// The same for an error whose failed step cannot run again: no retry is
// offered and none is answered.
int16_t HandleCriticalErrorWithoutRetry(const std::string& location, const VbError& error);

// A handler put in front of the one in place while it lives; what it does
// not settle itself it passes on to that one.
class ScopedCriticalErrorHandler : public ICriticalErrorHandler {
 public:
  ScopedCriticalErrorHandler();
  ~ScopedCriticalErrorHandler() override;
  ScopedCriticalErrorHandler(const ScopedCriticalErrorHandler&) = delete;
  ScopedCriticalErrorHandler& operator=(const ScopedCriticalErrorHandler&) = delete;

 protected:
  int16_t PassOn(const std::string& location, const VbError& error, std::optional<bool> allowEmail,
                 std::optional<bool> allowAbort) {
    return previous_->Handle(location, error, allowEmail, allowAbort);
  }

 private:
  ICriticalErrorHandler* previous_;
};

}  // namespace varnel
