// How the resistance procedures run under the critical error handler.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/ErrorTrap.h"

namespace varnel {

// Runs a procedure's body (returning 1 or 0) under the critical error
// handler with the procedure's location text. Retry runs the body again; a
// body the handler let go on after a fault, or left, counts as a failure, so
// a half-computed result is never passed on as a success.
template <class Body>
int32_t RunPredictionStep(std::string_view location, Body&& body) {
  int32_t result = 0;
  bool completed = false;
  RunStep(std::string(location), [&] {
    completed = false;
    result = body();
    completed = true;
  });
  return completed ? result : 0;
}

}  // namespace varnel
