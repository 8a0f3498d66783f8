// Added drags set to "Calc" with a method the prediction does not compute
// are taken as 0 with a warning; the reports, read by people who never saw
// it, say the same in the component's row, in the PDF, the CSV and the RTF
// of the short and the long report. Computed components read as before.
#include <gtest/gtest.h>

#include <QAction>

#include <filesystem>
#include <string>

#include "ProgramWindowFixture.h"
#include "core/Cp1252.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/DataGrid.h"
#include "reports/ReportTools.h"
#include "support/BuildTreeFile.h"

namespace varnel {
namespace {

const std::string kFixture = std::string(VARNEL_TEST_DATA_DIR) + "/app/CoastalShipPropulsion.mvvl";
constexpr const char* kTakenAsZero = "not available: taken as 0";

size_t Occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// Every run of blanks and line ends as one blank.
std::string WithSingleBlanks(const std::string& text) {
  std::string single;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t';
    if (!blank) {
      single += c;
    } else if (!single.empty() && single.back() != ' ') {
      single += ' ';
    }
  }
  return single;
}

using MainWindowTakenAsZeroReportTest = test::ProgramWindowTest;

TEST_F(MainWindowTakenAsZeroReportTest, RowsOfDragsTakenAsZeroSaySoInEverySavedReport) {
  ASSERT_TRUE(test::ToolInstalled("pdftotext", "poppler-utils"));
  ASSERT_TRUE(test::ToolInstalled("soffice", "libreoffice-writer-nogui"));
  struct Component {
    int32_t paramsRow;  // -1: left as the fixture has it
    const char* value;  // the method (or the margin's basis) the settings give
    bool takenAsZero;
  };
  const Component components[] = {
      {17, "Taylor", true},
      {18, "Small Naval Series", true},
      {19, "Landweber", true},
      {20, "Hull drag only [0%]", true},
      {-1, "Holtrop (Component)", false},  // the appendage drag, computed
  };
  OpenProject(kFixture);
  window->mnuViewResistance->trigger();
  // Each component set to "Calc" in the parameters table.
  DataGrid& params = resistance->ParamsGrid();
  for (const Component& c : components) {
    if (c.paramsRow < 0) continue;
    params.CurCell().LetRow(c.paramsRow);
    params.CurCell().LetColumn(1);
    params.UserSelectListItem(1);
    ASSERT_EQ(params.Cell(c.paramsRow, 1).Text(), "Calc") << c.value;
  }
  window->mnuAnalysisCalculate->trigger();
  ASSERT_EQ(services.messages.warnings.size(), 1u);
  // The warning box: its title, then the calculation's messages.
  const test::RecordedWarning& warning = services.messages.warnings[0];
  EXPECT_EQ(warning.message, "Resistance prediction");
  EXPECT_EQ(Occurrences(warning.location, kTakenAsZero), 4u) << warning.location;
  const clsMVSpeedPerformance& results = *life.Objects().speedPerformance;
  ASSERT_GT(results.count(), 0);
  EXPECT_EQ(results.DragMargin(0), 0);
  EXPECT_GT(results.DragAppendages(0), 0);

  std::string rtfs;
  for (QAction* report : {window->mnuToolsReportShort, window->mnuToolsReportLong}) {
    report->trigger();
    const std::string name = report == window->mnuToolsReportShort ? "short" : "long";
    dialogs.Choose(Path(name + ".pdf"), 0);
    dialogs.Choose(Path(name + ".csv"), 1);
    dialogs.Choose(Path(name + ".rtf"), 2);
    for (int i = 0; i < 3; ++i) window->mnuToolsReportSaveAs->trigger();
    rtfs += " " + name + ".rtf";
    std::filesystem::copy_file(Path(name + ".pdf"), test::BuildTreeFile("TakenAsZeroReport-" + name + ".pdf"),
                               std::filesystem::copy_options::overwrite_existing);
    test::SaveScreenshot(resistance->ReportWidget(), QString::fromStdString("TakenAsZeroReport-" + name + ".png"));
  }
  const auto [converted, convertStatus] =
      test::RunTool("cd '" + dir.path().string() + "' && HOME='" + dir.path().string() +
                    "' soffice --headless --convert-to 'txt:Text (encoded):UTF8' --outdir converted" + rtfs);
  ASSERT_EQ(convertStatus, 0) << converted;

  for (const std::string name : {"short", "long"}) {
    // A long value wraps in its cell: the PDF's lines are read as one text.
    const auto [pdfLines, pdfStatus] = test::RunTool("pdftotext -raw '" + Path(name + ".pdf") + "' -");
    const std::string pdf = WithSingleBlanks(pdfLines);
    ASSERT_EQ(pdfStatus, 0) << pdfLines;
    const std::string csv = Cp1252ToUtf8(test::ReadFileText(Path(name + ".csv")));
    const std::string rtf = test::ReadFileText(Path("converted/" + name + ".txt"));
    for (const auto& [format, text] : {std::pair{"PDF", &pdf}, {"CSV", &csv}, {"RTF", &rtf}}) {
      SCOPED_TRACE(name + " report, " + format);
      for (const Component& c : components) {
        const std::string marked = std::string(c.value) + " is " + kTakenAsZero;
        EXPECT_NE(text->find(c.takenAsZero ? marked : c.value), std::string::npos) << c.value << "\n" << *text;
        if (!c.takenAsZero) {
          EXPECT_EQ(text->find(marked), std::string::npos) << c.value;
        }
      }
      EXPECT_EQ(Occurrences(*text, kTakenAsZero), 4u) << *text;
      EXPECT_EQ(Occurrences(*text, "[Calc]"), 6u) << *text;  // bare hull, appendage and the four
    }
  }
  EXPECT_TRUE(services.errors.errors.empty());
}

}  // namespace
}  // namespace varnel
