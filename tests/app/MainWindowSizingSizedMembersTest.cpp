// What a sizing task sizes is the sizing window's to find: the propulsion
// Calculate does not refuse the stale values the project still holds for
// them before the window, and those values reach no answer of the window:
// it sizes with the interaction coefficients of the propeller it sizes and
// of the maximum diameter it shows (typed in it or not), so one task gives
// one propeller and the results right after OK meet the design point. The
// range check reads the propeller the window leaves.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PropulsionCalculateFixture.h"
#include "model/ProjectSet.h"
#include "model/clsMVHull.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVPropellerSizing.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/DataGrid.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "ui/UiTestSupport.h"
#include "ui/entry/PropellerSizingWindow.h"
#include "ui/frmPropellerSizing.h"

namespace varnel {
namespace {

using W = PropellerSizingWindow;

// The sizing task of a small geared propeller on the sample: "By power"
// 300 kW at 2,500 engine RPM through a kept gear ratio of 2, a kept
// diameter of 0.66 m (the maximum too), the pitch and the area ratio sized.
void SmallPropellerTask(ProjectSet& set) {
  ProjectObjects& o = set.objects;
  o.hull->LetPropellerDiameterMax(0.66);
  o.propeller->LetDiameter(0.66);
  o.propulsion->LetGearRatio(2);
  clsMVPropellerSizing& sizing = *o.propellerSizing;
  sizing.LetPropellerSizingIdentity(clsMVPropellerSizing::kByPower);
  sizing.LetReferencePowerBrakePerPropeller(300);
  sizing.LetReferencePowerDesignPoint(1);
  sizing.LetReferenceEngineRPM(2500);
  sizing.LetReferenceEngineRPMDesignPoint(1);
  sizing.LetGearRatioSolution(clsMVPropellerSizing::kKeep);
  sizing.LetDiameterSolution(clsMVPropellerSizing::kKeep);
  sizing.LetPitchMeanSolution(clsMVPropellerSizing::kSize);
  sizing.LetExpAreaRatioSolution(clsMVPropellerSizing::kSize);
}

// KVLCC2 from its published particulars (Lpp 320 m, LWL 325.5 m, B 58 m,
// T 20.8 m, CB 0.8098, CM 0.998, LCB 3.48 % of Lpp forward of midships,
// S 27,194 m2; propeller 9.86 m, four blades, P/D 0.721, AE/A0 0.431) on a
// direct-drive engine, at 12 to 16 kn with 15.5 kn the design speed; the
// propeller's diameter stored as the sample's 3.8 m.
void Kvlcc2(ProjectSet& set) {
  ProjectObjects& o = set.objects;
  clsMVHull& hull = *o.hull;
  const double lwl = 325.5, beam = 58, draft = 20.8, volume = 312622;
  hull.LetDisplacement(volume * 1.026);  // t in the sample's salt water
  hull.LetLengthWL(lwl);
  hull.LetBeamWLMax(beam);
  hull.LetDraftSubmergedMax(draft);
  hull.LetWettedSurface(27194);
  hull.LetAreaSectMax(0.998 * beam * draft);
  hull.LetAreaWaterplane(0.9 * lwl * beam);
  hull.LetXBuoyancyFwdTr(lwl / 2 + 0.0348 * 320);
  hull.LetBulbAreaSect(75);
  hull.LetZBulbAreaSectBelowWL(10);
  hull.LetXBulbNoseFwdTr(lwl);
  hull.LetAreaSectAtTr(0);
  hull.LetBeamWLAtTr(0);
  hull.LetImmersionDraftAtTr(0);
  hull.LetAngleHalfEntDeg(30);
  hull.LetAngleShaftDeg(0);
  hull.LetPropulsorCountPerHull(1);
  hull.LetPropellerDiameterMax(10);
  clsMVPropeller& propeller = *o.propeller;
  propeller.LetBladeCount(4);
  propeller.LetDiameter(3.8);
  propeller.LetPitchMean(0.721 * 9.86);
  propeller.LetExpAreaRatio(0.431);
  propeller.LetHubImmersion(15);
  o.propulsion->LetGearRatio(1);
  o.propulsion->LetGearEfficiency(1);
  o.propulsion->LetEngineFileIndex(0);
  clsMVSpeedPerformance& speeds = *o.speedPerformance;
  const double knots[] = {12, 14, 15.5, 16};
  speeds.LetCount(4);
  for (int16_t i = 0; i < 4; ++i) speeds.LetSpeed(knots[i], i);
  speeds.LetDesignSpeedIndex(2);
}

// The window's Size and OK, and what the project then holds.
struct Sized {
  bool opened = false;
  std::string told;  // the window's warnings and boxes
  double pitch = 0, areaRatio = 0, diameter = 0;
};

class MainWindowSizingSizedMembers : public test::PropulsionCalculateTest {
 protected:
  void SetUp() override {
    PropulsionCalculateTest::SetUp();
    PropellerSizingWindow::ResetLastRun();
  }
  // The changed sample calculated in propulsion mode, its sizing window
  // (`inWindow` first, then Size and OK).
  Sized SizeAndTake(const test::ProjectChange& change,
                    const std::function<void(frmPropellerSizing&)>& inWindow = nullptr) {
    ScriptedModalRunner modals;
    Sized sized;
    modals.Then([&](QDialog& dialog) {
      auto& form = static_cast<frmPropellerSizing&>(dialog);
      sized.opened = true;
      if (inWindow) inWindow(form);
      form.PanelButton(W::kPanelSize)->click();
      for (const auto& w : services.messages.warnings) sized.told += w.message + "\n";
      for (const auto& m : services.messages.messages) sized.told += m.text + "\n";
      form.PanelButton(W::kPanelOK)->click();
    });
    CalculateChanged(change);
    const clsMVPropeller& p = *life.Objects().propeller;
    sized.pitch = p.PitchMean();
    sized.areaRatio = p.ExpAreaRatio();
    sized.diameter = p.Diameter();
    return sized;
  }
  std::string Told() const {
    std::string all;
    for (const auto& w : services.messages.warnings) all += w.message + "\n" + w.location + "\n";
    for (const auto& m : services.messages.messages) all += m.text + "\n";
    return all;
  }
  const SpeedPerformanceRecord& DesignRow() const {
    const clsMVSpeedPerformance& speeds = *life.Objects().speedPerformance;
    return speeds.Record(speeds.DesignSpeedIndex());
  }
};

// Typed into a value cell of the sizing window and ended with Return.
void TypeValue(frmPropellerSizing& form, int32_t row, const std::string& text) {
  DataGrid& grid = form.Window().dtbEntryTable;
  test::ClickGridCell(grid, row, W::kColValue);
  for (const char ch : text) grid.UserKeyPress(static_cast<int16_t>(ch));
  grid.UserKeyPress(13);
}

// The pitch sized on the twin-screw sample (whose relative-rotative
// efficiency reads the pitch ratio) and the area ratio sized on it as a
// single screw (whose efficiency reads the area ratio): whatever the sized
// members held, 0, the sample's pitch (a ratio of 5.5, outside the range),
// stale values within the range or the answer itself (above the range for
// the area ratio), the window opens, sizes one propeller and the Calculate
// computes on it.
TEST_F(MainWindowSizingSizedMembers, OneTaskSizesOnePropellerWhateverTheSizedMembersHeld) {
  const struct {
    const char* name;
    int16_t screws;
    std::vector<double> pitches;      // m
    std::vector<double> areaRatios;
    double powerKW;  // one the single screw's criterion asks no more area for than the series has
  } ships[] = {
      {"twin screw", 2, {3.6, 0, 0.30, 0.60, 0.90}, {0.75}, 300},
      {"single screw", 1, {3.6}, {0, 0.40, 1.0, 1.3}, 150},
  };
  for (const auto& ship : ships) {
    std::vector<Sized> answers;
    const auto size = [&](double pitch, double areaRatio) {
      SCOPED_TRACE(std::string(ship.name) + ", pitch " + std::to_string(pitch) + " m, area ratio " +
                   std::to_string(areaRatio));
      const Sized sized = SizeAndTake([&](ProjectSet& set) {
        SmallPropellerTask(set);
        set.objects.hull->LetPropulsorCountPerHull(ship.screws);
        set.objects.propellerSizing->LetReferencePowerBrakePerPropeller(ship.powerKW);
        set.objects.propeller->LetPitchMean(pitch);
        set.objects.propeller->LetExpAreaRatio(areaRatio);
      });
      EXPECT_TRUE(sized.opened) << Told();
      EXPECT_EQ(sized.told, "");
      EXPECT_FALSE(life.NeedCalcPropulsion()) << Told();
      answers.push_back(sized);
    };
    for (const double pitch : ship.pitches)
      for (const double areaRatio : ship.areaRatios) size(pitch, areaRatio);
    ASSERT_FALSE(answers.empty());
    // The answer itself as the stale values.
    size(answers.front().pitch, answers.front().areaRatio);
    for (const Sized& answer : answers) {
      SCOPED_TRACE(ship.name);
      EXPECT_DOUBLE_EQ(answer.pitch, answers.front().pitch);
      EXPECT_DOUBLE_EQ(answer.areaRatio, answers.front().areaRatio);
    }
    EXPECT_GT(answers.front().pitch / 0.66, 0.45);
    EXPECT_LT(answers.front().pitch / 0.66, 1.54);
  }
}

// Cancelled, the window leaves the stored propeller, which the Calculate
// then refuses as it is: the sample's pitch ratio of 5.5.
TEST_F(MainWindowSizingSizedMembers, CancelledTheStoredPropellerIsChecked) {
  ScriptedModalRunner modals;
  modals.Then([](QDialog& dialog) {
    static_cast<frmPropellerSizing&>(dialog).PanelButton(W::kPanelCancel)->click();
  });
  CalculateChanged(SmallPropellerTask);
  ASSERT_EQ(modals.shown.size(), 1u);
  const std::vector<std::string> lines = ReportLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Propeller mean pitch to diameter [5.45455]: outside 0.2 to 1.8"),
            lines.end())
      << Told();
  EXPECT_TRUE(life.NeedCalcPropulsion());
}

// "By total drag" with the diameter and pitch sized and a maximum typed
// in the window: the thrust asked for and the wake follow the maximum
// typed, so right after OK the design speed is run at the design engine
// RPM, delivering the thrust the window asked for.
TEST_F(MainWindowSizingSizedMembers, AMaximumTypedInTheWindowSizesAtItsOwnWakeAndThrustDeduction) {
  for (const char* maximum : {"4.6", "3.7"}) {
    SCOPED_TRACE(maximum);
    double askedKN = 0;
    const Sized sized = SizeAndTake(
        [](ProjectSet& set) {
          clsMVPropellerSizing& sizing = *set.objects.propellerSizing;
          sizing.LetPropellerSizingIdentity(clsMVPropellerSizing::kByTotalDrag);
          sizing.LetReferenceEngineRPM(1000);
          sizing.LetReferenceEngineRPMDesignPoint(0.9);
          sizing.LetDiameterSolution(clsMVPropellerSizing::kSize);
          sizing.LetPitchMeanSolution(clsMVPropellerSizing::kSize);
        },
        [&](frmPropellerSizing& form) {
          TypeValue(form, W::kRowMaxDiameter, maximum);
          askedKN = form.Window().WorkingSizing().ReferenceThrustPerPropeller();
        });
    ASSERT_TRUE(sized.opened);
    EXPECT_EQ(sized.told, "");
    ASSERT_FALSE(life.NeedCalcPropulsion()) << Told();
    EXPECT_EQ(life.Objects().hull->PropellerDiameterMax(), std::stod(maximum));
    EXPECT_LE(sized.diameter, std::stod(maximum) + 1e-9);
    EXPECT_NEAR(DesignRow().EngineRPM, 900, 0.001 * 900);
    EXPECT_NEAR(DesignRow().PropulsorThrust, askedKN, 1e-6 * askedKN);
    EXPECT_EQ(life.Objects().propellerSizing->ReferenceThrustPerPropeller(), askedKN);
  }
}

// KVLCC2 with its pitch kept and the diameter sized, the sample's 3.8 m
// diameter still stored (a pitch ratio of 1.87): the window opens and sizes
// a diameter for the kept pitch that turns the direct-drive propeller at
// the design RPM at 15.5 kn.
TEST_F(MainWindowSizingSizedMembers, Kvlcc2WithThePitchKeptSizesItsDiameter) {
  const Sized sized = SizeAndTake([](ProjectSet& set) {
    Kvlcc2(set);
    clsMVPropellerSizing& sizing = *set.objects.propellerSizing;
    sizing.LetPropellerSizingIdentity(clsMVPropellerSizing::kByTotalDrag);
    sizing.LetReferenceEngineRPM(76);
    sizing.LetReferenceEngineRPMDesignPoint(1);
    sizing.LetDiameterSolution(clsMVPropellerSizing::kSize);
  });
  ASSERT_TRUE(sized.opened) << Told();
  EXPECT_EQ(sized.told, "");
  ASSERT_FALSE(life.NeedCalcPropulsion()) << Told();
  EXPECT_GT(sized.diameter, 8.5);
  EXPECT_LE(sized.diameter, 10);
  EXPECT_DOUBLE_EQ(sized.pitch, 0.721 * 9.86);
  EXPECT_NEAR(DesignRow().EngineRPM, 76, 0.001 * 76);
  for (const SpeedPerformanceRecord& row : Records()) EXPECT_GT(row.PowerBrakeTotal, 0);
}

}  // namespace
}  // namespace varnel
