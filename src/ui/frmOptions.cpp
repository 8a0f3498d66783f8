#include "ui/frmOptions.h"

#include "platform/qt/ModalRunner.h"
#include "platform/qt/OwnerWindow.h"

namespace varnel {

frmOptions::frmOptions(OptionsWindow& window, QWidget* parent)
    : GridStripDialog("frmOptions", "Options", parent), window_(window) {
  constexpr int32_t m = 120;
  AddTable(window.dtbEntryTable, "dtbEntryTable", m, m);
  AddStrip(window.stbSettings, window.dtbEntryTable.Height() + 2 * m + OptionsWindow::kPadHeight,
           OptionsWindow::kInnerWidth, OptionsWindow::kPadHeight, [this](int32_t n) { window_.PanelClick(n); });
  window_.SetUnloadRequested([this] { done(QDialog::Accepted); });
  AddShadows();
}

frmOptions::~frmOptions() { window_.SetUnloadRequested(nullptr); }

void ShowOptions(ProjectLifeCycle& lifeCycle, QWidget* parent) {
  OptionsWindow window(lifeCycle);
  frmOptions dialog(window, parent ? parent : OwnerWindow());
  RunModal(dialog);
}

}  // namespace varnel
