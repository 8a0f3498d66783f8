#include "platform/qt/QtCriticalErrorForm.h"

#include <QApplication>

#include "platform/qt/ModalRunner.h"
#include "platform/qt/OwnerWindow.h"
#include "platform/qt/QtUserMessages.h"
#include "platform/qt/frmMVCriticalErrorHandler.h"

namespace varnel {

int16_t QtCriticalErrorForm::Show(const std::string& caption, const std::string& report,
                                  bool allowEmail, bool allowAbort, bool allowRetry) {
  frmMVCriticalErrorHandler window(OwnerWindow());
  window.Load(QString::fromStdString(caption), BoxText(report), allowEmail, allowAbort, allowRetry);
  RunModal(window);
  const int16_t result = window.Result();
  QCoreApplication::processEvents();
  return result;
}

void QtCriticalErrorForm::ResetMousePointer() {
  while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
}

void QtCriticalErrorForm::ProcessPendingEvents() { QCoreApplication::processEvents(); }

}  // namespace varnel
