#include "platform/qt/ProgramApplication.h"

#include "core/CommandErrorAnswers.h"
#include "platform/qt/OpenEditPressGate.h"
#include "platform/qt/QtEntryGuard.h"

namespace varnel {

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ProgramApplication::notify(QObject* receiver, QEvent* event) {
  const EventInDelivery delivering(receiver, event);
  // Each event delivered is one command of the user's as the error windows count them.
  const CommandErrorAnswers command;
  try {
    // A click away from a cell edit the grid refuses goes nowhere.
    if (!PressMayLeaveOpenEdit(receiver, event)) return true;
    return QApplication::notify(receiver, event);
  } catch (...) {
    // The event is not delivered again: a click's release would find no
    // pressed button, a key would run its whole command a second time.
    ReportEventError(receiver, event);
    return false;
  }
}

}  // namespace varnel
