// The program's own JPEG encoder: baseline sequential DCT with Huffman tables
// fitted to each image, written as a JFIF 1.01 file. Set the sampling factors
// and the quality, sample a device context, then save; the same sampled image
// can be saved again.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "graphs/image/DeviceContext.h"

namespace varnel {

struct JPEGQuantTable {
  std::array<int16_t, 64> Quantizers{};  // zig-zag order, as written to the file
  std::array<float, 64> Divisors{};      // turn a raw transform output into the quantised value
  alignas(32) std::array<float, 64> BlockDivisors{};  // the same in block (row) order
};

struct JPEGHuffmanTable {
  std::array<uint8_t, 16> Bits{};     // number of codes of each length 1 to 16
  std::array<uint8_t, 256> Values{};  // symbols by increasing code length
  std::array<int32_t, 256> CodeMask{};  // 2^(length - 1) per symbol, 0 without a code
  std::array<int32_t, 256> Code{};      // the code per symbol, -1 without one
};

// Leaves new elements uninitialised: every coefficient of a block is written
// when the block is coded, so zeroing megabytes first would be wasted.
template <class T>
struct UninitializedAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UninitializedAllocator<U>;
  };
  UninitializedAllocator() = default;
  template <class U>
  UninitializedAllocator(const UninitializedAllocator<U>&) noexcept {}
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

using JPEGCoefficientStore = std::vector<int16_t, UninitializedAllocator<int16_t>>;

struct JPEGComponent {
  int32_t Id = 0;
  int32_t H = 1;
  int32_t V = 1;
  int32_t Tq = 0;
  int32_t BlocksPerRow = 0;  // of the padded component picture
  int32_t BlockRows = 0;
  // Counts of the AC symbols of all blocks of Data, made as they are coded.
  std::array<int64_t, 256> ACSymbolCounts{};
  JPEGCoefficientStore Data;  // 64 coefficients per block, zig-zag order, blocks in raster order
};

class clsMVImageJPEG {
 public:
  clsMVImageJPEG();
  // Hands the coefficient stores on to the thread's next encoder.
  ~clsMVImageJPEG();
  clsMVImageJPEG(const clsMVImageJPEG&) = default;
  clsMVImageJPEG(clsMVImageJPEG&&) = default;
  clsMVImageJPEG& operator=(const clsMVImageJPEG&) = default;
  clsMVImageJPEG& operator=(clsMVImageJPEG&&) = default;

  // Values outside 1 to 100 are ignored.
  void LetQuality(int32_t value);
  int32_t Quality() const { return qualityValue_; }

  // Luminance, then the two chrominance factors; all four of the latter 0
  // make a grey image. Raises "Invalid Sampling Value" (error 1).
  void SetSamplingFrequencies(int32_t H1, int32_t V1, int32_t H2, int32_t V2, int32_t H3,
                              int32_t V3);

  // Reads lWidth × lHeight pixels of the context at (lSrcLeft, lSrcTop) into
  // quantised coefficients: 0 when sampled, 1 when the picture is empty or
  // cannot be held. A null context reads as black.
  int32_t SampleHDC(const DeviceContext* lHDC, int32_t lWidth, int32_t lHeight,
                    int32_t lSrcLeft = 0, int32_t lSrcTop = 0);

  // The comment is held as UTF-8 and written in Windows-1252; longer than
  // 65533 characters raises "Illegal Comment Length" (error 1).
  void LetComment(const std::string& strValue);
  const std::string& Comment() const { return commentText_; }

  void SaveJPEGImageToByteArray(std::vector<uint8_t>& bytImageBuffer);
  // 1 for an empty file name (nothing written), 0 once written; a failed
  // write raises and leaves an existing file as it was.
  int32_t SaveJPEGImageToFile(const std::string& FileName);

  // Read access for tests and diagnostics.
  const std::vector<JPEGComponent>& Components() const { return components_; }
  const JPEGQuantTable& QuantTable(int index) const { return quantTables_[size_t(index)]; }
  const JPEGHuffmanTable& DCTable(int index) const { return dcTables_[size_t(index)]; }
  const JPEGHuffmanTable& ACTable(int index) const { return acTables_[size_t(index)]; }
  int32_t HMax() const { return hMax_; }
  int32_t VMax() const { return vMax_; }
  static const std::array<int32_t, 64>& ZigZag();

  // Coding of one block (exposed so its run-length rules can be checked).
  static void ForwardDCT(std::array<float, 64>& block);

 private:
  friend class JpegFileWriter;

  void SetQuantizationTable(int table);
  void CodeStrip(JPEGComponent& component, size_t index, const uint8_t* strip, size_t stride,
                 int64_t blockRow) const;
  // Returns the block's non-zero coefficients as bits (bit k for zig-zag position k).
  uint64_t QuantizeBlock(const std::array<float, 64>& block, const JPEGQuantTable& table,
                         int16_t* out) const;

  std::array<int16_t, 64> luminanceBase_{};
  std::array<int16_t, 64> chrominanceBase_{};
  int32_t precision_ = 0;
  int32_t imageHeight_ = 0;
  int32_t imageWidth_ = 0;
  int32_t hMax_ = 1;
  int32_t vMax_ = 1;
  std::array<JPEGQuantTable, 4> quantTables_{};
  std::array<JPEGHuffmanTable, 4> dcTables_{};
  std::array<JPEGHuffmanTable, 4> acTables_{};
  std::vector<JPEGComponent> components_;
  int32_t qualityValue_ = 0;
  std::string commentText_;
  std::string commentBytes_;
};

// Raises error 1 with the encoder's message.
[[noreturn]] void RaiseJpegError(const std::string& message);

}  // namespace varnel
