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

// The propeller's pitch or cup as a share of its diameter.
Change PitchRatio(double ratio) {
  return [ratio](ProjectSet& set) {
    clsMVPropeller& p = *set.objects.propeller;
    p.LetPitchMean(ratio * p.Diameter(-1), -1);
  };
}
Change CupRatio(double ratio) {
  return [ratio](ProjectSet& set) {
    clsMVPropeller& p = *set.objects.propeller;
    p.LetCupDrop(ratio * p.Diameter(-1), -1);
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
      // Beyond the B-series' data, past its J range at 10 kt, the
      // polynomials give thrust without torque.
      {"P/D 2.5, FPP", PitchRatio(2.5), "propulsor KTKQ calculation",
       {"speed of advance 9.1815 kt", "propeller RPM 39.8909", "diameter 3.8 m", "P/D 2.5", "AE/A0 0.75",
        "blade count 5", "cup 0 m", "KT multiplier 1", "KQ multiplier 1"},
       "Speed: 10"},
      // Nearer the B-series' data the polynomials give a propeller that
      // returns more power than it takes.
      {"P/D 2, FPP", PitchRatio(2), "Open-water efficiency [1.14175] of 1 or more: KT multiplier 1, KQ multiplier 1",
       {"speed of advance 9.1815 kt", "diameter 3.8 m", "P/D 2, AE/A0 0.75, blade count 5"}, "Speed: 10"},
      // A light thrust at 16 kt: the most efficient pitch lies on the
      // series' upper end, as at every other speed.
      {"bare-hull drag 1e-6 kN, CPP Variable RPM", Both(ControllablePitch(kCPPVariableRPM), BareHullDrag(1e-6)),
       nullptr, {}, nullptr},
      // A cup of 2 % of the diameter: the propeller turns with its cup,
      // whatever torque it would take without.
      {"cup 2 %, FPP", CupRatio(0.02), nullptr, {}, nullptr},
      {"cup 2 %, CPP Variable RPM", Both(ControllablePitch(kCPPVariableRPM), CupRatio(0.02)), nullptr, {}, nullptr},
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
