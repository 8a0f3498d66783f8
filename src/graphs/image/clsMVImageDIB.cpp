#include "graphs/image/clsMVImageDIB.h"

#include <algorithm>
#include <limits>
#include <new>

#include "graphs/image/AreaResampler.h"
#include "graphs/image/clsMVImageJPEG.h"

namespace varnel {

// The object's own device context: reads and draws on its pixels.
class clsMVImageDIB::MemoryContext final : public DeviceContext {
 public:
  explicit MemoryContext(clsMVImageDIB& owner) : owner_(owner) {}
  int32_t PixelWidth() const override { return owner_.Width(); }
  int32_t PixelHeight() const override { return owner_.Height(); }
  int16_t BitsPerPixel() const override { return owner_.BitCount(); }
  std::vector<RgbQuad> ColorTable() const override {
    if (owner_.BitCount() > 8) return {};
    return {owner_.colors_.begin(), owner_.colors_.begin() + (1 << owner_.BitCount())};
  }
  void ReadPixels(int32_t x, int32_t y, int32_t count, uint8_t* bgr) const override {
    owner_.ReadPixels(x, y, count, bgr);
  }
  void DrawBitmap(const clsMVImageDIB& source, int32_t left, int32_t top,
                  uint32_t rasterOperation) override {
    if (const DeviceContext* from = source.hdc())
      owner_.BlockTransfer(*from, left, top, source.Width(), source.Height(), 0, 0,
                           rasterOperation);
  }

 private:
  clsMVImageDIB& owner_;
};

clsMVImageDIB::clsMVImageDIB() { header_.bitCount = 0; }

clsMVImageDIB::~clsMVImageDIB() = default;

void clsMVImageDIB::Release() {
  memoryDC_.reset();
  bits_.clear();
  bits_.shrink_to_fit();
  header_ = BitmapInfoHeader{};
}

DeviceContext* clsMVImageDIB::hdc() const { return memoryDC_.get(); }

int32_t clsMVImageDIB::BytesPerScanLine() const {
  const int64_t width = header_.width;
  int64_t value;
  switch (header_.bitCount) {
    case 1: value = (width - 1) / 8 + 4; break;
    case 4: value = (width - 1) / 2 + 4; break;
    case 8: value = width + 3; break;
    default: value = 3 * width + 3; break;
  }
  return static_cast<int32_t>(value & ~int64_t{3});
}

bool clsMVImageDIB::Create(int32_t lWidth, int32_t lHeight, int16_t iBitCount) {
  Release();
  if (iBitCount != 1 && iBitCount != 4 && iBitCount != 8 && iBitCount != 24) return false;
  header_.width = lWidth;
  header_.height = lHeight;
  header_.bitCount = iBitCount;
  const int64_t imageSize = int64_t{BytesPerScanLine()} * lHeight;
  header_.sizeImage = static_cast<int32_t>(imageSize);
  if (iBitCount <= 8) {
    const int entries = 1 << iBitCount;
    for (int i = 0; i < entries; ++i) {
      const auto grey = static_cast<uint8_t>(i * 255 / (entries - 1));
      colors_[size_t(i)].blue = colors_[size_t(i)].green = colors_[size_t(i)].red = grey;
    }
  }
  // The section cannot be made for an empty or oversized picture.
  if (lWidth <= 0 || lHeight <= 0 || imageSize > std::numeric_limits<int32_t>::max()) {
    header_ = BitmapInfoHeader{};
    return false;
  }
  try {
    bits_.assign(static_cast<size_t>(imageSize), 0);
  } catch (const std::bad_alloc&) {
    header_ = BitmapInfoHeader{};
    return false;
  }
  memoryDC_ = std::make_unique<MemoryContext>(*this);
  return true;
}

void clsMVImageDIB::SetColorTable(const std::vector<RgbQuad>& entries) {
  for (size_t i = 0; i < entries.size() && i < colors_.size(); ++i) colors_[i] = entries[i];
}

bool clsMVImageDIB::CopyStdPicture(const DeviceContext& picture, int16_t& iBitCount) {
  const bool ownDepth = iBitCount == 0;
  if (ownDepth) iBitCount = picture.BitsPerPixel() == 16 ? 24 : picture.BitsPerPixel();
  if (!Create(picture.PixelWidth(), picture.PixelHeight(), iBitCount)) return false;
  if (iBitCount <= 8 && ownDepth) {
    std::vector<RgbQuad> table = picture.ColorTable();
    if (table.size() > size_t(1) << iBitCount) table.resize(size_t(1) << iBitCount);
    SetColorTable(table);
  }
  BlockTransfer(picture, 0, 0, Width(), Height(), 0, 0);
  return true;
}

bool clsMVImageDIB::CopyHDC(const DeviceContext* lHDC, int32_t lWidth, int32_t lHeight,
                            int16_t iBitCount, int32_t lSrcLeft, int32_t lSrcTop) {
  std::vector<RgbQuad> table;
  if (iBitCount == 0) {
    if (lHDC) table = lHDC->ColorTable();
    if (table.size() > 256) table.resize(256);
    const size_t n = table.size();
    iBitCount = n == 0 ? 24 : n <= 2 ? 1 : n <= 16 ? 4 : n <= 256 ? 8 : 24;
  }
  if (!Create(lWidth, lHeight, iBitCount)) return false;
  SetColorTable(table);
  if (lHDC) BlockTransfer(*lHDC, 0, 0, lWidth, lHeight, lSrcLeft, lSrcTop);
  return true;
}

bool clsMVImageDIB::CopyPalletHDC(const DeviceContext* lHDC) {
  if (!lHDC || header_.bitCount > 8 || bits_.empty()) return false;
  std::vector<RgbQuad> table = lHDC->ColorTable();
  if (table.size() > size_t(1) << header_.bitCount) table.resize(size_t(1) << header_.bitCount);
  if (table.empty()) return false;
  SetColorTable(table);
  return true;
}

void clsMVImageDIB::PaintHDC(DeviceContext* lHDC, int32_t lDestLeft, int32_t lDestTop,
                             uint32_t eRop) const {
  if (lHDC && !bits_.empty()) lHDC->DrawBitmap(*this, lDestLeft, lDestTop, eRop);
}

uint32_t clsMVImageDIB::RawPixel(int32_t x, int32_t y) const {
  const uint8_t* row = Row(y);
  switch (header_.bitCount) {
    case 1: return (row[x >> 3] >> (7 - (x & 7))) & 1u;
    case 4: return (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 15u;
    case 8: return row[x];
    default: {
      const uint8_t* p = row + size_t(x) * 3;
      return uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
    }
  }
}

void clsMVImageDIB::SetRawPixel(int32_t x, int32_t y, uint32_t value) {
  uint8_t* row = Row(y);
  switch (header_.bitCount) {
    case 1: {
      const auto bit = static_cast<uint8_t>(0x80 >> (x & 7));
      row[x >> 3] = static_cast<uint8_t>((row[x >> 3] & ~bit) | ((value & 1) ? bit : 0));
      break;
    }
    case 4: {
      const int shift = (x & 1) ? 0 : 4;
      row[x >> 1] = static_cast<uint8_t>((row[x >> 1] & ~(15 << shift)) | ((value & 15) << shift));
      break;
    }
    case 8: row[x] = static_cast<uint8_t>(value); break;
    default: {
      uint8_t* p = row + size_t(x) * 3;
      p[0] = static_cast<uint8_t>(value);
      p[1] = static_cast<uint8_t>(value >> 8);
      p[2] = static_cast<uint8_t>(value >> 16);
    }
  }
}

void clsMVImageDIB::ReadPixels(int32_t x, int32_t y, int32_t count, uint8_t* bgr) const {
  // Pixels outside the bitmap read as black.
  const int32_t from = std::max(x, 0), to = std::min(x + count, Width());
  if (bits_.empty() || y < 0 || y >= Height() || from >= to) {
    std::fill(bgr, bgr + size_t(std::max(count, 0)) * 3, 0);
    return;
  }
  std::fill(bgr, bgr + size_t(from - x) * 3, 0);
  std::fill(bgr + size_t(to - x) * 3, bgr + size_t(count) * 3, 0);
  uint8_t* out = bgr + size_t(from - x) * 3;
  if (header_.bitCount == 24) {
    std::copy_n(Row(y) + size_t(from) * 3, size_t(to - from) * 3, out);
    return;
  }
  for (int32_t column = from; column < to; ++column, out += 3) {
    const RgbQuad& c = colors_[RawPixel(column, y)];
    out[0] = c.blue;
    out[1] = c.green;
    out[2] = c.red;
  }
}

// Colour matching into a palette: the entry nearest by RGB distance, the
// first of equals.
uint8_t clsMVImageDIB::NearestColorIndex(uint8_t blue, uint8_t green, uint8_t red) const {
  const int entries = 1 << header_.bitCount;
  int best = 0;
  int32_t bestDistance = std::numeric_limits<int32_t>::max();
  for (int i = 0; i < entries; ++i) {
    const RgbQuad& c = colors_[size_t(i)];
    const int32_t db = c.blue - blue, dg = c.green - green, dr = c.red - red;
    const int32_t distance = db * db + dg * dg + dr * dr;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
      if (distance == 0) break;
    }
  }
  return static_cast<uint8_t>(best);
}

void clsMVImageDIB::BlockTransfer(const DeviceContext& source, int32_t left, int32_t top,
                                  int32_t width, int32_t height, int32_t sourceX,
                                  int32_t sourceY, uint32_t rasterOperation) {
  if (bits_.empty() || width <= 0 || height <= 0) return;
  // Clip to this bitmap.
  int32_t x0 = std::max(left, 0), x1 = std::min(left + width, Width());
  int32_t y0 = std::max(top, 0), y1 = std::min(top + height, Height());
  if (x0 >= x1 || y0 >= y1) return;
  std::vector<uint8_t> line(size_t(x1 - x0) * 3);
  const uint32_t mask = header_.bitCount == 24 ? 0xFFu : (1u << header_.bitCount) - 1;
  int32_t lastColor = -1;
  uint8_t lastIndex = 0;
  for (int32_t y = y0; y < y1; ++y) {
    source.ReadPixels(sourceX + (x0 - left), sourceY + (y - top), x1 - x0, line.data());
    for (int32_t x = x0; x < x1; ++x) {
      const uint8_t* s = line.data() + size_t(x - x0) * 3;
      if (header_.bitCount == 24) {
        uint8_t* d = Row(y) + size_t(x) * 3;
        for (int c = 0; c < 3; ++c) d[c] = ApplyRasterOperation(rasterOperation, s[c], d[c]);
        continue;
      }
      const int32_t color = s[0] | s[1] << 8 | s[2] << 16;
      if (color != lastColor) {
        lastColor = color;
        lastIndex = NearestColorIndex(s[0], s[1], s[2]);
      }
      const uint8_t value = ApplyRasterOperation(
          rasterOperation, lastIndex, static_cast<uint8_t>(RawPixel(x, y)));
      SetRawPixel(x, y, value & mask);
    }
  }
}

std::unique_ptr<clsMVImageDIB> clsMVImageDIB::Greyscale() const {
  auto grey = std::make_unique<clsMVImageDIB>();
  if (grey->Create(Width(), Height(), 8) && hdc())
    grey->BlockTransfer(*hdc(), 0, 0, Width(), Height(), 0, 0);
  return grey;
}

std::unique_ptr<clsMVImageDIB> clsMVImageDIB::Resample(int32_t lWidth, int32_t lHeight) const {
  auto image = std::make_unique<clsMVImageDIB>();
  if (!image->Create(lWidth, lHeight, BitCount()) || !hdc()) return image;
  if (BitCount() != 24) image->CopyPalletHDC(hdc());
  if (lWidth == Width() && lHeight == Height()) {
    image->BlockTransfer(*hdc(), 0, 0, Width(), Height(), 0, 0);
    return image;
  }
  // Average the colours, then match them to the palette when there is one.
  std::vector<uint8_t> source(size_t(Width()) * Height() * 3);
  for (int32_t y = 0; y < Height(); ++y)
    ReadPixels(0, y, Width(), source.data() + size_t(y) * Width() * 3);
  std::vector<uint8_t> target(size_t(lWidth) * lHeight * 3);
  ResampleByArea(source.data(), Width(), Height(), size_t(Width()) * 3, target.data(), lWidth,
                 lHeight, size_t(lWidth) * 3);
  for (int32_t y = 0; y < lHeight; ++y)
    for (int32_t x = 0; x < lWidth; ++x) {
      const uint8_t* p = target.data() + (size_t(y) * lWidth + x) * 3;
      image->SetRawPixel(x, y,
                         BitCount() == 24 ? uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0]
                                          : image->NearestColorIndex(p[0], p[1], p[2]));
    }
  return image;
}

namespace {
enum Mapping { kUpsideDown, kLeftRight, kQuarterLeft, kHalfTurn, kQuarterRight };
}

// The exact pixel maps of the corner table: (x, y) of the source goes to the
// target position each mapping names.
std::unique_ptr<clsMVImageDIB> clsMVImageDIB::MapPixels(int32_t width, int32_t height,
                                                        int mapping) const {
  auto image = std::make_unique<clsMVImageDIB>();
  if (!image->Create(width, height, BitCount()) || bits_.empty()) return image;
  if (BitCount() != 24) image->CopyPalletHDC(hdc());
  const int32_t w = Width(), h = Height();
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      int32_t tx = x, ty = y;
      switch (mapping) {
        case kUpsideDown: ty = h - 1 - y; break;
        case kLeftRight: tx = w - 1 - x; break;
        case kQuarterLeft: tx = y; ty = w - 1 - x; break;
        case kHalfTurn: tx = w - 1 - x; ty = h - 1 - y; break;
        case kQuarterRight: tx = h - 1 - y; ty = x; break;
      }
      image->SetRawPixel(tx, ty, RawPixel(x, y));
    }
  return image;
}

std::unique_ptr<clsMVImageDIB> clsMVImageDIB::Mirror(bool Vertical) const {
  return MapPixels(Width(), Height(), Vertical ? kUpsideDown : kLeftRight);
}

std::unique_ptr<clsMVImageDIB> clsMVImageDIB::Rotate(int32_t Degrees) const {
  int32_t angle = Degrees % 360;
  if (angle < 0) angle += 360;
  switch (angle) {
    case 90: return MapPixels(Height(), Width(), kQuarterLeft);
    case 180: return MapPixels(Width(), Height(), kHalfTurn);
    case 270: return MapPixels(Height(), Width(), kQuarterRight);
    default: return nullptr;
  }
}

namespace {

clsMVImageJPEG PreparedEncoder(const clsMVImageDIB& image, int32_t quality, int32_t h1, int32_t v1,
                               int32_t h2, int32_t v2, int32_t h3, int32_t v3,
                               const std::string& comment) {
  clsMVImageJPEG encoder;
  encoder.LetComment(comment);
  encoder.LetQuality(quality);
  encoder.SetSamplingFrequencies(h1, v1, h2, v2, h3, v3);
  encoder.SampleHDC(image.hdc(), image.Width(), image.Height(), 0, 0);
  return encoder;
}

}  // namespace

void clsMVImageDIB::SaveImageToJPEGByteArray(std::vector<uint8_t>& myByteArray,
                                             int32_t lngQuality, int32_t lngLumHoriz,
                                             int32_t lngLumVert, int32_t lngChromCbHoriz,
                                             int32_t lngChromCbVert, int32_t lngChromCrHoriz,
                                             int32_t lngChromCrVert,
                                             const std::string& strComment) const {
  PreparedEncoder(*this, lngQuality, lngLumHoriz, lngLumVert, lngChromCbHoriz, lngChromCbVert,
                  lngChromCrHoriz, lngChromCrVert, strComment)
      .SaveJPEGImageToByteArray(myByteArray);
}

void clsMVImageDIB::SaveImageToJPEGFile(const std::string& strJPGFilePath, int32_t lngQuality,
                                        int32_t lngLumHoriz, int32_t lngLumVert,
                                        int32_t lngChromCbHoriz, int32_t lngChromCbVert,
                                        int32_t lngChromCrHoriz, int32_t lngChromCrVert,
                                        const std::string& strComment) const {
  PreparedEncoder(*this, lngQuality, lngLumHoriz, lngLumVert, lngChromCbHoriz, lngChromCbVert,
                  lngChromCrHoriz, lngChromCrVert, strComment)
      .SaveJPEGImageToFile(strJPGFilePath);
}

}  // namespace varnel
