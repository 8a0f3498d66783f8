// Report pages built through the real viewer control and exported to PDF,
// checked with qpdf and poppler's tools.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "reports/ReportTools.h"
#include "core/modMVAllData.h"
#include "graphs/qt/QImageGraphSurface.h"
#include "graphs/results/ResultsGraphFixtures.h"
#include "graphs/results/qt/SaveGraphToFile.h"
#include "platform/ProgramVersion.h"
#include "reports/modReportsData.h"
#include "reports/modReportsPropulsion.h"
#include "reports/qt/PelloraReportControl.h"
#include "support/TestServices.h"
#include "viewer/library/Pellora.h"

namespace varnel::test {
namespace {

class PelloraReportControlTest : public ::testing::Test {
 protected:
  PelloraReportControlTest() {
    services.clock.now = DateTime{2024, 3, 5, 14, 7, 0};
    InitializeAllData("/opt/varnel/VarnelDesk", "VarnelDesk", NumberLocale{});
    SetProgramVersion({3, 1, 7});
  }
  std::string Export(const std::string& name) {
    const std::string path = (dir.path() / name).string();
    widget.PL_SaveAs(idPLExportMenuPDF, path);
    return path;
  }

  ScopedTestServices services;
  TempDir dir;
  Pellora widget;
  PelloraReportControl control{widget, &widget};
};

TEST_F(PelloraReportControlTest, HeaderHullEnvironmentAndFooterPageExportsToPdf) {
  ASSERT_TRUE(ToolInstalled("qpdf", "qpdf"));
  ASSERT_TRUE(ToolInstalled("pdftotext", "poppler-utils"));
  ProjectObjects objects = MakeProjectObjects();
  objects.project->LetProjectID("PX-12");
  objects.hull->LetHullConfigType(clsMVHull::kCatamaran);
  objects.hull->LetBowShapeFactor(-0.6);
  objects.environment->LetShallowWaterType(1);
  ReportState state(control, objects);
  InitializeReportDocument(state, control, objects, "Resistance");
  CreateReportPage(state, 10);
  AddReportHeader(state);
  BuildReportGroupHullData(state);
  BuildReportGroupEnvironmentData(state);
  AddReportFooter(state);
  ShowReportPreview(state);

  const std::string pdf = Export("page.pdf");
  const auto [check, checkStatus] = RunTool("qpdf --check '" + pdf + "'");
  EXPECT_EQ(checkStatus, 0) << check;
  const auto [text, textStatus] = RunTool("pdftotext -layout '" + pdf + "' -");
  ASSERT_EQ(textStatus, 0) << text;
  for (const char* wanted : {"Report ID20240305-1407", "Project ID", "Hull data", "[BTK flow]",
                             "Environment data", "Restricted channel", "3.01.0007"})
    EXPECT_NE(text.find(wanted), std::string::npos) << wanted << "\n" << text;
}

TEST_F(PelloraReportControlTest, GraphPagePdfHoldsOneImageOfItsPixelSize) {
  ASSERT_TRUE(ToolInstalled("pdfimages", "poppler-utils"));
  ASSERT_TRUE(ToolInstalled("pdftoppm", "poppler-utils"));
  ProjectObjects objects = MakeCalculatedShip();
  GraphState graphState;
  graphState.ResetForNewProject(0);
  graphState.SingleGraphSelection[1] = {0, 0, 9};
  clsMVCoordinateGraph graph;
  QtGraphPictureReader reader;
  ResultsGraphContext context{.objects = objects, .state = graphState, .graph = graph, .mode = 1,
                              .headings = nullptr, .pictureReader = &reader};
  ReportGraphServices graphs{context, [](double w, double h) -> std::unique_ptr<GraphSurface> {
                               return std::make_unique<QImageGraphSurface>(w, h, 15);
                             }};
  ReportState state(control, objects);
  InitializeReportDocument(state, control, objects, "Propulsion");
  CreateReportPage(state, 10);
  BuildReportGroupPropulsionGraph(state, graphs);
  EXPECT_TRUE(services.errors.errors.empty());

  const std::string pdf = Export("graph.pdf");
  const auto [list, listStatus] = RunTool("pdfimages -list '" + pdf + "'");
  ASSERT_EQ(listStatus, 0) << list;
  int images = 0;
  for (size_t at = list.find("533   533"); at != std::string::npos; at = list.find("533   533", at + 1))
    ++images;
  EXPECT_EQ(images, 1) << list;
  const auto [render, renderStatus] =
      RunTool("pdftoppm -r 20 -png '" + pdf + "' '" + (dir.path() / "graph").string() + "'");
  EXPECT_EQ(renderStatus, 0) << render;
}

TEST_F(PelloraReportControlTest, AGraphInAnotherControlLeavesThisControlsPicture) {
  ASSERT_TRUE(ToolInstalled("pdfimages", "poppler-utils"));
  ProjectObjects objects = MakeCalculatedShip();
  objects.propellerSeries->LetSeries(3);
  GraphState graphState;
  graphState.ResetForNewProject(0);
  graphState.SingleGraphSelection[1] = {0, 0, 9};
  clsMVCoordinateGraph graph;
  QtGraphPictureReader reader;
  ResultsGraphContext context{.objects = objects, .state = graphState, .graph = graph, .mode = 1,
                              .headings = nullptr, .pictureReader = &reader};
  ReportGraphServices graphs{context, [](double w, double h) -> std::unique_ptr<GraphSurface> {
                               return std::make_unique<QImageGraphSurface>(w, h, 15);
                             }};
  ReportState a(control, objects);
  InitializeReportDocument(a, control, objects, "Propulsion");
  CreateReportPage(a, 10);
  BuildReportGroupPropulsorCoefficientGraph(a, graphs);

  Pellora otherWidget;
  PelloraReportControl other{otherWidget, &otherWidget};
  ReportState b(other, objects);
  InitializeReportDocument(b, other, objects, "Propulsion");
  CreateReportPage(b, 10);
  BuildReportGroupPropulsionGraph(b, graphs);
  EXPECT_TRUE(services.errors.errors.empty());

  const std::string pdf = Export("a.pdf");
  const auto [list, status] = RunTool("pdfimages -list '" + pdf + "'");
  ASSERT_EQ(status, 0) << list;
  EXPECT_NE(list.find("333   333"), std::string::npos) << list;
  EXPECT_EQ(list.find("533   533"), std::string::npos) << list;
}

}  // namespace
}  // namespace varnel::test
