#include "platform/qt/TitleFit.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

#include "platform/qt/MessageBoxFit.h"

namespace varnel {
namespace {

constexpr const char* kTitleFitName = "titleFit";

class TitleFitFilter final : public QObject {
 public:
  explicit TitleFitFilter(QWidget& window) : QObject(&window) { setObjectName(kTitleFitName); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowTitleChange) {
      if (auto* window = qobject_cast<QWidget*>(watched)) WidenToTitle(*window);
    }
    return false;
  }
};

}  // namespace

QFont TitleBarFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  return font;
}

int TitleBarHeight() { return QFontMetrics(TitleBarFont()).height() + 6; }

int TitleBarButtonsWidth() {
  // Window managers centre the title: the side with the window menu icon
  // keeps as much room as the side with the three buttons, each about a
  // title bar high.
  return 2 * 3 * TitleBarHeight();
}

int TitleBarWidth(const QString& title, const QWidget* window) {
  const int needed = QFontMetrics(TitleBarFont()).horizontalAdvance(title) + TitleBarButtonsWidth();
  const QScreen* screen = window != nullptr && window->screen() != nullptr ? window->screen()
                                                                            : QGuiApplication::primaryScreen();
  return screen != nullptr ? std::min(needed, screen->availableGeometry().width()) : needed;
}

void WidenToTitle(QWidget& window, bool placed) {
  if (!window.isWindow() || window.windowFlags().testFlag(Qt::FramelessWindowHint)) return;  // no title bar
  // A window not shown yet has no size of its own: Qt sizes it to its size
  // hint when it is shown, unless it was resized before. It is widened then.
  if (!window.isVisible()) return;
  const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
  const QRect area = screen != nullptr ? screen->availableGeometry() : QRect();
  // The frame's own width counts once the window manager has framed the window.
  const int frame = window.frameGeometry().width() - window.width();
  int needed = TitleBarWidth(window.windowTitle(), &window);
  if (screen != nullptr) needed = std::min(needed, area.width() - frame);
  const int width = window.width();
  if (width >= needed) return;
  const bool fixedWidth = window.minimumWidth() == window.maximumWidth();
  // A window whose fixed width is wide enough is never made narrower: a
  // narrower width is one the window system reported before the window
  // took its size, and its next report gives the window's own width.
  if (fixedWidth && window.minimumWidth() >= needed) return;
  if (fixedWidth) {
    window.setFixedWidth(needed);
  } else {
    window.setMinimumWidth(std::max(window.minimumWidth(), needed));
    window.resize(needed, window.height());
  }
  // A window not placed yet is placed when it is shown, at its new width (a
  // dialog centred on its owner): moved now, it would count as placed by
  // the program and stay where it was, in the screen's corner.
  if (!placed && !window.testAttribute(Qt::WA_Mapped)) return;
  // The window (placed by then, often centred) keeps its centre but never
  // goes past the screen's edges.
  int x = window.x() - (needed - width) / 2;
  if (screen != nullptr) x = std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - needed - frame));
  window.move(x, window.y());
}

void KeepWideEnoughForTitle(QWidget& window) {
  if (window.findChild<TitleFitFilter*>(kTitleFitName, Qt::FindDirectChildrenOnly) == nullptr)
    window.installEventFilter(new TitleFitFilter(window));
  WidenToTitle(window);
}

void TitledMessageBox::showEvent(QShowEvent* event) {
  UnfitMessageBox(*this);  // shown again: sized anew from its label
  QMessageBox::showEvent(event);  // places the box on its owner
  FitMessageBoxToScreen(*this);
  WidenToTitle(*this, true);
}

void TitledMessageBox::changeEvent(QEvent* event) {
  const QEvent::Type type = event->type();
  const bool resized =
      type == QEvent::StyleChange || type == QEvent::FontChange || type == QEvent::ApplicationFontChange;
  // A new style makes the box lay out its own label anew.
  if (resized) UnfitMessageBox(*this);
  QMessageBox::changeEvent(event);
  if (!resized || !isVisible()) return;
  setText(text());  // the box sizes itself to its label in the new style or font
  FitMessageBoxToScreen(*this);
  WidenToTitle(*this);
}

bool TitledMessageBox::event(QEvent* event) {
  // A message box sizes itself to its label on every layout request, one
  // posted by the fit of its text among them, handled once its window is on
  // the screen: shown, it keeps the size it was shown at (a size asked of
  // the window system then would come with the place the program last heard
  // of, maybe the screen's corner where the window stood while the window
  // manager framed it). Its layout is redone all the same.
  if (event->type() == QEvent::LayoutRequest && isVisible()) return QDialog::event(event);
  return QMessageBox::event(event);
}

}  // namespace varnel
