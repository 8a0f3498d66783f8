// A speed shows a propulsion result only where its row holds one that a
// Calculate computed there, or that the user typed: a project never
// propelled, the speeds a refused Calculate did not reach and no earlier one
// computed, and the speed a Calculate was refused at show empty cells in the
// results table, the mode's graph, the custom graph's presets and the
// report's CSV, the same after Save and Open. A refused Calculate leaves
// what an earlier one computed at the speeds it did not reach.
#include <gtest/gtest.h>

#include <QApplication>

#include <algorithm>
#include <string>
#include <vector>

#include "PropulsionCalculateFixture.h"
#include "ReportSystemCsv.h"
#include "graphs/clsMVCoordinateGraph.h"
#include "model/ProjectSet.h"
#include "model/clsMVPropellerSeries.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/DataGrid.h"

namespace varnel {
namespace {

constexpr int16_t kSpeeds = 5;  // the coastal ship's 10 to 18 kt
constexpr int32_t kColumnWake = 5, kColumnThrustDeduction = 6, kColumnRelRot = 7, kColumnEngineRPM = 8;
// What follows from the thrust: engine RPM, brake power, fuel rate, engine
// load, ETA0, ETAD, thrust, propeller RPM, total brake power, transport
// factor, J.
constexpr int32_t kComputed[] = {8, 9, 10, 11, 12, 13, 14, 17, 22, 23, 34};
// The report's RPMENG, PBPROP, FUEL and LOADENG.
constexpr size_t kReportFirst = 5, kReportLast = 8;
constexpr int16_t kPresetEngineLoad = 5, kPresetTowpull = 6;

// What a speed's row is to show.
enum class Held {
  None,     // empty: nothing computed there
  This,     // the last Calculate's result
  Earlier,  // what the first Calculate showed there
};

// What the places show of one speed.
struct SpeedShown {
  std::vector<std::string> table;   // the columns of kComputed
  std::vector<std::string> report;  // RPMENG, PBPROP, FUEL, LOADENG
  bool graphed = false;             // a point of the mode's graph
  bool engineLoadPoint = false;     // a labelled point of the [Engine load] preset
  bool towpullPoint = false;        // a point of the [Towpull] preset's thrust line
  bool operator==(const SpeedShown&) const = default;
};

bool Blank(const std::string& cell) { return cell.find_first_not_of(' ') == std::string::npos; }

// A propeller the propulsion prediction refuses before any speed.
void NoBlades(ProjectSet& set) { set.objects.propeller->LetBladeCount(0); }
// A CPP whose gear ratio the free run refuses at its first speed.
void GearRatioZero(ProjectSet& set) {
  set.objects.propeller->LetPropellerType(clsMVPropeller::kCPP);
  set.objects.propulsion->LetCPPMethod(test::kCPPVariableRPM);
  set.objects.propulsion->LetGearRatio(0);
}
// A series scaled to give back more power than it takes: the free run is
// refused at its first speed.
void OpenWaterEfficiencyAboveOne(ProjectSet& set) {
  set.objects.propellerSeries->LetKTMultiplier(1.5);
  set.objects.propellerSeries->LetKQMultiplier(0.5);
}
// Interaction coefficients locked at w 0.2, t 0.15, etaR 1.02 at every speed.
constexpr double kLockedW = 0.2, kLockedT = 0.15, kLockedEtaR = 1.02;
void LockInteraction(ProjectSet& set) {
  set.objects.propulsion->LetPropulsionInteractionEnabled(clsMVPropulsion::kLock);
  clsMVSpeedPerformance& s = *set.objects.speedPerformance;
  for (int16_t i = 0; i < s.count(); ++i) {
    s.LetWakeFraction(kLockedW, i);
    s.LetThrustDeduction(kLockedT, i);
    s.LetRelRotEfficiency(kLockedEtaR, i);
  }
}
// The analysis "Defined" with the engine RPM 800 typed at every speed.
void DefinedAnalysis(ProjectSet& set) {
  set.objects.propulsion->LetAnalysisTypeMethod(clsMVPropulsion::kAnalysisDefined);
  for (int16_t i = 0; i < set.objects.speedPerformance->count(); ++i) set.objects.speedPerformance->LetEngineRPM(800, i);
}
void Both(ProjectSet& set, const test::ProjectChange& a, const test::ProjectChange& b) {
  a(set);
  b(set);
}

class MainWindowHeldPropulsionResults : public test::PropulsionCalculateTest {
 protected:
  const clsMVSpeedPerformance& Speeds() const { return *life.Objects().speedPerformance; }
  std::string Message() const {
    std::string all;
    for (const auto& w : services.messages.warnings) all += w.message + "\n" + w.location + "\n";
    return all;
  }
  std::vector<double> MarkerX(const clsMVCoordinateGraph& graph, int16_t series) const {
    if (graph.DataSeriesCount() <= series) return {};
    const DataSeries& s = graph.Series(series);
    return {s.MarkerX.begin(), s.MarkerX.begin() + s.MarkerPointCount};
  }
  // What every place shows at every speed, read in the propulsion window.
  std::vector<SpeedShown> Shown(const std::string& name) {
    window->mnuViewPropulsion->trigger();
    const clsMVSpeedPerformance& s = Speeds();
    std::vector<SpeedShown> shown(size_t(s.count()));
    DataGrid& table = propulsion->ResultsGrid();
    window->mnuToolsReportLong->trigger();
    dialogs.Choose(Path(name + ".csv"), 1);
    window->mnuToolsReportSaveAs->trigger();
    const std::string report = test::ReportSystemTableIn(Path(name + ".csv"));
    window->mnuToolsGraphSingle->trigger();
    propulsion->ResizeResultsGraph(false, true);
    QApplication::processEvents();
    const std::vector<double> graphed = MarkerX(*OpenProjectGraphs(life)->SingleGraphs[1], 0);
    std::vector<std::string> engineLoadLabels;
    {
      const clsMVCoordinateGraph& graph = ShowCustomGraphPreset(kPresetEngineLoad, 8, 9);
      const DataSeries& points = graph.Series(0);
      engineLoadLabels.assign(points.MarkerLabels.begin(),
                              points.MarkerLabels.begin() + std::min<size_t>(points.MarkerLabels.size(),
                                                                             size_t(points.MarkerPointCount)));
    }
    std::vector<double> towpull;
    {
      const clsMVCoordinateGraph& graph = ShowCustomGraphPreset(kPresetTowpull, 0, 15);
      const DataSeries& thrust = graph.Series(1);
      towpull.assign(thrust.LineX.begin(), thrust.LineX.begin() + thrust.LinePointCount);
    }
    window->mnuToolsGraphSingle->trigger();
    for (int16_t i = 0; i < s.count(); ++i) {
      SpeedShown& at = shown[size_t(i)];
      for (const int32_t column : kComputed) at.table.push_back(table.Cell(i, column).Text());
      const std::vector<std::string> cells = test::ReportSpeedRow(report, s.SpeedFormatted(i));
      for (size_t c = kReportFirst; c <= kReportLast && c < cells.size(); ++c) at.report.push_back(cells[c]);
      at.graphed = std::ranges::find(graphed, s.Speed(i)) != graphed.end();
      at.engineLoadPoint = std::ranges::find(engineLoadLabels, s.SpeedFormatted(i)) != engineLoadLabels.end();
      at.towpullPoint = std::ranges::find(towpull, s.Speed(i)) != towpull.end();
    }
    return shown;
  }
};

// Each cause of a speed without a result, and of one with, read in every
// place; then saved and opened again.
TEST_F(MainWindowHeldPropulsionResults, ASpeedShowsTheResultItsRowHolds) {
  using enum Held;
  const std::string blades = "Propeller blade count";
  const std::string gearRatio = "Gear ratio";
  const std::string efficiency = "Open-water efficiency [";
  const struct Cause {
    const char* name;
    test::ProjectChange project;  // the project as opened
    bool calculatedBefore;        // a propulsion Calculate, which succeeds, first
    test::ProjectChange change;   // made before the last Calculate
    int32_t lastMode;             // the last Calculate's: 0 resistance, 1 propulsion
    std::string said;             // a part of its message; "": none
    std::vector<Held> rows;
    bool locked = false;          // the interaction coefficients locked
    bool typedEngineRPM = false;  // the engine RPM typed under "Defined"
  } causes[] = {
      {"a resistance Calculate of a project never propelled", [](ProjectSet&) {}, false, nullptr, 0, "",
       {None, None, None, None, None}},
      {"a propulsion Calculate", [](ProjectSet&) {}, false, nullptr, 1, "", {This, This, This, This, This}},
      {"refused before its first speed, never propelled", NoBlades, false, nullptr, 1, blades,
       {None, None, None, None, None}},
      {"refused before its first speed after a Calculate", [](ProjectSet&) {}, true, NoBlades, 1, blades,
       {Earlier, Earlier, Earlier, Earlier, Earlier}},
      {"a gear ratio refused before its first speed, never propelled", GearRatioZero, false, nullptr, 1, gearRatio,
       {None, None, None, None, None}},
      {"a gear ratio refused before its first speed after a Calculate", [](ProjectSet&) {}, true, GearRatioZero, 1,
       gearRatio, {Earlier, Earlier, Earlier, Earlier, Earlier}},
      {"an open-water efficiency refused at its first speed, never propelled", OpenWaterEfficiencyAboveOne,
       false, nullptr, 1, efficiency, {None, None, None, None, None}},
      {"an open-water efficiency refused at its first speed after a Calculate", [](ProjectSet&) {}, true,
       OpenWaterEfficiencyAboveOne, 1, efficiency, {None, Earlier, Earlier, Earlier, Earlier}},
      {"locked interaction coefficients", LockInteraction, false, nullptr, 1, "", {This, This, This, This, This},
       true},
      {"locked interaction coefficients, refused after a Calculate", LockInteraction, true, NoBlades, 1, blades,
       {Earlier, Earlier, Earlier, Earlier, Earlier}, true},
      {"locked interaction coefficients, refused at its first speed",
       [](ProjectSet& set) { Both(set, LockInteraction, OpenWaterEfficiencyAboveOne); }, false, nullptr, 1,
       efficiency, {None, None, None, None, None}, true},
      {"the analysis Defined, never propelled", DefinedAnalysis, false, nullptr, 1, "",
       {None, None, None, None, None}, false, true},
      {"the analysis Defined, refused before its first speed",
       [](ProjectSet& set) { Both(set, DefinedAnalysis, NoBlades); }, false, nullptr, 1, blades,
       {None, None, None, None, None}, false, true},
  };
  for (const Cause& cause : causes) {
    SCOPED_TRACE(cause.name);
    OpenChangedSample(cause.project);
    std::vector<SpeedShown> before;
    if (cause.calculatedBefore) {
      window->mnuViewPropulsion->trigger();
      Calculate();
      ASSERT_EQ(Message(), "");
      before = Shown("before");
    }
    if (cause.change) {
      ProjectSet& set = life.Open();
      cause.change(set);
      life.SetNeedCalcPropulsion(true);
    }
    services.messages.warnings.clear();
    if (cause.lastMode == 0) {
      window->mnuViewResistance->trigger();
    } else {
      window->mnuViewPropulsion->trigger();
    }
    Calculate();
    const std::string message = Message();
    if (cause.said.empty()) {
      EXPECT_EQ(message, "");
    } else {
      EXPECT_NE(message.find(cause.said), std::string::npos) << message;
    }
    const bool refused = !cause.said.empty();
    EXPECT_EQ(life.NeedCalcPropulsion(), refused || cause.lastMode == 0);

    const std::vector<SpeedShown> shown = Shown("shown");
    ASSERT_EQ(shown.size(), size_t(kSpeeds));
    DataGrid& table = propulsion->ResultsGrid();
    for (int16_t i = 0; i < kSpeeds; ++i) {
      SCOPED_TRACE(Speeds().SpeedFormatted(i));
      const SpeedShown& at = shown[size_t(i)];
      const Held held = cause.rows[size_t(i)];
      if (held == Earlier) {
        EXPECT_TRUE(at == before[size_t(i)]);
      }
      const bool any = held != None;
      EXPECT_EQ(at.graphed, any);
      EXPECT_EQ(at.engineLoadPoint, any);
      EXPECT_EQ(at.towpullPoint, any);
      for (size_t k = 0; k < at.table.size(); ++k) {
        const bool typed = cause.typedEngineRPM && kComputed[k] == kColumnEngineRPM;
        EXPECT_EQ(at.table[k].empty(), !any && !typed) << "column " << kComputed[k] << ": " << at.table[k];
        if (typed) {
          EXPECT_EQ(at.table[k], "800");
        }
      }
      ASSERT_EQ(at.report.size(), 4u);
      for (size_t k = 0; k < at.report.size(); ++k) {
        const bool typed = cause.typedEngineRPM && k == 0;
        EXPECT_EQ(Blank(at.report[k]), !any && !typed) << "report cell " << k << ": " << at.report[k];
        if (typed) {
          EXPECT_EQ(at.report[k], "800");
        }
      }
      if (any) {
        EXPECT_GT(Speeds().PowerBrakePerProp(i), 0);
      } else if (!cause.typedEngineRPM) {
        // Nothing of the refused speed's computation stays behind.
        const SpeedPerformanceRecord& r = Speeds().Record(i);
        for (const double value : {r.EngineRPM, r.PowerBrakePerProp, r.PropulsorThrust, r.PropulsorEfficiency,
                                   r.PropulsorRPM, r.CoefPropulsorJ})
          EXPECT_EQ(value, 0);
      }
      if (cause.locked) {
        EXPECT_EQ(Speeds().WakeFraction(i), kLockedW);
        EXPECT_EQ(Speeds().ThrustDeduction(i), kLockedT);
        EXPECT_EQ(Speeds().RelRotEfficiency(i), kLockedEtaR);
        for (const int32_t column : {kColumnWake, kColumnThrustDeduction, kColumnRelRot})
          EXPECT_NE(table.Cell(i, column).Text(), "") << column;
      }
    }

    // Saved and opened again: the same cells.
    dialogs.Choose(Path("saved.mvvl"), 0);
    window->mnuFileSaveAs->trigger();
    window->mnuFileNew->trigger();
    OpenProject(Path("saved.mvvl"));
    EXPECT_TRUE(Shown("opened") == shown);
    if (cause.locked) {
      for (int16_t i = 0; i < kSpeeds; ++i) EXPECT_EQ(Speeds().WakeFraction(i), kLockedW) << i;
    }
  }
}

}  // namespace
}  // namespace varnel
