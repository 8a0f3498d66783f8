#include "core/CriticalError.h"

#include <iostream>

namespace varnel {
namespace {

class StderrHandler final : public ICriticalErrorHandler {
 public:
  int16_t Handle(const std::string& location, const VbError& error, std::optional<bool>,
                 std::optional<bool>) override {
    std::cerr << "Error " << error.Number() << " (" << error.Description() << ") " << location
              << '\n';
    return 0;
  }
};

StderrHandler gDefaultHandler;
ICriticalErrorHandler* gHandler = &gDefaultHandler;

}  // namespace

void SetCriticalErrorHandler(ICriticalErrorHandler* handler) {
  gHandler = handler ? handler : &gDefaultHandler;
}

ICriticalErrorHandler* CurrentCriticalErrorHandler() { return gHandler; }

ScopedCriticalErrorHandler::ScopedCriticalErrorHandler() : previous_(CurrentCriticalErrorHandler()) {
  SetCriticalErrorHandler(this);
}

ScopedCriticalErrorHandler::~ScopedCriticalErrorHandler() { SetCriticalErrorHandler(previous_); }

int16_t HandleCriticalError(const std::string& location, const VbError& error,
                            std::optional<bool> allowEmail, std::optional<bool> allowAbort) {
  return gHandler->Handle(location, error, allowEmail, allowAbort);
}

int16_t HandleCriticalErrorWithoutRetry(const std::string& location, const VbError& error) {
  return gHandler->HandleWithoutRetry(location, error);
}

}  // namespace varnel
