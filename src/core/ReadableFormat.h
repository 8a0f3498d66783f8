// Whether a display format shows numbers as texts that read back as finite
// numbers. A pattern such as "1e400" shows 12.5 as "1e413", beyond the
// largest double: a value shown so could be neither read back nor retyped,
// so such a format is no format the program can show numbers with.
#pragma once

#include <string_view>

namespace varnel {

// True for the empty format (the unit's default) and for every format whose
// texts of a few numbers across the magnitudes read back as finite numbers.
bool FormatShowsReadableNumbers(std::string_view format);

}  // namespace varnel
