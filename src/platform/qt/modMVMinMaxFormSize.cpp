#include "platform/qt/modMVMinMaxFormSize.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "core/ErrorTrap.h"
#include "platform/WindowGeometry.h"
#include "platform/qt/ScreenMetrics.h"

namespace varnel {

void SetFormMinMaxSize(QWidget& window, int32_t minimumWidth, int32_t minimumHeight,
                       int32_t maximumHeight, int32_t maximumWidth) {
  const double tx = TwipsPerPixelX(&window);
  const double ty = TwipsPerPixelY(&window);
  const auto limit = [](int32_t pixels, int32_t none) { return pixels >= 1 ? pixels : none; };
  window.setMinimumSize(limit(TwipsToPixels(minimumWidth, tx), 0),
                        limit(TwipsToPixels(minimumHeight, ty), 0));
  window.setMaximumSize(limit(TwipsToPixels(maximumWidth, tx), QWIDGETSIZE_MAX),
                        limit(TwipsToPixels(maximumHeight, ty), QWIDGETSIZE_MAX));
}

namespace {

constexpr const char* kCentreWhenFramedName = "centreWhenFramed";

void CentreFrame(QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const QRect frame = window.frameGeometry();
  window.move(CentredStart(area.left(), area.width(), frame.width()),
              CentredStart(area.top(), area.height(), frame.height()));
}

bool Framed(const QWidget& window) { return window.frameGeometry() != window.geometry(); }

// A window not yet shown has no frame: the window manager puts one around
// it when it is shown, and the window is placed once more for that frame,
// as soon as its size is known.
class CentreWhenFramed final : public QObject {
 public:
  explicit CentreWhenFramed(QWidget& window) : QObject(&window) { setObjectName(kCentreWhenFramedName); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Show) return false;
    auto* window = qobject_cast<QWidget*>(watched);
    if (window == nullptr || !window->isVisible() || !Framed(*window)) return false;
    window->removeEventFilter(this);
    deleteLater();
    RunStep("centering on screen", [&] { CentreFrame(*window); });
    return false;
  }
};

}  // namespace

void CenterFormInWorkArea(QWidget& window) {
  RunStep("centering on screen", [&] {
    CentreFrame(window);
    if (Framed(window) ||
        window.findChild<CentreWhenFramed*>(kCentreWhenFramedName, Qt::FindDirectChildrenOnly) != nullptr)
      return;
    window.installEventFilter(new CentreWhenFramed(window));
  });
}

TwipsRect GetWorkAreaTwips(const QRect& pixels, const QWidget* window) {
  TwipsRect twips;
  RunStep("converting a rectangle from pixels to twips", [&] {
    const double tx = TwipsPerPixelX(window);
    const double ty = TwipsPerPixelY(window);
    twips = {PixelsToTwips(pixels.left(), tx), PixelsToTwips(pixels.top(), ty),
             PixelsToTwips(pixels.left() + pixels.width(), tx),
             PixelsToTwips(pixels.top() + pixels.height(), ty)};
  });
  return twips;
}

}  // namespace varnel
