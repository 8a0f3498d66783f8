// The coastal ship's propulsion Calculate through the main window on the
// paths a controllable-pitch propeller and KT-KQ data take: "Defined load"
// on the engine's defined-load curve, "Variable RPM" at the most efficient
// pitch within the series' range, and the warnings after Calculate, each
// checked against the B-series polynomials or the user's data solved
// independently here.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ProgramWindowFixture.h"
#include "core/VbFormat.h"
#include "dataobjects/clsMVWaterProperties.h"
#include "model/KTKQData.h"
#include "model/ProjectFile.h"
#include "model/ProjectSet.h"
#include "model/clsMVEngine.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVSpeedPerformance.h"
#include "prediction/BestPropellerAtDiameter.h"
#include "prediction/DefinedLoadOperatingPoint.h"
#include "prediction/modMVPropellerSeries.h"
#include "support/qt/ScopedUserLocale.h"

namespace varnel {
namespace {

constexpr double kFeetPerMetre = 1 / 0.3048;
constexpr double kHpPerKw = 1 / 0.745699872;
constexpr int32_t kFixedRPM = 0, kVariableRPM = 1, kDefinedLoad = 2;

// The engine's defined-load curve: a point at each RPM, its power (kW) from
// the RPM, burning 0.2 gal/h a kW.
void SetDefinedLoad(clsMVEngine& e, const std::vector<double>& rpm,
                    const std::function<double(double)>& powerKw) {
  e.LetDefinedLoadCount(static_cast<int16_t>(rpm.size()));
  for (size_t i = 0; i < rpm.size(); ++i) {
    const auto at = static_cast<int16_t>(i);
    e.LetDefinedLoadRPM(at, static_cast<int16_t>(rpm[i]));
    e.LetDefinedLoadPower(at, -1, powerKw(rpm[i]));
    e.LetDefinedLoadFuelRate(at, -1, 0.2 * powerKw(rpm[i]));
  }
}

// `count` RPMs from `top` down in steps of `step`.
std::vector<double> RPMs(double top, double step, int count) {
  std::vector<double> rpm;
  for (int i = 0; i < count; ++i) rpm.push_back(top - step * i);
  return rpm;
}

// The engine curve as the project holds it: RPM, power (kW) and fuel rate
// of each point.
std::vector<std::array<double, 3>> DefinedLoadCurve(const clsMVEngine& e) {
  std::vector<std::array<double, 3>> points;
  for (int16_t i = 0; i < e.DefinedLoadCount(); ++i) {
    points.push_back({double(e.DefinedLoadRPM(i)), e.DefinedLoadPower(i, -1),
                      e.DefinedLoadFuelRate(i, -1)});
  }
  return points;
}

class MainWindowFreeRunPaths : public test::ProgramWindowTest {
 protected:
  // The coastal ship as changed, saved, opened and calculated in propulsion
  // mode, each under a name of its own, the messages of earlier ones dropped.
  void CalculateChanged(const std::function<void(ProjectSet&)>& change) {
    OpenChangedSample(change);
    window->mnuViewPropulsion->trigger();
    Calculate();
  }
  static void UseControllablePitch(ProjectSet& set, int32_t method) {
    set.objects.propeller->LetPropellerType(clsMVPropeller::kCPP);
    set.objects.propulsion->LetCPPMethod(method);
  }

  const clsMVSpeedPerformance& Speeds() const { return *life.Objects().speedPerformance; }
  // The load of each propeller of row i.
  test::PropellerLoad Load(int16_t i) const {
    const clsMVSpeedPerformance& s = Speeds();
    const int16_t propellers = life.Objects().hull->PropulsorCountPerHull();
    const double thrust = s.DragTotal(i, 0) / ((1 - s.ThrustDeduction(i)) * propellers);
    return {false, thrust, (1 - s.WakeFraction(i)) * s.Speed(i, 3), s.RelRotEfficiency(i),
            life.Objects().waterProperties->Density(0)};
  }
  test::DefinedLoadDrive Drive() const {
    const ProjectObjects& o = life.Objects();
    return {o.propeller->Diameter(0), o.propeller->ExpAreaRatio(), o.propeller->BladeCount(),
            o.propulsion->GearRatio(),
            o.propulsion->GearEfficiency() * o.propulsion->ShaftEfficiency(),
            [engine = o.engine](double hp) { return engine->GetRPMFromDefinedLoadPower(hp, 0); }};
  }
  // "12.00, 14.00 kt" of the rows.
  std::string SpeedList(const std::vector<int16_t>& rows) const {
    std::string list;
    for (const int16_t row : rows) list += (list.empty() ? "" : ", ") + Speeds().SpeedFormatted(row);
    return list + " " + life.Objects().units->GetUnitSpeedLabel();
  }
  std::string Warnings() const {
    std::string all;
    for (const auto& w : services.messages.warnings) all += w.message + "\n" + w.location + "\n";
    return all;
  }

  // The refusal of the defined-load curve after a Calculate, told as a
  // cause of the whole run; no box asked to remove a point, the curve is
  // the one opened and no speed has a result.
  void ExpectRefusedKeepingTheCurve(const std::string& reason,
                                    const std::vector<std::array<double, 3>>& opened) {
    ASSERT_EQ(services.messages.warnings.size(), 1u) << Warnings();
    const test::RecordedWarning& w = services.messages.warnings[0];
    EXPECT_EQ(w.message, "Propulsion prediction");
    EXPECT_EQ(w.location, "\tBuilding Propulsion Free Run analysis\r\n\r\nCause: \r\n"
                          "\tEngine defined load curve is not usable: " +
                              reason + "\r\n\r\n");
    for (const auto& box : services.messages.messages) ADD_FAILURE() << box.text;
    EXPECT_TRUE(life.NeedCalcPropulsion());
    EXPECT_EQ(DefinedLoadCurve(*life.Objects().engine), opened);
    for (int16_t i = 0; i < Speeds().count(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(Speeds().PropulsorRPM(i), 0);
      EXPECT_EQ(Speeds().CPMeanPitch(i, 0), 0);
      EXPECT_EQ(Speeds().PowerBrakeTotal(i), 0);
    }
  }

};

// The engine run on a curve of power with the cube of its RPM, 6000 kW at
// 1000 RPM, and on the same curve with one RPM over its two lowest powers
// (a combinator's constant RPM at light load, still a load curve): at every
// speed the engine RPM is the curve's RPM for the brake power shown, the
// thrust is delivered, and both are those of the operating point found
// independently; no warning; a second Calculate shows the same numbers.
TEST_F(MainWindowFreeRunPaths, DefinedLoadRunsOnTheEngineCurve) {
  for (const double lowestRPM : {200.0, 300.0}) {
    SCOPED_TRACE(lowestRPM);
    CalculateChanged([lowestRPM](ProjectSet& set) {
      UseControllablePitch(set, kDefinedLoad);
      clsMVEngine& e = *set.objects.engine;
      SetDefinedLoad(e, RPMs(1000, 100, 9),
                     [](double rpm) { return 6000 * std::pow(rpm / 1000, 3); });
      e.LetDefinedLoadRPM(8, static_cast<int16_t>(lowestRPM));
    });
    EXPECT_EQ(Warnings(), "");
    const clsMVSpeedPerformance& s = Speeds();
    ASSERT_EQ(s.count(), 5);
    ASSERT_EQ(life.Objects().engine->DefinedLoadRPM(8), lowestRPM);
    const test::DefinedLoadDrive drive = Drive();
    for (int16_t i = 0; i < s.count(); ++i) {
      SCOPED_TRACE(s.SpeedFormatted(i));
      const double engineRPM = s.EngineRPM(i);
      const double brakePower = s.PowerBrakePerProp(i, 0);
      EXPECT_NEAR(engineRPM, drive.curveRPM(brakePower), 1e-4 * engineRPM);
      const test::PropellerLoad load = Load(i);
      // Within the free run's thrust tolerance: 1e-5 of the thrust, at least 1 lbf.
      EXPECT_NEAR(s.PropulsorThrust(i, 0), load.load, std::max(1e-5 * load.load, 1.0));
      const test::DefinedLoadSolution expected = test::DefinedLoadPoint(load, drive, 100, 1500);
      ASSERT_TRUE(expected.found);
      EXPECT_NEAR(engineRPM, expected.engineRPM, 1e-4 * expected.engineRPM);
      EXPECT_NEAR(s.CPMeanPitch(i, 0) / drive.diameter, expected.pitchRatio, 1e-4);
      EXPECT_NEAR(brakePower, expected.brakePower, 3e-4 * expected.brakePower);
    }
    const auto first = Records();
    Calculate();
    EXPECT_EQ(Warnings(), "");
    EXPECT_TRUE(Records() == first);
  }
}

// The cube-law curve with one RPM over two adjacent powers, 900 RPM at
// 3,072 and 4,374 kW: the engine RPM read between two adjacent points lies
// between their RPMs at every speed, so that 900 RPM stands for every power
// of that segment, and the free run holds its thrust on that reading.
TEST_F(MainWindowFreeRunPaths, DefinedLoadBetweenTwoPointsStaysBetweenTheirRPMs) {
  CalculateChanged([](ProjectSet& set) {
    UseControllablePitch(set, kDefinedLoad);
    clsMVEngine& e = *set.objects.engine;
    SetDefinedLoad(e, RPMs(1000, 100, 9), [](double rpm) { return 6000 * std::pow(rpm / 1000, 3); });
    e.LetDefinedLoadRPM(2, 900);
  });
  const std::vector<std::array<double, 3>> curve = DefinedLoadCurve(*life.Objects().engine);
  const clsMVSpeedPerformance& s = Speeds();
  ASSERT_EQ(s.count(), 5);
  bool inTheFlatSegment = false;
  for (int16_t i = 0; i < s.count(); ++i) {
    SCOPED_TRACE(s.SpeedFormatted(i));
    const double engineRPM = s.EngineRPM(i);
    const double brakeKw = s.PowerBrakePerProp(i, -1);
    ASSERT_GT(brakeKw, 0);
    // The points in decreasing power: those enclosing the brake power.
    for (size_t k = 0; k + 1 < curve.size(); ++k) {
      const std::array<double, 3>& upper = curve[k];
      const std::array<double, 3>& lower = curve[k + 1];
      if (!(lower[1] <= brakeKw && brakeKw <= upper[1])) continue;
      // Within the free run's tolerance of the RPM the curve gives.
      const double tolerance = 1e-4 * engineRPM;
      EXPECT_GE(engineRPM, std::min(lower[0], upper[0]) - tolerance);
      EXPECT_LE(engineRPM, std::max(lower[0], upper[0]) + tolerance);
      if (lower[0] == 900 && upper[0] == 900) {
        inTheFlatSegment = true;
        EXPECT_NEAR(engineRPM, 900, tolerance);
      }
    }
    const test::PropellerLoad load = Load(i);
    EXPECT_NEAR(s.PropulsorThrust(i, 0), load.load, std::max(1e-5 * load.load, 1.0));
  }
  EXPECT_TRUE(inTheFlatSegment);
}

// The cube-law curve with its points only up to 500 RPM and 750 kW: where
// the brake power lies beyond them the RPM comes from the curve's straight
// extension and is still the one of the brake power; at the top speed no
// pitch within the sizing's limits meets the extension, and the pitch is
// held on its lower limit, outside the series' range, its brake power
// beyond the points too. One warning names them, each with its speeds.
TEST_F(MainWindowFreeRunPaths, DefinedLoadBeyondTheCurvePointsIsNamed) {
  CalculateChanged([](ProjectSet& set) {
    UseControllablePitch(set, kDefinedLoad);
    SetDefinedLoad(*set.objects.engine, RPMs(500, 100, 5),
                   [](double rpm) { return 6000 * std::pow(rpm / 1000, 3); });
  });
  const clsMVSpeedPerformance& s = Speeds();
  ASSERT_EQ(s.count(), 5);
  const test::DefinedLoadDrive drive = Drive();
  std::vector<int16_t> beyond, held, named;
  for (int16_t i = 0; i < s.count(); ++i) {
    SCOPED_TRACE(s.SpeedFormatted(i));
    const test::PropellerLoad load = Load(i);
    const double engineRPM = s.EngineRPM(i);
    const double brakePower = s.PowerBrakePerProp(i, 0);
    const test::DefinedLoadSolution expected = test::DefinedLoadPoint(load, drive, 100, 3000);
    if (expected.found) {
      EXPECT_NEAR(engineRPM, drive.curveRPM(brakePower), 1e-4 * engineRPM);
      EXPECT_NEAR(engineRPM, expected.engineRPM, 1e-4 * expected.engineRPM);
      if (brakePower > 750 * kHpPerKw) beyond.push_back(i);
    } else {
      EXPECT_NEAR(s.CPMeanPitch(i, 0) / drive.diameter, test::kSizingPitchRatioLow, 1e-9);
      EXPECT_NEAR(s.PropulsorThrust(i, 0), load.load, 1e-5 * load.load);
      held.push_back(i);
    }
    if (!held.empty() && held.back() == i) named.push_back(i);
    if (!beyond.empty() && beyond.back() == i) named.push_back(i);
  }
  ASSERT_FALSE(beyond.empty());
  ASSERT_EQ(held, std::vector<int16_t>{4});
  // The curve's engine turns beyond its rating at the highest speeds: the
  // Calculate names that after the run's own warning.
  ASSERT_EQ(services.messages.warnings.size(), 2u) << Warnings();
  EXPECT_NE(services.messages.warnings[1].location.find("is above the engine's rated"), std::string::npos)
      << Warnings();
  const test::RecordedWarning& w = services.messages.warnings[0];
  EXPECT_EQ(w.kind, WarningKind::Warning);
  EXPECT_EQ(w.location, "Defined engine load");
  EXPECT_EQ(w.message,
            "The defined engine load is not held at " + SpeedList(named) +
                ": the pitch it needs lies beyond the pitch limits of the sizing at " + SpeedList(held) +
                ", where it is kept at P/D 0.45 (" + SpeedList(held) +
                ") and the RPM is the one that delivers the required thrust with it. The brake "
                "power lies beyond the points of the engine's defined-load curve at " +
                SpeedList(beyond) + ", where the engine RPM comes from the curve's straight "
                "extension. The brake power at the kept pitch lies beyond the points of the "
                "engine's defined-load curve at " + SpeedList(held) + ". P/D 0.45 lies outside "
                "the series' range of 0.50-1.40 P/D.");
}

// A curve that ends at 900 RPM and 1000 kW asks, at every speed, for more
// RPM than a pitch within the sizing's limits allows for the power the
// propeller then takes: no operating point on the curve exists, the pitch
// is held on its lower limit and the RPM delivers the thrust with it; one
// warning names the speeds and the pitch, outside the series' range, and
// the speeds whose brake power lies beyond the curve's points.
TEST_F(MainWindowFreeRunPaths, DefinedLoadBeyondThePitchLimitHoldsThePitch) {
  CalculateChanged([](ProjectSet& set) {
    UseControllablePitch(set, kDefinedLoad);
    SetDefinedLoad(*set.objects.engine, RPMs(900, 100, 8),
                   [](double rpm) { return 1000 * std::pow(rpm / 900, 3); });
  });
  const clsMVSpeedPerformance& s = Speeds();
  ASSERT_EQ(s.count(), 5);
  const test::DefinedLoadDrive drive = Drive();
  std::vector<int16_t> held, beyond;
  for (int16_t i = 0; i < s.count(); ++i) {
    SCOPED_TRACE(s.SpeedFormatted(i));
    const test::PropellerLoad load = Load(i);
    ASSERT_FALSE(test::DefinedLoadPoint(load, drive, 100, 3000).found);
    const double pitchRatio = s.CPMeanPitch(i, 0) / drive.diameter;
    EXPECT_NEAR(pitchRatio, test::kSizingPitchRatioLow, 1e-9);
    const test::BestPropeller atLimit = test::PropellerAtPitchRatio(
        load, drive.diameter, drive.areaRatio, drive.bladeCount, pitchRatio);
    EXPECT_NEAR(s.PropulsorRPM(i), 60 * atLimit.rps, 1e-4 * 60 * atLimit.rps);
    // The curve would have the engine turn faster still.
    EXPECT_LT(s.EngineRPM(i), drive.curveRPM(s.PowerBrakePerProp(i, 0)));
    held.push_back(i);
    if (s.PowerBrakePerProp(i, 0) > 1000 * kHpPerKw) beyond.push_back(i);
  }
  ASSERT_FALSE(beyond.empty());
  // The curve's engine turns beyond its rating at the highest speeds: the
  // Calculate names that after the run's own warning.
  ASSERT_EQ(services.messages.warnings.size(), 2u) << Warnings();
  EXPECT_NE(services.messages.warnings[1].location.find("is above the engine's rated"), std::string::npos)
      << Warnings();
  const test::RecordedWarning& w = services.messages.warnings[0];
  EXPECT_EQ(w.location, "Defined engine load");
  EXPECT_EQ(w.message, "The defined engine load is not held at " + SpeedList(held) +
                           ": the pitch it needs lies beyond the pitch limits of the sizing at " +
                           SpeedList(held) + ", where it is kept at P/D 0.45 (" +
                           SpeedList(held) +
                           ") and the RPM is the one that delivers the required thrust with it. "
                           "The brake power at the kept pitch lies beyond the points of the "
                           "engine's defined-load curve at " + SpeedList(beyond) +
                           ". P/D 0.45 lies outside the series' range of 0.50-1.40 P/D.");
}

// "Defined load" without a defined-load curve is refused, saying so; so is
// the curve of an engine the project does not have: "Engine data" "None
// defined", or an engine without a description. No speed shows a result.
TEST_F(MainWindowFreeRunPaths, DefinedLoadWithoutACurveIsRefusedNamingTheCurve) {
  const auto cubeCurve = [](ProjectSet& set) {
    SetDefinedLoad(*set.objects.engine, RPMs(1000, 100, 9),
                   [](double rpm) { return 6000 * std::pow(rpm / 1000, 3); });
  };
  const struct {
    const char* name;
    std::function<void(ProjectSet&)> change;
    const char* cause;
  } cases[] = {
      {"no curve", [](ProjectSet&) {}, "Engine defined load curve required."},
      {"engine data None defined",
       [&](ProjectSet& set) {
         cubeCurve(set);
         set.objects.propulsion->LetEngineFileIndex(0);
       },
       "Engine defined load curve required: the project has no engine."},
      {"an engine without a description",
       [&](ProjectSet& set) {
         cubeCurve(set);
         set.objects.engine->LetDescription("");
       },
       "Engine defined load curve required: the project has no engine."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CalculateChanged([&](ProjectSet& set) {
      UseControllablePitch(set, kDefinedLoad);
      c.change(set);
    });
    ASSERT_EQ(services.messages.warnings.size(), 1u) << Warnings();
    const test::RecordedWarning& w = services.messages.warnings[0];
    EXPECT_EQ(w.message, "Propulsion prediction");
    EXPECT_NE(w.location.find(c.cause), std::string::npos) << w.location;
    EXPECT_EQ(w.location.find("Design RPM missing"), std::string::npos) << w.location;
    for (int16_t i = 0; i < Speeds().count(); ++i) EXPECT_EQ(Speeds().PowerBrakeTotal(i), 0) << i;
  }
}

// A defined-load curve no engine RPM can be read off is refused before the
// free run, naming what makes it so: points with an RPM or a power of 0
// (which the engine check of the fuel-rate step would remove), two points
// of one power, a power that falls while the RPM rises. The refusal speaks
// of no speed and indents its cause like the others; no box asks to remove
// a point; no speed shows a result; a second Calculate refuses alike, the
// curve kept as it was.
TEST_F(MainWindowFreeRunPaths, DefinedLoadOnACurveThatIsNoCurveIsRefused) {
  struct Case {
    const char* name;
    std::function<double(double)> powerKw;
    std::function<double(double)> rpm;
    const char* reason;
    bool fuelReadsTheCurve;
  };
  const auto cube = [](double rpm) { return 6000 * std::pow(rpm / 1000, 3); };
  const auto typed = [](double rpm) { return rpm; };
  // The fuel column: whether the fuel step of the other propeller kinds
  // reads the curve (the engine check asks to remove points of RPM or
  // power 0 before it does).
  const Case cases[] = {
      {"all powers 0", [](double) { return 0.0; }, typed,
       "the points at 1,000, 900, 800, 700, 600, 500, 400, 300 and 200 RPM have power 0", false},
      {"800 and 700 RPM at 3072 kW",
       [&](double rpm) { return rpm == 700 ? 3072 : cube(rpm); }, typed,
       "the points at 800 and 700 RPM have the same power", true},
      {"the 700 RPM cell 0", cube, [](double rpm) { return rpm == 700 ? 0 : rpm; },
       "the point at 2,058 kW has RPM 0", false},
      {"200 RPM at 0 kW", [&](double rpm) { return rpm == 200 ? 0 : cube(rpm); }, typed,
       "the point at 200 RPM has power 0", false},
      {"300 and 200 RPM at 0 kW", [&](double rpm) { return rpm <= 300 ? 0 : cube(rpm); }, typed,
       "the points at 300 and 200 RPM have power 0", false},
      {"the powers in reverse order", [&](double rpm) { return cube(1200 - rpm); }, typed,
       "its power falls from 6,000 kW at 200 RPM to 4,374 kW at 300 RPM", true},
      {"a power that rises and falls", [&](double rpm) { return rpm == 1000 ? 3500 : cube(rpm); },
       typed, "its power falls from 4,374 kW at 900 RPM to 3,500 kW at 1,000 RPM", true},
  };
  const auto setCurve = [](const Case& c, ProjectSet& set) {
    SetDefinedLoad(*set.objects.engine, RPMs(1000, 100, 9), c.powerKw);
    clsMVEngine& e = *set.objects.engine;
    for (int16_t i = 0; i < e.DefinedLoadCount(); ++i) {
      e.LetDefinedLoadRPM(i, static_cast<int16_t>(c.rpm(e.DefinedLoadRPM(i))));
      e.LetDefinedLoadFuelRate(i, -1, 0.2 * e.DefinedLoadPower(i, -1));
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CalculateChanged([&](ProjectSet& set) {
      UseControllablePitch(set, kDefinedLoad);
      setCurve(c, set);
    });
    const auto opened = DefinedLoadCurve(*life.Objects().engine);
    ExpectRefusedKeepingTheCurve(c.reason, opened);
    SCOPED_TRACE("second Calculate");
    services.messages.warnings.clear();
    Calculate();
    ExpectRefusedKeepingTheCurve(c.reason, opened);
    if (!c.fuelReadsTheCurve) continue;

    // The fuel step of a fixed-pitch propeller and of "Variable RPM" and
    // "Fixed RPM" reads no fuel rate off the curve: the maximum-power
    // curve's, as without the curve, the rest of the result alike, and the
    // warning says so.
    for (const auto& kind : {std::pair{"FPP", -1}, std::pair{"Variable RPM", kVariableRPM},
                             std::pair{"Fixed RPM", kFixedRPM}}) {
      SCOPED_TRACE(kind.first);
      const auto use = [&kind](ProjectSet& set) {
        if (kind.second >= 0) UseControllablePitch(set, kind.second);
        set.objects.propulsion->LetFixedEngineRPM(900);
      };
      // The free run's own notes, such as a pitch held on the series' range;
      // and what the prediction's message names of the propeller it ran (a
      // pitch outside the series' data), which the curve's note goes before.
      const auto freeRunNotes = [&] {
        std::string notes;
        for (const auto& w : services.messages.warnings)
          if (w.message != "Propulsion prediction") notes += w.message + "\n" + w.location + "\n";
        return notes;
      };
      CalculateChanged(use);
      const std::string notes = freeRunNotes();
      std::string named = "\r\n";
      for (const auto& w : services.messages.warnings) {
        const size_t cause = w.location.find("Cause: \r\n");
        if (w.message == "Propulsion prediction" && cause != std::string::npos) named = w.location.substr(cause + 9);
      }
      const std::vector<SpeedPerformanceRecord> withoutCurve = Records();
      CalculateChanged([&](ProjectSet& set) {
        use(set);
        setCurve(c, set);
      });
      ASSERT_FALSE(services.messages.warnings.empty());
      EXPECT_EQ(freeRunNotes(), notes);
      EXPECT_EQ(services.messages.warnings.back().message, "Propulsion prediction");
      EXPECT_EQ(services.messages.warnings.back().location,
                "\tBuilding Propulsion prediction\r\n\r\nCause: \r\n"
                "\tEngine defined load curve is not usable: " + std::string(c.reason) +
                    "; fuel rate from the maximum-power curve.\r\n" + named);
      const std::vector<SpeedPerformanceRecord> withCurve = Records();
      ASSERT_EQ(withCurve.size(), withoutCurve.size());
      for (size_t i = 0; i < withCurve.size(); ++i) {
        SCOPED_TRACE(i);
        // A speed without a fuel rate (its engine RPM off the maximum-power
        // curve) is named in the message of both.
        EXPECT_TRUE(withCurve[i].FuelRatePerEngine > 0 || named.find("no fuel rate") != std::string::npos) << named;
        EXPECT_TRUE(withCurve[i] == withoutCurve[i]);
      }
    }
  }
}

// "Defined load" on cube-law curves whose RPMs are scaled down: from 1000 to
// 660 RPM, the powers kept, the pitch the curve needs lies beyond the
// series' range of 0.50 to 1.40 P/D; on a curve of 2000 kW at 400 RPM it
// lies beyond the sizing's limit of 1.54, where it is held, and at the top
// speed the brake power lies beyond the curve's points. The warning names
// each speed with its pitch ratio, says the held pitch lies outside the
// range and names the speeds beyond the points. Under both number
// conventions.
TEST_F(MainWindowFreeRunPaths, DefinedLoadPitchOutsideTheSeriesRangeIsNamed) {
  for (const auto& convention : {std::pair{"C", ", "}, std::pair{"de_DE", "; "}}) {
    const char* const locale = convention.first;
    const std::string separator = convention.second;
    for (const auto& curve : {std::pair{660.0, 6000.0}, std::pair{400.0, 2000.0}}) {
      const double topRPM = curve.first, topPowerKw = curve.second;
      SCOPED_TRACE(std::string(locale) + " at " + std::to_string(topRPM));
      const test::ScopedUserLocale numbers(locale);
      CalculateChanged([topRPM, topPowerKw](ProjectSet& set) {
        UseControllablePitch(set, kDefinedLoad);
        SetDefinedLoad(*set.objects.engine, RPMs(topRPM, topRPM / 10, 9), [=](double rpm) {
          return topPowerKw * std::pow(rpm / topRPM, 3);
        });
      });
      const clsMVSpeedPerformance& s = Speeds();
      ASSERT_EQ(s.count(), 5);
      const double D = life.Objects().propeller->Diameter(0);
      const auto list = [&](const std::vector<int16_t>& rows) {
        std::string text;
        for (const int16_t row : rows) text += (text.empty() ? "" : separator) + s.SpeedFormatted(row);
        return text + " " + life.Objects().units->GetUnitSpeedLabel();
      };
      // "P/D 1.46 (10.00, 14.00 kt), P/D 1.47 (12.00 kt)": rows by pitch ratio as shown.
      const auto groups = [&](const std::vector<int16_t>& rows) {
        std::vector<std::pair<std::string, std::vector<int16_t>>> byShown;
        for (const int16_t row : rows) {
          const std::string shown = FormatNumber(s.CPMeanPitch(row, 0) / D, "0.00");
          auto group = std::find_if(byShown.begin(), byShown.end(),
                                    [&](const auto& g) { return g.first == shown; });
          if (group == byShown.end()) {
            byShown.push_back({shown, {}});
            group = byShown.end() - 1;
          }
          group->second.push_back(row);
        }
        std::string text;
        for (const auto& [shown, groupRows] : byShown) {
          text += (text.empty() ? "" : separator) + ("P/D " + shown + " (" + list(groupRows) + ")");
        }
        return text;
      };
      std::vector<int16_t> held, needed, beyond;
      for (int16_t i = 0; i < s.count(); ++i) {
        SCOPED_TRACE(i);
        const double pitchRatio = s.CPMeanPitch(i, 0) / D;
        ASSERT_GT(pitchRatio, 1.4);
        const bool onLimit = std::abs(pitchRatio - test::kSizingPitchRatioHigh) < 1e-9;
        (onLimit ? held : needed).push_back(i);
        if (s.PowerBrakePerProp(i, 0) > topPowerKw * kHpPerKw) beyond.push_back(i);
      }
      if (topRPM == 660) {
        ASSERT_TRUE(held.empty());
        ASSERT_TRUE(beyond.empty());
      } else {
        ASSERT_TRUE(needed.empty());
        ASSERT_EQ(beyond, std::vector<int16_t>{4});
      }
      // The free run's box, and the prediction's message naming the pitch
      // outside the series' data once, in the words of the series' check.
      ASSERT_EQ(services.messages.warnings.size(), 2u) << Warnings();
      EXPECT_EQ(services.messages.warnings[1].message, "Propulsion prediction");
      EXPECT_EQ(services.messages.warnings[1].location,
                "\tBuilding Propulsion prediction\r\n\r\nCause: \r\n\tB Series data set is 0.50-1.40 P/D "
                "rato.\r\n\r\n");
      const test::RecordedWarning& w = services.messages.warnings[0];
      EXPECT_EQ(w.location, "Defined engine load");
      const std::string range = test::ScopedUserLocale::Local("0.50-1.40 P/D");
      if (!held.empty()) {
        EXPECT_EQ(w.message,
                  "The defined engine load is not held at " + list(held) +
                      ": the pitch it needs lies beyond the pitch limits of the sizing at " +
                      list(held) + ", where it is kept at " + groups(held) +
                      " and the RPM is the one that delivers the required thrust with it. The "
                      "brake power at the kept pitch lies beyond the points of the engine's "
                      "defined-load curve at " + list(beyond) + ". P/D " +
                      test::ScopedUserLocale::Local("1.54") + " lies outside the series' range "
                      "of " + range + ".");
      } else {
        EXPECT_EQ(w.message,
                  "The pitch the defined engine load needs lies outside the series' range of " +
                      range + " at " + list(needed) + ": " + groups(needed) + ".");
      }
    }
  }
}

// The sample propeller's own coefficients, the B-series at its P/D, given
// as KT-KQ data over J from `first` to `last` in steps of 0.05.
void UseKTKQData(ProjectSet& set, double first, double last) {
  set.objects.propulsion->LetPropulsorCalcType(clsMVPropulsion::kKTKQData);
  set.objects.propulsion->LetKTKQFileIndex(1);
  const clsMVPropeller& p = *set.objects.propeller;
  KTKQData& data = set.referencePropeller.ktkq;
  data = {};
  data.pitchRatio = p.PitchMean(0) / p.Diameter(0);
  set.referencePropeller.propeller->LetDescription("Sample propeller");
  set.referencePropeller.propeller->LetBladeCount(p.BladeCount());
  set.referencePropeller.propeller->LetExpAreaRatio(p.ExpAreaRatio());
  for (double J = first;; J = std::min(J + 0.05, last)) {
    double KT = 0, KQ = 0;
    CalcBSeriesKT(KT, J, data.pitchRatio, p.ExpAreaRatio(), p.BladeCount());
    CalcBSeriesKQ(KQ, J, data.pitchRatio, p.ExpAreaRatio(), p.BladeCount());
    data.J.push_back(J);
    data.KT.push_back(KT);
    data.KQ.push_back(KQ);
    if (J == last) break;
  }
}

// KT-KQ data over the whole J range the propeller works in give no word;
// data that begin above the J of the lowest speeds give one warning naming
// those speeds and the data's J range.
TEST_F(MainWindowFreeRunPaths, KTKQDataOutsideTheirJRangeAreNamed) {
  CalculateChanged([](ProjectSet& set) { UseKTKQData(set, 0.1, 1.2); });
  EXPECT_EQ(Warnings(), "");
  ASSERT_EQ(Speeds().count(), 5);
  std::vector<double> J;
  for (int16_t i = 0; i < Speeds().count(); ++i) J.push_back(Speeds().CoefPropulsorJ(i));
  std::vector<double> sorted = J;
  std::sort(sorted.begin(), sorted.end());
  // The data begin in the widest gap between the speeds' J.
  size_t gap = 0;
  for (size_t k = 1; k + 1 < sorted.size(); ++k) {
    if (sorted[k + 1] - sorted[k] > sorted[gap + 1] - sorted[gap]) gap = k;
  }
  const double width = sorted[gap + 1] - sorted[gap];
  ASSERT_GT(width, 0.002);
  const double first = std::round((sorted[gap] + sorted[gap + 1]) / 2 * 1e4) / 1e4;
  const double last = first + 0.6;

  CalculateChanged([first, last](ProjectSet& set) { UseKTKQData(set, first, last); });
  const clsMVSpeedPerformance& narrow = Speeds();
  std::vector<int16_t> outside;
  for (int16_t i = 0; i < narrow.count(); ++i) {
    SCOPED_TRACE(narrow.SpeedFormatted(i));
    const double at = narrow.CoefPropulsorJ(i);
    EXPECT_NEAR(at, J[i], 0.25 * width);
    if (at < first || at > last) outside.push_back(i);
  }
  ASSERT_EQ(outside.size(), gap + 1);
  ASSERT_EQ(services.messages.warnings.size(), 1u) << Warnings();
  const test::RecordedWarning& w = services.messages.warnings[0];
  EXPECT_EQ(w.kind, WarningKind::Warning);
  EXPECT_EQ(w.location, "KT-KQ data");
  EXPECT_EQ(w.message, "The advance coefficient lies outside the KT-KQ data's range of J " +
                           FormatNumber(first, "0.00##") + "-" + FormatNumber(last, "0.00##") +
                           " at " + SpeedList(outside) +
                           ": KT and KQ there come from the straight extension of the data.");
}

struct VariableRPMCase {
  const char* name;
  double diameter;  // m
  int16_t bladeCount;
  double areaRatio;
};

class MainWindowVariableRPM : public MainWindowFreeRunPaths,
                              public testing::WithParamInterface<VariableRPMCase> {};

// "Variable RPM" at every speed: the RPM, pitch and efficiency of the most
// efficient propeller of the diameter over the series' range of 0.50 to
// 1.40 P/D, searched here by brute force; one warning names the speeds at
// which that pitch lies on an end of the range.
TEST_P(MainWindowVariableRPM, RunsAtTheMostEfficientPitchWithinTheSeriesRange) {
  const VariableRPMCase& c = GetParam();
  CalculateChanged([&c](ProjectSet& set) {
    UseControllablePitch(set, kVariableRPM);
    clsMVPropeller& p = *set.objects.propeller;
    p.LetDiameter(c.diameter);
    p.LetBladeCount(c.bladeCount);
    p.LetExpAreaRatio(c.areaRatio);
  });
  const clsMVSpeedPerformance& s = Speeds();
  ASSERT_EQ(s.count(), 5);
  const double D = c.diameter * kFeetPerMetre;
  std::vector<int16_t> onEnd;
  std::string pitchRatios;
  for (int16_t i = 0; i < s.count(); ++i) {
    SCOPED_TRACE(s.SpeedFormatted(i));
    const test::BestPropeller best =
        test::BestPropellerAtDiameter(Load(i), D, c.areaRatio, c.bladeCount);
    ASSERT_GT(best.efficiency, 0.5);
    EXPECT_NEAR(s.PropulsorEfficiency(i), best.efficiency, 2e-5);
    EXPECT_NEAR(s.PropulsorRPM(i), 60 * best.rps, 0.05);
    EXPECT_NEAR(s.CPMeanPitch(i, 0) / D, best.pitchRatio, 2e-3);
    if (best.pitchRatio <= 0.5 || best.pitchRatio >= 1.4) {
      onEnd.push_back(i);
      pitchRatios += std::string(pitchRatios.empty() ? "" : ", ") + "P/D " +
                     (best.pitchRatio <= 0.5 ? "0.50" : "1.40");
    }
  }
  // The free run's warnings; the prediction's message may name the speeds
  // whose engine RPM lies off the engine's maximum-power curve.
  std::vector<test::RecordedWarning> freeRun;
  for (const auto& w : services.messages.warnings) {
    if (w.message != "Propulsion prediction") {
      freeRun.push_back(w);
    } else {
      EXPECT_EQ(w.location.find("Cause: \r\n\tEngine RPM "), w.location.find("Cause: ")) << w.location;
    }
  }
  if (onEnd.empty()) {
    EXPECT_TRUE(freeRun.empty()) << Warnings();
    return;
  }
  ASSERT_EQ(freeRun.size(), 1u) << Warnings();
  const test::RecordedWarning& w = freeRun[0];
  EXPECT_EQ(w.kind, WarningKind::Warning);
  EXPECT_EQ(w.location, "Propeller P/D ratio");
  EXPECT_NE(w.message.find("series' range of 0.50-1.40 P/D lies on an end of the range at " +
                           SpeedList(onEnd) + ":"),
            std::string::npos)
      << w.message;
}

INSTANTIATE_TEST_SUITE_P(
    Propellers, MainWindowVariableRPM,
    testing::Values(VariableRPMCase{"FourBlades3m2", 3.2, 4, 0.55},
                    VariableRPMCase{"SamplePropeller", 3.8, 5, 0.75}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varnel
