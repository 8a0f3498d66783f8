// The number of the run-time error an action raises, 0 when it raises none:
// one line for a test that expects a numbered error.
#pragma once

#include <cstdint>
#include <functional>

#include "core/VbError.h"

namespace varnel::test {

inline int32_t ErrorNumberOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const VbError& e) {
    return e.Number();
  }
  return 0;
}

}  // namespace varnel::test
