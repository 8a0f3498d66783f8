// Holtrop's interaction coefficients through the whole interaction step,
// against the method's formulas evaluated by hand here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "PropulsionTestProject.h"
#include "prediction/modMVHullEstimates.h"
#include "prediction/modMVPropulsionInteraction.h"
#include "prediction/modMVResistanceFriction.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

struct Coefficients {
  double w, t, etaR;
  int32_t speedCheck;
};

// Holtrop 1984, written out from the published formulas.
Coefficients HandHoltrop(clsMVHull& hull, clsMVPropeller& propeller, double fn, double rn) {
  const double L = hull.LengthWL(0), B = hull.BeamWLMax(0), T = hull.DraftSubmergedMax(0);
  const double S = hull.WettedSurface(0), XB = hull.XBuoyancyFwdTr(0);
  const double CB = hull.CoefBlock(), CM = hull.CoefAreaSectMax();
  const double CP = std::min(hull.CoefPrismatic(), 0.85);
  const double Cstern = 10 * hull.SternShapeFactor();
  const double lcb = (XB - 0.5 * L) * 100 / L;
  const double D = hull.PropellerDiameterMax(0) > 0 ? hull.PropellerDiameterMax(0) : 0.7 * T;
  const int16_t screws = hull.PropulsorCountPerHull();
  const double areaRatio = propeller.ExpAreaRatio() > 0 ? propeller.ExpAreaRatio() : 0.75;
  const double PD = propeller.PitchMean(0) / propeller.Diameter(0);

  double formFactor = 1, ca = 0;
  if (CalcHoltropFormFactor(formFactor, hull) == 0) formFactor = 1;
  if (CalcHoltropCorrelationAllowance(ca, hull) == 0) ca = 0;
  const double cf = CalcFrictionITTC57(fn < 0.05 ? rn * 0.05 / fn : rn);
  const double CV = formFactor * cf + ca;

  Coefficients c{};
  c.speedCheck = fn < 0.06 ? 0 : fn > 0.8 ? 2 : 1;
  if (screws >= 2) {
    c.w = 0.3095 * CB + 10 * CV * CB - 0.23 * D / std::sqrt(B * T);
    c.t = 0.325 * CB - 0.1885 * D / std::sqrt(B * T);
    c.etaR = 0.9737 + 0.111 * (CP - 0.0225 * lcb) - 0.06325 * PD;
    return c;
  }
  const double TA = T;
  const double c8 = B / TA < 5 ? B * S / (L * D * TA)
                              : S * (7 * B / TA - 25) / (L * D * (B / TA - 3));
  const double c9 = c8 < 28 ? c8 : 32 - 16 / (c8 - 24);
  const double c11 = TA / D < 2 ? TA / D : std::pow(TA / D, 3) / 12 + 4.0 / 3.0;
  const double c19 = CP < 0.7 ? 0.12997 / (0.95 - CB) - 0.11056 / (0.95 - CP)
                              : 0.18567 / (1.3571 - CM) - 0.71276 + 0.38648 * CP;
  const double c20 = 1 + 0.015 * Cstern;
  const double CP1 = std::min(1.45 * CP - 0.315 - 0.0225 * lcb, 0.95);
  c.w = c9 * c20 * CV * L / TA * (0.050776 + 0.93405 * c11 * CV / (1 - CP1)) +
        0.27915 * c20 * std::sqrt(B / (L * (1 - CP1))) + c19 * c20;
  c.t = 0.25014 * std::pow(B / L, 0.28956) * std::pow(std::sqrt(B * T) / D, 0.2624) /
            std::pow(1 - CP + 0.0225 * lcb, 0.01762) +
        0.0015 * Cstern;
  c.etaR = 0.9922 - 0.05908 * areaRatio + 0.07424 * (CP - 0.0225 * lcb);
  return c;
}

struct HoltropCase {
  std::string name;
  double froudeLength;
  std::function<void(ProjectObjects&)> change;
};

void PrintTo(const HoltropCase& c, std::ostream* os) { *os << c.name; }

class HoltropInteraction : public ::testing::TestWithParam<HoltropCase> {};

TEST_P(HoltropInteraction, MatchesTheFormulas) {
  test::ScopedTestServices services;
  ProjectObjects p = test::MakeShipProject();
  GetParam().change(p);
  const double L = p.hull->LengthWL(0);
  const double v = GetParam().froudeLength * std::sqrt(GravityImperial() * L);  // ft/s
  p.speedPerformance->LetCount(1);
  p.speedPerformance->LetSpeed(v, 0, 3);

  ASSERT_EQ(PredictPropulsionInteraction(*p.waterProperties, *p.hull, *p.ittc78Expansion,
                                         *p.propulsion, *p.propeller, *p.speedPerformance),
            1)
      << test::CalcErrorReport();

  const double vs = p.speedPerformance->Speed(0, 3);
  const double fn = vs / std::sqrt(GravityImperial() * L);
  const Coefficients e = HandHoltrop(*p.hull, *p.propeller, fn, vs * L / test::kSeaViscosity);
  const clsMVSpeedPerformance& s = *p.speedPerformance;
  EXPECT_NEAR(s.CoefFroudeLength(0), fn, 1e-12);
  EXPECT_NEAR(s.CoefReynoldsLength(0), vs * L / test::kSeaViscosity, 1);
  EXPECT_NEAR(s.WakeFraction(0), e.w, 1e-9);
  EXPECT_NEAR(s.ThrustDeduction(0), e.t, 1e-9);
  EXPECT_NEAR(s.RelRotEfficiency(0), e.etaR, 1e-9);
  EXPECT_EQ(s.HullPropulsorInteractionSpeedCheck(0), e.speedCheck);
  // Plausible magnitudes for a ship: the formulas are not trivially zero.
  EXPECT_GT(s.WakeFraction(0), 0.05);
  EXPECT_GT(s.ThrustDeduction(0), 0.05);
  EXPECT_GT(s.RelRotEfficiency(0), 0.9);
}

void SetWideFullHull(ProjectObjects& p, double diameterMax) {
  p.hull->LetDraftSubmergedMax(20);  // B/T above 5
  p.hull->LetAreaSectMax(0.98 * 104.99 * 20);
  p.hull->LetDisplacement(29000);  // CP about 0.73
  p.hull->LetPropellerDiameterMax(diameterMax);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HoltropInteraction,
    ::testing::Values(
        HoltropCase{"single screw, fine hull", 0.19, [](ProjectObjects&) {}},
        HoltropCase{"no largest diameter: 0.7 T", 0.19,
                    [](ProjectObjects& p) { p.hull->LetPropellerDiameterMax(0); }},
        HoltropCase{"wide full hull, c8 above 28", 0.15,
                    [](ProjectObjects& p) { SetWideFullHull(p, 14); }},
        HoltropCase{"wide full hull, small propeller: TA/D above 2", 0.15,
                    [](ProjectObjects& p) { SetWideFullHull(p, 8); }},
        HoltropCase{"prismatic 0.9 used as 0.85", 0.12,
                    [](ProjectObjects& p) { p.hull->LetDisplacement(58500); }},
        HoltropCase{"twin screw", 0.25,
                    [](ProjectObjects& p) {
                      p.hull->LetPropulsorCountPerHull(2);
                      p.propeller->LetPitchMean(12);
                    }},
        HoltropCase{"no area ratio: 0.75", 0.25, [](ProjectObjects& p) { p.propeller->LetExpAreaRatio(0); }},
        HoltropCase{"FN 0.055: below range, actual Reynolds number", 0.055, [](ProjectObjects&) {}},
        HoltropCase{"FN 0.04: Reynolds number held at FN 0.05", 0.04, [](ProjectObjects&) {}},
        HoltropCase{"FN 0.8: in range", 0.8, [](ProjectObjects&) {}},
        HoltropCase{"FN 0.81: above range", 0.81, [](ProjectObjects&) {}}));

TEST(HoltropInteractionInputs, PrismaticAboveCapIsUsedAsTheCap) {
  // The hull of the "prismatic 0.9" case really is above the cap.
  ProjectObjects p = test::MakeShipProject();
  p.hull->LetDisplacement(58500);
  EXPECT_GT(p.hull->CoefPrismatic(), 0.87);
}

TEST(HoltropInteractionInputs, ReadsSpeedRowsInOrderAndKeepsThemIndependent) {
  // Three speeds in one call: each row gets the coefficients of its own
  // speed, not those of a neighbour.
  test::ScopedTestServices services;
  ProjectObjects p = test::MakeShipProject();
  test::SetSpeedsKnots(*p.speedPerformance, {5, 15, 25});
  ASSERT_EQ(PredictPropulsionInteraction(*p.waterProperties, *p.hull, *p.ittc78Expansion,
                                         *p.propulsion, *p.propeller, *p.speedPerformance),
            1)
      << test::CalcErrorReport();
  const double L = p.hull->LengthWL(0);
  for (int16_t i = 0; i < 3; ++i) {
    const double vs = p.speedPerformance->Speed(i, 3);
    const Coefficients e = HandHoltrop(*p.hull, *p.propeller, vs / std::sqrt(GravityImperial() * L),
                                       vs * L / test::kSeaViscosity);
    EXPECT_NEAR(p.speedPerformance->WakeFraction(i), e.w, 1e-9) << "row " << i;
    EXPECT_NEAR(p.speedPerformance->ThrustDeduction(i), e.t, 1e-9) << "row " << i;
  }
  EXPECT_EQ(p.speedPerformance->SpeedIndex(), 2);
}

}  // namespace
}  // namespace varnel
