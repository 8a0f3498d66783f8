#include "viewer/JpegEncoding.h"

#include <vector>

#include "core/VbError.h"
#include "graphs/image/clsMVImageDIB.h"

namespace varnel {
namespace {

// A loaded picture as the device context the bitmap copies from: palette
// pictures keep their 8 bits and colour table, all others read as 24 bits.
class PictureContext final : public DeviceContext {
 public:
  explicit PictureContext(const QImage& picture)
      : image_(picture.format() == QImage::Format_Indexed8
                   ? picture
                   : picture.convertToFormat(QImage::Format_RGB888)) {}

  int32_t PixelWidth() const override { return image_.width(); }
  int32_t PixelHeight() const override { return image_.height(); }
  int16_t BitsPerPixel() const override {
    return image_.format() == QImage::Format_Indexed8 ? 8 : 24;
  }
  std::vector<RgbQuad> ColorTable() const override {
    std::vector<RgbQuad> table;
    for (QRgb color : image_.colorTable())
      table.push_back({static_cast<uint8_t>(qBlue(color)), static_cast<uint8_t>(qGreen(color)),
                       static_cast<uint8_t>(qRed(color)), 0});
    return table;
  }
  void ReadPixels(int32_t x, int32_t y, int32_t count, uint8_t* bgr) const override {
    for (int32_t i = 0; i < count; ++i, bgr += 3) {
      const int32_t px = x + i;
      QRgb color = qRgb(0, 0, 0);
      if (px >= 0 && px < image_.width() && y >= 0 && y < image_.height())
        color = image_.pixel(px, y);
      bgr[0] = static_cast<uint8_t>(qBlue(color));
      bgr[1] = static_cast<uint8_t>(qGreen(color));
      bgr[2] = static_cast<uint8_t>(qRed(color));
    }
  }
  // Nothing is ever drawn onto a loaded picture.
  void DrawBitmap(const clsMVImageDIB&, int32_t, int32_t, uint32_t) override {}

 private:
  QImage image_;
};

}  // namespace

EncodedPicture EncodePictureAsJpeg(const QImage& picture, int quality, int lumaH, int lumaV,
                                   int blueH, int blueV, int redH, int redV,
                                   const std::string& comment) {
  const PictureContext context(picture);
  clsMVImageDIB bitmap;
  int16_t bitCount = 0;  // the picture's own
  if (!bitmap.CopyStdPicture(context, bitCount))
    throw VbError(kErrOutOfMemory, "clsMVImageDIB", "The picture could not be copied to a bitmap");
  EncodedPicture encoded;
  std::vector<uint8_t> bytes;
  bitmap.SaveImageToJPEGByteArray(bytes, quality, lumaH, lumaV, blueH, blueV, redH, redV, comment);
  encoded.Bytes.assign(bytes.begin(), bytes.end());
  encoded.Width = bitmap.Width();
  encoded.Height = bitmap.Height();
  return encoded;
}

}  // namespace varnel
