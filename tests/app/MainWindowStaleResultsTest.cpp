// Results that do not belong to the current data: a report says so on its
// first page, and a speed list without a design speed raises no error in
// the reports, the Method Expert, the parameter influence or the estimates.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QPushButton>

#include <filesystem>

#include "ProgramWindowFixture.h"
#include "app/ProjectCommands.h"
#include "model/clsMVITTC78Expansion.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVResistance.h"
#include "model/clsMVPropellerSeries.h"
#include "model/clsMVPropellerSizing.h"
#include "model/clsMVSpeedPerformance.h"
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
#include "ui/entry/modEntryDataPropulsor.h"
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
  [[nodiscard]] testing::AssertionResult ClearEverySpeed() {
    window->EditKindCommand(kEntryCondition);
    const int16_t speeds = life.Objects().speedPerformance->count();
    if (speeds < 2) return testing::AssertionFailure() << "the fixture has " << speeds << " speeds";
    constexpr int32_t kFirstSpeedRow = 16;
    for (int16_t i = 0; i < speeds; ++i) TypeIntoEntryTable(kFirstSpeedRow, "");
    return testing::AssertionSuccess();
  }
  // File > Open of the fixture again, the calculated project not saved.
  [[nodiscard]] testing::AssertionResult OpenAgain() {
    services.messages.answers = {MessageAnswer::No};
    OpenProject(kFixture);
    if (!services.messages.answers.empty()) return testing::AssertionFailure() << "the save question was not asked";
    services.messages.warnings.clear();
    if (!life.NeedCalcResistance()) return testing::AssertionFailure() << "the opened project counts as calculated";
    return testing::AssertionSuccess();
  }
  std::string CalculateImageKey() const {
    return frmVarnel::Button(window->tlbMainProcess, "Calculate")->property("imageKey").toString().toStdString();
  }
  // The text of every cell of a results table, as shown.
  static std::vector<std::string> Shown(DataGrid& table) {
    std::vector<std::string> cells;
    for (int32_t row = 0; row < table.RowCount(); ++row)
      for (int32_t column = 0; column < table.ColumnCount(); ++column) cells.push_back(table.Cell(row, column).Text());
    return cells;
  }
  // What a resistance Calculate followed by a propulsion Calculate gives:
  // the results and both windows' tables.
  struct Calculated {
    std::vector<SpeedPerformanceRecord> records;
    std::vector<std::string> resistanceTable, propulsionTable;
  };
  Calculated ResistanceThenPropulsion() {
    window->mnuViewResistance->trigger();
    window->mnuAnalysisCalculate->trigger();
    window->mnuViewPropulsion->trigger();
    window->mnuAnalysisCalculate->trigger();
    EXPECT_TRUE(services.messages.warnings.empty());
    EXPECT_FALSE(life.NeedCalcResistance());
    EXPECT_FALSE(life.NeedCalcPropulsion());
    EXPECT_GT(life.Objects().speedPerformance->PowerEffectiveTotal(0), 0);
    return {Records(), Shown(resistance->ResultsGrid()), Shown(propulsion->ResultsGrid())};
  }
};

// A propeller series without a computation here is accepted when chosen;
// Calculate names it, its label ("SP Series") said once.
TEST_F(MainWindowStaleResultsTest, CalculateNamesAnUncomputedSeries) {
  window->mnuViewPropulsion->trigger();
  life.Objects().propellerSeries->LetSeries(clsMVPropellerSeries::kSPSeries);
  life.SetNeedCalcPropulsion(true);
  services.messages.warnings.clear();
  window->mnuAnalysisCalculate->trigger();
  EXPECT_TRUE(life.NeedCalcPropulsion());
  std::string said;
  for (const auto& w : services.messages.warnings) said += w.message + "\n" + w.location + "\n";
  EXPECT_NE(said.find("SP Series is not available"), std::string::npos) << said;
  EXPECT_EQ(said.find("Series series"), std::string::npos) << said;
}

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
  ASSERT_TRUE(ClearEverySpeed());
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
  ASSERT_TRUE(ClearEverySpeed());
  dialogs.Choose(Path("no speeds.mvvl"), 0);
  window->mnuFileSaveAs->trigger();
  window->mnuFileNew->trigger();
  OpenProject(Path("no speeds.mvvl"));
  // Shown, the list holds one record of no speed, its design speed, as a
  // new project's list does.
  ASSERT_EQ(life.Objects().speedPerformance->count(), 1);
  ASSERT_EQ(life.Objects().speedPerformance->DesignSpeedIndex(), 0);
  ASSERT_EQ(life.Objects().speedPerformance->Speed(0), 0.0);
  window->mnuAnalysisCalculate->trigger();
  // Nothing to predict: the results still need calculating, so the tool is
  // not offered; the window it opens copes without a design speed all the same.
  ASSERT_TRUE(life.NeedCalcResistance());
  EXPECT_FALSE(window->mnuAnalysisResistanceSensitivity->isEnabled());
  EXPECT_FALSE(frmVarnel::Button(window->tlbMainProcess, "Sensitivity")->isEnabled());

  // (A design speed of no speed gives nothing to predict.)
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

// Propulsion is predicted from current resistance results: a propulsion
// Calculate while they need calculating predicts them first.
TEST_F(MainWindowStaleResultsTest, APropulsionCalculateOnStaleResistanceResultsPredictsThemFirst) {
  const Calculated expected = ResistanceThenPropulsion();
  ASSERT_TRUE(OpenAgain());
  window->mnuViewPropulsion->trigger();
  window->mnuAnalysisCalculate->trigger();
  test::SaveScreenshot(*window, "PropulsionCalculateOnStaleResistance.png");
  EXPECT_TRUE(services.messages.warnings.empty());
  EXPECT_TRUE(Records() == expected.records);
  EXPECT_EQ(Shown(propulsion->ResultsGrid()), expected.propulsionTable);
  EXPECT_FALSE(life.NeedCalcResistance());
  EXPECT_FALSE(life.NeedCalcPropulsion());
  EXPECT_EQ(CalculateImageKey(), "Calculate");
  EXPECT_FALSE(frmVarnel::Button(window->tlbMainProcess, "Sensitivity")->isEnabled());
  window->mnuToolsReportShort->trigger();
  const std::string report = FirstPageText("propulsion.pdf");
  EXPECT_EQ(report.find(kResultsNotCalculatedText), std::string::npos) << report;
  // The resistance window shows them once it is rebuilt, by the mode switch.
  window->mnuViewResistance->trigger();
  EXPECT_EQ(Shown(resistance->ResultsGrid()), expected.resistanceTable);
}

// A resistance prediction that fails shows its warning, and propulsion runs
// on the resistance results the project holds, which stay marked stale.
TEST_F(MainWindowStaleResultsTest, AFailingResistancePredictionLeavesItsResultsStaleAndPropulsionRunsOnTheHeldOnes) {
  const Calculated expected = ResistanceThenPropulsion();
  clsMVSpeedPerformance& speeds = *life.Objects().speedPerformance;
  for (int16_t n = 0; n < speeds.count(); ++n) {
    speeds.LetPowerBrakePerProp(0, n);
    speeds.LetFuelRatePerEngine(0, n);
  }
  life.Objects().ittc78Expansion->LetHullHydrodynamicType(clsMVITTC78Expansion::kUndefined);
  life.SetNeedCalcResistance(true);
  window->mnuAnalysisCalculate->trigger();
  const std::vector<test::RecordedWarning>& warnings = services.messages.warnings;
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].message, "Resistance prediction");
  EXPECT_NE(warnings[0].location.find("Hydrodynamic hull type is undefined"), std::string::npos)
      << warnings[0].location;
  EXPECT_TRUE(Records() == expected.records);
  EXPECT_EQ(Shown(propulsion->ResultsGrid()), expected.propulsionTable);
  EXPECT_TRUE(life.NeedCalcResistance());
  EXPECT_FALSE(life.NeedCalcPropulsion());
  EXPECT_EQ(CalculateImageKey(), "NeedCalculate");
  window->mnuToolsReportShort->trigger();
  EXPECT_NE(FirstPageText("stale resistance.pdf").find(kResultsNotCalculatedText), std::string::npos);
}

// The sizing question's Yes calculates propulsion as its Calculate does.
TEST_F(MainWindowStaleResultsTest, TheSizingQuestionsYesPredictsStaleResistanceResultsFirst) {
  const Calculated expected = ResistanceThenPropulsion();
  ASSERT_TRUE(OpenAgain());
  window->mnuViewPropulsion->trigger();
  window->mnuEditPropulsor->trigger();
  DataGrid& entry = propulsion->EntryGrid();
  entry.CurCell().LetRow(PropulsorEntryTable::kRowSizing);
  entry.CurCell().LetColumn(1);
  entry.UserSelectListItem(life.Objects().propellerSizing->PropellerSizingIdentity());
  ASSERT_TRUE(life.PropulsionSizingChanged());
  window->mnuViewResistance->trigger();
  services.messages.answers = {MessageAnswer::Yes};
  window->mnuAnalysisCalculate->trigger();
  ASSERT_TRUE(services.messages.answers.empty()) << "the sizing question was not asked";
  EXPECT_EQ(life.CurrentMode(), 1);
  EXPECT_TRUE(services.messages.warnings.empty());
  EXPECT_TRUE(Records() == expected.records);
  EXPECT_FALSE(life.NeedCalcResistance());
  EXPECT_FALSE(life.NeedCalcPropulsion());
  EXPECT_EQ(CalculateImageKey(), "Calculate");
}

// Clear all results leaves both modes needing a Calculate: the Calculate
// button and the report say so, and a propulsion Calculate predicts the
// resistance first and brings every result back as it was.
TEST_F(MainWindowStaleResultsTest, ClearAllResultsThenAPropulsionCalculateBringsTheResultsBack) {
  const Calculated expected = ResistanceThenPropulsion();
  window->mnuAnalysisClearResults->trigger();
  EXPECT_EQ(life.Objects().speedPerformance->DragTotal(0), 0);
  EXPECT_TRUE(life.NeedCalcResistance());
  EXPECT_TRUE(life.NeedCalcPropulsion());
  EXPECT_EQ(CalculateImageKey(), "NeedCalculate");
  window->mnuToolsReportShort->trigger();
  EXPECT_NE(FirstPageText("cleared.pdf").find(kResultsNotCalculatedText), std::string::npos);

  window->mnuAnalysisCalculate->trigger();
  EXPECT_TRUE(services.messages.warnings.empty());
  EXPECT_TRUE(Records() == expected.records);
  EXPECT_EQ(Shown(propulsion->ResultsGrid()), expected.propulsionTable);
  EXPECT_FALSE(life.NeedCalcResistance());
  EXPECT_FALSE(life.NeedCalcPropulsion());
  EXPECT_EQ(CalculateImageKey(), "Calculate");
}

// Values held under "Lock" are input data: an imported legacy project holds
// its bare-hull, appendage, wind and margin drags and its interaction
// coefficients so, and Clear all results keeps them; the Calculate after it
// sums the same drags again.
TEST_F(MainWindowStaleResultsTest, ClearAllResultsKeepsWhatIsHeldUnderLock) {
  dialogs.Choose(std::string(VARNEL_TEST_DATA_DIR) + "/files/import/CoastalPatrol.vl5", kImportLegacyProject);
  window->mnuFileImport->trigger();
  const clsMVResistance& r = *life.Objects().resistance;
  for (const int32_t state : {r.HullDragEnabled(), r.AppendageDragEnabled(), r.WindDragEnabled(), r.MarginDragEnabled()})
    ASSERT_EQ(state, clsMVResistance::kLock);
  ASSERT_EQ(life.Objects().propulsion->PropulsionInteractionEnabled(), clsMVPropulsion::kLock);
  // The file's [Results] block: bare hull, appendage, wind and margin drags, wake fractions.
  const double bareHull[] = {40, 62, 95, 140}, appendage[] = {4, 6, 9, 13}, wind[] = {1, 1.2, 1.4, 1.6},
               margin[] = {2, 3.5, 5, 7.5}, wake[] = {0.18, 0.18, 0.17, 0.17};
  const clsMVSpeedPerformance& speeds = *life.Objects().speedPerformance;
  ASSERT_EQ(speeds.count(), 4);

  window->mnuViewResistance->trigger();
  window->mnuAnalysisClearResults->trigger();
  window->mnuAnalysisCalculate->trigger();
  for (int16_t n = 0; n < 4; ++n) {
    SCOPED_TRACE(n);
    EXPECT_DOUBLE_EQ(speeds.DragBareHull(n), bareHull[n]);
    EXPECT_DOUBLE_EQ(speeds.DragAppendages(n), appendage[n]);
    EXPECT_DOUBLE_EQ(speeds.DragWind(n), wind[n]);
    EXPECT_DOUBLE_EQ(speeds.DragMargin(n), margin[n]);
    EXPECT_NEAR(speeds.DragTotal(n), bareHull[n] + appendage[n] + wind[n] + margin[n], 1e-9);
    EXPECT_DOUBLE_EQ(speeds.WakeFraction(n), wake[n]);
  }
}

}  // namespace
}  // namespace varnel
