// The program's QApplication. A run-time error that no handler of an event
// trapped (a command, a button, a grid or a window event) goes to the
// critical error handler here, named after the event and its receiver,
// instead of unwinding through the event loop and ending the program: the
// user reads the report, and the program goes on with the project as it
// stands or closes in order. The event is never delivered again, since its
// command may have run half way; the report says so.
// The program's slots and event handlers catch their errors themselves
// (`platform/qt/QtEntryGuard.h`), so that none unwinds through Qt's frames;
// this is the last net for an error raised anywhere else. It also marks the
// event in delivery, which a slot's error is named after, and opens the
// command whose error answers the handler keeps (`core/CommandErrorAnswers.h`),
// and it holds back a click away from a cell edit that the grid refuses
// (`platform/qt/OpenEditPressGate.h`).
#pragma once

#include <QApplication>

class QEvent;
class QObject;

namespace varnel {

class ProgramApplication final : public QApplication {
 public:
  ProgramApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace varnel
