// Small pictures and a JPEG segment reader for the image tests.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "graphs/image/clsMVImageDIB.h"

namespace varnel::test {

// Colour gradients crossed by sharp edges: what graphs and report pictures hold.
inline void FillGradientWithEdges(clsMVImageDIB& image) {
  for (int32_t y = 0; y < image.Height(); ++y)
    for (int32_t x = 0; x < image.Width(); ++x) {
      uint32_t r = uint32_t(x * 255 / std::max(1, image.Width() - 1));
      uint32_t g = uint32_t(y * 255 / std::max(1, image.Height() - 1));
      uint32_t b = uint32_t((x + y) * 255 / std::max(1, image.Width() + image.Height() - 2));
      const int32_t w = image.Width(), h = image.Height();
      if (x > w / 2 && x < w * 3 / 4 && y > h / 4 && y < h / 2) r = g = b = 20;  // a dark box
      if (x == w / 3 || y == h * 2 / 3) r = g = b = 250;                         // white lines
      image.SetRawPixel(x, y, r << 16 | g << 8 | b);
    }
}

inline clsMVImageDIB* MakeGradientImage(clsMVImageDIB& image, int32_t width, int32_t height) {
  image.Create(width, height, 24);
  FillGradientWithEdges(image);
  return &image;
}

inline void FillNoise(clsMVImageDIB& image, uint32_t seed) {
  std::mt19937 random(seed);
  for (int32_t y = 0; y < image.Height(); ++y)
    for (int32_t x = 0; x < image.Width(); ++x) image.SetRawPixel(x, y, random() & 0xFFFFFF);
}

struct JpegSegment {
  uint8_t marker = 0;
  std::vector<uint8_t> body;  // after the length bytes
};

// The segments up to and including each scan header; entropy-coded data is
// skipped to the next marker.
inline std::vector<JpegSegment> ReadSegments(const std::vector<uint8_t>& bytes) {
  std::vector<JpegSegment> segments;
  size_t i = 0;
  while (i + 1 < bytes.size()) {
    if (bytes[i] != 0xFF) return segments;
    const uint8_t marker = bytes[i + 1];
    i += 2;
    if (marker == 0xD8 || marker == 0xD9) {
      segments.push_back({marker, {}});
      continue;
    }
    const size_t length = size_t(bytes[i]) << 8 | bytes[i + 1];
    segments.push_back({marker, {bytes.begin() + long(i + 2), bytes.begin() + long(i + length)}});
    i += length;
    if (marker == 0xDA) {
      while (i + 1 < bytes.size() && !(bytes[i] == 0xFF && bytes[i + 1] != 0x00)) ++i;
    }
  }
  return segments;
}

// The entropy-coded bytes of the first scan.
inline std::vector<uint8_t> FirstScanData(const std::vector<uint8_t>& bytes) {
  size_t i = 2;
  while (i + 3 < bytes.size()) {
    const uint8_t marker = bytes[i + 1];
    const size_t length = size_t(bytes[i + 2]) << 8 | bytes[i + 3];
    i += 2 + length;
    if (marker == 0xDA) break;
  }
  size_t end = i;
  while (end + 1 < bytes.size() && !(bytes[end] == 0xFF && bytes[end + 1] != 0x00)) ++end;
  return {bytes.begin() + long(i), bytes.begin() + long(end)};
}

}  // namespace varnel::test
