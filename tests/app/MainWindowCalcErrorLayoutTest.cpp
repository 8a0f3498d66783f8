// The boxes of the coastal ship's propulsion Calculate and of its sizing
// window write what went wrong one way: headed by the task of the routine
// that found it, every cause indented once, then the tasks of the routines
// that called it, and a speed only where one speed is the cause.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>

#include <cmath>
#include <functional>
#include <string>

#include "ProgramWindowFixture.h"
#include "model/ProjectSet.h"
#include "model/clsMVEngine.h"
#include "model/clsMVPropellerSizing.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVResistance.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "ui/entry/PropellerSizingWindow.h"
#include "ui/frmPropellerSizing.h"

namespace varnel {
namespace {

constexpr int32_t kTechniqueDefined = 3;
constexpr int16_t kDesignRow = 3;  // 16 kt, the fixture's design speed

class MainWindowCalcErrorLayout : public test::ProgramWindowTest {
 protected:
  void SetUp() override {
    ProgramWindowTest::SetUp();
    PropellerSizingWindow::ResetLastRun();
  }
  // Every box shown, its title and its text.
  std::string Told() const {
    std::string all;
    for (const auto& w : services.messages.warnings) all += "[" + w.location + "]\n" + w.message + "\n";
    for (const auto& m : services.messages.messages) all += "[" + m.title + "]\n" + m.text + "\n";
    return all;
  }
};

TEST_F(MainWindowCalcErrorLayout, BoxesHeadIndentTheCausesAndNameOnlyTheSpeedThatIsTheCause) {
  const struct Case {
    const char* name;
    std::function<void(ProjectSet&)> change;
    // The sizing window opens in the Calculate: Size, then Cancel.
    bool sized;
    // Where the box is told: the sizing window's title, or the Calculate's
    // warning.
    const char* title;
    std::string text;
  } cases[] = {
      {"the solver's refusal in the sizing window",
       [](ProjectSet& set) {
         clsMVPropellerSizing& sizing = *set.objects.propellerSizing;
         sizing.LetPropellerSizingIdentity(clsMVPropellerSizing::kByThrust);
         sizing.LetPitchMeanSolution(clsMVPropellerSizing::kSize);
         sizing.LetReferenceThrustPerPropeller(0, -1);
         sizing.LetReferenceThrustDesignPoint(1);
         sizing.LetReferenceEngineRPM(750);
         sizing.LetReferenceEngineRPMDesignPoint(1);
       },
       true, "Propeller sizing",
       "\tcalculating optimum propeller parameters\r\n\r\nCause: \r\n\tDesign thrust missing\r\n"
       "\tpropeller sizing\r\n\r\n"},
      {"KT-KQ data that are not there, a cause at every speed",
       [](ProjectSet& set) { set.objects.propulsion->LetPropulsorCalcType(clsMVPropulsion::kKTKQData); }, false,
       "Propulsion prediction",
       "\tCalculating RPM for given thrust\r\n\r\nCause: \r\n\tKT-KQ data are not defined\r\n"
       "\tcalculating equilibrium RPM for given thrust requirement\r\n\tpropulsion free-run analysis calculation\r\n"
       "\r\n"},
      {"the fuel-rate note under the speeds without a result",
       [](ProjectSet& set) {
         set.objects.resistance->LetHullDragTechnique(kTechniqueDefined);
         set.objects.speedPerformance->LetDragBareHull(300, kDesignRow, -1);
         set.objects.propulsion->LetFixedEngineRPM(900);
         // A defined-load curve whose power falls as its RPM rises.
         clsMVEngine& e = *set.objects.engine;
         e.LetDefinedLoadCount(9);
         for (int16_t i = 0; i < 9; ++i) {
           const double rpm = 1000 - 100 * i;
           e.LetDefinedLoadRPM(i, static_cast<int16_t>(rpm));
           e.LetDefinedLoadPower(i, -1, 6000 * std::pow((1200 - rpm) / 1000, 3));
           e.LetDefinedLoadFuelRate(i, -1, 0.2 * e.DefinedLoadPower(i, -1));
         }
       },
       false, "Propulsion prediction",
       "\tBuilding Propulsion prediction\r\n\r\nCause: \r\n"
       "\tNo propulsion result at 10.00, 12.00, 14.00, 18.00 kt: bare-hull drag not entered there.\r\n"
       "\tEngine defined load curve is not usable: its power falls from 6,000 kW at 200 RPM to 4,374 kW at "
       "300 RPM; fuel rate from the maximum-power curve.\r\n\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenChangedSample(c.change);
    services.messages.messages.clear();
    window->mnuViewPropulsion->trigger();
    ScriptedModalRunner modals;
    if (c.sized) {
      modals.Then([](QDialog& dialog) {
        auto& form = static_cast<frmPropellerSizing&>(dialog);
        form.PanelButton(PropellerSizingWindow::kPanelSize)->click();
        form.PanelButton(PropellerSizingWindow::kPanelCancel)->click();
      });
    }
    Calculate();
    ASSERT_EQ(modals.shown.size(), c.sized ? 1u : 0u) << Told();
    std::string shown;
    int boxes = 0;
    for (const auto& w : services.messages.warnings) {
      // The sizing window's box carries its report as the message, the
      // Calculate's as the place.
      const bool sizing = w.location == c.title;
      if (!sizing && w.message != c.title) continue;
      shown = sizing ? w.message : w.location;
      ++boxes;
    }
    EXPECT_EQ(boxes, 1) << Told();
    EXPECT_EQ(shown, c.text) << Told();
  }
}

}  // namespace
}  // namespace varnel
