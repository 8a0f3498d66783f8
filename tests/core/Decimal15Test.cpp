// The 15 digits found from the double against the C library's printed 15
// digits (%.14e, correctly rounded from the exact value), on the edges of
// the range and of rounding, and on millions of random doubles.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "core/Decimal15.h"

namespace varnel {
namespace {

// "d.ddd e X" without trailing zeros; "0" for zero.
std::string Digits(const Decimal15& d) {
  if (d.digitCount == 0) return "0";
  char text[kDecimal15Digits];
  const int count = WriteDigits(d, text);
  std::string out(1, text[0]);
  if (count > 1) out += "." + std::string(text + 1, static_cast<size_t>(count - 1));
  return out + " e " + std::to_string(d.pointPosition - 1);
}

std::string PrintedDigits(double magnitude) {
  if (magnitude == 0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", magnitude);
  const char* e = std::strchr(buf, 'e');
  std::string digits(buf, static_cast<size_t>(e - buf));
  while (digits.back() == '0') digits.pop_back();
  if (digits.back() == '.') digits.pop_back();
  return digits + " e " + std::to_string(std::atoi(e + 1));
}

void ExpectPrintedDigits(double magnitude) {
  ASSERT_EQ(Digits(ToDecimal15(magnitude)), PrintedDigits(magnitude)) << std::hexfloat << magnitude;
}

TEST(Decimal15, EdgeValues) {
  struct Case {
    double value;
    uint64_t significand;
    int digitCount;
    int pointPosition;
  };
  constexpr double kMax = std::numeric_limits<double>::max();
  constexpr double kMinNormal = std::numeric_limits<double>::min();
  constexpr double kMinSubnormal = std::numeric_limits<double>::denorm_min();
  const Case cases[] = {
      {0.0, 0, 0, 0},
      {-0.0, 0, 0, 0},
      {1.0, 1, 1, 1},
      {0.1 + 0.2, 3, 1, 0},
      {999999999999999.0, 999999999999999, 15, 15},
      {1000000000000001.0, 1, 1, 16},
      // Exact halves of the fifteenth digit go to the even neighbour.
      {1000000000000005.0, 1, 1, 16},
      {1000000000000015.0, 100000000000002, 15, 16},
      {123456789012345.5, 123456789012346, 15, 15},
      {123456789012344.5, 123456789012344, 15, 15},
      // Just above a half: up, and 999…9 up to the next power of ten.
      {1.234567890123455e300, 123456789012346, 15, 301},
      {9.999999999999995e-5, 1, 1, -3},
      {9.999999999999995e22, 1, 1, 24},
      {1e22, 1, 1, 23},
      {1e23, 1, 1, 24},
      {1e-5, 1, 1, -4},
      {kMax, 179769313486232, 15, 309},
      {kMinNormal, 22250738585072, 14, -307},
      {kMinSubnormal, 494065645841247, 15, -323},
      {std::nextafter(kMinNormal, 0.0), 22250738585072, 14, -307},
  };
  for (const Case& c : cases) {
    const Decimal15 d = ToDecimal15(c.value);
    EXPECT_EQ(d.significand, c.significand) << c.value;
    EXPECT_EQ(d.digitCount, c.digitCount) << c.value;
    EXPECT_EQ(d.pointPosition, c.pointPosition) << c.value;
    ExpectPrintedDigits(c.value);
  }
}

// Every power of ten and of two with its neighbours, where the decimal
// exponent changes and the first guess at it is most often wrong.
TEST(Decimal15, PowersAndTheirNeighboursMatchThePrintedDigits) {
  for (int e = -323; e <= 308; ++e) {
    const double power = std::strtod(("1e" + std::to_string(e)).c_str(), nullptr);
    for (const double value : {power, std::nextafter(power, 0.0), std::nextafter(power, 2 * power)}) {
      ExpectPrintedDigits(value);
    }
  }
  for (int e = -1074; e <= 1023; ++e) {
    const double power = std::ldexp(1.0, e);
    ExpectPrintedDigits(power);
    ExpectPrintedDigits(std::nextafter(power, 0.0));
  }
}

TEST(Decimal15, RandomDoublesMatchThePrintedDigits) {
  std::mt19937_64 random(20261214);
  // Every bit pattern of a finite positive double, subnormals included.
  for (int i = 0; i < 2000000; ++i) {
    const auto value = std::bit_cast<double>(random() >> 1);
    if (std::isfinite(value)) ExpectPrintedDigits(value);
  }
  // The doubles nearest to decimals of 16 digits ending in 5 and their
  // neighbours: the fraction beyond the fifteenth digit lies at or next to
  // a half, where the exact comparison decides.
  for (int i = 0; i < 300000; ++i) {
    const auto digits = static_cast<unsigned long long>(random() % 900000000000000 + 100000000000000);
    const int exponent = static_cast<int>(random() % 630) - 323;
    char text[48];
    std::snprintf(text, sizeof text, "%llu5e%d", digits, exponent - 15);
    const double value = std::strtod(text, nullptr);
    if (!(value > 0) || !std::isfinite(value)) continue;
    ExpectPrintedDigits(value);
    ExpectPrintedDigits(std::nextafter(value, 0.0));
    ExpectPrintedDigits(std::nextafter(value, 2 * value));
  }
  // Values with few digits, as entered by hand and as most files hold them.
  for (int i = 0; i < 300000; ++i) {
    const double whole = static_cast<double>(random() % 100000000);
    ExpectPrintedDigits(whole / std::pow(10.0, static_cast<int>(random() % 12)));
  }
}

// The double read back from the C library's printed 15 digits: the value a
// text of 15 significant digits gives, where that text is a double.
double ThroughPrintedText(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.14e", value);
  return std::strtod(text, nullptr);
}

TEST(Decimal15, RoundTo15DigitsReadsBackTheDecimalForm) {
  constexpr double kMax = std::numeric_limits<double>::max();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kMinSubnormal = std::numeric_limits<double>::denorm_min();
  struct Case {
    double value;
    double rounded;
  };
  const Case cases[] = {
      {0.1 + 0.2, 0.3},
      {-(0.1 + 0.2), -0.3},
      {300.00000000000006, 300},
      {2.5, 2.5},
      {1000000000000005.0, 1e15},  // an exact half: the even neighbour
      {1000000000000015.0, 1000000000000020.0},
      {1.234567890123455e300, 1.23456789012346e300},
      {9.999999999999995e-5, 1e-4},
      {std::nextafter(1e23, 0.0), 1e23},
      {kMinSubnormal, 4.94065645841247e-324},
      {2.2250738585072014e-308, 2.2250738585072e-308},
      // The decimal form 1.79769313486232e308 is beyond the largest double:
      // the value stays, never zero or infinite.
      {kMax, kMax},
      {-kMax, -kMax},
      {kInf, kInf},
      {-kInf, -kInf},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundTo15Digits(c.value), c.rounded) << std::hexfloat << c.value;
  }
  EXPECT_TRUE(std::signbit(RoundTo15Digits(-0.0)));
  EXPECT_EQ(RoundTo15Digits(0.0), 0.0);
  EXPECT_TRUE(std::isnan(RoundTo15Digits(std::numeric_limits<double>::quiet_NaN())));

  // Everywhere else the same double as through the printed text.
  std::mt19937_64 random(20261215);
  for (int i = 0; i < 200000; ++i) {
    const auto value = std::bit_cast<double>(random());
    if (!std::isfinite(value) || std::fabs(value) >= 1.797693134862315e308) continue;
    ASSERT_EQ(RoundTo15Digits(value), ThroughPrintedText(value)) << std::hexfloat << value;
  }
}

}  // namespace
}  // namespace varnel
