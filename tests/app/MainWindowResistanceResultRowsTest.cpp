// Which speeds hold a resistance result, asked the same way by the
// resistance table, its graph, the report, the resistance Calculate's
// message and the propulsion Calculate that stands on the drags: a failed
// prediction, a bare hull in the "Enter" state older files hold, a speed far
// beyond the method, a project with every component Off and a project whose
// saved drags serve a failed resistance step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "ProgramWindowFixture.h"
#include "graphs/results/ProjectGraphsHolder.h"
#include "model/ProjectSet.h"
#include "model/clsMVHull.h"
#include "model/clsMVResistance.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/DataGrid.h"

namespace varnel {
namespace {

// Resistance table columns: FN, CF, RBARE, RAPP, RTOTAL, PETOTAL.
constexpr int32_t kColumnFN = 1, kColumnCF = 5, kColumnBareHull = 14, kColumnAppendages = 15, kColumnTotal = 21,
                  kColumnPowerTotal = 23;
constexpr int32_t kFromTheDrag[] = {kColumnCF, kColumnBareHull, kColumnAppendages, kColumnTotal, kColumnPowerTotal};
// Propulsion table: the effective power.
constexpr int32_t kPropulsionEffectivePower = 4;

class MainWindowResistanceResultRows : public test::ProgramWindowTest {
 protected:
  std::string Warnings(const std::string& title) const {
    std::string all;
    for (const auto& w : services.messages.warnings)
      if (w.message == title) all += w.location;
    return all;
  }
  // The fixture with `fileChanges` made to its text, opened, then changed
  // by `change` as the open project.
  void OpenWith(const test::TextChanges& fileChanges, const std::function<void(ProjectObjects&)>& change) {
    const std::string path = Path("rows" + std::to_string(++opened_) + ".mvvl");
    test::WriteFixtureWith(path, fileChanges);
    services.messages.answers = {MessageAnswer::No, MessageAnswer::No};
    OpenProject(path);
    services.messages.answers.clear();
    if (change) change(life.Objects());
    life.SetNeedCalcResistance(true);
    services.messages.warnings.clear();
  }
  // The long report saved as CSV.
  std::string ReportCsv() {
    window->mnuToolsReportLong->trigger();
    const std::string path = Path("report" + std::to_string(++reports_) + ".csv");
    dialogs.Choose(path, 1);
    window->mnuToolsReportSaveAs->trigger();
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Whether the report's drag and effective power group shows the speed
  // of `row` (marked "+ 16.00 +" where it is the design speed) with all
  // nine cells empty.
  bool PowerRowEmpty(const std::string& report, int16_t row) const {
    const std::string speed = life.Objects().speedPerformance->SpeedFormatted(row);
    std::string cells;
    for (int k = 0; k < 9; ++k) cells += ",\" \"";
    cells += ",";
    return report.find("\"" + speed + "\"" + cells) != std::string::npos ||
           report.find("\"+ " + speed + " +\"" + cells) != std::string::npos;
  }

 private:
  int opened_ = 0;
  int reports_ = 0;
};

const test::TextChanges kEnterAt16 = {{"\"HullDragEnabled\": \"Calc\"", "\"HullDragEnabled\": \"Enter\""},
                                      {"\"DragBareHull\": [0,0,0,0,0]", "\"DragBareHull\": [0,0,0,67443,0]"}};
const test::TextChanges kLockAt16 = {{"\"HullDragEnabled\": \"Calc\"", "\"HullDragEnabled\": \"Lock\""},
                                     {"\"DragBareHull\": [0,0,0,0,0]", "\"DragBareHull\": [0,0,0,67443,0]"}};

// Each way a speed comes to hold no resistance result, and the guards of
// a total of 0 with every component Off and of saved drags: the resistance
// Calculate names the speeds with the reason; the table, graph and report
// leave the drags, their coefficients and effective powers empty there
// and show FN only where this Calculate wrote it; propulsion mode leaves
// those rows without a result and gives the same reason.
TEST_F(MainWindowResistanceResultRows, OneAnswerInEveryPlace) {
  const std::vector<int16_t> allBut16{0, 1, 2, 4};
  const struct Case {
    const char* name;
    test::TextChanges file;
    std::function<void(ProjectObjects&)> change;
    bool calculatedFirst;  // a Calculate that succeeds, then the change
    std::vector<int16_t> without;  // speeds without a resistance result
    std::vector<int16_t> fnShown;  // of those, the speeds whose FN this Calculate wrote
    std::string resistanceText;    // in the resistance Calculate's box; "" for no box
    std::string propulsionText;    // in the propulsion Calculate's box; "" for no box
  } cases[] = {
      {"a resistance prediction failing at its first speed", {},
       [](ProjectObjects& o) { o.hull->LetAngleHalfEntDeg(0); }, false, {0, 1, 2, 3, 4}, {0},
       "Half angle of entrance",
       "No propulsion result at 10.00, 12.00, 14.00, 16.00, 18.00 kt: no bare-hull drag there; the resistance "
       "prediction failed."},
      {"Enter with a drag at 16 kt", kEnterAt16, nullptr, false, allBut16, allBut16,
       "\tNo bare-hull drag at 10.00, 12.00, 14.00, 18.00 kt; the entered results hold none.\r\n",
       "No propulsion result at 10.00, 12.00, 14.00, 18.00 kt: no bare-hull drag there; the entered results hold "
       "none."},
      {"Lock with a drag at 16 kt", kLockAt16, nullptr, false, allBut16, allBut16,
       "\tNo bare-hull drag at 10.00, 12.00, 14.00, 18.00 kt; the locked results hold none.\r\n",
       "No propulsion result at 10.00, 12.00, 14.00, 18.00 kt: no bare-hull drag there; the locked results hold "
       "none."},
      {"a fifth speed of 1,000,000 kt", {},
       [](ProjectObjects& o) { o.speedPerformance->LetSpeed(1e6, 4, -1); }, false, {4}, {4},
       "\tNo bare-hull drag at 1000000.00 kt; the resistance prediction failed.\r\n",
       "No propulsion result at 1000000.00 kt: no bare-hull drag there; the resistance prediction failed."},
      {"every component Off: a total of 0", {},
       [](ProjectObjects& o) {
         clsMVResistance& r = *o.resistance;
         r.LetHullDragEnabled(clsMVResistance::kOff);
         r.LetAppendageDragEnabled(clsMVResistance::kOff);
         r.LetWindDragEnabled(clsMVResistance::kOff);
         r.LetSeasDragEnabled(clsMVResistance::kOff);
         r.LetChannelDragEnabled(clsMVResistance::kOff);
         r.LetMarginDragEnabled(clsMVResistance::kOff);
       },
       false, {}, {}, "", "no total drag there"},
      {"saved drags serving a failed resistance step", {},
       [](ProjectObjects& o) { o.hull->LetAngleHalfEntDeg(0); }, true, {}, {}, "Half angle of entrance", ""},
  };
  std::vector<double> appendagesAt16;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenWith(c.file, c.calculatedFirst ? nullptr : c.change);
    window->mnuViewResistance->trigger();
    if (c.calculatedFirst) {
      Calculate();
      ASSERT_EQ(Warnings("Resistance prediction"), "");
      c.change(life.Objects());
      life.SetNeedCalcResistance(true);
    }
    services.messages.warnings.clear();
    Calculate();
    const std::string told = Warnings("Resistance prediction");
    if (c.resistanceText.empty()) {
      EXPECT_EQ(told, "");
    } else {
      EXPECT_NE(told.find(c.resistanceText), std::string::npos) << told;
    }
    EXPECT_EQ(told.find("Speed:"), std::string::npos) << told;

    const clsMVSpeedPerformance& speeds = *life.Objects().speedPerformance;
    ASSERT_EQ(speeds.count(), 5);
    appendagesAt16.push_back(speeds.DragAppendages(3));
    DataGrid& table = resistance->ResultsGrid();
    resistance->ResizeResultsGraph(false, true);
    const clsMVCoordinateGraph& graph = *OpenProjectGraphs(life)->SingleGraphs[0];
    std::vector<double> plotted;
    std::vector<double> withResult;
    for (int16_t row = 0; row < 5; ++row) {
      SCOPED_TRACE(row);
      const bool without = std::count(c.without.begin(), c.without.end(), row) > 0;
      const bool fnShown = !without || std::count(c.fnShown.begin(), c.fnShown.end(), row) > 0;
      if (!without) withResult.push_back(speeds.Speed(row));
      EXPECT_EQ(table.Cell(row, kColumnFN).Text().empty(), !fnShown);
      for (const int32_t column : kFromTheDrag) EXPECT_EQ(table.Cell(row, column).Text().empty(), without) << column;
    }
    ASSERT_GE(graph.DataSeriesCount(), 1);
    const auto& series = graph.Series(0);
    for (int16_t k = 0; k < series.MarkerPointCount; ++k) plotted.push_back(series.MarkerX[size_t(k)]);
    // An empty graph is drawn as one point of zeros.
    if (withResult.empty()) withResult.push_back(0);
    EXPECT_EQ(plotted, withResult);

    // The report: the drags and effective powers of a speed without a
    // result are empty.
    const std::string report = ReportCsv();
    for (int16_t row = 0; row < 5; ++row) {
      SCOPED_TRACE(row);
      const bool without = std::count(c.without.begin(), c.without.end(), row) > 0;
      EXPECT_EQ(PowerRowEmpty(report, row), without) << report;
    }

    window->mnuViewPropulsion->trigger();
    services.messages.warnings.clear();
    Calculate();
    const std::string propulsionTold = Warnings("Propulsion prediction");
    if (c.propulsionText.empty()) {
      EXPECT_EQ(propulsionTold.find("No propulsion result"), std::string::npos) << propulsionTold;
    } else {
      EXPECT_NE(propulsionTold.find(c.propulsionText), std::string::npos) << propulsionTold;
    }
    DataGrid& shown = propulsion->ResultsGrid();
    for (int16_t row = 0; row < 5; ++row) {
      SCOPED_TRACE(row);
      const bool without = std::count(c.without.begin(), c.without.end(), row) > 0;
      if (c.propulsionText.find("no total drag") == std::string::npos) {
        EXPECT_EQ(shown.Cell(row, kPropulsionEffectivePower).Text().empty(), without);
      }
    }
    services.messages.answers = {MessageAnswer::No, MessageAnswer::No};
  }
  // "Enter" gives the appendages at 16 kt the correlation allowance "Lock" gives them.
  EXPECT_GT(appendagesAt16[1], 0);
  EXPECT_DOUBLE_EQ(appendagesAt16[1], appendagesAt16[2]);
}

}  // namespace
}  // namespace varnel
