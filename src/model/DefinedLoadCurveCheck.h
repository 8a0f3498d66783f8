// Whether the engine's defined-load curve can give an engine RPM for a
// brake power: tested before a controllable-pitch propeller is run on it.
// It judges the points the engine's own spline reads.
#pragma once

#include <string>

namespace varnel {

class clsMVEngine;

// Why the defined-load curve cannot be used, "" when it can (or has no
// points, which the run refuses on its own): a point whose RPM or power is
// not above 0, fewer than two points, two points of the same power, or a
// power that falls while the RPM rises (one power with two RPMs). Equal
// RPMs at different powers are a load curve. Powers in the user's unit.
// Without a dialog and without changing the engine.
std::string DefinedLoadCurveUnusable(const clsMVEngine& engine);

}  // namespace varnel
