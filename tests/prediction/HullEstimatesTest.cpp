// The hull-form estimators against the published regressions evaluated by
// hand, and the guards that keep their arithmetic defined.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "core/modMVDataCalcErrorHandler.h"
#include "prediction/HullEstimatesTestHull.h"
#include "prediction/modMVHullEstimates.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

using test::HullForm;

struct FormCase {
  std::string name;
  HullForm form;
};
void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

class HullFormEstimators : public ::testing::TestWithParam<FormCase> {};

TEST_P(HullFormEstimators, MatchThePublishedFormulas) {
  test::ScopedTestServices services;
  const HullForm& f = GetParam().form;
  ProjectObjects p = test::MakeMetricProject(f);
  clsMVHull& hull = *p.hull;
  const auto near = [](double expected) { return std::abs(expected) * 1e-9 + 1e-12; };

  double v = 0;
  EXPECT_EQ(CalcKostovFormFactor(v, hull), 1);
  EXPECT_NEAR(v, test::HandKostov(f), near(v)) << "Kostov";
  EXPECT_EQ(CalcHamburgEWBFormFactor(v, hull), 1);
  EXPECT_NEAR(v, test::HandHamburgEWB(f), near(v)) << "Hamburg EWB";
  EXPECT_EQ(CalcBSRASeriesFormFactor(v, hull), 1);
  EXPECT_NEAR(v, test::HandBsra(f), near(v)) << "BSRA";
  EXPECT_EQ(CalcHoltropLengthOfRun(v, hull), 1);
  EXPECT_NEAR(v, test::HandLengthOfRun(f), near(v)) << "length of run";
  EXPECT_EQ(CalcHoltropFormFactor(v, hull), 1);
  EXPECT_NEAR(v, test::HandHoltropFormFactor(f), near(v)) << "Holtrop form factor";
  EXPECT_NEAR(CalcHoltropHalfEntranceAngle(hull), test::HandHalfEntranceAngle(f), 1e-9) << "half entrance";
  EXPECT_EQ(CalcHoltropCorrelationAllowance(v, hull), 1);
  EXPECT_NEAR(v, test::HandCorrelationAllowance(f), 1e-12) << "correlation allowance";
  EXPECT_EQ(CalcHullCanoeDiameter(v, hull), 1);
  EXPECT_NEAR(v, std::sqrt(8 * f.cx * f.B * f.T / 3.14159265358979), 1e-9) << "canoe diameter";
  EXPECT_TRUE(services.errors.errors.empty());
}

HullForm FullHull() {
  HullForm f;
  f.L = 250, f.B = 43, f.T = 15.5, f.cb = 0.9, f.cx = 0.99, f.cw = 0.93, f.lcbRatio = 0.535;
  f.bulbArea = 20, f.bulbDepth = 9, f.density = 1025;
  return f;
}

HullForm ShallowDraftHull() {
  HullForm f;
  f.L = 200, f.B = 30, f.T = 6, f.cb = 0.55, f.cx = 0.9, f.cw = 0.7, f.lcbRatio = 0.47;
  f.sternShapeFactor = -1;
  f.bulbArea = 8, f.bulbDepth = 4;
  return f;
}

INSTANTIATE_TEST_SUITE_P(Hulls, HullFormEstimators,
                         ::testing::Values(FormCase{"CargoShip", HullForm{}},
                                           FormCase{"FullTankerWithBulb", FullHull()},
                                           FormCase{"ShallowDraftWithBulb", ShallowDraftHull()}),
                         [](const auto& info) { return info.param.name; });

TEST(HullFormEstimators, KostovIsTheSumOfItsThreeTermsAtMidshipBuoyancy) {
  test::ScopedTestServices services;
  HullForm f;
  f.L = 60, f.B = 10, f.T = 4, f.lcbRatio = 0.5;
  ProjectObjects p = test::MakeMetricProject(f);
  double k = 0;
  ASSERT_EQ(CalcKostovFormFactor(k, *p.hull), 1);
  EXPECT_NEAR(k, 0.436512 + 0.06021 * 6 + 0.14681 * 2.5, 1e-12);
  EXPECT_NEAR(k, 1.16, 0.005);
}

struct MissingCase {
  std::string name;
  std::function<int32_t(double&, clsMVHull&)> estimator;
  std::string task;
  double failureValue;
};
void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.name; }

class MissingLength : public ::testing::TestWithParam<MissingCase> {};

TEST_P(MissingLength, FailsWithItsNeutralValueAndReportsTheHullsErrors) {
  test::ScopedTestServices services;
  HullForm f;
  ProjectObjects p = test::MakeMetricProject(f);
  p.hull->LetLengthWL(0);
  p.hull->ClearErrorStack();
  double v = -7;
  EXPECT_EQ(GetParam().estimator(v, *p.hull), 0);
  EXPECT_EQ(v, GetParam().failureValue);
  ASSERT_TRUE(CompileCalcErrorMessage());
  const std::string report = GetCalcErrorMessage();
  EXPECT_NE(report.find(GetParam().task), std::string::npos) << report;
  EXPECT_NE(report.find("Length on waterline"), std::string::npos) << report;
}

INSTANTIATE_TEST_SUITE_P(
    FormFactorsAndRun, MissingLength,
    ::testing::Values(MissingCase{"Kostov", CalcKostovFormFactor, "Kostov form factor", 1.0},
                      MissingCase{"HamburgEWB", CalcHamburgEWBFormFactor, "HamburgEWB form factor", 1.0},
                      MissingCase{"BSRA", CalcBSRASeriesFormFactor, "BSRA Series form factor", 1.0},
                      MissingCase{"Holtrop", CalcHoltropFormFactor, "Holtrop form factor", 1.0},
                      MissingCase{"LengthOfRun", CalcHoltropLengthOfRun, "Holtrop length of run", 0.0}),
    [](const auto& info) { return info.param.name; });

TEST(HullFormEstimators, FullHullTermStartsAbovePrismatic09) {
  test::ScopedTestServices services;
  HullForm f;
  f.lcbRatio = 0.5;  // lcb 0: the run is 1 - CP (+ A) alone
  for (const auto& [cp, added] : {std::pair{0.95, 0.02}, std::pair{0.9, 0.0}}) {
    f.cx = 0.99;
    f.cb = cp * f.cx;
    ProjectObjects p = test::MakeMetricProject(f);
    double run = 0;
    ASSERT_EQ(CalcHoltropLengthOfRun(run, *p.hull), 1);
    EXPECT_NEAR(run, 1 - cp + added, 1e-12) << "CP " << cp;
    double k = 0;
    ASSERT_EQ(CalcHoltropFormFactor(k, *p.hull), 1);
    EXPECT_NEAR(k, test::HandHoltropFormFactor(f), 1e-9) << "CP " << cp;
  }
}

// Inputs at which a formula has no value: the neutral value comes back, never
// an infinity or NaN, and nothing reaches the error handler.
struct GuardCase {
  std::string name;
  std::function<void(HullForm&)> form;
  std::function<double(clsMVHull&)> estimate;
  double expected;
};
void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }

class GuardedArithmetic : public ::testing::TestWithParam<GuardCase> {};

TEST_P(GuardedArithmetic, GivesTheNeutralValue) {
  test::ScopedTestServices services;
  HullForm f;
  GetParam().form(f);
  ProjectObjects p = test::MakeMetricProject(f);
  const double value = GetParam().estimate(*p.hull);
  EXPECT_EQ(value, GetParam().expected);
  EXPECT_TRUE(services.errors.errors.empty());
}

double LengthOfRun(clsMVHull& hull) {
  double v = -1;
  return CalcHoltropLengthOfRun(v, hull) == 1 ? v : -1;
}
double HoltropFormFactor(clsMVHull& hull) {
  double v = -1;
  return CalcHoltropFormFactor(v, hull) == 1 ? v : -1;
}
void PrismaticQuarter(HullForm& f) { f.cx = 0.96, f.cb = 0.24; }

INSTANTIATE_TEST_SUITE_P(
    Cases, GuardedArithmetic,
    ::testing::Values(
        GuardCase{"RunAtPrismaticQuarter", PrismaticQuarter, LengthOfRun, 0.0},
        GuardCase{"FormFactorAtPrismaticQuarter", PrismaticQuarter, HoltropFormFactor, 1.0},
        // CP 1.08 with the centre forward: the run is positive but 1 - CP + A is not.
        GuardCase{"FormFactorBeyondPrismatic1",
                  [](HullForm& f) { f.cx = 0.8, f.cb = 0.864, f.lcbRatio = 0.55; }, HoltropFormFactor, 1.0},
        GuardCase{"EntranceAtPrismaticQuarter", PrismaticQuarter, CalcHoltropHalfEntranceAngle, 0.0},
        GuardCase{"EntranceAtFullWaterplane", [](HullForm& f) { f.cw = 1.0; }, CalcHoltropHalfEntranceAngle, 0.0},
        // 1 - CP - 0.0225 lcb below 0: a centre of buoyancy 20 % of L forward of midships.
        GuardCase{"EntranceWithBuoyancyFarForward", [](HullForm& f) { f.lcbRatio = 0.7; },
                  CalcHoltropHalfEntranceAngle, 0.0}),
    [](const auto& info) { return info.param.name; });

TEST(HullFormEstimators, CorrelationAllowanceDraftTermAndBulb) {
  test::ScopedTestServices services;
  struct Case {
    double L, T, bulbArea;
    double c4;
    double c2;
  };
  // c4 is T/L up to 0.04; without a bulb c3 = 0 and c2 = 1.
  for (const Case& c : {Case{200, 6, 0, 0.03, 1.0}, Case{100, 4, 0, 0.04, 1.0}, Case{100, 5, 0, 0.04, 1.0},
                        Case{200, 6, 10, 0.03, -1}}) {
    HullForm f;
    f.L = c.L, f.T = c.T, f.bulbArea = c.bulbArea, f.bulbDepth = c.bulbArea > 0 ? 3 : 0;
    ProjectObjects p = test::MakeMetricProject(f);
    double ca = 0;
    ASSERT_EQ(CalcHoltropCorrelationAllowance(ca, *p.hull), 1);
    if (c.c2 > 0) {
      const double expected = 0.00546 * std::pow(c.L + 100, -0.16) - 0.002 +
                              0.003 * std::sqrt(c.L / 7.5) * std::pow(f.cb, 4) * c.c2 * (0.04 - c.c4);
      EXPECT_NEAR(ca, expected, 1e-12) << "L " << c.L << " T " << c.T;
    } else {
      EXPECT_NEAR(ca, test::HandCorrelationAllowance(f), 1e-12);
      f.bulbArea = 0;
      EXPECT_LT(ca, test::HandCorrelationAllowance(f));  // a bulb lowers the allowance
    }
  }
}

TEST(HullFormEstimators, CanoeDiameterInTheCurrentLengthUnit) {
  test::ScopedTestServices services;
  HullForm f;
  f.B = 10, f.T = 4, f.cx = 0.98;
  ProjectObjects p = test::MakeMetricProject(f);
  double d = 0;
  ASSERT_EQ(CalcHullCanoeDiameter(d, *p.hull), 1);
  EXPECT_NEAR(d, std::sqrt(8 * 0.98 * 40 / 3.14159265358979), 1e-12);
  EXPECT_LT(d, 10);
  EXPECT_GT(d, 9.99);
  p.units->LetLengthIndex(0);  // feet: the same hull, its diameter in feet
  ASSERT_EQ(CalcHullCanoeDiameter(d, *p.hull), 1);
  EXPECT_NEAR(d, std::sqrt(8 * 0.98 * 40 / 3.14159265358979) / 0.3048, 1e-9);
}

struct FaultCase {
  std::string name;
  std::function<int32_t(double&, clsMVHull&)> estimator;
  std::string location;
  double failureValue;
};
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class RunTimeFault : public ::testing::TestWithParam<FaultCase> {};

// A hull linked to no water cannot give its displaced volume (error 91).
TEST_P(RunTimeFault, ReachesTheHandlerAndLeavesWithTheFailureValue) {
  test::ScopedTestServices services;
  ProjectObjects p = test::MakeMetricProject(HullForm{});
  clsMVHull hull;
  hull.SetLinkedClasses(p.units, nullptr);
  hull.LetLengthWL(100), hull.LetBeamWLMax(16), hull.LetDraftSubmergedMax(6);
  hull.LetDisplacement(5000), hull.LetAreaSectMax(90), hull.LetXBuoyancyFwdTr(50);
  double v = -7;
  EXPECT_EQ(GetParam().estimator(v, hull), 0);
  EXPECT_EQ(v, GetParam().failureValue);
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(services.errors.errors[0].location, GetParam().location);
  EXPECT_EQ(services.errors.errors[0].number, 91);
}

INSTANTIATE_TEST_SUITE_P(
    Procedures, RunTimeFault,
    ::testing::Values(
        FaultCase{"HamburgEWB", CalcHamburgEWBFormFactor, "calculating HamburgEWB form factor", 1.0},
        FaultCase{"BSRA", CalcBSRASeriesFormFactor, "calculating BSRA Series form factor", 1.0},
        FaultCase{"LengthOfRun", CalcHoltropLengthOfRun, "calculating Holtrop length of run", 0.0},
        FaultCase{"Holtrop", CalcHoltropFormFactor, "calculating Holtrop form factor", 1.0},
        FaultCase{"CorrelationAllowance", CalcHoltropCorrelationAllowance,
                  "calculating Holtrop correlation allowance", 0.0}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace varnel
