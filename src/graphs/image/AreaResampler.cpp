#include "graphs/image/AreaResampler.h"

#include <algorithm>
#include <vector>

namespace varnel {

namespace {

// The source pixels one target pixel covers along one axis with their
// overlap. On the common scale a source pixel is `targetLength` units long and
// a target pixel `sourceLength` units, so the weights of a target pixel add up
// to sourceLength.
struct Span {
  int32_t first = 0;
  std::vector<uint32_t> weights;
};

std::vector<Span> Spans(int32_t sourceLength, int32_t targetLength) {
  std::vector<Span> spans(static_cast<size_t>(targetLength));
  for (int32_t i = 0; i < targetLength; ++i) {
    const int64_t start = int64_t{i} * sourceLength;
    const int64_t end = start + sourceLength;
    Span& span = spans[static_cast<size_t>(i)];
    span.first = static_cast<int32_t>(start / targetLength);
    for (int64_t j = span.first; j * targetLength < end; ++j) {
      const int64_t from = std::max(start, j * targetLength);
      const int64_t to = std::min(end, (j + 1) * targetLength);
      span.weights.push_back(static_cast<uint32_t>(to - from));
    }
  }
  return spans;
}

}  // namespace

void ResampleByArea(const uint8_t* source, int32_t sourceWidth, int32_t sourceHeight,
                    size_t sourceStride, uint8_t* target, int32_t targetWidth,
                    int32_t targetHeight, size_t targetStride, int channels) {
  const std::vector<Span> columns = Spans(sourceWidth, targetWidth);
  const std::vector<Span> rows = Spans(sourceHeight, targetHeight);
  const size_t rowValues = static_cast<size_t>(targetWidth) * static_cast<size_t>(channels);

  // Horizontal sums of one source row, weight total sourceWidth each.
  auto sumRow = [&](int32_t y, std::vector<uint32_t>& sums) {
    const uint8_t* row = source + static_cast<size_t>(y) * sourceStride;
    for (int32_t i = 0; i < targetWidth; ++i) {
      const Span& span = columns[static_cast<size_t>(i)];
      for (int c = 0; c < channels; ++c) {
        uint32_t sum = 0;
        const uint8_t* pixel = row + static_cast<size_t>(span.first) * channels + c;
        for (uint32_t w : span.weights) {
          sum += w * *pixel;
          pixel += channels;
        }
        sums[static_cast<size_t>(i) * channels + c] = sum;
      }
    }
  };

  const uint64_t total = uint64_t(sourceWidth) * uint64_t(sourceHeight);
  std::vector<uint64_t> accumulator(rowValues);
  int32_t cachedRow = -1;
  std::vector<uint32_t> cached(rowValues);
  for (int32_t i = 0; i < targetHeight; ++i) {
    const Span& span = rows[static_cast<size_t>(i)];
    std::fill(accumulator.begin(), accumulator.end(), 0);
    int32_t y = span.first;
    for (uint32_t w : span.weights) {
      // A source row shared by two target rows is summed once.
      if (y != cachedRow) {
        sumRow(y, cached);
        cachedRow = y;
      }
      for (size_t k = 0; k < rowValues; ++k) accumulator[k] += uint64_t{w} * cached[k];
      ++y;
    }
    uint8_t* out = target + static_cast<size_t>(i) * targetStride;
    for (size_t k = 0; k < rowValues; ++k)
      out[k] = static_cast<uint8_t>((accumulator[k] + total / 2) / total);
  }
}

}  // namespace varnel
