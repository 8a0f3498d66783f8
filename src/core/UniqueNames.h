// Names made unique by a suffix of letters and digits, as mkstemp and
// mkdtemp make them ("prefix" + "Ab12cD").
#pragma once

#include <cstddef>
#include <string_view>

namespace varnel {

// True when `name` is `prefix` followed by exactly `suffixLength` ASCII
// letters or digits.
bool IsUniqueName(std::string_view name, std::string_view prefix, size_t suffixLength);

}  // namespace varnel
