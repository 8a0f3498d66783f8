// A propeller computed on outside the data of its series (a blade count,
// an area ratio or a pitch ratio each within its own range) computes, and
// the propulsion Calculate's message names each such fact once, in the
// words of the series' checks, whichever propeller kind ran: the pitch a
// controllable-pitch propeller's pitch step sets at a speed counts as the
// propeller's. Inside the data nothing is named.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ProgramWindowFixture.h"
#include "model/ProjectSet.h"
#include "model/clsMVEngine.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVSpeedPerformance.h"

namespace varnel {
namespace {

using Change = std::function<void(ProjectSet&)>;

constexpr int32_t kFixedRPM = 0, kVariableRPM = 1, kDefinedLoad = 2;

// A controllable-pitch propeller by `method`. At a fixed engine RPM of 600
// the sample's pitch ratios run from 0.54 to 1.11; the defined load follows
// a propeller law on the sample's 1,000-RPM, 6,000-kW diesel.
Change Controllable(int32_t method, double fixedEngineRPM = 600) {
  return [=](ProjectSet& set) {
    set.objects.propeller->LetPropellerType(clsMVPropeller::kCPP);
    set.objects.propulsion->LetCPPMethod(method);
    set.objects.propulsion->LetFixedEngineRPM(fixedEngineRPM);
    clsMVEngine& e = *set.objects.engine;
    e.LetDefinedLoadCount(9);
    for (int16_t i = 0; i < 9; ++i) {
      const double rpm = 1000 - 100 * i;
      e.LetDefinedLoadRPM(i, static_cast<int16_t>(rpm));
      e.LetDefinedLoadPower(i, -1, 6000 * std::pow(rpm / 1000, 3));
      e.LetDefinedLoadFuelRate(i, -1, 0);
    }
  };
}

struct Kind {
  const char* name;
  Change use;
};

const Kind kKinds[] = {
    {"FPP", [](ProjectSet&) {}},
    {"CPP Fixed RPM", Controllable(kFixedRPM)},
    {"CPP Variable RPM", Controllable(kVariableRPM)},
    {"CPP Defined load", Controllable(kDefinedLoad)},
};

class MainWindowSeriesDataRange : public test::ProgramWindowTest {
 protected:
  void CalculateChanged(const Change& change) {
    OpenChangedSample(change);
    window->mnuViewPropulsion->trigger();
    Calculate();
  }
  // The causes of the propulsion Calculate's message, one a line; none
  // without a message.
  std::vector<std::string> Causes() const {
    std::vector<std::string> causes;
    for (const auto& w : services.messages.warnings) {
      if (w.message != "Propulsion prediction") continue;
      const std::string& report = w.location;
      for (size_t tab = report.find("\r\n\t"); tab != std::string::npos; tab = report.find("\r\n\t", tab + 1)) {
        const size_t end = report.find("\r\n", tab + 3);
        causes.push_back(report.substr(tab + 3, end - tab - 3));
      }
    }
    return causes;
  }
  // Every speed keeps its result.
  bool EverySpeedComputed() const {
    const clsMVSpeedPerformance& speeds = *life.Objects().speedPerformance;
    for (int16_t i = 0; i < speeds.count(); ++i)
      if (!(speeds.PowerBrakeTotal(i) > 0)) return false;
    return speeds.count() > 0 && !life.NeedCalcPropulsion();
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
    CalculateChanged(Controllable(kFixedRPM, rpm));
    const std::vector<std::string> named = rpm == 700 ? std::vector<std::string>{"B Series data set is 0.50-1.40 P/D rato."}
                                                      : std::vector<std::string>{};
    EXPECT_EQ(Causes(), named);
    EXPECT_TRUE(EverySpeedComputed());
  }
}

}  // namespace
}  // namespace varnel
