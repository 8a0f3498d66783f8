// What the importers share for the speed table: the Froude numbers of a
// speed from the hull (in SI units, whatever the project's units).
#pragma once

#include <cstdint>

#include "files/BlockTagImport.h"
#include "model/clsMVHull.h"
#include "model/clsMVSpeedPerformance.h"

namespace varnel {

// Length, volume and chine-beam Froude numbers of speed `i` (each set to 0
// first; a number is computed only when its length is above 0). A value that
// would not be finite is not stored and marks `tag` unrecognised on `in`.
void SetFroudeNumbers(clsMVSpeedPerformance& speeds, int16_t i, const clsMVHull& hull,
                      BlockTagImport* in = nullptr, const char* tag = "Speeds");

// A speed list cut to what the results table holds (16-bit count); true
// when it had to be cut.
bool CutToTableSize(std::vector<double>& values);

}  // namespace varnel
