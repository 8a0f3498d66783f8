#include "ui/qt/frmReference.h"

#include <QPushButton>
#include <QShowEvent>

#include "platform/WindowGeometry.h"
#include "platform/qt/GridView.h"
#include "platform/qt/ModalRunner.h"
#include "platform/qt/OwnerWindow.h"
#include "platform/qt/QtEntryGuard.h"
#include "platform/qt/ScreenMetrics.h"
#include "prediction/qt/frmEstimate.h"
#include "ui/qt/EscapeIsCancel.h"

namespace varnel {

frmReference::frmReference(ReferenceWindowBase& window, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      window_(window) {
  setObjectName(QStringLiteral("frmReference"));
  setWindowTitle(QString::fromStdString(window.Caption()));
  const double tppX = TwipsPerPixelX(this);
  const double tppY = TwipsPerPixelY(this);
  const auto x = [tppX](int32_t twips) { return TwipsToPixels(twips, tppX); };
  const auto y = [tppY](int32_t twips) { return TwipsToPixels(twips, tppY); };
  constexpr int32_t S = ReferenceWindowBase::kSpacing;

  table_ = new GridView(window.dtbEntryTable, this);
  table_->setObjectName(QStringLiteral("dtbEntryTable"));
  table_->move(x(S), y(S));

  QFont stripFont(QString::fromStdString(window.stbSettings.FontName));
  stripFont.setPointSizeF(window.stbSettings.FontSize);
  const int32_t stripTopTwips = S + window.dtbEntryTable.Height() + S + ReferenceWindowBase::kPadTopHeight;
  // The buttons stand at the right end: the first spacer takes what is left.
  int32_t fixed = 0;
  for (size_t i = 1; i < window.stbSettings.panels.size(); ++i) fixed += window.stbSettings.panels[i].Width;
  int left = x(ReferenceWindowBase::kClientWidth - fixed - S);
  for (size_t i = 0; i < window.stbSettings.panels.size(); ++i) {
    const StatusBarPanel& panel = window.stbSettings.panels[i];
    QPushButton* button = nullptr;
    if (!panel.Text.empty()) {
      button = new QPushButton(QString::fromStdString(panel.Text), this);
      button->setObjectName(QString::fromStdString(panel.Key));
      button->setFont(stripFont);
      button->setAutoDefault(false);
      button->setFocusPolicy(Qt::NoFocus);
      button->setGeometry(left, y(stripTopTwips), x(panel.Width), y(window.stbSettings.Height));
      const int number = static_cast<int>(i) + 1;
      connect(button, &QPushButton::clicked, this, GuardedSlot([this, number] { window_.PanelClick(number); }));
    }
    buttons_.push_back(button);
    if (i > 0) left += x(panel.Width);
  }
  window_.SetCloseRequested([this] { done(QDialog::Accepted); });
  // The table takes Esc for itself; outside an edit it is Cancel.
  auto* escape =
      new EscapeIsCancel(*this, [this] { ClickCancel(*this, PanelButton(ReferenceWindowBase::kPanelCancel)); });
  escape->Watch(*table_);
  setFixedSize(x(ReferenceWindowBase::kClientWidth), y(window.ClientHeight()));
  table_->setFocus();
}

frmReference::~frmReference() { window_.SetCloseRequested(nullptr); }

QPushButton* frmReference::PanelButton(int number) const {
  if (number < 1 || number > static_cast<int>(buttons_.size())) return nullptr;
  return buttons_[static_cast<size_t>(number - 1)];
}

void frmReference::showEvent(QShowEvent* event) try {
  QDialog::showEvent(event);
  if (activated_) return;
  activated_ = true;
  window_.Activate();
  setWindowTitle(QString::fromStdString(window_.Caption()));
} catch (...) {
  ReportEventError(this, event);
}

void frmReference::reject() {
  // The close box and Escape: a Cancel that leaves the result at 2.
  window_.SetCloseRequested(nullptr);
  window_.Unload();
  QDialog::reject();
}

void ShowReferenceWindow(ReferenceWindowBase& window, QWidget* parent) {
  frmReference dialog(window, parent ? parent : OwnerWindow());
  RunModal(dialog);
  if (!window.Unloaded()) window.Unload();
}

void QtEntryWindowPresenter::ShowEstimate(EstimateWindow& window) { ShowEstimateWindow(window); }
void QtEntryWindowPresenter::ShowVerticalReference(VerticalReferenceWindow& window) { ShowReferenceWindow(window); }
void QtEntryWindowPresenter::ShowAngleReference(AngleReferenceWindow& window) { ShowReferenceWindow(window); }

}  // namespace varnel
