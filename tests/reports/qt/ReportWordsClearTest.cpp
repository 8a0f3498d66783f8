// Every report of both modes stays readable at every page width and height
// the page setups take: built into the real viewer control as the main window's
// report command builds it, exported to PDF and printed (to a PDF file), and
// read back word by word with poppler's pdftotext. No word stands over
// another and every word lies within the page's margins.
#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "PageSetupPoints.h"
#include "PdfPageReading.h"
#include "ReportPdfFixture.h"
#include "graphs/results/ResultsGraphFixtures.h"

namespace varnel::test {
namespace {

const struct ReportKind {
  const char* name;
  int32_t mode, type;
  int16_t propulsionPreset;  // of the propulsion mode's graph: 9 the propeller coefficients
} kReports[] = {{"resistance-data", 0, 1, 0},    {"propulsion-data", 1, 1, 0},
                {"resistance-results", 0, 0, 0}, {"propulsion-results", 1, 0, 0},
                {"resistance-graph", 0, 2, 0},   {"propulsion-graph", 1, 2, 0},
                {"coefficients-graph", 1, 2, 9}};

// The calculated ship with a description, a longer file name and the
// appendage drag calculated by Holtrop's component method.
ProjectObjects ReportedShip() {
  ProjectObjects p = MakeShipWithEngine({10, 12, 14, 16});
  p.project->LetDescription("Coastal ship with its propulsion");
  p.project->LetFileName("CoastalShipPropulsion.mvvl");
  p.resistance->LetAppendageDragEnabled(1);
  p.resistance->LetAppendageDragMethod(5);
  EXPECT_EQ(p.resistance->AppendageDragMethodLabel(p.resistance->AppendageDragMethod()),
            "Holtrop (Component)");
  EXPECT_EQ(BuildResistancePrediction(p), 1) << CalcErrorReport();
  EXPECT_EQ(BuildPropulsionPrediction(p), 1) << CalcErrorReport();
  return p;
}

class ReportWordsClear : public ReportPdfTest {
 protected:
  ReportWordsClear() : ReportPdfTest("report-widths") {}
};

TEST_F(ReportWordsClear, NoWordStandsOverAnotherOrOutsideTheMarginsAtAnyPageSize) {
  ASSERT_TRUE(ToolInstalled("pdftotext", "poppler-utils"));
  const ProjectObjects objects = ReportedShip();
  for (const PageSetupCase& page : kPageSetups) {
    UsePage(page.page);
    const double left = PointsOfMargin(page.page, page.page.marginLeft);
    const double right = PaperWidthPoints(page.page) - PointsOfMargin(page.page, page.page.marginRight);
    const double top = PointsOfMargin(page.page, page.page.marginTop);
    const double bottom = PaperHeightPoints(page.page) - PointsOfMargin(page.page, page.page.marginBottom);
    for (const ReportKind& report : kReports) {
     // Results as calculated, and results not calculated for the data (the
     // first page says so).
     for (const bool current : {true, false}) {
      SCOPED_TRACE(std::string(report.name) + " " + page.name + (current ? "" : " not calculated"));
      graphState.MultipleGraphSelection[1].Preset = report.propulsionPreset;
      Show(report.mode, report.type, objects, current);
      ASSERT_TRUE(services.errors.errors.empty());
      const std::string stem = std::string(report.name) + "-" + page.name + (current ? "" : "-stale");
      for (const std::string& pdf : {Exported(stem + ".pdf"), Printed(stem + "-printed.pdf")}) {
        SCOPED_TRACE(pdf);
        const std::vector<PdfWord> words = PdfWords(pdf);
        ASSERT_FALSE(words.empty());
        for (const std::string& overlap : OverlappingWords(words)) ADD_FAILURE() << overlap;
        for (const PdfWord& word : words) {
          const bool within = word.xMin >= left - 0.5 && word.xMax <= right + 0.5 &&
                              word.yMin >= top - 0.5 && word.yMax <= bottom + 0.5;
          EXPECT_TRUE(within) << "outside the margins: " << Described(word);
        }
        const std::vector<QImage> pages = DrawnPages(pdf, pdf + "-drawn", 36);
        ASSERT_FALSE(pages.empty());
        const std::vector<std::string> ink = InkOutsideTheMargins(pages, left, right, top, bottom, 36);
        EXPECT_TRUE(ink.empty()) << ink.size() << " rows, the first " << ink.front();
      }
     }
    }
  }
}

}  // namespace
}  // namespace varnel::test
