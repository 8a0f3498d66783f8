// The main window's custom graph options command: the options window on
// the program's graph state and the open project's custom graph of the
// current mode. Its list choices mark the resistance results stale; its OK
// reads the compare files and shows the graph kind in use again. A change
// of units reads the compare files again while the custom graph is shown.
// Each command names the compare files it left out or drew with values lost
// in one message.
#include <QAction>
#include <QToolBar>

#include <optional>
#include <vector>

#include "app/ProgramGraphs.h"
#include "app/ProjectCommands.h"
#include "app/frmVarnel.h"
#include "model/ProjectLifeCycle.h"
#include "ui/GraphOverlays.h"
#include "ui/frmCustomGraphOptions.h"

namespace varnel {

namespace {

// The open project's custom graph of `mode`; nullptr without graph objects.
clsMVCoordinateGraph* CustomGraphOf(ProjectLifeCycle& lifeCycle, int32_t mode) {
  ProjectGraphs* graphs = OpenProjectGraphs(lifeCycle);
  return graphs != nullptr ? graphs->MultipleGraphs[static_cast<size_t>(mode)].get() : nullptr;
}

}  // namespace

void frmVarnel::ReloadGraphOverlays() {
  if (GraphKind(CurrentMode()) == 1) ReadGraphOverlays();
}

void frmVarnel::ReadGraphOverlays() {
  if (!graphOverlayReader_) return;
  std::vector<CompareFileFault> faults;
  for (int32_t slot = 1; slot <= 4; ++slot) {
    if (std::optional<CompareFileFault> file = graphOverlayReader_(slot)) faults.push_back(std::move(*file));
  }
  ShowCompareFileFaults(faults);
}

std::optional<CompareFileFault> frmVarnel::ReadGraphOverlay(int32_t slot) {
  const int32_t mode = CurrentMode() == 1 ? 1 : 0;
  clsMVCoordinateGraph* graph = CustomGraphOf(lifeCycle_, mode);
  if (graphState_ == nullptr || graph == nullptr) return std::nullopt;
  return AddGraphOverlay(*graphState_, *graph, *lifeCycle_.Objects().units, mode, static_cast<int16_t>(slot));
}

void frmVarnel::ShowCustomGraphOptionsWindow() {
  const int32_t mode = CurrentMode() == 1 ? 1 : 0;
  clsMVCoordinateGraph* custom = CustomGraphOf(lifeCycle_, mode);
  if (graphState_ == nullptr || custom == nullptr) return;
  clsMVCoordinateGraph& graph = *custom;
  CustomGraphOptionsCalls calls;
  calls.markResultsStale = [this] { MarkNeedCalculate(lifeCycle_, true, lifeCycle_.NeedCalcPropulsion()); };
  calls.addOverlay = [this, &graph, mode](int16_t slot) {
    return AddGraphOverlay(*graphState_, graph, *lifeCycle_.Objects().units, mode, slot);
  };
  calls.showCustomGraph = [this] { mnuToolsGraphMultiple->trigger(); };
  calls.showStandardGraph = [this] { mnuToolsGraphSingle_Click(); };
  ShowCustomGraphOptions(*graphState_, graph, lifeCycle_.Objects(), mode, std::move(calls));
}

}  // namespace varnel
