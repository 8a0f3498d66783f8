// Estimates of an appendage's projected area or wetted surface from its main
// dimensions. Each takes lengths in the current length unit of `units`
// (areas in its current area unit), works in metres and gives its result in
// the current area unit, so the caller can store it in the appendage as is.
// The conversions apply the unit system's significant-digit rounding.
#pragma once

#include "dataobjects/clsMVUnits.h"

namespace varnel {

// The side of a cylinder: pi x diameter x length (shafts and bossings).
double CalcCylinderWettedSurface(const clsMVUnits& units, double length, double diameter);
// The planform of a trapezoidal foil: 0.5 x span x (root + tip chord).
double CalcTrapezoidProjectedArea(const clsMVUnits& units, double rootChord, double tipChord,
                                  double span);
// Both faces of that foil with the given thickness-to-chord ratio: Simpson's
// rule over the span of the section girths (two circular arcs over the chord,
// each rising half the thickness) at root, mid span and tip.
double CalcFoilWettedSurface(const clsMVUnits& units, double rootChord, double tipChord,
                             double span, double thicknessChordRatio);
// The same estimate where a run-time error (an overflow of a girth or of a
// conversion) is raised to the caller instead of shown in the error window:
// a reader finds with it the values no estimate can be made from.
double FoilWettedSurface(const clsMVUnits& units, double rootChord, double tipChord, double span,
                         double thicknessChordRatio);
// The profile of a skeg from three heights by Simpson's rule along its length.
double CalcSimpsonProfileArea(const clsMVUnits& units, double heightFwd, double heightMid,
                              double heightAft, double length);
// A skeg: both sides of the profile and the bottom strip.
double CalcSkegWettedSurface(const clsMVUnits& units, double projectedArea, double meanWidth,
                             double meanLength);

}  // namespace varnel
