#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "ResistanceTestSupport.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "prediction/modMVResistanceHoltrop.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

using test::Close;
using test::HoltropReference;
using test::ShipData;

struct Variant {
  const char* name;
  ShipData ship;
};

// Hulls chosen so that every branch of the hull terms is taken: slender and
// full, L/B below 2.6, with and without bulb and transom.
std::vector<Variant> Variants() {
  std::vector<Variant> v;
  v.push_back({"cargo ship with bulb and transom", ShipData()});
  ShipData slender;  // B/L 0.1, L^3/volume above 1726.91, no bulb, no transom
  slender.lengthWL = 400, slender.beam = 40, slender.draft = 8, slender.displacementLT = 1000;
  slender.wettedSurface = 13000, slender.areaSectMax = 256, slender.areaWaterplane = 11200;
  slender.xBuoyancyFwdTr = 190, slender.bulbArea = 0, slender.bulbCentroidBelowWL = 0;
  slender.transomArea = 0, slender.halfEntranceDeg = 10, slender.sternShapeFactor = 0;
  v.push_back({"slender hull", slender});
  ShipData full;  // L/B 2 (taken as 2.6), CP above 0.8
  full.lengthWL = 100, full.beam = 50, full.draft = 15, full.displacementLT = 1822;
  full.wettedSurface = 9000, full.areaSectMax = 742.5, full.areaWaterplane = 4600;
  full.xBuoyancyFwdTr = 52, full.bulbArea = 0, full.bulbCentroidBelowWL = 0;
  full.transomArea = 20, full.halfEntranceDeg = 45, full.sternShapeFactor = -1;
  v.push_back({"short full hull", full});
  ShipData middle;  // L^3/volume between 512 and 1726.91
  middle.lengthWL = 400, middle.beam = 50, middle.draft = 16, middle.displacementLT = 1830;
  middle.wettedSurface = 22000, middle.areaSectMax = 480, middle.areaWaterplane = 14000;
  middle.xBuoyancyFwdTr = 195, middle.bulbArea = 15, middle.bulbCentroidBelowWL = 10;
  middle.transomArea = 10, middle.halfEntranceDeg = 15, middle.sternShapeFactor = 0.5;
  v.push_back({"middle slenderness", middle});
  return v;
}

class HoltropResistance : public ::testing::Test {
 protected:
  void SetUp() override { SetCalcTask("test"); }
  test::ScopedTestServices services;
};

TEST_F(HoltropResistance, HullTermsMatchTheFormulas) {
  for (const Variant& variant : Variants()) {
    ProjectObjects p = test::MakeResistanceProject(variant.ship);
    const HoltropReference ref(*p.hull);
    HoltropHullForm form;
    ASSERT_TRUE(PrepareHoltropHull(form, *p.hull)) << variant.name << GetCalcErrorMessage();
    SCOPED_TRACE(variant.name);
    EXPECT_TRUE(Close(form.lengthBeamRatio, ref.LB));
    EXPECT_TRUE(Close(form.formFactor, ref.k1));
    EXPECT_TRUE(Close(form.c1, ref.c1));
    EXPECT_TRUE(Close(form.c2, ref.c2));
    EXPECT_TRUE(Close(form.c3, ref.c3));
    EXPECT_TRUE(Close(form.c5, ref.c5));
    EXPECT_TRUE(Close(form.c7, ref.c7));
    EXPECT_TRUE(Close(form.c15, ref.c15));
    EXPECT_TRUE(Close(form.c16, ref.c16));
    EXPECT_TRUE(Close(form.c17, ref.c17));
    EXPECT_TRUE(Close(form.m1, ref.m1));
    EXPECT_TRUE(Close(form.m3, ref.m3));
    EXPECT_TRUE(Close(form.lambda, ref.lambda));
    EXPECT_TRUE(form.failureBeforeWaves.empty());
    EXPECT_TRUE(form.failureAfterWaves.empty());
  }
}

TEST_F(HoltropResistance, ModelCtMatchesTheFormulasOverTheSpeedRange) {
  // Below the lowest Froude number (scaled), below 0.4, the band edges, in
  // the band (spline), above 0.55 and above the range.
  const double froudeNumbers[] = {0.03,  0.05, 0.2,  0.399, 0.4, 0.43,
                                  0.475, 0.52, 0.55, 0.56,  0.7, 0.85};
  for (const Variant& variant : Variants()) {
    ProjectObjects p = test::MakeResistanceProject(variant.ship);
    const HoltropReference ref(*p.hull);
    HoltropHullForm form;
    ASSERT_TRUE(PrepareHoltropHull(form, *p.hull));
    for (const double fn : froudeNumbers) {
      SCOPED_TRACE(std::string(variant.name) + ", FN " + std::to_string(fn));
      const HoltropReference::Point expected = ref.At(fn);
      double ctm = -1, lm = -1;
      int32_t check = -1;
      HoltropSpeedTerms terms;
      ASSERT_EQ(EvaluateHoltropCt(ctm, lm, check, form, fn, &terms), 1) << GetCalcErrorMessage();
      EXPECT_EQ(check, expected.check);
      EXPECT_EQ(lm, 20.0);
      EXPECT_TRUE(Close(terms.modelFriction, expected.cfm));
      EXPECT_TRUE(Close(terms.m4, expected.m4));
      EXPECT_TRUE(Close(terms.waveResistance, expected.rw));
      EXPECT_TRUE(Close(terms.bulbResistance, expected.rb));
      EXPECT_TRUE(Close(terms.transomResistance, expected.rtr));
      EXPECT_TRUE(Close(terms.residuary, expected.ctr));
      EXPECT_TRUE(Close(ctm, expected.ctm));

      // The one-speed procedure reads the hull itself and agrees.
      double ctmOnce = -1, lmOnce = -1;
      int32_t checkOnce = -1;
      ASSERT_EQ(CalcHoltropCt(ctmOnce, lmOnce, checkOnce, *p.hull, fn), 1);
      EXPECT_EQ(ctmOnce, ctm);
      EXPECT_EQ(checkOnce, check);
    }
  }
}

TEST_F(HoltropResistance, BulbAndTransomTermsVanishWhereTheyShould) {
  ProjectObjects p = test::MakeResistanceProject();
  p.hull->LetAreaSectAtTr(0.01, 0);  // a transom that runs dry at any real speed
  HoltropHullForm form;
  ASSERT_TRUE(PrepareHoltropHull(form, *p.hull));
  double ctm = 0, lm = 0;
  int32_t check = 0;
  HoltropSpeedTerms terms;
  ASSERT_EQ(EvaluateHoltropCt(ctm, lm, check, form, 0.3, &terms), 1);
  EXPECT_EQ(terms.transomResistance, 0.0);
  EXPECT_GT(terms.bulbResistance, 0.0);

  p.hull->LetBulbAreaSect(0, 0);
  HoltropHullForm noBulb;
  ASSERT_TRUE(PrepareHoltropHull(noBulb, *p.hull));
  EXPECT_EQ(noBulb.c2, 1.0);
  ASSERT_EQ(EvaluateHoltropCt(ctm, lm, check, noBulb, 0.3, &terms), 1);
  EXPECT_EQ(terms.bulbResistance, 0.0);
}

TEST_F(HoltropResistance, FullHullTermKeepsAShortRunPositive) {
  // CP 0.95 with the centre of buoyancy 3 per cent aft: 1 - CP + 0.06 CP lcb
  // / (4 CP - 1) is negative, the full-hull term 0.4 (CP - 0.9) makes it positive.
  ShipData full;
  full.lengthWL = 100, full.beam = 20, full.draft = 8, full.displacementLT = 430;
  full.wettedSurface = 3000, full.areaWaterplane = 1940, full.xBuoyancyFwdTr = 47;
  full.bulbArea = 0, full.transomArea = 0, full.halfEntranceDeg = 40;
  ProjectObjects p = test::MakeResistanceProject(full);
  p.hull->LetAreaSectMax(p.hull->DisplacementVolume(0) / (0.95 * 100.0), 0);
  const double cp = p.hull->CoefPrismatic();
  ASSERT_NEAR(cp, 0.95, 1e-6);
  p.hull->ClearErrorStack();

  HoltropHullForm form;
  ASSERT_TRUE(PrepareHoltropHull(form, *p.hull));
  const double lcb = -3.0;
  EXPECT_LT(1 - cp + 0.06 * cp * lcb / (4 * cp - 1), 0.0);
  EXPECT_TRUE(Close(form.lengthOfRunRatio,
                    1 - cp + 0.4 * (cp - 0.9) + 0.06 * cp * lcb / (4 * cp - 1), 1e-6));
  double ctm = 0, lm = 0;
  int32_t check = 0;
  EXPECT_EQ(EvaluateHoltropCt(ctm, lm, check, form, 0.15), 1) << GetCalcErrorMessage();
}

// Lengthens the hull and sets its maximum section area so that the
// prismatic coefficient is exactly 0.25, where the length of run divides by
// zero.
void MakePrismaticExactlyQuarter(clsMVHull& hull) {
  hull.Units()->LetSigDigits(-1);  // no rounding between the stored and the read value
  hull.LetLengthWL(1000, 0);
  const double volume = hull.DisplacementVolume(0);
  double area = 4.0 * volume / hull.LengthWL(0);
  for (int step = 0; step < 64; ++step) {
    hull.LetAreaSectMax(area, -1);
    if (hull.CoefPrismatic() == 0.25) break;
    area = std::nextafter(area, hull.CoefPrismatic() > 0.25 ? 1e300 : 0.0);
  }
  hull.ClearErrorStack();
  ASSERT_EQ(hull.CoefPrismatic(), 0.25);
  hull.ClearErrorStack();
}

TEST_F(HoltropResistance, RefusesTermsTheHullOrSpeedCannotGive) {
  struct Case {
    const char* name;
    std::function<void(clsMVHull&)> change;
    double froudeNumber;
    const char* message;
    bool atSpeed;  // written with the speed; the speed check is then already written
  };
  const Case cases[] = {
      {"prismatic below 0.25", [](clsMVHull& h) { h.LetLengthWL(1000, 0); }, 0.2,
       "Holtrop coef dblCoefPrismatic", true},
      {"prismatic exactly 0.25", MakePrismaticExactlyQuarter, 0.2, "Holtrop coef dblCoefPrismatic",
       true},
      {"half entrance angle of 90 degrees", [](clsMVHull& h) { h.LetAngleHalfEntDeg(90); }, 0.2,
       "Holtrop coef C1", true},
      {"half entrance angle above 90 degrees", [](clsMVHull& h) { h.LetAngleHalfEntDeg(120); }, 0.2,
       "Holtrop coef C1", true},
      {"bulb above its immersion",
       [](clsMVHull& h) {
         h.LetBulbAreaSect(400, 0);
         h.LetZBulbAreaSectBelowWL(0, 0);
       },
       0.1, "Holtrop bulb centroid coef", true},
      {"far aft centre of buoyancy", [](clsMVHull& h) { h.LetXBuoyancyFwdTr(1, 0); }, 0.2,
       "Holtrop length of run ratio", true},
      {"no waterline length", [](clsMVHull& h) { h.LetLengthWL(0, 0); }, 0.2, "Length on waterline",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectObjects p = test::MakeResistanceProject();
    c.change(*p.hull);
    p.hull->ClearErrorStack();
    SetCalcTask("test");
    double ctm = -7, lm = -7;
    int32_t check = -7;
    EXPECT_EQ(CalcHoltropCt(ctm, lm, check, *p.hull, c.froudeNumber), 0);
    EXPECT_EQ(ctm, -7.0);
    EXPECT_EQ(lm, c.atSpeed ? 20.0 : -7.0);
    EXPECT_EQ(check, c.atSpeed ? 1 : -7);
    ASSERT_TRUE(CompileCalcErrorMessage());
    const std::string report = GetCalcErrorMessage();
    EXPECT_NE(report.find(c.message), std::string::npos) << report;
    // Reported under the method's own task, not the form factor's.
    EXPECT_EQ(report.rfind("\tHoltrop bare-hull drag\r\n", 0), 0u) << report;
    EXPECT_EQ(report.find("Speed:") != std::string::npos, c.atSpeed) << report;
  }
}

TEST(HoltropSpeedCheck, MarksTheMethodsRange) {
  EXPECT_EQ(HoltropSpeedCheck(0.0599), 0);
  EXPECT_EQ(HoltropSpeedCheck(0.06), 1);
  EXPECT_EQ(HoltropSpeedCheck(0.8), 1);
  EXPECT_EQ(HoltropSpeedCheck(0.8001), 2);
}

}  // namespace
}  // namespace varnel
