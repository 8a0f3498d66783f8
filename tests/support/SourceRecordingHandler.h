// A critical error handler that keeps what the scripted one does not: each
// error's number, description and source. Put in front of the test services'
// handler for the life of the object; it answers "go on".
#pragma once

#include <string>
#include <vector>

#include "core/CriticalError.h"
#include "core/VbError.h"

namespace varnel::test {

class SourceRecordingHandler final : public ICriticalErrorHandler {
 public:
  struct Recorded {
    std::string location;
    int32_t number;
    std::string description;
    std::string source;
  };

  SourceRecordingHandler() : previous_(CurrentCriticalErrorHandler()) {
    SetCriticalErrorHandler(this);
  }
  ~SourceRecordingHandler() override { SetCriticalErrorHandler(previous_); }
  SourceRecordingHandler(const SourceRecordingHandler&) = delete;
  SourceRecordingHandler& operator=(const SourceRecordingHandler&) = delete;

  int16_t Handle(const std::string& location, const VbError& error, std::optional<bool>,
                 std::optional<bool>) override {
    errors.push_back({location, error.Number(), error.Description(), error.Source()});
    return kHandlerContinue;
  }

  std::vector<Recorded> errors;

 private:
  ICriticalErrorHandler* previous_;
};

}  // namespace varnel::test
