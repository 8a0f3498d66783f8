// The edits of a results table, the same in both modes. A paste goes into
// a column: the first field of each pasted line goes to the rows from the
// current one down, all of them read as numbers in one convention (ui/entry/
// PastedNumberCells.h). With the cell editor open, the first field goes
// into it instead and is stored with the edit. The clipboard stays as it is.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/DataGrid.h"

namespace varnel {

// Calls `store(row, value)` for every speed row (0 to speeds - 1 that the
// table has): with the pasted number for a row the paste reached, nothing
// for a row it did not reach. A paste that is refused (a field that is
// empty or no number, a number `fits` says the column cannot take, or more
// lines than the speed rows from the current one down) stores nothing and
// calls nothing, after one box naming the field or counting the lines.
void PasteResultsColumn(DataGrid& table, const std::string& clipboard, int32_t speeds,
                        const std::function<bool(double)>& fits,
                        const std::function<void(int32_t, std::optional<double>)>& store);

// The end of a typed edit whose value the column cannot take (`why` names
// it; "" when it can): the box, and the grid's refusal, which keeps the
// editor open on the typed text when Return, Tab or an arrow ended the edit
// and lets no command run over it. True when refused.
bool RefusedTypedResult(DataGrid& table, const std::string& why);

}  // namespace varnel
