// Whole reports built by the assembly into the real viewer control,
// exported to PDF and read back with qpdf and poppler's tools.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "reports/ReportTools.h"
#include "core/ErrorTrap.h"
#include "core/modMVAllData.h"
#include "graphs/results/ResultsGraphFixtures.h"
#include "platform/ProgramVersion.h"
#include "platform/ReportSettings.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "platform/modMVSystemUtilities.h"
#include "reports/ReportAssembly.h"
#include "reports/qt/PelloraReportControl.h"
#include "reports/qt/ReportGraphSurfaces.h"
#include "support/BuildTreeFile.h"
#include "viewer/library/Pellora.h"

namespace varnel::test {
namespace {

class ReportAssemblyEndToEndTest : public ::testing::Test {
 protected:
  ReportAssemblyEndToEndTest() {
    services.clock.now = DateTime{2024, 3, 5, 14, 7, 0};
    InitializeAllData("/opt/varnel/VarnelDesk", "VarnelDesk", NumberLocale{});
    SetProgramVersion({3, 1, 7});
    graphState.ResetForNewProject(0);
    InstallQtReportGraphEnvironment(graphState, [this](int32_t) { return &graph; });
    widget.resize(900, 700);
  }
  ~ReportAssemblyEndToEndTest() override { SetReportGraphEnvironment({}); }

  // The report built as the main window's report command does: one error
  // step, then the preview.
  void Show(int32_t mode, int32_t type, const ProjectObjects& objects) {
    RunStep("showing report", [&] { BuildReportForMode(mode, type, control, objects); });
    ShowReportPreview(control);
  }
  std::string ExportText(const std::string& name) {
    const std::string path = (dir.path() / name).string();
    widget.PL_SaveAs(idPLExportMenuPDF, path);
    const auto [check, checkStatus] = RunTool("qpdf --check '" + path + "'");
    EXPECT_EQ(checkStatus, 0) << check;
    const auto [text, textStatus] = RunTool("pdftotext -layout '" + path + "' -");
    EXPECT_EQ(textStatus, 0) << text;
    return text;
  }
  void StoreSymbolsPage(const char* text) {
    SaveRegistryString(ProgramSettingsKey("Report"), "ShowSymbolsValuesPage", text);
    SetQueryReportSettings();
  }

  ScopedPlatformEnvironment env;
  ScopedTestServices services;
  TempDir dir;
  GraphState graphState;
  clsMVCoordinateGraph graph;
  Pellora widget;
  PelloraReportControl control{widget, &widget};
};

TEST_F(ReportAssemblyEndToEndTest, ShortResistanceReportAsPdf) {
  ExpectTool("qpdf", "qpdf");
  ExpectTool("pdftotext", "poppler-utils");
  const ProjectObjects objects = MakeCalculatedShip();
  Show(0, 0, objects);
  EXPECT_TRUE(services.errors.errors.empty());
  const std::string text = ExportText("short.pdf");
  for (const char* wanted : {"Analysis parameters", "Prediction method check [",
                             "RESISTANCE AND EFFECTIVE POWER", "Report ID"})
    EXPECT_NE(text.find(wanted), std::string::npos) << wanted << "\n" << text;
}

TEST_F(ReportAssemblyEndToEndTest, LongPropulsionReportOfSevenSpeedsOnANozzleSeries) {
  ExpectTool("qpdf", "qpdf");
  ExpectTool("pdftotext", "poppler-utils");
  ProjectObjects objects = MakeCalculatedShip({8, 9, 10, 11, 12, 13, 14});
  objects.propellerSeries->LetSeries(clsMVPropellerSeries::kKaplan19A);
  objects.propeller->LetDiameter(4);
  objects.propeller->LetPitchMean(3);
  for (const auto& [stored, pages] : {std::pair{"Show", 4}, {"Omit", 3}}) {
    SCOPED_TRACE(stored);
    StoreSymbolsPage(stored);
    Show(1, 1, objects);
    EXPECT_TRUE(services.errors.errors.empty());
    EXPECT_EQ(widget.PageCount(), pages);
    const std::string text = ExportText(std::string("long-") + stored + ".pdf");
    for (const char* wanted : {"Prediction results [System]", "Prediction results [Propulsor]",
                               "[P/D 0.7500]"})
      EXPECT_NE(text.find(wanted), std::string::npos) << wanted << "\n" << text;
    EXPECT_EQ(text.find("Symbols and values") != std::string::npos, pages == 4);
  }
  StoreSymbolsPage("");
}

TEST_F(ReportAssemblyEndToEndTest, GraphReportHoldsOneImageAndThePreviewOpensAtTheTop) {
  ExpectTool("pdfimages", "poppler-utils");
  const ProjectObjects objects = MakeCalculatedShip();
  graphState.GraphKind[0] = 0;
  graphState.SingleGraphSelection[0] = {0, 0, 21};
  widget.show();
  // At page width, but never beyond 100 %.
  const struct { int width; int32_t zoom; } views[] = {{2400, idPLZoom100}, {700, idPLZoomPageWidth}};
  for (const auto& view : views) {
    SCOPED_TRACE(view.width);
    widget.resize(view.width, 1800);
    Show(0, 2, objects);
    EXPECT_TRUE(services.errors.errors.empty());
    EXPECT_EQ(widget.VerticalScrollAlignment(), idPLTextAlignmentTop);
    EXPECT_EQ(widget.DefaultZoomIndex(), view.zoom);
    EXPECT_LE(widget.ZoomFactor(), 1.0);
    EXPECT_EQ(widget.CurrentPage(), 0);
  }

  const std::string pdf = (dir.path() / "graph.pdf").string();
  widget.PL_SaveAs(idPLExportMenuPDF, pdf);
  const auto [list, status] = RunTool("pdfimages -list '" + pdf + "'");
  ASSERT_EQ(status, 0) << list;
  int images = 0;
  for (size_t at = list.find("533   533"); at != std::string::npos; at = list.find("533   533", at + 1))
    ++images;
  EXPECT_EQ(images, 1) << list;
  const auto [text, textStatus] = RunTool("pdftotext '" + pdf + "' -");
  EXPECT_NE(text.find("Predicted resistance"), std::string::npos) << text;
}

TEST_F(ReportAssemblyEndToEndTest, RtfReportsReadWholeInLibreOffice) {
  ExpectTool("soffice", "libreoffice-writer-nogui");
  ExpectTool("pdftotext", "poppler-utils");
  ExpectTool("pdfimages", "poppler-utils");
  const ProjectObjects objects = MakeCalculatedShip();
  graphState.GraphKind[0] = 0;
  graphState.SingleGraphSelection[0] = {0, 0, 21};
  const struct {
    int32_t mode, type;
    const char* name;
  } reports[] = {{0, 0, "short"}, {0, 1, "long"}, {1, 1, "propulsion"}, {0, 2, "graph"}};
  std::string rtfs;
  for (const auto& report : reports) {
    Show(report.mode, report.type, objects);
    widget.PL_SaveAs(idPLExportMenuPDF, (dir.path() / (std::string(report.name) + ".pdf")).string());
    widget.PL_SaveAs(idPLExportMenuRTF, (dir.path() / (std::string(report.name) + ".rtf")).string());
    rtfs += std::string(" ") + report.name + ".rtf";
  }
  EXPECT_TRUE(services.errors.errors.empty());
  const auto [converted, status] =
      RunTool("cd '" + dir.path().string() + "' && HOME='" + dir.path().string() +
              "' soffice --headless --convert-to pdf --outdir converted" + rtfs);
  ASSERT_EQ(status, 0) << converted;
  const auto words = [](const std::string& text) {
    std::multiset<std::string> found;
    std::istringstream in(text);
    for (std::string word; in >> word;) found.insert(word);
    return found;
  };
  for (const auto& report : reports) {
    SCOPED_TRACE(report.name);
    const std::string name = report.name;
    const std::string ours = RunTool("pdftotext '" + (dir.path() / (name + ".pdf")).string() + "' -").first;
    const std::string theirs =
        RunTool("pdftotext '" + (dir.path() / "converted" / (name + ".pdf")).string() + "' -").first;
    // Every word the PDF shows is there, whole, in what LibreOffice shows of
    // the RTF, on as many pages.
    std::filesystem::copy_file(dir.path() / (name + ".rtf"), test::BuildTreeFile(name + "_report.rtf"),
                               std::filesystem::copy_options::overwrite_existing);
    std::ofstream(test::BuildTreeFile(name + "_report_as_pdf.txt")) << ours;
    std::ofstream(test::BuildTreeFile(name + "_report_rtf_in_libreoffice.txt")) << theirs;
    const std::multiset<std::string> shown = words(theirs);
    const std::multiset<std::string> written = words(ours);
    std::string missing;
    for (auto word = written.begin(); word != written.end(); word = written.upper_bound(*word))
      if (shown.count(*word) < written.count(*word)) missing += *word + " ";
    EXPECT_EQ(missing, "") << theirs;
    EXPECT_EQ(std::count(theirs.begin(), theirs.end(), '\f'), std::count(ours.begin(), ours.end(), '\f'));
  }
  // The graph picture at the size it declares: 533 pixels over 141 mm.
  const auto [list, listStatus] =
      RunTool("pdfimages -list '" + (dir.path() / "converted" / "graph.pdf").string() + "'");
  ASSERT_EQ(listStatus, 0) << list;
  std::istringstream lines(list);
  double millimetres = 0;
  for (std::string line; std::getline(lines, line);) {
    int page = 0, number = 0, width = 0, height = 0;
    double ppi = 0;
    if (std::sscanf(line.c_str(), "%d %d image %d %d %*s %*d %*d %*s %*s %*d %*d %lf", &page, &number,
                    &width, &height, &ppi) == 5 && width == 533)
      millimetres = width / ppi * 25.4;
  }
  EXPECT_NEAR(millimetres, 141, 141 * 0.03) << list;
}

}  // namespace
}  // namespace varnel::test
