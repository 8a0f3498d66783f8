// Small helpers of the viewer's routines.
#pragma once

#include <cmath>
#include <string>

#include "core/ErrorTrap.h"

namespace varnel {

// To the nearest whole number, halves to even.
inline double RoundEven(double value) { return std::nearbyint(value); }
// Held in single precision.
inline double Single(double value) { return static_cast<double>(static_cast<float>(value)); }

// The error trap of the viewer's own routines: no e-mail offer, abort offered.
inline ErrorTrap LibraryTrap(std::string location) {
  return ErrorTrap(std::move(location), false, true);
}

// A number as a plain decimal integer.
inline std::string IntText(long long value) { return std::to_string(value); }

}  // namespace varnel
