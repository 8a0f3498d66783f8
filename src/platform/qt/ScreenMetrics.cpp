#include "platform/qt/ScreenMetrics.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace varnel {
namespace {

const QScreen* ScreenOf(const QWidget* widget) {
  if (widget && widget->screen()) return widget->screen();
  return QGuiApplication::primaryScreen();
}

double TwipsPerPixel(double dotsPerInch) { return dotsPerInch > 0 ? 1440.0 / dotsPerInch : 15.0; }

}  // namespace

double TwipsPerPixelX(const QWidget* widget) {
  const QScreen* screen = ScreenOf(widget);
  return TwipsPerPixel(screen ? screen->logicalDotsPerInchX() : 96.0);
}

double TwipsPerPixelY(const QWidget* widget) {
  const QScreen* screen = ScreenOf(widget);
  return TwipsPerPixel(screen ? screen->logicalDotsPerInchY() : 96.0);
}

}  // namespace varnel
