// The options window on screen: the settings table of OptionsWindow above
// its button strip, shown through the modal seam.
#pragma once

#include "ui/GridStripDialog.h"
#include "ui/OptionsWindow.h"

namespace varnel {

class frmOptions final : public GridStripDialog {
 public:
  explicit frmOptions(OptionsWindow& window, QWidget* parent = nullptr);
  ~frmOptions() override;
  OptionsWindow& Window() const { return window_; }

 private:
  OptionsWindow& window_;
};

// Shows the options window modally (OK writes the settings).
void ShowOptions(ProjectLifeCycle& lifeCycle, QWidget* parent = nullptr);

}  // namespace varnel
