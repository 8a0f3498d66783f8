#include "ui/frmCustomGraphOptions.h"

#include <QShowEvent>

#include "platform/qt/ModalRunner.h"
#include "platform/qt/QtEntryGuard.h"

namespace varnel {

frmCustomGraphOptions::frmCustomGraphOptions(CustomGraphOptionsWindow& window)
    : GridStripDialog("frmCustomGraphOptions", " Custom graph options", nullptr), window_(window) {
  constexpr int32_t m = 120;
  AddTable(window.dtbGraphData, "dtbGraphData", m, m);
  AddStrip(window.staMenuBar, window.dtbGraphData.Height() + 2 * m + CustomGraphOptionsWindow::kPadHeight,
           CustomGraphOptionsWindow::kInnerWidth, CustomGraphOptionsWindow::kPadHeight,
           [this](int32_t n) { window_.PanelClick(n); });
  window_.SetUnloadRequested([this] { done(QDialog::Accepted); });
  AddShadows();
}

frmCustomGraphOptions::~frmCustomGraphOptions() { window_.SetUnloadRequested(nullptr); }

void frmCustomGraphOptions::showEvent(QShowEvent* event) try {
  QDialog::showEvent(event);
  window_.Activate();
} catch (...) {
  ReportEventError(this, event);
}

void frmCustomGraphOptions::reject() {
  window_.SetUnloadRequested(nullptr);
  window_.Close();
  QDialog::reject();
}

void ShowCustomGraphOptions(GraphState& state, clsMVCoordinateGraph& multipleGraph, const ProjectObjects& project,
                            int32_t mode, CustomGraphOptionsCalls calls) {
  CustomGraphOptionsWindow window(state, multipleGraph, project, mode, std::move(calls));
  frmCustomGraphOptions dialog(window);
  RunModal(dialog);
}

}  // namespace varnel
