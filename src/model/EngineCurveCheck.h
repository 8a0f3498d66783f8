// Whether an engine's curves can be used, each by what it is read for: the
// defined-load curve gives an engine RPM for a brake power (before a
// controllable-pitch propeller is run on it, and for the fuel rate), the
// maximum-power curve gives the maximum power and its fuel rate at an RPM
// (for the fuel rate). The checks judge the points the engine's own curve
// queries read. And which single point is a point at all.
#pragma once

#include <string>

namespace varnel {

class clsMVEngine;

// The most fuel one engine can burn, in L/h: about six times the full-load
// fuel rate of the largest marine engines built (some 80 MW, near
// 16,000 L/h). A point beyond it is a typing or unit error.
inline constexpr double kMostEngineFuelRateLitresPerHour = 100000;

// Whether one curve point is a point: RPM and power above 0, a fuel rate
// from 0 (no fuel data) to kMostEngineFuelRateLitresPerHour. The engine
// data check offers to remove the points that are not, and removes those.
bool EngineCurvePointValid(double rpm, double power, double fuelRateLitresPerHour);

// Why the defined-load curve cannot be used, "" when it can (or has no
// points, which the run refuses on its own): a point whose RPM or power is
// not above 0, fewer than two points, two points of the same power, or a
// power that falls while the RPM rises (one power with two RPMs). Equal
// RPMs at different powers are a load curve. Powers in the user's unit.
// Without a dialog and without changing the engine.
std::string DefinedLoadCurveUnusable(const clsMVEngine& engine);

// The two readings of the maximum-power curve: the maximum power and its
// fuel rate at an engine RPM (the fuel rate scaled by the load), and the
// RPM at which the engine first reaches a power (the fuel rate along the
// defined-load curve, moved towards full load).
enum class MaxPowerReading { AtRPM, AtPower };

// Why the maximum-power curve cannot serve `reading`, "" when it can: a
// point whose RPM or power is not above 0, fewer than two points or two
// points of the same RPM; for the reading at a power also a power that
// falls while the RPM rises (a power with two RPMs). Read at an RPM, a
// curve whose power dips before its top serves. Equal powers at different
// RPMs (the constant-power range of an electric motor or a gas turbine)
// serve both readings. Without a dialog and without changing the engine.
std::string MaxPowerCurveUnusable(const clsMVEngine& engine, MaxPowerReading reading);

}  // namespace varnel
