#include "reports/ReportPageGeometry.h"

#include <algorithm>

namespace varnel {

double MarginUnitsPerInch(int16_t unitsIndex) {
  switch (unitsIndex) {
    case idPLUnitsTwip: return 1440;
    case idPLUnitsFoot: return 1.0 / 12.0;
    case idPLUnitsMillimeter: return 25.4;
    case idPLUnitsCentimeter: return 2.54;
    case idPLUnitsMeter: return 0.0254;
    default: return 1;
  }
}

PaperInches PaperInchesOf(int16_t sizeIndex, int16_t orientation) {
  PaperInches paper{8.5, 11};
  if (sizeIndex == idPLPapersizeLegal) paper = {8.5, 14};
  if (sizeIndex == idPLPapersizeA4) paper = {8.27, 11.69};
  if (orientation == idPLOrientationLandscape) return {paper.height, paper.width};
  return paper;
}

double PrintableHeightTwips(const PLPageLayoutGroup& layout) {
  const double inches = PaperInchesOf(layout.PaperSizeIndex, layout.PaperOrientationIndex).height -
                        (layout.MarginTop + layout.MarginBottom) / MarginUnitsPerInch(layout.UnitsIndex);
  return std::max(inches * 1440, 0.0);
}

}  // namespace varnel
