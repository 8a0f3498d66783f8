// The propulsion graph pages drawn on the Qt off-screen surface, read back
// with djpeg.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "reports/ReportTools.h"
#include "platform/DataGrid.h"
#include "graphs/qt/QImageGraphSurface.h"
#include "graphs/results/ResultsGraphFixtures.h"
#include "graphs/results/qt/SaveGraphToFile.h"
#include "reports/ReportPicture.h"
#include "reports/modReportsPropulsion.h"
#include "support/RecordingReportControl.h"
#include "support/TestServices.h"

namespace varnel::test {
namespace {

class ReportGraphPagesTest : public ::testing::Test {
 protected:
  ReportGraphPagesTest() : objects(MakeCalculatedShip()) {
    table.LetColumnCount(49);
    for (int32_t c = 0; c < 49; ++c) table.Column(c).LetHeading("C" + std::to_string(c) + "\r\n[u]");
    graphState.ResetForNewProject(0);
    graphState.GraphKind[1] = 0;
    graphState.SingleGraphSelection[1] = {0, 0, 9};
  }

  ReportState Start(RecordingReportControl& control) {
    ReportState state(control, objects);
    InitializeReportDocument(state, control, objects, "Propulsion");
    CreateReportPage(state, 10);
    return state;
  }

  ScopedTestServices services;
  ProjectObjects objects;
  GraphState graphState;
  clsMVCoordinateGraph graph;
  DataGrid table{"dtbViewEdit"};
  GridHeadingSource headings{table};
  QtGraphPictureReader reader;
  ResultsGraphContext context{.objects = objects, .state = graphState, .graph = graph, .mode = 1,
                              .headings = &headings, .pictureReader = &reader};
  ReportGraphServices graphs{context, [](double w, double h) -> std::unique_ptr<GraphSurface> {
                               return std::make_unique<QImageGraphSurface>(w, h, 15);
                             }};
};

TEST_F(ReportGraphPagesTest, PropulsionGraphPageHoldsA533PixelPicture) {
  RecordingReportControl control;
  ReportState state = Start(control);
  BuildReportGroupPropulsionGraph(state, graphs);
  EXPECT_TRUE(services.errors.errors.empty());
  const RecordedPage& p = control.Page(0);
  ASSERT_EQ(p.images.size(), 1u);
  const RecordedImage& image = p.images[0];
  EXPECT_EQ(DecodedSize(image.path), std::make_pair(533, 533));
  EXPECT_EQ(image.row, 2);
  EXPECT_EQ(image.column, 0);
  EXPECT_EQ(image.span, 10);
  EXPECT_EQ(image.justify, idPLTextJustifyCenter);
  EXPECT_EQ(p.rowHeights[2], 533 * 15 + 150);
  EXPECT_EQ(p.rowHeights[3], 100);
  EXPECT_EQ(p.TextAt(0, 0)->text, "Predicted propulsion");
  EXPECT_EQ(p.TextAt(0, 0)->span, 3);
  ASSERT_EQ(p.boxes.size(), 1u);
  EXPECT_EQ(p.boxes[0].startRow, 1);
  EXPECT_EQ(p.boxes[0].endRow, 3);
  EXPECT_EQ(image.path, GetReportPicturePath(control));
}

TEST_F(ReportGraphPagesTest, CoefficientPagePlacesThePictureBesideTheTable) {
  // The propulsion results table shows KTN for the nozzle series only,
  // whatever a mode window's grid shows.
  const struct {
    int32_t series;
    bool ktnHidden;
    int32_t column, span, ruleColumn;
  } cases[] = {{3, false, 5, 5, 4}, {10, false, 5, 5, 4}, {0, true, 4, 6, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.series);
    objects.propellerSeries->LetSeries(c.series);
    table.Column(37).LetHidden(!c.ktnHidden);
    graph.SetGraphConfiguration(-1, 3);
    RecordingReportControl control;
    ReportState state = Start(control);
    BuildReportGroupPropulsorCoefficientGraph(state, graphs);
    EXPECT_TRUE(services.errors.errors.empty());
    const RecordedPage& p = control.Page(0);
    ASSERT_EQ(p.images.size(), 1u);
    const RecordedImage& image = p.images[0];
    EXPECT_EQ(DecodedSize(image.path), std::make_pair(333, 333));
    EXPECT_EQ(image.row, 4);  // the first curve row
    EXPECT_EQ(image.column, c.column);
    EXPECT_EQ(image.span, c.span);
    EXPECT_EQ(p.TextAt(3, 3)->text, c.ktnHidden ? "EFFO" : "KTN");
    EXPECT_NE(graph.IsLegendEnabled(), 0);  // the legend comes back
    ASSERT_EQ(p.boxes.size(), 4u);
    EXPECT_EQ(p.boxes[2].endColumn, c.ruleColumn);
    // A filler row follows only when the picture is taller than the table.
    const int32_t curveRows = static_cast<int32_t>(p.rowHeights.size()) - 4;
    const double table = p.rowHeights[4] * curveRows - 1;
    const bool filler = 333 * 15 > table;
    EXPECT_EQ(p.TextsInRow(static_cast<int32_t>(p.rowHeights.size()) - 1).empty(), filler);
    EXPECT_EQ(p.boxes[3].endRow, static_cast<int32_t>(p.rowHeights.size()) - 1);
  }
}

TEST_F(ReportGraphPagesTest, NoSpeedsPlacesNoPictureEvenWithAnEarlierFile) {
  RecordingReportControl control;
  {
    ReportState state = Start(control);
    BuildReportGroupPropulsionGraph(state, graphs);  // leaves a picture file
  }
  ASSERT_TRUE(std::filesystem::exists(GetReportPicturePath(control)));
  objects.speedPerformance->LetCount(0);
  services.errors.answers = {0};  // leave
  ReportState state = Start(control);
  BuildReportGroupPropulsionGraph(state, graphs);
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(services.errors.errors[0].location, "creating results datasets and propulsion graph");
  EXPECT_TRUE(control.Page(0).images.empty());

  // Going on past every failing step still places no stale picture.
  services.errors.answers.clear();
  services.errors.fallback = 5;
  ReportState again = Start(control);
  BuildReportGroupPropulsionGraph(again, graphs);
  EXPECT_TRUE(control.Page(0).images.empty());
}

TEST_F(ReportGraphPagesTest, EachControlKeepsItsOwnPicture) {
  RecordingReportControl a, b;
  ReportState stateA = Start(a);
  BuildReportGroupPropulsorCoefficientGraph(stateA, graphs);
  ReportState stateB = Start(b);
  BuildReportGroupPropulsionGraph(stateB, graphs);
  ASSERT_EQ(a.Page(0).images.size(), 1u);
  ASSERT_EQ(b.Page(0).images.size(), 1u);
  EXPECT_NE(a.Page(0).images[0].path, b.Page(0).images[0].path);
  EXPECT_EQ(DecodedSize(a.Page(0).images[0].path), std::make_pair(333, 333));
}

}  // namespace
}  // namespace varnel::test
