// The rows of the units table: one per quantity, with its caption and the
// number of units its list offers. The units editor shows them; messages
// about a conversion name a quantity by its caption.
#pragma once

#include <cstdint>

#include "dataobjects/clsMVUnits.h"

namespace varnel {

// Table row r shows quantity UnitsTableRow(r).quantity.
struct UnitsTableRowInfo {
  UnitQuantity quantity;
  const char* caption;
  int32_t unitCount;  // list entries: every label but the custom unit
};
inline constexpr int32_t kUnitsTableRows = 14;
const UnitsTableRowInfo& UnitsTableRow(int32_t row);
int32_t UnitsTableRowOf(UnitQuantity quantity);

}  // namespace varnel
