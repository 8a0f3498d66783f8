// The one resampler of bitmaps and of the JPEG encoder's sub-sampling: every
// output pixel is the area-weighted mean of the source pixels it covers,
// computed in whole numbers (halves round up), so the bytes never depend on a
// library version.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace varnel {

// Produces the target rows one at a time from source rows asked for on
// demand, so a large picture is never held twice.
class AreaResampler {
 public:
  // All sizes above 0; `channels` bytes per pixel.
  AreaResampler(int32_t sourceWidth, int32_t sourceHeight, int32_t targetWidth,
                int32_t targetHeight, int channels = 3);

  // Writes target row `row` to `out`; `sourceRow(y)` returns source row y.
  // Rows asked for in increasing order read each source row once.
  void Row(int32_t row, const std::function<const uint8_t*(int32_t)>& sourceRow, uint8_t* out);

 private:
  // The source pixels (first, count) one target pixel covers along one axis,
  // with their overlaps in `weights`; a target pixel's weights add up to the
  // source length.
  struct Axis {
    std::vector<int32_t> first, count;
    std::vector<size_t> offset;
    std::vector<uint32_t> weights;
  };
  static Axis MakeAxis(int32_t sourceLength, int32_t targetLength);
  void SumRow(const uint8_t* source);
  void HalveRow(int32_t row, const std::function<const uint8_t*(int32_t)>& sourceRow,
                uint8_t* out);
  void HalveRowOfThree(int32_t row, const std::function<const uint8_t*(int32_t)>& sourceRow,
                       uint8_t* out);

  int32_t targetWidth_;
  int channels_;
  uint64_t total_;
  Axis columns_, rows_;
  int32_t summedRow_ = -1;
  std::vector<uint32_t> sums_;        // horizontal sums of the source row `summedRow_`
  std::vector<uint64_t> accumulator_;
  bool halves_;  // both sides exactly halved: the fast path
};

// The whole picture at once; strides are bytes per row.
void ResampleByArea(const uint8_t* source, int32_t sourceWidth, int32_t sourceHeight,
                    size_t sourceStride, uint8_t* target, int32_t targetWidth,
                    int32_t targetHeight, size_t targetStride, int channels = 3);

}  // namespace varnel
