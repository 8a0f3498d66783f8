// Texts inside draw spaces (texts, text leaders, dimension texts): sized in
// the drawing's world, so they grow and shrink with the draw space's scale,
// and drawn in the entity's own colour.
#pragma once

#include <string>

#include "viewer/DrawSpaceFrame.h"

namespace varnel {

// 1/100 mm per world unit of the texts' own table (twip, foot, inch,
// millimetre, centimetre, metre); 0 for any other unit.
double DrawSpaceTextUnitFactor(int16_t unitsIndex);

// A value rounded to four decimal places (the precision of a font size).
double RoundFontSize(double size);

// Where a text goes: its top-left corner is (PX + OffsetX, PY - OffsetY) for
// the page point (PX, PY) of its anchor.
struct PlacedDrawSpaceText {
  bool Drawable = false;  // false for a draw space in a unit outside the table
  double OffsetX = 0;
  double OffsetY = 0;
  double Height = 0;  // H: placed font height, 1/100 mm
  double Pad = 0;
  double Width = 0;   // measured for centre and right justification only
  PLFontGroup Font;   // the entity's font at the placed size
};

PlacedDrawSpaceText PlaceDrawSpaceText(PLDocument& document, PLViewSurfaces& surfaces,
                                       const DrawSpaceFrame& frame, const std::string& text,
                                       const PLFontGroup& font, int16_t justify, int16_t align,
                                       double padMultiplier, bool measureAlways = false);

// A text with its top-left corner at a page point, in the placed font and the
// colour, on the frame's target (not DXF). PDF operators go to `pdf`.
void DrawPageText(PLDocument& document, PLViewSurfaces& surfaces, const DrawSpaceFrame& frame,
                  const PLPoint2D& topLeft, const std::string& text, PLFontGroup& placedFont,
                  int32_t color, std::string& pdf);

}  // namespace varnel
