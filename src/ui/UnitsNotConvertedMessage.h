// The message of a change of units that was not made: the object, the
// quantity (by the units editor's caption) and the value that could not be
// converted, with both units, and that nothing was converted.
#pragma once

#include "dataobjects/clsMVUnits.h"
#include "model/ProjectUnitsConversion.h"

namespace varnel {

// `units` names the units (they were put back as they were).
void ShowUnitsNotConverted(const UnitsNotConverted& refusal, const clsMVUnits& units);

}  // namespace varnel
