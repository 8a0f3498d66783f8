#include "platform/qt/ProgramApplication.h"

#include <QEvent>
#include <QMetaEnum>
#include <QWidget>

#include "core/CriticalError.h"
#include "core/VbError.h"

namespace varnel {
namespace {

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

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ProgramApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    // The event is not delivered again: a click's release would find no
    // pressed button, a key would run its whole command a second time.
    HandleCriticalErrorWithoutRetry(EventErrorLocation(receiver, event), CurrentExceptionAsVbError());
    return false;
  }
}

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

}  // namespace varnel
