#include "platform/qt/OpenEditPressGate.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include "core/CriticalError.h"
#include "core/VbError.h"
#include "platform/qt/GridView.h"

namespace varnel {
namespace {

// The grid view whose editor holds the keyboard; nullptr for none.
GridView* ViewEditing() {
  for (QWidget* widget = QApplication::focusWidget(); widget != nullptr; widget = widget->parentWidget()) {
    if (auto* view = qobject_cast<GridView*>(widget)) return view->Grid().CurCell().Editing() ? view : nullptr;
    if (widget->isWindow()) break;
  }
  return nullptr;
}

bool TakesClickFocus(const QWidget& widget) {
  const QWidget* proxy = &widget;
  while (proxy->focusProxy() != nullptr) proxy = proxy->focusProxy();
  return (widget.focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus &&
         (proxy->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus;
}

// The widget a press at `point` of `widget` gives the focus to, as Qt
// chooses it: the first enabled one up to the window that takes the focus
// by a click and holds the point, unless a widget on the way has it already.
QWidget* FocusTakenBy(QWidget* widget, QPoint point) {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    if (widget->isEnabled() && widget->rect().contains(point) && TakesClickFocus(*widget)) return widget;
    if (widget->isWindow()) return nullptr;
    const QWidget* holder = widget->focusProxy() != nullptr ? widget->focusProxy() : widget;
    if (holder->hasFocus()) return nullptr;
    point += widget->pos();
  }
  return nullptr;
}

}  // namespace

bool PressMayLeaveOpenEdit(QObject* receiver, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick) return true;
  if (!event->spontaneous() || receiver == nullptr || !receiver->isWidgetType()) return true;
  auto* pressed = static_cast<QWidget*>(receiver);
  GridView* view = ViewEditing();
  if (view == nullptr || view->IsOwnWidget(pressed) || pressed->window() != view->window()) return true;
  QWidget* taker = FocusTakenBy(pressed, static_cast<QMouseEvent*>(event)->position().toPoint());
  if (taker == nullptr || view->IsOwnWidget(taker)) return true;
  DataGrid& grid = view->Grid();
  const QPointer<QWidget> stillThere(pressed);
  bool taken = true;
  try {
    taken = grid.CurCell().EndEditOrStayOpen();
  } catch (...) {
    // The failed edit is closed: the press goes on.
    HandleCriticalError(grid.Name() + " handling user input", CurrentExceptionAsVbError());
  }
  // What the end of the edit rewrote may have taken the widget pressed away.
  return taken && !stillThere.isNull();
}

}  // namespace varnel
