#include "prediction/RoutineInputs.h"

#include "core/modMVDataCalcErrorHandler.h"
#include "model/PropellerInputRanges.h"

namespace varnel {

RoutineInput InputIn(const clsMVUnits& units, UnitQuantity quantity, std::string what, double value) {
  return {std::move(what), value, units.GetUnitLabel(quantity)};
}

std::string ComputedFromText(const std::vector<RoutineInput>& inputs) {
  std::string text = "Computed from: ";
  for (size_t i = 0; i < inputs.size(); ++i) {
    const RoutineInput& input = inputs[i];
    text += (i == 0 ? "" : ", ") + input.what + " " + RangeNumber(input.value) +
            (input.unit.empty() ? "" : " " + input.unit);
  }
  return text;
}

void RecordRoutineFault(const std::vector<RoutineInput>& inputs, std::string_view routine,
                        std::string_view fault) {
  AddCalcErrorAtSpeed(ComputedFromText(inputs));
  AddCalcTaskFailed(std::string(routine) + " [" + std::string(fault) + "]");
}

}  // namespace varnel
