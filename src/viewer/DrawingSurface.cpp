#include "viewer/DrawingSurface.h"

#include <QPrinter>
#include <cmath>

#include "core/VbError.h"

namespace varnel {

QPaintDevice* DrawingSurface::MetricsDevice() {
  QPainter* painter = ActivePainter();
  return painter != nullptr ? painter->device() : nullptr;
}

RecordedDrawing& DrawingSurface::Drawing() {
  if (RecordedDrawing* recording = ActiveRecording()) return *recording;
  if (ActivePainter() == nullptr)
    throw VbError(kErrCannotCreatePersistentImage, "Pellora2010", "Can't create AutoRedraw image");
  return atOnce_;
}

void DrawingSurface::Commit(RecordedDrawing& drawing) {
  if (&drawing != &atOnce_) return;
  if (QPainter* painter = ActivePainter()) atOnce_.Paint(*painter);
  atOnce_.Clear();
}

void DrawingSurface::FlushLines() { Commit(atOnce_); }

void DrawingSurface::AddStep(DrawingStep step) {
  RecordedDrawing& drawing = Drawing();
  drawing.Steps().push_back(std::move(step));
  Commit(drawing);
}

QPaintDevice& DrawingSurface::RequireMetricsDevice() {
  Drawing();
  QPaintDevice* device = MetricsDevice();
  if (device == nullptr)
    throw VbError(kErrCannotCreatePersistentImage, "Pellora2010", "Can't create AutoRedraw image");
  return *device;
}

DrawingFace DrawingSurface::DeviceFace(const PLFontGroup& font, QPaintDevice& device) const {
  DrawingFace face;
  face.family = QString::fromStdString(font.Name);
  face.bold = font.Bold != 0;
  face.italic = font.Italic != 0;
  face.underline = font.Underline != 0;
  // Points on this device: the size in document units, then in pixels, then
  // back in points at the device's own resolution.
  const double pixels = font.Size * (2540.0 / 72.0) * pixelsPerUnit_;
  const double points = pixels * 72.0 / device.logicalDpiY();
  face.points = points > 0 ? points : 0.01;
  return face;
}

void DrawingSurface::DrawText(double x, double y, const std::string& text,
                              const PLFontGroup& font) {
  DrawTextInColor(x, y, text, font, 0);
}

void DrawingSurface::DrawTextInColor(double x, double y, const std::string& text,
                                     const PLFontGroup& font, int32_t color) {
  QPaintDevice& device = RequireMetricsDevice();
  DrawingStep step;
  step.kind = DrawingStep::Kind::Text;
  step.face = DeviceFace(font, device);
  step.color = color;
  step.text = QString::fromStdString(text);
  const QFontMetricsF metrics(FontOfFace(step.face), &device);
  const double top = y * pixelsPerUnit_;
  step.at = QPointF(x * pixelsPerUnit_, top + metrics.ascent());
  // Rows only, and generously: slanted, underlined and tall glyphs stay inside.
  const double height = metrics.height();
  step.area = QRectF(0, top - height, 1, 3 * height);
  AddStep(std::move(step));
}

double DrawingSurface::DeviceTextWidth(const std::string& text, const PLFontGroup& font) {
  QPaintDevice& device = RequireMetricsDevice();
  const QFontMetricsF metrics(FontOfFace(DeviceFace(font, device)), &device);
  return metrics.horizontalAdvance(QString::fromStdString(text)) / pixelsPerUnit_;
}

void DrawingSurface::DrawPicture(double x, double y, double width, double height,
                                 const QImage& picture) {
  DrawingStep step;
  step.kind = DrawingStep::Kind::Picture;
  step.area = QRectF(x * pixelsPerUnit_, y * pixelsPerUnit_, width * pixelsPerUnit_,
                     height * pixelsPerUnit_);
  step.picture = picture;
  AddStep(std::move(step));
}

void DrawingSurface::DrawLine(double x1, double y1, double x2, double y2, double penPixels,
                              int32_t color) {
  RecordedDrawing& drawing = Drawing();
  std::vector<DrawingStep>& steps = drawing.Steps();
  if (steps.empty() || steps.back().kind != DrawingStep::Kind::Lines ||
      steps.back().penPixels != penPixels || steps.back().color != color) {
    DrawingStep step;
    step.kind = DrawingStep::Kind::Lines;
    step.penPixels = penPixels;
    step.color = color;
    step.firstLine = drawing.Lines().size();
    steps.push_back(std::move(step));
  }
  drawing.Lines().emplace_back(QPointF(x1 * pixelsPerUnit_, y1 * pixelsPerUnit_),
                               QPointF(x2 * pixelsPerUnit_, y2 * pixelsPerUnit_));
  ++steps.back().lineCount;
}

void DrawingSurface::FillRect(double left, double top, double right, double bottom, int32_t color) {
  DrawingStep step;
  step.kind = DrawingStep::Kind::Fill;
  step.color = color;
  step.area = QRectF(QPointF(left * pixelsPerUnit_, top * pixelsPerUnit_),
                     QPointF(right * pixelsPerUnit_, bottom * pixelsPerUnit_));
  AddStep(std::move(step));
}

void DrawingSurface::DrawRectOutline(double left, double top, double right, double bottom,
                                     double penPixels, int32_t color) {
  DrawingStep step;
  step.kind = DrawingStep::Kind::RectOutline;
  step.color = color;
  step.penPixels = penPixels;
  step.area = QRectF(QPointF(left * pixelsPerUnit_, top * pixelsPerUnit_),
                     QPointF(right * pixelsPerUnit_, bottom * pixelsPerUnit_));
  AddStep(std::move(step));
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
  recorded_.Clear();
  recording_ = true;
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
  if (recording_) {
    recording_ = false;
    recorded_.PaintInBands(image_, Qt::white);
    recorded_.Clear();
  }
  FlushLines();
  if (painter_) painter_->end();
  painter_.reset();
}

QPainter* PreviewSurface::ActivePainter() { return painter_ ? painter_.get() : nullptr; }

RecordedDrawing* PreviewSurface::ActiveRecording() { return recording_ ? &recorded_ : nullptr; }

QPaintDevice* PreviewSurface::MetricsDevice() {
  return recording_ ? &image_ : DrawingSurface::MetricsDevice();
}

PrinterSurface::PrinterSurface(QPrinter& printer)
    : DrawingSurface(kPrinterResolution / 2540.0), printer_(printer) {
  printer_.setResolution(kPrinterResolution);
  printer_.setFullPage(true);
}

PrinterSurface::~PrinterSurface() { End(); }

bool PrinterSurface::Begin() {
  End();
  pageRefused_ = false;
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(&printer_)) {
    painter_.reset();
    return false;
  }
  SetPixelsPerUnit(printer_.resolution() / 2540.0);
  return true;
}

bool PrinterSurface::NewPage() {
  FlushLines();
  const bool started = painter_ && printer_.newPage();
  if (painter_ && !started) pageRefused_ = true;
  return started;
}

bool PrinterSurface::End() {
  if (!painter_) return true;
  FlushLines();
  const bool ended = painter_->end();
  painter_.reset();
  const QPrinter::PrinterState state = printer_.printerState();
  return ended && !pageRefused_ && state != QPrinter::Error && state != QPrinter::Aborted;
}

QPainter* PrinterSurface::ActivePainter() { return painter_ ? painter_.get() : nullptr; }

}  // namespace varnel
