// Numbers of the export writers in the fixed-point patterns "0.00", "0.000"
// and "0.0###…" without parsing a pattern or building temporaries: the
// same text as FormatNumberDecimalPoint with that pattern (the value's
// 15-significant-digit form rounded half away from zero, at least one
// integer digit, no minus sign on a zero), for the writers that format
// hundreds of thousands of coordinates a page.
#pragma once

#include <string>

namespace varnel {

// Appends `value` with at least `fracMin` and at most `fracMax` decimals
// (1 <= fracMin <= fracMax <= 15).
void AppendFixedPoint(std::string& out, double value, int fracMin, int fracMax);

inline std::string FixedPointText(double value, int fracMin, int fracMax) {
  std::string text;
  AppendFixedPoint(text, value, fracMin, fracMax);
  return text;
}

}  // namespace varnel
