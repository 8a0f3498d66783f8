// Every report of both modes saved as RTF, converted by LibreOffice headless
// to PDF and set beside the program's own PDF of the same report: the same
// words, whole; each short text on one line; no letter cut off by its cell;
// as many pages.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "PdfPageReading.h"
#include "ReportViewerFixture.h"
#include "model/ProjectLifeCycle.h"
#include "prediction/PropulsionTestProject.h"
#include "prediction/modMVPropulsion.h"
#include "prediction/modMVResistance.h"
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

  // Each report as the main window's report command builds it, saved both
  // ways; the texts it places, recorded.
  std::map<std::string, std::set<std::string>> shortTexts;
  std::string rtfs;
  for (const Report& report : kReports) {
    Show(report.mode, report.type, objects);
    widget.PL_SaveAs(idPLExportMenuPDF, File(std::string(report.name) + ".pdf").string());
    widget.PL_SaveAs(idPLExportMenuRTF, File(std::string(report.name) + ".rtf").string());
    rtfs += std::string(" '") + report.name + ".rtf'";
    RecordingReportControl recorder;
    BuildReportForMode(report.mode, report.type, recorder, objects);
    for (const RecordedPage& page : recorder.pages)
      for (const RecordedText& text : page.texts) {
        const size_t words = SplitWords(text.text).size();
        if (words >= 1 && words <= 3 && text.text.find('\n') == std::string::npos)
          shortTexts[report.name].insert(text.text);
      }
  }
  EXPECT_TRUE(services.errors.errors.empty());

  // One LibreOffice start, on a profile of its own, converts them all.
  const std::string folder = dir.path().string();
  const auto [converted, status] =
      RunTool("cd '" + folder + "' && HOME='" + folder + "' soffice -env:UserInstallation=file://" +
              folder + "/profile --headless --convert-to pdf --outdir converted" + rtfs);
  ASSERT_EQ(status, 0) << converted;

  for (const Report& report : kReports) {
    SCOPED_TRACE(report.name);
    const std::string name = report.name;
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

    // Every word of the program's PDF is there, whole.
    std::multiset<std::string> shown;
    for (const PdfWord& word : theirs) shown.insert(word.text);
    std::multiset<std::string> written;
    for (const PdfWord& word : ours) written.insert(word.text);
    std::string missing;
    for (auto word = written.begin(); word != written.end(); word = written.upper_bound(*word))
      if (shown.count(*word) < written.count(*word)) missing += "\"" + *word + "\" ";
    EXPECT_EQ(missing, "");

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

    const auto pageCount = [](const std::string& pdf) {
      const std::string info = RunTool("pdfinfo '" + pdf + "'").first;
      const size_t at = info.find("Pages:");
      return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
    };
    EXPECT_EQ(pageCount(theirsPdf.string()), pageCount(oursPdf.string()));
    const std::vector<QImage> drawn = DrawnPages(theirsPdf.string(), File(name + "-look"), 60);
    for (size_t p = 0; p < drawn.size(); ++p)
      drawn[p].save(QString::fromStdString(
          BuildTreeFile(name + "_rtf_in_libreoffice_" + std::to_string(p + 1) + ".png")));
  }

  // The graph picture at the size it declares: 533 pixels over 141 mm.
  const auto [list, listStatus] =
      RunTool("pdfimages -list '" + (File("converted") / "resistance_graph.pdf").string() + "'");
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
