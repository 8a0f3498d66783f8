// How the prediction procedures run under the critical error handler, and
// how they pass on what a data object's getters recorded.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/ErrorTrap.h"
#include "dataobjects/DataObject.h"
#include "core/modMVDataCalcErrorHandler.h"

namespace varnel {

// Runs a procedure's body under the critical error handler with the
// procedure's location text and returns what the body returned. Retry runs
// the body again; a body the handler let go on after a fault, or left, gives
// 0 (the failure of every prediction procedure), so a half-computed result
// is never passed on as a success.
template <class Body>
int32_t RunPredictionStep(std::string_view location, Body&& body) {
  int32_t result = 0;
  bool completed = false;
  RunStep(location, [&] {
    completed = false;
    result = body();
    completed = true;
  });
  return completed ? result : 0;
}

// Moves the object's error stack into the calculation error context; true
// when there was anything on it.
inline bool TakeObjectErrors(DataObject& object) {
  if (!object.ErrorsFound()) return false;
  AddCalcError(object.Errors());
  return true;
}

// True for a finite number; otherwise records "<what> is not a finite number"
// at the current speed, so that a NaN or an infinity from data outside a
// formula's range stops the prediction instead of reaching the results table.
[[gnu::cold, gnu::noinline]] inline bool NotFiniteResult(std::string_view what) {
  AddCalcErrorAtSpeed(std::string(what) + " is not a finite number");
  return false;
}
inline bool FiniteResult(double value, std::string_view what) {
  if (std::isfinite(value)) [[likely]] return true;
  return NotFiniteResult(what);
}

}  // namespace varnel
