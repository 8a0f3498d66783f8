// What the main window asks of its two mode windows (resistance and
// propulsion). Both exist for the whole run as MDI children; the main
// window reads and writes their public state by name and calls these
// members when it switches modes, saves, changes the theme or toggles
// edit-results mode.
#pragma once

#include <cstdint>

class QLabel;
class QWidget;

namespace varnel {

class DataGrid;
class IReportControl;
class TaskListTable;

class IModeWindow {
 public:
  virtual ~IModeWindow() = default;

  // The window's name: "frmModeResistance" or "frmModePropulsion".
  virtual const char* Name() const = 0;
  // The widget shown in the MDI child.
  virtual QWidget& Widget() = 0;
  // The task table the window keeps.
  virtual TaskListTable& TaskTable() = 0;

  // Refills the entry table for the current entry kind, sets up and fills
  // the results table and the states of the Sensitivity and EditResults
  // commands (RebuildModeResistance, RebuildModePropulsion).
  virtual void Rebuild() = 0;
  // Lays out the results pane for enmDisplayType; with `animate` the graph
  // is faded in.
  virtual void ResizeResultsGraph(bool animate, bool flag) = 0;
  // Repaints the tables and controls in the current theme.
  virtual void RefreshTheme() = 0;
  // Lays out the window's tables and graph.
  virtual void ResizePageComponentHeights() = 0;
  // The results-table columns of hand-entered results follow
  // blnViewEditModeEnabled.
  virtual void SetViewEditColumns() = 0;
  // Ends the edit of the parameter, entry and results tables.
  virtual void SetEndEditAndLostFocus() = 0;
  // Whether one of those tables still has its cell editor open.
  virtual bool EditOpen() { return false; }
  // Shows entry kind `entryKind` (6 condition ... 11 propulsor) in the entry
  // table: the kind becomes current, the main window shows its caption and
  // pressed button.
  virtual void FillDataEntryTables(int32_t entryKind) = 0;
  // The window became the active MDI child: the Calculate image and the
  // sensitivity command follow the stored need-calculate flags.
  virtual void Activated() = 0;
  // Refills the parameter table from the open project.
  virtual void RefillParams() {}
  // The visible graph (picGraphShow); nullptr while it has none.
  virtual QLabel* ShownGraph() { return nullptr; }
  // The window's report control (MyReports); nullptr while it has none.
  virtual IReportControl* MyReports() { return nullptr; }
  // The per-speed results table, whose headings title the graph's axes;
  // nullptr while it has none.
  virtual DataGrid* ResultsTable() { return nullptr; }
  // The parameter and entry tables; nullptr while the window has none.
  virtual DataGrid* ParamsTable() { return nullptr; }
  virtual DataGrid* EntryTable() { return nullptr; }

  bool blnViewEditModeEnabled = false;  // edit-results mode of the results table
  int32_t enmDisplayType = 0;           // 0 graph view, 1 report view
  int32_t enmReportType = 0;            // 0 results, 1 data and results, 2 graph report
};

}  // namespace varnel
