// The resistance mode window's results table: one row per speed, one column
// per resistance result. The column index is the resistance result code the
// graphs, the tool tips and the reports share (0 to 27).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/DataGrid.h"

namespace varnel {

class clsMVSpeedPerformance;
struct ProjectObjects;

inline constexpr int32_t kResistanceResultColumns = 28;

// The short symbol of result code `code`; "" outside 0 to 27.
std::string GetResistanceParamSymbol(int32_t code);

// Group names, headings (symbol and unit line) and hidden columns by the
// hull hydrodynamic type of the ITTC-78 settings (1: the ITTC-78 layout,
// else the planing layout) and the hull drag technique; then the widths.
void SetupResistanceResultsTable(DataGrid& table, const ProjectObjects& project);

// One row per speed (an empty results object first gets one record of
// zeros) and the design speed's cell in bold. A design speed index outside
// the rows marks nothing and leaves the scroll and the current cell alone.
void FillResistanceResultsTable(DataGrid& table, ProjectObjects& project);
// The text the fill writes into the cell of speed `speedIndex`, result
// `column`; "" outside 0 to 27.
std::string ResistanceResultText(const clsMVSpeedPerformance& results, int16_t speedIndex, int32_t column);

// What both results tables' fills share: one fresh row per speed (an empty
// results object first gets one record of zeros), `fillRow` writing each
// row's cells, then the design speed's first cell in bold and made current;
// without a design speed in the rows the current cell and the scroll are
// put back where they were.
void FillPerformanceSummaryRows(DataGrid& table, clsMVSpeedPerformance& results, int32_t columnCount,
                                const std::function<void(int16_t row)>& fillRow);

// Shares the table's width among its visible columns, each at least 960
// twips; the last column takes what is left (at least 960) less 50.
void SetPerformanceSummaryTableSpacing(DataGrid& table);

}  // namespace varnel
