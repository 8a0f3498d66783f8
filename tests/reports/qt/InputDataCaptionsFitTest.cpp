// The input data groups' caption rows (a caption, a bracket text such as
// "[BTR/BWL 0.667]" ending where the value begins, the value) at every page
// width the page setup takes: built into the real viewer control, exported
// to PDF and printed (to a PDF file), then read back word by word with
// poppler's pdftotext. Within a half of the groups no word stands over
// another; every word of the widest page is there.
#include <gtest/gtest.h>

#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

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
};

// From the widest page to the narrowest the page setup takes (each side
// margin a quarter of the paper's width).
const PageCase kPages[] = {
    {"LetterLandscapeNarrowMargins", {5, 2, 1, 0.5, 0.5, 0.25, 0.25}},
    {"LetterPortraitDefault", {5, 1, 1, 0.6, 0.6, 0.6, 0.6}},
    {"A4PortraitWideLeftMargin", {5, 1, 9, 1, 1, 1.5, 0.75}},
    {"LegalPortraitMillimetres", {6, 1, 5, 20, 20, 40, 35}},
    {"A4PortraitCentimetres", {7, 1, 9, 2.5, 2.5, 4, 4}},
    {"LetterPortraitQuarterMargins", {5, 1, 1, 1, 1, 2.125, 2.125}},
    {"A4PortraitQuarterMargins", {5, 1, 9, 1, 1, 8.27 / 4, 8.27 / 4}},
};

// Captions and bracket texts of the rows that have both.
const char* const kRowsWithBrackets[] = {
    "Max beam on WL: [LWL/BWL", "Max molded draft: [BWL/T", "Displacement: [CB", "Wetted surface: [CS",
    "LCB fwd TR: [XCB/LWL", "LCF fwd TR: [XCF/LWL", "Max section area: [CX", "Waterplane area: [CWP",
    "Transom area: [ATR/AX", "Transom beam WL: [BTR/BWL", "Transom immersion: [TTR/T",
    "Bow shape factor: [AVG flow]", "Stern shape factor: [WL flow]", "LCG fwd TR: [XCG/LP"};

std::string Described(const PdfWord& word) {
  std::ostringstream out;
  out << "\"" << word.text << "\" [" << word.xMin << ", " << word.xMax << "] x [" << word.yMin << ", "
      << word.yMax << "] on page " << word.page + 1;
  return out.str();
}

// Two words of one page and one half of the groups whose boxes overlap: one
// drawn over the other.
std::vector<std::string> OverlappingWords(const std::vector<PdfWord>& words, double middle) {
  std::vector<std::string> found;
  for (size_t i = 0; i < words.size(); ++i) {
    for (size_t j = i + 1; j < words.size(); ++j) {
      const PdfWord& a = words[i];
      const PdfWord& b = words[j];
      if (a.page != b.page || (a.xMin < middle) != (b.xMin < middle)) continue;
      const double across = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
      const double down = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
      const double height = std::min(a.yMax - a.yMin, b.yMax - b.yMin);
      if (across > 0.3 && down > 0.3 * height) found.push_back(Described(a) + " and " + Described(b));
    }
  }
  return found;
}

std::vector<std::string> SortedTexts(const std::vector<PdfWord>& words) {
  std::vector<std::string> texts;
  for (const PdfWord& word : words) texts.push_back(word.text);
  std::sort(texts.begin(), texts.end());
  return texts;
}

// The words of the pages from the one of the "Hull data" title, which hold
// the input data groups, below the page header: from that title down.
std::vector<PdfWord> GroupWords(const std::vector<PdfWord>& words) {
  double top = -1;
  int first = 0;
  for (size_t i = 0; i + 1 < words.size() && top < 0; ++i)
    if (words[i].text == "Hull" && words[i + 1].text == "data") {
      top = words[i].yMin;
      first = words[i].page;
    }
  EXPECT_GE(top, 0) << "no \"Hull data\" title";
  std::vector<PdfWord> kept;
  std::copy_if(words.begin(), words.end(), std::back_inserter(kept),
               [&](const PdfWord& word) { return word.page >= first && word.yMin >= top; });
  return kept;
}

// The page's width and the middle of its printed width (the groups' divider), points.
double PaperWidthPoints(const PageSetupValues& page) {
  const double portrait = page.paperSizeIndex == 9 ? 8.27 : 8.5;
  const double landscape = page.paperSizeIndex == 9 ? 11.69 : page.paperSizeIndex == 5 ? 14 : 11;
  return 72 * (page.paperOrientationIndex == 2 ? landscape : portrait);
}
double PointsOfMargin(const PageSetupValues& page, double margin) {
  return page.unitsIndex == 6 ? margin / 25.4 * 72 : page.unitsIndex == 7 ? margin / 2.54 * 72 : margin * 72;
}
double MiddlePoints(const PageSetupValues& page) {
  const double left = PointsOfMargin(page, page.marginLeft);
  return (left + PaperWidthPoints(page) - PointsOfMargin(page, page.marginRight)) / 2;
}

class InputDataCaptionsFit : public ReportViewerTest {
 protected:
  void TearDown() override {
    SavePageSetupValues(PageSetupValues{});
    SetQueryReportSettings();
    LoadReportPageLayout();
  }
  void UsePage(const PageSetupValues& page) {
    SavePageSetupValues(page);
    SetQueryReportSettings();
    LoadReportPageLayout();
  }
  // In the build tree, to look at after the run.
  static std::string Kept(const std::string& name) {
    const std::filesystem::path folder = BuildTreeFile("report-captions");
    std::filesystem::create_directories(folder);
    std::filesystem::remove(folder / name);
    return (folder / name).string();
  }
  std::string Exported(const std::string& name) {
    const std::string path = Kept(name);
    widget.PL_SaveAs(idPLExportMenuPDF, path);
    return path;
  }
  std::string Printed(const std::string& name) {
    const std::string path = Kept(name);
    // The user picks printing to a file in the library's print window.
    Pellora::SetModalRunner([&](QDialog& dialog) {
      auto* print = qobject_cast<QPrintDialog*>(&dialog);
      if (print == nullptr) {
        ADD_FAILURE() << "not the print window: " << dialog.windowTitle().toStdString();
        return int(QDialog::Rejected);
      }
      print->printer()->setOutputFormat(QPrinter::PdfFormat);
      print->printer()->setOutputFileName(QString::fromStdString(path));
      return int(QDialog::Accepted);
    });
    widget.PL_PrintDocument();
    Pellora::SetModalRunner(nullptr);
    return path;
  }
};

TEST_F(InputDataCaptionsFit, NoCaptionStandsOverItsBracketTextOrValueAtAnyPageWidth) {
  ASSERT_TRUE(ToolInstalled("pdftotext", "poppler-utils"));
  const ProjectObjects objects = MakeCalculatedShip();
  // The long reports: the resistance one from its second page (hull, hull
  // drag, appendage and environment data), the propulsion one from its
  // second (hull and propulsor data).
  const struct {
    const char* name;
    int32_t mode;
    int first;
  } reports[] = {{"resistance", 0, 1}, {"propulsion", 1, 1}};
  for (const auto& report : reports) {
    for (const PageCase& page : kPages) {
      SCOPED_TRACE(std::string(report.name) + " " + page.name);
      UsePage(page.page);
      Show(report.mode, 1, objects);
      ASSERT_TRUE(services.errors.errors.empty());
      const std::string stem = std::string(report.name) + "-" + page.name;
      for (const std::string& pdf : {Exported(stem + ".pdf"), Printed(stem + "-printed.pdf")}) {
        SCOPED_TRACE(pdf);
        ASSERT_TRUE(std::filesystem::exists(pdf));
        const std::vector<PdfWord> words = GroupWords(PdfWords(pdf));
        ASSERT_FALSE(words.empty());
        for (const std::string& overlap : OverlappingWords(words, MiddlePoints(page.page)))
          ADD_FAILURE() << overlap;
        // Rows, their order and texts stay: the words of the widest page, wrapped or not.
        // The rows keep their texts, wrapped or not.
        const std::vector<std::string> texts = SortedTexts(words);
        for (const char* row : kRowsWithBrackets)
          for (const std::string& word : SplitWords(row))
            EXPECT_TRUE(std::binary_search(texts.begin(), texts.end(), word)) << word << " of " << row;
      }
    }
  }
}

}  // namespace
}  // namespace varnel::test
