#include "viewer/RowPositions.h"

#include <algorithm>

#include "viewer/ViewerUtil.h"

namespace varnel {
namespace {

thread_local uint64_t positionsComputed = 0;

// Places the rows from `first` on, continuing the sum where the row above
// left it: the same additions in the same order as placing the whole page.
void PlaceRowsFrom(PLPage& page, double marginTop, int32_t first) {
  double y = 0;
  if (first > 0) {
    const PLRow& above = page.Rows.at(first - 1);
    y = above.Offset + above.Height;
  }
  for (int32_t r = first; r < page.RowCount; ++r) {
    PLRow& row = page.Rows.at(r);
    row.Y = marginTop + y;
    row.Offset = y;
    y += row.Height;
    ++positionsComputed;
  }
  page.PlacedRowCount = page.RowCount;
  page.PlacedMarginTop = marginTop;
}

}  // namespace

void RowsChangedFrom(PLPage& page, int32_t rowIndex) {
  page.PlacedRowCount = std::min(page.PlacedRowCount, std::max(rowIndex, 0));
}

void UpdateRowPositions(PLDocument& document, int32_t pageIndex) {
  LibraryTrap("setting Y-map position from row height").Run([&] {
    PLPage& page = document.Pages.at(pageIndex);
    int32_t first = std::clamp(page.PlacedRowCount, 0, std::max(page.RowCount, 0));
    if (page.PlacedMarginTop != document.MarginTop) first = 0;
    PlaceRowsFrom(page, document.MarginTop, first);
  });
}

void SetRowPositionsFromHeights(PLDocument& document, int32_t pageIndex) {
  LibraryTrap("setting Y-map position from row height").Run([&] {
    PlaceRowsFrom(document.Pages.at(pageIndex), document.MarginTop, 0);
  });
}

uint64_t RowPositionsComputed() { return positionsComputed; }

}  // namespace varnel
