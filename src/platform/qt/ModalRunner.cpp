#include "platform/qt/ModalRunner.h"

#include <QDialog>
#include <QGuiApplication>
#include <QtDebug>

#include "platform/qt/OwnerWindow.h"
#include "platform/qt/TitleFit.h"
#include "platform/qt/WaitCursor.h"

namespace varnel {
namespace {

class ExecRunner final : public IModalRunner {
 public:
  int Run(QDialog& dialog) override {
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
      qWarning("A modal window \"%s\" was opened with no scripted answer; it was not shown.",
               qPrintable(dialog.windowTitle()));
      dialog.setResult(QDialog::Rejected);
      return QDialog::Rejected;
    }
    return dialog.exec();
  }
};

ExecRunner gExecRunner;
IModalRunner* gRunner = &gExecRunner;

}  // namespace

void SetModalRunner(IModalRunner* runner) { gRunner = runner ? runner : &gExecRunner; }

int RunModal(QDialog& dialog) {
  KeepWideEnoughForTitle(dialog);
  int result = QDialog::Rejected;
  {
    const UserPointers pointers;  // no busy pointer over a window waiting for the user
    result = gRunner->Run(dialog);
  }
  ReturnActivation(dialog);
  return result;
}

}  // namespace varnel
