// Texts that may not wrap, made readable whole in the RTF table: a reader
// wraps (and an exact row height then cuts) a text wider than its cell,
// where the other writers let it run over the empty cells beside it.
#include <vector>

#include "viewer/modRTF.h"

namespace varnel {
namespace {

// The cell margins of every row (\trpaddl50, \trpaddr50) in 1/100 mm, twice
// over for the spacing a reader may add, and room for a reader's own glyph
// widths.
constexpr double kCellMargins = 2 * 100 * 2540.0 / 1440;
constexpr double kReaderSlack = 1.1;
constexpr double kBlankWidth = 100;  // a blank of a report's font, at most

// A cell a text may run into: empty, alone, and without a border the text
// would cross or a top or bottom border the text's cell does not have.
bool FreeFor(const RTFCell& text, const RTFCell& neighbour, bool covered) {
  return !covered && neighbour.Text.empty() && neighbour.CellsToSpan == 1 &&
         neighbour.VerticalMerge == RTFVerticalMerge::None && neighbour.LeftBorder == 0 &&
         neighbour.RightBorder == 0 && neighbour.TopBorder == text.TopBorder &&
         neighbour.BottomBorder == text.BottomBorder;
}

}  // namespace

void FitRTFNoWrapTexts(int32_t rowIndex, double columnWidth) {
  RtfWriterState& rtf = RtfState();
  RTFRow& row = rtf.Rows.at(rowIndex);
  const int32_t columns = row.ColumnCount;
  std::vector<bool> covered(columns, false);
  for (int32_t c = 0; c < columns; ++c) {
    const RTFCell& cell = GetRTFCell(rowIndex, c);
    for (int32_t k = 1; k < cell.CellsToSpan && c + k < columns; ++k) covered[c + k] = true;
  }
  for (int32_t c = 0; c < columns; ++c) {
    if (covered[c]) continue;
    const RTFCell& placed = GetRTFCell(rowIndex, c);
    if (placed.Wrap != 0 || placed.TextWidth <= 0) continue;
    // The texts of the cells it covers follow it in the cell, a blank apart.
    double textWidth = placed.TextWidth;
    for (int32_t k = 1; k < placed.CellsToSpan && c + k < columns; ++k) {
      const RTFCell& covered = GetRTFCell(rowIndex, c + k);
      if (!covered.Text.empty()) textWidth += kBlankWidth + covered.TextWidth;
    }
    const double needed = textWidth * kReaderSlack + kCellMargins;
    int32_t first = c;
    int32_t last = c + placed.CellsToSpan - 1;
    const auto wide = [&] { return (last - first + 1) * columnWidth >= needed; };
    // A left text runs to the right, a right one to the left, a centred one
    // both ways, as the page shows them.
    const bool right = placed.Justification != 2;
    const bool left = placed.Justification != 0;
    bool grew = true;
    while (!wide() && grew) {
      grew = false;
      if (right && last + 1 < columns && GetRTFCell(rowIndex, last).RightBorder == 0 &&
          FreeFor(placed, GetRTFCell(rowIndex, last + 1), covered[last + 1])) {
        ++last;
        grew = true;
      }
      if (!wide() && left && first - 1 >= 0 && GetRTFCell(rowIndex, first).LeftBorder == 0 &&
          FreeFor(placed, GetRTFCell(rowIndex, first - 1), covered[first - 1])) {
        --first;
        grew = true;
      }
    }
    if (!wide()) row.GrowsToFit = true;
    if (first == c && last == c + placed.CellsToSpan - 1) continue;
    if (first != c) {
      // The text moves into the first free cell; its own cell, now covered,
      // keeps its borders for the span to take over.
      RTFCell& origin = GetRTFCell(rowIndex, c);
      RTFCell& target = GetRTFCell(rowIndex, first);
      RTFCell text = origin;
      text.Column = first;
      text.LeftBorder = target.LeftBorder;
      text.RightBorder = target.RightBorder;
      text.TopBorder = target.TopBorder;
      text.BottomBorder = target.BottomBorder;
      target = text;
      origin.Text.clear();
      origin.TextWidth = 0;
      origin.CellsToSpan = 1;
    }
    GetRTFCell(rowIndex, first).CellsToSpan = last - first + 1;
    for (int32_t k = first + 1; k <= last; ++k) covered[k] = true;
    c = last;
  }
}

}  // namespace varnel
