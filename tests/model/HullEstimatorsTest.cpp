#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "model/HullTestSupport.h"

namespace varnel {
namespace {

using Estimator = std::function<double(const clsMVHull&, double)>;

TEST(HullEstimators, BlockCoefficientGivesTheDisplacementBack) {
  // 50 x 10 x 2 m in water of 1000 kg/m3, long tons: 500 t of water.
  auto h = test::LinkedHull::Metric(1000);
  h.units->LetWeightIndex(0);
  clsMVHull& hull = *h.hull;
  hull.LetLengthWL(50);
  hull.LetBeamWLMax(10);
  hull.LetDraftSubmergedMax(2);
  const double displacement = hull.GetDisplacementFromCb(0.5);
  EXPECT_EQ(displacement, 492.103);
  EXPECT_FALSE(hull.ErrorsFound());
  hull.LetDisplacement(displacement);
  EXPECT_NEAR(hull.CoefBlock(), 0.5, 5e-7);

  h.units->LetWeightIndex(1);
  EXPECT_EQ(hull.GetDisplacementFromCb(0.5), 500);
  // The upper bound of the block coefficient is the only range checked.
  EXPECT_EQ(hull.GetDisplacementFromCb(1.1), 1100);
  EXPECT_EQ(hull.Errors(), "\tCB coefficient\r\n");
  hull.GetDisplacementFromCb(1.09);
  EXPECT_EQ(hull.Errors(), "");
}

TEST(HullEstimators, EachGivesTheDimensionOfItsCoefficient) {
  auto h = test::LinkedHull::Metric(1025);
  clsMVHull& hull = *h.hull;
  hull.LetLengthWL(100);
  hull.LetBeamWLMax(16);
  hull.LetDraftSubmergedMax(6);
  hull.LetDisplacement(5904);  // 5760 m3
  hull.LetAreaSectMax(94.08);
  hull.LetLengthProjPlaningBottom(80);
  const struct {
    const char* name;
    Estimator estimate;
    double argument;
    double expected;
  } cases[] = {
      {"B from L/B", &clsMVHull::GetBeamWLMaxFromLBRatio, 3, 33.3333},
      {"T from B/T", &clsMVHull::GetDraftSubmergedMaxFromBTRatio, 2.5, 6.4},
      {"S from S/L", &clsMVHull::GetDemihullSpacingFromSLRatio, 0.2, 20},
      {"XCB", &clsMVHull::GetXBuoyancyFwdTrFromLCBLRatio, 0.48, 48},
      {"XCF", &clsMVHull::GetXWaterplaneFwdTrFromLCFLRatio, 0.46, 46},
      {"ABT", &clsMVHull::GetBulbAreaSectFromAbtAxRatio, 0.1, 9.408},
      {"ATR", &clsMVHull::GetAreaSectAtTrFromAtAxRatio, 0.05, 4.704},
      {"AX", &clsMVHull::GetMaxSectionAreaFromCx, 0.98, 94.08},
      {"AWP", &clsMVHull::GetWaterplaneAreaFromCw, 0.8, 1280},
      {"XCG", &clsMVHull::GetXGravityFwdTrFromLCGLPRatio, 0.5625, 45},
      {"S from CS", &clsMVHull::GetWettedSurfaceFromCoefCS, 2500 / std::sqrt(576000.0), 2500},
      {"displacement from CVOL", &clsMVHull::GetDisplacementFromCvol,
       100 / std::cbrt(5760.0), 5904},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.estimate(hull, c.argument), c.expected) << c.name;
  }
  EXPECT_NEAR(hull.GetCoefCSFromWettedSurface(2500), 2500 / std::sqrt(576000.0), 1e-9);
  EXPECT_FALSE(hull.ErrorsFound());
}

TEST(HullEstimators, ZeroArgumentGivesZeroAndTheEstimatorsItem) {
  auto h = test::LinkedHull::Metric(1025);
  clsMVHull& hull = *h.hull;
  hull.LetLengthWL(100);
  hull.LetBeamWLMax(16);
  hull.LetDraftSubmergedMax(6);
  hull.LetDisplacement(5904);
  hull.LetAreaSectMax(94.08);
  hull.LetLengthProjPlaningBottom(80);
  const struct {
    const char* name;
    Estimator estimate;
    const char* item;  // nullptr: none
  } cases[] = {
      {"Cb", &clsMVHull::GetDisplacementFromCb, "CB coefficient"},
      {"Cvol", &clsMVHull::GetDisplacementFromCvol, nullptr},
      {"CS", &clsMVHull::GetWettedSurfaceFromCoefCS, "CS coefficient"},
      {"L/B", &clsMVHull::GetBeamWLMaxFromLBRatio, "LWL/BWL ratio"},
      {"B/T", &clsMVHull::GetDraftSubmergedMaxFromBTRatio, "BWL/T ratio"},
      {"S/L", &clsMVHull::GetDemihullSpacingFromSLRatio, "S/LWL ratio"},
      {"XCB", &clsMVHull::GetXBuoyancyFwdTrFromLCBLRatio, "XCB/LWL ratio"},
      {"XCF", &clsMVHull::GetXWaterplaneFwdTrFromLCFLRatio, "XCF/LWL ratio"},
      {"ABT", &clsMVHull::GetBulbAreaSectFromAbtAxRatio, nullptr},
      {"ATR", &clsMVHull::GetAreaSectAtTrFromAtAxRatio, "AT/AX ratio"},
      {"CX", &clsMVHull::GetMaxSectionAreaFromCx, "Max sectional area coef"},
      {"CW", &clsMVHull::GetWaterplaneAreaFromCw, "Waterplane coef"},
      {"CS back",
       [](const clsMVHull& hull, double s) { return hull.GetCoefCSFromWettedSurface(s); },
       "Wetted surface and coefficient"},
      {"XCG", &clsMVHull::GetXGravityFwdTrFromLCGLPRatio, "XCG/LP ratio"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.estimate(hull, 0), 0) << c.name;
    EXPECT_EQ(hull.Errors(), c.item ? "\t" + std::string(c.item) + "\r\n" : "") << c.name;
  }
}

TEST(HullEstimators, MissingDimensionsGiveZero) {
  auto h = test::LinkedHull::Metric(1025);
  clsMVHull& hull = *h.hull;
  EXPECT_EQ(hull.GetDisplacementFromCvol(6), 0);
  EXPECT_EQ(hull.Errors(), "\tLength on waterline\r\n");
  EXPECT_EQ(hull.GetXGravityFwdTrFromLCGLPRatio(0.4), 0);
  EXPECT_EQ(hull.Errors(), "\tLength of projected planing area\r\n\tXCG/LP ratio\r\n");
}

TEST(HullEstimators, ResultsAreInTheCurrentUnitsWhateverTheSystem) {
  // The same ship in metres and in feet.
  auto metric = test::LinkedHull::Metric(1025);
  test::LinkedHull imperial;
  imperial.water->LetDensity(1025 / 515.3788);
  for (auto* h : {&metric, &imperial}) {
    const bool feet = h->units->LengthIndex() == 0;
    const double m = feet ? 1 / 0.3048 : 1;
    h->hull->LetLengthWL(100 * m);
    h->hull->LetBeamWLMax(16 * m);
    h->hull->LetDraftSubmergedMax(6 * m);
    h->hull->LetDisplacement(5904, 1);
  }
  const double csMetric = metric.hull->GetCoefCSFromWettedSurface(2500);
  const double csImperial = imperial.hull->GetCoefCSFromWettedSurface(2500 / (0.3048 * 0.3048));
  EXPECT_NEAR(csMetric, csImperial, 1e-8);
  EXPECT_EQ(imperial.hull->GetBeamWLMaxFromLBRatio(6.25), 52.4934);  // ft, 6 digits
  EXPECT_EQ(imperial.hull->GetMaxSectionAreaFromCx(0.98), 1012.67);  // ft2
  EXPECT_NEAR(imperial.hull->GetDisplacementFromCb(0.6), 5904 / 1.0160469088, 1e-2);  // LT
}

}  // namespace
}  // namespace varnel
