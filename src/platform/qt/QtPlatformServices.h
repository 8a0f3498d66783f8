// The Qt implementations of the platform's services, bundled: the program
// makes one after its QApplication and keeps it for its whole run. It
// installs the message boxes, the error report window and the calculation's
// input guard and the grids' services (clipboard, screen metrics, pop-up
// list; the file dialogs and the modal runner default to Qt's own),
// and takes them out again when it goes.
#pragma once

#include "platform/qt/GridQtServices.h"
#include "platform/qt/QtCalculationUi.h"
#include "platform/qt/QtCriticalErrorForm.h"
#include "platform/qt/QtUserMessages.h"

namespace varnel {

class QtPlatformServices {
 public:
  QtPlatformServices();
  ~QtPlatformServices();
  QtPlatformServices(const QtPlatformServices&) = delete;
  QtPlatformServices& operator=(const QtPlatformServices&) = delete;

 private:
  QtUserMessages messages_;
  QtCriticalErrorForm errorForm_;
  QtCalculationUi calculationUi_;
  GridQtServices grid_;
};

}  // namespace varnel
