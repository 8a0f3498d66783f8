// The one drawing layer of the viewer. Drawers give positions and sizes in
// document units (1/100 mm from the paper's top-left corner); the surface
// turns them into its device pixels itself, fonts included, so no world
// transform ever scales a font a second time. Pens are device pixels.
//
//  - PreviewSurface: a QImage of the zoomed page at 96 DPI (the preview's
//    persistent image). The page's drawing is recorded and painted onto the
//    image at End, in bands on several threads. An image that cannot be
//    made (null, or more pixels than kMaxPreviewPixels) leaves the surface
//    without one: every drawing call then raises run-time error 480.
//  - PrinterSurface: a QPrinter at 600 dpi in full-page mode, so positions
//    count from the paper's edge.
//
// Consecutive lines of one pen (the segments of a polyline, the pieces of a
// dashed line) make one step of the drawing, painted with one pen.
#pragma once

#include <QImage>
#include <QPainter>
#include <cstdint>
#include <memory>
#include <string>

#include "viewer/PelloraTypes.h"
#include "viewer/RecordedDrawing.h"

class QPrinter;

namespace varnel {

inline constexpr int32_t kErrCannotCreatePersistentImage = 480;
inline constexpr qint64 kMaxPreviewPixels = 60'000'000;
// The largest last image the preview keeps to draw the next page on (a
// Letter page at 400 % is about 14 million pixels).
inline constexpr qint64 kMaxSparePreviewPixels = 20'000'000;
inline constexpr int kPrinterResolution = 600;

class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;

  // Device pixels per document unit.
  double PixelsPerUnit() const { return pixelsPerUnit_; }

  // A text with its top-left corner at (x, y), in black, in the font group's
  // face, style and size (points).
  void DrawText(double x, double y, const std::string& text, const PLFontGroup& font);
  // The same in a colour of its own (red in the lowest byte).
  void DrawTextInColor(double x, double y, const std::string& text, const PLFontGroup& font,
                       int32_t color);
  // The width of a text in document units by this device's own metrics.
  double DeviceTextWidth(const std::string& text, const PLFontGroup& font);
  void DrawPicture(double x, double y, double width, double height, const QImage& picture);
  void DrawLine(double x1, double y1, double x2, double y2, double penPixels, int32_t color);
  void FillRect(double left, double top, double right, double bottom, int32_t color);
  // One closed outline of a rectangle.
  void DrawRectOutline(double left, double top, double right, double bottom, double penPixels,
                       int32_t color);

 protected:
  explicit DrawingSurface(double pixelsPerUnit) : pixelsPerUnit_(pixelsPerUnit) {}
  void SetPixelsPerUnit(double value) { pixelsPerUnit_ = value; }
  // The painter drawing at once; nullptr when there is none.
  virtual QPainter* ActivePainter() = 0;
  // The recording drawn later; nullptr when the drawing is not recorded.
  virtual RecordedDrawing* ActiveRecording() { return nullptr; }
  // The device whose resolution fonts are sized for.
  virtual QPaintDevice* MetricsDevice();
  // Paints the lines still held back; the surfaces call it before they end
  // a page.
  void FlushLines();

 private:
  // Where a step goes: the recording, or the steps painted at once; raises
  // 480 when there is nothing to draw on.
  RecordedDrawing& Drawing();
  // Paints the steps held for painting at once.
  void Commit(RecordedDrawing& drawing);
  void AddStep(DrawingStep step);
  QPaintDevice& RequireMetricsDevice();
  DrawingFace DeviceFace(const PLFontGroup& font, QPaintDevice& device) const;

  double pixelsPerUnit_;
  RecordedDrawing atOnce_;
};

class PreviewSurface final : public DrawingSurface {
 public:
  PreviewSurface() : DrawingSurface(96.0 / 2540.0) {}
  ~PreviewSurface() override;

  // Makes an image of the page at the zoom and starts recording the page's
  // drawing; false (and no image) when it cannot be made. The image is
  // white with the drawing on it from End on.
  bool Begin(double pageWidth, double pageHeight, double zoom);
  // Paints the recorded drawing (or finishes drawing on the direct target);
  // the image stays.
  void End();
  const QImage& Image() const { return image_; }
  // True while there is something to draw on (the image or the direct
  // target).
  bool HasImage() const { return recording_ || painter_ != nullptr; }
  // Drawing without the persistent image: the device the page is then drawn
  // on directly (the visible part of the preview, page origin at its
  // top-left corner); not owned.
  void SetDirectTarget(QPaintDevice* device) { direct_ = device; }
  // Starts drawing on the direct target at the zoom; false without one.
  bool BeginDirect(double zoom);

 protected:
  QPainter* ActivePainter() override;
  RecordedDrawing* ActiveRecording() override;
  QPaintDevice* MetricsDevice() override;

 private:
  QImage image_;
  QImage spare_;  // the image before, drawn on again once no viewer shows it
  RecordedDrawing recorded_;
  bool recording_ = false;
  std::unique_ptr<QPainter> painter_;  // the direct target's
  QPaintDevice* direct_ = nullptr;
};

class PrinterSurface final : public DrawingSurface {
 public:
  // The printer is set to 600 dpi and full-page mode.
  explicit PrinterSurface(QPrinter& printer);
  ~PrinterSurface() override;

  // False when the printer's painter does not begin.
  bool Begin();
  bool NewPage();
  // False when the painter did not end cleanly or the printer reported an
  // error (or a page could not be started): what was printed is not whole.
  // True when nothing was begun.
  bool End();

 protected:
  QPainter* ActivePainter() override;

 private:
  QPrinter& printer_;
  bool pageRefused_ = false;
  std::unique_ptr<QPainter> painter_;
};

}  // namespace varnel
