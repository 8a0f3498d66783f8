// The propulsion mode window: the parameter table of the propulsion
// prediction settings, the entry table of the current entry kind, the task
// list, the results graph or the report in one display area, and the
// per-speed results table, which the edit-results mode opens for entered
// interaction coefficients, engine RPM and pitch. It is the MDI child the
// main window shows while the propulsion mode is current, reached through
// the mode-window interface.
#pragma once

#include <cstdint>
#include <memory>

#include "shell/ModeWindow.h"

class QImage;

namespace varnel {

class DataGrid;
class GraphState;
class IReportControl;
class Pellora;
class ProjectLifeCycle;
class PropulsionParamsTable;
class PropulsionResultsEditing;

// The window and what its tests reach; the widgets are named as the
// window's controls (dtbParams, dtbEntryTable, dtbTaskList, dtbViewEdit,
// picGraphShow, MyReports, tlbEntryToolbar, tlbEditResults, cmdViewEditSize ...).
class IModePropulsionWindow : public IModeWindow {
 public:
  virtual DataGrid& ParamsGrid() = 0;
  virtual DataGrid& EntryGrid() = 0;
  virtual DataGrid& ResultsGrid() = 0;
  virtual PropulsionParamsTable& Params() = 0;
  virtual PropulsionResultsEditing& ResultsEditing() = 0;
  // The graph selections and kinds the window draws by.
  virtual GraphState& Graphs() = 0;
  // The report area's viewer control (its report control is MyReports).
  virtual Pellora& ReportViewer() = 0;
  // The picture on show in the display area (picGraphShow).
  virtual const QImage& ShownGraphImage() const = 0;
  // Redraws the shadows behind the five framed areas.
  virtual void RedrawSimpleShadows() = 0;
};

// `graphState`: the program's graph state (nullptr: the window keeps its own).
std::unique_ptr<IModePropulsionWindow> MakeModePropulsionWindow(ProjectLifeCycle& lifeCycle,
                                                                GraphState* graphState = nullptr);

}  // namespace varnel
