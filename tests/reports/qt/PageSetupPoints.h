// A stored page setup's paper and margins in PDF points (1/72 in), and the
// word boxes of a PDF that stand over one another.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "PdfPageReading.h"
#include "platform/ProgramSettings.h"

namespace varnel::test {

// A page setup as the Options store it.
struct PageSetupCase {
  const char* name;
  PageSetupValues page;  // units, orientation, paper, top, bottom, left, right
};

// From the widest printed width the page setups take to the narrowest,
// 100 mm, in each paper, orientation and margin unit, then the printed
// heights down to the shortest.
inline const PageSetupCase kPageSetups[] = {
    {"LegalLandscapeNarrowMargins", {5, 2, 5, 0.5, 0.5, 0.25, 0.25}},
    {"LetterPortraitDefault", {5, 1, 1, 0.6, 0.6, 0.6, 0.6}},
    {"A4PortraitWideLeftMargin", {7, 1, 9, 2, 2, 6, 1}},
    {"LegalPortraitMillimetres", {6, 1, 5, 20, 20, 40, 35}},
    {"A4Portrait4cmSides", {7, 1, 9, 2, 2, 4, 4}},
    {"LetterPortrait2InchSides", {5, 1, 1, 0.6, 0.6, 2, 2}},
    {"LegalLandscapeWideMargins", {5, 2, 5, 0.6, 0.6, 6, 4}},
    {"A4LandscapeNarrowest", {7, 2, 9, 2, 2, 12, 7.7}},
    {"A4PortraitNarrowest", {6, 1, 9, 20, 20, 55, 55}},
    {"LetterPortraitNarrowest", {5, 1, 1, 0.6, 0.6, (8.5 - 100 / 25.4) / 2, (8.5 - 100 / 25.4) / 2}},
    // From the tallest printed height to the shortest the page setups take
    // (their largest top and bottom margins), at full width.
    {"A4PortraitHeight14cm", {7, 1, 9, 7.85, 7.85, 2, 2}},
    {"A4LandscapeHeight8cm", {7, 2, 9, 6.5, 6.5, 2, 2}},
    {"LetterLandscapeTallestMargins", {5, 2, 1, 3, 3, 1, 1}},
    {"A4PortraitTallestMargins", {7, 1, 9, 12, 12, 2, 2}},
    {"LegalPortraitTallestMargins", {5, 1, 5, 6, 6, 1, 1}},
    {"A4LandscapeTallestMargins", {7, 2, 9, 8, 8, 2, 2}},
};

inline double PaperWidthPoints(const PageSetupValues& page) {
  const double portrait = page.paperSizeIndex == 9 ? 8.27 : 8.5;
  const double landscape = page.paperSizeIndex == 9 ? 11.69 : page.paperSizeIndex == 5 ? 14 : 11;
  return 72 * (page.paperOrientationIndex == 2 ? landscape : portrait);
}
inline double PaperHeightPoints(const PageSetupValues& page) {
  const double portrait = page.paperSizeIndex == 9 ? 11.69 : page.paperSizeIndex == 5 ? 14 : 11;
  const double landscape = page.paperSizeIndex == 9 ? 8.27 : 8.5;
  return 72 * (page.paperOrientationIndex == 2 ? landscape : portrait);
}
inline double PointsOfMargin(const PageSetupValues& page, double margin) {
  return page.unitsIndex == 6 ? margin / 25.4 * 72 : page.unitsIndex == 7 ? margin / 2.54 * 72 : margin * 72;
}
// The middle of the printed width.
inline double MiddlePoints(const PageSetupValues& page) {
  const double left = PointsOfMargin(page, page.marginLeft);
  return (left + PaperWidthPoints(page) - PointsOfMargin(page, page.marginRight)) / 2;
}

inline std::string Described(const PdfWord& word) {
  std::ostringstream out;
  out << "\"" << word.text << "\" [" << word.xMin << ", " << word.xMax << "] x [" << word.yMin << ", "
      << word.yMax << "] on page " << word.page + 1;
  return out.str();
}

// Two words of one page whose boxes overlap: one drawn over the other.
inline std::vector<std::string> OverlappingWords(const std::vector<PdfWord>& words) {
  std::vector<std::string> found;
  for (size_t i = 0; i < words.size(); ++i) {
    for (size_t j = i + 1; j < words.size(); ++j) {
      const PdfWord& a = words[i];
      const PdfWord& b = words[j];
      if (a.page != b.page) continue;
      const double across = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
      const double down = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
      const double height = std::min(a.yMax - a.yMin, b.yMax - b.yMin);
      if (across > 0.3 && down > 0.3 * height) found.push_back(Described(a) + " and " + Described(b));
    }
  }
  return found;
}

}  // namespace varnel::test
