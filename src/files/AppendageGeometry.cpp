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

// Simpson's rule over the span of the section girths, each twice the arc
// (`arcPerimeter`) over the chord rising half the section's thickness.
template <class ArcPerimeter>
double FoilSurface(const clsMVUnits& units, double rootChord, double tipChord, double span,
                   double thicknessChordRatio, ArcPerimeter arcPerimeter) {
  const auto girth = [&](double chord) {
    return 2.0 * arcPerimeter(chord, 0.5 * chord * thicknessChordRatio);
  };
  const double root = ToMetres(units, rootChord);
  const double tip = ToMetres(units, tipChord);
  const double s = ToMetres(units, span);
  const double mid = (root + tip) * 0.5;
  const double girths = 4.0 * girth(mid) + girth(root) + girth(tip);
  return ToCurrentArea(units, (1.0 / 6.0 * s) * girths);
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
  return FoilSurface(units, rootChord, tipChord, span, thicknessChordRatio,
                     CalcArcSegmentPerimeter);
}

double FoilWettedSurface(const clsMVUnits& units, double rootChord, double tipChord, double span,
                         double thicknessChordRatio) {
  return FoilSurface(units, rootChord, tipChord, span, thicknessChordRatio, ArcSegmentPerimeter);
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
