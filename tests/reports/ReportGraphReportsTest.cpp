// The graph reports through the assembly, drawn on recording surfaces: the
// resistance graph page, the axis titles from the results tables' layouts,
// and the choice of the propulsion graph page.
#include <cstdio>
#include <filesystem>
#include <memory>

#include "reports/ReportTools.h"
#include "ReportTestSupport.h"
#include "graphs/RecordingSurface.h"
#include "graphs/results/ResultsGraphFixtures.h"
#include "reports/ReportAssembly.h"
#include "reports/ReportGraphPicture.h"
#include "reports/ReportPicture.h"

namespace varnel::test {
namespace {

class ReportGraphReportsTest : public ::testing::Test {
 protected:
  ReportGraphReportsTest() : objects(MakeCalculatedShip()) {
    graphState.ResetForNewProject(0);
    SetReportGraphEnvironment(ReportGraphEnvironment{
        .state = &graphState,
        .graph = [this](int32_t) { return &graph; },
        .makeSurface = [](double w, double h) -> std::unique_ptr<GraphSurface> {
          return std::make_unique<RecordingSurface>(w, h);
        },
        .pictureReader = &reader});
  }
  ~ReportGraphReportsTest() override { SetReportGraphEnvironment({}); }

  ScopedTestServices services;
  ProjectObjects objects;
  GraphState graphState;
  clsMVCoordinateGraph graph;
  GreyPictureReader reader;
  RecordingReportControl control;
};

TEST_F(ReportGraphReportsTest, ResistanceGraphPageHoldsA533PixelPicture) {
  graphState.GraphKind[0] = 0;
  graphState.SingleGraphSelection[0] = {0, 0, 21};  // total resistance over speed
  BuildReportForMode(0, 2, control, objects);
  EXPECT_TRUE(services.errors.errors.empty());
  ASSERT_EQ(control.pages.size(), 1u);
  const RecordedPage& p = control.Page(0);
  EXPECT_EQ(p.TextAt(5, 0)->text, "Analysis parameters");
  const RecordedText* caption = p.FindText("Predicted resistance");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->span, 3);
  ASSERT_EQ(p.images.size(), 1u);
  const RecordedImage& image = p.images[0];
  EXPECT_EQ(image.path, GetReportPicturePath(control));
  EXPECT_EQ(DecodedSize(image.path), std::make_pair(533, 533));
  EXPECT_EQ(image.row, caption->row + 2);
  EXPECT_EQ(image.span, 10);
  EXPECT_EQ(image.justify, idPLTextJustifyCenter);
  EXPECT_EQ(p.rowHeights[static_cast<size_t>(image.row)], 8145);
  EXPECT_EQ(p.rowHeights[static_cast<size_t>(image.row) + 1], 100);
}

TEST_F(ReportGraphReportsTest, AxisTitlesAreTheResultsTablesHeadingsOnOneLine) {
  const std::string speed = "SPEED [" + objects.units->GetUnitSpeedLabel(-1) + "]";
  const ReportResultsHeadings resistance(objects, 0);
  EXPECT_EQ(OneLineHeading(resistance.Heading(0)), speed);
  EXPECT_EQ(OneLineHeading(resistance.Heading(21)),
            "RTOTAL [" + objects.units->GetUnitForceLabel(-1) + "]");
  const ReportResultsHeadings propulsion(objects, 1);
  EXPECT_EQ(OneLineHeading(propulsion.Heading(0)), speed);
  EXPECT_EQ(OneLineHeading(propulsion.Heading(9)),
            "PBPROP [" + objects.units->GetUnitPowerLabel(-1) + "]");
  // KTN only for a nozzle series.
  for (const auto& [series, hidden] : {std::pair{3, false}, {10, false}, {0, true}, {8, true}}) {
    objects.propellerSeries->LetSeries(series);
    EXPECT_EQ(ReportResultsHeadings(objects, 1).ColumnHidden(37), hidden) << series;
  }
  EXPECT_EQ(propulsion.Heading(49), "");
  EXPECT_FALSE(propulsion.ColumnHidden(-1));
}

TEST_F(ReportGraphReportsTest, TheImageRowOfAPictureByItsHeight) {
  EXPECT_EQ(ReportImageRowHeight(14111), 8150);
  EXPECT_EQ(ReportImageRowHeight(533 * 2540.0 / 96.0), 8145);
}

TEST_F(ReportGraphReportsTest, MultiplierAndRatioGraphsRunFromZeroToTwo) {
  graphState.GraphKind[0] = 1;  // the Multiple graph's variables serve
  for (int16_t y : {12, 13}) {
    SCOPED_TRACE(y);
    graphState.MultipleGraphSelection[0] = {0, 0, y};
    graphState.SingleGraphSelection[0] = {0, 0, 21};
    for (int16_t i = 0; i < objects.speedPerformance->count(); ++i) {
      objects.speedPerformance->LetCoefPlaningLkeelLpRatio(0.3 + 0.1 * i, i);
      objects.speedPerformance->LetCoefPlaningHumpSpeedMultiplier(0.9 + 0.05 * i, i);
    }
    RecordingReportControl fresh;
    BuildReportForMode(0, 2, fresh, objects);
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    graph.GetWorldAxisExtents(xMin, yMin, xMax, yMax);
    EXPECT_EQ(yMin, 0);
    EXPECT_EQ(yMax, 2);
  }
}

TEST_F(ReportGraphReportsTest, PropulsionGraphPageOrTheCoefficientPage) {
  const struct {
    int16_t preset;
    int32_t calcType;
    bool coefficients;
  } cases[] = {{9, 0, true}, {9, 3, false}, {2, 0, false}};
  graphState.GraphKind[1] = 0;
  graphState.SingleGraphSelection[1] = {0, 0, 9};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.preset) + "/" + std::to_string(c.calcType));
    graphState.MultipleGraphSelection[1].Preset = c.preset;
    objects.propulsion->LetPropulsorCalcType(c.calcType);
    RecordingReportControl fresh;
    BuildReportForMode(1, 2, fresh, objects);
    ASSERT_EQ(fresh.pages.size(), 1u);
    const RecordedPage& p = fresh.Page(0);
    EXPECT_EQ(p.FindText("Propeller coefficients curve") != nullptr, c.coefficients);
    EXPECT_EQ(p.FindText("Predicted propulsion") != nullptr, !c.coefficients);
    EXPECT_EQ(p.FindText("Analysis parameters") != nullptr, !c.coefficients);
    EXPECT_EQ(p.images.size(), 1u);
  }
}

}  // namespace
}  // namespace varnel::test
