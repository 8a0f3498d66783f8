// Size limits and centring of the main window. The limits are the window's
// minimum and maximum size, which the window system keeps the user's border
// drags within (and Qt keeps resizes by code within too).
#pragma once

#include <cstdint>

class QRect;
class QWidget;

namespace varnel {

// Limits in twips (converted to pixels, halves to even); below 1 pixel
// (-1 twips, say) is no limit.
void SetFormMinMaxSize(QWidget& window, int32_t minimumWidth, int32_t minimumHeight,
                       int32_t maximumHeight, int32_t maximumWidth);

// Moves the window, its frame included, to the centre of the work area of
// its screen (the screen without panels and task bars); a window larger than
// the work area goes to its top left corner. A window the window manager has
// not framed yet is centred again once it is framed.
void CenterFormInWorkArea(QWidget& window);

struct TwipsRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

// A rectangle of pixels (left, top, right, bottom) in twips.
TwipsRect GetWorkAreaTwips(const QRect& pixels, const QWidget* window = nullptr);

}  // namespace varnel
