#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "core/modMVAllData.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "model/ProjectObjects.h"
#include "prediction/modMVPropellerAnalysisCavitation.h"
#include "prediction/modMVPropellerSeries.h"
#include "prediction/modMVPropellerSizing.h"
#include "prediction/BestPropellerAtDiameter.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

// B-series data ranges used by the checks below.
constexpr double kJMin = 0.05;
constexpr double kPitchRatioLow = 0.9 * 0.5;
constexpr double kPitchRatioHigh = 1.1 * 1.4;
constexpr double kAreaRatioMin = 0.3;
constexpr double kAreaRatioMax = 1.05;

std::string TakeCalcErrorReport() {
  return CompileCalcErrorMessage() ? GetCalcErrorMessage() : std::string();
}

double Efficiency(double J, double KT, double KQ) { return J * KT / (2 * Pi() * KQ); }

class OptimumPropellerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetGlobalConstants();
    set_ = MakeProjectObjects();
    set_.waterProperties->SetWaterPropertiesToStandardValues(clsMVWaterProperties::kSalt);
    set_.hull->LetPropulsorCountPerHull(1);
    clsMVPropeller& p = *set_.propeller;
    p.LetBladeCount(4);
    p.LetDiameter(10, 0);
    p.LetPitchMean(10, 0);
    p.LetExpAreaRatio(0.55);
    p.LetHubImmersion(8, 0);
    set_.propulsion->LetCavCriteriaMethod(0);
    density_ = set_.waterProperties->Density(0);

    design_.maxDiameter = 14;
    design_.advanceSpeed = 20;
    design_.relRotEfficiency = 1.0;
    design_.designThrust = 25000;
    design_.designPower = 2000;
    design_.sizingBasis = 2;
    sized_.rps = 4;
    sized_.diameter = 10;
    sized_.pitch = 10;
    sized_.areaRatio = 0.55;
    TakeCalcErrorReport();
  }

  int32_t Solve(bool quiet = false) {
    return CalcOptimumPropeller(*set_.waterProperties, *set_.propulsion, *set_.propeller,
                                *set_.propellerSeries, design_, switches_, sized_, quiet);
  }

  double J() const { return design_.advanceSpeed / (sized_.rps * sized_.diameter); }

  // KT and KQ of the B-series at the sized propeller (no corrections set).
  void Coefficients(double& KT, double& KQ) const {
    const double pd = sized_.pitch / sized_.diameter;
    CalcBSeriesKT(KT, J(), pd, sized_.areaRatio, 4);
    CalcBSeriesKQ(KQ, J(), pd, sized_.areaRatio, 4);
  }

  // C_T (by thrust) or C_P (by power) at rate of rotation n.
  double LoadCoefficient(double n) const {
    const double va = design_.advanceSpeed;
    if (design_.sizingBasis == clsMVPropellerSizing::kByPower) {
      return 550 * design_.relRotEfficiency * design_.designPower * n * n /
             (2 * Pi() * density_ * std::pow(va, 5));
    }
    return n * n * design_.designThrust / (density_ * std::pow(va, 4));
  }

  test::ScopedTestServices services_;
  ProjectObjects set_;
  double density_ = 0;
  PropellerDesignCondition design_;
  PropellerSizingSwitches switches_;
  SizedPropeller sized_;
};

TEST_F(OptimumPropellerTest, NothingSizedGivesTheOpenWaterEfficiencyOfThePropeller) {
  sized_.rps = 3.2;
  sized_.pitch = 9.1;
  ASSERT_EQ(Solve(), kSizingConverged) << TakeCalcErrorReport();
  EXPECT_EQ(sized_.rps, 3.2);
  EXPECT_EQ(sized_.diameter, 10);
  EXPECT_EQ(sized_.pitch, 9.1);
  EXPECT_EQ(sized_.areaRatio, 0.55);
  EXPECT_EQ(sized_.requiredAreaRatio, 0.55);
  double KT = 0, KQ = 0;
  Coefficients(KT, KQ);
  EXPECT_NEAR(sized_.efficiency, Efficiency(J(), KT, KQ), 1e-12);
}

// The free-run use: only the pitch, for the thrust at a given rate of
// rotation. "By total drag" is sized as "By thrust".
class PitchOnlySizingTest : public OptimumPropellerTest,
                            public ::testing::WithParamInterface<int32_t> {};

TEST_P(PitchOnlySizingTest, MeetsTheThrustAwayFromTheLimits) {
  design_.sizingBasis = GetParam();
  switches_.pitch = 1;
  sized_.pitch = 0;  // not used
  ASSERT_EQ(Solve(), kSizingConverged) << TakeCalcErrorReport();
  EXPECT_EQ(sized_.rps, 4);
  EXPECT_EQ(sized_.diameter, 10);
  const double pd = sized_.pitch / sized_.diameter;
  EXPECT_GT(pd, kPitchRatioLow + 0.05);
  EXPECT_LT(pd, kPitchRatioHigh - 0.05);
  double KT = 0, KQ = 0;
  Coefficients(KT, KQ);
  EXPECT_LT(std::abs(KT - LoadCoefficient(sized_.rps) * std::pow(J(), 4)), 1e-3 * KT);
  EXPECT_NEAR(sized_.efficiency, Efficiency(J(), KT, KQ), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(ThrustBases, PitchOnlySizingTest, ::testing::Values(2, 3));

// A thrust the series cannot deliver below its highest pitch ratio: with
// the quiet switch the pitch ends on the limit with result 7, without it
// the solver fails and says why.
TEST_F(OptimumPropellerTest, PitchOnTheSeriesLimitIsReportedByResultOrFailure) {
  const char* kMessage =
      "Pitch is converging on a series limit. Manually set pitch to exceed the limit.";
  for (const bool quiet : {true, false}) {
    SCOPED_TRACE(quiet ? "quiet" : "not quiet");
    design_.designThrust = 300000;
    switches_.pitch = 1;
    const int32_t result = Solve(quiet);
    const std::string report = TakeCalcErrorReport();
    if (quiet) {
      EXPECT_EQ(result, kSizingPitchOnSeriesLimit) << report;
      // Approached by half steps, never crossed.
      EXPECT_NEAR(sized_.pitch / sized_.diameter, kPitchRatioHigh, 1e-3);
      EXPECT_LE(sized_.pitch / sized_.diameter, kPitchRatioHigh);
      EXPECT_EQ(report.find(kMessage), std::string::npos);
    } else {
      EXPECT_EQ(result, kSizingFailed);
      EXPECT_NE(report.find(kMessage), std::string::npos) << report;
    }
  }
}

// The best efficiency by brute force: over a fine grid of P/D in the
// solver's bounds, J from the balance (KT = C_T J^4 by thrust, KQ = C_P J^5
// by power) within Jmin .. J-limit factor x P/D.
double BestEfficiencyOnTheBalance(bool byPower, double coef, double areaRatio) {
  const auto balance = [&](double J, double pd) {
    double KT = 0, KQ = 0;
    CalcBSeriesKT(KT, J, pd, areaRatio, 4);
    CalcBSeriesKQ(KQ, J, pd, areaRatio, 4);
    return byPower ? KQ - coef * std::pow(J, 5) : KT - coef * std::pow(J, 4);
  };
  double best = 0;
  constexpr int kSteps = 2000;
  for (int i = 0; i <= kSteps; ++i) {
    const double pd = kPitchRatioLow + (kPitchRatioHigh - kPitchRatioLow) * i / kSteps;
    double lo = kJMin, hi = pd;
    if (balance(lo, pd) < 0 || balance(hi, pd) > 0) continue;
    for (int k = 0; k < 80; ++k) {
      const double mid = 0.5 * (lo + hi);
      (balance(mid, pd) > 0 ? lo : hi) = mid;
    }
    const double J = 0.5 * (lo + hi);
    double KT = 0, KQ = 0;
    CalcBSeriesKT(KT, J, pd, areaRatio, 4);
    CalcBSeriesKQ(KQ, J, pd, areaRatio, 4);
    best = std::max(best, Efficiency(J, KT, KQ));
  }
  return best;
}

struct OptimumCase {
  const char* name;
  int32_t basis;
};

class OptimumDiameterAndPitchTest : public OptimumPropellerTest,
                                    public ::testing::WithParamInterface<OptimumCase> {};

TEST_P(OptimumDiameterAndPitchTest, ReachesTheBestEfficiencyOfAGridSearch) {
  design_.sizingBasis = GetParam().basis;
  switches_.diameter = 1;
  switches_.pitch = 1;
  sized_.diameter = 0;
  sized_.pitch = 0;
  ASSERT_EQ(Solve(), kSizingConverged) << TakeCalcErrorReport();
  const bool byPower = design_.sizingBasis == clsMVPropellerSizing::kByPower;
  const double best = BestEfficiencyOnTheBalance(byPower, LoadCoefficient(4), 0.55);
  ASSERT_GT(best, 0.3);
  EXPECT_NEAR(sized_.efficiency, best, 1e-4);
  // The propeller left is the one on the balance.
  double KT = 0, KQ = 0;
  Coefficients(KT, KQ);
  const double delivered = byPower ? KQ : KT;
  const double needed = LoadCoefficient(4) * std::pow(J(), byPower ? 5 : 4);
  EXPECT_LT(std::abs(delivered - needed), 1e-3 * needed);
  EXPECT_NEAR(Efficiency(J(), KT, KQ), best, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Bases, OptimumDiameterAndPitchTest,
                         ::testing::Values(OptimumCase{"ByThrust", 2}, OptimumCase{"ByPower", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The rate of rotation and the pitch sized, the diameter kept ----

constexpr double kFeetPerMetre = 1 / 0.3048;
constexpr double kPoundsPerKilonewton = 1000 / 4.4482216152605;
constexpr double kSlugPerCubicFootPerKgPerCubicMetre = 0.00194032033;

struct RateOfRotationCase {
  const char* name;
  bool byPower;
  double advanceSpeed;  // m/s
  double load;          // kN thrust, or kW delivered power
  double diameter;      // m
  double areaRatio;
  int16_t bladeCount;
  // The published optimum, where there is one (0: none): rpm and eta0.
  double publishedRPM;
  double publishedEfficiency;
};

void PrintTo(const RateOfRotationCase& c, std::ostream* out) { *out << c.name; }

class OptimumRateOfRotationTest : public OptimumPropellerTest,
                                  public ::testing::WithParamInterface<RateOfRotationCase> {};

// The free run's "Variable RPM" sizing and the sizing window's gear ratio
// search look for the same propeller: the most efficient one of the kept
// diameter within the series' pitch range, not the stationary point of a
// sizing that frees the diameter. (Beyond the range, up to 1.1 times its
// end, the polynomials rise again: the free run's range ends at 1.40.)
TEST_P(OptimumRateOfRotationTest, GivesTheMostEfficientPropellerOfTheDiameter) {
  const RateOfRotationCase& c = GetParam();
  design_.pitchWithinSeriesRange = true;
  const double density = 1026 * kSlugPerCubicFootPerKgPerCubicMetre;
  set_.waterProperties->LetDensity(density);
  set_.propeller->LetBladeCount(c.bladeCount);
  design_.advanceSpeed = c.advanceSpeed * kFeetPerMetre;
  design_.relRotEfficiency = 0.967846;
  design_.sizingBasis = c.byPower ? clsMVPropellerSizing::kByPower : clsMVPropellerSizing::kByThrust;
  design_.designThrust = c.byPower ? 0 : c.load * kPoundsPerKilonewton;
  design_.designPower = c.byPower ? c.load / 0.745699872 : 0;
  design_.maxDiameter = c.diameter * kFeetPerMetre;
  switches_.gearRatio = 1;
  switches_.pitch = 1;
  sized_.diameter = design_.maxDiameter;
  sized_.areaRatio = c.areaRatio;
  sized_.rps = 0;
  sized_.pitch = 0;

  const test::PropellerLoad load{c.byPower, c.byPower ? design_.designPower : design_.designThrust,
                                 design_.advanceSpeed, design_.relRotEfficiency, density};
  const test::BestPropeller best =
      test::BestPropellerAtDiameter(load, sized_.diameter, c.areaRatio, c.bladeCount);
  ASSERT_GT(best.efficiency, 0.3);
  if (c.publishedRPM > 0) {
    EXPECT_NEAR(60 * best.rps, c.publishedRPM, 0.06);
    EXPECT_NEAR(best.efficiency, c.publishedEfficiency, 6e-5);
  }

  ASSERT_EQ(Solve(true), kSizingConverged) << TakeCalcErrorReport();
  EXPECT_EQ(sized_.diameter, design_.maxDiameter);
  EXPECT_NEAR(sized_.efficiency, best.efficiency, 1e-4);
  EXPECT_NEAR(60 * sized_.rps, 60 * best.rps, 0.6);
  double KT = 0, KQ = 0;
  const double pd = sized_.pitch / sized_.diameter;
  CalcBSeriesKT(KT, J(), pd, c.areaRatio, c.bladeCount);
  CalcBSeriesKQ(KQ, J(), pd, c.areaRatio, c.bladeCount);
  EXPECT_NEAR(Efficiency(J(), KT, KQ), best.efficiency, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Bases, OptimumRateOfRotationTest,
    ::testing::Values(
        // A twin-screw hull's 3.6 m propeller at 20, 24, 27 and 30 kn.
        RateOfRotationCase{"Thrust20kn", false, 9.3624, 325.604, 3.6, 0.5, 5, 172.4, 0.6827},
        RateOfRotationCase{"Thrust24kn", false, 11.2373, 500.589, 3.6, 0.5, 5, 215.8, 0.6761},
        RateOfRotationCase{"Thrust27kn", false, 12.6436, 739.703, 3.6, 0.5, 5, 263.1, 0.6601},
        RateOfRotationCase{"Thrust30kn", false, 14.0501, 1207.2, 3.6, 0.5, 5, 334.3, 0.6285},
        RateOfRotationCase{"ThrustFourBlades", false, 6.0, 250.0, 4.2, 0.55, 4, 0, 0},
        RateOfRotationCase{"ThrustWideBlades", false, 8.0, 900.0, 4.0, 0.85, 4, 0, 0},
        // The same propellers by the delivered power they take.
        RateOfRotationCase{"Power20kn", true, 9.3624, 4600, 3.6, 0.5, 5, 0, 0},
        RateOfRotationCase{"Power27kn", true, 12.6436, 14000, 3.6, 0.5, 5, 0, 0},
        RateOfRotationCase{"Power30kn", true, 14.0501, 26000, 3.6, 0.5, 5, 0, 0},
        RateOfRotationCase{"PowerFourBlades", true, 6.0, 2300, 4.2, 0.55, 4, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A lightly loaded large propeller whose best pitch lies beyond the
// series' range: a quiet sizing of the rate of rotation and the pitch holds
// the pitch on the upper limit and gives the RPM that delivers the thrust
// there (result 7); without the quiet switch it fails, saying why.
TEST_F(OptimumPropellerTest, BestPitchBeyondTheLimitHoldsThePitchAndMeetsTheBalance) {
  const char* kMessage =
      "Pitch is converging on a series limit. Manually set pitch to exceed the limit.";
  for (const int32_t basis : {clsMVPropellerSizing::kByThrust, clsMVPropellerSizing::kByPower}) {
    for (const bool quiet : {true, false}) {
      SCOPED_TRACE(std::string(basis == clsMVPropellerSizing::kByPower ? "power" : "thrust") +
                   (quiet ? ", quiet" : ", not quiet"));
      set_.propeller->LetBladeCount(5);
      design_.sizingBasis = basis;
      design_.advanceSpeed = 16;
      design_.designThrust = 20000;
      design_.designPower = 800;
      design_.maxDiameter = 20;
      switches_ = {};
      switches_.gearRatio = 1;
      switches_.pitch = 1;
      sized_.diameter = 20;
      sized_.areaRatio = 0.58;
      const int32_t result = Solve(quiet);
      const std::string report = TakeCalcErrorReport();
      if (!quiet) {
        EXPECT_EQ(result, kSizingFailed);
        EXPECT_NE(report.find(kMessage), std::string::npos) << report;
        continue;
      }
      ASSERT_EQ(result, kSizingPitchOnSeriesLimit) << report;
      EXPECT_NEAR(sized_.pitch / sized_.diameter, kPitchRatioHigh, 1e-2);
      double KT = 0, KQ = 0;
      const double pd = sized_.pitch / sized_.diameter;
      CalcBSeriesKT(KT, J(), pd, 0.58, 5);
      CalcBSeriesKQ(KQ, J(), pd, 0.58, 5);
      const bool byPower = basis == clsMVPropellerSizing::kByPower;
      const double delivered = byPower ? KQ : KT;
      const double needed = LoadCoefficient(sized_.rps) * std::pow(J(), byPower ? 5 : 4);
      EXPECT_NEAR(delivered, needed, 1e-3 * needed);
    }
  }
}

// The free run's sizing keeps the pitch within the series' own range: the
// same propeller's optimum is held on the range's end, 1.40, at the rate of
// rotation that delivers the thrust there, the best of the range found
// here by brute force.
TEST_F(OptimumPropellerTest, WithinTheSeriesRangeTheBestPitchIsHeldOnTheRangeEnd) {
  set_.propeller->LetBladeCount(5);
  design_.advanceSpeed = 16;
  design_.designThrust = 20000;
  design_.maxDiameter = 20;
  design_.pitchWithinSeriesRange = true;
  switches_ = {};
  switches_.gearRatio = 1;
  switches_.pitch = 1;
  sized_.diameter = 20;
  sized_.areaRatio = 0.58;
  ASSERT_EQ(Solve(true), kSizingPitchOnSeriesLimit) << TakeCalcErrorReport();
  const test::BestPropeller best = test::BestPropellerAtDiameter(
      {false, design_.designThrust, design_.advanceSpeed, 1.0, density_}, 20, 0.58, 5);
  ASSERT_EQ(best.pitchRatio, 1.4);
  EXPECT_DOUBLE_EQ(sized_.pitch / sized_.diameter, 1.4);
  EXPECT_NEAR(sized_.rps, best.rps, 1e-5 * best.rps);
  EXPECT_NEAR(sized_.efficiency, best.efficiency, 1e-6);
}

// The area ratio meets Keller's criterion for the design thrust, which a
// cupped propeller delivers with its cup: the cup changes the propeller,
// not the thrust its blades carry.
TEST_F(OptimumPropellerTest, AreaRatioMeetsKellerWithTheDesignThrust) {
  // Keller: (1.3 + 0.3 Z) T / (p0 D^2) + 0.2 for one propeller per hull,
  // p0 = rho g h + 14.45 psi, at the 8 ft deep shaft of the 10 ft propeller.
  const double p0 = density_ * 32.174 * 8 / 144 + 14.45;
  const double required = (1.3 + 0.3 * 4) * 25000 / (144 * p0 * 10 * 10) + 0.2;
  ASSERT_GT(required, kAreaRatioMin);
  ASSERT_LT(required, kAreaRatioMax);
  for (const double cup : {0.0, 0.05}) {
    SCOPED_TRACE(cup);
    set_.propeller->LetCupDrop(cup, 0);
    switches_ = {};
    switches_.areaRatio = 1;
    sized_.areaRatio = 0;  // not used
    ASSERT_EQ(Solve(), kSizingConverged) << TakeCalcErrorReport();
    EXPECT_NEAR(sized_.requiredAreaRatio, required, 1e-4);
    EXPECT_NEAR(sized_.areaRatio, required, 1e-4);
  }
}

// Without a criterion the required area ratio stays as the caller gave it,
// and the sized area ratio goes to it.
TEST_F(OptimumPropellerTest, UnknownCriterionKeepsTheRequiredAreaRatioGiven) {
  set_.propulsion->LetCavCriteriaMethod(7);
  switches_.areaRatio = 1;
  sized_.requiredAreaRatio = 0.62;
  ASSERT_EQ(Solve(), kSizingConverged) << TakeCalcErrorReport();
  EXPECT_EQ(sized_.requiredAreaRatio, 0.62);
  EXPECT_NEAR(sized_.areaRatio, 0.62, 1e-4);
}

// A cavitation number at 0.7R below 0.01 ends an area ratio sizing; a kept
// area ratio is not checked.
TEST_F(OptimumPropellerTest, ExtremeCavitationStopsOnlyAnAreaRatioSizing) {
  set_.propeller->LetHubImmersion(0, 0);
  sized_.rps = 25;
  const double sigma = CalcSigma07R(density_, 20, 25, 10, 0);
  ASSERT_LT(sigma, 0.01);
  for (const int32_t areaRatioSolution : {1, 0}) {
    switches_.areaRatio = areaRatioSolution;
    const int32_t result = Solve();
    const std::string report = TakeCalcErrorReport();
    if (areaRatioSolution == 1) {
      EXPECT_EQ(result, kSizingFailed);
      EXPECT_NE(report.find("Cause: \r\n\tExtreme cavitation\r\n"), std::string::npos) << report;
    } else {
      EXPECT_EQ(result, kSizingConverged) << report;
    }
  }
}

// The efficiency guess of the start estimates is capped at 0.7 and does not
// fall to 0 and below at high speeds of advance.
TEST(OpenWaterEfficiencyEstimateTest, StaysPositiveAndCapped) {
  EXPECT_NEAR(EstimateOpenWaterEfficiency(20), 0.5052, 1e-12);
  EXPECT_EQ(EstimateOpenWaterEfficiency(60), 0.7);
  EXPECT_EQ(EstimateOpenWaterEfficiency(200), 0.7);
}

// A fast craft: the diameter and pitch are sized from a usable start.
TEST_F(OptimumPropellerTest, SizesAtASpeedOfAdvanceBeyondTheEstimatesFit) {
  design_.advanceSpeed = 180;
  design_.designThrust = 1.6e6;
  sized_.rps = 40;
  switches_.diameter = 1;
  switches_.pitch = 1;
  ASSERT_EQ(Solve(), kSizingConverged) << TakeCalcErrorReport();
  EXPECT_TRUE(std::isfinite(sized_.diameter));
  EXPECT_GT(sized_.efficiency, 0.5);
}

struct InputCase {
  const char* name;
  void (*change)(PropellerDesignCondition&, PropellerSizingSwitches&, SizedPropeller&);
  const char* message;
};

class OptimumPropellerInputTest : public OptimumPropellerTest,
                                  public ::testing::WithParamInterface<InputCase> {};

// The first missing value is the only one reported, and nothing is changed.
TEST_P(OptimumPropellerInputTest, ReportsTheFirstMissingValueOnly) {
  GetParam().change(design_, switches_, sized_);
  const SizedPropeller before = sized_;
  EXPECT_EQ(Solve(), kSizingFailed);
  const std::string report = TakeCalcErrorReport();
  EXPECT_NE(report.find(GetParam().message), std::string::npos) << report;
  EXPECT_EQ(report.find("missing", report.find("missing") + 1), std::string::npos) << report;
  EXPECT_EQ(sized_.rps, before.rps);
  EXPECT_EQ(sized_.diameter, before.diameter);
}

INSTANTIATE_TEST_SUITE_P(
    MissingValues, OptimumPropellerInputTest,
    ::testing::Values(
        InputCase{"SpeedBeforeDiameter",
                  [](auto& d, auto&, auto& s) { d.advanceSpeed = 0, s.diameter = 0; },
                  "Design speed missing"},
        InputCase{"RelRotEfficiency", [](auto& d, auto&, auto&) { d.relRotEfficiency = 0; },
                  "Design relative-rotative efficiency missing"},
        InputCase{"ThrustByTotalDrag",
                  [](auto& d, auto&, auto&) { d.sizingBasis = 3, d.designThrust = 0; },
                  "Design thrust missing"},
        InputCase{"Power", [](auto& d, auto&, auto&) { d.sizingBasis = 1, d.designPower = 0; },
                  "Design power missing"},
        InputCase{"RPM", [](auto&, auto&, auto& s) { s.rps = 0; }, "Design RPM missing"},
        InputCase{"MaxDiameterForDiameter",
                  [](auto& d, auto& w, auto&) { d.maxDiameter = 0, w.diameter = 1; },
                  "Max diameter missing"},
        InputCase{"Pitch", [](auto&, auto&, auto& s) { s.pitch = 0; }, "Design pitch missing"},
        InputCase{"AreaRatio", [](auto&, auto&, auto& s) { s.areaRatio = 0; },
                  "Design EAR missing"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varnel
