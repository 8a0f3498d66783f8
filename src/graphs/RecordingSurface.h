// A drawing surface that draws nothing and logs every call in twips (and
// the canvas calls in pixels), with fixed text metrics: 90 twips per
// character and 195 twips per line. For tests of the chart engine and of
// anything drawn through it.
#pragma once

#include <string>
#include <vector>

#include "graphs/GraphSurface.h"

namespace varnel {

class RecordingSurface final : public GraphSurface, public AntiAliasCanvas {
 public:
  RecordingSurface(double widthTwips, double heightTwips, double twipsPerPixel = 15,
                   bool withCanvas = true);

  double ScaleWidth() const override { return width_; }
  double ScaleHeight() const override { return height_; }
  double TwipsPerPixelX() const override { return tpp_; }
  double TwipsPerPixelY() const override { return tpp_; }
  void Clear() override;
  void KeepPicture() override;
  void LineTo(double x, double y) override;
  void Box(double x1, double y1, double x2, double y2, int32_t color, bool filled) override;
  void Print(const std::string& text, int32_t orientation) override;
  double TextWidth(const std::string& text) override;
  double TextHeight(const std::string& text) override;
  AntiAliasCanvas* Canvas() override { return withCanvas_ ? this : nullptr; }

  void Clear(uint32_t argb) override;
  void DrawLine(uint32_t argb, float width, PointF from, PointF to) override;
  void DrawLines(uint32_t argb, float width, const std::vector<PointF>& points) override;
  void FillPolygon(uint32_t argb, const std::vector<PointF>& points, int32_t fillMode) override;
  void DrawPolygon(uint32_t argb, float width, const std::vector<PointF>& points) override;
  void FillRectangle(uint32_t argb, float x, float y, float width, float height) override;
  void DrawRectangle(uint32_t argb, float penWidth, float x, float y, float width,
                     float height) override;
  void FillEllipse(uint32_t argb, float x, float y, float width, float height) override;
  void DrawEllipse(uint32_t argb, float penWidth, float x, float y, float width,
                   float height) override;

  // One entry per call, e.g. "Line 1350,5400 8550,5400 c=000000 s=0 w=1",
  // "Print 'text' 1200,5520 o=0 c=000000 Arial 8.75", "Box ...",
  // "AA Lines c=FF8B0000 w=2 n=3 90,360 ..." (colours in hex).
  std::vector<std::string> calls;
  // Calls whose text starts with `prefix`.
  std::vector<std::string> CallsStartingWith(const std::string& prefix) const;

 private:
  double width_, height_, tpp_;
  bool withCanvas_;
};

}  // namespace varnel
