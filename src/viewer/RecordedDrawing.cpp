#include "viewer/RecordedDrawing.h"

#include <QFont>
#include <QPen>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <limits>

namespace varnel {
namespace {

// False only when the rows [first, last] lie wholly outside [top, bottom);
// unordered values (NaN) count as inside.
bool ReachesRows(double first, double last, double top, double bottom) {
  return !(std::max(first, last) < top || std::min(first, last) >= bottom);
}

QColor ColorOf(int32_t color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

}  // namespace

QFont FontOfFace(const DrawingFace& face) {
  QFont font(face.family);
  font.setBold(face.bold);
  font.setItalic(face.italic);
  font.setUnderline(face.underline);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setPointSizeF(face.points);
  return font;
}

void RecordedDrawing::Clear() {
  steps_.clear();
  lines_.clear();
}

void RecordedDrawing::Paint(QPainter& painter) const {
  PaintRows(painter, -std::numeric_limits<double>::infinity(),
            std::numeric_limits<double>::infinity());
}

void RecordedDrawing::PaintRows(QPainter& painter, double top, double bottom) const {
  for (const DrawingStep& step : steps_) PaintStep(painter, step, top, bottom);
}

void RecordedDrawing::PaintStep(QPainter& painter, const DrawingStep& step, double top,
                                double bottom) const {
  switch (step.kind) {
    case DrawingStep::Kind::Lines: {
      // A line reaches half its pen beyond its ends and sides, and the
      // antialiasing a pixel more.
      const double reach = step.penPixels / 2 + 2;
      painter.setPen(QPen(ColorOf(step.color), step.penPixels, Qt::SolidLine, Qt::FlatCap));
      for (std::size_t i = step.firstLine; i < step.firstLine + step.lineCount; ++i) {
        const QLineF& line = lines_[i];
        if (ReachesRows(line.y1(), line.y2(), top - reach, bottom + reach)) painter.drawLine(line);
      }
      return;
    }
    case DrawingStep::Kind::Text:
      if (!ReachesRows(step.area.top(), step.area.bottom(), top, bottom)) return;
      painter.setFont(FontOfFace(step.face));
      painter.setPen(ColorOf(step.color));
      painter.drawText(step.at, step.text);
      return;
    case DrawingStep::Kind::Picture:
      if (!ReachesRows(step.area.top(), step.area.bottom(), top, bottom)) return;
      painter.drawImage(step.area, step.picture);
      return;
    case DrawingStep::Kind::Fill:
      if (!ReachesRows(step.area.top(), step.area.bottom(), top - 1, bottom + 1)) return;
      painter.fillRect(step.area, ColorOf(step.color));
      return;
    case DrawingStep::Kind::RectOutline: {
      const double reach = step.penPixels + 2;
      if (!ReachesRows(step.area.top(), step.area.bottom(), top - reach, bottom + reach)) return;
      painter.setPen(
          QPen(ColorOf(step.color), step.penPixels, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(step.area);
      return;
    }
  }
}

void RecordedDrawing::PaintInBands(QImage& image, const QColor& paper) const {
  if (image.isNull()) return;
  const int bands = (image.height() + kDrawingBandRows - 1) / kDrawingBandRows;
  uchar* const bits = image.bits();
  const qsizetype bytesPerLine = image.bytesPerLine();
  std::atomic<int> nextBand{0};
  const auto paintBands = [&] {
    for (int band = nextBand++; band < bands; band = nextBand++) {
      const int top = band * kDrawingBandRows;
      const int rows = std::min(kDrawingBandRows, image.height() - top);
      QImage rowsImage(bits + top * bytesPerLine, image.width(), rows, bytesPerLine,
                       image.format());
      rowsImage.setDotsPerMeterX(image.dotsPerMeterX());
      rowsImage.setDotsPerMeterY(image.dotsPerMeterY());
      rowsImage.fill(paper);
      if (steps_.empty()) continue;
      QPainter painter(&rowsImage);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setRenderHint(QPainter::TextAntialiasing);
      painter.translate(0, -top);
      PaintRows(painter, top, top + rows);
    }
  };
  // The pool's threads outlive the page; this thread paints bands as well.
  static QThreadPool pool;
  static const int poolThreads = [] {
    pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
    return pool.maxThreadCount();
  }();
  const int helpers = std::min(bands - 1, QThread::idealThreadCount() > 1 ? poolThreads : 0);
  QSemaphore finished;
  for (int i = 0; i < helpers; ++i)
    pool.start([&] {
      paintBands();
      finished.release();
    });
  paintBands();
  finished.acquire(helpers);
}

}  // namespace varnel
