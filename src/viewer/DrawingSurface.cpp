#include "viewer/DrawingSurface.h"

#include <QPrinter>
#include <cmath>

#include "core/VbError.h"

namespace varnel {
namespace {

QColor ColorOf(int32_t color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

}  // namespace

QPainter& DrawingSurface::Painter() {
  QPainter* painter = ActivePainter();
  if (painter == nullptr)
    throw VbError(kErrCannotCreatePersistentImage, "Pellora2010", "Can't create AutoRedraw image");
  return *painter;
}

QFont DrawingSurface::DeviceFont(const PLFontGroup& font, QPaintDevice& device) const {
  QFont f(QString::fromStdString(font.Name));
  f.setBold(font.Bold != 0);
  f.setItalic(font.Italic != 0);
  f.setUnderline(font.Underline != 0);
  f.setHintingPreference(QFont::PreferNoHinting);
  // Points on this device: the size in document units, then in pixels, then
  // back in points at the device's own resolution.
  const double pixels = font.Size * (2540.0 / 72.0) * pixelsPerUnit_;
  const double points = pixels * 72.0 / device.logicalDpiY();
  f.setPointSizeF(points > 0 ? points : 0.01);
  return f;
}

void DrawingSurface::DrawText(double x, double y, const std::string& text,
                              const PLFontGroup& font) {
  DrawTextInColor(x, y, text, font, 0);
}

void DrawingSurface::DrawTextInColor(double x, double y, const std::string& text,
                                     const PLFontGroup& font, int32_t color) {
  QPainter& painter = Painter();
  const QFont f = DeviceFont(font, *painter.device());
  painter.setFont(f);
  painter.setPen(ColorOf(color));
  const QFontMetricsF metrics(f, painter.device());
  painter.drawText(QPointF(x * pixelsPerUnit_, y * pixelsPerUnit_ + metrics.ascent()),
                   QString::fromStdString(text));
}

double DrawingSurface::DeviceTextWidth(const std::string& text, const PLFontGroup& font) {
  QPainter& painter = Painter();
  const QFontMetricsF metrics(DeviceFont(font, *painter.device()), painter.device());
  return metrics.horizontalAdvance(QString::fromStdString(text)) / pixelsPerUnit_;
}

void DrawingSurface::DrawPicture(double x, double y, double width, double height,
                                 const QImage& picture) {
  QPainter& painter = Painter();
  painter.drawImage(QRectF(x * pixelsPerUnit_, y * pixelsPerUnit_, width * pixelsPerUnit_,
                           height * pixelsPerUnit_),
                    picture);
}

void DrawingSurface::DrawLine(double x1, double y1, double x2, double y2, double penPixels,
                              int32_t color) {
  QPainter& painter = Painter();
  // Lines come in runs of one pen (the segments of a polyline, the dashes
  // of a dashed one): the painter's pen is changed only when it differs.
  const QPen& current = painter.pen();
  if (current.style() != Qt::SolidLine || current.capStyle() != Qt::FlatCap ||
      current.joinStyle() != Qt::BevelJoin || current.isCosmetic() ||
      current.widthF() != penPixels || current.color() != ColorOf(color))
    painter.setPen(QPen(ColorOf(color), penPixels, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(QPointF(x1 * pixelsPerUnit_, y1 * pixelsPerUnit_),
                   QPointF(x2 * pixelsPerUnit_, y2 * pixelsPerUnit_));
}

void DrawingSurface::FillRect(double left, double top, double right, double bottom, int32_t color) {
  QPainter& painter = Painter();
  painter.fillRect(QRectF(QPointF(left * pixelsPerUnit_, top * pixelsPerUnit_),
                          QPointF(right * pixelsPerUnit_, bottom * pixelsPerUnit_)),
                   ColorOf(color));
}

void DrawingSurface::DrawRectOutline(double left, double top, double right, double bottom,
                                     double penPixels, int32_t color) {
  QPainter& painter = Painter();
  painter.setPen(QPen(ColorOf(color), penPixels, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(QPointF(left * pixelsPerUnit_, top * pixelsPerUnit_),
                          QPointF(right * pixelsPerUnit_, bottom * pixelsPerUnit_)));
}

PreviewSurface::~PreviewSurface() { End(); }

bool PreviewSurface::Begin(double pageWidth, double pageHeight, double zoom) {
  End();
  SetPixelsPerUnit(96.0 / 2540.0 * zoom);
  const double width = std::ceil(pageWidth * PixelsPerUnit());
  const double height = std::ceil(pageHeight * PixelsPerUnit());
  if (width < 1 || height < 1 || width * height > static_cast<double>(kMaxPreviewPixels)) {
    image_ = QImage();
    return false;
  }
  // A fresh image of tens of megabytes (high zoom) costs more to map than to
  // draw, so two images of the page's size take turns: while a viewer shows
  // the last one, the next is drawn on the other, and neither is ever
  // drawn on while it is shown.
  const QSize size(static_cast<int>(width), static_cast<int>(height));
  const bool reusable = image_.size() == size && image_.isDetached();
  if (!reusable) {
    QImage last = std::move(image_);
    image_ = QImage();
    if (spare_.size() == size && spare_.isDetached()) {
      image_ = std::move(spare_);
    } else {
      spare_ = QImage();
      image_ = QImage(size, QImage::Format_RGB32);
      if (image_.isNull()) return false;
    }
    // The last image is kept for the next turn when it is of a moderate size.
    spare_ = static_cast<qint64>(last.width()) * last.height() <= kMaxSparePreviewPixels
                 ? std::move(last)
                 : QImage();
  }
  // 96 DPI, so a point size on the image means what it means on the screen.
  image_.setDotsPerMeterX(qRound(96 / 0.0254));
  image_.setDotsPerMeterY(qRound(96 / 0.0254));
  image_.fill(Qt::white);
  painter_ = std::make_unique<QPainter>(&image_);
  painter_->setRenderHint(QPainter::Antialiasing);
  painter_->setRenderHint(QPainter::TextAntialiasing);
  return true;
}

bool PreviewSurface::BeginDirect(double zoom) {
  End();
  image_ = QImage();
  if (direct_ == nullptr) return false;
  SetPixelsPerUnit(96.0 / 2540.0 * zoom);
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(direct_)) {
    painter_.reset();
    return false;
  }
  painter_->setRenderHint(QPainter::Antialiasing);
  painter_->setRenderHint(QPainter::TextAntialiasing);
  return true;
}

void PreviewSurface::End() {
  if (painter_) painter_->end();
  painter_.reset();
}

QPainter* PreviewSurface::ActivePainter() { return painter_ ? painter_.get() : nullptr; }

PrinterSurface::PrinterSurface(QPrinter& printer)
    : DrawingSurface(kPrinterResolution / 2540.0), printer_(printer) {
  printer_.setResolution(kPrinterResolution);
  printer_.setFullPage(true);
}

PrinterSurface::~PrinterSurface() { End(); }

bool PrinterSurface::Begin() {
  End();
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(&printer_)) {
    painter_.reset();
    return false;
  }
  SetPixelsPerUnit(printer_.resolution() / 2540.0);
  return true;
}

bool PrinterSurface::NewPage() { return painter_ && printer_.newPage(); }

void PrinterSurface::End() {
  if (painter_) painter_->end();
  painter_.reset();
}

QPainter* PrinterSurface::ActivePainter() { return painter_ ? painter_.get() : nullptr; }

}  // namespace varnel
