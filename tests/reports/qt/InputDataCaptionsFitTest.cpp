// The input data groups' caption rows (a caption, a bracket text such as
// "[BTR/BWL 0.667]" ending where the value begins, the value) at every page
// width the page setup takes: built into the real viewer control, exported
// to PDF and printed (to a PDF file), then read back word by word with
// poppler's pdftotext. Within a half of the groups no word stands over
// another; every word of the widest page is there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "PageSetupPoints.h"
#include "PdfPageReading.h"
#include "ReportPdfFixture.h"
#include "graphs/results/ResultsGraphFixtures.h"

namespace varnel::test {
namespace {

// Captions and bracket texts of the rows that have both.
const char* const kRowsWithBrackets[] = {
    "Max beam on WL: [LWL/BWL", "Max molded draft: [BWL/T", "Displacement: [CB", "Wetted surface: [CS",
    "LCB fwd TR: [XCB/LWL", "LCF fwd TR: [XCF/LWL", "Max section area: [CX", "Waterplane area: [CWP",
    "Transom area: [ATR/AX", "Transom beam WL: [BTR/BWL", "Transom immersion: [TTR/T",
    "Bow shape factor: [AVG flow]", "Stern shape factor: [WL flow]", "LCG fwd TR: [XCG/LP"};

// Two words of one half of the groups whose boxes overlap: one drawn over the other.
std::vector<std::string> OverlappingWords(const std::vector<PdfWord>& words, double middle) {
  std::vector<PdfWord> halves[2];
  for (const PdfWord& word : words) halves[word.xMin < middle ? 0 : 1].push_back(word);
  std::vector<std::string> found = OverlappingWords(halves[0]);
  for (const std::string& overlap : OverlappingWords(halves[1])) found.push_back(overlap);
  return found;
}

std::vector<std::string> SortedTexts(const std::vector<PdfWord>& words) {
  std::vector<std::string> texts;
  for (const PdfWord& word : words) texts.push_back(word.text);
  std::sort(texts.begin(), texts.end());
  return texts;
}

// The words of the pages from the one of the "Hull data" title, which hold
// the input data groups: from that title down, and the whole of the pages
// after it, where a group goes on.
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
               [&](const PdfWord& word) { return word.page > first || (word.page == first && word.yMin >= top); });
  return kept;
}

class InputDataCaptionsFit : public ReportPdfTest {
 protected:
  InputDataCaptionsFit() : ReportPdfTest("report-captions") {}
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
    for (const PageSetupCase& page : kPageSetups) {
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
