// The coastal ship's engine through the main window: whether the project
// has an engine, asked the same way by the results table, the report, the
// custom graph's presets, the graph options window and the engine step;
// the analysis type "Defined", which gives the engine step no power to read;
// and the engine curves the fuel step can or cannot read, with the engine
// data check's removal of invalid points, Calculate after Calculate and
// through Save.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ProgramWindowFixture.h"
#include "ReportSystemCsv.h"
#include "graphs/clsMVCoordinateGraph.h"
#include "model/ProjectFile.h"
#include "model/ProjectSet.h"
#include "model/clsMVEngine.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/DataGrid.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "ui/CustomGraphOptionsWindow.h"
#include "ui/frmCustomGraphOptions.h"

namespace varnel {
namespace {

constexpr int32_t kColumnEngineRPM = 8, kColumnFuelRate = 10, kColumnEngineLoad = 11;
constexpr int32_t kPresetEngineLoad = 5, kPresetPitchMap = 10;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
// An empty cell of the report (it writes a blank there).
bool Blank(const std::string& cell) { return cell.find_first_not_of(' ') == std::string::npos; }

enum class Kind { FPP, FixedRPM, VariableRPM, DefinedLoad };

void UseKind(ProjectSet& set, Kind kind) {
  if (kind == Kind::FPP) return;
  set.objects.propeller->LetPropellerType(clsMVPropeller::kCPP);
  set.objects.propulsion->LetCPPMethod(kind == Kind::FixedRPM ? 0 : kind == Kind::VariableRPM ? 1 : 2);
  set.objects.propulsion->LetFixedEngineRPM(900);
}

// A defined-load curve of power with the cube of the RPM, 6000 kW at 1000
// RPM down to 200 RPM, burning 0.2 gal/h a kW.
void SetCubeLoadCurve(clsMVEngine& e) {
  e.LetDefinedLoadCount(9);
  for (int16_t i = 0; i < 9; ++i) {
    const double rpm = 1000 - 100 * i;
    const double power = 6000 * std::pow(rpm / 1000, 3);
    e.LetDefinedLoadRPM(i, static_cast<int16_t>(rpm));
    e.LetDefinedLoadPower(i, -1, power);
    e.LetDefinedLoadFuelRate(i, -1, 0.2 * power);
  }
}

// One curve's points: RPM, power and fuel rate in the engine's units.
using Curve = std::vector<std::array<double, 3>>;
Curve MaxPowerCurve(const clsMVEngine& e) {
  Curve points;
  for (int16_t i = 0; i < e.MaxPowerCount(); ++i)
    points.push_back({double(e.MaxPowerRPM(i)), e.MaxPowerPower(i, -1), e.MaxPowerFuelRate(i, -1)});
  return points;
}
Curve DefinedLoadCurve(const clsMVEngine& e) {
  Curve points;
  for (int16_t i = 0; i < e.DefinedLoadCount(); ++i)
    points.push_back({double(e.DefinedLoadRPM(i)), e.DefinedLoadPower(i, -1), e.DefinedLoadFuelRate(i, -1)});
  return points;
}

class MainWindowEngineAnswers : public test::ProgramWindowTest {
 protected:
  // The coastal ship as `change` leaves it, saved as `name` and opened in
  // propulsion mode; the messages so far dropped.
  std::string OpenAs(const std::string& name, const std::function<void(ProjectSet&)>& change) {
    const std::string path = Path(name + ".mvvl");
    {
      auto set = MakeUntitledProjectSet();
      EXPECT_TRUE(OpenProjectFile(test::kCoastalShipFixture, *set).opened);
      change(*set);
      EXPECT_TRUE(SaveProjectFile(path, *set, TaskListData{}).Saved());
    }
    OpenProject(path);
    window->mnuViewPropulsion->trigger();
    services.messages.warnings.clear();
    services.messages.messages.clear();
    return path;
  }
  const clsMVSpeedPerformance& Speeds() const { return *life.Objects().speedPerformance; }
  std::string Warnings() const {
    std::string all;
    for (const auto& w : services.messages.warnings) all += w.message + "\n" + w.location + "\n";
    return all;
  }
  std::string Boxes() const {
    std::string all;
    for (const auto& m : services.messages.messages) all += m.title + ": " + m.text + "\n";
    return all;
  }
  // The long report saved as CSV: the text of its "Prediction results
  // [System]" table.
  std::string ReportSystemTable(const std::string& name) {
    window->mnuToolsReportLong->trigger();
    dialogs.Choose(Path(name + ".csv"), 1);
    window->mnuToolsReportSaveAs->trigger();
    window->mnuToolsGraphSingle->trigger();
    return test::ReportSystemTableIn(Path(name + ".csv"));
  }
  // The cells of the first row of speed `row` in a report table: SPEED,
  // PETOTAL, WFT, THD, EFFR, RPMENG, PBPROP and the engine's FUEL and
  // LOADENG.
  std::vector<std::string> ReportRow(const std::string& table, int16_t row) {
    return test::ReportSpeedRow(table, Speeds().SpeedFormatted(row));
  }
  // Whether a series of the custom graph at `preset` is the engine's
  // maximum-power curve.
  bool DrawsTheEngineCurve(int16_t preset) {
    const clsMVCoordinateGraph& graph = ShowCustomGraphPreset(preset, 8, 9);
    const clsMVEngine& engine = *life.Objects().engine;
    bool drawn = false;
    for (int16_t s = 1; s < graph.DataSeriesCount(); ++s) {
      const DataSeries& series = graph.Series(s);
      if (series.LinePointCount > 0 && series.LineX == engine.MaxPowerRPMArray() &&
          series.LineY == engine.MaxPowerPowerArray()) {
        drawn = true;
      }
    }
    return drawn;
  }
  // The "Engine load" preset chosen in the options window the custom graph
  // opens first, then OK: whether it was taken, and the boxes it showed.
  bool ChooseEngineLoadPreset(std::string& boxes) {
    graphState.OverlaysLoaded = false;
    graphState.MultipleGraphSelection[1] = {0, 0, 21};
    services.messages.messages.clear();
    ScriptedModalRunner runner;
    runner.Then([&](QDialog& dialog) {
      auto& options = dynamic_cast<frmCustomGraphOptions&>(dialog);
      DataGrid& t = options.Window().dtbGraphData;
      t.CurCell().LetRow(CustomGraphOptionsWindow::kRowPresets);
      t.CurCell().LetColumn(2);
      t.UserSelectListItem(kPresetEngineLoad);
      boxes = Boxes();
      options.Button("OK")->click();
    });
    window->mnuToolsGraphMultiple->trigger();
    EXPECT_EQ(runner.shown.size(), 1u);
    window->mnuToolsGraphSingle->trigger();
    return graphState.MultipleGraphSelection[1].Preset == kPresetEngineLoad;
  }
};

// Without an engine ("Engine data" "None defined", or an engine without a
// description) no place shows a fuel rate or an engine load, no preset
// draws the engine's curve, the options window refuses "Engine load" with
// its box and the engine step does not run; with the sample's engine every
// place shows it.
TEST_F(MainWindowEngineAnswers, EveryPlaceAsksWhetherTheProjectHasAnEngine) {
  const struct Row {
    const char* name;
    std::function<void(ProjectSet&)> change;
    bool hasEngine;
  } rows[] = {
      {"the sample's engine", [](ProjectSet&) {}, true},
      {"Engine data None defined", [](ProjectSet& set) { set.objects.propulsion->LetEngineFileIndex(0); }, false},
      {"an engine without a description", [](ProjectSet& set) { set.objects.engine->LetDescription(""); }, false},
  };
  int n = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const std::string name = "engine" + std::to_string(++n);
    OpenAs(name, r.change);
    const std::string description = life.Objects().engine->Description();
    Calculate();
    ASSERT_EQ(Speeds().count(), 5);

    // The engine step.
    for (int16_t i = 0; i < 5; ++i) {
      EXPECT_EQ(Speeds().FuelRatePerEngine(i) > 0, r.hasEngine) << i;
      EXPECT_EQ(Speeds().PercentEngineLoadFactor(i) > 0, r.hasEngine) << i;
    }
    EXPECT_EQ(life.Objects().engine->Description(), description);
    EXPECT_EQ(Boxes(), "");

    // The results table.
    DataGrid& table = propulsion->ResultsGrid();
    for (const int32_t column : {kColumnFuelRate, kColumnEngineLoad}) {
      EXPECT_EQ(table.Column(column).Hidden(), !r.hasEngine) << column;
    }

    // The report.
    const std::string report = ReportSystemTable(name);
    EXPECT_TRUE(Has(report, "ENGINE")) << report;
    EXPECT_EQ(Has(report, "FUEL"), r.hasEngine) << report;
    EXPECT_EQ(Has(report, "LOADENG"), r.hasEngine) << report;

    // The presets that draw the engine's curve.
    EXPECT_EQ(DrawsTheEngineCurve(kPresetEngineLoad), r.hasEngine);
    EXPECT_EQ(DrawsTheEngineCurve(kPresetPitchMap), r.hasEngine);

    // The options window's choice of "Engine load".
    std::string boxes;
    EXPECT_EQ(ChooseEngineLoadPreset(boxes), r.hasEngine);
    EXPECT_EQ(boxes, r.hasEngine ? ""
                                 : "Engine Load: Engine Load plot requires an engine component. Define an "
                                   "Engine file in the Propulsion data.\n");
  }
}

// Under the analysis type "Defined" no step of the Calculate gives the
// brake power the engine would be read at: fuel rate and engine load stay
// empty at every speed, in the table and the report, while the engine RPM
// the user typed stays.
TEST_F(MainWindowEngineAnswers, DefinedAnalysisShowsNoFuelRateOrEngineLoad) {
  OpenAs("defined", [](ProjectSet& set) {
    set.objects.propulsion->LetAnalysisTypeMethod(clsMVPropulsion::kAnalysisDefined);
    clsMVSpeedPerformance& s = *set.objects.speedPerformance;
    for (int16_t i = 0; i < s.count(); ++i) {
      s.LetEngineRPM(800, i);
      s.LetPowerBrakePerProp(1000, i);
    }
  });
  Calculate();
  DataGrid& table = propulsion->ResultsGrid();
  const std::string report = ReportSystemTable("defined");
  ASSERT_TRUE(Has(report, "LOADENG")) << report;
  for (int16_t i = 0; i < Speeds().count(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Speeds().FuelRatePerEngine(i), 0);
    EXPECT_EQ(Speeds().PercentEngineLoadFactor(i), 0);
    EXPECT_EQ(table.Cell(i, kColumnFuelRate).Text(), "");
    EXPECT_EQ(table.Cell(i, kColumnEngineLoad).Text(), "");
    EXPECT_EQ(table.Cell(i, kColumnEngineRPM).Text(), "800");
    // The report's engine group: the RPM typed, no fuel rate, no load.
    const std::vector<std::string> cells = ReportRow(report, i);
    ASSERT_GE(cells.size(), 9u);
    EXPECT_EQ(cells[5], "800");
    EXPECT_TRUE(Blank(cells[7])) << cells[7];
    EXPECT_TRUE(Blank(cells[8])) << cells[8];
  }
  EXPECT_EQ(Boxes(), "");
}

// Each curve's faults in each propeller kind, through Calculate, with a
// defined-load curve the fuel rate follows. A maximum-power curve whose
// power falls while its RPM rises (which cannot give the RPM at a power the
// defined-load fuel rate reads), or that holds one RPM at two powers, gives
// no fuel rate ("---") and the Calculate says why, for the reading; a flat
// power range computes. A point of either curve whose fuel rate
// is below 0 or above the most an engine burns raises the curve's removal
// box: OK removes that point, the next Calculate asks nothing and Save
// keeps the curve without it.
TEST_F(MainWindowEngineAnswers, EngineCurvesTheFuelStepCanAndCannotRead) {
  const std::string maxPowerBox =
      "Engine Data Check: The engine performance data requires all performance points to have a positive value "
      "for RPM, power, and fuel rate. The invalid engine performance data will be removed. Do you wish to "
      "continue?\n";
  const std::string loadBox =
      "Engine Data Check: The engine defined load data requires all performance points to have a positive "
      "value for RPM, power, and fuel rate. The invalid defined load data will be removed. Do you wish to "
      "continue?\n";
  // The sample's maximum-power curve: 1000, 850, 700, 500 RPM at 6000,
  // 5000, 3800, 2200 kW.
  const struct Fault {
    const char* name;
    std::function<void(clsMVEngine&)> change;
    const char* unusable;      // the maximum-power curve's reason; nullptr: usable
    const std::string* box;    // the removal box; nullptr: none
    bool maxPowerPointRemoved;  // else a defined-load point, when a box
    // The curve refused only for the RPM at a power, which the fuel rate
    // along the defined-load curve reads.
    bool atPower = false;
  } faults[] = {
      {"maximum power reversed",
       [](clsMVEngine& e) {
         for (int16_t i = 0; i < 4; ++i) e.LetMaxPowerPower(i, -1, std::array{2200., 3800., 5000., 6000.}[i]);
       },
       "its power falls from 3,800 kW at 850 RPM to 2,200 kW at 1,000 RPM", nullptr, false, true},
      {"maximum power at one RPM twice", [](clsMVEngine& e) { e.LetMaxPowerRPM(2, 850); },
       "the points at 5,000 and 3,800 kW have the same RPM", nullptr, false},
      {"maximum power flat from 850 to 1000 RPM", [](clsMVEngine& e) { e.LetMaxPowerPower(1, -1, 6000); },
       nullptr, nullptr, false},
      {"maximum-power fuel rate -10", [](clsMVEngine& e) { e.LetMaxPowerFuelRate(2, -1, -10); }, nullptr,
       &maxPowerBox, true},
      {"maximum-power fuel rate 1e300", [](clsMVEngine& e) { e.LetMaxPowerFuelRate(2, -1, 1e300); }, nullptr,
       &maxPowerBox, true},
      {"defined-load fuel rate -10", [](clsMVEngine& e) { e.LetDefinedLoadFuelRate(4, -1, -10); }, nullptr,
       &loadBox, false},
      {"defined-load fuel rate 1e300", [](clsMVEngine& e) { e.LetDefinedLoadFuelRate(4, -1, 1e300); }, nullptr,
       &loadBox, false},
  };
  const std::pair<const char*, Kind> kinds[] = {{"FPP", Kind::FPP},
                                                {"CPP Fixed RPM", Kind::FixedRPM},
                                                {"CPP Variable RPM", Kind::VariableRPM},
                                                {"CPP Defined load", Kind::DefinedLoad}};
  int n = 0;
  for (const Fault& f : faults) {
    for (const auto& [kindName, kind] : kinds) {
      SCOPED_TRACE(std::string(f.name) + ", " + kindName);
      const std::string path = OpenAs("curve" + std::to_string(++n), [&, kind = kind](ProjectSet& set) {
        UseKind(set, kind);
        SetCubeLoadCurve(*set.objects.engine);
        f.change(*set.objects.engine);
      });
      const clsMVEngine& engine = *life.Objects().engine;
      const Curve maxPowerOpened = MaxPowerCurve(engine), loadOpened = DefinedLoadCurve(engine);
      Calculate();
      EXPECT_EQ(Boxes(), f.box != nullptr ? *f.box : "");
      const std::string note =
          f.unusable != nullptr ? "Engine maximum-power curve is not usable" +
                                      std::string(f.atPower ? " for the RPM at a power, which the fuel rate along "
                                                              "the defined-load curve reads"
                                                            : "") +
                                      ": " + std::string(f.unusable) + "; no fuel rate.\r\n"
                                : std::string("not usable");
      EXPECT_EQ(Has(Warnings(), note), f.unusable != nullptr) << Warnings();
      DataGrid& table = propulsion->ResultsGrid();
      for (int16_t i = 0; i < Speeds().count(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_GT(Speeds().PowerBrakePerProp(i), 0);
        EXPECT_GT(Speeds().PercentEngineLoadFactor(i), 0);
        if (f.unusable != nullptr) {
          EXPECT_EQ(Speeds().FuelRatePerEngine(i), -1);
          EXPECT_EQ(table.Cell(i, kColumnFuelRate).Text(), "---");
        }
      }
      if (f.unusable == nullptr) {
        bool fuel = false;
        for (int16_t i = 0; i < Speeds().count(); ++i) fuel = fuel || Speeds().FuelRatePerEngine(i) > 0;
        EXPECT_TRUE(fuel);
      }
      if (f.box == nullptr) {
        EXPECT_EQ(MaxPowerCurve(engine), maxPowerOpened);
        EXPECT_EQ(DefinedLoadCurve(engine), loadOpened);
        continue;
      }
      // The point the box found is gone, and only that one.
      Curve maxPowerLeft = maxPowerOpened, loadLeft = loadOpened;
      if (f.maxPowerPointRemoved) {
        maxPowerLeft.erase(maxPowerLeft.begin() + 2);
      } else {
        loadLeft.erase(loadLeft.begin() + 4);
      }
      EXPECT_EQ(MaxPowerCurve(engine), maxPowerLeft);
      EXPECT_EQ(DefinedLoadCurve(engine), loadLeft);
      services.messages.messages.clear();
      Calculate();
      EXPECT_EQ(Boxes(), "");
      window->mnuFileSave->trigger();
      auto saved = MakeUntitledProjectSet();
      ASSERT_TRUE(OpenProjectFile(path, *saved).opened);
      EXPECT_EQ(MaxPowerCurve(*saved->objects.engine), maxPowerLeft);
      EXPECT_EQ(DefinedLoadCurve(*saved->objects.engine), loadLeft);
    }
  }
}

}  // namespace
}  // namespace varnel
