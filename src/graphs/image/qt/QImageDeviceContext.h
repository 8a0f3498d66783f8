// Qt pictures as device contexts: a QImage (a loaded picture or a drawing
// surface's image) read by the bitmap and the encoder, and drawn on by
// `clsMVImageDIB::PaintHDC` with the raster operations of QPainter.
#pragma once

#include <QImage>

#include "graphs/image/DeviceContext.h"
#include "graphs/image/clsMVImageDIB.h"

namespace varnel {

// Bits per pixel of a picture in this format: Mono 1, Indexed8 8, the 16-bit
// formats 16, RGB888 24, the 32-bit formats 32, any other its depth.
int16_t PictureBitsPerPixel(const QImage& image);

class QImageDeviceContext final : public DeviceContext {
 public:
  // The image must outlive the context.
  explicit QImageDeviceContext(QImage& image) : image_(image) {}

  int32_t PixelWidth() const override { return image_.width(); }
  int32_t PixelHeight() const override { return image_.height(); }
  int16_t BitsPerPixel() const override { return PictureBitsPerPixel(image_); }
  std::vector<RgbQuad> ColorTable() const override;
  void ReadPixels(int32_t x, int32_t y, int32_t count, uint8_t* bgr) const override;
  void DrawBitmap(const clsMVImageDIB& source, int32_t left, int32_t top,
                  uint32_t rasterOperation) override;

 private:
  QImage& image_;
  mutable QImage rgb_;  // the pixels as RGB888, made on first read
  mutable qint64 rgbKey_ = 0;
};

// The bitmap as a QImage (RGB888, or indexed with its colour table).
QImage BitmapToQImage(const clsMVImageDIB& bitmap);

// Any picture as a 24-bit bitmap: the graph saver and the PDF exporter hand
// it to the JPEG encoder. False for an empty picture.
bool CopyPictureAs24Bit(clsMVImageDIB& bitmap, const QImage& picture);

// The graph picture saver's encoding: the picture as a 24-bit bitmap, saved
// as a JPEG file at quality 100 with 2 × 2 luminance sampling and no comment.
// Raises the encoder's errors; a failed save leaves an existing file as it was.
void SavePictureAsJPEGFile(const QImage& picture, const std::string& path);

}  // namespace varnel
