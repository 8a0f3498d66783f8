// The main window's task pop-up commands and its Options command. A task
// edit (a valid OK, a confirmed Delete) and a new task list mark the project
// changed, so the change is not lost at closing.
#include <QAction>
#include <QMenu>

#include "app/frmVarnel.h"
#include "model/ProjectLifeCycle.h"
#include "platform/qt/QtEntryGuard.h"
#include "reports/modMVPellora.h"
#include "shell/ModeWindow.h"
#include "shell/modMVInterfaceTheme.h"
#include "ui/TaskListCommands.h"
#include "ui/frmOptions.h"

namespace varnel {

void frmVarnel::ConnectTaskAndOptionCommands() {
  const std::pair<QAction*, void (frmVarnel::*)()> commands[] = {
      {mnuTaskListPopupNew, &frmVarnel::mnuTaskListPopupNew_Click},
      {mnuTaskListPopupAdd, &frmVarnel::mnuTaskListPopupAdd_Click},
      {mnuTaskListPopupEdit, &frmVarnel::mnuTaskListPopupEdit_Click},
      {mnuTaskListPopupDelete, &frmVarnel::mnuTaskListPopupDelete_Click},
      {mnuToolsOptions, &frmVarnel::mnuToolsOptions_Click},
  };
  for (const auto& [action, command] : commands) {
    action->setEnabled(true);
    connect(action, &QAction::triggered, this, CommandSlot([this, command = command] { (this->*command)(); }));
  }
}

void frmVarnel::mnuTaskListPopupNew_Click() {
  if (activeModeWindow_ == nullptr) return;
  if (TaskListNew(activeModeWindow_->TaskTable(), lifeCycle_.TaskList(), this)) lifeCycle_.SetProjectChanged(true);
}

void frmVarnel::mnuTaskListPopupAdd_Click() {
  if (activeModeWindow_ == nullptr) return;
  if (TaskListAdd(activeModeWindow_->TaskTable(), this)) lifeCycle_.SetProjectChanged(true);
}

void frmVarnel::mnuTaskListPopupEdit_Click() {
  if (activeModeWindow_ == nullptr) return;
  if (TaskListEdit(activeModeWindow_->TaskTable(), this)) lifeCycle_.SetProjectChanged(true);
}

void frmVarnel::mnuTaskListPopupDelete_Click() {
  if (activeModeWindow_ == nullptr) return;
  if (TaskListDelete(activeModeWindow_->TaskTable(), this)) lifeCycle_.SetProjectChanged(true);
}

void frmVarnel::mnuToolsOptions_Click() {
  ShowOptions(lifeCycle_, this);
  // Reports start from the page layout the options stored.
  LoadReportPageLayout();
  // OK stored the chosen theme; Cancel undoes the preview here.
  SetInterfaceTheme(CurrentThemeIndex());
}

}  // namespace varnel
