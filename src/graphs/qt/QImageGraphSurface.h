// The graph surface of the windows, report pages and graph files: a QImage
// drawn with QPainter. Asked for W twips it is round(W / tpp) pixels and
// reports pixels × tpp; its dots per metre follow the twips per pixel, so
// font points give the same pixels everywhere (15 twips per pixel, 96 DPI,
// for files and report pages; the screen's on screen).
//
// Plain drawing has no anti-aliasing and the pens of a picture box (dash
// styles 1 to 4 only at width 1, wider pens solid, style 5 draws nothing);
// the canvas draws anti-aliased with unrounded pixel coordinates.
#pragma once

#include <QImage>
#include <memory>

#include "graphs/GraphSurface.h"

namespace varnel {

class QImageGraphSurface : public GraphSurface {
 public:
  QImageGraphSurface(double widthTwips, double heightTwips, double twipsPerPixel = 15);
  // A surface at the screen's twips per pixel (the installed screen metrics).
  static std::unique_ptr<QImageGraphSurface> ForScreen(double widthTwips, double heightTwips);
  ~QImageGraphSurface() override;

  double ScaleWidth() const override { return image_.width() * tpp_; }
  double ScaleHeight() const override { return image_.height() * tpp_; }
  double TwipsPerPixelX() const override { return tpp_; }
  double TwipsPerPixelY() const override { return tpp_; }
  void Clear() override;
  void KeepPicture() override { picture_ = image_; }
  void LineTo(double x, double y) override;
  void Box(double x1, double y1, double x2, double y2, int32_t color, bool filled) override;
  void Print(const std::string& text, int32_t orientation) override;
  double TextWidth(const std::string& text) override;
  double TextHeight(const std::string& text) override;
  AntiAliasCanvas* Canvas() override;

  QImage& Image() { return image_; }
  // The picture kept by the last Refresh (null before).
  const QImage& Picture() const { return picture_; }
  // The family the current font name resolves to.
  QString ResolvedFontFamily() const;

 private:
  class ImageCanvas;
  QFont CurrentFont() const;
  QPointF ToPixels(double x, double y) const { return {x / tpp_, y / tpp_}; }

  double tpp_;
  QImage image_;
  QImage picture_;
  std::unique_ptr<ImageCanvas> canvas_;
};

// Fills the drawing layer's system colour table from the application palette.
void InstallSystemColorsFromPalette();

}  // namespace varnel
