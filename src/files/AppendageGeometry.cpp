#include "files/AppendageGeometry.h"

#include "core/modMVAllData.h"
#include "core/modMVGeometry.h"

namespace varnel {
namespace {

constexpr int32_t kMetre = 1;        // length unit index
constexpr int32_t kSquareMetre = 1;  // area unit index

double ToMetres(const clsMVUnits& units, double length) {
  return units.ConvertUnitLength(length, kMetre, units.LengthIndex());
}

double ToCurrentArea(const clsMVUnits& units, double squareMetres) {
  return units.ConvertUnitArea(squareMetres, units.AreaIndex(), kSquareMetre);
}

// Twice the arc over the chord rising half the section's thickness.
double SectionGirth(double chord, double thicknessChordRatio) {
  return 2.0 * CalcArcSegmentPerimeter(chord, 0.5 * chord * thicknessChordRatio);
}

}  // namespace

double CalcCylinderWettedSurface(const clsMVUnits& units, double length, double diameter) {
  const double l = ToMetres(units, length);
  const double d = ToMetres(units, diameter);
  return ToCurrentArea(units, (l * Pi()) * d);
}

double CalcTrapezoidProjectedArea(const clsMVUnits& units, double rootChord, double tipChord,
                                  double span) {
  const double root = ToMetres(units, rootChord);
  const double tip = ToMetres(units, tipChord);
  const double s = ToMetres(units, span);
  return ToCurrentArea(units, (0.5 * s) * (root + tip));
}

double CalcFoilWettedSurface(const clsMVUnits& units, double rootChord, double tipChord,
                             double span, double thicknessChordRatio) {
  const double root = ToMetres(units, rootChord);
  const double tip = ToMetres(units, tipChord);
  const double s = ToMetres(units, span);
  const double mid = (root + tip) * 0.5;
  const double girths = 4.0 * SectionGirth(mid, thicknessChordRatio) +
                        SectionGirth(root, thicknessChordRatio) +
                        SectionGirth(tip, thicknessChordRatio);
  return ToCurrentArea(units, (1.0 / 6.0 * s) * girths);
}

double CalcSimpsonProfileArea(const clsMVUnits& units, double heightFwd, double heightMid,
                              double heightAft, double length) {
  const double l = ToMetres(units, length);
  const double fwd = ToMetres(units, heightFwd);
  const double mid = ToMetres(units, heightMid);
  const double aft = ToMetres(units, heightAft);
  return ToCurrentArea(units, (1.0 / 6.0 * l) * (4.0 * mid + fwd + aft));
}

double CalcSkegWettedSurface(const clsMVUnits& units, double projectedArea, double meanWidth,
                             double meanLength) {
  const double w = ToMetres(units, meanWidth);
  const double l = ToMetres(units, meanLength);
  const double a = units.ConvertUnitArea(projectedArea, kSquareMetre, units.AreaIndex());
  return ToCurrentArea(units, 2.0 * a + w * l);
}

}  // namespace varnel
