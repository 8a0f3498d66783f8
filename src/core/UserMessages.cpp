#include "core/UserMessages.h"

#include <iostream>

namespace varnel {
namespace {

class StderrMessages final : public IUserMessages {
 public:
  void ShowWarningMessage(WarningKind kind, const std::string& message, const std::string& location,
                          double, int32_t) override {
    std::cerr << "Warning (" << static_cast<int>(kind) << "): " << message << " [" << location
              << "]\n";
  }
  MessageAnswer ShowMessage(const std::string& title, const std::string& text,
                            MessageButtons buttons, MessageIcon) override {
    std::cerr << title << ": " << text << '\n';
    switch (buttons) {
      case MessageButtons::Ok: return MessageAnswer::Ok;
      case MessageButtons::YesNo: return MessageAnswer::No;
      default: return MessageAnswer::Cancel;
    }
  }
};

StderrMessages gDefaultMessages;
IUserMessages* gMessages = &gDefaultMessages;

}  // namespace

void SetUserMessages(IUserMessages* messages) {
  gMessages = messages ? messages : &gDefaultMessages;
}

IUserMessages& UserMessages() { return *gMessages; }

void ShowWarningMessage(WarningKind kind, const std::string& message, const std::string& location,
                        double speed, int32_t helpContext) {
  gMessages->ShowWarningMessage(kind, message, location, speed, helpContext);
}

MessageAnswer ShowMessage(const std::string& title, const std::string& text,
                          MessageButtons buttons, MessageIcon icon) {
  return gMessages->ShowMessage(title, text, buttons, icon);
}

}  // namespace varnel
