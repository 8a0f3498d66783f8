// The user messages the engine may show: the "Warning!" box, information
// boxes and questions. The program installs the window implementation;
// tests install a recorder that answers as told.
#pragma once

#include <cstdint>
#include <string>

namespace varnel {

// Kinds of the "Warning!" box.
enum class WarningKind : int16_t { Warning = 0, DataError = 1, CalcError = 2 };

enum class MessageButtons { Ok, OkCancel, RetryCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Exclamation, Question, Critical };
// The values of the answers are the message box results the program stores.
enum class MessageAnswer : int16_t { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

class IUserMessages {
 public:
  virtual ~IUserMessages() = default;
  // speed: -1 for none; helpContext: -1 for none.
  virtual void ShowWarningMessage(WarningKind kind, const std::string& message,
                                  const std::string& location, double speed,
                                  int32_t helpContext) = 0;
  virtual MessageAnswer ShowMessage(const std::string& title, const std::string& text,
                                    MessageButtons buttons, MessageIcon icon) = 0;
};

// Installs the implementation (not owned; nullptr restores the default, which
// writes to standard error and answers OK to a plain box, No or Cancel to a
// question, so nothing happens unasked).
void SetUserMessages(IUserMessages* messages);
IUserMessages& UserMessages();

void ShowWarningMessage(WarningKind kind, const std::string& message, const std::string& location,
                        double speed = -1, int32_t helpContext = -1);
MessageAnswer ShowMessage(const std::string& title, const std::string& text,
                          MessageButtons buttons = MessageButtons::Ok,
                          MessageIcon icon = MessageIcon::None);

}  // namespace varnel
