// The texts with which the resistance prediction refuses a choice of the
// user that it lists but cannot compute, so that no selected method is
// silently taken as zero.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/VbError.h"

namespace varnel {

// "<what> <label> is not available" ("<what> is not available" without a label).
std::string NotAvailableText(std::string_view what, std::string_view label);

// For a component taken as 0 while the rest of the prediction stands, and
// the report row of that component: "<what> <label> is not available:
// taken as 0".
std::string TakenAsZeroText(std::string_view what, std::string_view label);

// The label of `index` in a list, or the index itself when the list has no
// such entry.
std::string LabelOrIndex(const std::vector<std::string>& labels, int32_t index);

// The same through a data object's label member, which raises the
// subscript-out-of-range error for an index outside its list.
template <class LabelOf>
std::string LabelOrIndex(LabelOf&& labelOf, int32_t index) {
  try {
    return labelOf(index);
  } catch (const VbError& error) {
    if (error.Number() != kErrSubscriptOutOfRange) throw;
    return std::to_string(index);
  }
}

}  // namespace varnel
