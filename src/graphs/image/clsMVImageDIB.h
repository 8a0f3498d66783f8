// One picture as a device-independent bitmap held in memory: 1, 4, 8 or 24
// bits per pixel, rows bottom-up, each `BytesPerScanLine` bytes long, with a
// colour table for the palette depths. It fills itself from a picture or any
// device context, makes transformed copies of itself and saves itself as a
// JPEG file or byte array through `clsMVImageJPEG`.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphs/image/DeviceContext.h"

namespace varnel {

// The bitmap header fields the object keeps.
struct BitmapInfoHeader {
  int32_t size = 40;
  int32_t width = 0;
  int32_t height = 0;  // positive: rows stored bottom-up
  int16_t planes = 1;
  int16_t bitCount = 0;
  int32_t compression = 0;
  int32_t sizeImage = 0;
};

class clsMVImageDIB {
 public:
  clsMVImageDIB();
  ~clsMVImageDIB();
  clsMVImageDIB(const clsMVImageDIB&) = delete;
  clsMVImageDIB& operator=(const clsMVImageDIB&) = delete;

  void SaveImageToJPEGByteArray(std::vector<uint8_t>& myByteArray, int32_t lngQuality = 0,
                                int32_t lngLumHoriz = 0, int32_t lngLumVert = 0,
                                int32_t lngChromCbHoriz = 0, int32_t lngChromCbVert = 0,
                                int32_t lngChromCrHoriz = 0, int32_t lngChromCrVert = 0,
                                const std::string& strComment = {}) const;
  void SaveImageToJPEGFile(const std::string& strJPGFilePath, int32_t lngQuality = 0,
                           int32_t lngLumHoriz = 0, int32_t lngLumVert = 0,
                           int32_t lngChromCbHoriz = 0, int32_t lngChromCbVert = 0,
                           int32_t lngChromCrHoriz = 0, int32_t lngChromCrVert = 0,
                           const std::string& strComment = {}) const;

  int32_t Width() const { return header_.width; }
  int32_t Height() const { return header_.height; }
  int16_t BitCount() const { return header_.bitCount; }
  // The memory device context holding the bitmap; null when there is no image.
  DeviceContext* hdc() const;
  uint8_t* DIBitsPtr() { return bits_.empty() ? nullptr : bits_.data(); }
  const uint8_t* DIBitsPtr() const { return bits_.empty() ? nullptr : bits_.data(); }
  int32_t BytesPerScanLine() const;
  const BitmapInfoHeader& Header() const { return header_; }
  const std::array<RgbQuad, 256>& Colors() const { return colors_; }

  bool Create(int32_t lWidth, int32_t lHeight, int16_t iBitCount);
  // `picture` is the picture's bitmap; a bit count of 0 takes the picture's
  // own (16 as 24) and hands back the one used.
  bool CopyStdPicture(const DeviceContext& picture, int16_t& iBitCount);
  bool CopyStdPicture(const DeviceContext& picture) {
    int16_t bitCount = 0;
    return CopyStdPicture(picture, bitCount);
  }
  bool CopyHDC(const DeviceContext* lHDC, int32_t lWidth, int32_t lHeight, int16_t iBitCount = 0,
               int32_t lSrcLeft = 0, int32_t lSrcTop = 0);
  bool CopyPalletHDC(const DeviceContext* lHDC);
  void PaintHDC(DeviceContext* lHDC, int32_t lDestLeft = 0, int32_t lDestTop = 0,
                uint32_t eRop = kSrcCopy) const;

  std::unique_ptr<clsMVImageDIB> Greyscale() const;
  std::unique_ptr<clsMVImageDIB> Resample(int32_t lWidth, int32_t lHeight) const;
  std::unique_ptr<clsMVImageDIB> Mirror(bool Vertical) const;
  // Null for any angle but a multiple of 90 that is not a whole turn.
  std::unique_ptr<clsMVImageDIB> Rotate(int32_t Degrees) const;

  // Pixel access in top-down coordinates: the raw value (a colour-table index,
  // or 0x00RRGGBB for 24 bits) and the colour as blue, green, red bytes.
  uint32_t RawPixel(int32_t x, int32_t y) const;
  void SetRawPixel(int32_t x, int32_t y, uint32_t value);
  void ReadPixels(int32_t x, int32_t y, int32_t count, uint8_t* bgr) const;
  // Copies a block from `source` at (sourceX, sourceY) to (left, top) with a
  // raster operation; colours are matched to the colour table for palette depths.
  void BlockTransfer(const DeviceContext& source, int32_t left, int32_t top, int32_t width,
                     int32_t height, int32_t sourceX, int32_t sourceY,
                     uint32_t rasterOperation = kSrcCopy);

 private:
  class MemoryContext;

  void Release();
  void SetColorTable(const std::vector<RgbQuad>& entries);
  uint8_t NearestColorIndex(uint8_t blue, uint8_t green, uint8_t red) const;
  std::unique_ptr<clsMVImageDIB> MapPixels(int32_t width, int32_t height, int mapping) const;
  uint8_t* Row(int32_t y) {
    return bits_.data() + size_t(header_.height - 1 - y) * size_t(BytesPerScanLine());
  }
  const uint8_t* Row(int32_t y) const {
    return bits_.data() + size_t(header_.height - 1 - y) * size_t(BytesPerScanLine());
  }

  BitmapInfoHeader header_;
  std::array<RgbQuad, 256> colors_{};
  std::vector<uint8_t> bits_;
  std::unique_ptr<MemoryContext> memoryDC_;
};

}  // namespace varnel
