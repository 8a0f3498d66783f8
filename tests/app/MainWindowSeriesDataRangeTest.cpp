// A propeller computed on outside the data of its series (a blade count,
// an area ratio or a pitch ratio each within its own range) computes, and
// the propulsion Calculate's message names each such fact once, in the
// words of the series' checks, whichever propeller kind ran: the pitch a
// controllable-pitch propeller's pitch step sets at a speed counts as the
// propeller's. Inside the data nothing is named.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PropulsionCalculateFixture.h"
#include "model/ProjectSet.h"
#include "model/clsMVPropeller.h"

namespace varnel {
namespace {

using Change = test::ProjectChange;
using test::ControllablePitch;
using test::kCPPDefinedLoad;
using test::kCPPFixedRPM;
using test::kCPPVariableRPM;

struct Kind {
  const char* name;
  Change use;
};

// At a fixed engine RPM of 600 the sample's pitch ratios run from 0.54 to
// 1.11.
const Kind kKinds[] = {
    {"FPP", [](ProjectSet&) {}},
    {"CPP Fixed RPM", ControllablePitch(kCPPFixedRPM)},
    {"CPP Variable RPM", ControllablePitch(kCPPVariableRPM)},
    {"CPP Defined load", ControllablePitch(kCPPDefinedLoad)},
};

class MainWindowSeriesDataRange : public test::PropulsionCalculateTest {
 protected:
  // The causes of the propulsion Calculate's message but the engine
  // step's (a fuel rate the engine's curves do not give at a propeller's
  // slow RPM).
  std::vector<std::string> Causes() const {
    const std::vector<std::string> lines = ReportLines();
    std::vector<std::string> causes;
    for (size_t i = 2; i < lines.size(); ++i) {
      if (lines[i].rfind("Engine ", 0) != 0) causes.push_back(lines[i]);
    }
    return causes;
  }
};

TEST_F(MainWindowSeriesDataRange, APropellerOutsideItsSeriesDataComputesAndIsNamedOnce) {
  const auto propeller = [](int16_t blades, double areaRatio, double pitchRatio) {
    return [=](ProjectSet& set) {
      clsMVPropeller& p = *set.objects.propeller;
      p.LetBladeCount(blades);
      p.LetExpAreaRatio(areaRatio);
      p.LetPitchMean(pitchRatio * p.Diameter(-1), -1);
    };
  };
  const char* kPitchRatio = "B Series data set is 0.50-1.40 P/D rato.";
  const struct {
    const char* name;
    Change change;
    std::vector<std::string> named;
  } cases[] = {
      // The sample's own propeller: 5 blades, AE/A0 0.75, P/D 0.95.
      {"inside", propeller(5, 0.75, 0.95), {}},
      {"2 blades", propeller(2, 0.5, 0.95),
       {"B Series equations are generally considered incorrect for 2 bladed propellers."}},
      {"7 blades, AE/A0 0.5", propeller(7, 0.5, 0.95),
       {"B Series data set for 7 bladed propellers is 0.55-0.85 EAR."}},
      {"AE/A0 1.1", propeller(5, 1.1, 0.95), {"B Series data set for 5 bladed propellers is 0.45-1.05 EAR."}},
      {"P/D 1.45", propeller(5, 0.75, 1.45), {kPitchRatio}},
      // On the bound, however the ratio of the two lengths rounds.
      {"P/D 1.40", propeller(5, 0.75, 1.4), {}},
      {"2 blades, AE/A0 0.7, P/D 1.45", propeller(2, 0.7, 1.45),
       {"B Series equations are generally considered incorrect for 2 bladed propellers.",
        "B Series data set for 2 bladed propellers is 0.30-0.60 EAR.", kPitchRatio}},
  };
  for (const auto& c : cases) {
    for (const Kind& kind : kKinds) {
      SCOPED_TRACE(std::string(c.name) + ", " + kind.name);
      CalculateChanged([&](ProjectSet& set) {
        kind.use(set);
        c.change(set);
      });
      EXPECT_TRUE(services.errors.errors.empty());
      EXPECT_EQ(Causes(), c.named);
      EXPECT_TRUE(EverySpeedComputed());
    }
  }
}

// A controllable pitch the fixed engine RPM needs below the series' data
// (P/D 0.45 at 10 kt with 700 engine RPM) is the propeller's: named once,
// for all the speeds it holds at, though the propeller's own pitch lies
// inside.
TEST_F(MainWindowSeriesDataRange, AControllablePitchOutsideTheDataIsNamedOnce) {
  for (const double rpm : {600.0, 700.0}) {
    SCOPED_TRACE(rpm);
    CalculateChanged(ControllablePitch(kCPPFixedRPM, rpm));
    const std::vector<std::string> named = rpm == 700 ? std::vector<std::string>{"B Series data set is 0.50-1.40 P/D rato."}
                                                      : std::vector<std::string>{};
    EXPECT_EQ(Causes(), named);
    EXPECT_TRUE(EverySpeedComputed());
  }
}

}  // namespace
}  // namespace varnel
