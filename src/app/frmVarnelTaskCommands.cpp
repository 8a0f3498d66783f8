// The main window's task pop-up commands and its Options command. A task
// edit (a valid OK, a confirmed Delete) and a new task list mark the project
// changed, so the change is not lost at closing.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPoint>

#include "app/frmVarnel.h"
#include "model/ProjectLifeCycle.h"
#include "shell/ModeWindow.h"
#include "shell/modMVInterfaceTheme.h"
#include "ui/TaskListCommands.h"
#include "ui/frmOptions.h"

namespace varnel {
namespace {

// A right click in a mode window's task table (the view named "dtbTaskList"
// or its viewport) inside this main window opens the task pop-up menu there.
class TaskTableRightClick final : public QObject {
 public:
  explicit TaskTableRightClick(frmVarnel& window) : QObject(&window), window_(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (mouse->button() != Qt::RightButton || widget == nullptr || widget->window() != &window_) return false;
    for (QWidget* w = widget; w != nullptr && w != &window_; w = w->parentWidget()) {
      if (w->objectName() == QLatin1String("dtbTaskList")) {
        window_.ShowTaskListPopup(mouse->globalPosition().toPoint());
        return true;
      }
    }
    return false;
  }

 private:
  frmVarnel& window_;
};

}  // namespace

void frmVarnel::ConnectTaskAndOptionCommands() {
  qApp->installEventFilter(new TaskTableRightClick(*this));
  const std::pair<QAction*, void (frmVarnel::*)()> commands[] = {
      {mnuTaskListPopupNew, &frmVarnel::mnuTaskListPopupNew_Click},
      {mnuTaskListPopupAdd, &frmVarnel::mnuTaskListPopupAdd_Click},
      {mnuTaskListPopupEdit, &frmVarnel::mnuTaskListPopupEdit_Click},
      {mnuTaskListPopupDelete, &frmVarnel::mnuTaskListPopupDelete_Click},
      {mnuToolsOptions, &frmVarnel::mnuToolsOptions_Click},
  };
  for (const auto& [action, command] : commands) {
    action->setEnabled(true);
    connect(action, &QAction::triggered, this, [this, command = command] { (this->*command)(); });
  }
}

void frmVarnel::ShowTaskListPopup(const QPoint& globalPosition) { mnuTaskListPopup->popup(globalPosition); }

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
  // OK stored the chosen theme; Cancel undoes the preview here.
  SetInterfaceTheme(CurrentThemeIndex());
}

}  // namespace varnel
