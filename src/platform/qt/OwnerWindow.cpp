#include "platform/qt/OwnerWindow.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

namespace varnel {
namespace {

// The window itself when shown, else the nearest shown window owning it.
QWidget* ShownWindowOrOwner(QWidget* window) {
  for (QWidget* w = window; w != nullptr; w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
    if (w->isVisible()) return w;
  return nullptr;
}

// The one shown top-level window that is not a dialog, pop-up or tool tip.
QWidget* OnlyMainWindow() {
  QWidget* found = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || w->windowType() != Qt::Window) continue;
    if (found != nullptr) return nullptr;
    found = w;
  }
  return found;
}

}  // namespace

QWidget* OwnerWindow() {
  if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal->isVisible()) return modal;
  if (QWidget* owner = ShownWindowOrOwner(QApplication::activeWindow())) return owner;
  return OnlyMainWindow();
}

void ReturnActivation(const QDialog& dialog) {
  QWidget* next = QApplication::activeModalWidget();
  if (next == nullptr || !next->isVisible())
    next = dialog.parentWidget() != nullptr ? ShownWindowOrOwner(dialog.parentWidget()->window()) : nullptr;
  if (next != nullptr && next != &dialog && next->isVisible()) next->activateWindow();
}

}  // namespace varnel
