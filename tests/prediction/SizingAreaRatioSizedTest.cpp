// The rate of rotation or the diameter sized together with the area ratio,
// the pitch kept or sized: wherever a propeller meets the balance and the
// area ratio its cavitation criterion asks for, the sizing answers with
// one at least as efficient, whatever the propellers on the way to it. A
// fixed table of open, cupped and contra-rotating problems under the four
// criteria, against a search over a grid; "Extreme cavitation" only where
// every propeller of the balance cavitates beyond the criterion's reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/modMVDataCalcErrorHandler.h"
#include "model/ProjectObjects.h"
#include "model/clsMVPropeller.h"
#include "prediction/PropulsionTestProject.h"
#include "prediction/SizingGridSearch.h"
#include "prediction/modMVPropellerSizing.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

std::string TakeCalcErrorReport() {
  return CompileCalcErrorMessage() ? GetCalcErrorMessage() : std::string();
}

enum class Kind { kOpen, kCupped, kContraRotating };

struct Problem {
  Kind kind;
  int32_t criterion;  // 0 Keller, 1 van Manen, 2 Burrill 10 %, 3 Burrill 5 %
  int16_t bladeCount;
  double hubImmersion;  // ft
  test::GridSizingProblem sizing;
};

ProjectObjects MakeSet(const Problem& p) {
  ProjectObjects set = test::MakeSizingSet(p.hubImmersion);
  set.propeller->LetBladeCount(p.bladeCount);
  set.propulsion->LetCavCriteriaMethod(p.criterion);
  if (p.kind == Kind::kCupped) set.propeller->LetCupDrop(0.01, 0);
  if (p.kind == Kind::kContraRotating) set.propeller->LetPropellerType(clsMVPropeller::kCRPSimple);
  return set;
}

// Gear ratio and diameter "Size" (the rate sized at the maximum diameter)
// or the diameter alone, the pitch kept or sized, the area ratio sized.
int32_t Size(ProjectObjects& set, const test::GridSizingProblem& p, SizedPropeller& sized) {
  PropellerDesignCondition design;
  design.maxDiameter = p.rateSized ? p.kept : p.maxDiameter;
  design.advanceSpeed = p.advanceSpeed;
  design.relRotEfficiency = p.relRotEfficiency;
  design.designThrust = p.byPower ? 0 : p.load;
  design.designPower = p.byPower ? p.load : 0;
  design.sizingBasis = p.byPower ? clsMVPropellerSizing::kByPower : clsMVPropellerSizing::kByThrust;
  sized = {p.rateSized ? 0 : p.kept, 0, p.pitch, 0, 0, 0, false};
  return RunPropellerSizing(*set.waterProperties, *set.propulsion, *set.propeller,
                            *set.propellerSeries, design,
                            {p.rateSized ? 1 : 0, 1, p.pitch > 0 ? 0 : 1, 1}, sized, false);
}

constexpr Kind kOpen = Kind::kOpen;
constexpr Kind kCupped = Kind::kCupped;
constexpr Kind kContra = Kind::kContraRotating;

// kind, criterion, blades, hub immersion (ft),
// {by power, thrust (lbf) or power (hp), Va (ft/s), etaR, rate sized,
//  kept diameter (ft) or rate (rev/s), maximum diameter (ft), kept pitch (ft) or 0}
const Problem kProblems[] = {
    // The rate sized at the maximum diameter, the pitch kept. The first is
    // a contra-rotating pair at about 2.236 rev/s and an area ratio of
    // about 0.46; the iteration from the start estimate runs others
    // through propellers whose cavitation number is below 0.01 or off the
    // balance.
    {kContra, 1, 6, 5.35, {false, 105398, 21.94, 1.0, true, 17.22, 17.22, 11.13}},
    {kCupped, 0, 4, 9.45, {false, 410902, 37.96, 1.0, true, 20.98, 20.98, 13.13}},
    {kContra, 3, 3, 13.92, {true, 1870, 19.51, 1.0, true, 11.38, 11.38, 6.69}},
    {kOpen, 1, 3, 3.92, {false, 10831, 36.05, 1.0, true, 4.60, 4.60, 2.63}},
    {kCupped, 0, 4, 13.43, {true, 3615, 28.57, 1.0, true, 13.50, 13.50, 9.86}},
    {kContra, 1, 3, 20.94, {false, 58459, 22.25, 1.0, true, 18.44, 18.44, 13.37}},
    {kContra, 0, 3, 2.77, {true, 1097, 24.49, 1.0, true, 7.48, 7.48, 5.08}},
    {kContra, 3, 3, 7.46, {true, 1351, 17.90, 1.0, true, 12.57, 12.57, 8.15}},
    {kOpen, 1, 3, 10.98, {true, 6290, 33.13, 1.0, true, 11.78, 11.78, 6.54}},
    {kOpen, 2, 4, 8.93, {false, 25491, 24.03, 1.0, true, 7.36, 7.36, 6.59}},
    {kContra, 2, 5, 20.96, {false, 40018, 17.42, 1.0, true, 20.43, 20.43, 19.08}},
    // The diameter sized at a kept rate, the pitch kept: its ratio follows
    // the diameter.
    {kContra, 3, 5, 14.11, {true, 711, 19.34, 1.0, false, 1.591, 14.64, 12.18}},
    {kCupped, 1, 3, 6.17, {false, 32018, 37.17, 1.0, false, 2.729, 22.33, 13.85}},
    {kOpen, 1, 4, 6.94, {false, 53200, 37.89, 1.0, false, 2.733, 19.70, 14.25}},
    {kCupped, 2, 5, 19.56, {true, 6661, 30.89, 1.0, false, 1.908, 25.81, 16.21}},
    {kOpen, 3, 6, 9.87, {true, 7272, 36.24, 1.0, false, 4.356, 16.27, 8.34}},
    {kCupped, 1, 3, 7.33, {false, 9121, 27.50, 1.0, false, 6.619, 9.15, 4.33}},
    {kContra, 2, 3, 9.60, {false, 59953, 21.94, 1.0, false, 2.094, 21.35, 10.54}},
    {kContra, 1, 3, 5.88, {false, 13002, 37.82, 1.0, false, 7.872, 8.42, 4.93}},
    {kOpen, 1, 3, 9.78, {true, 4034, 33.53, 1.0, false, 3.992, 16.29, 8.55}},
    {kContra, 1, 5, 5.78, {true, 10340, 34.71, 1.0, false, 4.731, 14.48, 7.34}},
    {kContra, 1, 4, 12.79, {false, 113650, 34.93, 1.0, false, 3.925, 22.83, 9.35}},
    {kContra, 1, 4, 7.12, {false, 5725, 33.53, 1.0, false, 6.231, 7.57, 5.39}},
    {kContra, 1, 4, 9.78, {false, 84471, 27.37, 1.0, false, 3.780, 19.06, 8.11}},
    {kCupped, 1, 3, 12.31, {false, 42247, 30.05, 1.0, false, 1.887, 19.07, 16.31}},
    {kOpen, 0, 5, 24.19, {false, 120969, 14.01, 1.0, false, 1.092, 23.20, 23.17}},
    {kContra, 0, 5, 16.18, {false, 204142, 28.88, 1.0, false, 1.691, 24.21, 21.68}},
    // The rate sized at the maximum diameter with the pitch.
    {kOpen, 0, 6, 11.35, {true, 494, 8.14, 1.0, true, 20.11, 20.11, 0}},
    {kOpen, 2, 4, 8.93, {false, 25491, 24.03, 1.0, true, 7.36, 7.36, 0}},
    {kCupped, 1, 4, 5.55, {false, 33241, 10.20, 1.0, true, 7.22, 7.22, 0}},
    {kCupped, 3, 4, 6.21, {false, 34522, 12.98, 1.0, true, 6.72, 6.72, 0}},
    {kContra, 1, 4, 7.88, {false, 69158, 28.17, 1.0, true, 7.30, 7.30, 0}},
    {kContra, 2, 6, 15.84, {false, 440039, 28.98, 1.0, true, 13.93, 13.93, 0}},
    // The diameter sized with the pitch at a kept rate.
    {kOpen, 1, 3, 6.25, {false, 36314, 23.80, 1.0, false, 1.521, 24.23, 0}},
    {kOpen, 3, 3, 14.12, {true, 514, 8.27, 1.0, false, 0.939, 19.34, 0}},
    {kCupped, 0, 4, 13.08, {true, 6974, 13.76, 1.0, false, 1.744, 21.52, 0}},
    {kCupped, 2, 5, 5.12, {false, 57121, 28.71, 1.0, false, 9.706, 7.57, 0}},
    {kContra, 0, 5, 16.18, {false, 204142, 28.88, 1.0, false, 1.691, 24.21, 0}},
    {kContra, 3, 3, 5.29, {true, 2245, 22.02, 1.0, false, 5.865, 10.22, 0}},
};

TEST(SizingAreaRatioSized, AnswersWhereverAPropellerMeetsTheBalanceAndItsCriterion) {
  test::ScopedTestServices services;
  for (const Problem& p : kProblems) {
    const test::GridSizingProblem& s = p.sizing;
    SCOPED_TRACE(std::to_string(s.load) + (s.byPower ? " hp" : " lbf") +
                 (s.rateSized ? ", rate sized at D " : ", diameter sized at n ") +
                 std::to_string(s.kept) + ", pitch " + std::to_string(s.pitch));
    ProjectObjects set = MakeSet(p);
    test::SizingGridSearch grid(set, s);
    const test::GridPropeller best = grid.Best();
    // What the table stands for: an answer within the maximum diameter.
    ASSERT_TRUE(best.found);
    ASSERT_LE(best.criterionAreaRatio, 2.0);
    ASSERT_LE(best.diameter, s.rateSized ? s.kept : s.maxDiameter);

    SizedPropeller sized;
    const int32_t result = Size(set, s, sized);
    const std::string report = TakeCalcErrorReport();
    EXPECT_EQ(result, kSizingConverged)
        << "n " << best.rps << " D " << best.diameter << " AE/A0 " << best.areaRatio << ": "
        << report;
    if (result != kSizingConverged) continue;  // the other rows still tell
    // As efficient as the best of the grid, within the grid's own steps.
    EXPECT_GE(sized.efficiency, best.efficiency - 1e-3)
        << "n " << best.rps << " D " << best.diameter;
    // The load met well within the 1 % the solver holds an answer to, and
    // the area ratio the criterion asks for at the propeller answered.
    const test::SizingGridSearch::Point answer =
        grid.Examine(sized.rps, sized.diameter, sized.pitch, sized.areaRatio);
    ASSERT_TRUE(answer.defined);
    EXPECT_LE(std::abs(answer.excess), 1e-3);
    EXPECT_NEAR(sized.areaRatio,
                std::clamp(answer.propeller.criterionAreaRatio, grid.AreaRatioLow(),
                           grid.AreaRatioHigh()),
                1e-3);
  }
}

// Where every propeller of the balance has a cavitation number at 0.7R
// below 0.01, the refusal says so: a propeller just under the surface
// that must deliver its thrust at a tip speed far beyond water's reach.
TEST(SizingAreaRatioSized, ExtremeCavitationWhereEveryPropellerOfTheBalanceHasIt) {
  test::ScopedTestServices services;
  const Problem problems[] = {
      {kOpen, 1, 4, 0.5, {false, 3e7, 20, 1.0, true, 10, 10, 10}},
      {kOpen, 0, 4, 0.5, {false, 1.5e6, 20, 1.0, false, 50, 40, 5}},
      {kContra, 1, 4, 0.5, {false, 3e7, 20, 1.0, true, 10, 10, 0}},
      {kCupped, 2, 4, 0.5, {false, 1.5e6, 20, 1.0, false, 50, 40, 0}},
  };
  for (const Problem& p : problems) {
    SCOPED_TRACE(p.sizing.rateSized ? "rate sized" : "diameter sized");
    ProjectObjects set = MakeSet(p);
    EXPECT_FALSE(test::SizingGridSearch(set, p.sizing).Best().found);
    SizedPropeller sized;
    EXPECT_EQ(Size(set, p.sizing, sized), kSizingFailed);
    const std::string report = TakeCalcErrorReport();
    EXPECT_NE(report.find("\tExtreme cavitation\r\n"), std::string::npos) << report;
  }
}

}  // namespace
}  // namespace varnel
