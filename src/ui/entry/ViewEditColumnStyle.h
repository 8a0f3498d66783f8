// The look and lock of one column of a mode window's results table: in the
// edit-results mode a column whose result may be entered (kind 3) takes the
// edit colours and opens for typing; every other column is read-only in the
// locked colours.
#pragma once

#include <cstdint>

#include "platform/DataGrid.h"
#include "platform/modMVDataTable.h"

namespace varnel {

inline constexpr int32_t kViewEditEntered = 3;

void SetViewEditColumnStyle(DataGrid& table, int32_t column, bool editResults, int32_t kind,
                            const DataTableTheme& theme = CurrentDataTableTheme());

}  // namespace varnel
