#include <gtest/gtest.h>

#include <cmath>

#include "core/modMVAllData.h"
#include "model/HullTestSupport.h"

namespace varnel {
namespace {

// Aft station at 2 (chine beam 3, deadrise 20), forward station at 6
// (chine beam 2, deadrise 30); feet throughout.
test::LinkedHull TwoStations() {
  SetGlobalConstants();
  test::LinkedHull h;
  clsMVHull& hull = *h.hull;
  hull.LetAftStationXPositionFwdTr(2);
  hull.LetAftStationChineBeam(3);
  hull.LetAftStationAngleDeadriseDeg(20);
  hull.LetAftStationZChineHeightBelowWL(1.0);
  hull.LetFwdStationXPositionFwdTr(6);
  hull.LetFwdStationChineBeam(2);
  hull.LetFwdStationAngleDeadriseDeg(30);
  hull.LetFwdStationZChineHeightBelowWL(0.5);
  return h;
}

TEST(HullPlaning, EffectiveValuesBetweenTheStations) {
  auto h = TwoStations();
  const struct {
    double x, beam, deadrise, chineHeight;
  } cases[] = {
      {4, 2.5, 25, 0.75},
      {0, 3.5, 15, 1.25},  // aft of the aft station the lines run on
      {6, 3, 30, 0.5},     // at and forward of the forward station the larger beam
      {10, 3, 40, 0},      // the deadrise and height lines run on forward
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(h.hull->CalcEffectiveChineBeam(c.x, -1), c.beam) << c.x;
    EXPECT_DOUBLE_EQ(h.hull->CalcEffectiveAngleDeadriseDeg(c.x, -1), c.deadrise) << c.x;
    EXPECT_DOUBLE_EQ(h.hull->CalcEffectiveZChineHeightBelowWL(c.x, -1), c.chineHeight) << c.x;
  }
  // X and the result in metres.
  EXPECT_NEAR(h.hull->CalcEffectiveChineBeam(4 * 0.3048, 1), 2.5 * 0.3048, 1e-9);
  EXPECT_EQ(h.hull->EffectiveChineBeamSymbol(), "BPX");
  EXPECT_FALSE(h.hull->ErrorsFound());
}

TEST(HullPlaning, WithoutAnAftStationTheForwardOneHoldsEverywhere) {
  auto h = TwoStations();
  h.hull->LetAftStationChineBeam(0);
  for (const double x : {0.0, 4.0, 10.0}) {
    EXPECT_EQ(h.hull->CalcEffectiveChineBeam(x, -1), 2);
    EXPECT_EQ(h.hull->CalcEffectiveAngleDeadriseDeg(x, -1), 30);
    EXPECT_EQ(h.hull->CalcEffectiveZChineHeightBelowWL(x, -1), 0.5);
  }
  EXPECT_EQ(h.hull->CalcEffectiveChineWarpDeg(), 0);
  EXPECT_EQ(h.hull->CalcStaticEffectiveBaselineTrimAngleDeg(), 0);

  // Both stations at one place: no division, the forward beam aft of it.
  auto same = TwoStations();
  same.hull->LetAftStationXPositionFwdTr(6);
  EXPECT_EQ(same.hull->CalcEffectiveChineWarpDeg(), 0);
  EXPECT_EQ(same.hull->CalcStaticEffectiveBaselineTrimAngleDeg(), 0);
  EXPECT_EQ(same.hull->CalcEffectiveChineBeam(4, -1), 2);
  EXPECT_EQ(same.hull->CalcEffectiveChineBeam(6, -1), 3);
}

TEST(HullPlaning, WarpAndTrimFollowTheKeelLine) {
  auto h = TwoStations();
  clsMVHull& hull = *h.hull;
  // Flat bottoms: no warp; the keel 1 ft deeper over 4 ft aft.
  hull.LetAftStationAngleDeadriseDeg(0);
  hull.LetFwdStationAngleDeadriseDeg(0);
  hull.LetAftStationZChineHeightBelowWL(1.5);
  EXPECT_EQ(hull.CalcEffectiveChineWarpDeg(), 0);
  EXPECT_NEAR(hull.CalcStaticEffectiveBaselineTrimAngleDeg(), std::atan(0.25) * 180 / M_PI, 1e-7);
  // A forward rise of 1 ft (beam 2 at 45 degrees) over 1 ft: 45 degrees of
  // warp; the keel 1 ft deeper forward is a trim by the bow.
  hull.LetAftStationXPositionFwdTr(5);
  hull.LetFwdStationAngleDeadriseDeg(45);
  hull.LetAftStationZChineHeightBelowWL(0.5);
  EXPECT_NEAR(hull.CalcEffectiveChineWarpDeg(), 45, 1e-7);
  EXPECT_NEAR(hull.CalcStaticEffectiveBaselineTrimAngleDeg(), -45, 1e-7);
  // The stored warp is a value of its own.
  EXPECT_EQ(hull.EffectiveChineWarpDeg(), 0);
}

TEST(HullPlaning, PlaningCoefficientsAtTheCentreOfGravity) {
  auto h = TwoStations();
  clsMVHull& hull = *h.hull;
  h.water->LetDensity(1.9905);
  hull.LetDisplacement(1);
  hull.LetXGravityFwdTr(4);  // effective chine beam 2.5
  hull.LetLengthProjPlaningBottom(8);
  EXPECT_NEAR(hull.CoefVolBpx(), hull.DisplacementVolume(0) / std::pow(2.5, 3), 1e-9);
  EXPECT_DOUBLE_EQ(hull.CoefLCGBpRatio(), 1.6);
  EXPECT_DOUBLE_EQ(hull.CoefLpBpxRatio(), 3.2);
  EXPECT_FALSE(hull.ErrorsFound());

  test::LinkedHull bare;
  EXPECT_EQ(bare.hull->CoefVolBpx(), 0);
  const std::string errors = bare.hull->Errors();
  EXPECT_NE(errors.find("\tVOLBp coefficient\r\n"), std::string::npos);
  EXPECT_NE(errors.find("\tChine beam at fwd station\r\n"), std::string::npos);
  EXPECT_EQ(bare.hull->CoefLCGBpRatio(), 0);
  EXPECT_EQ(bare.hull->CoefLpBpxRatio(), 0);
  EXPECT_NE(bare.hull->Errors().find("LP/BPX ratio"), std::string::npos);
}

TEST(HullPlaning, ShapeCoefficients) {
  const struct {
    double factor, harvald, holtrop;
  } cases[] = {{-1, -3, -10}, {0, 0, 0}, {1, 3, 10}};
  for (const auto& c : cases) {
    clsMVHull hull;
    hull.LetSternShapeFactor(c.factor);
    hull.LetBowShapeFactor(-c.factor);
    EXPECT_EQ(hull.CalcHoltropSternCoef(), c.holtrop);
    EXPECT_EQ(hull.CalcHarvaldSternCoef(), c.harvald);
    EXPECT_EQ(hull.CalcHarvaldBowCoef(), -c.harvald);
  }
}

}  // namespace
}  // namespace varnel
