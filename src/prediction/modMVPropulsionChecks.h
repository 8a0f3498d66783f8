// Arithmetic, result storing and message texts shared by the propulsion
// prediction steps.
//
// The checked operations raise the run-time error of a faulting operation
// (5 for an invalid argument, 6 for an overflow, 11 for a division by zero),
// so that the procedure's error trap hands it to the critical error handler.
// The result row stores only finite numbers: a NaN or an infinity that gets
// past the arithmetic becomes a calculation error at the row's speed, and the
// store answers false so the step can stop.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/VbError.h"
#include "model/clsMVSpeedPerformance.h"
#include "prediction/PredictionStep.h"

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

// One row of the results table, written by a propulsion step.
class PropulsionResultRow {
 public:
  using Plain = void (clsMVSpeedPerformance::*)(double, int16_t);
  using Dimensional = void (clsMVSpeedPerformance::*)(double, int16_t, int32_t);

  PropulsionResultRow(clsMVSpeedPerformance& table, int16_t row) : table_(table), row_(row) {}

  // Stores a dimensionless value.
  bool Store(Plain let, double value, std::string_view what) {
    if (!FiniteResult(value, what)) return false;
    (table_.*let)(value, row_);
    return true;
  }
  // Stores a dimensional value given in the imperial base unit (index 0).
  bool Store(Dimensional let, double value, std::string_view what) {
    if (!FiniteResult(value, what)) return false;
    (table_.*let)(value, row_, 0);
    return true;
  }

 private:
  clsMVSpeedPerformance& table_;
  int16_t row_;
};

}  // namespace varnel
