// The test side of the modal seam: each modal window the code under test
// opens is shown (not modally), handed to the next scripted action, which
// plays the user (ticks boxes, types, clicks buttons), and closed as
// rejected when the action left it open. What was shown is recorded.
#pragma once

#include <QMessageBox>
#include <QString>

#include <deque>
#include <functional>
#include <vector>

#include "platform/qt/ModalRunner.h"

namespace varnel {

class ScriptedModalRunner final : public IModalRunner {
 public:
  using Action = std::function<void(QDialog&)>;

  ScriptedModalRunner();   // installs itself
  ~ScriptedModalRunner() override;  // restores exec()
  ScriptedModalRunner(const ScriptedModalRunner&) = delete;
  ScriptedModalRunner& operator=(const ScriptedModalRunner&) = delete;

  // The action for the next dialog; dialogs without one are rejected.
  ScriptedModalRunner& Then(Action action);

  int Run(QDialog& dialog) override;

  struct Shown {
    QString title;
    QString text;  // a message box's text
    QMessageBox::StandardButtons buttons;  // a message box's buttons
  };
  std::vector<Shown> shown;

  // Ready-made actions.
  static Action Accept();
  static Action Reject();
  // Clicks the message box button of that kind.
  static Action Click(QMessageBox::StandardButton button);
  // Clicks the push button whose text (without "&") is `text`.
  static Action ClickButton(const QString& text);

 private:
  std::deque<Action> actions_;
};

}  // namespace varnel
