// The messages of a conversion into other units that was not made: the
// object, the quantity (by the units table's caption) and the value that
// could not be converted, with both units.
#pragma once

#include "dataobjects/clsMVUnits.h"
#include "model/ProjectUnitsConversion.h"

namespace varnel {

// A change of units: `units` names the units (they were put back as they
// were), and nothing was converted.
void ShowUnitsNotConverted(const UnitsNotConverted& refusal, const clsMVUnits& units);

// The engine editor's OK: the edited engine, in the editor's units
// `editorUnits`, could not be taken into the project's units
// `projectUnits`; the project's engine stays as it was.
void ShowEngineNotTaken(const UnitsNotConverted& refusal, const clsMVUnits& editorUnits,
                        const clsMVUnits& projectUnits);

}  // namespace varnel
