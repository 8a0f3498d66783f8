// A propulsion Calculate of the main window for a twin-screw hull with
// controllable-pitch propellers: "Variable RPM" and "Defined load" run the
// propeller at its most efficient RPM, a best pitch beyond the series'
// range still gives every speed a result, and "Fixed RPM" says where the
// fixed RPM could not be held.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "ProgramWindowFixture.h"
#include "dataobjects/clsMVWaterProperties.h"
#include "model/ProjectFile.h"
#include "model/ProjectSet.h"
#include "model/clsMVEngine.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVSpeedPerformance.h"
#include "prediction/BestPropellerAtDiameter.h"
#include "prediction/PropulsionTestProject.h"
#include "support/qt/ScopedUserLocale.h"

namespace varnel {
namespace {

constexpr double kFeetPerMetre = 1 / 0.3048;
constexpr int32_t kFixedRPM = 0, kVariableRPM = 1, kDefinedLoad = 2;
// The series' pitch ratio limits of the sizing: 0.9 and 1.1 times the
// B-series' 0.5 and 1.4, with J at most the pitch ratio.
constexpr double kPitchRatioLow = 0.45, kPitchRatioHigh = 1.54;

// A published twin-screw hull (waterline length 142.18 m, beam 19.06 m,
// draught 6.15 m, wetted surface 2972.6 m2, CB 0.507, CM 0.821, LCB 0.683 %
// aft) in salt water of 1026 kg/m3, with two five-bladed B-series
// controllable-pitch propellers of 6.15 m, P/D 0.87, AE/A0 0.58, behind a
// gear of 4. Its waterplane is not published: CWP 0.7 is taken.
ProjectObjects TwinScrewProject(int32_t cppMethod, std::initializer_list<double> knots) {
  ProjectObjects p = test::MakeShipProject();
  test::UseHoltropResistance(p);
  const double L = 142.18 * kFeetPerMetre, B = 19.06 * kFeetPerMetre, T = 6.15 * kFeetPerMetre;
  p.waterProperties->LetDensity(1026 * 0.00194032033);
  clsMVHull& h = *p.hull;
  h.LetLengthWL(L);
  h.LetBeamWLMax(B);
  h.LetDraftSubmergedMax(T);
  h.LetDisplacement(0.507 * 142.18 * 19.06 * 6.15 * 1.026 / 1.0160469);  // long tons
  h.LetAreaSectMax(0.821 * B * T);
  h.LetAreaWaterplane(0.7 * L * B);
  h.LetXBuoyancyFwdTr(0.5 * L - 0.00683 * L);
  h.LetXAreaWaterplaneFwdTr(0.5 * L - 0.02 * L);
  h.LetWettedSurface(2972.6 * kFeetPerMetre * kFeetPerMetre);
  h.LetPropulsorCountPerHull(2);
  h.LetPropellerDiameterMax(6.15 * kFeetPerMetre);

  clsMVPropeller& prop = *p.propeller;
  prop.LetPropellerType(clsMVPropeller::kCPP);
  prop.LetBladeCount(5);
  prop.LetDiameter(6.15 * kFeetPerMetre);
  prop.LetPitchMean(0.87 * 6.15 * kFeetPerMetre);
  prop.LetExpAreaRatio(0.58);
  prop.LetHubImmersion(4.5 * kFeetPerMetre);

  clsMVPropulsion& pr = *p.propulsion;
  pr.LetGearRatio(4);
  pr.LetCPPMethod(cppMethod);
  pr.LetFixedEngineRPM(540);
  pr.LetAnalysisTypeMethod(clsMVPropulsion::kAnalysisFreeRun);

  // An engine whose defined load goes with the cube of its RPM, 150000 hp at
  // 2000 RPM; its fuel is not asked for.
  clsMVEngine& e = *p.engine;
  e.LetDescription("Cubic load");
  e.LetMaxRatedPower(160000);
  e.LetMaxRatedRPM(2000);
  e.LetMaxPowerCount(2);
  e.LetDefinedLoadCount(5);
  for (int16_t i = 0; i < 5; ++i) {
    const double rpm = 400 * (i + 1);
    if (i < 2) {
      e.LetMaxPowerRPM(i, static_cast<int16_t>(2000 - 400 * i));
      e.LetMaxPowerPower(i, -1, 160000 - 40000 * i);
      e.LetMaxPowerFuelRate(i, -1, 2000 - 400 * i);
    }
    e.LetDefinedLoadRPM(i, static_cast<int16_t>(rpm));
    e.LetDefinedLoadPower(i, -1, 150000 * std::pow(rpm / 2000, 3));
    e.LetDefinedLoadFuelRate(i, -1, 100 + i);
  }
  pr.LetEngineFileIndex(0);
  test::SetSpeedsKnots(*p.speedPerformance, knots);
  return p;
}

class MainWindowControllablePitch : public test::ProgramWindowTest {
 protected:
  // The project saved, opened and calculated in propulsion mode; each
  // under a name of its own, and the messages of earlier ones dropped.
  void CalculateProject(ProjectObjects objects) {
    const std::string path = Path("twin" + std::to_string(++projects_) + ".mvvl");
    const int32_t method = objects.propulsion->CPPMethod();
    {
      auto set = MakeUntitledProjectSet();
      set->objects = std::move(objects);
      SaveProjectFile(path, *set, TaskListData{});
    }
    OpenProject(path);
    ASSERT_EQ(life.Objects().propulsion->CPPMethod(), method);
    services.messages.warnings.clear();
    window->mnuViewPropulsion->trigger();
    Calculate();
  }
  const clsMVSpeedPerformance& Speeds() const { return *life.Objects().speedPerformance; }
  // The load each propeller of row i takes: thrust per propeller from the
  // total drag and the thrust deduction, and the speed of advance.
  test::PropellerLoad Load(int16_t i) const {
    const clsMVSpeedPerformance& s = Speeds();
    const double thrust = s.DragTotal(i, 0) / ((1 - s.ThrustDeduction(i)) * 2);
    return {false, thrust, (1 - s.WakeFraction(i)) * s.Speed(i, 3), s.RelRotEfficiency(i),
            life.Objects().waterProperties->Density(0)};
  }
  double Diameter() const { return life.Objects().propeller->Diameter(0); }

  int projects_ = 0;
};

// A 3.6 m propeller of mean pitch 4.32 m at 30 to 36 kn: the RPM and the
// open-water efficiency of each speed are those of the most efficient
// propeller of that diameter; "Defined load" takes the engine RPM at which
// the defined load is the power of that propeller.
TEST_F(MainWindowControllablePitch, VariableRPMAndDefinedLoadRunAtTheMostEfficientRPM) {
  for (const int32_t method : {kVariableRPM, kDefinedLoad}) {
    SCOPED_TRACE(method == kVariableRPM ? "Variable RPM" : "Defined load");
    ProjectObjects objects = TwinScrewProject(method, {30, 32, 34, 36});
    objects.propeller->LetDiameter(3.6 * kFeetPerMetre);
    objects.propeller->LetPitchMean(4.32 * kFeetPerMetre);
    objects.propeller->LetExpAreaRatio(0.5);
    CalculateProject(std::move(objects));
    ASSERT_TRUE(services.messages.warnings.empty()) << services.messages.warnings[0].location;
    const clsMVSpeedPerformance& s = Speeds();
    ASSERT_EQ(s.count(), 4);
    for (int16_t i = 0; i < s.count(); ++i) {
      SCOPED_TRACE(i);
      const test::PropellerLoad load = Load(i);
      const test::BestPropeller best = test::BestPropellerAtDiameter(load, Diameter(), 0.5, 5);
      ASSERT_GT(best.efficiency, 0.5);
      // Inside the series' range, clear of its upper end (above which the
      // series' efficiency along the balance rises again).
      ASSERT_LT(best.pitchRatio, 1.3);
      if (method == kVariableRPM) {
        EXPECT_NEAR(s.PropulsorRPM(i), 60 * best.rps, 0.6);
        EXPECT_NEAR(s.PropulsorEfficiency(i), best.efficiency, 1e-4);
      } else {
        // Delivered power per propeller, hp, of the most efficient propeller.
        const double power =
            load.load * load.advanceSpeed / (550 * load.relRotEfficiency * best.efficiency);
        const double engineRPM = life.Objects().engine->GetRPMFromDefinedLoadPower(power, 0);
        EXPECT_NEAR(s.EngineRPM(i), engineRPM, 0.5);
      }
    }
  }
}

// The hull's own 6.15 m propeller at 12 to 22 kn: its best pitch lies
// beyond the series' upper limit at every speed, and every speed still has
// a result, on the limit, delivering the thrust the hull needs. "Defined
// load" takes its power from the RPM that delivers the thrust at the limit
// pitch, and runs at the defined-load RPM of that power, or at the RPM of a
// limit where the defined-load RPM would need a pitch beyond it.
TEST_F(MainWindowControllablePitch, BestPitchBeyondTheSeriesLimitStillGivesEverySpeed) {
  for (const int32_t method : {kVariableRPM, kDefinedLoad}) {
    SCOPED_TRACE(method == kVariableRPM ? "Variable RPM" : "Defined load");
    CalculateProject(TwinScrewProject(method, {12, 14, 16, 18, 20, 22}));
    ASSERT_TRUE(services.messages.warnings.empty()) << services.messages.warnings[0].location;
    const clsMVSpeedPerformance& s = Speeds();
    ASSERT_EQ(s.count(), 6);
    for (int16_t i = 0; i < s.count(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_GT(s.PropulsorRPM(i), 0);
      const test::PropellerLoad load = Load(i);
      const test::BestPropeller atLimit =
          test::PropellerAtPitchRatio(load, Diameter(), 0.58, 5, kPitchRatioHigh);
      ASSERT_GT(atLimit.efficiency, 0);
      if (method == kVariableRPM) {
        EXPECT_NEAR(s.CPMeanPitch(i, 0) / Diameter(), kPitchRatioHigh, 1e-3);
        EXPECT_NEAR(s.PropulsorRPM(i), 60 * atLimit.rps, 0.1);
      } else {
        const double power =
            load.load * load.advanceSpeed / (550 * load.relRotEfficiency * atLimit.efficiency);
        const double definedLoadRPS =
            life.Objects().engine->GetRPMFromDefinedLoadPower(power, 0) / 4 / 60;
        // At that RPM the pitch is sized again within the larger of J and
        // 0.45 and the upper limit; a pitch needed beyond them stays on the
        // limit and the RPM delivers the thrust there, at whatever J.
        const double lowest =
            std::max(load.advanceSpeed / (definedLoadRPS * Diameter()), kPitchRatioLow);
        const test::BestPropeller atLowest =
            test::PropellerAtPitchRatio(load, Diameter(), 0.58, 5, lowest, 2 * lowest);
        double rps = definedLoadRPS;
        if (atLowest.efficiency > 0 && atLowest.rps < definedLoadRPS) rps = atLowest.rps;
        if (atLimit.rps > definedLoadRPS) rps = atLimit.rps;
        EXPECT_NEAR(s.EngineRPM(i), 4 * 60 * rps, 0.5);
      }
      const double thrust = load.load;
      EXPECT_NEAR(s.PropulsorThrust(i, 0), thrust, 1e-4 * thrust);
    }
  }
}

// "Fixed RPM" 540 at 12 to 22 kn: where the pitch the fixed RPM needs is
// outside the series' range the pitch stays on the limit (the larger of J
// at the fixed RPM and 0.45, or 1.54) and the RPM is another; one warning
// names exactly those speeds, and the others run at the fixed RPM.
TEST_F(MainWindowControllablePitch, FixedRPMNotHeldIsNamedByOneWarning) {
  // Under a decimal comma the speeds of the list are set apart by semicolons.
  for (const auto& [locale, separator] : {std::pair{"C", ", "}, std::pair{"de_DE", "; "}}) {
    SCOPED_TRACE(locale);
    const test::ScopedUserLocale numbers(locale);
    CalculateProject(TwinScrewProject(kFixedRPM, {12, 14, 16, 18, 20, 22}));
    const clsMVSpeedPerformance& s = Speeds();
    ASSERT_EQ(s.count(), 6);
    const double fixedRPS = 540.0 / 4 / 60;
    std::vector<std::string> notHeld;
    for (int16_t i = 0; i < s.count(); ++i) {
      SCOPED_TRACE(i);
      const double pitchRatio = s.CPMeanPitch(i, 0) / Diameter();
      const double lower = std::max(Load(i).advanceSpeed / (fixedRPS * Diameter()), kPitchRatioLow);
      const bool onLimit =
          std::abs(pitchRatio - lower) < 1e-3 || std::abs(pitchRatio - kPitchRatioHigh) < 1e-3;
      const bool held = std::abs(s.EngineRPM(i) - 540) < 0.05;
      EXPECT_TRUE(held || onLimit);
      if (!held) notHeld.push_back(s.SpeedFormatted(i));
      // The thrust is delivered either way.
      const double thrust = Load(i).load;
      EXPECT_NEAR(s.PropulsorThrust(i, 0), thrust, 1e-4 * thrust);
    }
    EXPECT_FALSE(test::SaveScreenshot(*window, QStringLiteral("controllable_pitch_fixed_rpm.png")).isNull());
    ASSERT_FALSE(notHeld.empty());
    ASSERT_LT(notHeld.size(), 6u);
    std::string list;
    for (const std::string& speed : notHeld) list += (list.empty() ? "" : separator) + speed;
    ASSERT_EQ(services.messages.warnings.size(), 1u);
    const test::RecordedWarning& warning = services.messages.warnings[0];
    EXPECT_EQ(warning.kind, WarningKind::Warning);
    EXPECT_EQ(warning.location, "Fixed engine RPM");
    EXPECT_EQ(warning.speed, -1);
    EXPECT_NE(warning.message.find("not held at " + list + " " +
                                   life.Objects().units->GetUnitSpeedLabel() + ":"),
              std::string::npos)
        << warning.message;
  }
}

}  // namespace
}  // namespace varnel
