#include "model/ResultColumns.h"

namespace varnel {

UnitConversion ResultColumns::Resolve(Dim dim, int32_t toIndex, int32_t fromIndex) const {
  return ConversionOf(table_.LinkedUnits(), dim, toIndex, fromIndex);
}

const UnitConversion& ResultColumns::OtherConversion(Dim dim, int32_t toIndex, int32_t fromIndex) {
  Other& other = others_[static_cast<size_t>(dim)];
  if (!other.resolved || other.toIndex != toIndex || other.fromIndex != fromIndex) {
    other.conversion = Resolve(dim, toIndex, fromIndex);
    other.toIndex = toIndex;
    other.fromIndex = fromIndex;
    other.resolved = true;
  }
  return other.conversion;
}

}  // namespace varnel
