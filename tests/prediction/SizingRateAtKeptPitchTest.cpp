// The rate of rotation sized at the maximum diameter with the pitch kept
// and the area ratio sized to its criterion: the balance fixes the rate and
// the criterion the area ratio, and the answer is that propeller whenever
// it exists, however low the cavitation number of propellers away from it.
// Checked against the brute force on a fixed table of open propellers, and
// on a contra-rotating pair.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "core/modMVAllData.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "model/ProjectObjects.h"
#include "model/clsMVPropeller.h"
#include "prediction/BestPropellerAtDiameter.h"
#include "prediction/PropulsionTestProject.h"
#include "prediction/modMVPropellerSizing.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

std::string TakeCalcErrorReport() {
  return CompileCalcErrorMessage() ? GetCalcErrorMessage() : std::string();
}

struct Problem {
  bool byPower;
  double load;  // hp or lbf
  double advanceSpeed;
  double diameter;  // the maximum, ft
  double pitchRatio;
  int criterion;
  int16_t bladeCount;
  double hubImmersion;
};

int32_t SizeTheRate(ProjectObjects& set, const Problem& p, SizedPropeller& sized) {
  set.propeller->LetBladeCount(p.bladeCount);
  set.propulsion->LetCavCriteriaMethod(p.criterion);
  set.propeller->LetHubImmersion(p.hubImmersion, 0);
  PropellerDesignCondition design;
  design.maxDiameter = p.diameter;
  design.advanceSpeed = p.advanceSpeed;
  design.relRotEfficiency = 1.0;
  design.designThrust = p.byPower ? 0 : p.load;
  design.designPower = p.byPower ? p.load : 0;
  design.sizingBasis = p.byPower ? clsMVPropellerSizing::kByPower : clsMVPropellerSizing::kByThrust;
  sized = {0, 0, p.pitchRatio * p.diameter, 0, 0, 0, false};
  return RunPropellerSizing(*set.waterProperties, *set.propulsion, *set.propeller,
                            *set.propellerSeries, design, {1, 1, 0, 1}, sized, false);
}

TEST(SizingRateAtKeptPitch, TheAnswerIsThePropellerOnTheBalanceWheneverThereIsOne) {
  test::ScopedTestServices services;
  const Problem problems[] = {
      // by power, load, Va, diameter, pitch ratio, criterion, blades, hub immersion
    {true, 1484, 33.98, 4.81, 1.094, 1, 5, 3.15},
    {false, 321126, 14.48, 12.99, 0.725, 3, 5, 9.02},
    {false, 86035, 21.07, 8.55, 0.762, 1, 6, 7.38},
    {false, 70411, 18.93, 6.71, 1.244, 1, 5, 3.19}, {true, 5590, 22.08, 7.87, 0.624, 2, 5, 5.41},
    {false, 4165, 28.84, 4.72, 0.91, 2, 5, 4.65},
    {false, 222129, 13.24, 10.22, 1.246, 3, 4, 4.33},
    {true, 881, 24.82, 4.16, 1.084, 0, 3, 3.88},
    {false, 223926, 27.88, 17.32, 0.76, 0, 3, 13.39},
    {false, 514235, 24.45, 20.4, 0.88, 1, 3, 10.78},
    {false, 11796, 24.19, 6.08, 1.044, 0, 4, 5.1}, {false, 5141, 13.83, 4.05, 0.914, 1, 4, 3.44},
    {false, 17506, 24.38, 6.56, 0.673, 0, 4, 3.81}, {false, 68822, 30.98, 7.87, 0.9, 1, 5, 7.89},
    {true, 2958, 21.44, 6.11, 1.204, 3, 4, 7.19}, {true, 26383, 27.13, 14.9, 0.919, 0, 5, 13.58},
    {false, 46553, 32.6, 7.45, 1.137, 0, 6, 8.55},
    {false, 189107, 13.21, 20.93, 1.083, 3, 6, 22.38},
    {false, 388035, 14.5, 12.67, 0.666, 3, 6, 6.38}, {true, 6671, 28.93, 7.8, 0.746, 0, 6, 4.56},
    {false, 486025, 25.66, 21.41, 1.082, 1, 4, 25.54},
    {true, 570, 12.45, 6.51, 0.706, 0, 6, 5.3}, {true, 3924, 23.36, 9.83, 0.844, 0, 4, 11.45},
    {true, 15926, 33.81, 20.42, 1.24, 1, 6, 13.23},
    {true, 9558, 17.44, 12.49, 0.892, 1, 5, 5.66},
    {true, 18777, 24.91, 15.72, 0.624, 3, 6, 12.3},
    {false, 87943, 27.68, 12.34, 0.741, 0, 3, 9.28},
    {false, 65177, 21.35, 9.85, 0.67, 3, 3, 10.53},
    {true, 14326, 15.87, 14.23, 0.886, 1, 3, 14.63},
    {true, 46076, 12.8, 19.71, 1.036, 0, 4, 8.28},
    {false, 174448, 29.55, 17.72, 0.786, 1, 4, 13.68},
    {false, 241594, 32.46, 14.92, 0.658, 3, 5, 17.54}
  };
  int answered = 0;
  for (const Problem& p : problems) {
    SCOPED_TRACE(std::to_string(p.load) + (p.byPower ? " hp" : " lbf") + " D " +
                 std::to_string(p.diameter) + " P/D " + std::to_string(p.pitchRatio));
    ProjectObjects set = test::MakeSizingSet(p.hubImmersion);
    test::SizingProblem brute;
    brute.load = {p.byPower, p.load, p.advanceSpeed, 1.0, set.waterProperties->Density(0)};
    brute.bladeCount = p.bladeCount;
    brute.diameterKept = true;
    brute.diameter = p.diameter;
    brute.criterion = p.criterion;
    brute.hubImmersion = p.hubImmersion;
    const test::SizedBestPropeller onBalance = test::detail::OnBalance(brute, p.pitchRatio);
    SizedPropeller sized;
    const int32_t result = SizeTheRate(set, p, sized);
    const std::string report = TakeCalcErrorReport();
    if (!(onBalance.efficiency > 0) || onBalance.criterionAreaRatio > 2.0) continue;
    ++answered;
    ASSERT_EQ(result, kSizingConverged) << "n " << onBalance.rps << " AE/A0 "
                                        << onBalance.areaRatio << ": " << report;
    EXPECT_NEAR(sized.rps, onBalance.rps, 0.002 * onBalance.rps);
    EXPECT_NEAR(sized.areaRatio, onBalance.areaRatio, 0.002);
  }
  EXPECT_GT(answered, 15);
}

// Contra-rotating pairs, the rate sized at the maximum diameter: the pair
// on the balance meets the load and its criterion. Van Manen's criterion
// at the maximum of 17.22 ft: about 2.236 rev/s and an area ratio of about
// 0.465; Burrill's 5 % line on a fine pitch, where propellers of higher
// rates than the answer's cavitate beyond the criterion's reach.
TEST(SizingRateAtKeptPitch, ContraRotatingPairsAreAnswered) {
  test::ScopedTestServices services;
  const struct {
    Problem problem;
    double rps;        // expected, 0: not given
    double areaRatio;
  } rows[] = {
      {{false, 105398, 21.94, 17.22, 11.13 / 17.22, 1, 6, 5.35}, 2.236, 0.465},
      {{false, 238774, 28.97, 18.33, 0.5432, 3, 6, 10.22}, 0, 0},
  };
  for (const auto& row : rows) {
    const Problem& p = row.problem;
    SCOPED_TRACE(p.load);
    ProjectObjects set = test::MakeSizingSet(p.hubImmersion);
    set.propeller->LetPropellerType(clsMVPropeller::kCRPSimple);
    SizedPropeller sized;
    ASSERT_EQ(SizeTheRate(set, p, sized), kSizingConverged) << TakeCalcErrorReport();
    EXPECT_NEAR(sized.areaRatio, sized.criterionAreaRatio, 1e-3);
    EXPECT_EQ(sized.diameter, p.diameter);
    if (row.rps > 0) {
      EXPECT_NEAR(sized.rps, row.rps, 0.005);
      EXPECT_NEAR(sized.areaRatio, row.areaRatio, 0.003);
    }
  }
}

}  // namespace
}  // namespace varnel
