// What the resistance mode window's results table does beyond showing the
// results: in edit-results mode the columns of the drags the parameter
// table declares as entered (and the planing trim) take typed and pasted
// values straight into the results object; a click on a heading makes its
// result a variable of the Single graph; the headings' tool tips; keys.
// Qt-free on the data grid; the window connects it and supplies the steps
// that touch its widgets.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/DataGrid.h"
#include "platform/DataGridEvents.h"
#include "platform/modMVDataTable.h"

namespace varnel {

class GraphState;
class IEntryTableShell;
class ProjectLifeCycle;
class clsMVUnits;

// Why `value`, in the current units, cannot be the result of the column,
// naming it: a drag from 0 to 1,000,000 kN (a wind drag from -1,000,000);
// "" when it can. Typed and pasted values alike ask it.
std::string ResistanceResultRefusal(const clsMVUnits& units, int32_t column, double value);

// What the results table asks of the window holding it.
struct ViewEditWindow {
  // The window's edit-results mode (blnViewEditModeEnabled).
  std::function<bool()> editModeEnabled;
  // The parameter table's rows that show the vessel drag's defined source
  // (row 1's option, row 2's value).
  std::function<void()> refreshDefinedSource;
  // The results area shows the graph again (enmDisplayType 0).
  std::function<void()> showGraphView;
  // After a heading click changed the Single graph's variables: the report
  // is hidden, the main window's Single graph command runs and the graph is
  // drawn again.
  std::function<void()> redrawSingleGraph;
  // The heading tool tip of `column` (selector 1 of the tool tips); column
  // -1 clears it.
  std::function<void(int32_t row, int32_t column)> setToolTip;
};

// The dynamic trim's column: it takes typed values only for planing hulls,
// where it stands in for the channel drag's column 19.
inline constexpr int32_t kViewEditTrimColumn = 11;

// The table-wide colours of a results table.
void SetViewEditAppearance(DataGrid& table, const DataTableTheme& theme = CurrentDataTableTheme());

class ResistanceViewEditTable final : public DataGridEvents {
 public:
  ResistanceViewEditTable(DataGrid& table, ProjectLifeCycle& life, IEntryTableShell& shell, GraphState& graphs);

  void SetWindow(ViewEditWindow window) { window_ = std::move(window); }
  // The graph selections a heading click changes.
  void SetGraphState(GraphState& graphs) { graphs_ = &graphs; }
  GraphState& GraphStateInUse() { return *graphs_; }

  // The table's colours and the looks of the columns that take typed values.
  void SetResistanceViewEditColumns();
  // Stores one typed value of speed `speedIndex` in result column `column`;
  // every column marks the resistance results stale.
  void StoreManualResults(int32_t speedIndex, int16_t column, double value);

  // ---- The grid's notifications ----
  void EndEdit(DataGrid& grid, int32_t row, int32_t column, bool& cancel) override;
  void Paste(DataGrid& grid, bool& cancel) override;
  void Click(DataGrid& grid, const GridClick& click, bool& cancel) override;
  void MouseMove(DataGrid& grid, int16_t button, int16_t shift, float x, float y) override;
  // Every cell of the table holds a number.
  bool NumberCell(DataGrid&, int32_t, int32_t) override { return true; }
  void KeyPress(DataGrid& grid, int16_t& key) override;
  void EditKeyPress(DataGrid& grid, int16_t& key) override;
  void LostFocus(DataGrid& grid) override;

 private:
  // StoreManualResults; without a value the stored one is kept and only
  // the steps after storing run.
  void StoreResult(int32_t speedIndex, int16_t column, const double* value);
  // The cell shows the result as the table's fill writes it.
  void ShowStoredResult(DataGrid& grid, int32_t speedIndex, int32_t column);

  DataGrid& table_;
  ProjectLifeCycle& life_;
  IEntryTableShell& shell_;
  GraphState* graphs_;
  ViewEditWindow window_;
};

}  // namespace varnel
