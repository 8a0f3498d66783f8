// Rounding to significant digits (halves away from zero) where it needs no
// error trap and no logarithm: a finite value whose power of ten is an
// exact double. SetSignificantDigits takes this path first; the unit
// conversions, which round every value a prediction reads or writes, call it
// inline and leave every other value to SetSignificantDigits.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/modMVAllData.h"

namespace varnel {

// The whole powers of ten up to 22 are exact doubles, which pow gives as well.
inline constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr int kLargestExactPowerOfTen = 22;

// x converted to a whole number of VB's Int: toward minus infinity.
inline double IntPart(double x) { return std::floor(x); }

// b rounded half up: Int(b), plus 1 when Int(b + 0.5) is greater. That is
// Int(b + 0.5) itself, which is Int(b) or Int(b) + 1 (exact below 2^53; from
// there on b + 0.5 rounds to a whole number at most one above b).
inline double RoundHalfUp(double b) { return IntPart(b + 0.5); }

namespace significant_digits_detail {

// The decades from 1e-30 to 1e30 shrunk by a millionth at either end: a
// value inside one has the digit count of that decade by any reckoning.
// Log10 is off the true logarithm by far less than a millionth of a decade;
// near a power of ten (where Log10 can fall just below the integer) and
// outside the table Log10 itself decides.
inline constexpr int kDecadeLimit = 30;
struct DecadeInside {
  double low;
  double high;
};
constexpr std::array<DecadeInside, 2 * kDecadeLimit> InsideDecades() {
  constexpr double kBounds[2 * kDecadeLimit + 1] = {
      1e-30, 1e-29, 1e-28, 1e-27, 1e-26, 1e-25, 1e-24, 1e-23, 1e-22, 1e-21, 1e-20,
      1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9,
      1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,
      1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,
      1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22,  1e23,  1e24,
      1e25,  1e26,  1e27,  1e28,  1e29,  1e30};
  std::array<DecadeInside, 2 * kDecadeLimit> inside{};
  for (int i = 0; i < 2 * kDecadeLimit; ++i) {
    inside[i] = {kBounds[i] * (1 + 1e-6), kBounds[i + 1] * (1 - 1e-6)};
  }
  return inside;
}
inline constexpr std::array<DecadeInside, 2 * kDecadeLimit> kInsideDecades = InsideDecades();

}  // namespace significant_digits_detail

// Int(Log10(a)) + 1 for a positive finite a.
inline double DigitsBeforePoint(double a) {
  using namespace significant_digits_detail;
  uint64_t bits = 0;
  std::memcpy(&bits, &a, sizeof bits);
  // a >= 2^e with e its unbiased binary exponent (subnormals count as the
  // smallest normal exponent and go to Log10 below).
  const int e = static_cast<int>((bits >> 52) & 0x7FF) - 1023;
  // floor(e log10(2)) (78913 / 2^18 is log10(2) closely enough for these
  // exponents): the decade of 2^e, which is a's decade or the one below it.
  // Above the estimate's decade it can only be the next one; outside the
  // decade it names (or the table), Log10 decides.
  const int estimate = (e * 78913) >> 18;
  if (estimate >= -kDecadeLimit && estimate < kDecadeLimit) {
    const int decade =
        estimate + (a > kInsideDecades[static_cast<size_t>(estimate + kDecadeLimit)].high ? 1 : 0);
    if (decade < kDecadeLimit) {
      const DecadeInside& inside = kInsideDecades[static_cast<size_t>(decade + kDecadeLimit)];
      if (a >= inside.low && a <= inside.high) return decade + 1;
    }
  }
  return IntPart(Log10(a)) + 1;
}

// `value` rounded to `sigDigits` significant digits into `result`, with the
// digit count before the point in `digitsBeforePoint`, where every power of
// ten the rounding needs is an exact double from the table: nothing there
// can overflow. False (nothing set) for a value that is not finite or whose
// power of ten lies beyond the table. The value is not 0 and sigDigits at
// least 1 (SetSignificantDigits answers those itself).
inline bool RoundWithExactPower(double value, int16_t sigDigits, double& result,
                                double& digitsBeforePoint) {
  if (!std::isfinite(value)) return false;
  const double a = std::fabs(value);
  const double n = DigitsBeforePoint(a);
  const double shift = sigDigits - n;
  if (shift > kLargestExactPowerOfTen || -shift > kLargestExactPowerOfTen) return false;
  const int places = static_cast<int>(shift);
  const double scale = kExactPowersOfTen[places >= 0 ? places : -places];
  const double scaled = places >= 0 ? a * scale : a / scale;  // (a * 1 is a)
  // The scaled value is below 10^(sigDigits + 1) (n may count one digit
  // short next to a power of ten): with 17 digits or fewer it is below 2^63,
  // where truncating a number of 0 or more to a whole one is Int.
  const double whole = sigDigits <= 17 ? static_cast<double>(static_cast<int64_t>(scaled + 0.5))
                                       : RoundHalfUp(scaled);
  const double r = places >= 0 ? whole / scale : whole * scale;
  digitsBeforePoint = n;
  result = (value < 0 ? -1.0 : 1.0) * r;
  return true;
}

}  // namespace varnel
