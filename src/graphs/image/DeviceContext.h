// A device context of the program: a bitmap that pixels are read from and
// that bitmaps are drawn onto. Our own bitmaps (`clsMVImageDIB`) have one;
// the Qt side wraps a QImage (a picture object or a drawing surface's image)
// in one, so the bitmap and the encoder never see Qt.
#pragma once

#include <cstdint>
#include <vector>

namespace varnel {

class clsMVImageDIB;

// One colour-table entry, in the byte order of a bitmap's colour table.
struct RgbQuad {
  uint8_t blue = 0;
  uint8_t green = 0;
  uint8_t red = 0;
  uint8_t reserved = 0;
  friend bool operator==(const RgbQuad&, const RgbQuad&) = default;
};

// Raster operations of a block transfer (source S, destination D).
enum RasterOperation : uint32_t {
  kSrcCopy = 0x00CC0020,     // S
  kSrcPaint = 0x00EE0086,    // S or D
  kSrcAnd = 0x008800C6,      // S and D
  kSrcInvert = 0x00660046,   // S xor D
  kSrcErase = 0x00440328,    // S and not D
  kNotSrcCopy = 0x00330008,  // not S
  kNotSrcErase = 0x001100A6, // not (S or D)
  kMergePaint = 0x00BB0226,  // not S or D
  kDstInvert = 0x00550009,   // not D
  kBlackness = 0x00000042,
  kWhiteness = 0x00FF0062,
};

class DeviceContext {
 public:
  virtual ~DeviceContext() = default;

  virtual int32_t PixelWidth() const = 0;
  virtual int32_t PixelHeight() const = 0;
  // Bits per pixel of the bitmap selected into the context.
  virtual int16_t BitsPerPixel() const = 0;
  // The selected bitmap's colour table; empty when it has none.
  virtual std::vector<RgbQuad> ColorTable() const { return {}; }

  // `count` pixels of row y (0 the top row) from column x on, as blue, green,
  // red bytes; pixels outside the bitmap read as black.
  virtual void ReadPixels(int32_t x, int32_t y, int32_t count, uint8_t* bgr) const = 0;

  // Draws the whole of `source` with its top-left corner at (left, top),
  // combining source and destination by the raster operation.
  virtual void DrawBitmap(const clsMVImageDIB& source, int32_t left, int32_t top,
                          uint32_t rasterOperation) = 0;
};

// The result of a raster operation on one byte (or index) of source and
// destination; the pattern is the default white brush (all bits set).
uint8_t ApplyRasterOperation(uint32_t rasterOperation, uint8_t source, uint8_t destination);

}  // namespace varnel
