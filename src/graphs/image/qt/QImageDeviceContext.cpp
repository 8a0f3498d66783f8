#include "graphs/image/qt/QImageDeviceContext.h"

#include <QPainter>

namespace varnel {

int16_t PictureBitsPerPixel(const QImage& image) {
  switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB: return 1;
    case QImage::Format_Indexed8: return 8;
    case QImage::Format_RGB16:
    case QImage::Format_RGB555:
    case QImage::Format_RGB444: return 16;
    case QImage::Format_RGB888:
    case QImage::Format_BGR888: return 24;
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied: return 32;
    default: return static_cast<int16_t>(image.depth());
  }
}

std::vector<RgbQuad> QImageDeviceContext::ColorTable() const {
  std::vector<RgbQuad> table;
  for (QRgb colour : image_.colorTable())
    table.push_back(RgbQuad{static_cast<uint8_t>(qBlue(colour)),
                            static_cast<uint8_t>(qGreen(colour)),
                            static_cast<uint8_t>(qRed(colour)), 0});
  return table;
}

void QImageDeviceContext::ReadPixels(int32_t x, int32_t y, int32_t count, uint8_t* bgr) const {
  if (rgb_.isNull() || rgbKey_ != image_.cacheKey()) {
    rgb_ = image_.format() == QImage::Format_RGB888
               ? image_
               : image_.convertToFormat(QImage::Format_RGB888);
    rgbKey_ = image_.cacheKey();
  }
  for (int32_t i = 0; i < count; ++i, bgr += 3) {
    const int32_t column = x + i;
    if (y < 0 || y >= rgb_.height() || column < 0 || column >= rgb_.width()) {
      bgr[0] = bgr[1] = bgr[2] = 0;
      continue;
    }
    const uchar* p = rgb_.constScanLine(y) + size_t(column) * 3;
    bgr[0] = p[2];
    bgr[1] = p[1];
    bgr[2] = p[0];
  }
}

namespace {

QPainter::CompositionMode ModeOf(uint32_t rasterOperation) {
  switch (rasterOperation) {
    case kSrcPaint: return QPainter::RasterOp_SourceOrDestination;
    case kSrcAnd: return QPainter::RasterOp_SourceAndDestination;
    case kSrcInvert: return QPainter::RasterOp_SourceXorDestination;
    case kSrcErase: return QPainter::RasterOp_SourceAndNotDestination;
    case kNotSrcCopy: return QPainter::RasterOp_NotSource;
    case kNotSrcErase: return QPainter::RasterOp_NotSourceAndNotDestination;
    case kMergePaint: return QPainter::RasterOp_NotSourceOrDestination;
    case kDstInvert: return QPainter::RasterOp_NotDestination;
    case kBlackness: return QPainter::RasterOp_ClearDestination;
    case kWhiteness: return QPainter::RasterOp_SetDestination;
    default: return QPainter::CompositionMode_Source;
  }
}

}  // namespace

void QImageDeviceContext::DrawBitmap(const clsMVImageDIB& source, int32_t left, int32_t top,
                                     uint32_t rasterOperation) {
  // QPainter's raster operations need a 32-bit target.
  if (PictureBitsPerPixel(image_) != 32) image_ = image_.convertToFormat(QImage::Format_RGB32);
  QPainter painter(&image_);
  painter.setCompositionMode(ModeOf(rasterOperation));
  painter.drawImage(left, top, BitmapToQImage(source).convertToFormat(QImage::Format_RGB32));
}

QImage BitmapToQImage(const clsMVImageDIB& bitmap) {
  if (!bitmap.hdc()) return {};
  if (bitmap.BitCount() == 24) {
    QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_RGB888);
    for (int32_t y = 0; y < bitmap.Height(); ++y) {
      uchar* row = image.scanLine(y);
      bitmap.ReadPixels(0, y, bitmap.Width(), row);
      for (int32_t x = 0; x < bitmap.Width(); ++x) std::swap(row[3 * x], row[3 * x + 2]);
    }
    return image;
  }
  QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_Indexed8);
  QList<QRgb> table;
  for (int i = 0; i < (1 << bitmap.BitCount()); ++i) {
    const RgbQuad& c = bitmap.Colors()[size_t(i)];
    table.push_back(qRgb(c.red, c.green, c.blue));
  }
  image.setColorTable(table);
  for (int32_t y = 0; y < bitmap.Height(); ++y)
    for (int32_t x = 0; x < bitmap.Width(); ++x)
      image.scanLine(y)[x] = static_cast<uchar>(bitmap.RawPixel(x, y));
  return image;
}

bool CopyPictureAs24Bit(clsMVImageDIB& bitmap, const QImage& picture) {
  QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
  QImageDeviceContext context(rgb);
  return bitmap.CopyStdPicture(context);
}

void SavePictureAsJPEGFile(const QImage& picture, const std::string& path) {
  clsMVImageDIB bitmap;
  CopyPictureAs24Bit(bitmap, picture);
  bitmap.SaveImageToJPEGFile(path, 100, 2, 2, 1, 1, 1, 1, "");
}

}  // namespace varnel
