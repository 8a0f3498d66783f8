// Where the rows of a page lie: each row's Y is the top margin plus the
// heights of the rows above it, summed in row order. The sums stay with the
// rows, so a new row or a changed height places only the rows from there
// on, and a page built row by row is placed in time linear in its rows.
#pragma once

#include <cstdint>

#include "viewer/PLDocument.h"

namespace varnel {

// The rows from `rowIndex` on no longer follow the heights above them (a
// row was added there, or the row above changed its height): the next
// placement starts there.
void RowsChangedFrom(PLPage& page, int32_t rowIndex);

// Places the rows from the first one that no longer follows the heights
// above it (all of them when the top margin changed since).
void UpdateRowPositions(PLDocument& document, int32_t pageIndex);

// Places every row of the page again.
void SetRowPositionsFromHeights(PLDocument& document, int32_t pageIndex);

// How many row positions this thread has computed: tests bound the work of
// building a page with it.
uint64_t RowPositionsComputed();

}  // namespace varnel
