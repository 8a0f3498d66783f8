#include "viewer/PaginateDrawSpaces.h"

namespace varnel {

int32_t SplitRowAboveDrawSpaces(const std::vector<DrawSpaceRows>& drawings, int32_t splitRow) {
  // Moving the split above one drawing can make another straddle it: repeat
  // until none does. The split only rises, so this ends, and it ends on the
  // lowest row no movable drawing straddles whatever the drawings' order.
  for (bool moved = true; moved;) {
    moved = false;
    for (const DrawSpaceRows& drawing : drawings) {
      const bool straddles = drawing.Start <= splitRow && drawing.End > splitRow;
      if (straddles && drawing.Start - 1 >= 1) {
        splitRow = static_cast<int32_t>(drawing.Start - 1);
        moved = true;
      }
    }
  }
  return splitRow;
}

}  // namespace varnel
