// Results that do not belong to the current data: a report says so on its
// first page, and a speed list without a design speed raises no error in
// the reports or the Method Expert.
#include <gtest/gtest.h>

#include <QAction>

#include <filesystem>

#include "ProgramWindowFixture.h"
#include "platform/DataGrid.h"
#include "prediction/modMVResistanceCtBased.h"
#include "prediction/modMethodExpert.h"
#include "reports/ReportTools.h"
#include "reports/modReports.h"
#include "support/BuildTreeFile.h"

namespace varnel {
namespace {

const std::string kFixture = std::string(VARNEL_TEST_DATA_DIR) + "/app/CoastalShipPropulsion.mvvl";

class MainWindowStaleResultsTest : public test::ProgramWindowTest {
 protected:
  void SetUp() override {
    ProgramWindowTest::SetUp();
    OpenProject(kFixture);
  }
  // The shown report saved as PDF, as pdftotext reads its first page.
  std::string FirstPageText(const std::string& name) {
    dialogs.Choose(Path(name), 0);
    window->mnuToolsReportSaveAs->trigger();
    const auto [text, status] = test::RunTool("pdftotext -layout -f 1 -l 1 '" + Path(name) + "' -");
    EXPECT_EQ(status, 0) << "pdftotext (package poppler-utils): " << text;
    return text;
  }
  // Types into the resistance window's entry table and ends the edit.
  void TypeIntoEntryTable(int32_t row, const std::string& text) {
    DataGrid& table = resistance->EntryGrid();
    table.CurCell().LetRow(row);
    table.CurCell().LetColumn(1);
    table.CurCell().BeginEdit();
    table.CurCell().LetEditValue(text);
    table.CurCell().EndEdit();
  }
};

TEST_F(MainWindowStaleResultsTest, AReportAfterAFailedCalculateSaysItsResultsAreNotCalculated) {
  window->mnuAnalysisCalculate->trigger();
  ASSERT_FALSE(life.NeedCalcResistance());
  window->mnuToolsReportLong->trigger();
  const std::string current = FirstPageText("current.pdf");
  EXPECT_EQ(current.find(kResultsNotCalculatedText), std::string::npos) << current;

  // A bare-hull method without a prediction, as the parameters table chooses it.
  life.Objects().resistance->LetHullDragMethod(kBareHullHoltrop + 1);
  life.SetNeedCalcResistance(true);
  window->mnuAnalysisCalculate->trigger();
  ASSERT_EQ(services.messages.warnings.size(), 1u);  // "not available"
  EXPECT_TRUE(life.NeedCalcResistance());
  EXPECT_EQ(frmVarnel::Button(window->tlbMainProcess, "Calculate")->property("imageKey").toString(), "NeedCalculate");
  window->mnuToolsReportLong->trigger();
  const std::string stale = FirstPageText("stale.pdf");
  EXPECT_NE(stale.find(kResultsNotCalculatedText), std::string::npos) << stale;
  std::filesystem::copy_file(Path("stale.pdf"), test::BuildTreeFile("StaleResultsReport.pdf"),
                             std::filesystem::copy_options::overwrite_existing);

  // Only the first page carries the line.
  const auto [all, status] = test::RunTool("pdftotext '" + Path("stale.pdf") + "' -");
  ASSERT_EQ(status, 0);
  EXPECT_EQ(all.find(kResultsNotCalculatedText), all.rfind(kResultsNotCalculatedText));

  // Propulsion mode: its results are stale while either mode's are.
  window->mnuViewPropulsion->trigger();
  window->mnuToolsReportShort->trigger();
  EXPECT_NE(FirstPageText("propulsion.pdf").find(kResultsNotCalculatedText), std::string::npos);
}

TEST_F(MainWindowStaleResultsTest, ClearingEverySpeedLeavesNoDesignSpeedAndNoErrorWindow) {
  window->EditKindCommand(kEntryCondition);
  const int16_t speeds = life.Objects().speedPerformance->count();
  ASSERT_GT(speeds, 1);
  constexpr int32_t kFirstSpeedRow = 16;
  for (int16_t i = 0; i < speeds; ++i) TypeIntoEntryTable(kFirstSpeedRow, "");
  // (The results table keeps one empty record to show.)
  ASSERT_LE(life.Objects().speedPerformance->count(), 1);
  EXPECT_EQ(life.Objects().speedPerformance->DesignSpeedIndex(), -1);

  for (QAction* report : {window->mnuToolsReportLong, window->mnuToolsReportShort}) report->trigger();
  window->mnuViewPropulsion->trigger();
  for (QAction* report : {window->mnuToolsReportLong, window->mnuToolsReportShort}) report->trigger();
  MethodExpertWindow expert(life.Objects(), kCheckModeResistance, 0);
  EvaluateHullMethods(expert);
  EXPECT_EQ(expert.dtbMethods.RowCount(), 36);
  EXPECT_EQ(services.errors.errors.size(), 0u);
}

}  // namespace
}  // namespace varnel
