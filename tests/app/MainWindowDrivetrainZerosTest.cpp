// The drivetrain numbers a new project holds at 0 until typed, read one way
// by the Calculate and the sizing window alike: gear and shaft efficiency
// 0 as 1, a gear ratio of 0 as 1 for a fixed-pitch propeller; for a
// controllable-pitch propeller run by its method a gear ratio of 0 is
// refused wherever it is read, in one text naming the value and why, tied
// to no speed, unless the sizing task sizes it. Causes of the whole project
// name no speed.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PropulsionCalculateFixture.h"
#include "model/ProjectSet.h"
#include "model/clsMVITTC78Expansion.h"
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

constexpr const char* kCppGearRatioZero =
    "Gear ratio [0]: a controllable-pitch propeller needs the ratio between engine and propeller; type 1 for a "
    "direct drive";

// The drivetrain of a direct drive, typed (1) or as a new project holds it (0).
test::ProjectChange Drivetrain(double value) {
  return [value](ProjectSet& set) {
    clsMVPropulsion& p = *set.objects.propulsion;
    p.LetGearEfficiency(value);
    p.LetShaftEfficiency(value);
    p.LetGearRatio(value);
    // No engine: the engine step reads nothing of the drivetrain.
    p.LetEngineFileIndex(0);
  };
}

// A sizing "By power" of the pitch at the direct-drive RPM of the sample's
// propeller.
void SizePitchByPower(ProjectSet& set) {
  clsMVPropellerSizing& sizing = *set.objects.propellerSizing;
  sizing.LetPropellerSizingIdentity(clsMVPropellerSizing::kByPower);
  sizing.LetReferencePowerBrakePerPropeller(3000);
  sizing.LetReferencePowerDesignPoint(1);
  sizing.LetReferenceEngineRPM(230);
  sizing.LetReferenceEngineRPMDesignPoint(1);
  sizing.LetPitchMeanSolution(clsMVPropellerSizing::kSize);
}

void TypeValue(frmPropellerSizing& form, int32_t row, const std::string& text) {
  DataGrid& grid = form.Window().dtbEntryTable;
  test::ClickGridCell(grid, row, W::kColValue);
  for (const char ch : text) grid.UserKeyPress(static_cast<int16_t>(ch));
  grid.UserKeyPress(13);
}

class MainWindowDrivetrainZeros : public test::PropulsionCalculateTest {
 protected:
  void SetUp() override {
    PropulsionCalculateTest::SetUp();
    PropellerSizingWindow::ResetLastRun();
  }
  std::string Told() const {
    std::string all;
    for (const auto& w : services.messages.warnings) all += w.message + "\n" + w.location + "\n";
    for (const auto& m : services.messages.messages) all += m.title + "\n" + m.text + "\n";
    return all;
  }
  // What the sizing window's Size told (its warnings and boxes); then `close`.
  std::string SizeInWindow(const test::ProjectChange& change, int32_t close,
                           const std::function<void(frmPropellerSizing&)>& inWindow = nullptr) {
    ScriptedModalRunner modals;
    std::string told;
    modals.Then([&](QDialog& dialog) {
      auto& form = static_cast<frmPropellerSizing&>(dialog);
      services.messages.warnings.clear();
      if (inWindow) inWindow(form);
      form.PanelButton(W::kPanelSize)->click();
      told = Told();
      form.PanelButton(close)->click();
    });
    CalculateChanged(change);
    EXPECT_EQ(modals.shown.size(), 1u) << Told();
    return told;
  }
  // Whether the report lines of the Calculate hold `cause` and no speed.
  ::testing::AssertionResult CauseWithoutSpeed(const std::vector<std::string>& lines, const std::string& cause) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    if (std::find(lines.begin(), lines.end(), cause) == lines.end())
      return ::testing::AssertionFailure() << "no line \"" << cause << "\" in\n" << all;
    if (std::ranges::any_of(lines, [](const std::string& l) { return l.starts_with("Speed"); }))
      return ::testing::AssertionFailure() << "a speed in\n" << all;
    return ::testing::AssertionSuccess();
  }
};

// Gear and shaft efficiency and the gear ratio at 0 compute what 1 computes,
// in the Calculate and in the sizing window, which sizes as with 1.
TEST_F(MainWindowDrivetrainZeros, ZeroEfficienciesAndAFixedPitchGearRatioOfZeroReadAsOne) {
  CalculateChanged(Drivetrain(1));
  ASSERT_TRUE(EverySpeedComputed()) << Told();
  const std::vector<SpeedPerformanceRecord> typed = Records();
  CalculateChanged(Drivetrain(0));
  EXPECT_EQ(Told(), "");
  EXPECT_TRUE(Records() == typed);

  std::vector<double> pitches;
  for (const double value : {1.0, 0.0}) {
    SCOPED_TRACE(value);
    const std::string told = SizeInWindow(
        [&](ProjectSet& set) {
          Drivetrain(value)(set);
          SizePitchByPower(set);
        },
        W::kPanelOK);
    EXPECT_EQ(told, "");
    EXPECT_TRUE(EverySpeedComputed()) << Told();
    pitches.push_back(life.Objects().propeller->PitchMean());
  }
  EXPECT_NE(pitches[0], 3.6);
  EXPECT_EQ(pitches[1], pitches[0]);

  // Typed in the window as a kept gear ratio: the same.
  const std::string told = SizeInWindow(
      [](ProjectSet& set) {
        Drivetrain(1)(set);
        SizePitchByPower(set);
      },
      W::kPanelOK, [](frmPropellerSizing& form) { TypeValue(form, W::kRowGearRatio, "0"); });
  EXPECT_EQ(told, "");
  EXPECT_EQ(life.Objects().propeller->PitchMean(), pitches[0]);
}

// A controllable-pitch propeller under each of its methods with a gear
// ratio of 0: the Calculate refuses it in the one text, no speed named;
// typed into the sizing window as a kept ratio, Size refuses it in the same
// text. Sized, the window opens on the 0 and the Calculate computes on the
// ratio it sized; cancelled, the 0 is refused as before.
TEST_F(MainWindowDrivetrainZeros, AControllablePitchPropellerRefusesAGearRatioOfZeroInOneText) {
  for (const int32_t method : {test::kCPPFixedRPM, test::kCPPVariableRPM, test::kCPPDefinedLoad}) {
    SCOPED_TRACE(method);
    const test::ProjectChange cpp = test::ControllablePitch(method);
    CalculateChanged([&](ProjectSet& set) {
      cpp(set);
      set.objects.propulsion->LetGearRatio(0);
    });
    EXPECT_TRUE(CauseWithoutSpeed(ReportLines(), kCppGearRatioZero));
    EXPECT_TRUE(life.NeedCalcPropulsion());
    EXPECT_TRUE(services.errors.errors.empty());

    // Typed into the window.
    const auto byTotalDrag = [&](int32_t gearRatioSolution) {
      return [&, gearRatioSolution](ProjectSet& set) {
        cpp(set);
        clsMVPropellerSizing& sizing = *set.objects.propellerSizing;
        sizing.LetPropellerSizingIdentity(clsMVPropellerSizing::kByTotalDrag);
        sizing.LetReferenceEngineRPM(900);
        sizing.LetReferenceEngineRPMDesignPoint(1);
        sizing.LetGearRatioSolution(gearRatioSolution);
      };
    };
    const std::string told = SizeInWindow(byTotalDrag(clsMVPropellerSizing::kKeep), W::kPanelCancel,
                                          [](frmPropellerSizing& form) { TypeValue(form, W::kRowGearRatio, "0"); });
    EXPECT_NE(told.find(std::string("\t") + kCppGearRatioZero + "\r\n"), std::string::npos) << told;
    EXPECT_EQ(told.find("Speed"), std::string::npos) << told;

    // Sized.
    const auto storedZero = [&](int32_t gearRatioSolution) {
      return [&, gearRatioSolution](ProjectSet& set) {
        byTotalDrag(gearRatioSolution)(set);
        set.objects.propulsion->LetGearRatio(0);
      };
    };
    EXPECT_EQ(SizeInWindow(storedZero(clsMVPropellerSizing::kSize), W::kPanelOK), "");
    EXPECT_GT(life.Objects().propulsion->GearRatio(), 1);
    EXPECT_TRUE(EverySpeedComputed()) << Told();
    EXPECT_EQ(SizeInWindow(storedZero(clsMVPropellerSizing::kSize), W::kPanelCancel), "");
    EXPECT_TRUE(CauseWithoutSpeed(ReportLines(), kCppGearRatioZero));
  }
}

// A cause of the whole project names no speed: a hull without a
// hydrodynamic type, an interaction technique or method or a propulsor
// kind without a computation.
TEST_F(MainWindowDrivetrainZeros, CausesOfTheWholeProjectNameNoSpeed) {
  const struct {
    const char* cause;
    bool resistance;
    std::function<void(ProjectObjects&)> change;
  } cases[] = {
      {"Hydrodynamic hull type is undefined", true,
       [](ProjectObjects& o) { o.ittc78Expansion->LetHullHydrodynamicType(clsMVITTC78Expansion::kUndefined); }},
      {"Propulsion interaction technique \"Aligned prediction\" has no computation", false,
       [](ProjectObjects& o) { o.propulsion->LetPropulsionInteractionTechnique(1); }},
      {"Propulsion interaction method", false,
       [](ProjectObjects& o) { o.propulsion->LetPropulsionInteractionMethod(0); }},
      {"Propulsor analysis \"Waterjet data\" has no computation", false,
       [](ProjectObjects& o) { o.propulsion->LetPropulsorCalcType(clsMVPropulsion::kWaterjetData); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cause);
    // As the window holds it: reading a file or showing a mode gives the hull a type.
    OpenChangedSample([](ProjectSet&) {});
    (c.resistance ? window->mnuViewResistance : window->mnuViewPropulsion)->trigger();
    c.change(life.Objects());
    life.SetNeedCalcResistance(true);
    Calculate();
    const std::string told = Told();
    EXPECT_NE(told.find(c.cause), std::string::npos) << told;
    EXPECT_EQ(told.find("Speed"), std::string::npos) << told;
  }
}

}  // namespace
}  // namespace varnel
