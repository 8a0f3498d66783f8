// A double's decimal form of 15 significant digits, the precision the
// program's number texts work in: correctly rounded from the double's exact
// value (an exact half goes to the even neighbour), trailing zeros dropped.
// The one digit source of the formatter's patterns and general form, which
// the file writers use, of the export writers' fixed-point numbers, and of
// values kept at the precision of their texts.
#pragma once

#include <cstdint>

namespace varnel {

struct Decimal15 {
  uint64_t significand = 0;  // the digits as a whole number, no trailing zero; 0 for zero
  int digitCount = 0;        // 1 to 15; 0 for zero
  int pointPosition = 0;     // the value is 0.ddd… x 10^pointPosition
};

constexpr int kDecimal15Digits = 15;

// `magnitude` is finite and not negative.
Decimal15 ToDecimal15(double magnitude);

// Writes the digits of `decimal` to `out` and returns their count (its
// digitCount); the zeros after them up to kDecimal15Digits characters are
// written too, so `out` needs room for that many.
int WriteDigits(const Decimal15& decimal, char* out);

// The double nearest to the value's 15-digit decimal form: the value a text
// of the program would read back. The sign is kept; a value that is no
// number or infinite, or whose decimal form lies beyond the largest double,
// comes back as it is.
double RoundTo15Digits(double value);

}  // namespace varnel
