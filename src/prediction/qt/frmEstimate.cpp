#include "prediction/qt/frmEstimate.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "platform/WindowGeometry.h"
#include "platform/qt/GridView.h"
#include "platform/qt/ModalRunner.h"
#include "platform/qt/OwnerWindow.h"
#include "platform/qt/QtEntryGuard.h"
#include "platform/qt/ScreenMetrics.h"

namespace varnel {

frmEstimate::frmEstimate(EstimateWindow& window, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      window_(window) {
  setObjectName(QStringLiteral("frmEstimate"));
  setWindowTitle(QStringLiteral("Estimate value"));
  const double tppX = TwipsPerPixelX(this);
  const double tppY = TwipsPerPixelY(this);
  const auto x = [tppX](int32_t twips) { return TwipsToPixels(twips, tppX); };
  const auto y = [tppY](int32_t twips) { return TwipsToPixels(twips, tppY); };
  constexpr int32_t S = EstimateWindow::kSpacing;

  methods_ = new GridView(window.dtbMethods, this);
  methods_->setObjectName(QStringLiteral("dtbMethods"));
  methods_->move(x(S), y(S));
  params_ = new GridView(window.dtbParams, this);
  params_->setObjectName(QStringLiteral("dtbParams"));
  params_->move(x(EstimateWindow::ParamsLeft()), y(S));

  auto* notesStrip = new QFrame(this);
  notesStrip->setObjectName(QStringLiteral("picNotes"));
  notesStrip->setGeometry(x(S), y(EstimateWindow::NotesTop()), x(EstimateWindow::kClientWidth - 2 * S),
                          y(EstimateWindow::kNotesHeight));
  notes_ = new QLabel(notesStrip);
  notes_->setObjectName(QStringLiteral("lblNotes"));
  notes_->setGeometry(x(EstimateWindow::kNotesLabelInset), y(EstimateWindow::kNotesLabelInset),
                      notesStrip->width() - 2 * x(EstimateWindow::kNotesLabelInset),
                      notesStrip->height() - x(EstimateWindow::kNotesLabelInset));

  QFont stripFont(QString::fromStdString(window.stbEstimate.FontName));
  stripFont.setPointSizeF(window.stbEstimate.FontSize);
  notes_->setFont(stripFont);
  const int stripTop = y(EstimateWindow::StripTop());
  int left = 0;
  for (size_t i = 0; i < window.stbEstimate.panels.size(); ++i) {
    const StatusBarPanel& panel = window.stbEstimate.panels[i];
    QPushButton* button = nullptr;
    if (!panel.Text.empty()) {
      button = new QPushButton(QString::fromStdString(panel.Text), this);
      button->setObjectName(QString::fromStdString(panel.Key));
      button->setFont(stripFont);
      button->setAutoDefault(false);
      button->setFocusPolicy(Qt::NoFocus);
      button->setGeometry(left, stripTop, x(panel.Width), y(window.stbEstimate.Height));
      const int number = static_cast<int>(i) + 1;
      connect(button, &QPushButton::clicked, this, GuardedSlot([this, number] { OnPanelClick(number); }));
    }
    buttons_.push_back(button);
    left += x(panel.Width);
  }
  if (QPushButton* toggle = PanelButton(EstimateWindow::kPanelShowAsCoefs)) {
    toggle->setCheckable(true);
    toggle->setToolTip(QStringLiteral("Show as coefficients"));
  }

  window_.SetUnloadRequested([this] { done(QDialog::Accepted); });
  window_.SetChanged([this] { SyncFromWindow(); });
  setFixedSize(x(EstimateWindow::kClientWidth), y(EstimateWindow::ClientHeight()));
  SyncFromWindow();
  methods_->setFocus();
}

frmEstimate::~frmEstimate() {
  window_.SetUnloadRequested(nullptr);
  window_.SetChanged(nullptr);
}

QPushButton* frmEstimate::PanelButton(int number) const {
  if (number < 1 || number > static_cast<int>(buttons_.size())) return nullptr;
  return buttons_[static_cast<size_t>(number - 1)];
}

void frmEstimate::showEvent(QShowEvent* event) try {
  QDialog::showEvent(event);
  // Once: a later activation (back from the help viewer) keeps the user's row.
  if (activated_) return;
  activated_ = true;
  window_.Activate();
  SyncFromWindow();
} catch (...) {
  ReportEventError(this, event);
}

void frmEstimate::OnPanelClick(int number) {
  QPushButton* button = PanelButton(number);
  if (button) {
    button->setDown(true);
    button->repaint();
  }
  window_.PanelClick(number);
  if (button) button->setDown(false);
  if (!window_.Unloaded()) SyncFromWindow();
}

void frmEstimate::SyncFromWindow() {
  for (size_t i = 0; i < buttons_.size(); ++i) {
    QPushButton* button = buttons_[i];
    if (!button) continue;
    const StatusBarPanel& panel = window_.stbEstimate.panels[i];
    button->setEnabled(panel.Enabled);
    if (button->isCheckable()) button->setChecked(panel.Bevel == kBevelInset);
  }
  notes_->setText(QString::fromStdString(window_.NotesCaption()));
}

void frmEstimate::reject() {
  // Escape in the methods table reaches the grid as a key press (Cancel
  // there); any other way of closing is a Cancel too.
  window_.SetUnloadRequested(nullptr);
  window_.Unload();
  QDialog::reject();
}

void ShowEstimateWindow(EstimateWindow& window, QWidget* parent) {
  frmEstimate dialog(window, parent ? parent : OwnerWindow());
  RunModal(dialog);
  window.SetUnloadRequested(nullptr);
  window.SetChanged(nullptr);
  if (!window.Unloaded()) window.Unload();
}

}  // namespace varnel
