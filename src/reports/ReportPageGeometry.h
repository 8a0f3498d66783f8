// The paper and margins of a report page layout as lengths: what the report
// pages need to know of the page they are laid out on.
#pragma once

#include <cstdint>

#include "viewer/PelloraTypes.h"

namespace varnel {

struct PaperInches {
  double width;
  double height;
};

// Margin units (the layout's unit index) in an inch; 1 for inches and for
// an index that names no unit.
double MarginUnitsPerInch(int16_t unitsIndex);

// The paper's width and height in inches, as it lies.
PaperInches PaperInchesOf(int16_t sizeIndex, int16_t orientation);

// The height between the top and bottom margins, in twips (0 when the
// margins leave none).
double PrintableHeightTwips(const PLPageLayoutGroup& layout);

}  // namespace varnel
