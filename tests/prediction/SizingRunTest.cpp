#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/VbError.h"
#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "model/ProjectObjects.h"
#include "prediction/modMVPropellerAnalysisCavitation.h"
#include "prediction/modMVPropellerSeries.h"
#include "prediction/PropulsionTestProject.h"
#include "prediction/modMVPropellerSizing.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

std::string TakeCalcErrorReport() {
  return CompileCalcErrorMessage() ? GetCalcErrorMessage() : std::string();
}

// A solver that plays a script: records what it is asked and answers with
// the behaviour given (by default: success, nothing changed).
struct ScriptedSolver {
  struct Call {
    PropellerSizingSwitches switches;
    SizedPropeller in;
    bool quiet;
  };
  using Behaviour = std::function<int32_t(const PropellerSizingSwitches&, SizedPropeller&)>;

  OptimumPropellerSolver AsSolver() {
    return [this](const PropellerDesignCondition&, const PropellerSizingSwitches& s,
                  SizedPropeller& p, bool quiet, DesignLoadCheck*) {
      calls.push_back({s, p, quiet});
      return behaviour ? behaviour(s, p) : kSizingConverged;
    };
  }

  std::vector<Call> calls;
  Behaviour behaviour;
};

constexpr char kExcessiveCavitation[] =
    "Excessive cavitation is indicated. Thrust breakdown is likely.";
constexpr char kPitchWarning[] =
    "The mean pitch of the propeller is less than its helix advance. This suggests that the cup "
    "should be reduced to improve efficiency and avoid potential face cavitation.";

class SizingRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetGlobalConstants();
    design_.maxDiameter = 10;
    design_.advanceSpeed = 20;
    design_.relRotEfficiency = 1.0;
    design_.designThrust = 20000;
    design_.designPower = 2000;
    design_.sizingBasis = 2;
    sized_ = {4, 8, 8, 0.55, 0.55, 0.6};
    TakeCalcErrorReport();
  }

  int32_t Run(double cupDrop = 0, bool quiet = false) {
    return RunPropellerSizing(solver_.AsSolver(), cupDrop, units_, design_, switches_, sized_,
                              quiet);
  }

  test::ScopedTestServices services_;
  clsMVUnits units_;
  ScriptedSolver solver_;
  PropellerDesignCondition design_;
  PropellerSizingSwitches switches_;
  SizedPropeller sized_;
};

TEST_F(SizingRunTest, GearRatioAndDiameterSizeTheRateAtTheMaximumDiameter) {
  switches_ = {1, 1, 1, 0};
  ASSERT_EQ(Run(0, true), kSizingConverged);
  ASSERT_EQ(solver_.calls.size(), 1u);
  EXPECT_EQ(solver_.calls[0].switches.gearRatio, 1);
  EXPECT_EQ(solver_.calls[0].switches.diameter, 0);
  EXPECT_EQ(solver_.calls[0].in.diameter, 10);
}

// Power per square foot of the maximum diameter squared above 100 keeps the
// maximum diameter; at exactly 100 the diameter is sized.
TEST_F(SizingRunTest, HeavyPowerLoadingKeepsTheMaximumDiameter) {
  const struct {
    double power;
    int32_t diameterSolution;
  } cases[] = {{10000.5, 0}, {10000, 1}};
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.power);
    solver_.calls.clear();
    design_.sizingBasis = clsMVPropellerSizing::kByPower;
    design_.designPower = tc.power;
    switches_ = {0, 1, 1, 0};
    sized_.diameter = 0;
    ASSERT_EQ(Run(0, true), kSizingConverged);
    ASSERT_EQ(solver_.calls.size(), 1u);
    EXPECT_EQ(solver_.calls[0].switches.diameter, tc.diameterSolution);
    EXPECT_EQ(solver_.calls[0].in.diameter, tc.diameterSolution == 1 ? 0 : 10);
  }
}

// A sized diameter above the maximum is solved again at the maximum; the
// re-solve fails the run when its required area ratio is above 2.0, and the
// refusal names the best propeller beyond the maximum before that.
TEST_F(SizingRunTest, OversizedDiameterIsSolvedAgainAtTheMaximum) {
  const struct {
    double requiredAreaRatioAfter;
    int32_t result;
  } cases[] = {{1.9, kSizingConverged}, {2.5, kSizingFailed}};
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.requiredAreaRatioAfter);
    solver_.calls.clear();
    switches_ = {0, 1, 1, 1};
    solver_.behaviour = [&](const PropellerSizingSwitches& s, SizedPropeller& p) {
      if (s.diameter == 1) {
        p.diameter = 12.5;
        p.requiredAreaRatio = p.criterionAreaRatio = 0.8;
      } else {
        p.criterionAreaRatio = tc.requiredAreaRatioAfter;
        p.requiredAreaRatio = std::min(tc.requiredAreaRatioAfter, 1.05);
      }
      return kSizingConverged;
    };
    EXPECT_EQ(Run(0, true), tc.result);
    ASSERT_GE(solver_.calls.size(), 2u);
    EXPECT_EQ(solver_.calls[1].switches.diameter, 0);
    EXPECT_EQ(solver_.calls[1].in.diameter, 10);
    EXPECT_EQ(sized_.diameter, 10);
    const std::string report = TakeCalcErrorReport();
    EXPECT_EQ(report.find("\tThe best propeller for the design thrust has a diameter of 12.50 ft; "
                          "the maximum is 10.00 ft.\r\n\t" +
                          std::string(kExcessiveCavitation)) != std::string::npos,
              tc.result == kSizingFailed)
        << report;
  }
}

// The quiet switch skips the gear ratio search and the pitch check; without
// it a cupped propeller pitched below its advance per revolution is warned
// about and the run still succeeds.
TEST_F(SizingRunTest, PitchCheckWarnsOnlyForACuppedPropellerWhenNotQuiet) {
  const struct {
    double cup;
    bool quiet;
    bool warned;
  } cases[] = {{0.05, false, true}, {0.0, false, false}, {0.05, true, false}};
  for (const auto& tc : cases) {
    SCOPED_TRACE(std::to_string(tc.cup) + (tc.quiet ? " quiet" : ""));
    services_.messages.warnings.clear();
    solver_.calls.clear();
    switches_ = {tc.quiet ? 1 : 0, 0, 1, 0};
    sized_.rps = 4;
    sized_.pitch = 4.5;  // Va / n = 5 ft
    ASSERT_EQ(Run(tc.cup, tc.quiet), kSizingConverged);
    ASSERT_EQ(services_.messages.warnings.size(), tc.warned ? 1u : 0u);
    if (tc.warned) {
      EXPECT_EQ(services_.messages.warnings[0].message, kPitchWarning);
      EXPECT_EQ(services_.messages.warnings[0].location, "Pitch check");
      EXPECT_EQ(services_.messages.warnings[0].kind, WarningKind::Warning);
      EXPECT_EQ(services_.messages.warnings[0].speed, -1);
      EXPECT_EQ(services_.messages.warnings[0].helpContext, -1);
    }
    if (tc.quiet) {
      EXPECT_EQ(solver_.calls.size(), 1u);
    }
  }
}

// Efficiency as a function of the trial rate of rotation, for the gear
// ratio search; the solver fails at a rate of 0 or less.
void ScriptEfficiency(ScriptedSolver& solver, std::function<double(double)> eta) {
  solver.behaviour = [eta](const PropellerSizingSwitches& s, SizedPropeller& p) {
    if (s.gearRatio == 0 && !(p.rps > 0)) {
      AddCalcError("Design RPM missing");
      return kSizingFailed;
    }
    p.efficiency = eta(p.rps);
    return kSizingConverged;
  };
}

TEST_F(SizingRunTest, GearRatioSearchFindsTheBestRate) {
  switches_ = {1, 0, 1, 0};
  sized_.rps = 5;
  ScriptEfficiency(solver_, [](double n) { return 0.6 - 0.01 * (n - 3.3) * (n - 3.3); });
  sized_.efficiency = 0.6 - 0.01 * 1.7 * 1.7;
  ASSERT_EQ(Run(), kSizingConverged) << TakeCalcErrorReport();
  EXPECT_NEAR(sized_.rps, 3.3, 0.01);
  ASSERT_GT(solver_.calls.size(), 3u);
  EXPECT_EQ(solver_.calls[0].switches.gearRatio, 1);
  for (size_t k = 1; k < solver_.calls.size(); ++k) {
    EXPECT_EQ(solver_.calls[k].switches.gearRatio, 0);
  }
}

// Efficiency with a minimum between two maxima, the first solution just
// above the minimum: the search ends on a maximum, as good as the best of a
// scan over the rate of rotation, and leaves that trial's propeller.
TEST_F(SizingRunTest, GearRatioSearchEndsOnAMaximumNotAMinimum) {
  const auto eta = [](double n) {
    const double s = (n - 9.6) * (n - 9.6) - 0.25;
    return 0.6 - s * s;
  };
  switches_ = {1, 0, 1, 0};
  sized_.rps = 10;
  sized_.efficiency = eta(10);
  solver_.behaviour = [&](const PropellerSizingSwitches&, SizedPropeller& p) {
    p.efficiency = eta(p.rps);
    p.pitch = 2 * p.rps;  // the trial's own propeller
    return kSizingConverged;
  };
  ASSERT_EQ(Run(), kSizingConverged) << TakeCalcErrorReport();
  double scanBest = 0;
  for (double n = 8; n <= 12; n += 0.001) scanBest = std::max(scanBest, eta(n));
  EXPECT_GE(sized_.efficiency, scanBest - 1e-4) << "ended at " << sized_.rps;
  EXPECT_EQ(sized_.efficiency, eta(sized_.rps));
  EXPECT_EQ(sized_.pitch, 2 * sized_.rps);
}

// The area the criterion asks for at the best rate of rotation decides:
// beyond the series up to 2.0 the run says so once, above 2.0 it refuses.
TEST_F(SizingRunTest, TheBestRateIsHeldToTheCriterion) {
  const struct {
    double neededAtBest;
    int32_t result;
    size_t warnings;
  } cases[] = {{1.8, kSizingConverged, 1}, {2.5, kSizingFailed, 0}};
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.neededAtBest);
    services_.messages.warnings.clear();
    switches_ = {1, 0, 1, 1};
    sized_.rps = 5;
    solver_.behaviour = [&](const PropellerSizingSwitches&, SizedPropeller& p) {
      // Best at 4 rev/s; the first solution needs 0.9.
      p.efficiency = 0.6 - 0.01 * (p.rps - 4) * (p.rps - 4);
      p.criterionAreaRatio = p.rps < 4.5 ? tc.neededAtBest : 0.9;
      p.requiredAreaRatio = p.areaRatio = std::min(p.criterionAreaRatio, 1.05);
      return kSizingConverged;
    };
    EXPECT_EQ(Run(), tc.result);
    EXPECT_NEAR(sized_.rps, 4, 0.01);
    const std::string report = TakeCalcErrorReport();
    EXPECT_EQ(report.find(kExcessiveCavitation) != std::string::npos, tc.result == kSizingFailed)
        << report;
    ASSERT_EQ(services_.messages.warnings.size(), tc.warnings);
    if (tc.warnings == 1) {
      EXPECT_EQ(services_.messages.warnings[0].message,
                "The cavitation criterion needs an expanded area ratio of 1.80; the series' "
                "largest is 1.05. The propeller is sized with 1.05.");
    }
  }
}

// Efficiency that keeps rising as the rate falls: the search steps down
// until the solver fails, and the run fails with it.
TEST_F(SizingRunTest, GearRatioSearchFailsWhenTheEfficiencyKeepsRisingDownwards) {
  switches_ = {1, 0, 1, 0};
  sized_.rps = 4;
  ScriptEfficiency(solver_, [](double n) { return 1.0 - 0.1 * n; });
  sized_.efficiency = 0.6;
  EXPECT_EQ(Run(), kSizingFailed);
  const std::string report = TakeCalcErrorReport();
  EXPECT_NE(report.find("Design RPM missing"), std::string::npos) << report;
  EXPECT_NE(report.find("propeller sizing"), std::string::npos) << report;
  ASSERT_GE(solver_.calls.size(), 3u);
  // Steps of 5 % of the first rate, down to 0 or below.
  for (size_t k = 2; k < solver_.calls.size(); ++k) {
    EXPECT_NEAR(solver_.calls[k - 1].in.rps - solver_.calls[k].in.rps, 0.2, 1e-9);
  }
  EXPECT_LE(solver_.calls.back().in.rps, 1e-9);
}

// Efficiency that keeps rising as the rate rises: the upward stepping stops
// after 20 steps and the run fails, without waiting for the solver to fail.
// The search's failure is the sizing run's, whatever task the last
// evaluation named.
TEST_F(SizingRunTest, GearRatioSearchStopsSteppingUpwardsAfterTwentySteps) {
  switches_ = {1, 0, 1, 0};
  sized_.rps = 4;
  sized_.efficiency = 0.4;
  solver_.behaviour = [&](const PropellerSizingSwitches&, SizedPropeller& p) {
    SetCalcTask("propeller series axial performance calculation");
    if (solver_.calls.size() > 100) {
      AddCalcError("Design RPM missing");
      return kSizingFailed;
    }
    p.efficiency = 0.1 * p.rps;
    return kSizingConverged;
  };
  EXPECT_EQ(Run(), kSizingFailed);
  const std::string report = TakeCalcErrorReport();
  EXPECT_EQ(report,
            "\tsizing propeller\r\n\r\nCause: \r\n\tGear ratio solution [max iterations]\r\n\r\n");
  // The first solution, the rate below it, the middle one and 20 steps up.
  ASSERT_EQ(solver_.calls.size(), 23u);
  for (size_t k = 4; k < solver_.calls.size(); ++k) {
    EXPECT_NEAR(solver_.calls[k].in.rps - solver_.calls[k - 1].in.rps, 0.2, 1e-9);
  }
}

// Equal efficiencies everywhere: the wider interval is halved each step; a
// narrow start closes on the middle, a very wide one runs out of steps.
TEST_F(SizingRunTest, GearRatioSearchWithFlatEfficiencyHalvesTheWiderInterval) {
  const struct {
    double startRate;
    int32_t result;
  } cases[] = {{10, kSizingConverged}, {1e7, kSizingFailed}};
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.startRate);
    solver_.calls.clear();
    switches_ = {1, 0, 1, 0};
    sized_.rps = tc.startRate;
    sized_.efficiency = 0.55;
    ScriptEfficiency(solver_, [](double) { return 0.55; });
    EXPECT_EQ(Run(), tc.result);
    const std::string report = TakeCalcErrorReport();
    const double low = 0.9 * tc.startRate;
    for (const auto& call : solver_.calls) {
      EXPECT_GE(call.in.rps, low);
      EXPECT_LE(call.in.rps, tc.startRate);
    }
    if (tc.result == kSizingConverged) {
      EXPECT_NEAR(sized_.rps, 0.95 * tc.startRate, 0.01);
    } else {
      EXPECT_NE(report.find("Gear ratio solution [max iterations]"), std::string::npos) << report;
    }
  }
}

// A run-time fault inside the run goes to the critical error handler: retry
// runs it again, going on past it leaves the run failed, not succeeded.
TEST_F(SizingRunTest, FaultAnswersRetryOrFailure) {
  const struct {
    int16_t answer;
    int32_t result;
  } cases[] = {
      {kHandlerRetry, kSizingConverged}, {kHandlerContinue, kSizingFailed}, {0, kSizingFailed}};
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.answer);
    services_.errors.errors.clear();
    services_.errors.answers = {tc.answer};
    bool faulted = false;
    solver_.behaviour = [&](const PropellerSizingSwitches&, SizedPropeller&) {
      if (!faulted) {
        faulted = true;
        RaiseError(kErrOverflow);
      }
      return kSizingConverged;
    };
    switches_ = {0, 0, 1, 0};
    EXPECT_EQ(Run(0, true), tc.result);
    ASSERT_EQ(services_.errors.errors.size(), 1u);
    EXPECT_EQ(services_.errors.errors[0].location, "sizing propeller");
  }
}

// ---- The run on the series ---------------------------------------------------

class SizingRunOnSeriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    set_ = test::MakeSizingSet(8);
    TakeCalcErrorReport();
  }

  int32_t Run(double maxDiameter, double thrust, int32_t gear, int32_t dia, int32_t pitch,
              bool quiet = false) {
    return RunPropellerSizing(*set_.waterProperties, *set_.propulsion, *set_.propeller,
                              *set_.propellerSeries, maxDiameter, 20, 1.0, thrust, 0, 2, gear, dia,
                              pitch, 0, rps_, diameter_, pitch_, areaRatio_, required_, quiet);
  }

  test::ScopedTestServices services_;
  ProjectObjects set_;
  double rps_ = 4, diameter_ = 0, pitch_ = 0, areaRatio_ = 0.55, required_ = 0;
};

// The optimum diameter above the maximum: the run gives the maximum
// diameter with the pitch for the thrust there.
TEST_F(SizingRunOnSeriesTest, OptimumAboveTheMaximumFallsBackToTheMaximum) {
  ASSERT_EQ(Run(14, 25000, 0, 1, 1), kSizingConverged) << TakeCalcErrorReport();
  const double unlimited = diameter_;
  ASSERT_GT(unlimited, 7.0);
  ASSERT_LT(unlimited, 14.0);
  rps_ = 4;
  ASSERT_EQ(Run(7, 25000, 0, 1, 1), kSizingConverged) << TakeCalcErrorReport();
  EXPECT_EQ(diameter_, 7);
  const double J = 20 / (rps_ * diameter_);
  double KT = 0;
  CalcBSeriesKT(KT, J, pitch_ / diameter_, 0.55, 4);
  const double density = set_.waterProperties->Density(0);
  EXPECT_NEAR(KT * density * rps_ * rps_ * std::pow(diameter_, 4), 25000, 25);
}

// A cavitation criterion that asks for more area than the series has: up
// to 2.0 the propeller is sized with the series' largest and the run says
// so once; above 2.0 the run fails. Keller's requirement at a kept rate and
// diameter does not depend on the pitch, so it is known beforehand.
TEST_F(SizingRunOnSeriesTest, AnAreaRatioBeyondTheSeriesIsSaid) {
  const double va = 20, n = 14, thrust = 25000;
  const struct {
    double diameter;
    bool sized;
  } cases[] = {{3.5, false}, {3.9, true}};
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.diameter);
    services_.messages.warnings.clear();
    double K = 0;
    const double needed = CalcKellerMinEAR(
        va, n, tc.diameter, 1, 4, thrust, CalcStaticPressure(set_.waterProperties->Density(0), 8), K);
    ASSERT_GT(needed, 1.05);
    ASSERT_EQ(needed > 2.0, !tc.sized);
    const PropellerDesignCondition design{14, va, 1.0, thrust, 0, clsMVPropellerSizing::kByThrust};
    SizedPropeller sized{n, tc.diameter, 0, 0, 0, 0};
    const int32_t result = RunPropellerSizing(*set_.waterProperties, *set_.propulsion, *set_.propeller,
                                              *set_.propellerSeries, design, {0, 0, 1, 1}, sized, false);
    const std::string report = TakeCalcErrorReport();
    if (tc.sized) {
      ASSERT_EQ(result, kSizingConverged) << report;
      EXPECT_NEAR(sized.areaRatio, 1.05, 0.002);
      ASSERT_EQ(services_.messages.warnings.size(), 1u);
      const auto& warning = services_.messages.warnings[0];
      EXPECT_EQ(warning.message, "The cavitation criterion needs an expanded area ratio of " +
                                     FormatNumber(needed, "0.00") +
                                     "; the series' largest is 1.05. The propeller is sized with 1.05.");
      EXPECT_EQ(warning.kind, WarningKind::Warning);
      EXPECT_EQ(warning.speed, -1);
      EXPECT_EQ(warning.helpContext, -1);
    } else {
      EXPECT_EQ(result, kSizingFailed);
      EXPECT_NE(report.find(kExcessiveCavitation), std::string::npos) << report;
      EXPECT_TRUE(services_.messages.warnings.empty());
    }
  }
}

// The best propeller needs an area ratio above 2.0; the re-solve at the
// maximum diameter then fails on the pitch limit. The cause is the
// criterion's, under the run's task, with the re-solve's message after it.
TEST_F(SizingRunOnSeriesTest, ARefusedFallBackNamesTheCriterion) {
  set_.propeller->LetBladeCount(6);
  set_.propeller->LetHubImmersion(3.174943, 0);
  set_.propulsion->LetCavCriteriaMethod(1);  // van Manen
  const PropellerDesignCondition design{5.567424, 29.762591, 0.989122, 0, 2675.510244,
                                        clsMVPropellerSizing::kByPower};
  SizedPropeller sized{14.285401, 0, 0, 0, 0, 0};
  EXPECT_EQ(RunPropellerSizing(*set_.waterProperties, *set_.propulsion, *set_.propeller,
                               *set_.propellerSeries, design, {0, 1, 1, 1}, sized, false),
            kSizingFailed);
  EXPECT_EQ(sized.diameter, 5.567424);
  const std::string report = TakeCalcErrorReport();
  const std::string cause = "\tsizing propeller\r\n\r\nCause: \r\n\t" +
                            std::string(kExcessiveCavitation) + "\r\n";
  EXPECT_EQ(report.rfind(cause, 0), 0u) << report;
  const std::string next = report.substr(std::min(cause.size(), report.size()));
  EXPECT_TRUE(next.starts_with("\tPitch is converging on a series limit") || next.starts_with("\r\n"))
      << report;
}

// The gear ratio search on the series: no neighbouring rate of rotation
// with its own pitch for the thrust is better than the one found.
TEST_F(SizingRunOnSeriesTest, GearRatioSearchEndsAtTheBestRate) {
  rps_ = 0;
  diameter_ = 9;
  ASSERT_EQ(Run(9, 25000, 1, 0, 1), kSizingConverged) << TakeCalcErrorReport();
  EXPECT_EQ(diameter_, 9);
  const double found = rps_;
  const auto efficiencyAt = [&](double n) {
    double r = n, d = 9, p = 0, e = 0.55, q = 0;
    SizedPropeller sized{r, d, p, e, q, 0};
    PropellerDesignCondition design{9, 20, 1.0, 25000, 0, 2};
    EXPECT_EQ(CalcOptimumPropeller(*set_.waterProperties, *set_.propulsion, *set_.propeller,
                                   *set_.propellerSeries, design, {0, 0, 1, 0}, sized, false),
              kSizingConverged);
    return sized.efficiency;
  };
  const double best = efficiencyAt(found);
  EXPECT_GE(best, efficiencyAt(found * 0.9) - 1e-4);
  EXPECT_GE(best, efficiencyAt(found * 1.1) - 1e-4);
}

}  // namespace
}  // namespace varnel
