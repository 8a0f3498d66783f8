// The decoration a window takes from the interface theme beyond the
// tables' font and colours: the background of its panels and the simple
// shadows placed behind its parts. The application shell installs the
// theme's own; the default paints panels in the table background of the
// current table theme and places no shadows.
#pragma once

#include <cstdint>

#include "platform/DataGridTypes.h"

class QWidget;

namespace varnel {

class IThemeDecoration {
 public:
  virtual ~IThemeDecoration() = default;
  // The background colour of a window's panels.
  virtual ColorRef PanelBackColor() const = 0;
  // Gives the window a drop shadow.
  virtual void ApplyFormShadow(QWidget& form) = 0;
  // Places a shadow behind `control` on `form`, offset right and down by
  // `offsetTwips`, and counts it in `shapeCount`.
  virtual void CreateSimpleShadows(QWidget& form, QWidget& control, int16_t& shapeCount, int32_t offsetTwips) = 0;
  // Lets go of the form's shadows; `shapeCount` returns to 0.
  virtual void RemoveSimpleShadows(QWidget& form, int16_t& shapeCount) = 0;
};

// The installed decoration (not owned; nullptr restores the default).
void SetThemeDecoration(IThemeDecoration* decoration);
IThemeDecoration& ThemeDecoration();

}  // namespace varnel
