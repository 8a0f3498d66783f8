// Whether the engine's defined-load curve can give an engine RPM for a
// brake power: tested before a controllable-pitch propeller is run on it.
#pragma once

#include <string>

namespace varnel {

class clsMVEngine;

// Why the defined-load curve cannot be used, "" when it can (or has no
// points, which the run refuses on its own). Without a dialog and without
// changing the engine.
std::string DefinedLoadCurveUnusable(const clsMVEngine& engine);

}  // namespace varnel
