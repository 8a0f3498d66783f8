#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "core/modMVAllData.h"

namespace varnel {
namespace {

// The rounding as it was before powers of ten came from a table: kept only
// to compare the program's rounding with (no error trap: the grid below
// never overflows).
double ReferenceSignificantDigits(double value, int16_t sigDigits) {
  if (value == 0 || sigDigits < 1) return 0;
  const auto intPart = [](double x) { return std::floor(x); };
  const auto roundHalfUp = [&](double b) {
    double r = intPart(b);
    if (intPart(b + 0.5) > r) r += 1;
    return r;
  };
  const double sign = value < 0 ? -1.0 : 1.0;
  const double a = std::fabs(value);
  const double n = intPart(std::log(a) / std::log(10.0)) + 1;
  double r = 0;
  if (sigDigits > n) {
    const double scale = std::pow(10.0, sigDigits - n);
    r = roundHalfUp(a * scale) / scale;
  } else if (sigDigits == n) {
    r = roundHalfUp(a);
  } else {
    const double scale = std::pow(10.0, n - sigDigits);
    r = roundHalfUp(a / scale) * scale;
  }
  return sign * r;
}

// Every unit conversion of the predictions rounds through this: the results
// must be the same to the last bit.
TEST(SignificantDigitsFastPath, SameResultsAsThePowerFormOverAGrid) {
  std::string pattern;
  int compared = 0;
  for (int decade = -12; decade <= 14; ++decade) {
    for (double mantissa = 1.0; mantissa < 10.0; mantissa += 0.0731) {
      for (const double sign : {1.0, -1.0}) {
        const double value = sign * mantissa * std::pow(10.0, decade);
        for (int16_t digits = 1; digits <= 16; ++digits) {
          const double expected = ReferenceSignificantDigits(value, digits);
          ASSERT_EQ(SetSignificantDigits(value, digits), expected) << value << " " << digits;
          ASSERT_EQ(SetSignificantDigits(value, digits, pattern), expected) << value;
          ++compared;
        }
      }
    }
  }
  EXPECT_GT(compared, 100000);
}


// Where Log10 decides the digit count: at and a few steps beside every power
// of ten, and far outside the decades the routine knows without it.
TEST(SignificantDigitsFastPath, SameResultsAtThePowersOfTenAndBeyond) {
  for (int decade = -40; decade <= 40; ++decade) {
    const double power = std::pow(10.0, decade);
    double below = power;
    double above = power;
    for (int step = 0; step < 4; ++step) {
      for (const double value : {below, above, -below, -above}) {
        for (int16_t digits = 1; digits <= 17; ++digits) {
          ASSERT_EQ(SetSignificantDigits(value, digits), ReferenceSignificantDigits(value, digits))
              << value << " " << digits;
        }
      }
      below = std::nextafter(below, 0.0);
      above = std::nextafter(above, 1e300);
    }
  }
}

// The pattern follows the digit count as Log10 gives it, also at a power
// of ten where Log10 falls just below the integer.
TEST(SignificantDigitsFastPath, PatternCountsTheDigitsAsLog10Does) {
  std::string pattern;
  EXPECT_EQ(SetSignificantDigits(1000, 5, pattern), 1000);
  EXPECT_EQ(pattern, "#########0.00");
  EXPECT_EQ(SetSignificantDigits(1234.5, 5, pattern), 1234.5);
  EXPECT_EQ(pattern, "#########0.0");
  EXPECT_EQ(SetSignificantDigits(0.0012345, 3, pattern), 0.00123);
  EXPECT_EQ(pattern, "#########0.00000");
  EXPECT_EQ(SetSignificantDigits(98765, 2, pattern), 99000);
  EXPECT_EQ(pattern, "#########0");
}

}  // namespace
}  // namespace varnel
