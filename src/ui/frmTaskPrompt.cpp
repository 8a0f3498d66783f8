#include "ui/frmTaskPrompt.h"

#include <QShowEvent>

#include "platform/qt/ModalRunner.h"
#include "platform/qt/OwnerWindow.h"
#include "platform/qt/QtEntryGuard.h"

namespace varnel {

frmTaskPrompt::frmTaskPrompt(TaskPromptWindow& window, QWidget* parent)
    : GridStripDialog("frmTaskPrompt", "Task list selection", parent), window_(window) {
  constexpr int32_t m = 120;
  AddTable(window.dtbTaskLists, "dtbTaskLists", m, m);
  AddTable(window.dtbListDetails, "dtbListDetails", m + TaskPromptWindow::kListsWidth + m, m);
  AddStrip(window.staMenuBar, TaskPromptWindow::kTablesHeight + 2 * m + TaskPromptWindow::kPadHeight,
           window.InnerWidth(), TaskPromptWindow::kPadHeight, [this](int32_t n) { window_.PanelClick(n); });
  window_.SetUnloadRequested([this] { done(QDialog::Accepted); });
  AddShadows();
}

frmTaskPrompt::~frmTaskPrompt() { window_.SetUnloadRequested(nullptr); }

void frmTaskPrompt::showEvent(QShowEvent* event) try {
  QDialog::showEvent(event);
  window_.Activate();
} catch (...) {
  ReportEventError(this, event);
}

bool ShowTaskPrompt(TaskListTable& table, TaskListData& projectList, QWidget* parent) {
  TaskPromptWindow window(table, projectList);
  frmTaskPrompt dialog(window, parent ? parent : OwnerWindow());
  RunModal(dialog);
  return window.ListReplaced();
}

}  // namespace varnel
