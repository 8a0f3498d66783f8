#include "platform/qt/QtEntryGuard.h"

#include <QEvent>
#include <QMetaEnum>
#include <QWidget>

#include "core/CriticalError.h"
#include "core/VbError.h"

namespace varnel {
namespace {

// Events are delivered on the thread of the windows only.
thread_local EventInDelivery* innermost = nullptr;

std::string EventTypeName(const QEvent* event) {
  const char* name = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
  return name != nullptr ? name : "user (" + std::to_string(static_cast<int>(event->type())) + ")";
}

// An object by its name, else by its class.
std::string ObjectText(const QObject* object) {
  const QString name = object->objectName();
  return name.isEmpty() ? std::string(object->metaObject()->className()) : name.toStdString();
}

}  // namespace

EventInDelivery::EventInDelivery(const QObject* receiver, const QEvent* event)
    : receiver_(receiver), event_(event), outer_(innermost) {
  innermost = this;
}

EventInDelivery::~EventInDelivery() { innermost = outer_; }

std::string EventErrorLocation(const QObject* receiver, const QEvent* event) {
  std::string location = "handling the " + EventTypeName(event) + " event";
  if (receiver == nullptr) return location;
  location += " of " + ObjectText(receiver);
  if (const auto* widget = qobject_cast<const QWidget*>(receiver)) {
    const QWidget* window = widget->window();
    if (window != widget) location += " in " + ObjectText(window);
  }
  return location;
}

std::string InnermostEventLocation() {
  if (innermost == nullptr) return "running a command";
  return EventErrorLocation(innermost->receiver_, innermost->event_);
}

void ReportEventError(const QObject* receiver, const QEvent* event) {
  HandleCriticalErrorWithoutRetry(EventErrorLocation(receiver, event), CurrentExceptionAsVbError());
}

void ReportSlotError() { HandleCriticalErrorWithoutRetry(InnermostEventLocation(), CurrentExceptionAsVbError()); }

}  // namespace varnel
