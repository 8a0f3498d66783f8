// The look and lock of one column of a mode window's results table: in the
// edit-results mode a column whose result the user enters (`entered`, by
// EnteredResultsOf) takes the edit colours and opens for typing; every other
// column is read-only in the locked colours.
#pragma once

#include <cstdint>
#include <string>

#include "platform/DataGrid.h"
#include "platform/modMVDataTable.h"

namespace varnel {

void SetViewEditColumnStyle(DataGrid& table, int32_t column, bool editResults, bool entered,
                            const DataTableTheme& theme = CurrentDataTableTheme());

// A results cell shows `text` (the value stored, as the fill writes it); the
// cell whose edit is being committed takes it through its edit value.
void ShowResultCellText(DataGrid& table, int32_t row, int32_t column, const std::string& text);

}  // namespace varnel
