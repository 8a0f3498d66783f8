#include "platform/qt/QtCalculationUi.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

namespace varnel {
namespace {

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Close:
      return true;
    default:
      return false;
  }
}

}  // namespace

void QtCalculationUi::BeginCalculation() {
  if (active_) return;
  active_ = true;
  modalAtStart_ = QApplication::activeModalWidget();
  qApp->installEventFilter(this);
}

void QtCalculationUi::EndCalculation() {
  if (!active_) return;
  active_ = false;
  qApp->removeEventFilter(this);
}

void QtCalculationUi::RepaintPending() { QCoreApplication::processEvents(); }

bool QtCalculationUi::TakesInput(QObject* target) const {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || modal == modalAtStart_) return false;
  if (auto* widget = qobject_cast<QWidget*>(target)) {
    QWidget* window = widget->window();
    // Pop-ups (a combo box's list) of the modal window belong to it.
    if (window->windowType() == Qt::Popup) return true;
    return window == modal;
  }
  if (auto* window = qobject_cast<QWindow*>(target)) {
    return window == modal->windowHandle() || window->type() == Qt::Popup;
  }
  return false;
}

bool QtCalculationUi::eventFilter(QObject* watched, QEvent* event) {
  // Only what the user does is held back; the program's own events pass.
  if (active_ && event->spontaneous() && IsUserInput(event->type()) && !TakesInput(watched)) {
    event->ignore();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace varnel
