// The propulsion mode window's parameter table: 24 fixed rows of the
// propulsion settings (hull-propulsor interaction, maximum diameter, the
// corrections, then the system analysis) in three columns (caption, switch
// or unit, value). The table is a view of the project's objects: every row
// setter rewrites its cells from them, and the handlers store what the user
// typed or chose straight into them and mark the results stale.
//
// The modal windows (Method Expert, the reference ship's file dialog) are
// functions the window hands in; the estimate window goes through the entry
// tables' presenter and the preset lists through ShowPopupList.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "files/modFileImport.h"
#include "platform/DataGrid.h"
#include "ui/entry/ModeTableGuards.h"
#include "platform/modMVControlsPopupList.h"
#include "platform/modMVDataTable.h"

namespace varnel {

class IEntryTableShell;
class MethodExpertWindow;
class ProjectLifeCycle;
struct ProjectObjects;
struct ReferenceShipSet;

inline constexpr int32_t kPropulsionParamsRowCount = 24;

// What the handlers ask of the window that holds the table.
struct PropulsionParamsWindow {
  // The window's edit-results mode (blnViewEditModeEnabled).
  std::function<void(bool)> setViewEditModeEnabled;
  // The main window's EditResults button and menu item; disabling also
  // releases the button.
  std::function<void(bool)> setEditResultsEnabled;
  // Re-styles the results table's editable columns.
  std::function<void()> setViewEditColumns;
  // Lays the results table out again (after an analysis type choice).
  std::function<void()> setupResultsTable;
  // Shows the filled Method Expert modally.
  std::function<void(MethodExpertWindow&)> showMethodExpert;
  // The open-file dialog: title, filter description, pattern and starting
  // folder; answers the chosen path, "" when cancelled.
  std::function<std::string(const std::string& title, const std::string& filterDescription,
                            const std::string& pattern, const std::string& folder)>
      chooseOpenFile;
};

class PropulsionParamsTable {
 public:
  // Row numbers that the handlers single out.
  enum Row : int32_t {
    kRowInteraction = 0,
    kRowTechnique = 1,
    kRowMethod = 2,
    kRowReferenceShip = 3,
    kRowMaxDiameter = 4,
    kRowCorrections = 5,
    kRowViscous = 6,
    kRowRudder = 7,
    kRowFriction = 8,
    kRowFormFactor = 9,
    kRowCorrelation = 10,
    kRowRoughness = 11,
    kRowDucted = 12,
    kRowTunnel = 13,
    kRowTunnelDiameter = 14,
    kRowRecessDepth = 15,
    kRowSystemAnalysis = 16,
    kRowCavitation = 17,
    kRowAnalysisType = 18,
    kRowCPPMethod = 19,
    kRowEngineRPM = 20,
    kRowMassMultiplier = 21,
    kRowRPMConstraint = 22,
    kRowRPMLimit = 23,
  };
  static constexpr int32_t kHelpContext = 1115;

  PropulsionParamsTable(DataGrid& table, ProjectLifeCycle& life, IEntryTableShell& shell);

  void SetWindow(PropulsionParamsWindow window) { window_ = std::move(window); }
  // Reads a ship object file into a reference ship set as File > Import
  // reads it: ReadReferenceShipFile unless another is given (tests fake a
  // failed read).
  using ShipReader = std::function<ImportReport(const std::string& path, ReferenceShipSet& set)>;
  void SetShipReader(ShipReader reader) { shipReader_ = std::move(reader); }
  DataGrid& Table() { return table_; }

  // Builds the whole table: 24 rows, the two group rows, every data row;
  // row 1, column 1 becomes current.
  void FillParamsTable();
  // Rewrites every data row (row 5 before row 4; row 16 is the fill's).
  void RefreshParamsRows();

  // The row setters, each for the rows it handles.
  void SetParamsCaptionRows(int32_t row);
  void SetParamsEnabledRows(int32_t row);
  void SetParamsValueRows(int32_t row);
  void SetParamsTunnelRows(int32_t row);
  void SetParamsMethodRows(int32_t row);
  // One cell by the style code: 0 editable, 1 inactive, 2 fixed (both locked).
  void SetEntryRowStyle(int32_t row, int32_t column, int32_t style);

  // ---- The handlers ----
  // End of an edit of the current cell with `text`.
  void EndEdit(const std::string& text);
  // A choice `index` in the current cell's list; may cancel the choice.
  void ListSelection(int32_t index, bool& cancel);
  // The "..." button of the current cell.
  void CellButton();
  // The key filter by the current row.
  void FilterKey(int16_t& key);
  // Whether the cells of `row` hold numbers (the value rows).
  static bool NumberRow(int32_t row);
  // The reference ship's file name over row 3, column 2; else empty.
  std::string ToolTipAt(int32_t row, int32_t column) const;

  // The preset entries of a button row (rows 11, 20, 21 and 23).
  std::vector<PopupListItem> PresetsOf(int32_t row) const;

 private:
  ProjectObjects& Objects() const;
  void AfterListSelection();
  void ChooseReferenceShip(bool& marked);

  DataGrid& table_;
  DeclaredNumberCells numberCells_;
  ProjectLifeCycle& life_;
  IEntryTableShell& shell_;
  PropulsionParamsWindow window_;
  ShipReader shipReader_;
};

// The displacement-hull added mass multiplier from L, B, T and Ax (feet and
// square feet); 1.05 when any of the current-unit values is not positive.
double DisplacementHullMassMultiplier(const ProjectObjects& project);

}  // namespace varnel
