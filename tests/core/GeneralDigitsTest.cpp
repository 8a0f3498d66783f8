#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "core/VbFormat.h"

namespace varnel {
namespace {

// The general form as the printed 15 digits give it: %.14e, trailing zeros
// dropped, E form for a decimal exponent of 15 or more or below -4.
std::string PrintedGeneral(double value) {
  if (value == 0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
  std::string digits;
  digits += buf[0];
  const char* e = std::strchr(buf, 'e');
  digits.append(buf + 2, static_cast<size_t>(e - (buf + 2)));
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int exponent = std::atoi(e + 1);
  std::string out = value < 0 ? "-" : "";
  const int length = static_cast<int>(digits.size());
  if (exponent >= 15 || exponent < -4) {
    out += digits[0];
    if (length > 1) out += "." + digits.substr(1);
    const std::string magnitude = std::to_string(std::abs(exponent));
    return out + "E" + (exponent < 0 ? "-" : "+") + (magnitude.size() < 2 ? "0" : "") + magnitude;
  }
  const int point = exponent + 1;
  if (point <= 0) return out + "0." + std::string(static_cast<size_t>(-point), '0') + digits;
  if (length <= point) return out + digits + std::string(static_cast<size_t>(point - length), '0');
  return out + digits.substr(0, static_cast<size_t>(point)) + "." + digits.substr(static_cast<size_t>(point));
}

double FromBits(uint64_t bits) {
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Doubles of every exponent and mantissa, and the ones whose sixteenth and
// seventeenth digits lie at a half of the fifteenth, where the digits are
// found another way.
TEST(GeneralDigits, SameTextAsThePrinted15Digits) {
  const NumberLocale point = NumberLocale::Invariant();
  uint64_t seed = 0x9E3779B97F4A7C15ull;
  for (int i = 0; i < 300000; ++i) {
    seed ^= seed << 13;
    seed ^= seed >> 7;
    seed ^= seed << 17;
    const double value = FromBits(seed);
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(FormatGeneral(value, point), PrintedGeneral(value)) << std::hexfloat << value;
  }
  for (int decade = -20; decade <= 20; ++decade) {
    for (int k = 1; k < 2000; ++k) {
      // 1.kkk...5 x 10^decade and its neighbours: halves of the fifteenth digit.
      const double half = (1 + k * 0.000123456789 + 5e-15) * std::pow(10.0, decade);
      for (double value = std::nextafter(half, 0.0), step = 0; step < 3;
           value = std::nextafter(value, 1e300), ++step) {
        ASSERT_EQ(FormatGeneral(value, point), PrintedGeneral(value)) << std::hexfloat << value;
      }
    }
  }
  for (const double value : {1.0, 0.1, 1e15, 999999999999999.0, 9999999999999995.0, 0.30000000000000004,
                             std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::max(), -2.5e-5, 123456789012345678.0}) {
    EXPECT_EQ(FormatGeneral(value, point), PrintedGeneral(value)) << value;
  }
}

}  // namespace
}  // namespace varnel
