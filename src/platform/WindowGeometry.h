// The arithmetic of window size limits and centring, in whole units (twips
// or pixels); the Qt side applies it to windows.
#pragma once

#include <cstdint>

namespace varnel {

// Twips to pixels at `twipsPerPixel`, rounded to the nearest pixel with
// halves to even; -1 twips (no limit) gives 0.
int32_t TwipsToPixels(int32_t twips, double twipsPerPixel);
// Pixels to twips, rounded to a whole number of twips.
int32_t PixelsToTwips(int32_t pixels, double twipsPerPixel);

// Where a window of `windowLength` starts in an area that starts at
// `areaStart` and is `areaLength` long: centred, or at the area's start when
// the window is as long as the area or longer (never off its start).
int32_t CentredStart(int32_t areaStart, int32_t areaLength, int32_t windowLength);

}  // namespace varnel
