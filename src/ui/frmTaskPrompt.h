// The task list selection window on screen: the two tables of
// TaskPromptWindow side by side above its button strip, shown through the
// modal seam.
#pragma once

#include "ui/GridStripDialog.h"
#include "ui/TaskPromptWindow.h"

class QShowEvent;

namespace varnel {

class frmTaskPrompt final : public GridStripDialog {
 public:
  explicit frmTaskPrompt(TaskPromptWindow& window, QWidget* parent = nullptr);
  ~frmTaskPrompt() override;
  TaskPromptWindow& Window() const { return window_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TaskPromptWindow& window_;
};

// Opens the window modally on the active mode window's task table and the
// project's task list. True when OK replaced the list.
bool ShowTaskPrompt(TaskListTable& table, TaskListData& projectList, QWidget* parent = nullptr);

}  // namespace varnel
