// Recording and scripted stand-ins for the services the engine calls, so a
// test can see what would have been shown and answer as a user would.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/CriticalError.h"
#include "core/UserMessages.h"

namespace varnel {

// A failed comparison of a box's kind, buttons, icon or answer prints its name.
void PrintTo(WarningKind kind, std::ostream* out);
void PrintTo(MessageButtons buttons, std::ostream* out);
void PrintTo(MessageIcon icon, std::ostream* out);
void PrintTo(MessageAnswer answer, std::ostream* out);

}  // namespace varnel

namespace varnel::test {

struct RecordedWarning {
  WarningKind kind;
  std::string message;
  std::string location;
  double speed;
  int32_t helpContext;
};

struct RecordedMessage {
  std::string title;
  std::string text;
  MessageButtons buttons;
  MessageIcon icon;
};

// Records every box; questions take the next scripted answer, else the
// first button's answer (OK, Retry or Yes).
class RecordingMessages final : public IUserMessages {
 public:
  void ShowWarningMessage(WarningKind kind, const std::string& message, const std::string& location,
                          double speed, int32_t helpContext) override;
  MessageAnswer ShowMessage(const std::string& title, const std::string& text,
                            MessageButtons buttons, MessageIcon icon) override;

  std::vector<RecordedWarning> warnings;
  std::vector<RecordedMessage> messages;
  std::deque<MessageAnswer> answers;
};

struct RecordedCriticalError {
  std::string location;
  int32_t number;
  std::string description;
};

// Records each error; answers with the next scripted answer, else `fallback`.
class ScriptedErrorHandler final : public ICriticalErrorHandler {
 public:
  int16_t Handle(const std::string& location, const VbError& error, std::optional<bool>,
                 std::optional<bool>) override;

  std::vector<RecordedCriticalError> errors;
  std::deque<int16_t> answers;
  int16_t fallback = 0;
};

class FixedClock final : public IClock {
 public:
  explicit FixedClock(DateTime now) : now(now) {}
  DateTime Now() const override { return now; }
  DateTime now;
};

// Installs a recorder, a scripted handler and a fixed clock for the life of
// the object, and restores the defaults after.
class ScopedTestServices {
 public:
  ScopedTestServices();
  ~ScopedTestServices();
  ScopedTestServices(const ScopedTestServices&) = delete;
  ScopedTestServices& operator=(const ScopedTestServices&) = delete;

  RecordingMessages messages;
  ScriptedErrorHandler errors;
  FixedClock clock{DateTime{2026, 12, 14, 9, 30, 5}};
};

// A fresh temporary folder, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace varnel::test
