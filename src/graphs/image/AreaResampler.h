// The one resampler of bitmaps and of the JPEG encoder's sub-sampling: every
// output pixel is the area-weighted mean of the source pixels it covers,
// computed in whole numbers, so the bytes never depend on a library version.
#pragma once

#include <cstddef>
#include <cstdint>

namespace varnel {

// Resamples a top-down image of `channels` bytes per pixel from
// sourceWidth × sourceHeight to targetWidth × targetHeight (all above 0).
// Strides are bytes per row. Halves round up.
void ResampleByArea(const uint8_t* source, int32_t sourceWidth, int32_t sourceHeight,
                    size_t sourceStride, uint8_t* target, int32_t targetWidth,
                    int32_t targetHeight, size_t targetStride, int channels = 3);

}  // namespace varnel
