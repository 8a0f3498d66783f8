// The main window's Calculate, the one way the program predicts: the graph
// it fades in and the graph kind it draws, the results marked as current
// only where the prediction succeeded, a resistance Calculate through the
// tables against the prediction run directly, and the resistance window's
// reference ship, which the aligned and scaled predictions of every
// Calculate read.
#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QPushButton>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ProgramWindowFixture.h"
#include "core/modMVBasicDataFunctions.h"
#include "dataobjects/clsMVWaterProperties.h"
#include "graphs/GraphState.h"
#include "graphs/results/ProjectGraphsHolder.h"
#include "model/ProjectSet.h"
#include "model/clsMVITTC78Expansion.h"
#include "model/clsMVResistance.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/DataGrid.h"
#include "platform/qt/GridView.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "prediction/modMVPropulsion.h"
#include "prediction/modMVResistance.h"
#include "prediction/modMVResistanceCtBased.h"
#include "prediction/modMethodExpert.h"
#include "prediction/qt/frmMethodExpert.h"
#include "shell/GraphBlend.h"
#include "support/GridTexts.h"
#include "ui/UiTestSupport.h"
#include "ui/CargoShip.h"
#include "ui/entry/EntryKind.h"
#include "ui/entry/ResistanceResultsEdit.h"
#include "ui/entry/modEntryDataCondition.h"
#include "ui/entry/modModeResistance.h"

namespace varnel {
namespace {

const std::string kFixture = std::string(VARNEL_TEST_DATA_DIR) + "/app/CoastalShipPropulsion.mvvl";

class MainWindowCalculate : public test::ProgramWindowTest {
 protected:
  // The mode's graph plots the one speed `speed`, drawn in its window and
  // then in the Active graph report, which draws with the same graph object.
  void ExpectOnlySpeedPlotted(const clsMVCoordinateGraph& graph, double speed) {
    for (const char* drawn : {"window", "report"}) {
      SCOPED_TRACE(drawn);
      if (std::string(drawn) == "report") window->mnuToolsReportGraph->trigger();
      ASSERT_GE(graph.DataSeriesCount(), 1);
      ASSERT_EQ(graph.Series(0).MarkerPointCount, 1);
      EXPECT_DOUBLE_EQ(graph.Series(0).MarkerX[0], speed);
    }
  }
  // Types `text` into cell (row, column) key by key and commits it with Enter.
  static void Type(DataGrid& grid, int32_t row, int32_t column, const std::string& text) {
    test::ClickGridCell(grid, row, column);
    ASSERT_EQ(grid.CurCell().Row(), row) << "row " << row << " cannot be entered";
    ASSERT_EQ(grid.CurCell().Column(), column);
    for (char c : text) grid.UserKeyPress(static_cast<int16_t>(c));
    grid.UserKeyPress(13);
  }
  // Chooses the entry `label` of the list in cell (row, column).
  static void Choose(DataGrid& grid, int32_t row, int32_t column, const std::string& label) {
    test::ClickGridCell(grid, row, column);
    ASSERT_EQ(grid.CurCell().Row(), row) << "row " << row << " cannot be entered";
    ASSERT_EQ(grid.CurCell().Column(), column);
    const std::string& choices = grid.Cell(row, column).ChoiceList();
    int32_t index = 0;
    for (size_t start = 0;; ++index) {
      const size_t end = choices.find('\t', start);
      if (choices.substr(start, end - start) == label) break;
      ASSERT_NE(end, std::string::npos) << label << " is not offered in row " << row << ": " << choices;
      start = end + 1;
    }
    grid.UserSelectListItem(index);
  }
  // Picks the hull drag technique from the resistance parameter table's list.
  void PickTechnique(int32_t technique) {
    DataGrid& params = resistance->ParamsGrid();
    test::ClickGridCell(params, 1, 2);
    params.UserSelectListItem(technique);
  }
};

TEST_F(MainWindowCalculate, CalculateFadesTheGraphInAndResizeDrawsItAtOnce) {
  OpenProject(kFixture);
  window->mnuViewResistance->trigger();
  std::vector<int32_t> pauses;
  SetGraphBlendSleeper([&](int32_t ms) { pauses.push_back(ms); });
  resistance->ResizeResultsGraph(false, true);
  EXPECT_TRUE(pauses.empty());
  Calculate();
  // The old graph fades out, the new one in: 15 steps each.
  EXPECT_EQ(pauses.size(), 30u);
  EXPECT_FALSE(resistance->GraphPicture().isNull());
  SetGraphBlendSleeper(nullptr);
}

TEST_F(MainWindowCalculate, MultipleGraphKindDrawsItsOwnSelection) {
  OpenProject(kFixture);
  window->mnuViewResistance->trigger();
  Calculate();
  GraphState& graphs = resistance->ViewEdit().GraphStateInUse();
  graphs.SingleGraphSelection[0] = {0, 0, 21};
  graphs.GraphKind[0] = 0;
  resistance->ResizeResultsGraph(false, true);
  const QImage single = resistance->GraphPicture();
  graphs.MultipleGraphSelection[0] = {0, 0, 14};
  graphs.GraphKind[0] = 1;
  resistance->ResizeResultsGraph(false, true);
  EXPECT_NE(resistance->GraphPicture(), single);
  graphs.GraphKind[0] = 0;
  resistance->ResizeResultsGraph(false, true);
  EXPECT_EQ(resistance->GraphPicture(), single);
}

// A new project has neither hull nor propeller data: no prediction of it
// succeeds, and a failed one leaves its results stale. The resistance
// results a propulsion Calculate finds current stay current.
TEST_F(MainWindowCalculate, AFailedCalculateLeavesTheResultsStale) {
  window->mnuFileNew->trigger();
  window->mnuViewResistance->trigger();
  life.SetNeedCalcResistance(true);
  life.SetNeedCalcPropulsion(false);
  Calculate();
  EXPECT_FALSE(services.messages.warnings.empty());
  EXPECT_TRUE(life.NeedCalcResistance());
  EXPECT_TRUE(life.NeedCalcPropulsion());

  window->mnuViewPropulsion->trigger();
  for (const bool resistanceStale : {true, false}) {
    SCOPED_TRACE(resistanceStale);
    services.messages.warnings.clear();
    life.SetNeedCalcResistance(resistanceStale);
    life.SetNeedCalcPropulsion(false);
    Calculate();
    EXPECT_FALSE(services.messages.warnings.empty());
    EXPECT_EQ(life.NeedCalcResistance(), resistanceStale);
    EXPECT_TRUE(life.NeedCalcPropulsion());
  }
}

// Everything typed into the resistance window's tables, then Calculate:
// the results table shows what the prediction run directly on a set built
// with the same numbers gives.
TEST_F(MainWindowCalculate, ResistanceCalculateMatchesThePredictionRunDirectly) {
  window->mnuFileNew->trigger();
  window->mnuViewResistance->trigger();
  ScriptedModalRunner runner;
  // The condition table ...
  window->EditKindCommand(kEntryCondition);
  DataGrid& entry = resistance->EntryGrid();
  Choose(entry, ConditionEntryTable::kRowScope, 1, "ITTC-78 (CT)");
  const char* knots[] = {"12", "14", "16"};
  for (int32_t i = 0; i < 3; ++i) Type(entry, ConditionEntryTable::kRowFirstSpeed + i, 1, knots[i]);
  Choose(entry, ConditionEntryTable::kRowDesignSpeed, 1, "14.00");
  // ... the hull table ...
  window->EditKindCommand(kEntryHull);
  const std::pair<int32_t, std::string> hullRows[] = {
      {4, "672.57"}, {5, "104.99"}, {6, "32.81"}, {7, "37800"}, {8, "79453"},
      {11, FormatNumberDecimalPoint(0.5 * 672.57 - 0.0075 * 672.57, "General Number")},
      {12, FormatNumberDecimalPoint(0.5 * 672.57 - 0.02 * 672.57, "General Number")},
      {13, FormatNumberDecimalPoint(0.98 * 104.99 * 32.81, "General Number")},
      {14, FormatNumberDecimalPoint(0.75 * 672.57 * 104.99, "General Number")},
      {18, "16"}, {21, "12"}, {23, "1"}};
  for (const auto& row : hullRows) Type(entry, row.first, 1, row.second);
  // ... and the parameter table: Holtrop through the Method Expert, the
  // technique, standard expansion and the form factor.
  DataGrid& params = resistance->ParamsGrid();
  Choose(params, 0, 1, "Calc");
  Choose(params, 1, 2, "Prediction");
  int expertShown = 0;
  runner.Then([&](QDialog& dialog) {
    ++expertShown;
    auto& expert = static_cast<frmMethodExpert&>(dialog);
    DataGrid& methods = expert.Methods().Grid();
    for (int32_t row = 0; row < methods.RowCount(); ++row)
      if (methods.Cell(row, 0).Text() == "Holtrop") methods.CurCell().LetRow(row);
    expert.PanelButton(MethodExpertWindow::kPanelOK)->click();
  });
  params.CurCell().LetRow(2);
  params.CurCell().LetColumn(2);
  params.UserClickCellButton();
  EXPECT_EQ(expertShown, 1);
  EXPECT_EQ(life.Objects().resistance->HullDragMethod(), 0);
  Choose(params, 6, 2, life.Objects().resistance->HullDragExpansionDetailLabel(1));
  Choose(params, 8, 1, "On");
  Type(params, 8, 2, "1.18");
  ASSERT_TRUE(life.NeedCalcResistance());

  ProjectObjects direct = MakeUntitledProjectSet()->objects;
  test::SetCargoShip(direct);
  direct.resistance->LetHullDragExpansionDetail(1);
  direct.resistance->LetHullDragITTC78ExpansionEnabled(1);
  direct.ittc78Expansion->LetHullHydrodynamicType(clsMVITTC78Expansion::kITTC78CT);
  // The condition table sets the water from its type and temperature.
  direct.waterProperties->LetDensity(life.Objects().waterProperties->Density());
  direct.waterProperties->LetViscosity(life.Objects().waterProperties->Viscosity());
  ASSERT_EQ(BuildResistancePrediction(direct), 1);

  Calculate();
  EXPECT_TRUE(services.messages.warnings.empty());
  EXPECT_FALSE(life.NeedCalcResistance());
  EXPECT_TRUE(life.NeedCalcPropulsion());

  DataGrid expected("expected", 0, kResistanceResultColumns);
  SetupResistanceResultsTable(expected, direct);
  FillResistanceResultsTable(expected, direct);
  DataGrid& shown = resistance->ResultsGrid();
  ASSERT_EQ(shown.RowCount(), 3);
  EXPECT_TRUE(test::SameCellTexts(shown, expected, 3, kResistanceResultColumns));
  EXPECT_FALSE(shown.Cell(0, 21).Text().empty());
  // The stored results are the same numbers, not only the same texts.
  const clsMVSpeedPerformance& mine = *life.Objects().speedPerformance;
  const clsMVSpeedPerformance& theirs = *direct.speedPerformance;
  for (int16_t i = 0; i < 3; ++i) {
    EXPECT_EQ(mine.DragTotal(i), theirs.DragTotal(i)) << i;
    EXPECT_EQ(mine.DragBareHull(i), theirs.DragBareHull(i)) << i;
    EXPECT_EQ(mine.CoefDragBareHull(i), theirs.CoefDragBareHull(i)) << i;
    EXPECT_EQ(mine.CoefFroudeLength(i), theirs.CoefFroudeLength(i)) << i;
  }
  EXPECT_EQ(shown.CurCell().Row(), 1);  // the design speed
  // Enlarged, three rows on show: headings, the scroll allowance and every speed.
  auto* size = resistance->Widget().findChild<QPushButton*>(QStringLiteral("cmdViewEditSize"));
  auto* results = resistance->Widget().findChild<QWidget*>(QStringLiteral("dtbViewEdit"));
  ASSERT_NE(size, nullptr);
  ASSERT_NE(results, nullptr);
  EXPECT_EQ(size->text(), "+");
  size->click();
  ASSERT_EQ(size->text(), "-");
  EXPECT_NEAR(results->height(), (900 + 300 + 3 * shown.DefaultRowHeight()) / 15.0, 1);
  test::SaveScreenshot(*window, "main_window_resistance_calculated.png");
}

// The fixture exported as a ship object and read back as the reference
// ship: the Calculate of either mode predicts the aligned and the scaled
// resistance with its hull, as the prediction run directly does.
TEST_F(MainWindowCalculate, TheReferenceShipServesTheAlignedAndScaledPredictionsOfEveryCalculate) {
  OpenProject(kFixture);
  window->mnuViewResistance->trigger();
  const std::string ship = Path("reference.ship");
  dialogs.Choose(ship, 1);
  window->mnuFileExport->trigger();
  ASSERT_TRUE(std::filesystem::exists(ship));
  PickTechnique(kTechniqueAlignedPrediction);
  // Without a reference ship the prediction names what it lacks.
  Calculate();
  ASSERT_EQ(services.messages.warnings.size(), 1u);
  EXPECT_NE(services.messages.warnings[0].location.find("Reference ship hull is not loaded"), std::string::npos)
      << services.messages.warnings[0].location;
  EXPECT_TRUE(life.NeedCalcResistance());
  services.messages.warnings.clear();

  DataGrid& params = resistance->ParamsGrid();
  params.CurCell().LetRow(3);
  params.CurCell().LetColumn(2);
  dialogs.Choose(ship, 0);
  params.UserClickCellButton();
  ASSERT_EQ(life.Objects().resistance->HullDragReferenceShip(), ship);

  for (const int32_t technique : {kTechniqueAlignedPrediction, kTechniqueScaleFromTest}) {
    SCOPED_TRACE(technique);
    PickTechnique(technique);
    ASSERT_EQ(life.Objects().resistance->HullDragTechnique(), technique);

    Calculate();
    EXPECT_TRUE(services.messages.warnings.empty()) << services.messages.warnings[0].location;
    EXPECT_FALSE(life.NeedCalcResistance());
    EXPECT_GT(life.Objects().speedPerformance->DragTotal(0), 0);
    const std::vector<SpeedPerformanceRecord> calculated = Records();
    ASSERT_NE(RunResistancePrediction(life.Open()), 0);
    EXPECT_TRUE(Records() == calculated);

    // A propulsion Calculate on stale resistance results predicts them first.
    PickTechnique(technique);
    ASSERT_TRUE(life.NeedCalcResistance());
    window->mnuViewPropulsion->trigger();
    Calculate();
    EXPECT_TRUE(services.messages.warnings.empty()) << services.messages.warnings[0].location;
    EXPECT_FALSE(life.NeedCalcResistance());
    EXPECT_FALSE(life.NeedCalcPropulsion());
    const std::vector<SpeedPerformanceRecord> propelled = Records();
    ASSERT_NE(RunResistancePrediction(life.Open()), 0);
    ASSERT_NE(BuildPropulsionPrediction(life.Objects()), 0);
    EXPECT_TRUE(Records() == propelled);
    window->mnuViewResistance->trigger();
  }
}

// The technique "Defined" with the bare-hull drag typed at 16 kt only: that
// speed is computed from it, the others hold none of the values that follow
// from the drag, the graph plots 16 kt alone (in the Active graph report
// too), and the Calculate ends with a warning naming the other speeds.
TEST_F(MainWindowCalculate, SpeedsWithoutATypedBareHullDragAreNamedAndLeftEmpty) {
  constexpr int32_t kColumnCR = 7, kColumnCT = 10, kColumnBareHull = 14, kColumnTotal = 21;
  constexpr int32_t kFromTheDrag[] = {kColumnCR, kColumnCT, kColumnBareHull, kColumnTotal, 22, 23, 24, 25, 26};
  OpenProject(kFixture);
  window->mnuViewResistance->trigger();
  PickTechnique(kTechniqueDefined);
  ASSERT_EQ(life.Objects().resistance->HullDragTechnique(), kTechniqueDefined);
  window->mnuAnalysisEditResultsMode->trigger();
  DataGrid& results = resistance->ResultsGrid();
  Type(results, 3, kColumnBareHull, "300");
  const clsMVSpeedPerformance& speeds = *life.Objects().speedPerformance;
  ASSERT_EQ(speeds.count(), 5);
  ASSERT_NEAR(speeds.DragBareHull(3, -1), 300, 1e-9);
  services.messages.warnings.clear();
  Calculate();

  ASSERT_EQ(services.messages.warnings.size(), 1u);
  EXPECT_EQ(services.messages.warnings[0].message, "Resistance prediction");
  EXPECT_NE(services.messages.warnings[0].location.find("Bare-hull drag not entered at 10.00, 12.00, 14.00, 18.00 kt"),
            std::string::npos)
      << services.messages.warnings[0].location;
  EXPECT_FALSE(life.NeedCalcResistance());
  DataGrid& shown = resistance->ResultsGrid();
  ASSERT_EQ(shown.RowCount(), 5);
  for (int32_t row = 0; row < 5; ++row) {
    SCOPED_TRACE(row);
    for (const int32_t column : kFromTheDrag) {
      if (row == 3) {
        EXPECT_NE(shown.Cell(row, column).Text(), "") << "column " << column;
      } else {
        EXPECT_EQ(shown.Cell(row, column).Text(), "") << "column " << column;
      }
    }
  }
  EXPECT_GT(speeds.CoefDragBareHull(3), 0);
  EXPECT_GT(speeds.DragTotal(3, -1), 300);

  resistance->ResizeResultsGraph(false, true);
  const clsMVCoordinateGraph& graph = *OpenProjectGraphs(life)->SingleGraphs[0];
  ExpectOnlySpeedPlotted(graph, speeds.Speed(3));
}

// The same drag typed at 16 kt only, in propulsion mode: the free run,
// propeller analysis, engine step and transport factor write nothing at
// the other speeds, whose table cells stay empty, while the interaction
// coefficients there keep the values they have with every drag known. Each
// Calculate ends with the warning naming those speeds, the first after the
// resistance prediction's own; the graphs leave those speeds out.
TEST_F(MainWindowCalculate, SpeedsWithoutATypedBareHullDragGetNoPropulsionResult) {
  constexpr int32_t kColumnBareHull = 14;
  constexpr int32_t kInteraction[] = {5, 6, 7};
  // Engine RPM, brake power, fuel rate, load factor, thrust, propeller RPM,
  // total brake power, transport factor.
  constexpr int32_t kFromTheDrag[] = {8, 9, 10, 11, 14, 17, 22, 23};
  const std::string kNoResult =
      "No propulsion result at 10.00, 12.00, 14.00, 18.00 kt: bare-hull drag not entered there.";
  // A copy of the sample: opened again without saving, as the drags just
  // predicted would count as typed.
  const std::string sample = Path("coastal.mvvl");
  std::filesystem::copy_file(kFixture, sample);
  OpenProject(sample);
  window->mnuViewPropulsion->trigger();
  Calculate();
  const std::vector<SpeedPerformanceRecord> allKnown = Records();
  ASSERT_EQ(allKnown.size(), 5u);
  services.messages.answers.push_back(MessageAnswer::No);
  OpenProject(sample);
  ASSERT_EQ(life.Objects().speedPerformance->DragBareHull(0), 0);
  window->mnuViewResistance->trigger();
  PickTechnique(kTechniqueDefined);
  ASSERT_EQ(life.Objects().resistance->HullDragTechnique(), kTechniqueDefined);
  window->mnuAnalysisEditResultsMode->trigger();
  Type(resistance->ResultsGrid(), 3, kColumnBareHull, "300");
  window->mnuViewPropulsion->trigger();
  const clsMVSpeedPerformance& speeds = *life.Objects().speedPerformance;
  for (const int calculate : {1, 2}) {
    SCOPED_TRACE(calculate);
    services.messages.warnings.clear();
    Calculate();
    const auto& warnings = services.messages.warnings;
    ASSERT_EQ(warnings.size(), calculate == 1 ? 2u : 1u);
    if (calculate == 1) {
      EXPECT_EQ(warnings[0].message, "Resistance prediction");
    }
    EXPECT_EQ(warnings.back().message, "Propulsion prediction");
    EXPECT_NE(warnings.back().location.find(kNoResult), std::string::npos) << warnings.back().location;
    EXPECT_FALSE(life.NeedCalcPropulsion());

    DataGrid& shown = propulsion->ResultsGrid();
    ASSERT_EQ(shown.RowCount(), 5);
    for (int16_t row = 0; row < 5; ++row) {
      SCOPED_TRACE(row);
      const SpeedPerformanceRecord& was = allKnown[static_cast<size_t>(row)];
      EXPECT_DOUBLE_EQ(speeds.WakeFraction(row), was.WakeFraction);
      EXPECT_DOUBLE_EQ(speeds.ThrustDeduction(row), was.ThrustDeduction);
      EXPECT_DOUBLE_EQ(speeds.RelRotEfficiency(row), was.RelRotEfficiency);
      for (const int32_t column : kInteraction) EXPECT_NE(shown.Cell(row, column).Text(), "") << column;
      if (row == 3) {
        EXPECT_GT(speeds.PowerBrakeTotal(row), 0);
        for (const int32_t column : kFromTheDrag) EXPECT_NE(shown.Cell(row, column).Text(), "") << column;
        continue;
      }
      for (const double value :
           {speeds.EngineRPM(row), speeds.PropulsorRPM(row), speeds.PowerBrakePerProp(row),
            speeds.PowerBrakeTotal(row), speeds.PropulsorThrust(row), speeds.CoefPropulsorJ(row),
            speeds.FuelRatePerEngine(row), speeds.PercentEngineLoadFactor(row),
            speeds.TransportFactor(row)}) {
        EXPECT_EQ(value, 0);
      }
      for (const int32_t column : kFromTheDrag) EXPECT_EQ(shown.Cell(row, column).Text(), "") << column;
    }
  }
  // The power graph plots the one speed with a result.
  propulsion->ResizeResultsGraph(false, true);
  const clsMVCoordinateGraph& graph = *OpenProjectGraphs(life)->SingleGraphs[1];
  ExpectOnlySpeedPlotted(graph, speeds.Speed(3));

  // So do the lines of the custom graph's presets. The pitch map runs no
  // speed without its drag (no warning) and draws each pitch line and one
  // speed line there; the engine load labels that speed; towpull's thrust
  // and drag and the propeller coefficients' operating points lie there.
  services.messages.warnings.clear();
  const clsMVCoordinateGraph& pitchMap = ShowCustomGraphPreset(10, 8, 9);  // [Pitch map]
  EXPECT_TRUE(services.messages.warnings.empty()) << services.messages.warnings[0].location;
  int16_t line = 1;
  while (line < pitchMap.DataSeriesCount() && pitchMap.GetLegendLabel(line) != "0.6") ++line;
  ASSERT_LT(line + 5, pitchMap.DataSeriesCount());
  for (int16_t pitchLine = line; pitchLine < line + 5; ++pitchLine) {
    SCOPED_TRACE(pitchMap.GetLegendLabel(pitchLine));
    ASSERT_EQ(pitchMap.Series(pitchLine).LinePointCount, 1);
    EXPECT_GT(pitchMap.Series(pitchLine).LineY[0], 0);
  }
  const DataSeries& speedLine = pitchMap.Series(int16_t(line + 5));
  EXPECT_EQ(speedLine.LinePointCount, 5);
  ASSERT_FALSE(speedLine.MarkerLabels.empty());
  EXPECT_EQ(speedLine.MarkerLabels[0], "16.00 kt");
  for (int16_t s = int16_t(line + 6); s < pitchMap.DataSeriesCount(); ++s) {
    EXPECT_EQ(pitchMap.Series(s).LinePointCount, 0) << "a second speed line, series " << s;
  }

  const clsMVCoordinateGraph& engineLoad = ShowCustomGraphPreset(5, 8, 9);  // [Engine load]
  ASSERT_EQ(engineLoad.Series(0).MarkerPointCount, 1);
  ASSERT_FALSE(engineLoad.Series(0).MarkerLabels.empty());
  EXPECT_EQ(engineLoad.Series(0).MarkerLabels[0], "16.00");

  const clsMVCoordinateGraph& towpull = ShowCustomGraphPreset(6, 0, 15);  // [Towpull]
  for (const int16_t s : {1, 2}) {
    ASSERT_EQ(towpull.Series(s).LinePointCount, 1) << s;
    EXPECT_DOUBLE_EQ(towpull.Series(s).LineX[0], speeds.Speed(3)) << s;
  }
  const clsMVCoordinateGraph& coefficients = ShowCustomGraphPreset(9, 34, 35);  // [Propeller coefs]
  for (const int16_t s : {0, 1, 2}) {
    ASSERT_EQ(coefficients.Series(s).MarkerPointCount, 1) << s;
    EXPECT_DOUBLE_EQ(coefficients.Series(s).MarkerX[0], speeds.CoefPropulsorJ(3)) << s;
  }
  EXPECT_TRUE(services.messages.warnings.empty()) << services.messages.warnings[0].location;
}

}  // namespace
}  // namespace varnel
