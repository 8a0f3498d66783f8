// The fade with which a freshly drawn graph replaces the one on screen:
// fifteen frames, each blending the new picture over the shown one with a
// growing opacity, a short pause after each.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class QImage;

namespace varnel {

// One frame of the fade: the position x (from the picture's width down to
// near 0, following (1 + cos t) / 2) and the opacity of the blend, 0 to 255.
struct GraphBlendFrame {
  int32_t x = 0;
  int32_t alpha = 0;
};

// The frames for a picture `width` pixels wide; none for a width of 0 or less.
std::vector<GraphBlendFrame> GraphBlendFrames(int32_t width);

// One frame: `hidden` drawn over `shown` (stretched to its size) with the
// opacity (1 - ratio) * 255, rounded halves to even.
void AlphaBlendPicture(QImage& shown, const QImage& hidden, double ratio);

// Fades `hidden` into `shown`, calling `redraw` after each frame so the
// picture on screen follows, and pausing 10 ms (fast) or 20 ms between
// frames. Into a picture of width 0 the new picture is taken at once.
void AnimateGraphBlend(QImage& shown, const QImage& hidden, bool fast,
                       const std::function<void()>& redraw = {});

// The pause between frames; tests install one that only records. nullptr
// restores the real pause.
void SetGraphBlendSleeper(std::function<void(int32_t milliseconds)> sleeper);

}  // namespace varnel
