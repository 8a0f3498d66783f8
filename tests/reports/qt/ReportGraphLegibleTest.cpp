// A graph report's picture on the smallest pages the page setups take (A4
// portrait with 12 cm top and bottom margins, A4 landscape with 8 cm all
// round) stays legible: no tick label of the picture stands over another,
// and no text of it is under 7 points on the exported PDF page. The texts
// are those the graph printed on its surface, boxed by the surface's own
// measures; the picture's size on the page is read from the PDF with
// poppler's pdfimages (its pixels per inch there).
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "PageSetupPoints.h"
#include "PdfPageReading.h"
#include "ReportPdfFixture.h"
#include "graphs/clsMVCoordinateGraph.h"
#include "graphs/qt/QImageGraphSurface.h"
#include "graphs/results/ResultsGraphFixtures.h"
#include "graphs/results/qt/SaveGraphToFile.h"

namespace varnel::test {
namespace {

struct PrintedText {
  std::string text;
  double left, top, width, height, points;
  int32_t orientation;
};

// The program's report graph surface, noting every text it prints.
class TextRecordingSurface final : public QImageGraphSurface {
 public:
  TextRecordingSurface(double width, double height, std::vector<PrintedText>& texts)
      : QImageGraphSurface(width, height, 15), texts_(texts) {}
  void Print(const std::string& text, int32_t orientation) override {
    texts_.push_back({text, CurrentX, CurrentY, TextWidth(text), TextHeight(text), FontSize, orientation});
    QImageGraphSurface::Print(text, orientation);
  }

 private:
  std::vector<PrintedText>& texts_;
};

// The pixels per inch of the PDF's only picture, as placed on its page.
double PicturePixelsPerInch(const std::string& pdf) {
  const auto [list, status] = RunTool("pdfimages -list '" + pdf + "'");
  EXPECT_EQ(status, 0) << list;
  std::istringstream lines(list);
  std::string line;
  std::getline(lines, line);  // the column names
  std::getline(lines, line);  // the rule
  std::vector<double> ppi;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::vector<std::string> f{std::istream_iterator<std::string>(fields), {}};
    if (f.size() > 13) ppi.push_back(std::stod(f[12]));
  }
  EXPECT_EQ(ppi.size(), 1u) << list;
  return ppi.empty() ? 0 : ppi[0];
}

// Pairs of tick labels whose boxes overlap.
std::vector<std::string> OverlappingLabels(const std::vector<PrintedText>& labels) {
  std::vector<std::string> found;
  for (size_t i = 0; i < labels.size(); ++i)
    for (size_t j = i + 1; j < labels.size(); ++j) {
      const PrintedText& a = labels[i];
      const PrintedText& b = labels[j];
      const bool across = a.left < b.left + b.width && b.left < a.left + a.width;
      const bool down = a.top < b.top + b.height && b.top < a.top + a.height;
      if (across && down) found.push_back("\"" + a.text + "\" and \"" + b.text + "\"");
    }
  return found;
}

const struct {
  const char* name;
  int32_t mode;
  int16_t propulsionPreset;  // 9: the propeller coefficients page
} kGraphReports[] = {{"resistance-graph", 0, 0}, {"propulsion-graph", 1, 0}, {"coefficients-graph", 1, 9}};

const PageSetupCase kSmallestPages[] = {
    {"A4Portrait12cmTopAndBottom", {7, 1, 9, 12, 12, 2, 2}},
    {"A4Landscape8cmAllRound", {7, 2, 9, 8, 8, 8, 8}},
};

class ReportGraphLegible : public ReportPdfTest {
 protected:
  ReportGraphLegible() : ReportPdfTest("report-graphs-legible") {
    SetReportGraphEnvironment(ReportGraphEnvironment{
        .state = &graphState,
        .graph = [this](int32_t) { return &graph; },
        .makeSurface = [this](double width, double height) -> std::unique_ptr<GraphSurface> {
          drawings.emplace_back();
          return std::make_unique<TextRecordingSurface>(width, height, drawings.back());
        },
        .pictureReader = &reader});
  }

  QtGraphPictureReader reader;
  // The texts of every surface made, in order: the last one is the picture.
  std::vector<std::vector<PrintedText>> drawings;
};

TEST_F(ReportGraphLegible, TickLabelsStandApartAndNoTextIsUnder7PointsOnTheSmallestPages) {
  ASSERT_TRUE(ToolInstalled("pdfimages", "poppler-utils"));
  const ProjectObjects objects = MakeCalculatedShip({10, 12, 14, 16, 18, 20});
  for (const PageSetupCase& page : kSmallestPages) {
    UsePage(page.page);
    for (const auto& report : kGraphReports) {
      SCOPED_TRACE(std::string(report.name) + " " + page.name);
      graphState.MultipleGraphSelection[1].Preset = report.propulsionPreset;
      drawings.clear();
      Show(report.mode, 2, objects);
      ASSERT_TRUE(services.errors.errors.empty());
      ASSERT_FALSE(drawings.empty());
      const std::vector<PrintedText>& picture = drawings.back();
      const double ppi = PicturePixelsPerInch(Exported(std::string(report.name) + "-" + page.name + ".pdf"));
      ASSERT_GT(ppi, 0);
      std::vector<PrintedText> labels;
      for (const PrintedText& text : picture) {
        // A point of the drawing is a 96th of an inch's pixel times 72 / 96;
        // on the page it is that pixel at the picture's pixels per inch.
        const double printed = text.points * 96 / ppi;
        EXPECT_GE(printed, 7 - 1e-9) << "\"" << text.text << "\" at " << printed << " pt";
        if (text.orientation == 0 && text.points == clsMVCoordinateGraph::kTickLabelFontSize)
          labels.push_back(text);
      }
      EXPECT_GE(labels.size(), 2u) << "the axes carry no labels";
      for (const std::string& overlap : OverlappingLabels(labels)) ADD_FAILURE() << overlap;
    }
  }
}

}  // namespace
}  // namespace varnel::test
