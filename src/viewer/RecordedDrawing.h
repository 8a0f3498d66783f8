// Drawing steps in device pixels, painted at once or recorded and painted
// later. A recorded page image is painted in horizontal bands of fixed
// height on several threads: each band is an image of its own over the
// page's rows, so the threads never share a painter, a font or a pixel.
// The band edges are the same on every machine, whatever its number of
// threads, so a page is always drawn alike.
#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace varnel {

// A font by what the painter needs of it; made into a QFont where it is
// painted, as a QFont is not to be shared between threads.
struct DrawingFace {
  QString family;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  double points = 0;
};

QFont FontOfFace(const DrawingFace& face);

struct DrawingStep {
  enum class Kind : uint8_t { Lines, Text, Picture, Fill, RectOutline };
  Kind kind = Kind::Lines;
  int32_t color = 0;  // red in the lowest byte
  double penPixels = 0;
  // Lines: a run of the drawing's lines, all of one pen.
  std::size_t firstLine = 0;
  std::size_t lineCount = 0;
  // Text: the baseline's start; the text's rows lie within `area`.
  QPointF at;
  QString text;
  DrawingFace face;
  // Text, picture, fill and outline: where it draws (outline: its path).
  QRectF area;
  QImage picture;
};

class RecordedDrawing {
 public:
  std::vector<DrawingStep>& Steps() { return steps_; }
  std::vector<QLineF>& Lines() { return lines_; }
  bool Empty() const { return steps_.empty(); }
  void Clear();

  // Paints every step with the painter.
  void Paint(QPainter& painter) const;
  // Fills the image with the paper's colour and paints the steps onto it in
  // bands (antialiased).
  void PaintInBands(QImage& image, const QColor& paper) const;

 private:
  // Paints the steps reaching the rows [top, bottom) of the page; the
  // painter's origin is the page's.
  void PaintRows(QPainter& painter, double top, double bottom) const;
  void PaintStep(QPainter& painter, const DrawingStep& step, double top, double bottom) const;

  std::vector<DrawingStep> steps_;
  std::vector<QLineF> lines_;
};

// Rows of one band of a recorded page image.
inline constexpr int kDrawingBandRows = 64;

}  // namespace varnel
