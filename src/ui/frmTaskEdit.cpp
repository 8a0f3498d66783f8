#include "ui/frmTaskEdit.h"

#include <QShowEvent>

#include "platform/qt/GridView.h"
#include "platform/qt/ModalRunner.h"
#include "platform/qt/OwnerWindow.h"
#include "platform/qt/QtEntryGuard.h"
#include "shell/modMVInterfaceTheme.h"

namespace varnel {

frmTaskEdit::frmTaskEdit(TaskEditWindow& window, QWidget* parent)
    : GridStripDialog("frmTaskEdit", window.Caption(), parent), window_(window) {
  const int32_t margin = 120;
  AddTable(window.dtbParams, "dtbParams", margin, margin);
  AddStrip(window.staMenuBar, window.dtbParams.Height() + 2 * margin + TaskEditWindow::kPadHeight,
           TaskEditWindow::kInnerWidth, TaskEditWindow::kPadHeight, [this](int32_t n) { window_.PanelClick(n); });
  window_.SetUnloadRequested([this] { done(QDialog::Accepted); });
  AddShadows();
}

frmTaskEdit::~frmTaskEdit() { window_.SetUnloadRequested(nullptr); }

void frmTaskEdit::showEvent(QShowEvent* event) try {
  QDialog::showEvent(event);
  window_.Activate();
} catch (...) {
  ReportEventError(this, event);
}

bool ShowTaskEdit(TaskListTable& table, int32_t promptMode, QWidget* parent) {
  TaskEditWindow window(table, promptMode);
  frmTaskEdit dialog(window, parent ? parent : OwnerWindow());
  RunModal(dialog);
  return window.TableChanged();
}

}  // namespace varnel
