// The margins the page setup takes for a paper, in the page setup's own unit
// (centimetres for A4, inches for Letter and Legal): each margin at most four
// tenths of the paper dimension it lies across, rounded to a whole unit, and
// the side margins together leaving at least the width the reports need to
// print every text clear of the next and within the margins.
#pragma once

#include <cmath>
#include <cstdint>
#include <utility>

#include "viewer/PelloraTypes.h"

namespace varnel {

// The least width (mm) between the side margins. The reports' tables and
// captions print clear of each other down to about 93 mm (one word of a
// caption then no longer fits its two columns); 100 mm leaves room for
// longer texts than those of the test ship.
inline constexpr double kLeastPrintableWidthMm = 100;

struct PageSetupPaper {
  double width;
  double height;
};

inline bool PageSetupInCentimetres(int32_t paperSize) { return paperSize == idPLPapersizeA4; }

// The paper's width and height in the page setup's unit, as it lies.
inline PageSetupPaper PageSetupPaperSize(int32_t paperSize, int32_t orientation) {
  PageSetupPaper paper{8.5, paperSize == idPLPapersizeLegal ? 14.0 : 11.0};
  if (PageSetupInCentimetres(paperSize)) paper = {21.0, 29.7};
  if (orientation == idPLOrientationLandscape) std::swap(paper.width, paper.height);
  return paper;
}

// The greatest margin across a paper dimension.
inline double PageSetupMarginLimit(double dimension) { return std::nearbyint(0.4 * dimension); }

// The least printable width in the page setup's unit for the paper.
inline double LeastPrintableWidth(int32_t paperSize) {
  return PageSetupInCentimetres(paperSize) ? kLeastPrintableWidthMm / 10 : kLeastPrintableWidthMm / 25.4;
}

// Side margins in the page setup's unit that leave the least printable
// width or more (a rounding's worth less still counts as enough).
inline bool LeavesLeastPrintableWidth(int32_t paperSize, int32_t orientation, double left, double right) {
  const double width = PageSetupPaperSize(paperSize, orientation).width;
  return width - left - right >= LeastPrintableWidth(paperSize) - 1e-9;
}

}  // namespace varnel
