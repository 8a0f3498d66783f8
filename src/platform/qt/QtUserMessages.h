// The user messages of the program as Qt message boxes: the "Warning!" box
// and the plain boxes and questions. Every box goes through the modal seam.
#pragma once

#include "core/UserMessages.h"
#include "platform/qt/TitleFit.h"

namespace varnel {

// The "Warning!" box: exclamation icon, OK and, for a help context other
// than -1, a Help button that opens the help topic and leaves the box open.
class WarningBox final : public TitledMessageBox {
 public:
  WarningBox(const QString& text, int32_t helpContext, QWidget* parent = nullptr);
  QAbstractButton* HelpButton() const { return help_; }

 private:
  QAbstractButton* help_ = nullptr;
  int32_t helpContext_;
};

// Texts of the engine keep their CR LF line breaks; a box shows them as lines.
QString BoxText(const std::string& text);

class QtUserMessages final : public IUserMessages {
 public:
  void ShowWarningMessage(WarningKind kind, const std::string& message, const std::string& location,
                          double speed, int32_t helpContext) override;
  // An empty title gives the program title, as a box without one has.
  MessageAnswer ShowMessage(const std::string& title, const std::string& text,
                            MessageButtons buttons, MessageIcon icon) override;
};

}  // namespace varnel
