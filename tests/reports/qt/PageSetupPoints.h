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
