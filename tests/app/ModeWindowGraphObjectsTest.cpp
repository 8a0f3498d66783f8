// Both mode windows draw the open project's graph objects: the custom graph
// whose legend the custom graph options set (and into which compare files
// go) is what the screen shows, as the graph file and the reports draw it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPixmap>

#include "app/frmVarnel.h"
#include "graphs/GraphState.h"
#include "graphs/qt/QImageGraphSurface.h"
#include "graphs/results/ResultsGraphContext.h"
#include "graphs/results/modGraphs.h"
#include "model/ProjectLifeCycle.h"
#include "model/clsMVProject.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "platform/modMVDataTable.h"
#include "shell/ModeWindow.h"
#include "shell/modMVInterfaceTheme.h"
#include "support/TestServices.h"
#include "support/qt/ProgramMainWindowAssembly.h"
#include "ui/UiTestSupport.h"

#include <filesystem>

namespace varnel {
namespace {

QImage DrawnWith(ProjectLifeCycle& life, GraphState& state, clsMVCoordinateGraph& graph, IModeWindow& window,
                 int32_t mode, QSize size) {
  const GridScreenMetrics& metrics = CurrentGridScreenMetrics();
  QImageGraphSurface surface(size.width() * metrics.twipsPerPixelX, size.height() * metrics.twipsPerPixelY,
                             metrics.twipsPerPixelX);
  GridHeadingSource headings(*window.ResultsTable());
  ResultsGraphContext context{.objects = life.Objects(), .state = state, .graph = graph, .mode = mode,
                              .headings = &headings};
  const GraphSelection& selection = state.MultipleGraphSelection[static_cast<size_t>(mode)];
  if (mode == 1)
    PlotPropulsionResultsGraph(context, surface, selection.XCode, selection.YCode, false, true);
  else
    PlotResistanceResultsGraph(context, surface, selection.XCode, selection.YCode, false, true);
  return surface.Image().convertToFormat(QImage::Format_RGB32);
}

class ModeWindowGraphObjects : public testing::Test {
 protected:
  void SetUp() override {
    window.Assemble(life, graphState);
    window->show();
  }
  void TearDown() override { window.TakeApart(); }

  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  test::TempDir dir;
  test::ScriptedFileDialogs dialogs;
  GraphState graphState;
  ProjectLifeCycle life;
  test::AssembledMainWindow window;
};

TEST_F(ModeWindowGraphObjects, TheCustomGraphOnScreenIsTheProjectsInBothModes) {
  const std::string path = (dir.path() / "coastal.mvvl").string();
  std::filesystem::copy_file(std::string(VARNEL_TEST_DATA_DIR) + "/app/CoastalShipPropulsion.mvvl", path);
  dialogs.Choose(path, 0);
  window->mnuFileOpen->trigger();
  window->mnuAnalysisCalculate->trigger();
  for (int32_t mode : {0, 1}) {
    if (mode == 1) {
      window->mnuViewPropulsion->trigger();
      window->mnuAnalysisCalculate->trigger();
    }
    IModeWindow& shown = mode == 1 ? window->ModePropulsion() : window->ModeResistance();
    ProjectGraphs* graphs = OpenProjectGraphs(life);
    ASSERT_NE(graphs, nullptr);
    clsMVCoordinateGraph& custom = *graphs->MultipleGraphs[static_cast<size_t>(mode)];
    // The options window's legend switch and the active project's label.
    CustomGraphSlotSettings& slotSettings = graphState.CustomGraphSlots[static_cast<size_t>(mode)];
    slotSettings.SlotOn[0] = slotSettings.SlotLineOn[0] = slotSettings.SlotMarkersOn[0] = 1;
    custom.SetGraphConfiguration(1, 2);
    custom.SetLegendData(0, "[" + life.Objects().project->FileName() + "]", "", -1, -1);
    graphState.OverlaysLoaded = true;
    window->mnuToolsGraphMultiple->trigger();
    QApplication::processEvents();
    ASSERT_EQ(graphState.GraphKind[static_cast<size_t>(mode)], 1) << mode;

    QLabel* picture = shown.ShownGraph();
    ASSERT_NE(picture, nullptr);
    const QImage screen = picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(screen.isNull()) << mode;
    EXPECT_EQ(DrawnWith(life, graphState, custom, shown, mode, screen.size()), screen) << mode;
    clsMVCoordinateGraph withoutLegend;
    EXPECT_NE(DrawnWith(life, graphState, withoutLegend, shown, mode, screen.size()), screen) << mode;
    test::SaveScreenshot(*window, QStringLiteral("CustomGraphLegend-%1.png").arg(mode));
  }
}

}  // namespace
}  // namespace varnel
