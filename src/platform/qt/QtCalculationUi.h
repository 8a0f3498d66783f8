// The windows while a calculation runs: the user's input to every window is
// dropped (so no command can start half-way through a prediction), painting
// goes on between the calculation's steps, and a modal window that the
// calculation itself opens (a warning, an error report) takes input as usual.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/modMVWarningHandler.h"

namespace varnel {

class QtCalculationUi final : public QObject, public ICalculationUi {
 public:
  void BeginCalculation() override;
  void EndCalculation() override;
  void RepaintPending() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool TakesInput(QObject* target) const;

  // The modal window open when the calculation began (a window that started
  // it): it refuses input like the others.
  QPointer<QWidget> modalAtStart_;
  bool active_ = false;
};

}  // namespace varnel
