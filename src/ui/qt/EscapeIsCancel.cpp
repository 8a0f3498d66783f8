#include "ui/qt/EscapeIsCancel.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>

#include "platform/qt/GridView.h"
#include "platform/qt/QtEntryGuard.h"

namespace varnel {

EscapeIsCancel::EscapeIsCancel(QDialog& window, std::function<void()> cancel)
    : QObject(&window), window_(window), cancel_(std::move(cancel)) {
  window.installEventFilter(this);
}

void EscapeIsCancel::Watch(GridView& table) {
  table.installEventFilter(this);
  tables_.push_back(&table);
}

bool EscapeIsCancel::eventFilter(QObject* watched, QEvent* event) try {
  if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
    return false;
  const auto table = std::find(tables_.begin(), tables_.end(), watched);
  if (table != tables_.end() && (*table)->Grid().CurCell().Editing()) return false;
  if (table == tables_.end() && watched != &window_) return false;
  cancel_();
  return true;
} catch (...) {
  ReportEventError(watched, event);
  return true;
}

void ClickCancel(QDialog& window, QPushButton* cancel) {
  if (cancel != nullptr && cancel->isEnabled())
    cancel->click();
  else
    window.reject();
}

}  // namespace varnel
