#include "platform/qt/frmMVControlsPopupList.h"

#include <QGuiApplication>
#include <QCursor>
#include <QFrame>
#include <QPushButton>
#include <QScreen>

#include "platform/WindowGeometry.h"
#include "platform/qt/GridTableModel.h"
#include "platform/qt/GridView.h"
#include "platform/qt/ModalRunner.h"
#include "platform/qt/OwnerWindow.h"
#include "platform/qt/ScreenMetrics.h"

namespace varnel {

frmMVControlsPopupList::frmMVControlsPopupList(PopupListWindow& window, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), window_(window) {
  setObjectName(QStringLiteral("frmMVControlsPopupList"));
  const double tppX = TwipsPerPixelX(this);
  const double tppY = TwipsPerPixelY(this);
  const auto x = [tppX](int32_t twips) { return TwipsToPixels(twips, tppX); };
  const auto y = [tppY](int32_t twips) { return TwipsToPixels(twips, tppY); };

  auto* frame = new QFrame(this);
  frame->setFrameStyle(QFrame::Box | QFrame::Plain);
  frame->setGeometry(0, 0, x(window.Width()), y(window.Height()));

  list_ = new GridView(window.dtbList, this);
  list_->setObjectName(QStringLiteral("dtbList"));
  list_->move(x(PopupListWindow::kListMargin), y(PopupListWindow::kListMargin));

  // The shadow strip: two lines under the list.
  const int shadowTop = y(PopupListWindow::kListMargin + window.dtbList.Height());
  for (int i = 0; i < 2; ++i) {
    auto* line = new QFrame(this);
    line->setFrameStyle(QFrame::HLine | (i == 0 ? QFrame::Sunken : QFrame::Plain));
    line->setGeometry(x(PopupListWindow::kListMargin), shadowTop + i * 2, list_->width(), 2);
  }

  const int stripTop = y(PopupListWindow::kListMargin + window.dtbList.Height() + PopupListWindow::kShadowHeight);
  int left = x(PopupListWindow::kListMargin);
  QFont stripFont(QString::fromStdString(window.stbPopupList.FontName));
  stripFont.setPointSizeF(window.stbPopupList.FontSize);
  for (size_t i = 0; i < window.stbPopupList.panels.size(); ++i) {
    const StatusBarPanel& panel = window.stbPopupList.panels[i];
    QPushButton* button = nullptr;
    if (!panel.Text.empty()) {
      button = new QPushButton(QString::fromStdString(panel.Text), this);
      button->setObjectName(QString::fromStdString(panel.Key));
      button->setFont(stripFont);
      button->setEnabled(panel.Enabled);
      button->setAutoDefault(false);
      button->setFocusPolicy(Qt::NoFocus);
      button->setGeometry(left, stripTop, x(panel.Width), y(window.stbPopupList.Height));
      const int number = static_cast<int>(i) + 1;
      connect(button, &QPushButton::clicked, this, [this, number] { OnPanelClick(number); });
    }
    buttons_.push_back(button);
    left += x(panel.Width);
  }

  closeTimer_.setSingleShot(true);
  closeTimer_.setInterval(PopupListWindow::kCloseDelayMilliseconds);
  connect(&closeTimer_, &QTimer::timeout, this, &frmMVControlsPopupList::OnCloseTimer);
  window_.SetCloseTimerStarted([this] { closeTimer_.start(); });

  setGeometry(x(window.Left()), y(window.Top()), x(window.Width()), y(window.Height()));
  list_->setFocus();
}

frmMVControlsPopupList::~frmMVControlsPopupList() { window_.SetCloseTimerStarted(nullptr); }

QPushButton* frmMVControlsPopupList::PanelButton(int number) const {
  if (number < 1 || number > static_cast<int>(buttons_.size())) return nullptr;
  return buttons_[static_cast<size_t>(number - 1)];
}

void frmMVControlsPopupList::OnPanelClick(int number) {
  QPushButton* button = PanelButton(number);
  if (button) {
    // Shown pressed while the strip's press animation pauses.
    button->setDown(true);
    button->repaint();
  }
  window_.PanelClick(number);
  if (button) button->setDown(false);
}

void frmMVControlsPopupList::OnCloseTimer() {
  window_.CloseTimerFired();
  if (window_.Unloaded()) done(QDialog::Accepted);
}

void frmMVControlsPopupList::reject() {
  // Closed in any other way than OK or Cancel: the result stays as it is.
  closeTimer_.stop();
  window_.SetCloseTimerStarted(nullptr);
  window_.Unload();
  QDialog::reject();
}

PopupScreen PopupListPresenterQt::Screen() {
  PopupScreen screen;
  const QPoint cursor = QCursor::pos();
  screen.cursorX = cursor.x();
  screen.cursorY = cursor.y();
  const QScreen* at = QGuiApplication::screenAt(cursor);
  if (!at) at = QGuiApplication::primaryScreen();
  if (at) {
    const QRect area = at->availableGeometry();
    screen.workLeft = area.left();
    screen.workTop = area.top();
    screen.workWidth = area.width();
    screen.workHeight = area.height();
  }
  return screen;
}

void PopupListPresenterQt::ShowModal(PopupListWindow& window) {
  frmMVControlsPopupList dialog(window, OwnerWindow());
  RunModal(dialog);
  window.SetCloseTimerStarted(nullptr);
  if (!window.Unloaded()) window.Unload();
}

}  // namespace varnel
