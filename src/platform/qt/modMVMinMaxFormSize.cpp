#include "platform/qt/modMVMinMaxFormSize.h"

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

void CenterFormInWorkArea(QWidget& window) {
  RunStep("centering on screen", [&] {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    window.move(CentredStart(area.left(), area.width(), frame.width()),
                CentredStart(area.top(), area.height(), frame.height()));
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
