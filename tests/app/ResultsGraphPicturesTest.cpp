// The results graphs of the assembled program as the user sees and keeps
// them: the mode window's graph, the picture of the Active graph report and
// the saved graph picture. Each is saved in the build tree to be looked at.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "CoastalShipFixture.h"
#include "ProgramWindowFixture.h"
#include "graphs/GraphFixtures.h"
#include "graphs/RecordingSurface.h"
#include "graphs/qt/QImageGraphSurface.h"
#include "graphs/results/ProjectGraphsHolder.h"
#include "graphs/results/modGraphs.h"
#include "platform/modMVDataTable.h"
#include "reports/ReportTools.h"
#include "ui/GraphOverlays.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

using test::WriteFixtureWith;

std::string InBuildTree(const std::string& name) {
  return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromStdString(name)).toStdString();
}

// The first picture of a PDF file, as a PNG file in the build tree.
QImage FirstPictureOf(const std::string& pdf, const std::string& name) {
  const std::string prefix = InBuildTree(name);
  const auto [output, status] = test::RunTool("pdfimages -png -f 1 -l 1 '" + pdf + "' '" + prefix + "'");
  EXPECT_EQ(status, 0) << "pdfimages (package poppler-utils): " << output;
  return QImage(QString::fromStdString(prefix + "-000.png"));
}

// Pixels close to a Windows colour (red in the low byte); a JPEG picture
// needs a wider `tolerance` than a lossless one.
int PixelsOfColour(const QImage& image, int32_t windowsColour, int tolerance = 40) {
  const QColor want(windowsColour & 0xFF, windowsColour >> 8 & 0xFF, windowsColour >> 16 & 0xFF);
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - want.red()) + std::abs(c.green() - want.green()) +
              std::abs(c.blue() - want.blue()) < tolerance)
        ++count;
    }
  return count;
}

class ResultsGraphPictures : public test::ProgramWindowTest {
 protected:
  IModeWindow& Shown(int32_t mode) {
    return mode == 1 ? window->ModePropulsion() : window->ModeResistance();
  }
  QImage Screen(int32_t mode) {
    QApplication::processEvents();
    QLabel* picture = Shown(mode).ShownGraph();
    if (picture == nullptr) return {};
    return picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  }
  ResultsGraphContext Context(clsMVCoordinateGraph& graph, int32_t mode, GridHeadingSource& headings) {
    return ResultsGraphContext{.objects = life.Objects(), .state = graphState, .graph = graph, .mode = mode,
                               .headings = &headings};
  }
  int32_t Plot(ResultsGraphContext& context, GraphSurface& surface) {
    const size_t m = static_cast<size_t>(context.mode);
    const GraphSelection& selection = graphState.GraphKind[m] == 1 ? graphState.MultipleGraphSelection[m]
                                                                   : graphState.SingleGraphSelection[m];
    return context.mode == 1
               ? PlotPropulsionResultsGraph(context, surface, selection.XCode, selection.YCode, false, true)
               : PlotResistanceResultsGraph(context, surface, selection.XCode, selection.YCode, false, true);
  }
  // The mode's graph drawn on a picture of the screen's size with `graph`.
  QImage DrawnWith(clsMVCoordinateGraph& graph, int32_t mode, QSize size) {
    const GridScreenMetrics& metrics = CurrentGridScreenMetrics();
    QImageGraphSurface surface(size.width() * metrics.twipsPerPixelX, size.height() * metrics.twipsPerPixelY,
                               metrics.twipsPerPixelX);
    GridHeadingSource headings(*Shown(mode).ResultsTable());
    ResultsGraphContext context = Context(graph, mode, headings);
    Plot(context, surface);
    return surface.Image().convertToFormat(QImage::Format_RGB32);
  }
  // The Active graph report saved as PDF; its picture.
  QImage ReportPicture(const std::string& name) {
    window->mnuToolsReportGraph->trigger();
    const std::string pdf = Path(name + ".pdf");
    dialogs.Choose(pdf, 0);
    window->mnuToolsReportSaveAs->trigger();
    return FirstPictureOf(pdf, name);
  }
  // The graph saved as a bitmap file (and a PNG copy).
  QImage SavedPicture(const std::string& name) {
    const std::string path = InBuildTree(name + ".bmp");
    dialogs.Choose(path, 1);
    window->mnuToolsGraphSaveAs->trigger();
    QImage saved(QString::fromStdString(path));
    saved.save(QString::fromStdString(InBuildTree(name + ".png")));  // to be looked at
    return saved;
  }
};

// The resistance graph in lbf (with a drag margin entered, so the total
// drag's axis runs to 100,000 in steps of 25,000): the gridlines at 25,000 and 75,000
// read as themselves on the screen and in the Active graph report.
TEST_F(ResultsGraphPictures, ForceLabelsReadAsTheirGridlines) {
  ASSERT_NO_FATAL_FAILURE(WriteFixtureWith(
      Path("coastal.mvvl"), {{"\"Force\": \"kN\"", "\"Force\": \"lbf\""},
                             {"\"MarginDragEnabled\": \"Off\"", "\"MarginDragEnabled\": \"Enter\""},
                             {"\"DragMargin\": [0,0,0,0,0]", "\"DragMargin\": [1500,2500,4000,6500,12000]"}}));
  OpenProject(Path("coastal.mvvl"));
  window->mnuAnalysisCalculate->trigger();
  const QImage screen = Screen(0);
  ASSERT_FALSE(screen.isNull());
  ProjectGraphs* graphs = OpenProjectGraphs(life);
  ASSERT_NE(graphs, nullptr);
  clsMVCoordinateGraph& graph = *graphs->CoordinateGraph;
  EXPECT_EQ(DrawnWith(graph, 0, screen.size()), screen);  // the screen shows this drawing

  RecordingSurface recording(screen.width() * 15.0, screen.height() * 15.0, 15);
  GridHeadingSource headings(*Shown(0).ResultsTable());
  ResultsGraphContext context = Context(graph, 0, headings);
  ASSERT_EQ(Plot(context, recording), 1);
  const auto texts = test::PrintedTexts(recording);
  std::string printed;
  for (const std::string& text : texts) printed += text + " | ";
  for (const char* label : {"0.0", "0.25e+5", "0.50e+5", "0.75e+5", "1.00e+5", "RTOTAL [lbf]"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label << " in " << printed;
  test::SaveScreenshot(*window, "ResistanceGraphInPoundsForce.png");

  const QImage report = ReportPicture("ResistanceGraphReportInPoundsForce");
  EXPECT_FALSE(report.isNull());
  EXPECT_TRUE(services.errors.errors.empty());
}

// After the pitch map, an ordinary preset shows only its own curve (and the
// compare file's) on the screen, in the report picture and in the saved
// picture: no pitch map line (cornflower blue) is left anywhere.
TEST_F(ResultsGraphPictures, APresetAfterThePitchMapShowsNothingOfIt) {
  fs::copy_file(test::kCoastalShipFixture, Path("coastal.mvvl"));
  ASSERT_NO_FATAL_FAILURE(WriteFixtureWith(
      Path("sister.mvvl"), {{"\"PowerBrakePerProp\": [0,0,0,0,0]", "\"PowerBrakePerProp\": [250,420,700,1100,1650]"}}));
  OpenProject(Path("coastal.mvvl"));
  window->mnuAnalysisCalculate->trigger();
  window->mnuViewPropulsion->trigger();
  window->mnuAnalysisCalculate->trigger();
  CustomGraphSlotSettings& compare = graphState.CustomGraphSlots[1];
  compare.SlotOn[0] = compare.SlotLineOn[0] = compare.SlotMarkersOn[0] = 1;
  compare.CompareFilesOn = 1;
  compare.SlotFile[1] = Path("sister.mvvl");
  compare.SlotOn[1] = compare.SlotLineOn[1] = compare.SlotMarkersOn[1] = 1;
  ProjectGraphs* graphs = OpenProjectGraphs(life);
  ASSERT_NE(graphs, nullptr);
  clsMVCoordinateGraph& custom = *graphs->MultipleGraphs[1];
  // What the options window's file button and OK do.
  SetCompareSlotLegend(graphState, custom, 1, 1, "sister.mvvl");
  AddGraphOverlay(graphState, custom, *life.Objects().units, 1, 1);
  custom.SetGraphConfiguration(1, 0);

  ShowCustomGraphPreset(10, 8, 9);  // [Pitch map]
  const QImage pitchMap = Screen(1);
  test::SaveScreenshot(*window, "PitchMapPreset.png");
  EXPECT_GT(PixelsOfColour(pitchMap, kGraphCornflowerBlue), 500);
  EXPECT_GT(PixelsOfColour(ReportPicture("PitchMapReport"), kGraphCornflowerBlue, 60), 300);

  custom.SetGraphConfiguration(1, 0);  // the pitch map hid the legend; shown again
  ShowCustomGraphPreset(3, 0, 9);      // SPEED:PBPROP
  const QImage screen = Screen(1);
  test::SaveScreenshot(*window, "SpeedPowerAfterPitchMap.png");
  EXPECT_EQ(PixelsOfColour(screen, kGraphCornflowerBlue), 0);
  EXPECT_GT(PixelsOfColour(screen, kGraphBrickRed), 100);  // the compare file's curve
  clsMVCoordinateGraph alone;
  alone.SetGraphConfiguration(1, 0);
  EXPECT_EQ(DrawnWith(alone, 1, screen.size()), screen);
  EXPECT_EQ(custom.GetLegendLabel(1), "sister.mvvl");

  const QImage saved = SavedPicture("SpeedPowerSavedAfterPitchMap");
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(PixelsOfColour(saved, kGraphCornflowerBlue), 0);
  EXPECT_GT(PixelsOfColour(saved, kGraphBrickRed), 100);
  const QImage report = ReportPicture("SpeedPowerReportAfterPitchMap");
  ASSERT_FALSE(report.isNull());
  EXPECT_LT(PixelsOfColour(report, kGraphCornflowerBlue, 60), 10);
  EXPECT_GT(PixelsOfColour(report, kGraphBrickRed, 90), 100);

  // The speed labels of the engine load stay off the efficiency markers.
  ShowCustomGraphPreset(5, 8, 9);  // [Engine load]
  test::SaveScreenshot(*window, "EngineLoadPreset.png");
  ShowCustomGraphPreset(8, 0, 12);  // [Confidence: EFFO]
  const QImage efficiency = Screen(1);
  test::SaveScreenshot(*window, "EfficiencyConfidenceAfterEngineLoad.png");
  clsMVCoordinateGraph fresh;
  fresh.SetGraphConfiguration(custom.IsLegendEnabled(), custom.GetLegendPosition());
  EXPECT_EQ(DrawnWith(fresh, 1, efficiency.size()), efficiency);
  EXPECT_TRUE(services.errors.errors.empty());
}

}  // namespace
}  // namespace varnel
