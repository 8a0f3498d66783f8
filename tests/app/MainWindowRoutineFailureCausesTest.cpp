// Numbers that each lie within their ranges and yet fail a routine of the
// propulsion prediction: the Calculate's message names, as its cause, the
// numbers the routine computed from with their values and units, and the
// routine's own text follows as the task that failed. Where the failure was
// the program's and not the numbers', the prediction computes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PropulsionCalculateFixture.h"
#include "model/ProjectSet.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVPropellerSeries.h"
#include "model/clsMVResistance.h"
#include "model/clsMVSpeedPerformance.h"

namespace varnel {
namespace {

using Change = test::ProjectChange;
using test::ControllablePitch;
using test::kCPPVariableRPM;

constexpr int32_t kTechniqueDefined = 3;

// The bare-hull drag typed at every speed under "Defined", the sample's own
// but `atDesignSpeed` kN at 16 kt; the other drags as the sample computes
// them.
Change BareHullDrag(double atDesignSpeed) {
  return [atDesignSpeed](ProjectSet& set) {
    const double kN[] = {91.6, 129.1, 177.4, atDesignSpeed, 337.0};  // 10 to 18 kt
    clsMVSpeedPerformance& speeds = *set.objects.speedPerformance;
    for (int16_t i = 0; i < speeds.count() && i < 5; ++i) speeds.LetDragBareHull(kN[i], i, -1);
    set.objects.resistance->LetHullDragTechnique(kTechniqueDefined);
  };
}

// The propeller's diameter in metres, its pitch ratio kept; its cup as a
// share of its diameter.
Change PropellerDiameter(double metres) {
  return [metres](ProjectSet& set) {
    clsMVPropeller& p = *set.objects.propeller;
    const double ratio = p.PitchMean(-1) / p.Diameter(-1);
    p.LetDiameter(metres, -1);
    p.LetPitchMean(ratio * metres, -1);
  };
}
Change CupRatio(double ratio) {
  return [ratio](ProjectSet& set) {
    clsMVPropeller& p = *set.objects.propeller;
    p.LetCupDrop(ratio * p.Diameter(-1), -1);
  };
}

// The series' thrust and torque multipliers.
Change Multipliers(double kt, double kq) {
  return [kt, kq](ProjectSet& set) {
    set.objects.propellerSeries->LetKTMultiplier(kt);
    set.objects.propellerSeries->LetKQMultiplier(kq);
  };
}

Change Both(Change a, Change b) {
  return [a, b](ProjectSet& set) {
    a(set);
    b(set);
  };
}

using MainWindowRoutineFailureCauses = test::PropulsionCalculateTest;

TEST_F(MainWindowRoutineFailureCauses, AFailedRoutineNamesWhatItComputedFrom) {
  const struct {
    const char* name;
    Change change;
    // The routine's text, the task line after the cause; none: computed,
    // nothing named.
    const char* routine;
    std::vector<std::string> named;
    const char* speed;
  } cases[] = {
      // A propeller far too small for the ship, its pitch ratio kept:
      // within every range, and no RPM gives the thrust.
      {"diameter 0.1 m, FPP", PropellerDiameter(0.1), "equilibrium RPM bracket search [max iterations]",
       {"thrust per propeller 54.0896 kN", "speed of advance 9.1815 kt", "diameter 0.1 m", "P/D 0.947368",
        "AE/A0 0.75", "blade count 5", "cup 0 m", "KT multiplier 1", "KQ multiplier 1"},
       "Speed: 10"},
      // Multipliers each within their range that together make a propeller
      // return more power than it takes.
      {"KT multiplier 1.5, KQ multiplier 0.5, FPP", Multipliers(1.5, 0.5),
       "Open-water efficiency [1.95714] of 1 or more: KT multiplier 1.5, KQ multiplier 0.5",
       {"speed of advance 9.1815 kt", "propeller RPM 87.1293", "diameter 3.8 m", "KT multiplier 1.5, KQ multiplier 0.5"},
       "Speed: 10"},
      // A light thrust at 16 kt: the most efficient pitch lies on the
      // series' upper end, as at every other speed.
      {"bare-hull drag 1e-6 kN, CPP Variable RPM", Both(ControllablePitch(kCPPVariableRPM), BareHullDrag(1e-6)),
       nullptr, {}, nullptr},
      // A cup of 1 % of the diameter, its largest: the propeller turns with
      // its cup, whatever torque it would take without.
      {"cup 1 %, FPP", CupRatio(0.01), nullptr, {}, nullptr},
      {"cup 1 %, CPP Variable RPM", Both(ControllablePitch(kCPPVariableRPM), CupRatio(0.01)), nullptr, {}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CalculateChanged(c.change);
    EXPECT_TRUE(services.errors.errors.empty());
    const std::vector<std::string> lines = ReportLines();
    std::string report;
    for (const std::string& line : lines) report += line + "\n";
    if (c.routine == nullptr) {
      EXPECT_TRUE(lines.empty()) << report;
      EXPECT_TRUE(EverySpeedComputed());
      // The blades carry the thrust, the cup's share with it, and cavitate
      // by it (2 % at the least where they carry any).
      const clsMVSpeedPerformance& speeds = *life.Objects().speedPerformance;
      for (int16_t i = 0; i < speeds.count(); ++i) EXPECT_GT(speeds.Record(i).PercentCavAverage, 0) << i;
      continue;
    }
    EXPECT_TRUE(life.NeedCalcPropulsion());
    // Heading, "Cause:", the inputs, then the routine's text as a task.
    size_t cause = 0;
    while (cause < lines.size() && !lines[cause].starts_with("Computed from: ")) ++cause;
    ASSERT_LT(cause + 1, lines.size()) << report;
    EXPECT_EQ(lines[cause - 1], "Cause: ") << report;
    for (const std::string& input : c.named) {
      EXPECT_NE(lines[cause].find(input), std::string::npos) << input << "\n" << report;
    }
    EXPECT_EQ(lines[cause + 1], c.routine) << report;
    EXPECT_EQ(lines.back(), c.speed) << report;
  }
}

}  // namespace
}  // namespace varnel
