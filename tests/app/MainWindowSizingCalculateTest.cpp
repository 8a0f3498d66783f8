// A propulsion Calculate of the main window with a sizing task: the sizing
// window sizes the propeller, and the results shown right after are those
// of the sized propeller, as a second Calculate and the prediction run
// directly for that propeller without a sizing give them.
#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QPushButton>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ProgramWindowFixture.h"
#include "dataobjects/clsMVWaterProperties.h"
#include "model/ProjectFile.h"
#include "model/ProjectSet.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVPropellerSizing.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/DataGrid.h"
#include "platform/qt/GridView.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "prediction/PropulsionTestProject.h"
#include "prediction/modMVPropellerSeries.h"
#include "prediction/modMVPropulsion.h"
#include "prediction/modMVResistance.h"
#include "prediction/modMethodExpert.h"
#include "prediction/qt/frmMethodExpert.h"
#include "support/GridTexts.h"
#include "ui/entry/PropellerSizingWindow.h"
#include "ui/entry/modModePropulsion.h"
#include "ui/frmPropellerSizing.h"

namespace varnel {
namespace {

const std::string kFixture = std::string(VARNEL_TEST_DATA_DIR) + "/app/CoastalShipPropulsion.mvvl";

class MainWindowSizingCalculate : public test::ProgramWindowTest {
 protected:
  void SetUp() override {
    ProgramWindowTest::SetUp();
    PropellerSizingWindow::ResetLastRun();
  }
  // The sizing window of the next Calculate: Size (when asked) and then the
  // panel button `close`.
  void ThenSizingWindow(bool size, int32_t close) {
    modals.Then([size, close](QDialog& dialog) {
      auto& form = static_cast<frmPropellerSizing&>(dialog);
      if (size) form.PanelButton(PropellerSizingWindow::kPanelSize)->click();
      form.PanelButton(close)->click();
    });
  }
  // The text of every cell of the propulsion results table, as shown.
  std::vector<std::string> ShownResults() const {
    DataGrid& table = propulsion->ResultsGrid();
    std::vector<std::string> cells;
    for (int32_t row = 0; row < table.RowCount(); ++row)
      for (int32_t column = 0; column < table.ColumnCount(); ++column) cells.push_back(table.Cell(row, column).Text());
    return cells;
  }

  ScriptedModalRunner modals;
};

// Sized "By thrust", "By power" or "By total drag", the propeller changes
// its pitch; the results right after are those a second Calculate, the
// window cancelled, gives with nothing changed.
TEST_F(MainWindowSizingCalculate, ResultsRightAfterASizingAreThoseOfTheSizedPropeller) {
  // The design point of the fixture's own propeller; its thrust and power
  // at a lower engine RPM ask for a coarser pitch.
  OpenProject(kFixture);
  window->mnuViewPropulsion->trigger();
  Calculate();
  ASSERT_TRUE(services.messages.warnings.empty());
  const clsMVSpeedPerformance& speeds = *life.Objects().speedPerformance;
  const int16_t design = speeds.DesignSpeedIndex();
  const double thrust = speeds.PropulsorThrust(design);
  const double power = speeds.PowerBrakePerProp(design);
  const double engineRpm = speeds.EngineRPM(design);
  const double pitch = life.Objects().propeller->PitchMean();

  const struct {
    const char* name;
    int32_t identity;
  } cases[] = {
      {"By thrust", clsMVPropellerSizing::kByThrust},
      {"By power", clsMVPropellerSizing::kByPower},
      {"By total drag", clsMVPropellerSizing::kByTotalDrag},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    services.messages.answers = {MessageAnswer::No};  // the calculated project is not saved
    OpenProject(kFixture);
    services.messages.answers.clear();
    clsMVPropellerSizing& sizing = *life.Objects().propellerSizing;
    sizing.LetPropellerSizingIdentity(c.identity);
    sizing.LetPitchMeanSolution(clsMVPropellerSizing::kSize);
    sizing.LetReferenceThrustPerPropeller(thrust);
    sizing.LetReferenceThrustDesignPoint(1);
    sizing.LetReferencePowerBrakePerPropeller(power);
    sizing.LetReferencePowerDesignPoint(1);
    sizing.LetReferenceEngineRPM(0.85 * engineRpm);
    sizing.LetReferenceEngineRPMDesignPoint(1);
    window->mnuViewPropulsion->trigger();

    ThenSizingWindow(true, PropellerSizingWindow::kPanelOK);
    Calculate();
    ASSERT_EQ(modals.shown.size(), 1u);
    EXPECT_TRUE(services.messages.warnings.empty()) << services.messages.warnings[0].location;
    const double sized = life.Objects().propeller->PitchMean();
    EXPECT_GT(std::abs(sized - pitch), 0.05 * pitch) << "the sizing kept the pitch " << sized;
    EXPECT_FALSE(life.NeedCalcResistance());
    EXPECT_FALSE(life.NeedCalcPropulsion());
    const std::vector<SpeedPerformanceRecord> afterSizing = Records();
    const std::vector<std::string> shownAfterSizing = ShownResults();

    ThenSizingWindow(false, PropellerSizingWindow::kPanelCancel);
    Calculate();
    ASSERT_EQ(modals.shown.size(), 2u);
    EXPECT_TRUE(services.messages.warnings.empty());
    EXPECT_EQ(life.Objects().propeller->PitchMean(), sized);
    EXPECT_TRUE(Records() == afterSizing);
    EXPECT_EQ(ShownResults(), shownAfterSizing);
    modals.shown.clear();
  }
}

// ---- What one Size of the window on the fixture answers ----

// The fixture's propeller and design point sized as `task` sets it up; the
// window is sized once and cancelled.
struct SizeOutcome {
  bool sized = false;
  std::vector<std::string> warnings;
  double gearRatio = 0;
  double thrustLbf = 0;  // the sized propeller's at the design point
};

class SizingWindowOnTheFixture : public MainWindowSizingCalculate {
 protected:
  SizeOutcome SizeOnce(const std::function<void(ProjectObjects&)>& task) {
    OpenProject(kFixture);
    ProjectObjects& objects = life.Objects();
    clsMVPropellerSizing& sizing = *objects.propellerSizing;
    sizing.LetReferenceEngineRPM(1000);
    sizing.LetReferenceEngineRPMDesignPoint(0.9);
    task(objects);
    window->mnuViewPropulsion->trigger();
    SizeOutcome outcome;
    modals.Then([&](QDialog& dialog) {
      auto& form = static_cast<frmPropellerSizing&>(dialog);
      services.messages.warnings.clear();
      form.PanelButton(PropellerSizingWindow::kPanelSize)->click();
      for (const auto& shown : services.messages.warnings) outcome.warnings.push_back(shown.message);
      PropellerSizingWindow& w = form.Window();
      const clsMVSpeedPerformance& speeds = *objects.speedPerformance;
      const int16_t design = w.DesignSpeedIndex();
      const double va = (1 - speeds.WakeFraction(design)) * speeds.Speed(design, 3);
      outcome.gearRatio = w.WorkingPropulsion().GearRatio();
      const double n = 1000 * 0.9 / 60 / outcome.gearRatio;
      clsMVPropeller& p = w.WorkingPropeller();
      double KT = 0, KQ = 0, sigma = 0, load = 0, sigmaWorst = 0, loadWorst = 0;
      const double D = p.Diameter(0);
      if (CalcPropellerSeriesPerformance(KT, KQ, *objects.waterProperties, w.WorkingPropulsion(), p,
                                         *objects.propellerSeries, n, va, D, p.ExpAreaRatio(), 1,
                                         p.PitchMean(0), sigma, load, sigmaWorst, loadWorst) != 0) {
        outcome.thrustLbf = objects.waterProperties->Density(0) * n * n * std::pow(D, 4) * KT;
      }
      outcome.sized = true;
      form.PanelButton(PropellerSizingWindow::kPanelCancel)->click();
    });
    Calculate();
    return outcome;
  }
};

constexpr double kLbfPerKN = 1000 / 4.4482216152605;

// Gear ratio sized with diameter and pitch kept: the balance alone fixes
// the rate of rotation, and the propeller delivers the thrust asked for.
TEST_F(SizingWindowOnTheFixture, GearRatioSizedWithThePitchKeptMeetsTheThrust) {
  const SizeOutcome outcome = SizeOnce([](ProjectObjects& objects) {
    objects.propeller->LetPitchMean(2.8);
    clsMVPropellerSizing& sizing = *objects.propellerSizing;
    sizing.LetPropellerSizingIdentity(clsMVPropellerSizing::kByThrust);
    sizing.LetReferenceThrustPerPropeller(400);
    sizing.LetReferenceThrustDesignPoint(1);
    sizing.LetGearRatioSolution(clsMVPropellerSizing::kSize);
  });
  ASSERT_TRUE(outcome.sized);
  EXPECT_TRUE(outcome.warnings.empty()) << outcome.warnings[0];
  EXPECT_NEAR(outcome.thrustLbf, 400 * kLbfPerKN, 0.01 * 400 * kLbfPerKN);
  EXPECT_NEAR(outcome.gearRatio, 3.977, 0.002);
}

// A refusal names what prevents the best propeller under the task that
// found it; the maximum diameter is asked for only when the diameter is
// sized; a diameter sized with the rate of rotation and the pitch kept is
// refused where the maximum diameter cannot meet the design load, to 0.1 %
// of it, and the diameter it names is the one that meets it, rounded up.
TEST_F(SizingWindowOnTheFixture, ARefusalNamesItsCause) {
  using S = clsMVPropellerSizing;
  const auto byThrustOf = [](double kN) {
    return [kN](ProjectObjects& objects) {
      S& sizing = *objects.propellerSizing;
      sizing.LetPropellerSizingIdentity(S::kByThrust);
      sizing.LetReferenceThrustPerPropeller(kN);
      sizing.LetReferenceThrustDesignPoint(1);
    };
  };
  const auto byThrust = byThrustOf(400);
  const auto byPower = [](double kW) {
    return [kW](ProjectObjects& objects) {
      S& sizing = *objects.propellerSizing;
      sizing.LetPropellerSizingIdentity(S::kByPower);
      sizing.LetReferencePowerBrakePerPropeller(kW);
      sizing.LetReferencePowerDesignPoint(1);
    };
  };
  // The diameter sized up to `maximum` (m) with the pitch kept at 3.6 m.
  const auto diameterOnly = [](double maximum) {
    return [maximum](ProjectObjects& objects) {
      objects.propeller->LetPitchMean(3.6);
      objects.propulsion->LetPropellerDiameterMax(maximum);
      objects.propellerSizing->LetDiameterSolution(S::kSize);
    };
  };
  const struct {
    const char* name;
    std::function<void(ProjectObjects&)> task;
    const char* message;  // "": sized without a word
    const char* notSaid;
    const char* heading = "";  // the report's task, when it matters
  } cases[] = {
      {"rate sized at the kept diameter, no maximum diameter",
       [&](ProjectObjects& objects) {
         byThrust(objects);
         objects.propulsion->LetPropellerDiameterMax(0);
         objects.propellerSizing->LetGearRatioSolution(S::kSize);
         objects.propellerSizing->LetPitchMeanSolution(S::kSize);
       },
       "", "Max diameter missing"},
      {"rate and diameter sized, no maximum diameter",
       [&](ProjectObjects& objects) {
         byThrust(objects);
         objects.propulsion->LetPropellerDiameterMax(0);
         objects.propellerSizing->LetGearRatioSolution(S::kSize);
         objects.propellerSizing->LetDiameterSolution(S::kSize);
       },
       "Max diameter missing", "Diameter missing\n"},
      {"the best pitch on the band's end",
       [](ProjectObjects& objects) {
         S& sizing = *objects.propellerSizing;
         sizing.LetPropellerSizingIdentity(S::kByTotalDrag);
         sizing.LetGearRatioSolution(S::kSize);
         sizing.LetPitchMeanSolution(S::kSize);
         sizing.LetExpAreaRatioSolution(S::kSize);
       },
       "Pitch is converging on a series limit", "Extreme cavitation",
       "calculating optimum propeller parameters"},
      {"the kept pitch needs a diameter above the maximum",
       [&](ProjectObjects& objects) {
         byThrust(objects);
         diameterOnly(3.0)(objects);
       },
       "\tThe design thrust needs a propeller diameter of 3.08 m; the maximum is 3.00 m.\r\n",
       "not met", "sizing propeller"},
      {"the power per diameter squared keeps the maximum",
       [&](ProjectObjects& objects) {
         S& sizing = *objects.propellerSizing;
         sizing.LetPropellerSizingIdentity(S::kByPower);
         sizing.LetReferencePowerBrakePerPropeller(20000);
         sizing.LetReferencePowerDesignPoint(1);
         diameterOnly(4.2)(objects);
       },
       "\tThe design power needs a propeller diameter of 4.619 m; the maximum is 4.20 m.\r\n",
       "not met", "sizing propeller"},
      // 372.7 kN at 3.00 m: 0.6 % short.
      {"the maximum diameter short of the thrust by less than 1 %",
       [&](ProjectObjects& objects) {
         byThrustOf(375)(objects);
         diameterOnly(3.0)(objects);
       },
       "\tThe design thrust needs a propeller diameter of 3.01 m; the maximum is 3.00 m.\r\n",
       "not met", "sizing propeller"},
      // 16,000 kW brake power is 15,210 kW delivered through the gear (0.97)
      // and the shaft (0.98); both powers of the sentence are delivered ones.
      {"the power per diameter squared keeps a larger propeller than the power needs",
       [&](ProjectObjects& objects) {
         byPower(16000)(objects);
         objects.propellerSizing->LetReferenceEngineRPMDesignPoint(1.0);
         diameterOnly(4.2)(objects);
       },
       "kW of the 15,210 kW design delivered power.\r\n", "16,000", "sizing propeller"},
      // The best propeller for the power, at the wake of its own diameter
      // typed as the maximum and the relative-rotative efficiency of its
      // own pitch ratio, is 5.32 m; the band's end beyond the maximum needs
      // an area ratio above 2.0, which is no cause of this refusal.
      {"the best propeller beyond the maximum, the pitch limit at the maximum",
       [&](ProjectObjects& objects) {
         byPower(10000)(objects);
         objects.propellerSizing->LetReferenceEngineRPMDesignPoint(0.5);
         objects.propeller->LetHubImmersion(1.0);
         objects.propulsion->LetCavCriteriaMethod(1);
         objects.propulsion->LetPropellerDiameterMax(4.2);
         objects.propellerSizing->LetDiameterSolution(S::kSize);
         objects.propellerSizing->LetPitchMeanSolution(S::kSize);
         objects.propellerSizing->LetExpAreaRatioSolution(S::kSize);
       },
       "Cause: \r\n\tThe best propeller for the design power has a diameter of 5.32 m; the maximum is "
       "4.20 m.\r\n\tPitch is converging on a series limit. Manually set pitch to exceed the limit.\r\n",
       "Excessive cavitation", "sizing propeller"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    services.messages.answers = {MessageAnswer::No};  // a calculated project is not saved
    const SizeOutcome outcome = SizeOnce(c.task);
    services.messages.answers.clear();
    ASSERT_TRUE(outcome.sized);
    if (*c.message == '\0') {
      EXPECT_TRUE(outcome.warnings.empty()) << outcome.warnings[0];
      EXPECT_NEAR(outcome.thrustLbf, 400 * kLbfPerKN, 0.01 * 400 * kLbfPerKN);
      continue;
    }
    EXPECT_EQ(outcome.warnings.size(), 1u);
    if (outcome.warnings.size() != 1u) continue;  // the other rows still tell
    EXPECT_NE(outcome.warnings[0].find(c.message), std::string::npos) << outcome.warnings[0];
    EXPECT_EQ(outcome.warnings[0].find(c.notSaid), std::string::npos) << outcome.warnings[0];
    if (*c.heading != '\0') {
      EXPECT_TRUE(outcome.warnings[0].starts_with("\t" + std::string(c.heading) + "\r\n"))
          << outcome.warnings[0];
    }
  }
}

// A diameter a refusal names, typed into the window's maximum diameter cell
// as it is shown, succeeds; the maximum beside it reads as its cell shows
// it and never as the named diameter. The fixture's power of 20,000 kW at
// 900 RPM on a kept pitch of 3.6 m is above 100 hp per square foot of the
// maximum: the maximum is kept whole and must meet the power within 0.1 %,
// a band narrower than a hundredth of a metre. The same problems in the
// project converted to Imperial units, the maximum typed in feet.
TEST_F(SizingWindowOnTheFixture, ANamedDiameterTypedAsTheMaximumSucceeds) {
  using S = clsMVPropellerSizing;
  const auto keptPitch = [](double maximumM, bool byPower, double load) {
    return [=](ProjectObjects& objects) {
      S& sizing = *objects.propellerSizing;
      sizing.LetPropellerSizingIdentity(byPower ? S::kByPower : S::kByThrust);
      if (byPower) {
        sizing.LetReferencePowerBrakePerPropeller(load);
        sizing.LetReferencePowerDesignPoint(1);
      } else {
        sizing.LetReferenceThrustPerPropeller(load);
        sizing.LetReferenceThrustDesignPoint(1);
      }
      objects.propeller->LetPitchMean(3.6);
      objects.propulsion->LetPropellerDiameterMax(maximumM);
      sizing.LetDiameterSolution(S::kSize);
    };
  };
  // The best propeller of the power, 5.32 m (shown rounded up), beyond the maximum at which
  // the propeller needs an area ratio of 2.62.
  const auto bestBeyond = [](ProjectObjects& objects) {
    S& sizing = *objects.propellerSizing;
    sizing.LetPropellerSizingIdentity(S::kByPower);
    sizing.LetReferencePowerBrakePerPropeller(10000);
    sizing.LetReferencePowerDesignPoint(1);
    sizing.LetReferenceEngineRPMDesignPoint(0.5);
    objects.propeller->LetHubImmersion(1.0);
    objects.propulsion->LetCavCriteriaMethod(1);
    objects.propulsion->LetPropellerDiameterMax(4.4);
    sizing.LetDiameterSolution(S::kSize);
    sizing.LetPitchMeanSolution(S::kSize);
    sizing.LetExpAreaRatioSolution(S::kSize);
  };
  const struct {
    const char* name;
    std::function<void(ProjectObjects&)> task;  // in SI units
    const char* refusal;                         // the causes of the refusal, as shown
    const char* maximumFeet;                     // typed in Imperial units
    const char* refusalImperial;
  } cases[] = {
      {"by power", keptPitch(4.2, true, 20000),
       "\tThe design power needs a propeller diameter of 4.619 m; the maximum is 4.20 m.\r\n", "13.78",
       "\tThe design power needs a propeller diameter of 15.152 ft; the maximum is 13.78 ft.\r\n"},
      {"a maximum to the third decimal", keptPitch(3.005, false, 375),
       "\tThe design thrust needs a propeller diameter of 3.01 m; the maximum is 3.005 m.\r\n", "9.859",
       "\tThe design thrust needs a propeller diameter of 9.87 ft; the maximum is 9.86 ft.\r\n"},
      {"the best propeller beyond the maximum", bestBeyond,
       "\tThe best propeller for the design power has a diameter of 5.32 m; the maximum is 4.40 "
       "m.\r\n\tExcessive cavitation is indicated. Thrust breakdown is likely.\r\n",
       "14.44",
       "\tThe best propeller for the design power has a diameter of 17.46 ft; the maximum is 14.44 "
       "ft.\r\n\tExcessive cavitation is indicated. Thrust breakdown is likely.\r\n"},
  };
  const auto typeMaximum = [](frmPropellerSizing& form, const std::string& value) {
    DataGrid& grid = form.Window().dtbEntryTable;
    grid.CurCell().LetRow(PropellerSizingWindow::kRowMaxDiameter);
    grid.CurCell().LetColumn(PropellerSizingWindow::kColValue);
    grid.CurCell().BeginEdit();
    grid.CurCell().LetEditValue(value);
    grid.CurCell().EndEdit();
  };
  for (const bool imperial : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (imperial ? ", Imperial" : ", SI"));
      services.messages.answers = {MessageAnswer::No};  // a calculated project is not saved
      OpenProject(kFixture);
      services.messages.answers.clear();
      ProjectObjects& objects = life.Objects();
      objects.propellerSizing->LetReferenceEngineRPM(1000);
      objects.propellerSizing->LetReferenceEngineRPMDesignPoint(0.9);
      c.task(objects);
      if (imperial) {  // Edit > Units..., "Imperial", OK
        modals.Then([](QDialog& dialog) {
          ScriptedModalRunner::ClickButton("Imperial")(dialog);
          ScriptedModalRunner::ClickButton("OK")(dialog);
        });
        window->mnuEditUnits->trigger();
      }
      window->mnuViewPropulsion->trigger();
      std::string refusal, typed;
      std::vector<std::string> afterTyping;
      modals.Then([&](QDialog& dialog) {
        auto& form = static_cast<frmPropellerSizing&>(dialog);
        if (imperial) typeMaximum(form, c.maximumFeet);
        services.messages.warnings.clear();
        form.PanelButton(PropellerSizingWindow::kPanelSize)->click();
        if (services.messages.warnings.size() == 1) refusal = services.messages.warnings[0].message;
        // The diameter as the refusal shows it, typed as the maximum.
        const std::string of = "diameter of ";
        const size_t at = refusal.find(of);
        if (at != std::string::npos) {
          typed = refusal.substr(at + of.size(), refusal.find(' ', at + of.size()) - at - of.size());
          typeMaximum(form, typed);
          services.messages.warnings.clear();
          form.PanelButton(PropellerSizingWindow::kPanelSize)->click();
          for (const auto& shown : services.messages.warnings) afterTyping.push_back(shown.message);
        }
        form.PanelButton(PropellerSizingWindow::kPanelCancel)->click();
      });
      Calculate();
      const std::string causes = "Cause: \r\n";
      const std::string expected = imperial ? c.refusalImperial : c.refusal;
      ASSERT_NE(refusal.find(causes), std::string::npos) << refusal;
      EXPECT_EQ(refusal.substr(refusal.find(causes) + causes.size(), expected.size()), expected)
          << refusal;
      ASSERT_FALSE(typed.empty());
      // Sized at the named diameter: at most the area ratio's own warning.
      for (const std::string& shown : afterTyping) {
        EXPECT_NE(shown.find("The cavitation criterion needs an expanded area ratio of "),
                  std::string::npos)
            << typed << ": " << shown;
      }
    }
  }
}

// ---- A Calculate with the sizing window, against the prediction run directly ----

// The prediction tests' ship with Holtrop's resistance and a propeller of
// the size it takes.
void ShipSettings(ProjectObjects& p) {
  test::UseHoltropResistance(p);
  test::UseShipSizedPropeller(p);
  test::SetSpeedsKnots(*p.speedPerformance, {10, 13, 16});
  p.speedPerformance->LetDesignSpeedIndex(1);
}

TEST_F(MainWindowSizingCalculate, CalculateWithSizingMatchesThePredictionRunDirectly) {
  {
    auto set = MakeUntitledProjectSet();
    set->objects = test::MakeShipProject();
    ShipSettings(set->objects);
    set->objects.propulsion->LetPropulsionInteractionEnabled(0);
    set->objects.propulsion->LetPropulsionInteractionMethod(0);
    clsMVPropellerSizing& sizing = *set->objects.propellerSizing;
    sizing.LetPropellerSizingIdentity(clsMVPropellerSizing::kByThrust);
    sizing.LetDiameterSolution(clsMVPropellerSizing::kSize);
    sizing.LetPitchMeanSolution(clsMVPropellerSizing::kSize);
    // Holtrop's relative-rotative efficiency of a single screw follows the
    // blade area ratio, which the sizing chooses too.
    sizing.LetExpAreaRatioSolution(clsMVPropellerSizing::kSize);
    sizing.LetReferenceThrustDesignPoint(1);
    sizing.LetReferenceEngineRPMDesignPoint(1);
    sizing.LetReferenceEngineRPM(100);
    ASSERT_NE(RunResistancePrediction(*set), 0) << test::CalcErrorReport();
    // The thrust the design speed asks of the propeller, roughly.
    sizing.LetReferenceThrustPerPropeller(1.2 * set->objects.speedPerformance->DragTotal(1, -1));
    SaveProjectFile(Path("ship.mvvl"), *set, TaskListData{});
  }
  OpenProject(Path("ship.mvvl"));
  window->mnuViewPropulsion->trigger();
  const double areaRatio = life.Objects().propeller->ExpAreaRatio();

  // The settings entered in the parameter table.
  DataGrid& params = propulsion->ParamsGrid();
  const auto at = [&](int32_t row, int32_t column) {
    params.CurCell().LetRow(row);
    params.CurCell().LetColumn(column);
  };
  at(0, 1);
  params.UserSelectListItem(1);  // interaction "Calc"
  modals.Then([](QDialog& dialog) {
    auto& expert = static_cast<frmMethodExpert&>(dialog);
    DataGrid& methods = expert.Methods().Grid();
    for (int32_t r = 0; r < methods.RowCount(); ++r)
      if (methods.Cell(r, MethodExpertWindow::kColPosition).Text() == "6") methods.CurCell().LetRow(r);
    expert.PanelButton(MethodExpertWindow::kPanelOK)->click();
  });
  at(2, 2);
  params.UserClickCellButton();  // Method Expert: Holtrop
  EXPECT_EQ(life.Objects().propulsion->PropulsionInteractionMethod(), 6);
  at(4, 2);
  params.CurCell().BeginEdit();
  params.CurCell().LetEditValue("26");
  params.CurCell().EndEdit();  // maximum diameter
  at(18, 2);
  params.UserSelectListItem(0);  // analysis "Free run"
  EXPECT_DOUBLE_EQ(life.Objects().propulsion->PropellerDiameterMax(-1), 26);

  // The Calculate, the sizing window sized and confirmed.
  QImage sizingShot;
  modals.Then([&](QDialog& dialog) {
    auto& form = static_cast<frmPropellerSizing&>(dialog);
    form.PanelButton(PropellerSizingWindow::kPanelSize)->click();
    sizingShot = test::SaveScreenshot(dialog, QStringLiteral("propulsion_calculate_sizing_window.png"));
    form.PanelButton(PropellerSizingWindow::kPanelOK)->click();
  });
  Calculate();
  ASSERT_EQ(modals.shown.size(), 2u);
  EXPECT_TRUE(services.messages.warnings.empty());
  EXPECT_FALSE(sizingShot.isNull());
  EXPECT_EQ(sizingShot.width(), 5325 / 15);
  const clsMVPropeller& sized = *life.Objects().propeller;
  EXPECT_NE(sized.Diameter(), 24);  // the sizing changed the propeller
  EXPECT_NE(sized.ExpAreaRatio(), areaRatio);

  // The prediction run directly on the project as saved, with the settings
  // typed and the sized propeller entered as its own, no sizing task: it
  // computes the interaction for that propeller from the start, however a
  // Calculate with a sizing goes about it.
  auto directSet = MakeUntitledProjectSet();
  ASSERT_TRUE(OpenProjectFile(Path("ship.mvvl"), *directSet).opened);
  ProjectObjects& direct = directSet->objects;
  direct.propellerSizing->LetPropellerSizingIdentity(clsMVPropellerSizing::kNoSizing);
  direct.propeller->LetDiameter(sized.Diameter());
  direct.propeller->LetPitchMean(sized.PitchMean());
  direct.propeller->LetExpAreaRatio(sized.ExpAreaRatio());
  direct.propulsion->LetPropellerDiameterMax(26, -1);
  direct.propulsion->LetPropulsionInteractionEnabled(1);
  direct.propulsion->LetPropulsionInteractionMethod(6);
  direct.propulsion->LetAnalysisTypeMethod(clsMVPropulsion::kAnalysisFreeRun);
  // The water as the open project holds it by now: the condition table's
  // fill gives a standard water type its standard values, and the Calculate
  // predicted the resistance of the opened project again with them.
  direct.waterProperties->LetDensity(life.Objects().waterProperties->Density());
  direct.waterProperties->LetViscosity(life.Objects().waterProperties->Viscosity());
  ASSERT_NE(BuildResistancePrediction(direct, nullptr), 0);
  ASSERT_NE(BuildPropulsionPrediction(direct), 0) << test::CalcErrorReport();
  DataGrid expected("expected", 0, kPropulsionResultColumns);
  SetupPropulsionResultsTable(expected, direct);
  FillPropulsionResultsTable(expected, direct);
  DataGrid& results = propulsion->ResultsGrid();
  ASSERT_EQ(results.RowCount(), 3);
  EXPECT_TRUE(test::SameCellTexts(results, expected, 3, kPropulsionResultColumns));
  for (int16_t i = 0; i < 3; ++i) {
    EXPECT_EQ(life.Objects().speedPerformance->WakeFraction(i), direct.speedPerformance->WakeFraction(i));
    EXPECT_EQ(life.Objects().speedPerformance->PropulsorRPM(i), direct.speedPerformance->PropulsorRPM(i));
    EXPECT_EQ(life.Objects().speedPerformance->PowerBrakePerProp(i),
              direct.speedPerformance->PowerBrakePerProp(i));
  }
  EXPECT_FALSE(life.NeedCalcPropulsion());
  const QImage shot = test::SaveScreenshot(*window, QStringLiteral("propulsion_mode_window_calculated.png"));
  EXPECT_FALSE(shot.isNull());

  // Technique "Defined": the typed wake fractions survive the next Calculate.
  life.Objects().propellerSizing->LetPropellerSizingIdentity(clsMVPropellerSizing::kNoSizing);
  at(1, 2);
  params.UserSelectListItem(3);
  propulsion->Rebuild();
  EXPECT_TRUE(propulsion->blnViewEditModeEnabled);
  propulsion->SetViewEditColumns();
  for (int32_t r : {0, 2}) {
    results.CurCell().LetRow(r);
    results.CurCell().LetColumn(5);
    results.CurCell().BeginEdit();
    results.CurCell().LetEditValue(r == 0 ? "0.2" : "0.3");
    results.CurCell().EndEdit();
  }
  Calculate();
  EXPECT_DOUBLE_EQ(life.Objects().speedPerformance->WakeFraction(0), 0.2);
  EXPECT_DOUBLE_EQ(life.Objects().speedPerformance->WakeFraction(2), 0.3);
  EXPECT_EQ(results.Cell(0, 5).Text(), life.Objects().speedPerformance->WakeFractionFormatted(0));
}

}  // namespace
}  // namespace varnel
