// The drawing surface a graph is drawn on, in twips from its top left: the
// picture box of the chart engine. Plain drawing (axes, grid, labels, titles,
// the legend and plain-mode series) goes through the surface's own pen, font
// and current point; anti-aliased series drawing goes through its canvas, in
// pixels. The Qt side draws on a QImage; tests use `RecordingSurface`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace varnel {

struct PointF {
  float X = 0;
  float Y = 0;
};

// The anti-aliased canvas of a surface (pixels, unrounded floats). Colours
// are ARGB (0xAARRGGBB); a pen of width w draws lines w pixels wide with flat caps.
class AntiAliasCanvas {
 public:
  virtual ~AntiAliasCanvas() = default;
  virtual void Clear(uint32_t argb) = 0;
  virtual void DrawLine(uint32_t argb, float width, PointF from, PointF to) = 0;
  virtual void DrawLines(uint32_t argb, float width, const std::vector<PointF>& points) = 0;
  // Fills by the winding rule (fillMode 1) or alternately (0).
  virtual void FillPolygon(uint32_t argb, const std::vector<PointF>& points, int32_t fillMode) = 0;
  virtual void DrawPolygon(uint32_t argb, float width, const std::vector<PointF>& points) = 0;
  virtual void FillRectangle(uint32_t argb, float x, float y, float width, float height) = 0;
  virtual void DrawRectangle(uint32_t argb, float penWidth, float x, float y, float width,
                             float height) = 0;
  virtual void FillEllipse(uint32_t argb, float x, float y, float width, float height) = 0;
  virtual void DrawEllipse(uint32_t argb, float penWidth, float x, float y, float width,
                           float height) = 0;
};

class GraphSurface {
 public:
  virtual ~GraphSurface() = default;

  // Size in twips (what the surface reports: whole pixels times twips per pixel).
  virtual double ScaleWidth() const = 0;
  virtual double ScaleHeight() const = 0;
  virtual double TwipsPerPixelX() const = 0;
  virtual double TwipsPerPixelY() const = 0;

  // Clears to white and drops the persistent picture.
  virtual void Clear() = 0;
  // Keeps what is drawn as the surface's picture.
  virtual void KeepPicture() = 0;

  double CurrentX = 0;
  double CurrentY = 0;
  int32_t ForeColor = 0;  // 0x00BBGGRR, lines and text
  int32_t DrawStyle = 0;  // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 invisible
  int32_t DrawWidth = 1;  // pixels
  int32_t DrawMode = 13;  // 13 copy pen
  std::string FontName = "Arial";
  double FontSize = 9;
  bool FontBold = false;

  // A line from the current point to (x, y) in the current pen; the current
  // point moves there.
  virtual void LineTo(double x, double y) = 0;
  // A box on two corners, filled or outlined in `color`.
  virtual void Box(double x1, double y1, double x2, double y2, int32_t color, bool filled) = 0;
  // One line of text at the current point (top at CurrentY) in the current
  // font and ForeColor; orientation 1 is rotated 90° anticlockwise with its
  // top edge at CurrentX. The current point moves to the start of the next line.
  virtual void Print(const std::string& text, int32_t orientation) = 0;
  virtual double TextWidth(const std::string& text) = 0;
  virtual double TextHeight(const std::string& text) = 0;

  // The anti-aliased canvas; null when the surface has none.
  virtual AntiAliasCanvas* Canvas() = 0;
};

}  // namespace varnel
