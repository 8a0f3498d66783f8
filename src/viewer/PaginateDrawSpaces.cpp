#include "viewer/PaginateDrawSpaces.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace varnel {

int32_t SplitRowAboveDrawSpaces(const PLPage& page, int32_t splitRow) {
  // Moving the split above one drawing can make another straddle it: repeat
  // until none does. The split only rises, so this ends.
  for (bool moved = true; moved;) {
    moved = false;
    for (const PLDrawSpace& space : page.DrawSpaces) {
      const bool straddles = space.StartRowIndex <= splitRow && space.EndRowIndex > splitRow;
      if (straddles && space.StartRowIndex - 1 >= 1) {
        splitRow = space.StartRowIndex - 1;
        moved = true;
      }
    }
  }
  return splitRow;
}

bool MoveDrawSpacesBelowSplit(PLPage& page, PLPage& next, int32_t splitRow) {
  bool moved = false;
  std::vector<PLDrawSpace> kept;
  for (PLDrawSpace& space : page.DrawSpaces) {
    if (space.StartRowIndex > splitRow) {
      space.StartRowIndex -= splitRow;
      space.EndRowIndex -= splitRow;
      next.DrawSpaces.push_back(std::move(space));
      moved = true;
    } else {
      space.EndRowIndex = std::min(space.EndRowIndex, splitRow);
      kept.push_back(std::move(space));
    }
  }
  page.DrawSpaces = std::move(kept);
  return moved;
}

}  // namespace varnel
