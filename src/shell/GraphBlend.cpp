#include "shell/GraphBlend.h"

#include <QImage>
#include <QPainter>
#include <QThread>

#include <cmath>

#include "core/Decimal15.h"
#include "core/modMVAllData.h"

namespace varnel {
namespace {

std::function<void(int32_t)> gSleeper;

void Pause(int32_t milliseconds) {
  if (gSleeper) {
    gSleeper(milliseconds);
  } else {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
  }
}

// A whole number from the value's 15-digit decimal form, halves to even, so
// 300.00000000000006 is 300 and an exact half goes to the even neighbour.
double WholeOf15Digits(double value) { return std::nearbyint(RoundTo15Digits(value)); }

}  // namespace

std::vector<GraphBlendFrame> GraphBlendFrames(int32_t width) {
  std::vector<GraphBlendFrame> frames;
  if (width <= 0) return frames;
  // The program's pi once the constants are set; the same value before.
  const double pi = Pi() > 0 ? Pi() : 3.14159265358979;
  const double step = pi / 15;
  for (double t = 0; t <= pi; t += step) {
    GraphBlendFrame frame;
    frame.x = static_cast<int32_t>(WholeOf15Digits((std::cos(t) + 1) * width / 2));
    const double ratio = static_cast<double>(frame.x) / width;
    frame.alpha = static_cast<int32_t>(std::nearbyint((1 - ratio) * 255));
    frames.push_back(frame);
  }
  return frames;
}

void AlphaBlendPicture(QImage& shown, const QImage& hidden, double ratio) {
  if (shown.isNull() || hidden.isNull()) return;
  const double alpha = std::nearbyint((1 - ratio) * 255);
  if (alpha <= 0) return;
  QPainter painter(&shown);
  painter.setOpacity(alpha / 255.0);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(shown.rect(), hidden);
}

void AnimateGraphBlend(QImage& shown, const QImage& hidden, bool fast,
                       const std::function<void()>& redraw) {
  const int32_t width = shown.width();
  if (width <= 0) {
    shown = hidden.copy();
    if (redraw) redraw();
    return;
  }
  for (const GraphBlendFrame& frame : GraphBlendFrames(width)) {
    AlphaBlendPicture(shown, hidden, static_cast<double>(frame.x) / width);
    if (redraw) redraw();
    Pause(fast ? 10 : 20);
  }
}

void SetGraphBlendSleeper(std::function<void(int32_t)> sleeper) { gSleeper = std::move(sleeper); }

}  // namespace varnel
