// One row of the results table as a prediction step writes it. The row
// stores only finite numbers: a NaN or an infinity that gets past the
// arithmetic becomes a calculation error at the row's speed, nothing is
// stored, and the store answers false so the step can stop.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/clsMVSpeedPerformance.h"
#include "prediction/PredictionStep.h"

namespace varnel {

class ResultRow {
 public:
  using Plain = void (clsMVSpeedPerformance::*)(double, int16_t);
  using Dimensional = void (clsMVSpeedPerformance::*)(double, int16_t, int32_t);

  ResultRow(clsMVSpeedPerformance& table, int16_t row) : table_(table), row_(row) {}

  // Stores a dimensionless value.
  bool Store(Plain let, double value, std::string_view what) {
    if (!FiniteResult(value, what)) return false;
    (table_.*let)(value, row_);
    return true;
  }
  // Stores a dimensional value given in the unit of `unitIndex` (by default
  // the imperial base unit, index 0; -1 the current unit).
  bool Store(Dimensional let, double value, std::string_view what, int32_t unitIndex = 0) {
    if (!FiniteResult(value, what)) return false;
    (table_.*let)(value, row_, unitIndex);
    return true;
  }

 private:
  clsMVSpeedPerformance& table_;
  int16_t row_;
};

}  // namespace varnel
