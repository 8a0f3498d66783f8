#include "platform/qt/ScriptedModalRunner.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>

namespace varnel {

ScriptedModalRunner::ScriptedModalRunner() { SetModalRunner(this); }

ScriptedModalRunner::~ScriptedModalRunner() { SetModalRunner(nullptr); }

ScriptedModalRunner& ScriptedModalRunner::Then(Action action) {
  actions_.push_back(std::move(action));
  return *this;
}

int ScriptedModalRunner::Run(QDialog& dialog) {
  Shown record{dialog.windowTitle(), {}, {}};
  if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
    record.text = box->text();
    record.buttons = box->standardButtons();
  }
  shown.push_back(record);

  dialog.setResult(0);
  dialog.show();
  QCoreApplication::processEvents();
  if (!actions_.empty()) {
    const Action action = std::move(actions_.front());
    actions_.pop_front();
    action(dialog);
  }
  if (dialog.isVisible()) dialog.reject();
  return dialog.result();
}

ScriptedModalRunner::Action ScriptedModalRunner::Accept() {
  return [](QDialog& dialog) { dialog.accept(); };
}

ScriptedModalRunner::Action ScriptedModalRunner::Reject() {
  return [](QDialog& dialog) { dialog.reject(); };
}

ScriptedModalRunner::Action ScriptedModalRunner::Click(QMessageBox::StandardButton button) {
  return [button](QDialog& dialog) {
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    if (box && box->button(button)) box->button(button)->click();
  };
}

ScriptedModalRunner::Action ScriptedModalRunner::ClickButton(const QString& text) {
  return [text](QDialog& dialog) {
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
      if (button->text().remove('&') == text) {
        button->click();
        return;
      }
    }
  };
}

}  // namespace varnel
