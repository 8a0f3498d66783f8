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

// Int(b), plus 1 when Int(b + 0.5) is greater: b rounded half up.
inline double RoundHalfUp(double b) {
  double r = IntPart(b);
  if (IntPart(b + 0.5) > r) r += 1;
  return r;
}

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
  const int estimate = (e * 78913) >> 18;
  for (int decade = estimate; decade <= estimate + 1; ++decade) {
    if (decade < -kDecadeLimit || decade >= kDecadeLimit) break;
    const DecadeInside& inside = kInsideDecades[static_cast<size_t>(decade + kDecadeLimit)];
    if (a >= inside.low && a <= inside.high) return decade + 1;
    if (a < inside.high) break;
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
  double r = 0;
  if (shift > 0) {
    const double scale = kExactPowersOfTen[static_cast<int>(shift)];
    r = RoundHalfUp(a * scale) / scale;
  } else if (shift == 0) {
    r = RoundHalfUp(a);
  } else {
    const double scale = kExactPowersOfTen[static_cast<int>(-shift)];
    r = RoundHalfUp(a / scale) * scale;
  }
  digitsBeforePoint = n;
  result = (value < 0 ? -1.0 : 1.0) * r;
  return true;
}

}  // namespace varnel
