// What a resistance or interaction routine computed from, named when its
// arithmetic fails on the numbers it was given (an overflow, a division by
// zero, a number that is not finite): the user sees which numbers to
// correct, in the project's units, and the routine's own text with the
// fault follows as the task that failed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dataobjects/clsMVUnits.h"

namespace varnel {

// One number as the user entered it: its name, its value in the project's
// units and the unit's label ("" for a ratio).
struct RoutineInput {
  std::string what;
  double value = 0;
  std::string unit;
};

// The same with the label of the project's unit of `quantity`.
RoutineInput InputIn(const clsMVUnits& units, UnitQuantity quantity, std::string what, double value);

// "Computed from: waterline length 120 m, beam 18 m, CP 0.6".
std::string ComputedFromText(const std::vector<RoutineInput>& inputs);

// Records the inputs as the cause at the current speed and
// "<routine> [<fault>]" as the task that failed.
void RecordRoutineFault(const std::vector<RoutineInput>& inputs, std::string_view routine,
                        std::string_view fault);

}  // namespace varnel
