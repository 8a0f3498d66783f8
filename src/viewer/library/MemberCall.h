// How a member of the control reports a run-time error to its host: the
// call fails with PelloraCallError carrying the error's number and text.
#pragma once

#include <cstdint>

#include "core/VbError.h"
#include "viewer/library/Pellora.h"

namespace varnel {

template <typename Body>
auto Call(Body&& body) -> decltype(body()) {
  try {
    return body();
  } catch (const VbError& error) {
    throw PelloraCallError(error.Number(), error.Description());
  }
}

// A parameter the interface declares 16-bit: error 6 when it does not fit.
inline int16_t Int16(int32_t value) { return CheckedInt16(static_cast<int64_t>(value)); }

}  // namespace varnel
