// Every report of both modes on every paper in both orientations saved as
// RTF, converted by LibreOffice headless to PDF and set beside the program's
// own PDF of the same report: the same paper; as many pages, each with the
// same words, whole; each short text on one line; no letter cut off by its
// cell; nothing beyond the margins.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "PageSetupPoints.h"
#include "PdfPageReading.h"
#include "ReportViewerFixture.h"
#include "model/ProjectLifeCycle.h"
#include "platform/ReportSettings.h"
#include "prediction/PropulsionTestProject.h"
#include "prediction/modMVPropulsion.h"
#include "prediction/modMVResistance.h"
#include "reports/modMVPellora.h"
#include "support/BuildTreeFile.h"
#include "support/RecordingReportControl.h"

namespace varnel::test {
namespace {

namespace fs = std::filesystem;

constexpr int kDpi = 150;

struct Report {
  int32_t mode, type;
  const char* name;
};
// Results, Data and results and the active graph of each mode.
constexpr Report kReports[] = {{0, 0, "resistance_results"}, {0, 1, "resistance_data_and_results"},
                               {0, 2, "resistance_graph"},   {1, 0, "propulsion_results"},
                               {1, 1, "propulsion_data_and_results"}, {1, 2, "propulsion_graph"}};

class RtfReportsInLibreOfficeTest : public ReportViewerTest {
 protected:
  RtfReportsInLibreOfficeTest() {
    graphState.SingleGraphSelection[0] = {0, 0, 21};
    graphState.SingleGraphSelection[1] = {1, 0, 0};
  }
  void TearDown() override { UsePage(PageSetupValues{}); }
  void UsePage(const PageSetupValues& page) {
    SavePageSetupValues(page);
    SetQueryReportSettings();
    LoadReportPageLayout();
  }
  fs::path File(const std::string& name) const { return dir.path() / name; }
};

// The words LibreOffice's pages draw with less ink than they would without
// their clipping paths, each with the page (from 1) it is on.
std::set<std::string> ClippedWords(const fs::path& pdf, const fs::path& folder,
                                   const std::vector<PdfWord>& words) {
  const std::string name = pdf.stem().string();
  const std::vector<QImage> clipped = DrawnPages(pdf.string(), folder / (name + "-clipped"), kDpi);
  const std::vector<QImage> whole = DrawnPages(
      WithoutClipping(pdf.string(), (folder / (name + "-unclipped.pdf")).string()),
      folder / (name + "-unclipped"), kDpi);
  std::set<std::string> found;
  if (clipped.size() != whole.size()) {
    ADD_FAILURE() << name << ": " << clipped.size() << " pages clipped, " << whole.size()
                  << " without clipping";
    return found;
  }
  const double scale = kDpi / 72.0;
  for (size_t p = 0; p < clipped.size(); ++p) {
    const QImage& a = clipped[p];
    const QImage& b = whole[p];
    if (a.size() != b.size()) {
      ADD_FAILURE() << name << " page " << p + 1 << " drawn at two sizes";
      continue;
    }
    // The lost ink, drawn black on white into the build tree when there is any.
    QImage lost(a.size(), QImage::Format_Grayscale8);
    lost.fill(Qt::white);
    bool any = false;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) {
        if (qGray(b.pixel(x, y)) + 64 > qGray(a.pixel(x, y))) continue;
        lost.setPixel(x, y, qRgb(0, 0, 0));
        any = true;
        // The word whose box lies nearest the lost ink.
        const PdfWord* nearest = nullptr;
        double distance = 1e9;
        for (const PdfWord& word : words) {
          if (word.page != static_cast<int>(p)) continue;
          const double dx = std::max({word.xMin * scale - x, 0.0, x - word.xMax * scale});
          const double dy = std::max({word.yMin * scale - y, 0.0, y - word.yMax * scale});
          if (dx + dy < distance) {
            distance = dx + dy;
            nearest = &word;
          }
        }
        found.insert((nearest != nullptr && distance < 20 ? nearest->text : "(no word)") +
                     " on page " + std::to_string(p + 1));
      }
    if (any)
      lost.save(QString::fromStdString(
          BuildTreeFile(name + "_clipped_ink_" + std::to_string(p + 1) + ".png")));
  }
  return found;
}

// The paper sizes in both orientations, with margins in each unit.
struct Paper {
  const char* name;
  PageSetupValues page;  // units, orientation, paper, top, bottom, left, right
};
const Paper kPapers[] = {
    {"letter", {}},  // the program's default page setup
    {"letter_landscape", {5, 2, 1, 0.6, 0.6, 0.6, 0.6}},
    {"a4", {7, 1, 9, 2, 2, 2, 2}},
    {"a4_landscape", {6, 2, 9, 15, 15, 15, 15}},
    {"legal", {5, 1, 5, 0.5, 0.5, 0.75, 0.75}},
    {"legal_landscape", {5, 2, 5, 0.6, 0.6, 0.6, 0.6}},
};

// A PDF's page count and the size of its first page in points.
struct PdfPages {
  int count = -1;
  double width = 0, height = 0;
};
PdfPages PagesOf(const std::string& pdf) {
  const std::string info = RunTool("pdfinfo '" + pdf + "'").first;
  PdfPages pages;
  if (const size_t at = info.find("Pages:"); at != std::string::npos) pages.count = std::atoi(info.c_str() + at + 6);
  if (const size_t at = info.find("Page size:"); at != std::string::npos)
    std::sscanf(info.c_str() + at + 10, "%lf x %lf", &pages.width, &pages.height);
  return pages;
}

// The words of each page, sorted.
std::vector<std::vector<std::string>> WordsByPage(const std::vector<PdfWord>& words) {
  std::vector<std::vector<std::string>> pages;
  for (const PdfWord& word : words) {
    if (word.page >= static_cast<int>(pages.size())) pages.resize(static_cast<size_t>(word.page) + 1);
    pages[static_cast<size_t>(word.page)].push_back(word.text);
  }
  for (std::vector<std::string>& page : pages) std::ranges::sort(page);
  return pages;
}

TEST_F(RtfReportsInLibreOfficeTest, EveryReportOfBothModesReadsAsTheProgramsPdf) {
  ASSERT_TRUE(ToolInstalled("soffice", "libreoffice-writer-nogui"));
  ASSERT_TRUE(ToolInstalled("pdftotext", "poppler-utils"));
  ASSERT_TRUE(ToolInstalled("pdftoppm", "poppler-utils"));
  ASSERT_TRUE(ToolInstalled("pdfimages", "poppler-utils"));
  ASSERT_TRUE(ToolInstalled("qpdf", "qpdf"));
  ProjectLifeCycle life;
  ASSERT_TRUE(life.OpenProject(std::string(VARNEL_TEST_DATA_DIR) + "/app/CoastalShipPropulsion.mvvl"));
  const ProjectObjects& objects = life.Objects();
  SetGlobalConstants();
  ASSERT_EQ(BuildResistancePrediction(life.Objects()), 1) << CalcErrorReport();
  ASSERT_EQ(BuildPropulsionPrediction(life.Objects()), 1) << CalcErrorReport();

  // Each report on each paper as the main window's report command builds
  // it, saved both ways; the texts it places, recorded.
  std::map<std::string, std::set<std::string>> shortTexts;
  std::string rtfs;
  for (const Paper& paper : kPapers) {
    UsePage(paper.page);
    for (const Report& report : kReports) {
      const std::string name = std::string(paper.name) + "_" + report.name;
      Show(report.mode, report.type, objects);
      widget.PL_SaveAs(idPLExportMenuPDF, File(name + ".pdf").string());
      widget.PL_SaveAs(idPLExportMenuRTF, File(name + ".rtf").string());
      rtfs += " '" + name + ".rtf'";
      RecordingReportControl recorder;
      BuildReportForMode(report.mode, report.type, recorder, objects);
      for (const RecordedPage& page : recorder.pages)
        for (const RecordedText& text : page.texts) {
          const size_t words = SplitWords(text.text).size();
          if (words >= 1 && words <= 3 && text.text.find('\n') == std::string::npos)
            shortTexts[name].insert(text.text);
        }
    }
  }
  EXPECT_TRUE(services.errors.errors.empty());

  // One LibreOffice start, on a profile of its own, converts them all.
  const std::string folder = dir.path().string();
  const auto [converted, status] =
      RunTool("cd '" + folder + "' && HOME='" + folder + "' soffice -env:UserInstallation=file://" +
              folder + "/profile --headless --convert-to pdf --outdir converted" + rtfs);
  ASSERT_EQ(status, 0) << converted;

  for (const Paper& paper : kPapers) {
    for (const Report& report : kReports) {
      const std::string name = std::string(paper.name) + "_" + report.name;
      SCOPED_TRACE(name);
      const fs::path oursPdf = File(name + ".pdf");
      const fs::path theirsPdf = File("converted") / (name + ".pdf");
      ASSERT_TRUE(fs::exists(theirsPdf)) << converted;
      fs::copy_file(File(name + ".rtf"), BuildTreeFile(name + ".rtf"),
                    fs::copy_options::overwrite_existing);
      fs::copy_file(oursPdf, BuildTreeFile(name + ".pdf"), fs::copy_options::overwrite_existing);
      fs::copy_file(theirsPdf, BuildTreeFile(name + "_rtf_in_libreoffice.pdf"),
                    fs::copy_options::overwrite_existing);
      const std::vector<PdfWord> ours = PdfWords(oursPdf.string());
      const std::vector<PdfWord> theirs = PdfWords(theirsPdf.string());

      // The same paper, as many pages, each with the same words.
      const PdfPages ourPages = PagesOf(oursPdf.string());
      const PdfPages theirPages = PagesOf(theirsPdf.string());
      EXPECT_NEAR(theirPages.width, PaperWidthPoints(paper.page), 1);
      EXPECT_NEAR(theirPages.height, PaperHeightPoints(paper.page), 1);
      EXPECT_NEAR(theirPages.width, ourPages.width, 0.5);
      EXPECT_NEAR(theirPages.height, ourPages.height, 0.5);
      EXPECT_EQ(theirPages.count, ourPages.count);
      const auto ourWords = WordsByPage(ours);
      const auto theirWords = WordsByPage(theirs);
      for (size_t p = 0; p < ourWords.size(); ++p)
        EXPECT_EQ(p < theirWords.size() ? theirWords[p] : std::vector<std::string>{}, ourWords[p])
            << "page " << p + 1;

      // A short text the program draws on one line stands on one line.
      std::string broken;
      for (const std::string& text : shortTexts[name]) {
        const std::vector<std::string> split = SplitWords(text);
        const int drawn = CountOnOneLine(ours, split);
        const int read = CountOnOneLine(theirs, split);
        if (read < drawn)
          broken += "\"" + text + "\" (" + std::to_string(read) + " of " + std::to_string(drawn) + ") ";
      }
      EXPECT_EQ(broken, "");

      // No letter loses ink to the cell it stands in.
      std::string clipped;
      for (const std::string& word : ClippedWords(theirsPdf, dir.path(), theirs))
        clipped += "\"" + word + "\" ";
      EXPECT_EQ(clipped, "");

      // Nothing stands beyond the margins: no row reaches past them.
      const std::vector<QImage> drawn = DrawnPages(theirsPdf.string(), File(name + "-look"), 60);
      const double left = PointsOfMargin(paper.page, paper.page.marginLeft);
      const double right = PaperWidthPoints(paper.page) - PointsOfMargin(paper.page, paper.page.marginRight);
      const double top = PointsOfMargin(paper.page, paper.page.marginTop);
      const double bottom = PaperHeightPoints(paper.page) - PointsOfMargin(paper.page, paper.page.marginBottom);
      const std::vector<std::string> ink = InkOutsideTheMargins(drawn, left, right, top, bottom, 60);
      EXPECT_TRUE(ink.empty()) << ink.size() << " rows of ink outside, first " << ink.front();
      for (size_t p = 0; p < drawn.size(); ++p)
        drawn[p].save(QString::fromStdString(
            BuildTreeFile(name + "_rtf_in_libreoffice_" + std::to_string(p + 1) + ".png")));
    }
  }

  // The graph picture at the size it declares: 533 pixels over 141 mm.
  const auto [list, listStatus] =
      RunTool("pdfimages -list '" + (File("converted") / "letter_resistance_graph.pdf").string() + "'");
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
