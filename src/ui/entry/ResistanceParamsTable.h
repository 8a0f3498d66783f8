// The resistance mode window's parameter table: 21 fixed rows of the
// resistance settings (vessel drag, technique, method, reference ship,
// expansion options, corrections, then the added drags) in three columns
// (caption, switch, option or value). The table is a view of the data
// objects: every fill rewrites the rows from them, and the edit handlers
// store what the user chose and have the rows filled again.
//
// Two fill steps write to the data: the method row sets the hull
// hydrodynamic type from the chosen method, and the expansion switch is
// forced on while the expansion is standard.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/DataGrid.h"
#include "ui/entry/ModeTableGuards.h"
#include "platform/modMVDataTable.h"

namespace varnel {

class IEntryTableShell;
class MethodExpertWindow;
class ProjectLifeCycle;
struct ProjectObjects;

inline constexpr int32_t kParamsRowCount = 21;

// Fills one cell with the one-cell style: 0 editable, 1 not applicable, 2
// locked; any other code leaves the cell alone.
void SetEntryRowStyle(DataGrid& table, int32_t row, int32_t column, int32_t styleCode,
                      const DataTableTheme& theme = CurrentDataTableTheme());

// What the parameter table's handlers ask of the window that holds it.
struct ParamsTableWindow {
  // The window's edit-results mode (blnViewEditModeEnabled).
  std::function<void(bool)> setViewEditModeEnabled;
  // The main window's EditResults button and menu item; disabling also
  // releases the button.
  std::function<void(bool)> setEditResultsEnabled;
  // Re-styles the results table's editable columns.
  std::function<void()> setViewEditColumns;
  // Refills the results table from the results object.
  std::function<void()> fillResultsTable;
  // Lets pending window events run once (repaints only: the handler holds
  // the calculation guard meanwhile).
  std::function<void()> pumpEvents;
  // Shows a filled Method Expert modally; without it the window counts as
  // cancelled.
  std::function<void(MethodExpertWindow&)> showMethodExpert;
  // The open-file dialog: the chosen path in `path` and the 0-based filter
  // chosen, or "" and -1 when cancelled (without it: cancelled).
  std::function<int16_t(std::string& path, const std::string& filter, const std::string& title,
                        const std::string& initialFolder)>
      showOpen;
  // Rebuilds the window's tables from the data (the hull type changed).
  std::function<void()> rebuild;
};

// The roughness presets of row 12, in millimetres, with their labels.
struct RoughnessPreset {
  double millimetres;
  const char* label;
};
inline constexpr RoughnessPreset kRoughnessPresets[] = {
    {0.15, "Std new ship"}, {0.35, "Rough 2 yr"}, {0.30, "Clean 2 yr"}, {0.50, "Rough 5 yr"},
    {0.40, "Clean 5 yr"},   {0.65, "Rough 10 yr"}, {0.55, "Clean 10 yr"},
};

class ResistanceParamsTable {
 public:
  ResistanceParamsTable(DataGrid& table, ProjectLifeCycle& life, IEntryTableShell& shell);

  void SetWindow(ParamsTableWindow window) { window_ = std::move(window); }
  DataGrid& Table() { return table_; }

  // Sets up and fills the whole table; row 1, column 1 becomes current.
  void FillParamsTable();
  // The fillers of rows 0 to 20 in their fixed order.
  void RefreshParamsRows();

  // The single-row fillers (each for one row id).
  void SetParamsCaptionRows(int32_t row);
  void SetParamsEnabledRows(int32_t row);
  void SetParamsMethodRows(int32_t row);
  void SetParamsValueRows(int32_t row);
  void SetModelLengthRow(int32_t row);
  void SetMarginRows(int32_t row);

  // ---- The handlers ----
  // End of an edit of the current cell with `text`.
  void EndEdit(const std::string& text);
  // A choice `index` in the current cell's list.
  void ListSelection(int32_t index);
  // Whether the cell may be entered: only cells with the edit back colour.
  bool CellEnterable(int32_t row, int32_t column) const;
  // The key filter by the current row: list rows swallow keys, value rows
  // take numbers only.
  void FilterKey(int16_t& key);
  // Whether the cells of `row` hold numbers (the value rows).
  static bool NumberRow(int32_t row);
  // The reference ship's full path over row 3, column 2; else empty.
  std::string ToolTipAt(int32_t row, int32_t column) const;
  // The "..." button of the current cell: the Method Expert (rows 2, 16 to
  // 19), the reference ship (3), the form factor and correlation allowance
  // estimates (8, 11), the roughness presets (12). The results go stale
  // whatever the user chose, except after a cancelled file dialog.
  void CellButtonClick();
  // Before a paste: only the first field of the clipboard's first line is
  // pasted, into the cell editor; list cells refuse it.
  void Paste(bool& cancel);
  // After a paste: the pasted value is committed, then every row is
  // refilled from the data.
  void AfterPaste();

  // True while a handler runs the prediction: nested handlers are turned away.
  bool Busy() const { return busy_; }

 private:
  ProjectObjects& Objects();
  void CompletionSteps();
  void MethodExpertButton(int32_t row);
  // False when the dialog was cancelled.
  bool ReferenceShipButton();
  void EstimateButton(int32_t row);
  void RoughnessButton();

  DataGrid& table_;
  DeclaredNumberCells numberCells_;
  ProjectLifeCycle& life_;
  IEntryTableShell& shell_;
  ParamsTableWindow window_;
  bool busy_ = false;
};

}  // namespace varnel
