// The task edit window on screen: the task table of TaskEditWindow above its
// button strip, shown through the modal seam.
#pragma once

#include <cstdint>

#include "ui/GridStripDialog.h"
#include "ui/TaskEditWindow.h"

class QShowEvent;

namespace varnel {

class frmTaskEdit final : public GridStripDialog {
 public:
  explicit frmTaskEdit(TaskEditWindow& window, QWidget* parent = nullptr);
  ~frmTaskEdit() override;
  TaskEditWindow& Window() const { return window_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TaskEditWindow& window_;
};

// Opens the task edit window modally on the current row of `table` in
// `promptMode` (0 add, 1 edit, 2 delete). True when the window changed the
// table (a valid OK or a confirmed Delete).
bool ShowTaskEdit(TaskListTable& table, int32_t promptMode, QWidget* parent = nullptr);

}  // namespace varnel
