// One row of the results table as a prediction step writes it. The row
// stores only finite numbers: a NaN or an infinity that gets past the
// arithmetic becomes a calculation error at the row's speed, nothing is
// stored, and the store answers false so the step can stop.
//
// Values are given in the imperial base units (unit index 0) unless a unit
// index says otherwise (-1: the table's current unit); the columns convert
// them as the table's members LetX(value, i, unit) would.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/ResultColumns.h"
#include "prediction/PredictionStep.h"

namespace varnel {

class ResultRow {
 public:
  ResultRow(ResultColumns& columns, int16_t row)
      : columns_(columns), record_(columns.Record(row)) {}

  bool Store(const ResultItem& item, double value, std::string_view what, int32_t unitIndex = 0) {
    if (!FiniteResult(value, what)) return false;
    Set(item, value, unitIndex);
    return true;
  }
  // Stores a value the step has checked already.
  void Set(const ResultItem& item, double value, int32_t unitIndex = 0) {
    record_.*item.field = columns_.ToStored(item, value, unitIndex);
  }
  // What the table's member X(row, unitIndex) returns.
  double Read(const ResultItem& item, int32_t unitIndex = 0) const {
    return columns_.FromStored(item, record_.*item.field, unitIndex);
  }

 private:
  ResultColumns& columns_;
  SpeedPerformanceRecord& record_;
};

}  // namespace varnel
