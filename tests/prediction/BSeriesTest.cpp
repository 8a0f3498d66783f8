#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "prediction/modMVPropellerSeries.h"

namespace varnel {
namespace {

// Tolerance of a value given to six significant digits.
double SixDigits(double expected) {
  if (expected == 0.0) return 1e-12;
  return 0.51 * std::pow(10.0, std::floor(std::log10(std::fabs(expected))) - 5.0);
}

using Coefficient = void (*)(double&, double, double, double, int16_t, DerivativeArray*);

struct OperatingPoint {
  double J;
  double pitchRatio;
  double areaRatio;
  int16_t bladeCount;
};

std::string Describe(const OperatingPoint& p) {
  return "J " + std::to_string(p.J) + ", P/D " + std::to_string(p.pitchRatio) + ", AE/A0 " +
         std::to_string(p.areaRatio) + ", Z " + std::to_string(p.bladeCount);
}

void PrintTo(const OperatingPoint& p, std::ostream* os) { *os << Describe(p); }

TEST(BSeriesCoefficients, MatchPublishedAndHandValues) {
  struct Case {
    OperatingPoint point;
    double KT;
    double KQ;
  };
  const Case cases[] = {
      {{0.5, 1.0, 0.55, 4}, 0.265249, 0.0417838},
      {{0.7, 0.9, 0.7, 3}, 0.113699, 0.0195021},
      {{0.0, 1.0, 0.55, 4}, 0.424253, 0.0612904},  // bollard
      {{0.3, 0.6, 0.4, 5}, 0.166446, 0.0186856},
      {{0.9, 1.4, 1.05, 7}, 0.321429, 0.0701894},
      {{1.6, 1.7, 1.2, 8}, 0.197365, -0.00647935},  // outside the series' ranges: not clipped
      {{0.0, 0.0, 0.0, 2}, 0.0351862, 0.00379368},
  };
  for (const Case& c : cases) {
    const OperatingPoint& p = c.point;
    SCOPED_TRACE(Describe(p));
    double KT = -1.0;
    double KQ = -1.0;
    CalcBSeriesKT(KT, p.J, p.pitchRatio, p.areaRatio, p.bladeCount);
    CalcBSeriesKQ(KQ, p.J, p.pitchRatio, p.areaRatio, p.bladeCount);
    EXPECT_NEAR(KT, c.KT, SixDigits(c.KT));
    EXPECT_NEAR(KQ, c.KQ, SixDigits(c.KQ));

    // Asking for derivatives does not change the coefficient.
    DerivativeArray slots{};
    double withSlots = -1.0;
    CalcBSeriesKT(withSlots, p.J, p.pitchRatio, p.areaRatio, p.bladeCount, &slots);
    EXPECT_DOUBLE_EQ(withSlots, KT);
    CalcBSeriesKQ(withSlots, p.J, p.pitchRatio, p.areaRatio, p.bladeCount, &slots);
    EXPECT_DOUBLE_EQ(withSlots, KQ);
  }
}

TEST(BSeriesCoefficients, DerivativeSlotsOverwriteTheArray) {
  struct Case {
    const char* name;
    Coefficient routine;
    DerivativeArray expected;
  };
  const Case cases[] = {
      {"KT", &CalcBSeriesKT,
       {-0.39918, 0.457774, 0.0437681, -0.259836, -0.15616, -0.0694514, 0.0995643, -0.319532,
        0.322196}},
      {"KQ", &CalcBSeriesKQ,
       {-0.0499045, 0.101575, 0.0122368, -0.0446696, 0.105161, -0.0165989, -0.0320955, -0.0740701,
        0.081663}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DerivativeArray slots;
    slots.fill(1e300);  // what an earlier call left there
    double value = 0.0;
    c.routine(value, 0.5, 1.0, 0.55, 4, &slots);
    for (int i = 0; i < 9; ++i) {
      EXPECT_NEAR(slots[i], c.expected[i], SixDigits(c.expected[i])) << "slot " << i;
    }
  }
}

// The analytic derivatives agree with central differences: first derivatives
// with differences of the coefficient, second and mixed ones with differences
// of the analytic first derivatives.
class BSeriesDerivatives : public ::testing::TestWithParam<OperatingPoint> {};

TEST_P(BSeriesDerivatives, AgreeWithCentralDifferences) {
  const OperatingPoint p = GetParam();
  const double h = 1e-4;
  const double tolerance = 2e-6;
  for (Coefficient routine : {&CalcBSeriesKT, &CalcBSeriesKQ}) {
    SCOPED_TRACE(routine == &CalcBSeriesKT ? "KT" : "KQ");
    // Value and slots at the point moved by dJ, dP, dA.
    const auto at = [&](double dJ, double dP, double dA, DerivativeArray* slots) {
      double value = 0.0;
      routine(value, p.J + dJ, p.pitchRatio + dP, p.areaRatio + dA, p.bladeCount, slots);
      return value;
    };
    DerivativeArray d{};
    at(0, 0, 0, &d);
    for (double v : d) ASSERT_TRUE(std::isfinite(v));

    EXPECT_NEAR(d[kDerivJ], (at(h, 0, 0, nullptr) - at(-h, 0, 0, nullptr)) / (2 * h), tolerance);
    EXPECT_NEAR(d[kDerivPitchRatio], (at(0, h, 0, nullptr) - at(0, -h, 0, nullptr)) / (2 * h),
                tolerance);
    EXPECT_NEAR(d[kDerivAreaRatio], (at(0, 0, h, nullptr) - at(0, 0, -h, nullptr)) / (2 * h),
                tolerance);

    DerivativeArray plus{}, minus{};
    at(h, 0, 0, &plus);
    at(-h, 0, 0, &minus);
    EXPECT_NEAR(d[kDerivJJ], (plus[kDerivJ] - minus[kDerivJ]) / (2 * h), tolerance);
    EXPECT_NEAR(d[kDerivJPitchRatio], (plus[kDerivPitchRatio] - minus[kDerivPitchRatio]) / (2 * h),
                tolerance);
    EXPECT_NEAR(d[kDerivJAreaRatio], (plus[kDerivAreaRatio] - minus[kDerivAreaRatio]) / (2 * h),
                tolerance);
    at(0, h, 0, &plus);
    at(0, -h, 0, &minus);
    EXPECT_NEAR(d[kDerivPitchRatioPitchRatio],
                (plus[kDerivPitchRatio] - minus[kDerivPitchRatio]) / (2 * h), tolerance);
    EXPECT_NEAR(d[kDerivPitchRatioAreaRatio],
                (plus[kDerivAreaRatio] - minus[kDerivAreaRatio]) / (2 * h), tolerance);
    at(0, 0, h, &plus);
    at(0, 0, -h, &minus);
    EXPECT_NEAR(d[kDerivAreaRatioAreaRatio],
                (plus[kDerivAreaRatio] - minus[kDerivAreaRatio]) / (2 * h), tolerance);
  }
}

INSTANTIATE_TEST_SUITE_P(
    OverTheSeries, BSeriesDerivatives,
    ::testing::Values(OperatingPoint{0.5, 1.0, 0.55, 4}, OperatingPoint{0.7, 0.9, 0.7, 3},
                      OperatingPoint{0.3, 0.6, 0.4, 5}, OperatingPoint{1.2, 1.4, 1.05, 7},
                      // zero bases: the derivatives are the polynomial's, never 0 * inf
                      OperatingPoint{0.0, 1.0, 0.55, 4}, OperatingPoint{0.0, 0.0, 0.0, 2}));

}  // namespace
}  // namespace varnel
