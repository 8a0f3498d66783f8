// How draw spaces take part in splitting an overflowing page: a drawing is
// never cut, so the split moves above one that would straddle it, and the
// rows below the split take the drawings that start there.
#pragma once

#include <cstdint>

#include "viewer/PLDocument.h"

namespace varnel {

// The split row moved above every draw space that starts at or above it and
// ends below it, as long as the split stays at row 1 or lower; a drawing
// that cannot move (it starts in row 0 or 1) leaves the split where it is.
int32_t SplitRowAboveDrawSpaces(const PLPage& page, int32_t splitRow);

// Moves the draw spaces that start below the split row to the next page,
// renumbered to its rows; true when one moved. A draw space still reaching
// past the split (one that could not move) keeps only the rows the page
// keeps, so that it never names a row the page no longer has.
bool MoveDrawSpacesBelowSplit(PLPage& page, PLPage& next, int32_t splitRow);

}  // namespace varnel
