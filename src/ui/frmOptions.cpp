#include "ui/frmOptions.h"

#include <QApplication>

#include "platform/qt/ModalRunner.h"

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
  frmOptions dialog(window, parent ? parent : QApplication::activeWindow());
  RunModal(dialog);
}

}  // namespace varnel
