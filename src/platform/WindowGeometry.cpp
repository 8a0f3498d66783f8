#include "platform/WindowGeometry.h"

#include <cmath>

namespace varnel {

int32_t TwipsToPixels(int32_t twips, double twipsPerPixel) {
  return static_cast<int32_t>(std::nearbyint(twips / twipsPerPixel));
}

int32_t PixelsToTwips(int32_t pixels, double twipsPerPixel) {
  return static_cast<int32_t>(std::nearbyint(pixels * twipsPerPixel));
}

int32_t CentredStart(int32_t areaStart, int32_t areaLength, int32_t windowLength) {
  // Halved with the fraction dropped, as the offset is a whole number of units.
  const int32_t offset = (areaLength - windowLength) / 2;
  return offset >= 1 ? areaStart + offset : areaStart;
}

}  // namespace varnel
