// The propulsion mode window's results table: one row per speed, one column
// per propulsion result. The column index is the propulsion result code the
// results graphs, the reports and the custom graph options share (0 to 48);
// they take headings and visibility from this layout, never from a copy.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/DataGrid.h"

namespace varnel {

class clsMVSpeedPerformance;
struct ProjectObjects;

inline constexpr int32_t kPropulsionResultColumns = 49;

// The symbol of result `code`; 11, 32 and 33 carry their "[%]" line, and the
// alignment multipliers (46 to 48) break their two words over two lines.
// "" outside 0 to 48.
std::string GetPropulsionParamSymbol(int32_t code);

// How the layout shows one result column for the current options.
struct PropulsionResultColumnLayout {
  std::string group;
  std::string heading;          // symbol, then CR LF and "[unit]" for a result with a unit
  std::optional<bool> hidden;   // empty: the layout leaves the column's visibility alone
};

// The layout of all 49 columns from the project's options and current
// units. The table setup applies exactly this; reports and graphs that
// have no table at hand ask it here.
std::vector<PropulsionResultColumnLayout> PropulsionResultsLayout(const ProjectObjects& project);

// Group names, headings and the hidden state of every column that has a
// hiding condition (each set every time, so a column comes back as soon as
// its condition clears); then the widths. Writes no cell, changes no row.
void SetupPropulsionResultsTable(DataGrid& table, const ProjectObjects& project);

// One row per speed (an empty results object first gets one record of
// zeros), every cell written, the check marks requested; the design speed's
// cell in bold and its row current. A design speed index outside the rows
// marks nothing and leaves the scroll and the current row alone.
void FillPropulsionResultsTable(DataGrid& table, ProjectObjects& project);
// The text the fill writes into the cell of speed `speedIndex`, result
// `column`; "" outside 0 to 48.
std::string PropulsionResultText(const clsMVSpeedPerformance& results, int16_t speedIndex, int32_t column);

}  // namespace varnel
