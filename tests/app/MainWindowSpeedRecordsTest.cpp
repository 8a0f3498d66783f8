// Per-speed values the user typed into the propulsion results stay at their
// speeds when the speed list is edited afterwards: a calculated project,
// the interaction coefficients "Defined" and typed for two speeds, then a
// speed deleted and another added in the condition table. The results,
// the results table, the graph's data and the saved file hold every value
// at its own speed.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "ProgramWindowFixture.h"
#include "graphs/results/modGraphs.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/DataGrid.h"
#include "reports/ReportTools.h"
#include "support/qt/ScopedUserLocale.h"
#include "ui/ConditionSpeedTyping.h"
#include "ui/UiTestSupport.h"
#include "ui/entry/EntryKind.h"
#include "ui/entry/PropulsionParamsTable.h"
#include "ui/entry/modEntryDataCondition.h"

namespace varnel {
namespace {

const std::string kFixture = std::string(VARNEL_TEST_DATA_DIR) + "/app/CoastalShipPropulsion.mvvl";

constexpr int32_t kColumnWake = 5, kColumnThrustDeduction = 6;

class MainWindowSpeedRecords : public test::ProgramWindowTest, public testing::WithParamInterface<const char*> {
 protected:
  // Types `text` (written with ".") into cell (row, column) key by key and
  // commits it with Enter.
  static void Type(DataGrid& grid, int32_t row, int32_t column, const std::string& text) {
    test::ClickGridCell(grid, row, column);
    ASSERT_EQ(grid.CurCell().Row(), row) << "row " << row << " cannot be entered";
    ASSERT_EQ(grid.CurCell().Column(), column);
    const std::string local = test::ScopedUserLocale::Local(text);
    for (char c : local) grid.UserKeyPress(static_cast<int16_t>(c));
    grid.UserKeyPress(13);
  }
  // The condition table of the propulsion window.
  test::SpeedRowTyping ConditionTable() {
    return test::SpeedRowTyping(test::NamedChild<GridView>(propulsion->Widget(), "dtbEntryTable"));
  }
  // Chooses the entry `label` of the list in cell (row, column).
  static void Choose(DataGrid& grid, int32_t row, int32_t column, const std::string& label) {
    test::ClickGridCell(grid, row, column);
    const std::vector<std::string> choices = grid.Cell(row, column).Choices();
    for (size_t i = 0; i < choices.size(); ++i) {
      if (choices[i] != label) continue;
      grid.UserSelectListItem(static_cast<int32_t>(i));
      return;
    }
    ADD_FAILURE() << label << " is not offered in row " << row;
  }
  // The pairs (x, y) the propulsion graph plots for two result codes.
  std::vector<std::pair<double, double>> Plotted(int32_t xCode, int32_t yCode) {
    std::vector<double> x, y;
    const clsMVSpeedPerformance& results = *life.Objects().speedPerformance;
    EXPECT_EQ(GetPropulsionGraphData(results, xCode, x), 1);
    EXPECT_EQ(GetPropulsionGraphData(results, yCode, y), 1);
    std::vector<std::pair<double, double>> points;
    for (size_t i = 0; i < x.size() && i < y.size(); ++i) points.emplace_back(x[i], y[i]);
    return points;
  }
  // An array of the saved file's "SpeedPerformance" block, as jq reads it.
  std::vector<double> Saved(const std::string& key) {
    const auto [text, status] =
        test::RunTool("jq -c '.SpeedPerformance." + key + "[]' '" + Path("edited speeds.mvvl") + "'");
    EXPECT_EQ(status, 0) << "jq (package jq): " << text;
    std::vector<double> values;
    for (size_t start = 0; start < text.size();) {
      const size_t end = text.find('\n', start);
      double value = 0;
      std::from_chars(text.data() + start, text.data() + (end == std::string::npos ? text.size() : end), value);
      values.push_back(value);
      start = end == std::string::npos ? text.size() : end + 1;
    }
    return values;
  }
  // Whether the file keeps `field` of every record, to its six digits.
  void ExpectSaved(const std::string& key, const std::vector<SpeedPerformanceRecord>& records,
                   double SpeedPerformanceRecord::*field) {
    const std::vector<double> saved = Saved(key);
    ASSERT_EQ(saved.size(), records.size()) << key;
    for (size_t i = 0; i < saved.size(); ++i)
      EXPECT_NEAR(saved[i], records[i].*field, 1e-5 * std::abs(records[i].*field)) << key << " " << i;
  }
};

TEST_P(MainWindowSpeedRecords, TypedInteractionValuesStayAtTheirSpeeds) {
  OpenProject(kFixture);
  test::ScopedUserLocale locale{GetParam()};
  window->mnuViewPropulsion->trigger();
  Calculate();
  ASSERT_TRUE(services.messages.warnings.empty());
  ASSERT_FALSE(life.NeedCalcPropulsion());
  clsMVSpeedPerformance& speeds = *life.Objects().speedPerformance;
  ASSERT_EQ(speeds.count(), 5);  // 10, 12, 14, 16 and 18 kt
  ASSERT_GT(speeds.PowerBrakeTotal(4), 0);

  // The interaction coefficients "Defined", typed into the results table.
  Choose(propulsion->ParamsGrid(), PropulsionParamsTable::kRowTechnique, 2, "Defined");
  window->mnuAnalysisEditResultsMode->trigger();
  DataGrid& results = propulsion->ResultsGrid();
  ASSERT_EQ(results.Column(kColumnWake).EditState(), kEditStateEditable);
  Type(results, 3, kColumnWake, "0.25");
  Type(results, 3, kColumnThrustDeduction, "0.20");
  Type(results, 4, kColumnThrustDeduction, "0.21");
  ASSERT_DOUBLE_EQ(speeds.ThrustDeduction(4), 0.21);
  std::vector<SpeedPerformanceRecord> typed = Records();

  // 16 kt deleted, 11 kt added in the empty row after the last speed.
  window->EditKindCommand(kEntryCondition);
  test::SpeedRowTyping condition = ConditionTable();
  condition.Type(3, "");
  ASSERT_EQ(speeds.count(), 4);
  condition.Type(4, "11");

  SpeedPerformanceRecord added;
  added.Speed = 11;  // knots, the project's speed unit
  const std::vector<SpeedPerformanceRecord> expected{typed[0], added, typed[1], typed[2], typed[4]};
  const std::vector<SpeedPerformanceRecord> records = Records();
  ASSERT_EQ(records.size(), expected.size());
  for (size_t i = 0; i < records.size(); ++i)
    EXPECT_TRUE(records[i] == expected[i]) << "record " << i << ": " << records[i].Speed << " kt, wake fraction "
                                           << records[i].WakeFraction << ", thrust deduction "
                                           << records[i].ThrustDeduction << ", brake power "
                                           << records[i].PowerBrakeTotal;
  // 16 kt was the design speed: 18 kt took its row.
  ASSERT_TRUE(speeds.HasDesignSpeed());
  EXPECT_EQ(speeds.Speed(speeds.DesignSpeedIndex()), 18);
  EXPECT_TRUE(life.NeedCalcResistance());
  EXPECT_TRUE(services.errors.errors.empty());

  // The results table and the graph show each value at its own speed.
  ASSERT_EQ(results.RowCount(), 5);
  EXPECT_EQ(results.Cell(4, 0).Text(), speeds.SpeedFormatted(4));
  EXPECT_EQ(results.Cell(4, kColumnThrustDeduction).Text(), speeds.ThrustDeductionFormatted(4));
  if (std::string(GetParam()) == "C") test::SaveScreenshot(*window, "SpeedRecordsAfterSpeedEdits.png");
  const std::vector<std::pair<double, double>> thrustDeduction = Plotted(0, kColumnThrustDeduction);
  ASSERT_EQ(thrustDeduction.size(), 5u);
  EXPECT_EQ(thrustDeduction[4], std::make_pair(18.0, 0.21));
  EXPECT_EQ(thrustDeduction[1], std::make_pair(11.0, 0.0));

  // Saved, the file holds them so.
  dialogs.Choose(Path("edited speeds.mvvl"), 0);
  window->mnuFileSaveAs->trigger();
  EXPECT_EQ(Saved("Speed"), (std::vector<double>{10, 11, 12, 14, 18}));
  ExpectSaved("WakeFraction", expected, &SpeedPerformanceRecord::WakeFraction);
  ExpectSaved("ThrustDeduction", expected, &SpeedPerformanceRecord::ThrustDeduction);
  ExpectSaved("PowerBrakeTotal", expected, &SpeedPerformanceRecord::PowerBrakeTotal);
  EXPECT_EQ(Saved("ThrustDeduction").back(), 0.21);
}

// Analysis > Clear all results clears what the predictions computed; the
// values the user entered under the current settings are input data and
// stay, in the project and in the saved file: thrust deductions typed while
// the interaction technique is "Defined", a margin drag typed while the
// margin is "Enter".
TEST_P(MainWindowSpeedRecords, ClearAllResultsKeepsWhatTheUserEntered) {
  OpenProject(kFixture);
  test::ScopedUserLocale locale{GetParam()};
  window->mnuViewPropulsion->trigger();
  Calculate();
  clsMVSpeedPerformance& speeds = *life.Objects().speedPerformance;
  ASSERT_EQ(speeds.count(), 5);
  Choose(propulsion->ParamsGrid(), PropulsionParamsTable::kRowTechnique, 2, "Defined");
  window->mnuAnalysisEditResultsMode->trigger();
  const std::vector<double> thrustDeductions{0.11, 0.12, 0.13, 0.14, 0.15};
  for (int32_t row = 0; row < 5; ++row)
    Type(propulsion->ResultsGrid(), row, kColumnThrustDeduction, std::to_string(thrustDeductions[row]).substr(0, 4));
  const double wake = speeds.WakeFraction(2);

  window->mnuViewResistance->trigger();
  constexpr int32_t kMarginRow = 20, kColumnMarginDrag = 20;
  Choose(resistance->ParamsGrid(), kMarginRow, 1, "Enter");
  if (!window->mnuAnalysisEditResultsMode->isChecked()) window->mnuAnalysisEditResultsMode->trigger();
  Type(resistance->ResultsGrid(), 3, kColumnMarginDrag, "50");
  ASSERT_EQ(speeds.DragMargin(3), 50);
  ASSERT_GT(speeds.PowerBrakeTotal(4), 0);

  window->mnuAnalysisClearResults->trigger();
  for (int16_t n = 0; n < 5; ++n) {
    EXPECT_DOUBLE_EQ(speeds.ThrustDeduction(n), thrustDeductions[static_cast<size_t>(n)]) << n;
    EXPECT_EQ(speeds.PowerBrakeTotal(n), 0) << n;
    EXPECT_EQ(speeds.DragTotal(n), 0) << n;
  }
  EXPECT_EQ(speeds.WakeFraction(2), wake);  // defined with the technique, though not typed
  EXPECT_EQ(speeds.DragMargin(3), 50);
  EXPECT_EQ(resistance->ResultsGrid().Cell(3, kColumnMarginDrag).Text(), speeds.DragMarginFormatted(3));

  dialogs.Choose(Path("edited speeds.mvvl"), 0);
  window->mnuFileSaveAs->trigger();
  EXPECT_EQ(Saved("ThrustDeduction"), thrustDeductions);
  EXPECT_EQ(Saved("DragMargin"), (std::vector<double>{0, 0, 0, 50, 0}));
  EXPECT_EQ(Saved("PowerBrakeTotal"), (std::vector<double>{0, 0, 0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Locales, MainWindowSpeedRecords, testing::Values("C", "de_DE.UTF-8"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param) == "C" ? "Point" : "Comma";
                         });

}  // namespace
}  // namespace varnel
