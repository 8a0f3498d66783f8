// Flat shadows of the interface theme: a grey rectangle ("theme shape")
// beneath a framed control, offset down and to the right, so only a strip
// below and right of the control shows. Shapes belong to the window and are
// reused when the window lays its shadows out again.
#pragma once

#include <cstdint>

class QWidget;

namespace varnel {

inline constexpr int32_t kThemeShadowOffset = 60;  // twips

// Places shape "MVThemeShape<count>" of `form` (made when the form has none
// of that name) beneath `control`, `offset` twips down and right, and adds 1
// to `shapeCount`. The control may sit anywhere inside the form.
void CreateSimpleShadows(QWidget& form, QWidget& control, int16_t& shapeCount,
                         int32_t offset = kThemeShadowOffset);

// Starts the form's shadows afresh: the count returns to 0 and the next
// CreateSimpleShadows calls move the existing shapes from number 0 on.
// Shapes that are not placed again are hidden.
void RemoveSimpleShadows(QWidget& form, int16_t& shapeCount);

// The drop shadow of dialog windows and the closing of shadow windows: the
// desktop draws window shadows itself here, so both do nothing.
void ApplyFormShadow(QWidget& form);
void CloseShadowWindows(QWidget& form);

}  // namespace varnel
