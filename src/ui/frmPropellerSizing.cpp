#include "ui/frmPropellerSizing.h"

#include <QPushButton>
#include <optional>

#include "platform/WindowGeometry.h"
#include "platform/qt/GridView.h"
#include "platform/qt/ModalRunner.h"
#include "platform/qt/OwnerWindow.h"
#include "platform/qt/QtEntryGuard.h"
#include "platform/qt/ScreenMetrics.h"
#include "platform/qt/ThemeDecoration.h"
#include "platform/qt/WaitCursor.h"
#include "ui/qt/EscapeIsCancel.h"

namespace varnel {

namespace {
constexpr int32_t kMargin = 120;          // twips around the table
constexpr int32_t kPadTopHeight = 75;     // the etched line above the strip
constexpr int32_t kPadBottomHeight = 45;
constexpr int32_t kShadowOffset = 60;     // twips
}  // namespace

frmPropellerSizing::frmPropellerSizing(PropellerSizingWindow& window, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      window_(window) {
  setObjectName(QStringLiteral("frmPropellerSizing"));
  setWindowTitle(QString::fromUtf8(PropellerSizingWindow::kCaption));
  const double tppX = TwipsPerPixelX(this);
  const double tppY = TwipsPerPixelY(this);
  const auto x = [tppX](int32_t twips) { return TwipsToPixels(twips, tppX); };
  const auto y = [tppY](int32_t twips) { return TwipsToPixels(twips, tppY); };

  DataGrid& grid = window.dtbEntryTable;
  table_ = new GridView(grid, this);
  table_->setObjectName(QStringLiteral("dtbEntryTable"));
  table_->setGeometry(x(kMargin), y(kMargin), x(grid.Width()), y(grid.Height()));

  const StatusBarStrip& strip = window.stbPropellerSizing;
  QFont stripFont(QString::fromStdString(strip.FontName));
  stripFont.setPointSizeF(strip.FontSize);
  const int32_t stripTop = kMargin + grid.Height() + kMargin + kPadTopHeight;
  int left = 0;
  for (size_t i = 0; i < strip.panels.size(); ++i) {
    const StatusBarPanel& panel = strip.panels[i];
    QPushButton* button = nullptr;
    if (!panel.Text.empty()) {
      button = new QPushButton(QString::fromStdString(panel.Text), this);
      button->setObjectName(QString::fromStdString(panel.Key));
      button->setToolTip(QString::fromStdString(panel.Text));
      button->setFont(stripFont);
      button->setAutoDefault(false);
      button->setFocusPolicy(Qt::NoFocus);
      button->setGeometry(left, y(stripTop), x(panel.Width), y(strip.Height));
      const int number = static_cast<int>(i) + 1;
      connect(button, &QPushButton::clicked, this, GuardedSlot([this, number] { OnPanelClick(number); }));
    }
    buttons_.push_back(button);
    left += x(panel.Width);
  }
  window_.SetUnloadRequested([this] { done(QDialog::Accepted); });
  window_.SetHideRequested([this] { hide(); });
  auto* escape = new EscapeIsCancel(*this, [this] {
    ClickCancel(*this, PanelButton(PropellerSizingWindow::kPanelCancel));
  });
  escape->Watch(*table_);
  setFixedSize(x(PropellerSizingWindow::kClientWidth), y(stripTop + strip.Height + kPadBottomHeight));
  // The theme's drop shadow and a shadow shape behind the table.
  IThemeDecoration& decoration = ThemeDecoration();
  decoration.ApplyFormShadow(*this);
  decoration.CreateSimpleShadows(*this, *table_, shadowCount_, kShadowOffset);
  table_->setFocus();
}

frmPropellerSizing::~frmPropellerSizing() {
  window_.SetUnloadRequested(nullptr);
  window_.SetHideRequested(nullptr);
}

QPushButton* frmPropellerSizing::PanelButton(int number) const {
  if (number < 1 || number > static_cast<int>(buttons_.size())) return nullptr;
  return buttons_[static_cast<size_t>(number - 1)];
}

void frmPropellerSizing::OnPanelClick(int number) {
  QPushButton* button = PanelButton(number);
  if (button) {
    button->setDown(true);
    button->repaint();
  }
  // "Size" works under the wait cursor.
  const bool size = number == PropellerSizingWindow::kPanelSize;
  {
    std::optional<WaitCursor> wait;
    if (size) wait.emplace();
    window_.PanelClick(number);
  }
  if (button) button->setDown(false);
}

void frmPropellerSizing::reject() {
  // Closing the window any other way is a Cancel.
  window_.SetUnloadRequested(nullptr);
  window_.Unload();
  QDialog::reject();
}

void frmPropellerSizing::done(int result) {
  ThemeDecoration().RemoveSimpleShadows(*this, shadowCount_);
  QDialog::done(result);
}

void QtPropellerSizingWindow::ShowModal(ProjectObjects& objects) {
  PropellerSizingWindow window(objects, solver_);
  window.Load();
  {
    // The modal run puts the Calculate's wait cursor aside while the window
    // is open.
    frmPropellerSizing dialog(window, OwnerWindow());
    RunModal(dialog);
  }
  if (!window.Unloaded()) window.Unload();
}

}  // namespace varnel
