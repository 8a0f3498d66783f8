// A recorded page painted in bands on several threads against the same
// steps painted at once on one image.
#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <cstdlib>

#include "ViewerTestSupport.h"
#include "viewer/RecordedDrawing.h"

namespace varnel::test {
namespace {

// Document colours, red in the lowest byte.
constexpr int32_t kBlack = 0x000000;
constexpr int32_t kRed = 0x0000FF;
constexpr int32_t kGreen = 0x008000;
constexpr int32_t kBlue = 0xFF0000;
constexpr int32_t kYellow = 0x00FFFF;

void AddLines(RecordedDrawing& drawing, const std::vector<QLineF>& lines, double pen,
              int32_t color) {
  DrawingStep step;
  step.kind = DrawingStep::Kind::Lines;
  step.penPixels = pen;
  step.color = color;
  step.firstLine = drawing.Lines().size();
  step.lineCount = lines.size();
  drawing.Lines().insert(drawing.Lines().end(), lines.begin(), lines.end());
  drawing.Steps().push_back(step);
}

void AddStep(RecordedDrawing& drawing, DrawingStep::Kind kind, QRectF area, int32_t color,
             double pen = 0) {
  DrawingStep step;
  step.kind = kind;
  step.area = area;
  step.color = color;
  step.penPixels = pen;
  drawing.Steps().push_back(step);
}

void AddText(RecordedDrawing& drawing, QPointF baseline, const QString& text, double points) {
  DrawingStep step;
  step.kind = DrawingStep::Kind::Text;
  step.face.family = "Arial";
  step.face.points = points;
  step.at = baseline;
  step.text = text;
  step.color = kBlack;
  const double height = points * 96 / 72 * 1.2;
  step.area = QRectF(0, baseline.y() - 2 * height, 1, 3 * height);
  drawing.Steps().push_back(step);
}

// A drawing whose pieces cross band edges every way: long vertical and
// diagonal lines, a polyline's short segments, a filled square under a
// later line (order), outlines, a picture and texts straddling an edge.
RecordedDrawing Sample() {
  RecordedDrawing drawing;
  std::vector<QLineF> lines;
  for (int i = 0; i < 20; ++i) lines.emplace_back(20 + 15 * i, 5, 20 + 15 * i, 590);
  for (int i = 0; i < 10; ++i) lines.emplace_back(0, 40 * i, 400, 40 * i + 300);
  AddLines(drawing, lines, 3, kBlue);
  std::vector<QLineF> wave;
  QPointF last(10, 300);
  for (int k = 1; k < 200; ++k) {
    const QPointF next(10 + 2 * k, 300 + 120 * std::sin(k * 0.1));
    wave.emplace_back(last, next);
    last = next;
  }
  AddLines(drawing, wave, 5, kGreen);
  AddStep(drawing, DrawingStep::Kind::Fill, QRectF(250, 100, 120, 100), kYellow);
  AddLines(drawing, {QLineF(240, 150, 380, 150)}, 1, kRed);  // over the fill
  AddStep(drawing, DrawingStep::Kind::RectOutline, QRectF(30, 110.5, 200, 37), kBlack, 2);
  DrawingStep picture;
  picture.kind = DrawingStep::Kind::Picture;
  picture.area = QRectF(300, 230, 80, 80);
  picture.picture = QImage(8, 8, QImage::Format_RGB32);
  picture.picture.fill(Qt::magenta);
  drawing.Steps().push_back(picture);
  AddText(drawing, QPointF(40, 70), "Straddles", 30);   // across row 64
  AddText(drawing, QPointF(60, 515), "Qjyg", 48);        // across row 512
  return drawing;
}

using RecordedDrawingTest = ViewerTest;

QImage Blank() {
  QImage image(420, 600, QImage::Format_RGB32);
  image.setDotsPerMeterX(qRound(96 / 0.0254));
  image.setDotsPerMeterY(qRound(96 / 0.0254));
  image.fill(Qt::white);
  return image;
}

TEST_F(RecordedDrawingTest, BandsPaintWhatOnePainterPaints) {
  const RecordedDrawing drawing = Sample();

  QImage whole = Blank();
  {
    QPainter painter(&whole);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawing.Paint(painter);
  }
  QImage banded = Blank();
  banded.fill(Qt::cyan);  // the paper's colour replaces whatever was there
  drawing.PaintInBands(banded, Qt::white);
  EXPECT_TRUE(banded.save(QString::fromStdString(BuildTreeFile("viewer_recorded_bands.png"))));

  // Antialiased edges may differ by a few grey levels on the rows next to a
  // band edge, where the rasterizer cuts a line, and by a few rounding steps
  // elsewhere (its fixed point counts from the band's top); a piece missing,
  // doubled or out of order differs by far more.
  int worstNearEdges = 0;
  int worstElsewhere = 0;
  for (int y = 0; y < whole.height(); ++y) {
    const int fromEdge = std::min(y % kDrawingBandRows, kDrawingBandRows - y % kDrawingBandRows);
    int& worst = fromEdge <= 2 ? worstNearEdges : worstElsewhere;
    for (int x = 0; x < whole.width(); ++x) {
      const QRgb a = whole.pixel(x, y);
      const QRgb b = banded.pixel(x, y);
      worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                        std::abs(qBlue(a) - qBlue(b))});
    }
  }
  EXPECT_LE(worstElsewhere, 8);
  EXPECT_LE(worstNearEdges, 16);
  // The pieces are there at all: the fill under the later red line, the
  // picture, the text across row 512.
  EXPECT_EQ(banded.pixel(300, 120), qRgb(255, 255, 0));
  EXPECT_EQ(QColor(banded.pixel(300, 150)).red(), 255);
  EXPECT_EQ(banded.pixel(340, 270), qRgb(255, 0, 255));
}

TEST_F(RecordedDrawingTest, AnEmptyDrawingStillGivesThePaper) {
  RecordedDrawing drawing;
  QImage image = Blank();
  image.fill(Qt::black);
  drawing.PaintInBands(image, Qt::white);
  for (int y : {0, 63, 64, 599})
    for (int x : {0, 419}) EXPECT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
}

}  // namespace
}  // namespace varnel::test
