#include "support/TestServices.h"

#include <cstdlib>
#include <stdexcept>

namespace varnel::test {

void RecordingMessages::ShowWarningMessage(WarningKind kind, const std::string& message,
                                           const std::string& location, double speed,
                                           int32_t helpContext) {
  warnings.push_back({kind, message, location, speed, helpContext});
}

MessageAnswer RecordingMessages::ShowMessage(const std::string& title, const std::string& text,
                                             MessageButtons buttons, MessageIcon icon) {
  messages.push_back({title, text, buttons, icon});
  if (!answers.empty()) {
    const MessageAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
  switch (buttons) {
    case MessageButtons::Ok:
    case MessageButtons::OkCancel: return MessageAnswer::Ok;
    case MessageButtons::RetryCancel: return MessageAnswer::Retry;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel: return MessageAnswer::Yes;
  }
  return MessageAnswer::Ok;
}

int16_t ScriptedErrorHandler::Handle(const std::string& location, const VbError& error,
                                     std::optional<bool>, std::optional<bool>) {
  errors.push_back({location, error.Number(), error.Description()});
  if (!answers.empty()) {
    const int16_t a = answers.front();
    answers.pop_front();
    return a;
  }
  return fallback;
}

ScopedTestServices::ScopedTestServices() {
  SetUserMessages(&messages);
  SetCriticalErrorHandler(&errors);
  SetClock(&clock);
}

ScopedTestServices::~ScopedTestServices() {
  SetUserMessages(nullptr);
  SetCriticalErrorHandler(nullptr);
  SetClock(nullptr);
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "varnel-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace varnel::test
