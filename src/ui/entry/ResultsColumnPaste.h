// A paste into a column of a results table, the same in both modes: the
// first field of each pasted line goes to the rows from the current one
// down, all of them read as numbers in one convention (ui/entry/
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
// for a row it did not reach or whose field is empty. A paste that is
// refused stores nothing and calls nothing.
void PasteResultsColumn(DataGrid& table, const std::string& clipboard, int32_t speeds,
                        const std::function<void(int32_t, std::optional<double>)>& store);

}  // namespace varnel
