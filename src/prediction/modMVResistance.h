// The resistance prediction of the Calculate command in resistance mode:
// picks the prediction by the hull hydrodynamic type of the expansion
// settings and runs it over every speed of the project's results table.
#pragma once

#include <cstdint>

namespace varnel {

class clsMVHull;
struct ProjectObjects;
struct ProjectSet;

// Runs on the objects of the given set. The reference hull is that of the
// resistance mode's reference ship (needed by the techniques "Aligned
// prediction" and "Scale from test"). A form factor that is not above 0 is
// replaced by 1.0 in the expansion settings first. An undefined hydrodynamic
// type, and the planing type (no planing prediction is available), fail
// with a calculation error. 1 success, 0 failure; the calculation errors
// recorded are those the caller shows.
int32_t BuildResistancePrediction(ProjectObjects& project, clsMVHull* referenceHull = nullptr);

// The prediction of the set's objects with the hull of the set's resistance
// reference ship: what every Calculate of the resistance results runs.
int32_t RunResistancePrediction(ProjectSet& set);

}  // namespace varnel
