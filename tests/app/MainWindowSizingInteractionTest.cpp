// The sizing window's Size asks the free run's check of the design speed's
// interaction coefficients and of the gear ratio it keeps: a coefficient
// the run cannot use, coefficients not entered or not locked, a gear ratio
// not above 0 or not a number (or 0 where a controllable-pitch propeller
// needs one) are named with the speed or the value, for every sizing kind,
// with the coefficients typed ("Defined") or locked.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>

#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "ProgramWindowFixture.h"
#include "model/ProjectSet.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVPropellerSizing.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "ui/entry/PropellerSizingWindow.h"
#include "ui/frmPropellerSizing.h"

namespace varnel {
namespace {

constexpr int32_t kTechniqueDefined = 3;
constexpr int16_t kDesignRow = 3;  // 16 kt, the fixture's design speed

struct Coefficients {
  double w, t, etaR;
};

class MainWindowSizingInteraction : public test::ProgramWindowTest {
 protected:
  void SetUp() override {
    ProgramWindowTest::SetUp();
    PropellerSizingWindow::ResetLastRun();
  }
  // What Size in the sizing window of a propulsion Calculate shows, the
  // window then cancelled; `pitchKept` whether the window's pitch stayed.
  // `gearRatio` is put into the window's own drivetrain first: the
  // Calculate itself refuses a ratio outside its range before the window.
  std::string SizeShows(bool& pitchKept, std::optional<double> gearRatio = std::nullopt) {
    ScriptedModalRunner modals;
    std::string shown;
    modals.Then([&](QDialog& dialog) {
      auto& form = static_cast<frmPropellerSizing&>(dialog);
      services.messages.warnings.clear();
      services.messages.messages.clear();
      if (gearRatio) form.Window().WorkingPropulsion().LetGearRatio(*gearRatio);
      const double pitch = form.Window().WorkingPropeller().PitchMean();
      form.PanelButton(PropellerSizingWindow::kPanelSize)->click();
      pitchKept = form.Window().WorkingPropeller().PitchMean() == pitch;
      for (const auto& w : services.messages.warnings) shown += w.message + "\n" + w.location + "\n";
      for (const auto& m : services.messages.messages) shown += m.text + "\n";
      form.PanelButton(PropellerSizingWindow::kPanelCancel)->click();
    });
    window->mnuViewPropulsion->trigger();
    Calculate();
    EXPECT_EQ(modals.shown.size(), 1u);
    return shown;
  }
};

TEST_F(MainWindowSizingInteraction, SizeNamesTheCoefficientOrGearRatioItCannotUse) {
  const Coefficients good{0.2, 0.15, 1.0};
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct Fault {
    const char* name;
    Coefficients atDesign;
    double gearRatio;
    bool gearRatioSized;
    std::string defined;  // the refusal with the coefficients typed
    std::string locked;   // the refusal with them locked
    bool cpp = false;     // a controllable-pitch propeller run by "Variable RPM"
  } faults[] = {
      {"t 1.2", {0.2, 1.2, 1.0}, 2, false, "\tThrust deduction [1.2]: outside -0.5 to 1 (below 1) at 16.00 kt.\r\n",
       "\tThrust deduction [1.2]: outside -0.5 to 1 (below 1) at 16.00 kt.\r\n"},
      {"w 1.1", {1.1, 0.15, 1.0}, 2, false, "\tWake fraction [1.1]: outside -0.5 to 1 (below 1) at 16.00 kt.\r\n",
       "\tWake fraction [1.1]: outside -0.5 to 1 (below 1) at 16.00 kt.\r\n"},
      {"etaR -0.5", {0.2, 0.15, -0.5}, 2, false, "\tRelative-rotative efficiency [-0.5]: outside 0.8 to 1.3 at 16.00 kt.\r\n",
       "\tRelative-rotative efficiency [-0.5]: outside 0.8 to 1.3 at 16.00 kt.\r\n"},
      {"none held", {0, 0, 0}, 2, false, "\tInteraction coefficients not entered at 16.00 kt.\r\n",
       "\tNo interaction coefficients at 16.00 kt; the locked results hold none.\r\n"},
      {"gear ratio -1", good, -1, false, "\tGear ratio -1 is not above 0.\r\n", "\tGear ratio -1 is not above 0.\r\n"},
      // A fixed-pitch propeller reads a gear ratio of 0 as 1.
      {"gear ratio 0", good, 0, false,
       "\tGear ratio [0]: a controllable-pitch propeller needs the ratio between engine and propeller; type 1 for "
       "a direct drive\r\n",
       "\tGear ratio [0]: a controllable-pitch propeller needs the ratio between engine and propeller; type 1 for "
       "a direct drive\r\n",
       true},
      {"gear ratio NaN", good, nan, false, "\tGear ratio --- is not a number.\r\n",
       "\tGear ratio --- is not a number.\r\n"},
  };
  const struct {
    const char* name;
    int32_t identity;
  } kinds[] = {{"By thrust", clsMVPropellerSizing::kByThrust},
               {"By power", clsMVPropellerSizing::kByPower},
               {"By total drag", clsMVPropellerSizing::kByTotalDrag}};
  for (const bool locked : {false, true}) {
    for (const Fault& fault : faults) {
      for (const auto& kind : kinds) {
        SCOPED_TRACE(std::string(locked ? "Lock, " : "Defined, ") + fault.name + ", " + kind.name);
        services.messages.answers = {MessageAnswer::No, MessageAnswer::No};
        OpenChangedSample([&](ProjectSet& set) {
          clsMVPropulsion& propulsion = *set.objects.propulsion;
          if (fault.cpp) {
            set.objects.propeller->LetPropellerType(clsMVPropeller::kCPP);
            propulsion.LetCPPMethod(1);
          }
          if (locked) {
            propulsion.LetPropulsionInteractionEnabled(clsMVPropulsion::kLock);
          } else {
            propulsion.LetPropulsionInteractionTechnique(kTechniqueDefined);
          }
          clsMVSpeedPerformance& s = *set.objects.speedPerformance;
          for (int16_t row = 0; row < s.count(); ++row) {
            const Coefficients& c = row == kDesignRow ? fault.atDesign : good;
            s.LetWakeFraction(c.w, row);
            s.LetThrustDeduction(c.t, row);
            s.LetRelRotEfficiency(c.etaR, row);
          }
          clsMVPropellerSizing& sizing = *set.objects.propellerSizing;
          sizing.LetPropellerSizingIdentity(kind.identity);
          sizing.LetPitchMeanSolution(clsMVPropellerSizing::kSize);
          sizing.LetReferenceThrustPerPropeller(100000);
          sizing.LetReferenceThrustDesignPoint(1);
          sizing.LetReferencePowerBrakePerPropeller(3000);
          sizing.LetReferencePowerDesignPoint(1);
          sizing.LetReferenceEngineRPM(900);
          sizing.LetReferenceEngineRPMDesignPoint(1);
        });
        services.messages.answers.clear();
        // A file holds no NaN: the ratio as the window takes it.
        bool pitchKept = false;
        const std::string shown = SizeShows(pitchKept, fault.gearRatio);
        const std::string& expected = locked ? fault.locked : fault.defined;
        EXPECT_NE(shown.find(expected), std::string::npos) << shown;
        EXPECT_EQ(shown.find("missing"), std::string::npos) << shown;
        EXPECT_TRUE(pitchKept);
      }
    }
  }
}

// A gear ratio the sizing sizes is not read: a kept one of -1 is refused,
// the same one to be sized is not.
TEST_F(MainWindowSizingInteraction, AGearRatioToBeSizedIsNotRefused) {
  for (const bool sized : {false, true}) {
    SCOPED_TRACE(sized);
    services.messages.answers = {MessageAnswer::No, MessageAnswer::No};
    OpenChangedSample([&](ProjectSet& set) {
      clsMVPropellerSizing& sizing = *set.objects.propellerSizing;
      sizing.LetPropellerSizingIdentity(clsMVPropellerSizing::kByThrust);
      sizing.LetGearRatioSolution(sized ? clsMVPropellerSizing::kSize : clsMVPropellerSizing::kKeep);
      sizing.LetReferenceThrustPerPropeller(100000);
      sizing.LetReferenceThrustDesignPoint(1);
      sizing.LetReferenceEngineRPM(900);
      sizing.LetReferenceEngineRPMDesignPoint(1);
    });
    services.messages.answers.clear();
    bool pitchKept = false;
    const std::string shown = SizeShows(pitchKept, -1);
    EXPECT_EQ(shown.find("Gear ratio -1") != std::string::npos, !sized) << shown;
  }
}

}  // namespace
}  // namespace varnel
