// The program's QApplication. A run-time error that no handler of an event
// trapped (a command, a button, a grid or a window event) goes to the
// critical error handler here, named after the event and its receiver,
// instead of unwinding through the event loop and ending the program: the
// user reads the report, and the program goes on with the project as it
// stands or closes in order. The event is never delivered again, since its
// command may have run half way; the report says so.
// Qt's own frames between the throw and this catch are passed without their
// clean-up, so the copies Qt made of that one event (a few hundred bytes)
// stay allocated: the cost of one reported error, against a session's work.
#pragma once

#include <QApplication>

#include <string>

class QEvent;
class QObject;

namespace varnel {

class ProgramApplication final : public QApplication {
 public:
  ProgramApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

// The location an event's error is reported under, for instance "handling
// the MouseButtonRelease event of QToolButton in frmVarnel" (an object by
// its name, else by its class).
std::string EventErrorLocation(const QObject* receiver, const QEvent* event);

}  // namespace varnel
