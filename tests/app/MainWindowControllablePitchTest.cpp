// A propulsion Calculate of the main window for a twin-screw hull with
// controllable-pitch propellers: "Variable RPM" runs the propeller at its
// most efficient RPM and "Defined load" on the engine's defined-load curve,
// a best pitch beyond the series' range is held on its end and said, and
// "Fixed RPM" says where the fixed RPM could not be held, or needed a pitch
// outside the series' range.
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
#include "core/VbFormat.h"
#include "model/clsMVSpeedPerformance.h"
#include "prediction/BestPropellerAtDiameter.h"
#include "prediction/DefinedLoadOperatingPoint.h"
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
  // 2000 RPM; the project has it where "Defined load" runs on its curve,
  // and its fuel is not asked for otherwise.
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
    e.LetDefinedLoadFuelRate(i, -1, 0.05 * e.DefinedLoadPower(i, -1));  // gal/h, 0.05 a kW
  }
  pr.LetEngineFileIndex(cppMethod == kDefinedLoad ? 1 : 0);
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
  test::DefinedLoadDrive Drive() const {
    const ProjectObjects& o = life.Objects();
    return {Diameter(), o.propeller->ExpAreaRatio(), o.propeller->BladeCount(), 4, 1,
            [engine = o.engine](double hp) { return engine->GetRPMFromDefinedLoadPower(hp, 0); }};
  }
  // "12.00, 14.00 kn" of the rows, set apart as the locale has it.
  std::string SpeedList(const std::vector<int16_t>& rows, const char* separator = ", ") const {
    std::string list;
    for (const int16_t row : rows) {
      list += (list.empty() ? "" : separator) + Speeds().SpeedFormatted(row);
    }
    return list + " " + life.Objects().units->GetUnitSpeedLabel();
  }

  int projects_ = 0;
};

// A 3.6 m propeller of mean pitch 4.32 m at 30 to 36 kn: with "Variable
// RPM" the RPM and the open-water efficiency of each speed are those of the
// most efficient propeller of that diameter; with "Defined load" the engine
// RPM is the defined-load curve's RPM for the brake power, at the operating
// point found independently.
TEST_F(MainWindowControllablePitch, VariableRPMAtTheBestPropellerAndDefinedLoadOnTheCurve) {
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
      if (method == kVariableRPM) {
        const test::BestPropeller best = test::BestPropellerAtDiameter(load, Diameter(), 0.5, 5);
        ASSERT_GT(best.efficiency, 0.5);
        // Inside the series' range, clear of its ends.
        ASSERT_LT(best.pitchRatio, 1.3);
        EXPECT_NEAR(s.PropulsorRPM(i), 60 * best.rps, 0.6);
        EXPECT_NEAR(s.PropulsorEfficiency(i), best.efficiency, 1e-4);
      } else {
        const test::DefinedLoadSolution expected =
            test::DefinedLoadPoint(load, Drive(), 400, 4000);
        ASSERT_TRUE(expected.found);
        EXPECT_NEAR(s.EngineRPM(i), expected.engineRPM, 1e-4 * expected.engineRPM);
        EXPECT_NEAR(s.CPMeanPitch(i, 0) / Diameter(), expected.pitchRatio, 1e-4);
        EXPECT_NEAR(s.EngineRPM(i), Drive().curveRPM(s.PowerBrakePerProp(i, 0)),
                    1e-4 * s.EngineRPM(i));
      }
    }
  }
}

// The hull's own 6.15 m propeller at 12 to 22 kn: its best pitch lies
// beyond the series' range at every speed. "Variable RPM" holds it on the
// range's end, 1.40, runs at the RPM that delivers the thrust there and
// says so once, naming the speeds; "Defined load" runs on the curve at the
// operating point found independently, and where there is none with a pitch
// within the sizing's limits holds the pitch on a limit and says so.
TEST_F(MainWindowControllablePitch, BestPitchBeyondTheSeriesRangeIsHeldOnItsEnd) {
  for (const int32_t method : {kVariableRPM, kDefinedLoad}) {
    SCOPED_TRACE(method == kVariableRPM ? "Variable RPM" : "Defined load");
    CalculateProject(TwinScrewProject(method, {12, 14, 16, 18, 20, 22}));
    const clsMVSpeedPerformance& s = Speeds();
    ASSERT_EQ(s.count(), 6);
    std::vector<int16_t> rows, held;
    for (int16_t i = 0; i < s.count(); ++i) {
      SCOPED_TRACE(i);
      rows.push_back(i);
      const test::PropellerLoad load = Load(i);
      if (method == kVariableRPM) {
        const test::BestPropeller best = test::BestPropellerAtDiameter(load, Diameter(), 0.58, 5);
        ASSERT_EQ(best.pitchRatio, 1.4);
        EXPECT_NEAR(s.CPMeanPitch(i, 0) / Diameter(), 1.4, 1e-9);
        EXPECT_NEAR(s.PropulsorRPM(i), 60 * best.rps, 1e-4 * 60 * best.rps);
        EXPECT_NEAR(s.PropulsorEfficiency(i), best.efficiency, 1e-5);
      } else {
        const test::DefinedLoadSolution expected =
            test::DefinedLoadPoint(load, Drive(), 100, 4000);
        if (expected.found) {
          EXPECT_NEAR(s.EngineRPM(i), expected.engineRPM, 1e-4 * expected.engineRPM);
          EXPECT_NEAR(s.CPMeanPitch(i, 0) / Diameter(), expected.pitchRatio, 1e-4);
        } else {
          // No operating point on the curve with a pitch within the
          // sizing's limits: the pitch is held on one.
          const double pitchRatio = s.CPMeanPitch(i, 0) / Diameter();
          const double J = load.advanceSpeed / (s.PropulsorRPM(i) / 60 * Diameter());
          EXPECT_TRUE(std::abs(pitchRatio - std::max(kPitchRatioLow, J)) < 1e-6 ||
                      std::abs(pitchRatio - kPitchRatioHigh) < 1e-9)
              << pitchRatio << " at J " << J;
          held.push_back(i);
        }
      }
      EXPECT_NEAR(s.PropulsorThrust(i, 0), load.load, std::max(1e-5 * load.load, 1.0));
    }
    if (method == kDefinedLoad) {
      ASSERT_FALSE(held.empty());
      ASSERT_EQ(services.messages.warnings.size(), 1u);
      EXPECT_EQ(services.messages.warnings[0].location, "Defined engine load");
      EXPECT_EQ(services.messages.warnings[0].message.rfind(
                    "The defined engine load is not held at " + SpeedList(held) +
                        ": the pitch it needs lies beyond the pitch limits of the sizing at " +
                        SpeedList(held) + ", where it is kept at ",
                    0),
                0u)
          << services.messages.warnings[0].message;
      continue;
    }
    ASSERT_EQ(services.messages.warnings.size(), 1u);
    const test::RecordedWarning& warning = services.messages.warnings[0];
    EXPECT_EQ(warning.location, "Propeller P/D ratio");
    EXPECT_EQ(warning.message,
              "The most efficient pitch within the series' range of 0.50-1.40 P/D lies on an end "
              "of the range at " + SpeedList(rows) + ": the pitch is held there, at P/D 1.40 (" +
                  SpeedList(rows) +
                  "), and the RPM is the one that delivers the required thrust with it.");
  }
}

// "Fixed RPM" 360 at 8 to 28 kn: where the pitch the fixed RPM needs is
// beyond the sizing's limits the pitch stays on the limit (the larger of J
// at the fixed RPM and 0.45, or 1.54) and the RPM is another; where it is
// within them but outside the series' range of 0.50 to 1.40 the RPM is
// held. One warning box names both, each speed with the pitch it ran at,
// and says "outside the series' range" only of a pitch that is.
TEST_F(MainWindowControllablePitch, FixedRPMNotHeldAndPitchOutsideTheRangeAreNamed) {
  // Under a decimal comma the speeds of the list are set apart by semicolons.
  for (const auto& [locale, separator] : {std::pair{"C", ", "}, std::pair{"de_DE", "; "}}) {
    SCOPED_TRACE(locale);
    const test::ScopedUserLocale numbers(locale);
    ProjectObjects objects = TwinScrewProject(kFixedRPM, {8, 10, 14, 18, 24, 26, 28});
    objects.propulsion->LetFixedEngineRPM(360);
    CalculateProject(std::move(objects));
    const clsMVSpeedPerformance& s = Speeds();
    ASSERT_EQ(s.count(), 7);
    const double fixedRPS = 360.0 / 4 / 60;
    std::vector<int16_t> notHeld, outsideRange;
    std::vector<std::string> keptPitchRatios, neededPitchRatios, keptOutside;
    for (int16_t i = 0; i < s.count(); ++i) {
      SCOPED_TRACE(i);
      const double pitchRatio = s.CPMeanPitch(i, 0) / Diameter();
      const double lower = std::max(Load(i).advanceSpeed / (fixedRPS * Diameter()), kPitchRatioLow);
      const bool onLimit =
          std::abs(pitchRatio - lower) < 1e-3 || std::abs(pitchRatio - kPitchRatioHigh) < 1e-3;
      const bool held = std::abs(s.EngineRPM(i) - 360) < 0.05;
      const bool outside = pitchRatio < 0.5 || pitchRatio > 1.4;
      const std::string shown = FormatNumber(pitchRatio, "0.00");
      EXPECT_TRUE(held || onLimit);
      if (!held) {
        notHeld.push_back(i);
        keptPitchRatios.push_back("P/D " + shown + " (");
        if (outside && std::find(keptOutside.begin(), keptOutside.end(), shown) ==
                           keptOutside.end()) {
          keptOutside.push_back(shown);
        }
      } else if (outside) {
        outsideRange.push_back(i);
        neededPitchRatios.push_back("P/D " + shown + " (");
      }
      // The thrust is delivered either way.
      const double thrust = Load(i).load;
      EXPECT_NEAR(s.PropulsorThrust(i, 0), thrust, 1e-4 * thrust);
    }
    EXPECT_FALSE(test::SaveScreenshot(*window, QStringLiteral("controllable_pitch_fixed_rpm.png")).isNull());
    ASSERT_FALSE(notHeld.empty());
    ASSERT_LT(notHeld.size(), 7u);
    ASSERT_FALSE(keptOutside.empty());
    // Some kept on J at the fixed RPM, inside the range.
    ASSERT_LT(keptOutside.size(), notHeld.size());
    ASSERT_FALSE(outsideRange.empty());
    // The free run's box, and the prediction's message naming the pitch
    // outside the series' data once, in the words of the series' check.
    ASSERT_EQ(services.messages.warnings.size(), 2u);
    EXPECT_EQ(services.messages.warnings[1].message, "Propulsion prediction");
    EXPECT_NE(services.messages.warnings[1].location.find("\tB Series data set is 0.50-1.40 P/D rato.\r\n"),
              std::string::npos)
        << services.messages.warnings[1].location;
    const test::RecordedWarning& warning = services.messages.warnings[0];
    EXPECT_EQ(warning.kind, WarningKind::Warning);
    EXPECT_EQ(warning.location, "Fixed engine RPM");
    EXPECT_EQ(warning.speed, -1);
    const std::string& m = warning.message;
    const size_t second = m.find("\r\n\r\n");
    ASSERT_NE(second, std::string::npos) << m;
    const std::string first = m.substr(0, second), next = m.substr(second + 4);
    EXPECT_EQ(first.rfind("The fixed engine RPM is not held at " + SpeedList(notHeld, separator) +
                              ":", 0), 0u)
        << first;
    for (const std::string& kept : keptPitchRatios) {
      EXPECT_NE(first.find(kept), std::string::npos) << kept << " in " << first;
    }
    const std::string range = test::ScopedUserLocale::Local("0.50-1.40 P/D");
    std::string outsideList;
    for (const std::string& kept : keptOutside) {
      outsideList += (outsideList.empty() ? "" : separator) + kept;
    }
    const std::string outsideSentence = " P/D " + outsideList +
                                        (keptOutside.size() == 1 ? " lies" : " lie") +
                                        " outside the series' range of " + range + ".";
    ASSERT_GT(first.size(), outsideSentence.size());
    EXPECT_EQ(first.substr(first.size() - outsideSentence.size()), outsideSentence) << first;
    EXPECT_EQ(next.rfind("The pitch the fixed engine RPM needs lies outside the series' range of " +
                             range + " at " + SpeedList(outsideRange, separator) + ":", 0),
              0u)
        << next;
    for (const std::string& needed : neededPitchRatios) {
      EXPECT_NE(next.find(needed), std::string::npos) << needed << " in " << next;
    }
  }
}

}  // namespace
}  // namespace varnel
