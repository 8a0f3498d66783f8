#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "model/HullTestSupport.h"

namespace varnel {
namespace {

using Coefficient = std::function<double(const clsMVHull&)>;

// A 100 x 16 x 6 m ship of block coefficient 0.6 in water of 1025 kg/m3.
test::LinkedHull ReferenceShip() {
  auto h = test::LinkedHull::Metric(1025);
  clsMVHull& hull = *h.hull;
  hull.LetLengthWL(100);
  hull.LetBeamWLMax(16);
  hull.LetDraftSubmergedMax(6);
  hull.LetDisplacement(5904);  // t: 5760 m3
  hull.LetAreaSectMax(94.08);
  hull.LetAreaWaterplane(1280);
  hull.LetWettedSurface(2500);
  hull.LetXBuoyancyFwdTr(48);
  hull.LetXAreaWaterplaneFwdTr(46);
  hull.LetBulbAreaSect(9.408);
  hull.LetAreaSectAtTr(4.704);
  hull.LetBeamWLAtTr(12);
  hull.LetImmersionDraftAtTr(1.2);
  hull.LetLengthProjPlaningBottom(80);
  hull.LetAreaProjPlaningBottom(1000);
  hull.LetXGravityFwdTr(45);
  return h;
}

TEST(HullCoefficients, ReferenceShipGivesItsCoefficients) {
  auto h = ReferenceShip();
  const double volume = 5760;
  const double cp = volume / (100 * 94.08);
  const struct {
    const char* name;
    Coefficient coefficient;
    double expected;
  } cases[] = {
      {"CB", &clsMVHull::CoefBlock, 0.6},
      {"CP", &clsMVHull::CoefPrismatic, cp},
      {"CVP", &clsMVHull::CoefVerticalPrismatic, 0.75},
      {"CX", &clsMVHull::CoefAreaSectMax, 0.98},
      {"L/B", &clsMVHull::CoefLwlBwlRatio, 6.25},
      {"B/T", &clsMVHull::CoefBwlTvolRatio, 16.0 / 6},
      {"L/T", &clsMVHull::CoefLwlTvolRatio, 100.0 / 6},
      {"Lambda", &clsMVHull::CoefLambda, 1.446 * cp - 0.03 * 6.25},
      {"CWP", &clsMVHull::CoefWaterplane, 0.8},
      {"CWS", &clsMVHull::CoefWettedSurfaceFroudeCWS, 2500 / std::pow(volume, 2.0 / 3)},
      {"CS", &clsMVHull::CoefWettedSurfaceCS, 2500 / std::sqrt(100 * volume)},
      {"ATR/AX", &clsMVHull::CoefAtAxRatio, 0.05},
      {"ABT/AX", &clsMVHull::CoefAbtAxRatio, 0.1},
      {"ABT/AX checked", &clsMVHull::CoefAbulbAxRatio, 0.1},
      {"BT/BX", &clsMVHull::CoefBtBxRatio, 0.75},
      {"TTR/T", &clsMVHull::CoefTtTvolRatio, 0.2},
      {"CVOL", &clsMVHull::CoefLwlVol, 100 / std::cbrt(volume)},
      {"VOLB", &clsMVHull::CoefVolBwl, volume / (16.0 * 16 * 16)},
      {"CVOLp", &clsMVHull::CoefLpVol, 80 / std::cbrt(volume)},
      {"XCB/L", &clsMVHull::CoefLCBLwlRatio, 0.48},
      {"XCF/L", &clsMVHull::CoefLCFLwlRatio, 0.46},
      {"XCG/Lp", &clsMVHull::CoefLCGLpRatio, 45.0 / 80},
      {"Ap/Vol", &clsMVHull::CoefApVolRatio, 1000 / std::pow(volume, 2.0 / 3)},
      {"Lp2/Ap", &clsMVHull::CoefLpApRatio, 6.4},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(c.coefficient(*h.hull), c.expected, std::abs(c.expected) * 1e-8) << c.name;
  }
  // A monohull has no demihull spacing: the only item recorded.
  EXPECT_EQ(h.hull->CoefSLwlRatio(), 0);
  EXPECT_EQ(h.hull->Errors(), "\tS/LWL ratio\r\n");
  EXPECT_EQ(h.hull->CoefBlockFormatted(), "0.600");
  EXPECT_EQ(h.hull->CoefLwlBwlRatioFormatted(), "6.250");
}

TEST(HullCoefficients, MissingInputsGiveZeroAndRecordWhereZeroIsOutOfRange) {
  const struct {
    const char* name;
    Coefficient coefficient;
    const char* item;
    bool recorded = true;  // false: 0 is accepted
  } cases[] = {
      {"CB", &clsMVHull::CoefBlock, "CB coefficient"},
      {"CP", &clsMVHull::CoefPrismatic, "CP coefficient"},
      {"CVP", &clsMVHull::CoefVerticalPrismatic, "CVP coefficient"},
      {"CX", &clsMVHull::CoefAreaSectMax, "CX"},
      {"L/B", &clsMVHull::CoefLwlBwlRatio, "LWL/BWL"},
      {"B/T", &clsMVHull::CoefBwlTvolRatio, "BWL/T"},
      {"L/T", &clsMVHull::CoefLwlTvolRatio, "LWL/T ratio"},
      {"S/L", &clsMVHull::CoefSLwlRatio, "S/LWL ratio"},
      {"Lambda", &clsMVHull::CoefLambda, "Lambda coefficient"},
      {"CWP", &clsMVHull::CoefWaterplane, "CWP"},
      {"CWS", &clsMVHull::CoefWettedSurfaceFroudeCWS, "CWS"},
      {"CS", &clsMVHull::CoefWettedSurfaceCS, "CS"},
      {"ATR/AX", &clsMVHull::CoefAtAxRatio, "ATR/AX", false},
      {"ABT/AX", &clsMVHull::CoefAbtAxRatio, "ABT/AX", false},
      {"BT/BX", &clsMVHull::CoefBtBxRatio, "BT/BWL ratio", false},
      {"TTR/T", &clsMVHull::CoefTtTvolRatio, "TTR/T ratio", false},
      {"CVOL", &clsMVHull::CoefLwlVol, "CVOL coefficient"},
      {"VOLB", &clsMVHull::CoefVolBwl, "VOLB coefficient"},
      {"CVOLp", &clsMVHull::CoefLpVol, "CVOLp coefficient"},
      {"XCB/L", &clsMVHull::CoefLCBLwlRatio, "XCB/LWL ratio"},
      {"XCF/L", &clsMVHull::CoefLCFLwlRatio, "XCF/LWL ratio"},
      {"XCG/Lp", &clsMVHull::CoefLCGLpRatio, "XCG/Lp ratio"},
      {"Ap/Vol", &clsMVHull::CoefApVolRatio, "Ap:Vol ratio"},
      {"Lp2/Ap", &clsMVHull::CoefLpApRatio, "Lp:Ap ratio"},
      {"ABT/AX checked", &clsMVHull::CoefAbulbAxRatio, "ABT/AX ratio", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto h = test::LinkedHull::Metric();
    EXPECT_EQ(c.coefficient(*h.hull), 0);
    const std::string errors = h.hull->Errors();
    EXPECT_EQ(errors.find(c.item) != std::string::npos, c.recorded) << errors;
  }
  auto h = test::LinkedHull::Metric();
  EXPECT_EQ(h.hull->CoefBlockFormatted(), "0.000");
  EXPECT_NE(h.hull->Errors().find("\tDisplacement\r\n"), std::string::npos);
}

TEST(HullCoefficients, WaterWithoutDensityNeverGivesAnInfinity) {
  auto h = ReferenceShip();
  h.water->LetDensity(0);
  const Coefficient divided[] = {&clsMVHull::CoefWettedSurfaceFroudeCWS,
                                 &clsMVHull::CoefWettedSurfaceCS, &clsMVHull::CoefApVolRatio,
                                 &clsMVHull::CoefLwlVol, &clsMVHull::CoefLpVol,
                                 &clsMVHull::CoefBlock, &clsMVHull::CoefVolBpx};
  for (const auto& coefficient : divided) EXPECT_EQ(coefficient(*h.hull), 0);
}

TEST(HullCoefficients, BoundsOfTheAcceptedRanges) {
  test::LinkedHull h;  // feet: the inputs pass unconverted
  clsMVHull& hull = *h.hull;
  hull.LetLengthWL(100);
  hull.LetAreaSectMax(10);
  const struct {
    double transomArea;
    bool recorded;
  } transom[] = {{11, false}, {12, true}, {0, false}};
  for (const auto& t : transom) {
    hull.LetAreaSectAtTr(t.transomArea);
    EXPECT_DOUBLE_EQ(hull.CoefAtAxRatio(), t.transomArea / 10);
    EXPECT_EQ(hull.ErrorsFound(), t.recorded) << t.transomArea;
    hull.ClearErrorStack();
  }
  const struct {
    double xcb;
    bool recorded;
  } centre[] = {{100, false}, {100.5, true}, {0, true}};
  for (const auto& c : centre) {
    hull.LetXBuoyancyFwdTr(c.xcb);
    hull.CoefLCBLwlRatio();
    EXPECT_EQ(hull.Errors().find("XCB/LWL ratio") != std::string::npos, c.recorded) << c.xcb;
  }

  auto ship = ReferenceShip();
  ship.hull->LetDisplacement(5904 * 2);  // CB 1.2: returned, and recorded
  EXPECT_NEAR(ship.hull->CoefBlock(), 1.2, 1e-8);
  EXPECT_EQ(ship.hull->Errors(), "\tCB coefficient\r\n");
}

TEST(HullCoefficients, LambdaMayComeOutNegative) {
  auto h = test::LinkedHull::Metric(1025);
  clsMVHull& hull = *h.hull;
  hull.LetLengthWL(100);
  hull.LetBeamWLMax(4);
  hull.LetDraftSubmergedMax(2);
  hull.LetAreaSectMax(6);
  hull.LetDisplacement(307.5);  // 300 m3: CP 0.5, L/B 25
  EXPECT_NEAR(hull.CoefLambda(), -0.027, 1e-8);
  EXPECT_EQ(hull.Errors(), "\tLambda coefficient\r\n");
}

TEST(HullCoefficients, BulbRatioIsCheckedOnlyForTheMethodChecks) {
  auto h = ReferenceShip();
  h.hull->LetBulbAreaSect(120);
  EXPECT_NEAR(h.hull->CoefAbtAxRatio(), 120 / 94.08, 1e-8);
  EXPECT_FALSE(h.hull->ErrorsFound());
  EXPECT_NEAR(h.hull->CoefAbulbAxRatio(), 120 / 94.08, 1e-8);
  EXPECT_EQ(h.hull->Errors(), "\tABT/AX ratio\r\n");
}

}  // namespace
}  // namespace varnel
