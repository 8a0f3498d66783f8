// Every row of a report reaches the paper whatever the page setup: a page
// whose rows run past the bottom margin goes on over a further page, and no
// word lies below the bottom margin or over the footer of its page. The
// reports are built into the real viewer control as the main window's report
// command builds them, exported to PDF and read back word by word with
// poppler's pdftotext; the words of the Letter portrait report are the rows
// every other page setup must print.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "PageSetupPoints.h"
#include "PdfPageReading.h"
#include "ReportViewerFixture.h"
#include "graphs/results/ResultsGraphFixtures.h"
#include "platform/ProgramSettings.h"
#include "platform/ReportSettings.h"
#include "reports/modMVPellora.h"
#include "support/BuildTreeFile.h"

namespace varnel::test {
namespace {

struct PageCase {
  const char* name;
  PageSetupValues page;  // units, orientation, paper, top, bottom, left, right
  double widthInches, heightInches;
};

const PageCase kPortrait = {"LetterPortrait", {5, 1, 1, 0.6, 0.6, 0.6, 0.6}, 8.5, 11};
const PageCase kPages[] = {
    {"LetterLandscape", {5, 2, 1, 0.6, 0.6, 0.6, 0.6}, 11, 8.5},
    {"LetterLandscapeNarrowMargins", {5, 2, 1, 0.5, 0.5, 0.25, 0.25}, 11, 8.5},
    {"LetterLandscapeWideMargins", {5, 2, 1, 1, 1, 1.25, 1.25}, 11, 8.5},
    {"A4LandscapeCentimetres", {7, 2, 9, 2, 2, 2, 2}, 11.69, 8.27},
    {"LegalLandscapeMillimetres", {6, 2, 5, 15, 15, 15, 15}, 14, 8.5},
    {"A4PortraitCentimetres", {7, 1, 9, 2.5, 2.5, 2, 2}, 8.27, 11.69},
};

const struct ReportKind {
  const char* name;
  int32_t mode, type;
} kReports[] = {{"resistance-data", 0, 1}, {"propulsion-data", 1, 1}, {"resistance-results", 0, 0},
                {"propulsion-results", 1, 0}, {"resistance-graph", 0, 2}, {"propulsion-graph", 1, 2}};

std::map<std::string, int> WordCounts(const std::vector<PdfWord>& words) {
  std::map<std::string, int> counts;
  for (const PdfWord& word : words) ++counts[word.text];
  return counts;
}

// The top of each page's footer (its "Report ID" word), by page; pages
// without one are left out.
std::map<int, double> FooterTops(const std::vector<PdfWord>& words) {
  std::map<int, double> tops;
  for (const PdfWord& word : words)
    if (word.text.rfind("ID", 0) == 0 && word.text.size() > 2) tops[word.page] = word.yMin;
  return tops;
}

class ReportRowsFitPage : public ReportViewerTest {
 protected:
  void TearDown() override { UsePage(PageSetupValues{}); }
  void UsePage(const PageSetupValues& page) {
    SavePageSetupValues(page);
    SetQueryReportSettings();
    LoadReportPageLayout();
  }
  std::vector<PdfWord> Words(const ReportKind& report, const PageCase& page) {
    UsePage(page.page);
    Show(report.mode, report.type, objects);
    EXPECT_TRUE(services.errors.errors.empty());
    const std::filesystem::path folder = BuildTreeFile("report-pages");
    std::filesystem::create_directories(folder);
    const std::string pdf = (folder / (std::string(report.name) + "-" + page.name + ".pdf")).string();
    std::filesystem::remove(pdf);
    widget.PL_SaveAs(idPLExportMenuPDF, pdf);
    EXPECT_TRUE(std::filesystem::exists(pdf)) << pdf;
    return PdfWords(pdf);
  }
  const ProjectObjects objects = MakeCalculatedShip();
};

TEST_F(ReportRowsFitPage, EveryRowIsPrintedAboveTheBottomMarginAndTheFooter) {
  ASSERT_TRUE(ToolInstalled("pdftotext", "poppler-utils"));
  for (const ReportKind& report : kReports) {
    const std::vector<PdfWord> portrait = Words(report, kPortrait);
    ASSERT_FALSE(portrait.empty()) << report.name;
    const std::map<std::string, int> wanted = WordCounts(portrait);
    const size_t footers = FooterTops(portrait).size();
    ASSERT_GT(footers, 0u) << report.name;
    for (const PageCase& page : kPages) {
      SCOPED_TRACE(std::string(report.name) + " " + page.name);
      const std::vector<PdfWord> words = Words(report, page);
      // Every word of the portrait report, as often as there.
      const std::map<std::string, int> printed = WordCounts(words);
      for (const auto& [text, count] : wanted) {
        const auto found = printed.find(text);
        EXPECT_GE(found == printed.end() ? 0 : found->second, count) << "\"" << text << "\"";
      }
      // Each report page keeps its footer, the lowest words of its page.
      const std::map<int, double> footerTops = FooterTops(words);
      EXPECT_EQ(footerTops.size(), footers);
      const double bottom = page.heightInches * 72 - PointsOfMargin(page.page, page.page.marginBottom);
      for (const PdfWord& word : words) {
        EXPECT_LE(word.yMax, bottom + 0.5) << "below the bottom margin: " << Described(word);
        const auto footer = footerTops.find(word.page);
        if (footer != footerTops.end() && word.yMin < footer->second - 0.5) {
          EXPECT_LE(word.yMax, footer->second + 0.5) << "over the footer: " << Described(word);
        }
      }
    }
  }
}

}  // namespace
}  // namespace varnel::test
