#include "core/ReadableFormat.h"

#include <cmath>

#include "core/VbError.h"
#include "core/VbFormat.h"
#include "core/modMVBasicDataFunctions.h"

namespace varnel {

bool FormatShowsReadableNumbers(std::string_view format) {
  if (format.empty()) return true;
  for (double value : {0.0, 12.5, -12.5, 1.0e6, 1.0e-6}) {
    try {
      if (!std::isfinite(GetDoubleFromString(FormatNumber(value, format)))) return false;
    } catch (const VbError&) {
      return false;  // a text too large for a double
    }
  }
  return true;
}

}  // namespace varnel
