// The resistance mode window: the parameter table of the prediction
// settings, the entry table of the current entry kind, the task list, the
// results graph and the per-speed results table, laid out by the shared
// mode-page layout. It is the MDI child the main window shows while the
// resistance mode is current, and the main window reaches it through the
// mode-window interface.
#pragma once

#include <cstdint>
#include <memory>

#include "shell/ModeWindow.h"

class QImage;
class QWidget;

namespace varnel {

class GraphState;
class ProjectLifeCycle;
class DataGrid;
class IReportControl;
class ModeTaskTableEvents;
class ResistanceParamsTable;
class ResistanceViewEditTable;

// The window and what its tests reach; the widgets are named as the
// window's controls (dtbParams, dtbEntryTable, dtbTaskList, dtbViewEdit,
// picGraphShow, cmdViewEditSize ...).
class IModeResistanceWindow : public IModeWindow {
 public:
  virtual DataGrid& ParamsGrid() = 0;
  virtual DataGrid& EntryGrid() = 0;
  virtual DataGrid& ResultsGrid() = 0;
  virtual ResistanceParamsTable& Params() = 0;
  virtual ResistanceViewEditTable& ViewEdit() = 0;
  virtual ModeTaskTableEvents& TaskEvents() = 0;
  // The report view's widget (its report control is MyReports).
  virtual QWidget& ReportWidget() = 0;
  // The graph on show in the results area.
  virtual const QImage& GraphPicture() const = 0;
};

// `graphState`: the program's graph state (nullptr: the window keeps its own).
std::unique_ptr<IModeResistanceWindow> MakeModeResistanceWindow(ProjectLifeCycle& lifeCycle,
                                                                GraphState* graphState = nullptr);

}  // namespace varnel
