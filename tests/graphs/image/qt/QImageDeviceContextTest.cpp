// Qt pictures into bitmaps and bitmaps onto Qt pictures.
#include <gtest/gtest.h>

#include <QPainter>

#include "graphs/image/qt/QImageDeviceContext.h"

namespace varnel {
namespace {

TEST(QImagePicture, BitsPerPixelOfTheFormats) {
  struct Case {
    QImage::Format format;
    int16_t bits;
  };
  for (const Case& c : std::vector<Case>{{QImage::Format_Mono, 1},
                                         {QImage::Format_Indexed8, 8},
                                         {QImage::Format_RGB16, 16},
                                         {QImage::Format_RGB555, 16},
                                         {QImage::Format_RGB444, 16},
                                         {QImage::Format_RGB888, 24},
                                         {QImage::Format_RGB32, 32},
                                         {QImage::Format_ARGB32_Premultiplied, 32}}) {
    QImage image(4, 4, c.format);
    EXPECT_EQ(PictureBitsPerPixel(image), c.bits) << c.format;
  }
}

TEST(QImagePicture, CopyStdPictureByDepth) {
  QImage rgb16(5, 3, QImage::Format_RGB16);
  rgb16.fill(QColor(255, 0, 0));
  QImageDeviceContext picture16(rgb16);
  clsMVImageDIB bitmap;
  int16_t bits = 0;
  ASSERT_TRUE(bitmap.CopyStdPicture(picture16, bits));
  EXPECT_EQ(bits, 24);
  EXPECT_EQ(bitmap.RawPixel(4, 2), 0xFF0000u);

  QImage rgb32(5, 3, QImage::Format_RGB32);
  QImageDeviceContext picture32(rgb32);
  bits = 0;
  EXPECT_FALSE(bitmap.CopyStdPicture(picture32, bits));
  EXPECT_EQ(bits, 32);

  // The adapter hands any picture over as 24 bits.
  rgb32.fill(QColor(1, 2, 3));
  rgb32.setPixel(0, 0, qRgb(200, 100, 50));
  ASSERT_TRUE(CopyPictureAs24Bit(bitmap, rgb32));
  EXPECT_EQ(bitmap.BitCount(), 24);
  EXPECT_EQ(bitmap.RawPixel(0, 0), 0xC86432u);
  EXPECT_EQ(bitmap.RawPixel(1, 1), 0x010203u);
  EXPECT_FALSE(CopyPictureAs24Bit(bitmap, QImage()));

  QImage indexed(2, 1, QImage::Format_Indexed8);
  indexed.setColorTable({qRgb(0, 0, 0), qRgb(10, 20, 30)});
  indexed.scanLine(0)[0] = 1;
  indexed.scanLine(0)[1] = 0;
  QImageDeviceContext pictureIndexed(indexed);
  bits = 0;
  ASSERT_TRUE(bitmap.CopyStdPicture(pictureIndexed, bits));
  EXPECT_EQ(bits, 8);
  EXPECT_EQ(bitmap.RawPixel(0, 0), 1u);
  EXPECT_EQ(bitmap.Colors()[1], (RgbQuad{30, 20, 10}));
}

TEST(QImagePicture, PaintHDCUsesRasterOperations) {
  clsMVImageDIB bitmap;
  bitmap.Create(2, 1, 24);
  bitmap.SetRawPixel(0, 0, 0xF0F0F0);
  bitmap.SetRawPixel(1, 0, 0x0F0F0F);
  for (auto [rop, first] : std::vector<std::pair<uint32_t, QRgb>>{
           {kSrcCopy, 0xF0F0F0}, {kSrcAnd, 0x303030}, {kSrcPaint, 0xF3F3F3},
           {kSrcInvert, 0xC3C3C3}}) {
    QImage surface(3, 1, QImage::Format_RGB32);
    surface.fill(QColor(0x33, 0x33, 0x33));
    QImageDeviceContext context(surface);
    bitmap.PaintHDC(&context, 1, 0, rop);
    EXPECT_EQ(surface.pixel(0, 0) & 0xFFFFFF, 0x333333u);
    EXPECT_EQ(surface.pixel(1, 0) & 0xFFFFFF, first) << std::hex << rop;
  }
  // Back again: the bitmap as a QImage.
  const QImage back = BitmapToQImage(bitmap);
  EXPECT_EQ(back.pixel(0, 0) & 0xFFFFFF, 0xF0F0F0u);
}

}  // namespace
}  // namespace varnel
