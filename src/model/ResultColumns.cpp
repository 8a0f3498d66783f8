#include "model/ResultColumns.h"

namespace varnel {

const UnitConversion& ResultColumns::Conversion(Dim dim, int32_t toIndex, int32_t fromIndex) {
  for (int i = 0; i < resolvedCount_; ++i) {
    const Resolved& r = resolved_[static_cast<size_t>(i)];
    if (r.dim == dim && r.toIndex == toIndex && r.fromIndex == fromIndex) return r.conversion;
  }
  Resolved entry{dim, toIndex, fromIndex,
                 ConversionOf(table_.LinkedUnits(), dim, toIndex, fromIndex)};
  if (resolvedCount_ == static_cast<int>(resolved_.size())) {
    // Full (a caller going through every unit): the oldest makes room.
    for (size_t i = 1; i < resolved_.size(); ++i) resolved_[i - 1] = resolved_[i];
    --resolvedCount_;
  }
  resolved_[static_cast<size_t>(resolvedCount_)] = entry;
  return resolved_[static_cast<size_t>(resolvedCount_++)].conversion;
}

}  // namespace varnel
