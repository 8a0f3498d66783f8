#include "graphs/image/AreaResampler.h"

#include <algorithm>

namespace varnel {

// On the common scale a source pixel is targetLength units long and a target
// pixel sourceLength units.
AreaResampler::Axis AreaResampler::MakeAxis(int32_t sourceLength, int32_t targetLength) {
  Axis axis;
  for (int32_t i = 0; i < targetLength; ++i) {
    const int64_t start = int64_t{i} * sourceLength;
    const int64_t end = start + sourceLength;
    const auto first = static_cast<int32_t>(start / targetLength);
    axis.first.push_back(first);
    axis.offset.push_back(axis.weights.size());
    int32_t count = 0;
    for (int64_t j = first; j * targetLength < end; ++j, ++count) {
      const int64_t from = std::max(start, j * targetLength);
      const int64_t to = std::min(end, (j + 1) * targetLength);
      axis.weights.push_back(static_cast<uint32_t>(to - from));
    }
    axis.count.push_back(count);
  }
  return axis;
}

AreaResampler::AreaResampler(int32_t sourceWidth, int32_t sourceHeight, int32_t targetWidth,
                             int32_t targetHeight, int channels)
    : targetWidth_(targetWidth),
      channels_(channels),
      total_(uint64_t(sourceWidth) * uint64_t(sourceHeight)),
      columns_(MakeAxis(sourceWidth, targetWidth)),
      rows_(MakeAxis(sourceHeight, targetHeight)),
      sums_(size_t(targetWidth) * size_t(channels)),
      accumulator_(size_t(targetWidth) * size_t(channels)),
      halves_(sourceWidth == 2 * targetWidth && sourceHeight == 2 * targetHeight) {}

void AreaResampler::SumRow(const uint8_t* source) {
  uint32_t* out = sums_.data();
  for (int32_t i = 0; i < targetWidth_; ++i) {
    const uint32_t* weights = columns_.weights.data() + columns_.offset[size_t(i)];
    const int32_t count = columns_.count[size_t(i)];
    const uint8_t* pixel = source + size_t(columns_.first[size_t(i)]) * size_t(channels_);
    for (int c = 0; c < channels_; ++c) {
      uint32_t sum = 0;
      for (int32_t k = 0; k < count; ++k) sum += weights[k] * pixel[size_t(k * channels_ + c)];
      *out++ = sum;
    }
  }
}

// Halving both sides (the usual chroma sub-sampling): every weight is equal,
// so the area mean is the sum of the 2 × 2 pixels rounded as (sum + 2) / 4,
// exactly what the general path gives.
void AreaResampler::HalveRow(int32_t row,
                             const std::function<const uint8_t*(int32_t)>& sourceRow,
                             uint8_t* out) {
  const size_t channels = size_t(channels_), width = size_t(targetWidth_);
  if (channels == 3) {
    HalveRowOfThree(row, sourceRow, out);
    return;
  }
  const uint8_t* top = sourceRow(2 * row);  // may be overwritten by the next call
  uint32_t* sums = sums_.data();
  for (size_t x = 0; x < width; ++x, top += 2 * channels)
    for (size_t c = 0; c < channels; ++c) *sums++ = uint32_t(top[c]) + top[c + channels];
  const uint8_t* bottom = sourceRow(2 * row + 1);
  sums = sums_.data();
  for (size_t x = 0; x < width; ++x, bottom += 2 * channels)
    for (size_t c = 0; c < channels; ++c)
      *out++ = static_cast<uint8_t>((*sums++ + bottom[c] + bottom[c + channels] + 2) / 4);
  summedRow_ = -1;
}

// The same with three channels (colour pixels), unrolled.
void AreaResampler::HalveRowOfThree(int32_t row,
                                    const std::function<const uint8_t*(int32_t)>& sourceRow,
                                    uint8_t* out) {
  const size_t width = size_t(targetWidth_);
  const uint8_t* top = sourceRow(2 * row);  // may be overwritten by the next call
  uint32_t* sums = sums_.data();
  for (size_t x = 0; x < width; ++x, top += 6, sums += 3) {
    sums[0] = uint32_t(top[0]) + top[3];
    sums[1] = uint32_t(top[1]) + top[4];
    sums[2] = uint32_t(top[2]) + top[5];
  }
  const uint8_t* bottom = sourceRow(2 * row + 1);
  sums = sums_.data();
  for (size_t x = 0; x < width; ++x, bottom += 6, sums += 3, out += 3) {
    out[0] = static_cast<uint8_t>((sums[0] + bottom[0] + bottom[3] + 2) / 4);
    out[1] = static_cast<uint8_t>((sums[1] + bottom[1] + bottom[4] + 2) / 4);
    out[2] = static_cast<uint8_t>((sums[2] + bottom[2] + bottom[5] + 2) / 4);
  }
  summedRow_ = -1;
}

void AreaResampler::Row(int32_t row, const std::function<const uint8_t*(int32_t)>& sourceRow,
                        uint8_t* out) {
  if (halves_) {
    HalveRow(row, sourceRow, out);
    return;
  }
  std::fill(accumulator_.begin(), accumulator_.end(), 0);
  const uint32_t* weights = rows_.weights.data() + rows_.offset[size_t(row)];
  const int32_t first = rows_.first[size_t(row)];
  for (int32_t k = 0; k < rows_.count[size_t(row)]; ++k) {
    // A source row shared by two target rows is summed once.
    if (first + k != summedRow_) {
      SumRow(sourceRow(first + k));
      summedRow_ = first + k;
    }
    const uint64_t w = weights[k];
    for (size_t v = 0; v < accumulator_.size(); ++v) accumulator_[v] += w * sums_[v];
  }
  for (size_t v = 0; v < accumulator_.size(); ++v)
    out[v] = static_cast<uint8_t>((accumulator_[v] + total_ / 2) / total_);
}

void ResampleByArea(const uint8_t* source, int32_t sourceWidth, int32_t sourceHeight,
                    size_t sourceStride, uint8_t* target, int32_t targetWidth,
                    int32_t targetHeight, size_t targetStride, int channels) {
  AreaResampler resampler(sourceWidth, sourceHeight, targetWidth, targetHeight, channels);
  const auto sourceRow = [&](int32_t y) { return source + size_t(y) * sourceStride; };
  for (int32_t i = 0; i < targetHeight; ++i)
    resampler.Row(i, sourceRow, target + size_t(i) * targetStride);
}

}  // namespace varnel
