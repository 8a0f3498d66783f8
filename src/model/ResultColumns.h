// The columns of the results table as a prediction writes and reads them:
// in the imperial base units (unit index 0) or any other unit index, with
// each column's conversion to and from the table's current unit resolved
// once, when first needed. A value costs a product and the rounding to the
// units' significant digits: exactly what the table's members
// LetX(value, i, unit) store and X(i, unit) return, the getters' checks
// included. The table's units must not change while it is in use.
#pragma once

#include <array>
#include <cstdint>

#include "model/clsMVSpeedPerformance.h"

namespace varnel {

class ResultColumns {
 public:
  explicit ResultColumns(clsMVSpeedPerformance& table) : table_(table) {}

  clsMVSpeedPerformance& Table() { return table_; }

  // The record of a speed; raises the subscript-out-of-range error outside
  // the table, as every member does.
  SpeedPerformanceRecord& Record(int16_t speed) { return table_.MutableRecord(speed); }

  // What LetX(value, i, unitIndex) stores for the item (unit -1: the value).
  double ToStored(const ResultItem& item, double value, int32_t unitIndex = 0) {
    if (unitIndex == -1 || item.dim == Dim::None) return value;
    return Conversion(item.dim, -1, unitIndex)(value);
  }
  // What X(i, unitIndex) returns for the stored value; a value failing the
  // item's check adds its text to the table's error stack.
  double FromStored(const ResultItem& item, double stored, int32_t unitIndex = 0) {
    if (!PassesCheck(item.check, stored, item.minValue, item.maxValue)) {
      table_.LetErrors(item.errorText);
    }
    if (unitIndex == -1 || item.dim == Dim::None) return stored;
    return Conversion(item.dim, unitIndex, -1)(stored);
  }

 private:
  const UnitConversion& Conversion(Dim dim, int32_t toIndex, int32_t fromIndex) {
    // The base unit to and from the current one, by dimension; any other
    // pair from a short list.
    const size_t slot = static_cast<size_t>(dim);
    if (fromIndex == -1 && toIndex == 0) {
      if (!toBaseResolved_[slot]) toBase_[slot] = Resolve(dim, 0, -1), toBaseResolved_[slot] = true;
      return toBase_[slot];
    }
    if (toIndex == -1 && fromIndex == 0) {
      if (!fromBaseResolved_[slot]) fromBase_[slot] = Resolve(dim, -1, 0), fromBaseResolved_[slot] = true;
      return fromBase_[slot];
    }
    return OtherConversion(dim, toIndex, fromIndex);
  }
  UnitConversion Resolve(Dim dim, int32_t toIndex, int32_t fromIndex) const;
  const UnitConversion& OtherConversion(Dim dim, int32_t toIndex, int32_t fromIndex);

  // Any other pair of a dimension: the last one asked for.
  struct Other {
    int32_t toIndex = 0;
    int32_t fromIndex = 0;
    bool resolved = false;
    UnitConversion conversion;
  };
  clsMVSpeedPerformance& table_;
  std::array<UnitConversion, kDimCount> toBase_{};
  std::array<UnitConversion, kDimCount> fromBase_{};
  std::array<bool, kDimCount> toBaseResolved_{};
  std::array<bool, kDimCount> fromBaseResolved_{};
  std::array<Other, kDimCount> others_{};
};

}  // namespace varnel
