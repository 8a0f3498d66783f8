// The whole-set conversion after the project's units changed: every object
// of the set that holds values in the project's units goes from the old
// units to the new ones, in one fixed order, all of them or none.
#pragma once

#include <optional>
#include <string_view>

#include "core/VbError.h"
#include "dataobjects/clsMVUnits.h"
#include "model/ProjectObjects.h"

namespace varnel {

// Why a change of units was not made: the object whose values could not be
// converted ("hull") and the run-time error; the value and its units when a
// conversion raised it.
struct UnitsNotConverted {
  std::string_view object;
  VbError error;
  std::optional<UnitConversionError> value;
};

// `set.units` already holds the new units; `previousUnits` is the whole unit
// set as it was (a copy of the object, not CopyClass). Each object converts
// a copy of itself; the copies take the objects' place only when every one
// converted. Otherwise the set's units are put back as they were, no object
// has changed, and the answer says why.
// A standard water takes its standard values in the new units
// (clsMVWaterProperties::ApplyWaterDefinition); custom water is converted.
// The waterjet is converted right after the engine: its values are held in
// the project's units like the others'. The project identity has no values.
std::optional<UnitsNotConverted> ConvertProjectToUnits(ProjectObjects& set,
                                                       const clsMVUnits& previousUnits);
// The same for an engine with units of its own (the engine editor's copy),
// which already hold the new units.
std::optional<UnitsNotConverted> ConvertEngineToUnits(const std::shared_ptr<clsMVEngine>& engine,
                                                      const clsMVUnits& previousUnits);
// The same for an engine whose values go into units it is not linked to
// (the engine editor's copy into the project's units): on a refusal the
// engine has not changed; no units object is touched.
std::optional<UnitsNotConverted> ConvertEngineBetweenUnits(const std::shared_ptr<clsMVEngine>& engine,
                                                           const clsMVUnits& units,
                                                           const clsMVUnits& previousUnits);

}  // namespace varnel
