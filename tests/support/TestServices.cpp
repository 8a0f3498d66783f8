#include "support/TestServices.h"

#include <cstdlib>
#include <iterator>
#include <stdexcept>
#include <string>

namespace varnel {

void PrintTo(WarningKind kind, std::ostream* out) {
  static const char* const kNames[] = {"WarningKind::Warning", "WarningKind::DataError", "WarningKind::CalcError"};
  const auto index = static_cast<size_t>(kind);
  *out << (index < std::size(kNames) ? kNames[index] : "WarningKind(" + std::to_string(index) + ")");
}

void PrintTo(MessageButtons buttons, std::ostream* out) {
  static const char* const kNames[] = {"MessageButtons::Ok", "MessageButtons::OkCancel", "MessageButtons::RetryCancel",
                                       "MessageButtons::YesNo", "MessageButtons::YesNoCancel"};
  const auto index = static_cast<size_t>(buttons);
  *out << (index < std::size(kNames) ? kNames[index] : "MessageButtons(" + std::to_string(index) + ")");
}

void PrintTo(MessageIcon icon, std::ostream* out) {
  static const char* const kNames[] = {"MessageIcon::None", "MessageIcon::Information", "MessageIcon::Exclamation",
                                       "MessageIcon::Question", "MessageIcon::Critical"};
  const auto index = static_cast<size_t>(icon);
  *out << (index < std::size(kNames) ? kNames[index] : "MessageIcon(" + std::to_string(index) + ")");
}

void PrintTo(MessageAnswer answer, std::ostream* out) {
  // The answers are numbered from 1, as the message box results.
  static const char* const kNames[] = {"MessageAnswer::Ok",    "MessageAnswer::Cancel", "MessageAnswer::Abort",
                                       "MessageAnswer::Retry", "MessageAnswer::Ignore", "MessageAnswer::Yes",
                                       "MessageAnswer::No"};
  const auto index = static_cast<size_t>(answer) - 1;
  *out << (index < std::size(kNames) ? kNames[index] : "MessageAnswer(" + std::to_string(index + 1) + ")");
}

}  // namespace varnel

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
