// Results that do not belong to the current data: a report says so on its
// first page, and a speed list without a design speed raises no error in
// the reports, the Method Expert, the parameter influence or the estimates.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QPushButton>

#include <filesystem>

#include "ProgramWindowFixture.h"
#include "platform/DataGrid.h"
#include "platform/qt/GridQtServices.h"
#include "platform/qt/GridView.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "platform/qt/frmMVControlsPopupList.h"
#include "prediction/modMVResistanceCtBased.h"
#include "prediction/modMethodExpert.h"
#include "reports/ReportTools.h"
#include "reports/modReports.h"
#include "support/BuildTreeFile.h"
#include "ui/frmSensitivity.h"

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
  // Empties every speed of the condition table, as a user does, one row
  // after the other.
  void ClearEverySpeed() {
    window->EditKindCommand(kEntryCondition);
    const int16_t speeds = life.Objects().speedPerformance->count();
    ASSERT_GT(speeds, 1);
    constexpr int32_t kFirstSpeedRow = 16;
    for (int16_t i = 0; i < speeds; ++i) TypeIntoEntryTable(kFirstSpeedRow, "");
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
  ClearEverySpeed();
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

// A project saved with every speed cleared and opened again: the parameter
// influence lists its parameters with no value ("---"), the "Design lane
// [FN]" estimate is listed with "---" and stores nothing when picked.
TEST_F(MainWindowStaleResultsTest, AProjectWithoutSpeedsShowsTheInfluencesAndEstimatesWithoutAnErrorWindow) {
  GridQtServices grids;  // the program's pop-up list window
  ClearEverySpeed();
  dialogs.Choose(Path("no speeds.mvvl"), 0);
  window->mnuFileSaveAs->trigger();
  window->mnuFileNew->trigger();
  OpenProject(Path("no speeds.mvvl"));
  ASSERT_FALSE(life.Objects().speedPerformance->HasDesignSpeed());
  window->mnuAnalysisCalculate->trigger();
  // Nothing to predict: the results still need calculating, so the tool is
  // not offered; the window it opens copes without a design speed all the same.
  ASSERT_TRUE(life.NeedCalcResistance());
  EXPECT_FALSE(window->mnuAnalysisResistanceSensitivity->isEnabled());
  EXPECT_FALSE(frmVarnel::Button(window->tlbMainProcess, "Sensitivity")->isEnabled());

  // (Opened, the table holds one empty record to show, and no design speed.)
  const size_t warnings = services.messages.warnings.size();
  ScriptedModalRunner modals;
  std::vector<std::pair<std::string, std::string>> influences;
  modals.Then([&](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Parameter influence");
    DataGrid& table = dialog.findChild<GridView*>("dtbEntryTable")->Grid();
    for (int32_t row = 1; row < table.RowCount(); ++row)
      influences.emplace_back(table.Cell(row, 0).Text(), table.Cell(row, 1).Text());
    test::SaveScreenshot(dialog, "ParameterInfluenceWithoutSpeeds.png");
    dialog.accept();
  });
  ShowSensitivityWindow(life.Open(), window.get());
  ASSERT_EQ(influences.size(), 13u);
  EXPECT_EQ(influences[0].first, life.Objects().hull->DisplacementFieldName());
  for (const auto& [caption, value] : influences) {
    EXPECT_FALSE(caption.empty());
    EXPECT_EQ(value, "---") << caption;
  }
  EXPECT_EQ(services.messages.warnings.size(), warnings);  // no prediction ran to fail

  // The hull table's button of the maximum section area: the list, and a
  // pick of the lane that has no design speed.
  window->mnuEditHull->trigger();
  constexpr int32_t kMaxSectionAreaRow = 13;
  const double area = life.Objects().hull->AreaSectMax();
  std::vector<std::pair<std::string, std::string>> entries;
  modals.Then([&](QDialog& dialog) {
    auto& list = dynamic_cast<frmMVControlsPopupList&>(dialog);
    DataGrid& table = list.List().Grid();
    for (int32_t row = 0; row < table.RowCount(); ++row)
      entries.emplace_back(table.Cell(row, 0).Text(), table.Cell(row, 1).Text());
    test::SaveScreenshot(dialog, "DesignLaneWithoutSpeeds.png");
    table.CurCell().LetRow(1);
    list.PanelButton(2)->click();  // OK
  });
  DataGrid& hullTable = resistance->EntryGrid();
  hullTable.CurCell().LetRow(kMaxSectionAreaRow);
  hullTable.CurCell().LetColumn(1);
  hullTable.UserClickCellButton();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[1], (std::pair<std::string, std::string>{"", "Design lane [FN] ---"}));
  for (const size_t other : {0u, 2u}) EXPECT_NE(entries[other].first, "") << entries[other].second;
  EXPECT_EQ(life.Objects().hull->AreaSectMax(), area);
  EXPECT_EQ(modals.shown.size(), 2u);
  EXPECT_TRUE(services.errors.errors.empty());
}

}  // namespace
}  // namespace varnel
