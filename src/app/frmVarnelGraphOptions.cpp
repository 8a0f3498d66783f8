// The main window's custom graph options command: the options window on
// the program's graph state and the open project's custom graph of the
// current mode. Its list choices mark the resistance results stale; its OK
// reads the compare files and shows the graph kind in use again.
#include <QAction>
#include <QToolBar>

#include "app/ProgramGraphs.h"
#include "app/ProjectCommands.h"
#include "app/frmVarnel.h"
#include "model/ProjectLifeCycle.h"
#include "ui/GraphOverlays.h"
#include "ui/frmCustomGraphOptions.h"

namespace varnel {

void frmVarnel::ConnectGraphOptionsCommand() {
  connect(mnuToolsGraphOptions, &QAction::triggered, this, [this] { mnuToolsGraphOptions_Click(); });
}

void frmVarnel::mnuToolsGraphOptions_Click() {
  if (graphState_ == nullptr || !lifeCycle_.HasProject()) return;
  auto* holder = dynamic_cast<ProjectGraphsHolder*>(lifeCycle_.Open().graphs.get());
  if (holder == nullptr || !holder->graphs) return;
  const int32_t mode = CurrentMode() == 1 ? 1 : 0;
  clsMVCoordinateGraph& graph = *holder->graphs->MultipleGraphs[static_cast<size_t>(mode)];
  CustomGraphOptionsCalls calls;
  calls.markResultsStale = [this] { MarkNeedCalculate(lifeCycle_, true, lifeCycle_.NeedCalcPropulsion()); };
  calls.addOverlay = [this, &graph, mode](int16_t slot) {
    AddGraphOverlay(*graphState_, graph, *lifeCycle_.Objects().units, mode, slot);
  };
  calls.showCustomGraph = [this] { mnuToolsGraphMultiple->trigger(); };
  calls.showStandardGraph = [this] { mnuToolsGraphSingle_Click(); };
  ShowCustomGraphOptions(*graphState_, graph, lifeCycle_.Objects(), mode, std::move(calls));
}

}  // namespace varnel
