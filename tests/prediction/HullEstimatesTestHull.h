// A metric project whose hull is given by its main dimensions and form
// coefficients, for the estimate tests: the hull's stored areas,
// displacement and centre follow from the coefficients, so the tests can
// evaluate the published formulas on the same numbers by hand.
#pragma once

#include <algorithm>
#include <cmath>

#include "core/modMVAllData.h"
#include "model/ProjectObjects.h"

namespace varnel::test {

struct HullForm {
  double L = 100, B = 16, T = 6;      // m
  double cb = 0.6, cx = 0.97, cw = 0.75;
  double lcbRatio = 0.49;             // centre of buoyancy forward of the transom over L
  double sternShapeFactor = 1;        // Holtrop's Cstern is ten times this
  double bulbArea = 0, bulbDepth = 0;  // m2, m below the waterline
  double transomArea = 0;             // m2
  double beamAtTransom = 0;           // m
  double density = 1000;              // kg/m3

  double Volume() const { return cb * L * B * T; }
  double Cp() const { return cb / cx; }
  // lcb in percent of L forward of mid-length.
  double Lcb() const { return (lcbRatio - 0.5) * 100; }
};

// Metric units throughout (m, m2, t, kg/m3), no rounding of conversions.
inline ProjectObjects MakeMetricProject(const HullForm& f) {
  SetGlobalConstants();
  ProjectObjects p = MakeProjectObjects();
  clsMVUnits& u = *p.units;
  u.LetSigDigits(-1);
  u.LetLengthIndex(1);
  u.LetAreaIndex(1);
  u.LetIndex(UnitQuantity::Weight, 1);
  u.LetDensityIndex(1);
  p.waterProperties->LetDensity(f.density);

  clsMVHull& h = *p.hull;
  h.LetLengthWL(f.L);
  h.LetBeamWLMax(f.B);
  h.LetDraftSubmergedMax(f.T);
  h.LetDisplacement(f.Volume() * f.density / 1000);  // tonnes
  h.LetAreaSectMax(f.cx * f.B * f.T);
  h.LetAreaWaterplane(f.cw * f.L * f.B);
  h.LetXBuoyancyFwdTr(f.lcbRatio * f.L);
  h.LetSternShapeFactor(f.sternShapeFactor);
  h.LetBulbAreaSect(f.bulbArea);
  h.LetZBulbAreaSectBelowWL(f.bulbDepth);
  h.LetAreaSectAtTr(f.transomArea);
  h.LetBeamWLAtTr(f.beamAtTransom);
  return p;
}

// ---- Published formulas, written out here independently of the program ----

// Holtrop's length of run over L, with the program's added term
// 0.4 (CP - 0.9) for CP above 0.9 when `fullHullTerm`.
inline double HandLengthOfRun(const HullForm& f, bool fullHullTerm = true) {
  const double cp = f.Cp();
  const double a = fullHullTerm && cp > 0.9 ? 0.4 * (cp - 0.9) : 0;
  return 1 - cp + a + 0.06 * cp * f.Lcb() / (4 * cp - 1);
}

// Holtrop 1984 form factor 1+k1; the program also adds 0.4 (CP - 0.9) to
// the 1 - CP of its last factor above CP 0.9.
inline double HandHoltropFormFactor(const HullForm& f) {
  const double cp = f.Cp();
  const double a = cp > 0.9 ? 0.4 * (cp - 0.9) : 0;
  const double c14 = 1 + 0.011 * 10 * f.sternShapeFactor;
  return 0.93 + 0.487118 * c14 * std::pow(f.B / f.L, 1.06806) * std::pow(f.T / f.L, 0.46106) *
                    std::pow(1 / HandLengthOfRun(f), 0.121563) *
                    std::pow(f.L * f.L * f.L / f.Volume(), 0.36486) * std::pow(1 - cp + a, -0.604247);
}

inline double HandKostov(const HullForm& f) {
  const double lb = f.L / f.B, bt = f.B / f.T, lcb = f.Lcb();
  return 0.436512 + 0.06021 * lb + 0.14681 * bt + 0.47704 * lcb - 0.047266 * lb * lcb -
         0.062142 * bt * lcb;
}

inline double HandHamburgEWB(const HullForm& f) {
  const double b = f.B / f.L, t = f.T / f.L;
  return 1 + (f.Cp() / 0.77) * (20.6 * b * t - 246.4 * b * t * t - 54.95 * b * b * t +
                                1897 * (b * t) * (b * t));
}

inline double HandBsra(const HullForm& f) {
  return 2.4806 * std::pow(f.cb, 0.1526) * std::pow(f.B / f.T, 0.0533) * std::pow(f.B / f.L, 0.3856);
}

// Holtrop 1984; the length of run without the program's full-hull term.
inline double HandHalfEntranceAngle(const HullForm& f) {
  const double cp = f.Cp(), lcb = f.Lcb(), lb = f.L / f.B;
  const double runOverBeam = HandLengthOfRun(f, false) * lb;
  return 1 + 89 * std::exp(-std::pow(lb, 0.80856) * std::pow(1 - f.cw, 0.30484) *
                           std::pow(1 - cp - 0.0225 * lcb, 0.6367) * std::pow(runOverBeam, 0.34574) *
                           std::pow(100 * f.Volume() / (f.L * f.L * f.L), 0.16302));
}

// Holtrop 1984 with the program's coefficients 0.00546 and 0.002 (the paper
// prints 0.006 and 0.00205).
inline double HandCorrelationAllowance(const HullForm& f) {
  const double c3 = f.bulbArea > 0 ? 0.56 * std::pow(f.bulbArea, 1.5) /
                                         (f.B * f.T * (0.31 * std::sqrt(f.bulbArea) + f.bulbDepth))
                                   : 0;
  const double c2 = std::exp(-1.89 * std::sqrt(c3));
  const double c4 = std::min(f.T / f.L, 0.04);
  return 0.00546 * std::pow(f.L + 100, -0.16) - 0.002 +
         0.003 * std::sqrt(f.L / 7.5) * std::pow(f.cb, 4) * c2 * (0.04 - c4);
}

// MARIN's form factor as Grigson gives it.
inline double HandMarinGrigson(const HullForm& f) {
  const double cp = f.Cp(), cstern = 10 * f.sternShapeFactor;
  return 1.01 + 0.257059 * std::pow(f.B / f.L, 1.34654) * std::pow(1 - cp, -1.98695) *
                    std::pow(1 - f.cw, 0.475205) * std::pow(cp, -2.91432) * std::pow(f.T / f.B, 0.405704) *
                    std::exp(0.0190287 * cstern - 0.0000224964 * cstern * cstern * cstern);
}

}  // namespace varnel::test
