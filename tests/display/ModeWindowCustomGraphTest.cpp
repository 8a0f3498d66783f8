// The custom graph on the real screen with a compare file and its legend:
// the mode window draws the project's custom graph object, the one the
// compare file's series and the legend go into and the one the save
// command and the reports draw, so the screen shows the compare file.
#include <QAction>
#include <QLabel>
#include <QPixmap>

#include "display/ModeWindowDisplayFixture.h"
#include "graphs/qt/QImageGraphSurface.h"
#include "graphs/results/ProjectGraphsHolder.h"
#include "graphs/results/ResultsGraphContext.h"
#include "graphs/results/modGraphs.h"
#include "model/ProjectFile.h"
#include "model/clsMVHull.h"
#include "model/clsMVProject.h"
#include "platform/modMVDataTable.h"
#include "ui/frmModeResistance.h"

namespace varnel::test {
namespace {

using ModeWindowCustomGraph = ModeWindowDisplayTest;

// The resistance graph drawn on `graph` at the size of the window's picture.
QImage DrawnWith(ProjectLifeCycle& life, GraphState& state, clsMVCoordinateGraph& graph, IModeWindow& mode,
                 QSize size) {
  const GridScreenMetrics& metrics = CurrentGridScreenMetrics();
  QImageGraphSurface surface(size.width() * metrics.twipsPerPixelX, size.height() * metrics.twipsPerPixelY,
                             metrics.twipsPerPixelX);
  GridHeadingSource headings(*mode.ResultsTable());
  ResultsGraphContext context{.objects = life.Objects(), .state = state, .graph = graph, .mode = 0,
                              .headings = &headings};
  const GraphSelection& selection = state.MultipleGraphSelection[0];
  PlotResistanceResultsGraph(context, surface, selection.XCode, selection.YCode, false, true);
  return surface.Image().convertToFormat(QImage::Format_RGB32);
}

TEST_F(ModeWindowCustomGraph, ShowsTheCompareFileAndTheLegend) {
  ASSERT_TRUE(Open());
  window->mnuAnalysisCalculate->trigger();
  ProjectGraphs* graphs = OpenProjectGraphs(life);
  ASSERT_NE(graphs, nullptr);
  clsMVCoordinateGraph& custom = *graphs->MultipleGraphs[0];

  // The compare file: the project as it is; then a heavier ship is predicted.
  const std::string compare = Path("lighter.mvvl");
  ASSERT_TRUE(SaveProjectFile(compare, life.Open(), life.TaskList()).Saved());
  life.Objects().hull->LetDisplacement(life.Objects().hull->Displacement() * 1.4);
  window->mnuAnalysisCalculate->trigger();

  // What the custom graph options window leaves after a compare file was
  // chosen for slot 1 and the legend switched on, and its OK's reading of
  // the compare file.
  CustomGraphSlotSettings& compareSlots = graphState.CustomGraphSlots[0];
  compareSlots.SlotOn[0] = compareSlots.SlotLineOn[0] = compareSlots.SlotMarkersOn[0] = 1;
  compareSlots.CompareFilesOn = 1;
  compareSlots.SlotFile[1] = compare;
  compareSlots.SlotOn[1] = 1;
  compareSlots.SlotLineStyle[1] = 0;
  compareSlots.SlotLineOn[1] = 1;
  compareSlots.SlotMarkersOn[1] = 1;
  custom.SetGraphConfiguration(1, 2);
  custom.SetLegendData(0, "[" + life.Objects().project->FileName() + "]", "", -1, -1);
  custom.SetLegendData(1, "lighter.mvvl", "", -1, -1);
  graphState.OverlaysLoaded = true;
  window->ReadGraphOverlay(1);
  window->mnuToolsGraphMultiple->trigger();
  QApplication::processEvents();
  ASSERT_EQ(graphState.GraphKind[0], 1);

  auto* resistance = dynamic_cast<IModeResistanceWindow*>(&Resistance());
  ASSERT_NE(resistance, nullptr);
  const QImage shown = resistance->GraphPicture().convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(shown.isNull());
  SaveScreenshot(*window, QStringLiteral("CustomGraphWithCompareFile.png"));
  QLabel* picture = Resistance().ShownGraph();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32), shown);

  // The screen is the project's custom graph as the save command and the
  // reports draw it, and not the graph without the compare file and legend.
  EXPECT_EQ(DrawnWith(life, graphState, custom, Resistance(), shown.size()), shown);
  clsMVCoordinateGraph without;
  EXPECT_NE(DrawnWith(life, graphState, without, Resistance(), shown.size()), shown);
}

}  // namespace
}  // namespace varnel::test
