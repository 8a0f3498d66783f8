#include "graphs/qt/QImageGraphSurface.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <cmath>

#include "graphs/clsMVGraphicsLineGDIpAA.h"
#include "platform/DataGridTypes.h"

namespace varnel {

namespace {

QColor FromRgb(int32_t rgb) {
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

QColor FromArgb(uint32_t argb) { return QColor::fromRgba(argb); }

QPolygonF Polygon(const std::vector<PointF>& points) {
  QPolygonF polygon;
  for (const PointF& p : points) polygon << QPointF(p.X, p.Y);
  return polygon;
}

// The pen of a picture box: dash styles only at width 1.
QPen PlainPen(int32_t color, int32_t style, int32_t width) {
  QPen pen(FromRgb(color));
  pen.setWidth(std::max(width, 1));
  pen.setCapStyle(Qt::SquareCap);
  if (width <= 1) {
    switch (style) {
      case 1: pen.setStyle(Qt::DashLine); break;
      case 2: pen.setStyle(Qt::DotLine); break;
      case 3: pen.setStyle(Qt::DashDotLine); break;
      case 4: pen.setStyle(Qt::DashDotDotLine); break;
      default: break;
    }
  }
  return pen;
}

}  // namespace

class QImageGraphSurface::ImageCanvas final : public AntiAliasCanvas {
 public:
  explicit ImageCanvas(QImage& image) : image_(image) {}
  void Clear(uint32_t argb) override { image_.fill(FromArgb(argb)); }
  void DrawLine(uint32_t argb, float width, PointF from, PointF to) override {
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Pen(argb, width));
    p.drawLine(QPointF(from.X, from.Y), QPointF(to.X, to.Y));
  }
  void DrawLines(uint32_t argb, float width, const std::vector<PointF>& points) override {
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Pen(argb, width));
    p.drawPolyline(Polygon(points));
  }
  void FillPolygon(uint32_t argb, const std::vector<PointF>& points, int32_t fillMode) override {
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(FromArgb(argb));
    p.drawPolygon(Polygon(points), fillMode == 1 ? Qt::WindingFill : Qt::OddEvenFill);
  }
  void DrawPolygon(uint32_t argb, float width, const std::vector<PointF>& points) override {
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Pen(argb, width));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(Polygon(points));
  }
  void FillRectangle(uint32_t argb, float x, float y, float w, float h) override {
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(QRectF(x, y, w, h), FromArgb(argb));
  }
  void DrawRectangle(uint32_t argb, float penWidth, float x, float y, float w, float h) override {
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Pen(argb, penWidth));
    p.drawRect(QRectF(x, y, w, h));
  }
  void FillEllipse(uint32_t argb, float x, float y, float w, float h) override {
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(FromArgb(argb));
    p.drawEllipse(QRectF(x, y, w, h));
  }
  void DrawEllipse(uint32_t argb, float penWidth, float x, float y, float w, float h) override {
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Pen(argb, penWidth));
    p.drawEllipse(QRectF(x, y, w, h));
  }

 private:
  static QPen Pen(uint32_t argb, float width) {
    QPen pen(FromArgb(argb));
    pen.setWidthF(width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
  }
  QImage& image_;
};

QImageGraphSurface::QImageGraphSurface(double widthTwips, double heightTwips,
                                       double twipsPerPixel)
    : tpp_(twipsPerPixel),
      image_(std::max(1, int(std::lround(widthTwips / twipsPerPixel))),
             std::max(1, int(std::lround(heightTwips / twipsPerPixel))),
             QImage::Format_ARGB32_Premultiplied) {
  const int dotsPerMetre = int(std::lround(1440.0 / tpp_ / 0.0254));
  image_.setDotsPerMeterX(dotsPerMetre);
  image_.setDotsPerMeterY(dotsPerMetre);
  image_.fill(Qt::white);
  canvas_ = std::make_unique<ImageCanvas>(image_);
}

std::unique_ptr<QImageGraphSurface> QImageGraphSurface::ForScreen(double widthTwips,
                                                                  double heightTwips) {
  return std::make_unique<QImageGraphSurface>(widthTwips, heightTwips,
                                              CurrentGridScreenMetrics().twipsPerPixelX);
}

QImageGraphSurface::~QImageGraphSurface() = default;

AntiAliasCanvas* QImageGraphSurface::Canvas() { return canvas_.get(); }

void QImageGraphSurface::Clear() {
  image_.fill(Qt::white);
  picture_ = QImage();
  CurrentX = CurrentY = 0;
}

void QImageGraphSurface::LineTo(double x, double y) {
  if (DrawStyle != 5) {
    QPainter p(&image_);
    p.setPen(PlainPen(ForeColor, DrawStyle, DrawWidth));
    const QPointF from = ToPixels(CurrentX, CurrentY), to = ToPixels(x, y);
    p.drawLine(QPoint(int(std::floor(from.x())), int(std::floor(from.y()))),
               QPoint(int(std::floor(to.x())), int(std::floor(to.y()))));
  }
  CurrentX = x;
  CurrentY = y;
}

void QImageGraphSurface::Box(double x1, double y1, double x2, double y2, int32_t color,
                             bool filled) {
  QPainter p(&image_);
  const QPointF a = ToPixels(std::min(x1, x2), std::min(y1, y2));
  const QPointF b = ToPixels(std::max(x1, x2), std::max(y1, y2));
  const QRect box(QPoint(int(std::floor(a.x())), int(std::floor(a.y()))),
                  QPoint(int(std::floor(b.x())), int(std::floor(b.y()))));
  if (filled) {
    p.fillRect(box, FromRgb(color));
  } else {
    p.setPen(PlainPen(color, 0, 1));
    p.drawRect(box.adjusted(0, 0, -1, -1));
  }
  CurrentX = x2;
  CurrentY = y2;
}

QFont QImageGraphSurface::CurrentFont() const {
  QFont font(QString::fromStdString(FontName));
  font.setPointSizeF(FontSize > 0 ? FontSize : 1);
  font.setBold(FontBold);
  return font;
}

QString QImageGraphSurface::ResolvedFontFamily() const {
  return QFontInfo(CurrentFont()).family();
}

void QImageGraphSurface::Print(const std::string& text, int32_t orientation) {
  const QString line = QString::fromStdString(text);
  const QFont font = CurrentFont();
  const QFontMetricsF metrics(font, &image_);
  QPainter p(&image_);
  p.setFont(font);
  p.setPen(FromRgb(ForeColor));
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const QPointF at = ToPixels(CurrentX, CurrentY);
  if (orientation == 1) {
    // Rotated a quarter turn anticlockwise, its top edge at CurrentX.
    p.translate(at);
    p.rotate(-90);
    p.drawText(QPointF(0, metrics.ascent()), line);
  } else {
    p.drawText(QPointF(at.x(), at.y() + metrics.ascent()), line);
  }
  CurrentX = 0;
  CurrentY += metrics.height() * tpp_;
}

double QImageGraphSurface::TextWidth(const std::string& text) {
  return QFontMetricsF(CurrentFont(), &image_).horizontalAdvance(QString::fromStdString(text)) *
         tpp_;
}

double QImageGraphSurface::TextHeight(const std::string&) {
  return QFontMetricsF(CurrentFont(), &image_).height() * tpp_;
}

void InstallSystemColorsFromPalette() {
  const QPalette palette = QGuiApplication::palette();
  auto rgb = [](const QColor& c) { return c.red() | c.green() << 8 | c.blue() << 16; };
  std::vector<int32_t> table(31, 0);
  for (int i = 0; i < 31; ++i) table[size_t(i)] = clsMVGraphicsLineGDIpAA::SystemColorToRGB(uint8_t(i));
  table[5] = rgb(palette.color(QPalette::Base));              // window
  table[8] = rgb(palette.color(QPalette::Text));              // window text
  table[13] = rgb(palette.color(QPalette::Highlight));        // highlight
  table[14] = rgb(palette.color(QPalette::HighlightedText));  // highlighted text
  table[15] = rgb(palette.color(QPalette::Button));           // button face
  table[16] = rgb(palette.color(QPalette::Dark));             // button shadow
  table[17] = rgb(palette.color(QPalette::Disabled, QPalette::Text));  // grey text
  table[18] = rgb(palette.color(QPalette::ButtonText));       // button text
  table[20] = rgb(palette.color(QPalette::Light));            // button highlight
  table[23] = rgb(palette.color(QPalette::ToolTipText));      // info text
  table[24] = rgb(palette.color(QPalette::ToolTipBase));      // info background
  SetSystemColorTable(table);
}

}  // namespace varnel
