#include "platform/qt/QtUserMessages.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QPushButton>

#include "core/modMVAllData.h"
#include "platform/ProgramHelp.h"
#include "platform/modMVWarningHandler.h"
#include "platform/qt/ModalRunner.h"
#include "platform/qt/OwnerWindow.h"

namespace varnel {
namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons BoxButtons(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

// The answer of a box closed without a button: Cancel where there is one,
// No for a Yes/No question, else OK.
MessageAnswer ClosedAnswer(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::YesNo: return MessageAnswer::No;
    default: return MessageAnswer::Cancel;
  }
}

MessageAnswer AnswerOf(QMessageBox::StandardButton button, MessageButtons buttons) {
  switch (button) {
    case QMessageBox::Ok: return MessageAnswer::Ok;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    case QMessageBox::Retry: return MessageAnswer::Retry;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    default: return ClosedAnswer(buttons);
  }
}

}  // namespace

QString BoxText(const std::string& text) {
  QString out = QString::fromStdString(text);
  out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return out;
}

WarningBox::WarningBox(const QString& text, int32_t helpContext, QWidget* parent)
    : TitledMessageBox(QMessageBox::Warning, QStringLiteral("Warning!"), text, QMessageBox::Ok, parent),
      helpContext_(helpContext) {
  setTextFormat(Qt::PlainText);
  setDefaultButton(QMessageBox::Ok);
  if (helpContext == -1) return;
  help_ = addButton(QMessageBox::Help);
  // A message box closes on any of its buttons; Help must show the topic and
  // leave the box open, so the box's buttons are answered here instead.
  auto* buttons = findChild<QDialogButtonBox*>();
  disconnect(buttons, &QDialogButtonBox::clicked, this, nullptr);
  connect(buttons, &QDialogButtonBox::clicked, this, [this](QAbstractButton* button) {
    if (button == help_) {
      ShowHelpTopic(helpContext_);
    } else {
      done(QMessageBox::Ok);
    }
  });
}

void QtUserMessages::ShowWarningMessage(WarningKind kind, const std::string& message,
                                        const std::string& location, double speed,
                                        int32_t helpContext) {
  WarningBox box(BoxText(ComposeWarningMessageText(kind, message, location, speed)), helpContext,
                 OwnerWindow());
  RunModal(box);
}

MessageAnswer QtUserMessages::ShowMessage(const std::string& title, const std::string& text,
                                          MessageButtons buttons, MessageIcon icon) {
  TitledMessageBox box(BoxIcon(icon), QString::fromStdString(title.empty() ? ProgramTitle() : title),
                  BoxText(text), BoxButtons(buttons), OwnerWindow());
  box.setTextFormat(Qt::PlainText);
  RunModal(box);
  QAbstractButton* clicked = box.clickedButton();
  if (clicked == nullptr) return ClosedAnswer(buttons);
  return AnswerOf(box.standardButton(clicked), buttons);
}

}  // namespace varnel
