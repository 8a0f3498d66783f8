// Small helpers of the viewer's routines.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "core/ErrorTrap.h"
#include "core/VbError.h"

namespace varnel {

// To the nearest whole number, halves to even.
inline double RoundEven(double value) { return std::nearbyint(value); }
// Held in single precision.
inline double Single(double value) { return static_cast<double>(static_cast<float>(value)); }

// The error trap of the viewer's own routines: no e-mail offer, abort offered.
inline ErrorTrap LibraryTrap(std::string location) {
  return ErrorTrap(std::move(location), false, true);
}

// A point loop whose index is 16-bit reaches index count - 1 at most: a list
// of up to 32768 points is fine, a longer one raises the overflow (6) before
// the loop starts. Checking the index after the last step instead would
// overflow on exactly 32768 points.
inline void CheckSixteenBitPointCount(int64_t count) {
  if (count > 0) CheckedInt16(count - 1);
}

// A number as a plain decimal integer.
inline std::string IntText(long long value) { return std::to_string(value); }

}  // namespace varnel
