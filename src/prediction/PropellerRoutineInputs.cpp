#include "prediction/PropellerRoutineInputs.h"

#include <cmath>
#include <vector>

#include "core/modMVDataCalcErrorHandler.h"
#include "dataobjects/clsMVUnits.h"
#include "prediction/RoutineInputs.h"

namespace varnel {
namespace {

// The unit indices the routines compute in.
constexpr int32_t kFeet = 0, kFeetPerSecond = 3, kPoundsForce = 0, kHorsepower = 0;

bool Given(double value) { return !std::isnan(value); }

struct Reads {
  bool load, relRotEfficiency, rpm;
};

// What each routine reads besides the propeller's dimensions, the speed
// of advance, the blade count, the cup and the multipliers, which all read.
Reads ReadsOf(PropellerRoutine routine) {
  switch (routine) {
    case PropellerRoutine::kRPMForThrust: return {true, false, false};
    case PropellerRoutine::kOptimumPropeller: return {true, true, true};
    case PropellerRoutine::kCoefficientsAtRPM: return {false, false, true};
  }
  return {true, true, true};
}

}  // namespace

std::string PropellerRoutineInputs(PropellerRoutine routine, const PropellerRoutineArguments& a,
                                   const clsMVPropeller& propeller, const clsMVPropellerSeries& series) {
  const clsMVUnits& units = propeller.LinkedUnits();
  const Reads reads = ReadsOf(routine);
  std::vector<RoutineInput> named;
  const auto name = [&](const std::string& what, double value, const std::string& unit = {}) {
    named.push_back({what, value, unit});
  };
  const auto inUnits = [&](UnitQuantity q, double value, int32_t from) {
    return Given(value) ? units.Convert(q, value, -1, from) : value;
  };
  if (reads.load && Given(a.thrust)) {
    name("thrust per propeller", inUnits(UnitQuantity::Force, a.thrust, kPoundsForce),
         units.GetUnitLabel(UnitQuantity::Force));
  }
  if (reads.load && Given(a.power)) {
    name("delivered power per propeller", inUnits(UnitQuantity::Power, a.power, kHorsepower),
         units.GetUnitLabel(UnitQuantity::Power));
  }
  if (Given(a.advanceSpeed)) {
    name("speed of advance", inUnits(UnitQuantity::Speed, a.advanceSpeed, kFeetPerSecond),
         units.GetUnitLabel(UnitQuantity::Speed));
  }
  if (reads.relRotEfficiency && Given(a.relRotEfficiency)) {
    name("relative-rotative efficiency", a.relRotEfficiency);
  }
  if (reads.rpm && Given(a.rpm)) name("propeller RPM", a.rpm);
  const std::string length = units.GetUnitLabel(UnitQuantity::PropLength);
  if (Given(a.diameter)) name("diameter", inUnits(UnitQuantity::PropLength, a.diameter, kFeet), length);
  if (Given(a.pitch) && Given(a.diameter) && a.diameter != 0) name("P/D", a.pitch / a.diameter);
  if (Given(a.areaRatio)) name("AE/A0", a.areaRatio);
  name("blade count", Given(a.bladeCount) ? a.bladeCount : propeller.BladeCount());
  name("cup", propeller.CupDrop(-1), length);
  name("KT multiplier", series.KTMultiplier());
  name("KQ multiplier", series.KQMultiplier());
  return ComputedFromText(named);
}

void RecordPropellerRoutineFailure(PropellerRoutine routine, const PropellerRoutineArguments& arguments,
                                   const clsMVPropeller& propeller, const clsMVPropellerSeries& series,
                                   std::string_view routineText) {
  AddCalcErrorAtSpeed(PropellerRoutineInputs(routine, arguments, propeller, series));
  AddCalcTaskFailed(routineText);
}

}  // namespace varnel
