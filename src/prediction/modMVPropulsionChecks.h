// Arithmetic, result storing and message texts shared by the propulsion
// prediction steps.
//
// The checked operations raise the run-time error of a faulting operation
// (5 for an invalid argument, 6 for an overflow, 11 for a division by zero),
// so that the procedure's error trap hands it to the critical error handler.
// Results are stored through ResultRow (prediction/ResultRow.h).
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/VbError.h"
#include "model/clsMVSpeedPerformance.h"
#include "prediction/PredictionStep.h"
#include "prediction/ResultRow.h"

namespace varnel {

// The square root; a negative argument raises error 5.
inline double CheckedSqrt(double x) { return CheckedFinite(std::sqrt(x)); }

// x raised to y; a result that is not a finite number (a negative base with
// a fractional exponent, 0 to a negative power, an overflow) raises 5 or 6.
inline double CheckedPow(double x, double y) { return CheckedFinite(std::pow(x, y)); }

// A list choice as a message names it: its label in quotation marks, or its
// number when the list has no such entry (the label getters raise error 9).
template <class LabelOf>
std::string ChoiceName(int32_t index, LabelOf&& labelOf) {
  try {
    return "\"" + labelOf(index) + "\"";
  } catch (const VbError&) {
    return "index " + std::to_string(index);
  }
}

}  // namespace varnel
