// The writers' fixed-point numbers give the formatter's own text, on the
// rounding edges and on seeded values of every magnitude.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "core/modMVBasicDataFunctions.h"
#include "viewer/FixedPointText.h"

namespace varnel::test {
namespace {

struct Pattern {
  const char* text;
  int fracMin, fracMax;
};
constexpr Pattern kPatterns[] = {{"0.00", 2, 2}, {"0.000", 3, 3}, {"0.0##############", 1, 15}};

void ExpectSameText(double value) {
  for (const Pattern& p : kPatterns)
    ASSERT_EQ(FixedPointText(value, p.fracMin, p.fracMax), FormatNumberDecimalPoint(value, p.text))
        << p.text << " " << value;
}

TEST(FixedPointText, RoundingEdgesMatchTheFormatter) {
  const double edges[] = {0,        -0.0,     0.005,     -0.005,     0.0049999,  0.0005,
                          -0.0004,  0.995,    9.9995,    -9.9995,    999.995,    2.675,
                          1e-16,    -1e-16,   5e-16,     4.9999e-16, 0.5,        1,
                          12345.5,  1e15,     1.5e20,    -3.25e22,   123456789.0123456,
                          1.0 / 3,  2.0 / 3,  27940,     792 - 0.0005, 0.1f,   1e300,
                          std::numeric_limits<double>::denorm_min(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
  for (double v : edges) ExpectSameText(v);
}

TEST(FixedPointText, SeededValuesOfEveryMagnitudeMatchTheFormatter) {
  std::mt19937_64 random(2026);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-18, 18);
  for (int i = 0; i < 20000; ++i) {
    const double v = mantissa(random) * std::pow(10.0, exponent(random));
    ExpectSameText(v);
    ExpectSameText(static_cast<double>(static_cast<float>(v)));
    ExpectSameText(std::round(v * 1000) / 1000 + 0.0005);  // a half at the third decimal
  }
}

}  // namespace
}  // namespace varnel::test
