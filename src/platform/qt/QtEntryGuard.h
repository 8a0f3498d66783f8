// Where the program's own code is entered from Qt: a command's slot or an
// event handler of one of the program's widgets. A run-time error stops
// there, before it would unwind through Qt's frames (Qt does not support
// that, and the frames passed keep what they hold, such as the guards of the
// objects the event reached), and goes to the critical error handler without
// retry, named after the event being delivered, as
// `ProgramApplication::notify` names an error that reaches it. `notify`
// stays the last net for an error raised anywhere else.
//
//   connect(action, &QAction::triggered, this, GuardedSlot([this] { Run(); }));
//
//   void View::keyPressEvent(QKeyEvent* event) try {
//     ...
//   } catch (...) {
//     ReportEventError(this, event);
//   }
#pragma once

#include <string>
#include <type_traits>
#include <utility>

class QEvent;
class QObject;

namespace varnel {

// Marks an event as in delivery while it lives (`ProgramApplication::notify`
// holds one per event), so that a slot the event runs can name it. The
// receiver stays alive while its own event is delivered.
class EventInDelivery {
 public:
  EventInDelivery(const QObject* receiver, const QEvent* event);
  ~EventInDelivery();
  EventInDelivery(const EventInDelivery&) = delete;
  EventInDelivery& operator=(const EventInDelivery&) = delete;

 private:
  const QObject* receiver_;
  const QEvent* event_;
  EventInDelivery* outer_;
  friend std::string InnermostEventLocation();
};

// The location an event's error is reported under, for instance "handling
// the MouseButtonRelease event of QToolButton in frmVarnel" (an object by
// its name, else by its class).
std::string EventErrorLocation(const QObject* receiver, const QEvent* event);

// The location of the innermost event in delivery, or "running a command"
// when the slot was not reached through an event.
std::string InnermostEventLocation();

// Inside a catch: hands the error in flight to the critical error handler
// (no retry: the command may have run half way) under the given event, or
// under the innermost event in delivery.
void ReportEventError(const QObject* receiver, const QEvent* event);
void ReportSlotError();

// Calls the body with the signal's arguments, or with none when it takes
// none. A function template of its own: the branch not taken is then never
// instantiated (inside the generic lambda below clang would instantiate it).
template <class Body, class... Args>
void CallWithSignalArguments(Body& body, Args&&... args) {
  if constexpr (std::is_invocable_v<Body&, Args&&...>)
    body(std::forward<Args>(args)...);
  else
    body();
}

// A slot that reports an error of its body instead of letting it unwind into
// the signal's emitter. The body may take the signal's arguments or none.
template <class Body>
auto GuardedSlot(Body body) {
  return [body = std::move(body)](auto&&... args) mutable {
    try {
      CallWithSignalArguments(body, std::forward<decltype(args)>(args)...);
    } catch (...) {
      ReportSlotError();
    }
  };
}

}  // namespace varnel
