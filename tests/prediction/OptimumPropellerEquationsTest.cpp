#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "prediction/modMVPropellerSeries.h"
#include "prediction/modMVPropellerSizingEquations.h"

namespace varnel {
namespace {

// The equations of a B-series propeller at (J, P/D, AE/A0), with L and c
// held at the given values. The load coefficient is `coef` at J = `J0`; with
// the diameter kept it goes with n^2, that is with 1 / J^2, else it is held.
SizingEquations EquationsAt(const SizingVector& v, bool byPower, double L, double c, double coef,
                            bool diameterKept = false, double J0 = 0) {
  SizingEquationPoint p;
  p.diameterKept = diameterKept;
  if (diameterKept) coef *= (J0 / v[0]) * (J0 / v[0]);
  p.J = v[0];
  CalcBSeriesKT(p.KT, v[0], v[1], v[2], 4, &p.dKT);
  CalcBSeriesKQ(p.KQ, v[0], v[1], v[2], 4, &p.dKQ);
  p.areaRatio = v[2];
  p.loadFactor = L;
  p.criterionConstant = c;
  p.byPower = byPower;
  p.loadCoef = coef;
  return BuildSizingEquations(p);
}

struct JacobianCase {
  std::string name;
  SizingVector point;
  bool byPower;
  double L;
  bool diameterKept = false;
};

class SizingJacobianTest : public ::testing::TestWithParam<JacobianCase> {};

// Every Jacobian entry is the derivative of its residual: central
// differences of the residuals against the analytic matrix.
TEST_P(SizingJacobianTest, MatchesDerivativeOfResiduals) {
  const JacobianCase& tc = GetParam();
  const double c = 0.2;
  const double coef = tc.byPower ? 0.08 : 0.6;
  const double J0 = tc.point[0];
  const auto equations = [&](const SizingVector& v) {
    return EquationsAt(v, tc.byPower, tc.L, c, coef, tc.diameterKept, J0);
  };
  const SizingEquations at = equations(tc.point);
  const double h = 1e-6;
  for (int variable = 0; variable < 3; ++variable) {
    SizingVector up = tc.point;
    SizingVector down = tc.point;
    up[variable] += h;
    down[variable] -= h;
    const SizingEquations eUp = equations(up);
    const SizingEquations eDown = equations(down);
    for (int row = 0; row < 3; ++row) {
      const double numeric = (eUp.residual[row] - eDown.residual[row]) / (2 * h);
      const double analytic = at.jacobian[row][variable];
      EXPECT_NEAR(analytic, numeric, 1e-6 + 1e-5 * std::abs(numeric))
          << "row " << row << ", variable " << variable;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Points, SizingJacobianTest,
    ::testing::Values(JacobianCase{"ThrustModerateLoad", {0.55, 0.95, 0.6}, false, 0.3},
                      JacobianCase{"ThrustHeavyLoad", {0.35, 1.2, 0.85}, false, 1.1},
                      JacobianCase{"PowerModerateLoad", {0.6, 0.8, 0.5}, true, 0.4},
                      JacobianCase{"PowerNoCavitationTerm", {0.7, 1.1, 0.7}, true, 0.0},
                      // The rate of rotation sized at a kept diameter.
                      JacobianCase{"ThrustDiameterKept", {0.55, 0.95, 0.6}, false, 0.3, true},
                      JacobianCase{"ThrustDiameterKeptHeavy", {0.35, 1.2, 0.85}, false, 1.1, true},
                      JacobianCase{"PowerDiameterKept", {0.6, 0.8, 0.5}, true, 0.4, true}),
    [](const auto& info) { return info.param.name; });

// The optimum row vanishes where the efficiency J KT / (2 pi KQ) is
// stationary along the thrust balance KT = C_T J^4 (no cavitation term):
// check the sign change of f0 brackets the best point of a fine scan.
TEST(SizingEquationsTest, OptimumRowVanishesAtBestEfficiencyAlongThrustBalance) {
  const double coef = 1.2;  // C_T
  const double areaRatio = 0.55;
  // J on the thrust balance for a given P/D, by bisection.
  const auto balanceJ = [&](double pd) {
    double lo = 0.05, hi = pd;
    for (int k = 0; k < 200; ++k) {
      const double mid = 0.5 * (lo + hi);
      double kt = 0;
      CalcBSeriesKT(kt, mid, pd, areaRatio, 4);
      (kt - coef * std::pow(mid, 4) > 0 ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
  };
  double bestEta = -1, bestPD = 0;
  double previousF0 = 0, crossingPD = -1;
  for (double pd = 0.5; pd <= 1.4; pd += 0.0005) {
    const double J = balanceJ(pd);
    double kt = 0, kq = 0;
    CalcBSeriesKT(kt, J, pd, areaRatio, 4);
    CalcBSeriesKQ(kq, J, pd, areaRatio, 4);
    const double eta = J * kt / (2 * M_PI * kq);
    if (eta > bestEta) {
      bestEta = eta;
      bestPD = pd;
    }
    SizingEquationPoint p;
    p.J = J;
    CalcBSeriesKT(p.KT, J, pd, areaRatio, 4, &p.dKT);
    CalcBSeriesKQ(p.KQ, J, pd, areaRatio, 4, &p.dKQ);
    p.areaRatio = areaRatio;
    p.loadCoef = coef;
    const double f0 = BuildSizingEquations(p).residual[0];
    if (pd > 0.5 && crossingPD < 0 && std::signbit(f0) != std::signbit(previousF0)) crossingPD = pd;
    previousF0 = f0;
  }
  ASSERT_GT(bestPD, 0.55);
  ASSERT_LT(bestPD, 1.35);
  EXPECT_NEAR(crossingPD, bestPD, 0.002);
}

// With the diameter kept the optimum row vanishes where the efficiency is
// highest along KT / J^2 = constant (thrust) or KQ / J^3 = constant
// (power), with an area ratio term of any size: a fine scan of the
// efficiency along each curve against the sign change of f0.
TEST(SizingEquationsTest, OptimumRowAtAKeptDiameterVanishesAtBestEfficiencyAlongTheBalance) {
  const double areaRatio = 0.55;
  for (const bool byPower : {false, true}) {
    SCOPED_TRACE(byPower ? "by power" : "by thrust");
    const double level = byPower ? 0.06 : 0.5;  // KQ / J^3 or KT / J^2
    const auto coefficients = [&](double J, double pd, double& kt, double& kq) {
      CalcBSeriesKT(kt, J, pd, areaRatio, 4);
      CalcBSeriesKQ(kq, J, pd, areaRatio, 4);
    };
    const auto balanceJ = [&](double pd) {
      double lo = 0.05, hi = pd;
      for (int k = 0; k < 200; ++k) {
        const double mid = 0.5 * (lo + hi);
        double kt = 0, kq = 0;
        coefficients(mid, pd, kt, kq);
        const double excess = byPower ? kq / (mid * mid * mid) - level : kt / (mid * mid) - level;
        (excess > 0 ? lo : hi) = mid;
      }
      return 0.5 * (lo + hi);
    };
    double bestEta = -1, bestPD = 0;
    double previousF0 = 0, crossingPD = -1;
    for (double pd = 0.5; pd <= 1.2; pd += 0.0005) {
      const double J = balanceJ(pd);
      double kt = 0, kq = 0;
      coefficients(J, pd, kt, kq);
      const double eta = J * kt / (2 * M_PI * kq);
      if (eta > bestEta) {
        bestEta = eta;
        bestPD = pd;
      }
      // C_T J^4 = KT, C_P J^5 = KQ on the curve; the load factor must not
      // enter at a kept diameter.
      const SizingEquations e =
          EquationsAt({J, pd, areaRatio}, byPower, 0.8, 0.2, level / (J * J), true, J);
      const double f0 = e.residual[0];
      if (pd > 0.5 && crossingPD < 0 && std::signbit(f0) != std::signbit(previousF0)) {
        crossingPD = pd;
      }
      previousF0 = f0;
      EXPECT_NEAR(e.residual[1], 0, 1e-9);
    }
    ASSERT_GT(bestPD, 0.55);
    ASSERT_LT(bestPD, 1.15);
    EXPECT_NEAR(crossingPD, bestPD, 0.002);
  }
}

// The dispatch solves exactly the rows in effect for each set of free
// variables and gives 0 for the others.
struct DispatchCase {
  std::string name;
  bool j, pitch, area;
  std::vector<int> rows;
};

class SizingDispatchTest : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(SizingDispatchTest, SolvesRowsInEffect) {
  const DispatchCase& tc = GetParam();
  const SizingMatrix M{{{2.0, -0.7, 0.4}, {0.3, 1.5, -0.9}, {-0.6, 0.2, 1.7}}};
  const SizingVector Y{0.25, -0.4, 0.15};
  SizingVector X{9, 9, 9};
  ASSERT_TRUE(SolveSizingStep(X, Y, M, tc.j, tc.pitch, tc.area));
  const bool free[3] = {tc.j, tc.pitch, tc.area};
  for (int v = 0; v < 3; ++v) {
    if (!free[v]) {
      EXPECT_EQ(X[v], 0.0) << "variable " << v;
    }
  }
  for (int row : tc.rows) {
    const double lhs = M[row][0] * X[0] + M[row][1] * X[1] + M[row][2] * X[2];
    EXPECT_NEAR(lhs, Y[row], 1e-12) << "row " << row;
  }
}

INSTANTIATE_TEST_SUITE_P(
    FreeVariables, SizingDispatchTest,
    ::testing::Values(DispatchCase{"All", true, true, true, {0, 1, 2}},
                      DispatchCase{"JAndPitch", true, true, false, {0, 1}},
                      DispatchCase{"JAndArea", true, false, true, {1, 2}},
                      DispatchCase{"JOnly", true, false, false, {1}},
                      DispatchCase{"PitchAndArea", false, true, true, {1, 2}},
                      DispatchCase{"PitchOnly", false, true, false, {1}},
                      DispatchCase{"AreaOnly", false, false, true, {2}},
                      DispatchCase{"Nothing", false, false, false, {}}),
    [](const auto& info) { return info.param.name; });

// A singular system is reported, never turned into an infinite step.
TEST(SizingDispatchTest, SingularSystemsAreReported) {
  const SizingVector Y{0.25, -0.4, 0.15};
  const struct {
    const char* name;
    bool j, pitch, area;
    SizingMatrix M;
  } cases[] = {
      {"rows 0 and 1 dependent", true, true, false, {{{1, 2, 0.4}, {0.5, 1, 0}, {0.3, 0, 1}}}},
      {"zero pitch derivative of the balance", false, true, false,
       {{{1, 2, 0.4}, {0.5, 0, 0}, {0.3, 0, 1}}}},
      {"zero area derivative of the criterion", false, false, true,
       {{{1, 2, 0.4}, {0.5, 1, 0}, {0.3, 0, 0}}}},
      {"three dependent rows", true, true, true, {{{1, 2, 0.4}, {0.5, 1, 0.2}, {0.3, 0, 1}}}},
  };
  for (const auto& tc : cases) {
    SizingVector X{};
    EXPECT_FALSE(SolveSizingStep(X, Y, tc.M, tc.j, tc.pitch, tc.area)) << tc.name;
  }
}

}  // namespace
}  // namespace varnel
