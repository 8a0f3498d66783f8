// The fuzz targets answer every message box silently, so that a run shows
// only what the sanitizers find.
#pragma once

#include "core/CriticalError.h"
#include "core/UserMessages.h"

namespace varnel::fuzz {

class SilentMessages final : public IUserMessages {
 public:
  void ShowWarningMessage(WarningKind, const std::string&, const std::string&, double,
                          int32_t) override {}
  MessageAnswer ShowMessage(const std::string&, const std::string&, MessageButtons,
                            MessageIcon) override {
    return MessageAnswer::Ok;
  }
};

class LeavingHandler final : public ICriticalErrorHandler {
 public:
  int16_t Handle(const std::string&, const VbError&, std::optional<bool>,
                 std::optional<bool>) override {
    return 0;
  }
};

// Answers every error with the answer the input chose: 5 go on, else leave.
class ChosenAnswerHandler final : public ICriticalErrorHandler {
 public:
  int16_t Handle(const std::string&, const VbError&, std::optional<bool>,
                 std::optional<bool>) override {
    return answer;
  }
  int16_t answer = 0;
};

inline void InstallSilentServices() {
  static SilentMessages messages;
  static LeavingHandler handler;
  SetUserMessages(&messages);
  SetCriticalErrorHandler(&handler);
}

}  // namespace varnel::fuzz
