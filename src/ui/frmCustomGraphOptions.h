// The custom graph options window on screen: the table of
// CustomGraphOptionsWindow above its OK and Cancel buttons, shown through
// the modal seam without an owner window. The close box acts as Cancel.
#pragma once

#include "ui/CustomGraphOptionsWindow.h"
#include "ui/GridStripDialog.h"

class QShowEvent;

namespace varnel {

class frmCustomGraphOptions final : public GridStripDialog {
 public:
  explicit frmCustomGraphOptions(CustomGraphOptionsWindow& window);
  ~frmCustomGraphOptions() override;
  CustomGraphOptionsWindow& Window() const { return window_; }
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  CustomGraphOptionsWindow& window_;
};

// Shows the window modally for `mode` on the program's graph state, the
// mode's custom graph object and the open project.
void ShowCustomGraphOptions(GraphState& state, clsMVCoordinateGraph& multipleGraph, const ProjectObjects& project,
                            int32_t mode, CustomGraphOptionsCalls calls);

}  // namespace varnel
