// Moving what overflows a page onto new pages.
#pragma once

#include "viewer/PLDocument.h"
#include "viewer/ViewSurfaces.h"

namespace varnel {

// Splits every page whose rows or images reach past the printable area; the
// rows and entities below the split go to a new page inserted after it.
void PaginateOverflowingEntities(PLDocument& document, PLViewSurfaces& surfaces);

}  // namespace varnel
