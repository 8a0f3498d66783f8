// How draw spaces take part in splitting an overflowing page: a drawing is
// never cut, so the split moves above one that would straddle it, and the
// rows below the split take the drawings that start there.
#pragma once

#include <cstdint>
#include <vector>

namespace varnel {

// The first and last rows of a drawing, counted on the page being split.
struct DrawSpaceRows {
  int64_t Start = 0;
  int64_t End = 0;
};

// The split row moved above every drawing that starts at or above it and
// ends below it, as long as the split stays at row 1 or lower; a drawing
// that cannot move (it starts in row 0 or 1) leaves the split where it is.
// Only the drawings starting at or above the split row can move it, so
// `drawings` may hold just those.
int32_t SplitRowAboveDrawSpaces(const std::vector<DrawSpaceRows>& drawings, int32_t splitRow);

}  // namespace varnel
