#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "ResistanceTestSupport.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "prediction/modMVResistanceAppendage.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

using test::Close;

// One speed whose hull results the appendage methods read: 10 ft/s, a
// Reynolds number, a correlation allowance and a bare-hull drag of 1000 lbf.
class AppendageDrag : public ::testing::Test {
 protected:
  AppendageDrag() : p(test::MakeResistanceProject()) {
    test::SetSpeeds(*p.speedPerformance, {10.0});
    p.speedPerformance->LetCoefReynoldsLength(rn, 0);
    p.speedPerformance->LetCoefDragBareHullCorrAllowance(ca, 0);
    p.speedPerformance->LetDragBareHullIndividual(1000.0, 0, 0);
    SetCalcTask("test");
  }
  int32_t Drag(double& drag, int32_t method) {
    p.resistance->LetAppendageDragMethod(method);
    return CalcAppendageDrag(drag, *p.waterProperties, *p.hull, *p.appendage, *p.ittc78Expansion,
                             *p.resistance, *p.speedPerformance, 0);
  }
  // Two propulsors with shafts, bossings and struts, and some of every
  // other kind.
  void FitEveryKind() {
    clsMVAppendage& a = *p.appendage;
    a.LetPropulsorCountPerHull(2);
    a.LetAngleShaftDeg(10);
    a.LetShaftWettedSurface(30, 0);
    a.LetShaftStrutBossingWettedSurface(4, 0);
    a.LetShaftHullBossingWettedSurface(6, 0);
    a.LetStrutCount(2);
    a.LetStrutWettedSurface(20, 0);
    a.LetStrutPalmWidth(1.5, 0);
    a.LetStrutPalmDepth(2, 0);
    a.LetRudderCount(2);
    a.LetRudderType(clsMVAppendage::kAftOfSkeg);
    a.LetRudderWettedSurface(50, 0);
    a.LetSkegKeelCount(1);
    a.LetSkegKeelType(clsMVAppendage::kKeel);
    a.LetSkegKeelWettedSurface(200, 0);
    a.LetStabilizerCount(2);
    a.LetStabilizerDynamicMultiplier(1.5);
    a.LetStabilizerWettedSurface(25, 0);
    a.LetBilgeKeelCount(2);
    a.LetBilgeKeelWettedSurface(150, 0);
    a.LetTunnelThrusterCount(2);
    a.LetTunnelThrusterDiameter(2, 0);
    a.LetSonarDomeCount(1);
    a.LetSonarDomeWettedSurface(40, 0);
    a.LetMiscAppendageCount(3);
    a.LetMiscAppendageDragCoef(0.8);
    a.LetMiscAppendageDragArea(1.5, 0);
  }
  std::string Report() {
    EXPECT_TRUE(CompileCalcErrorMessage());
    return GetCalcErrorMessage();
  }

  test::ScopedTestServices services;
  ProjectObjects p;
  const double rn = 4.5e8;
  const double ca = 0.0002;
  const double rho = p.waterProperties->Density(0);
  const double q = 0.5 * rho * 10.0 * 10.0;
};

TEST_F(AppendageDrag, PercentageOfTheBareHullDrag) {
  struct Case {
    double percent;
    double drag;
  };
  for (const Case c : {Case{10, 100}, Case{2.5, 25}, Case{0, 0}, Case{-5, 0}}) {
    p.appendage->LetPercentageHullDrag(c.percent);
    double drag = -1;
    EXPECT_EQ(Drag(drag, kAppendagePercentage), 1);
    EXPECT_TRUE(Close(drag, c.drag)) << c.percent << " per cent";
    // What the getters recorded is not passed on.
    EXPECT_FALSE(p.appendage->ErrorsFound());
  }
}

TEST_F(AppendageDrag, FormFactorsByKind) {
  struct RudderCase {
    int32_t type;
    double factor;
  };
  for (const RudderCase c : {RudderCase{0, 2.5}, RudderCase{1, 3.5}, RudderCase{2, 1.35},
                             RudderCase{3, 1.5}, RudderCase{7, 2.5}, RudderCase{-1, 2.5}}) {
    EXPECT_EQ(GetRudderFormFactor(c.type), c.factor) << "rudder type " << c.type;
  }
  EXPECT_EQ(GetSkegFormFactor(0), 1.75);
  EXPECT_EQ(GetSkegFormFactor(1), 2.8);
  EXPECT_EQ(GetSkegFormFactor(5), 2.8);
  EXPECT_DOUBLE_EQ(GetShaftFormFactor(0), 1.2);
  EXPECT_DOUBLE_EQ(GetShaftFormFactor(10), 2.0);
  EXPECT_DOUBLE_EQ(GetShaftFormFactor(-10), 2.6);
  EXPECT_EQ(GetStabilizerFinFormFactor(), 2.8);
  EXPECT_EQ(GetBilgeKeelFormFactor(), 1.4);
  EXPECT_EQ(GetStrutBossingFormFactor(), 3.5);
  EXPECT_EQ(GetHullBossingFormFactor(), 2.0);
  EXPECT_EQ(GetShaftBracketFormFactor(), 4.0);
  EXPECT_EQ(GetSonarDomeFormFactor(), 2.7);
}

TEST_F(AppendageDrag, TunnelThrusterOpening) {
  double drag = 0;
  EXPECT_EQ(CalcTunnelThrusterDrag(drag, 10.0, 1.9905, 2.0), 1);
  EXPECT_TRUE(Close(drag, 0.0075 * 3.14159265358979 * 1.9905 * 100.0 * 4.0));
  EXPECT_NEAR(drag, 18.76, 0.01);
}

TEST_F(AppendageDrag, ComponentSumOfEveryKind) {
  FitEveryKind();

  const double cf = test::Ittc57(rn);
  const auto term = [&](double f, double s) { return q * s * (f * cf + ca); };
  const double expected =
      term(2.0, 2 * 30) + term(3.5, 2 * 4) + term(2.0, 2 * 6) + term(4.0, (20 + 1.5 * 2) * 4) +
      term(1.35, 2 * 50) + term(2.8, 200) + term(2.8 * 1.5, 2 * 25) + term(1.4, 2 * 150) +
      2 * 0.0075 * 3.14159265358979 * rho * 100.0 * 4.0 + term(2.7, 40) + q * 0.8 * 3 * 1.5;
  double drag = -1;
  ASSERT_EQ(Drag(drag, kAppendageHoltropComponent), 1) << GetCalcErrorMessage();
  EXPECT_TRUE(Close(drag, expected));
}

TEST_F(AppendageDrag, KindsThatAreAbsentAddNothing) {
  double drag = -1;
  ASSERT_EQ(Drag(drag, kAppendageHoltropComponent), 1);
  EXPECT_EQ(drag, 0.0);

  // Struts and shafting need a propulsor; a stabilizer multiplier of 1 or
  // less leaves the fin's factor.
  p.appendage->LetStrutCount(2);
  p.appendage->LetStrutWettedSurface(20, 0);
  p.appendage->LetShaftWettedSurface(30, 0);
  p.appendage->LetStabilizerCount(1);
  p.appendage->LetStabilizerWettedSurface(10, 0);
  p.appendage->LetStabilizerDynamicMultiplier(0.5);
  ASSERT_EQ(Drag(drag, kAppendageHoltropComponent), 1);
  EXPECT_TRUE(Close(drag, q * 10 * (2.8 * test::Ittc57(rn) + ca)));
}

TEST_F(AppendageDrag, PresentKindWithoutSizeIsReported) {
  struct Case {
    const char* name;
    std::function<void(clsMVAppendage&)> set;
    const char* message;
  };
  const Case cases[] = {
      {"rudder without wetted surface", [](clsMVAppendage& a) { a.LetRudderCount(1); },
       "Appendage rudder wetted surface"},
      {"rudder type outside its list",
       [](clsMVAppendage& a) {
         a.LetRudderCount(1);
         a.LetRudderWettedSurface(50, 0);
         a.LetRudderType(7);
       },
       "Appendage rudder type"},
      {"negative shaft surface",
       [](clsMVAppendage& a) {
         a.LetPropulsorCountPerHull(1);
         a.LetShaftWettedSurface(-30, 0);
       },
       "Appendage shaft wetted surface"},
      {"strut without wetted surface",
       [](clsMVAppendage& a) {
         a.LetPropulsorCountPerHull(1);
         a.LetStrutCount(1);
       },
       "Appendage strut wetted surface"},
      {"skeg with negative surface",
       [](clsMVAppendage& a) {
         a.LetSkegKeelCount(1);
         a.LetSkegKeelWettedSurface(-2, 0);
       },
       "Appendage skeg/keel wetted surface"},
      {"stabilizer without surface", [](clsMVAppendage& a) { a.LetStabilizerCount(2); },
       "Appendage stabilizer wetted surface"},
      {"bilge keel without surface", [](clsMVAppendage& a) { a.LetBilgeKeelCount(2); },
       "Appendage bilge keel wetted surface"},
      {"thruster without diameter", [](clsMVAppendage& a) { a.LetTunnelThrusterCount(1); },
       "Appendage tunnel thruster diameter"},
      {"sonar dome without surface", [](clsMVAppendage& a) { a.LetSonarDomeCount(1); },
       "Appendage sonar dome wetted surface"},
      {"miscellaneous without drag coefficient",
       [](clsMVAppendage& a) {
         a.LetMiscAppendageCount(1);
         a.LetMiscAppendageDragArea(2, 0);
       },
       "Misc appendage drag coef"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p = test::MakeResistanceProject();
    test::SetSpeeds(*p.speedPerformance, {10.0});
    p.speedPerformance->LetCoefReynoldsLength(rn, 0);
    c.set(*p.appendage);
    SetCalcTask("test");
    double drag = -1;
    EXPECT_EQ(Drag(drag, kAppendageHoltropComponent), 0);
    EXPECT_EQ(drag, 0.0);
    const std::string report = Report();
    EXPECT_NE(report.find(c.message), std::string::npos) << report;
    EXPECT_NE(report.find("Holtrop Form Factor appendage drag prediction"), std::string::npos);
  }
}

TEST_F(AppendageDrag, MethodsWithoutComputationAreNamed) {
  struct Case {
    int32_t method;
    const char* message;
  };
  for (const Case c : {Case{3, "Appendage method Fung (Simple FPP) is not available"},
                       Case{8, "Appendage method Teeters (Sailboat) is not available"},
                       Case{42, "Appendage method 42 is not available"}}) {
    SetCalcTask("test");
    double drag = -1;
    EXPECT_EQ(Drag(drag, c.method), 0);
    EXPECT_EQ(drag, 0.0);
    EXPECT_NE(Report().find(c.message), std::string::npos) << c.method;
  }
}

TEST_F(AppendageDrag, StrutCountOverflowGoesToTheErrorHandler) {
  p.appendage->LetPropulsorCountPerHull(200);
  p.appendage->LetShaftWettedSurface(1, 0);
  p.appendage->LetStrutCount(200);
  p.appendage->LetStrutWettedSurface(1, 0);
  double drag = -1;
  EXPECT_EQ(Drag(drag, kAppendageHoltropComponent), 0);
  EXPECT_EQ(drag, 0.0);
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(services.errors.errors[0].location, "calculating Holtrop Form Factor appendage drag");
  EXPECT_EQ(services.errors.errors[0].number, kErrOverflow);
}


// A prediction over many speeds reads the appendages once: every speed gives
// what reading them afresh gives, to the last bit.
TEST_F(AppendageDrag, InputsReadOnceGiveTheSameDragAtEverySpeed) {
  FitEveryKind();
  clsMVSpeedPerformance& r = *p.speedPerformance;
  test::SetSpeeds(r, {3.0, 7.5, 12.0, 20.0});
  for (int16_t i = 0; i < r.count(); ++i) {
    r.LetCoefReynoldsLength(rn * (i + 1), i);
    r.LetCoefDragBareHullCorrAllowance(ca * (i + 1), i);
  }
  HoltropAppendageInputs kept;
  for (int16_t i = 0; i < r.count(); ++i) {
    double fresh = -1;
    double withKept = -2;
    ASSERT_EQ(CalcHoltropAppendageDrag(fresh, *p.waterProperties, *p.appendage, r, i), 1);
    ASSERT_EQ(CalcHoltropAppendageDrag(withKept, *p.waterProperties, *p.appendage, r, i, &kept),
              1);
    EXPECT_EQ(withKept, fresh) << "speed " << i;
    EXPECT_GT(fresh, 0.0);
  }
  EXPECT_TRUE(kept.appendagesRead);
  // Shaft and two bossings, strut, rudder, skeg, stabilizer, bilge keel,
  // thruster, dome, misc.
  EXPECT_EQ(kept.terms.size(), 11u);
}

// A read that fails is not kept: the next speed reads and fails again.
TEST_F(AppendageDrag, FailedReadIsNotKept) {
  p.appendage->LetRudderCount(1);
  HoltropAppendageInputs kept;
  for (int pass = 0; pass < 2; ++pass) {
    double drag = -1;
    EXPECT_EQ(CalcHoltropAppendageDrag(drag, *p.waterProperties, *p.appendage,
                                       *p.speedPerformance, 0, &kept),
              0);
    EXPECT_EQ(drag, 0.0);
    EXPECT_FALSE(kept.appendagesRead);
    EXPECT_NE(Report().find("Appendage rudder wetted surface"), std::string::npos);
    SetCalcTask("test");
  }
}

}  // namespace
}  // namespace varnel
