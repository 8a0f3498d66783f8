// The whole-set conversion after the project's units changed: every object
// of the set that holds values in the project's units goes from the old
// units to the new ones, in one fixed order.
#pragma once

#include "dataobjects/clsMVUnits.h"
#include "model/ProjectObjects.h"

namespace varnel {

// `set.units` already holds the new units; `previousUnits` the old ones.
// The waterjet is converted right after the engine: its values are held in
// the project's units like the others'. The project identity has no values.
void ConvertProjectToUnits(ProjectObjects& set, const clsMVUnits& previousUnits);

}  // namespace varnel
