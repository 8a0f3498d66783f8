// The sixteen theme colours by number, as the editors' colour rules name
// them, read from the loaded interface theme.
#pragma once

#include <cstdint>

#include "platform/DataGridTypes.h"

namespace varnel {

// 0 highlight back, 1 grid lines, 2 and 3 shadow fill and border, 4 and 5
// heading rows, 6 table back, 7 caption text, 8 editable back, 9 read-only
// back, 10 value text, 11 greyed text, 12 and 13 read-only backs, 14 unit
// text, 15 greyed text. Any other number gives black.
ColorRef ThemeColor(int32_t number);

// Whether a back colour marks a heading or read-only cell (4, 6, 9 or 12):
// the windows' locked-cell guards refuse such cells.
bool IsLockedBackColor(ColorRef color);

}  // namespace varnel
