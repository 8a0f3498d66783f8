// The tool tips of the mode windows' tables: over a results table's column,
// the long description of that column's result, read from the results object
// at each call; everywhere else the tip is cleared. The parameter tables
// never show one.
#pragma once

#include <cstdint>

#include "ui/entry/modModePropulsion.h"
#include "ui/entry/modModeResistance.h"

namespace varnel {

class DataGrid;
class ProjectLifeCycle;

// The tables the indices name; the mode windows hand them over (nullptr:
// not shown). Indices 0 to 3 are the resistance parameters and results and
// the propulsion parameters and results; 4 to 9 all name the active mode
// window's entry table.
struct ToolTipTables {
  DataGrid* resistanceParams = nullptr;
  DataGrid* resistanceResults = nullptr;
  DataGrid* propulsionParams = nullptr;
  DataGrid* propulsionResults = nullptr;
  DataGrid* activeEntryTable = nullptr;
};


// Clears the tip of the table that `index` names; any other index does nothing.
void SetEntryTableToolTip(const ToolTipTables& tables, int32_t index);
// The tip of the cell (`row`, `column`) under the pointer of table `index`.
// The current mode and the hull's data set are read from `life` now.
void SetViewEditToolTip(const ToolTipTables& tables, const ProjectLifeCycle& life, int32_t index, int32_t row,
                        int32_t column);

}  // namespace varnel
