// A ship for the resistance tests and an evaluation of the Holtrop 1984
// method written out from its formulas, independent of the code under test.
// It takes as inputs the hull values the method reads.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/clsMVSplineFit.h"
#include "core/modMVAllData.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "model/ProjectObjects.h"

namespace varnel::test {

// A single-screw cargo ship with a bulb and an immersed transom, in feet,
// square feet and long tons.
struct ShipData {
  double lengthWL = 400;
  double beam = 60;
  double draft = 22;
  double displacementLT = 9000;
  double wettedSurface = 34000;
  double areaSectMax = 1293.6;
  double areaWaterplane = 18000;
  double xBuoyancyFwdTr = 196;
  double bulbArea = 40;
  double bulbCentroidBelowWL = 12;
  double transomArea = 30;
  double halfEntranceDeg = 20;
  double sternShapeFactor = 1;  // Cstern 10

  void ApplyTo(clsMVHull& hull) const {
    hull.LetLengthWL(lengthWL, 0);
    hull.LetBeamWLMax(beam, 0);
    hull.LetDraftSubmergedMax(draft, 0);
    hull.LetDisplacement(displacementLT, 0);
    hull.LetWettedSurface(wettedSurface, 0);
    hull.LetAreaSectMax(areaSectMax, 0);
    hull.LetAreaWaterplane(areaWaterplane, 0);
    hull.LetXBuoyancyFwdTr(xBuoyancyFwdTr, 0);
    hull.LetBulbAreaSect(bulbArea, 0);
    hull.LetZBulbAreaSectBelowWL(bulbCentroidBelowWL, 0);
    hull.LetAreaSectAtTr(transomArea, 0);
    hull.LetAngleHalfEntDeg(halfEntranceDeg);
    hull.LetSternShapeFactor(sternShapeFactor);
  }
};

// A project set for the tests: standard salt water, speeds in ft/s, forces
// in lbf and powers in hp, the ship above, the CT-based prediction by
// Holtrop with the standard expansion and the form factor on.
inline ProjectObjects MakeResistanceProject(const ShipData& ship = ShipData()) {
  SetGlobalConstants();
  ProjectObjects p = MakeProjectObjects();
  p.units->LetSpeedIndex(3);
  p.waterProperties->SetWaterPropertiesToStandardValues(clsMVWaterProperties::kSalt);
  ship.ApplyTo(*p.hull);
  p.ittc78Expansion->LetHullHydrodynamicType(clsMVITTC78Expansion::kITTC78CT);
  p.ittc78Expansion->LetHullFrictionLine(0);
  p.ittc78Expansion->LetHullFormFactor(1.2);
  p.resistance->LetHullDragEnabled(clsMVResistance::kCalc);
  p.resistance->LetHullDragTechnique(0);
  p.resistance->LetHullDragMethod(0);
  p.resistance->LetHullDragExpansionDetail(0);
  p.resistance->LetHullDragITTC78ExpansionEnabled(1);
  return p;
}

// Sets the speeds (ft/s) of the results table.
inline void SetSpeeds(clsMVSpeedPerformance& results, const std::vector<double>& speeds) {
  results.LetCount(static_cast<int16_t>(speeds.size()));
  for (size_t i = 0; i < speeds.size(); ++i) {
    results.LetSpeed(speeds[i], static_cast<int16_t>(i));
  }
}

// The ITTC-1957 line written out.
inline double Ittc57(double rn) { return 0.075 / std::pow(std::log10(rn) - 2.0, 2.0); }

// The Holtrop 1984 model prediction, from the formulas.
struct HoltropReference {
  static constexpr double g = 32.174;
  static constexpr double rhoFresh = 1.9384;
  static constexpr double nuFresh = 1.22603e-5;
  static constexpr double modelLength = 20.0;

  // Inputs as the hull gives them.
  double L, B, T, W, vol, S, XB, ABT, zB, AT, iE, CP, CWP, CM, LVol, rawLB, LT, BT, ATAX, Cstern;
  double lengthM, volumeM3, lcbRatio;
  // Terms of the hull alone.
  double LB, BL, TB, L3V, lcb;
  double k1, c1, c2, c3, c5, c7, c15, c16, c17, m1, m3, lambda;

  explicit HoltropReference(clsMVHull& hull) {
    L = hull.LengthWL(0);
    B = hull.BeamWLMax(0);
    T = hull.DraftSubmergedMax(0);
    W = hull.Displacement(2);
    vol = hull.DisplacementVolume(0);
    S = hull.WettedSurface(0);
    XB = hull.XBuoyancyFwdTr(0);
    ABT = hull.BulbAreaSect(0);
    zB = hull.ZBulbAreaSectBelowWL(0);
    AT = hull.AreaSectAtTr(0);
    iE = hull.AngleHalfEntDeg();
    CP = hull.CoefPrismatic();
    CWP = hull.CoefWaterplane();
    CM = hull.CoefAreaSectMax();
    LVol = hull.CoefLwlVol();
    rawLB = hull.CoefLwlBwlRatio();
    LT = hull.CoefLwlTvolRatio();
    BT = hull.CoefBwlTvolRatio();
    ATAX = hull.CoefAtAxRatio();
    Cstern = hull.CalcHoltropSternCoef();
    lengthM = hull.LengthWL(1);
    volumeM3 = hull.DisplacementVolume(1);
    lcbRatio = hull.CoefLCBLwlRatio();
    hull.ClearErrorStack();

    // Form factor 1 + k1, with the full-hull term of the length of run.
    {
      const double lcbFF = (lcbRatio - 0.5) * 100.0;
      const double t = 1.0 / LT;
      const double b = 1.0 / rawLB;
      const double a = CP > 0.9 ? 0.4 * (CP - 0.9) : 0.0;
      const double lr = 1.0 - CP + a + 0.06 * CP * lcbFF / (4.0 * CP - 1.0);
      const double c14 = 1.0 + 0.011 * Cstern;
      k1 = 0.93 + 0.487118 * c14 * std::pow(b, 1.06806) * std::pow(t, 0.46106) *
                      std::pow(1.0 / lr, 0.121563) *
                      std::pow(lengthM * lengthM * lengthM / volumeM3, 0.36486) *
                      std::pow(1.0 - CP + a, -0.604247);
    }

    LB = rawLB < 2.6 ? 2.6 : rawLB;
    BL = 1.0 / LB;
    TB = 1.0 / BT;
    L3V = LVol * LVol * LVol;
    lcb = (XB - 0.5 * L) * 100.0 / L;
    c3 = ABT > 0 ? 0.56 * std::pow(ABT, 1.5) / (B * T * (0.31 * std::sqrt(ABT) + zB)) : 0.0;
    c2 = ABT > 0 ? std::exp(-1.89 * std::sqrt(c3)) : 1.0;
    c7 = BL < 0.11 ? 0.229577 * std::pow(BL, 1.0 / 3.0) : BL > 0.25 ? 0.5 - 0.0625 * LB : BL;
    c5 = 1.0 - 0.8 * ATAX;
    c15 = L3V < 512 ? -1.69385 : L3V >= 1726.91 ? 0.0 : -1.69385 + (LVol - 8.0) / 2.36;
    c16 = CP < 0.8 ? 8.07981 * CP - 13.8673 * CP * CP + 6.984388 * CP * CP * CP
                   : 1.73014 - 0.7067 * CP;
    c1 = 2223105.0 * std::pow(c7, 3.78613) * std::pow(TB, 1.07961) * std::pow(90.0 - iE, -1.37565);
    m1 = 0.0140407 * LT - 1.75254 * std::pow(vol, 1.0 / 3.0) / L - 4.79323 * BL - c16;
    c17 = 6919.3 * std::pow(CM, -1.3346) * std::pow(vol / (L * L * L), 2.00977) *
          std::pow(LB - 2.0, 1.40692);
    m3 = -7.2035 * std::pow(BL, 0.326869) * std::pow(TB, 0.605375);
    lambda = LB < 12 ? 1.446 * CP - 0.03 * LB : 1.446 * CP - 0.36;
  }

  double M4(double f) const { return 0.4 * c15 * std::exp(-0.034 * std::pow(f, -3.29)); }
  double RWA(double f) const {
    return c1 * c2 * c5 * W *
           std::exp(m1 * std::pow(f, -0.9) + M4(f) * std::cos(lambda * std::pow(f, -2.0)));
  }
  double RWB(double f) const {
    return c17 * c2 * c5 * W *
           std::exp(m3 * std::pow(f, -0.9) + M4(f) * std::cos(lambda * std::pow(f, -2.0)));
  }
  double WaveResistance(double fn) const {
    if (fn <= 0.4) return RWA(fn);
    if (fn >= 0.55) return RWB(fn);
    const double fnh = 0.53 - 0.11 * std::exp(-900.0 * std::pow(LVol, -3.5));
    const double fh = 1.0 + 0.0015 * LVol * LVol;
    clsMVSplineFit spline;
    spline.LetCount(6);
    const double xs[] = {0.56, 0.551, 0.55, fnh, 0.4, 0.399};
    const double ys[] = {RWB(0.56), RWB(0.551),
                         RWB(0.55), fh * RWB(0.55) * fnh * fnh / (0.55 * 0.55),
                         RWA(0.4),  RWA(0.399)};
    for (int i = 0; i < 6; ++i) {
      spline.LetX(xs[i], i);
      spline.LetY(ys[i], i);
    }
    spline.MakeControlWithLinearSections(-99999, -99999, -99999, -99999, 2);
    return spline.EvalAtX(fn);
  }

  struct Point {
    double ctm, cfm, m4, rw, rb, rtr, ctr;
    int check;
  };
  Point At(double fn0) const {
    Point p{};
    p.check = fn0 < 0.06 ? 0 : fn0 > 0.8 ? 2 : 1;
    const double rnm = fn0 * std::sqrt(g) * std::pow(modelLength, 1.5) / nuFresh;
    p.cfm = Ittc57(rnm);
    const double fn = fn0 < 0.04 ? 0.04 : fn0;
    const double v = fn * std::sqrt(g * L);
    p.m4 = M4(fn);
    p.rw = WaveResistance(fn);
    if (ABT > 0) {
      const double dzs =
          std::max(B * T * CP * CM * (136 - 316.3 * fn) * fn * fn * fn / L, -0.01 * L);
      const double dzw = std::min(v * v * iE / (400 * g), 0.01 * L);
      const double gi = g * (zB - 0.25 * std::sqrt(ABT) + dzs + dzw);
      const double fni = v / std::sqrt(gi);
      const double d = std::max(std::max(1.5 * zB - 0.5 * T + dzs, 0.56 * std::sqrt(ABT)), 0.1 * T);
      const double pb = 0.56 * std::sqrt(ABT) / d;
      p.rb = 0.11 * std::exp(-3 * std::pow(pb, -2)) * std::pow(fni, 3) * std::pow(ABT, 1.5) *
             rhoFresh * g / (1 + fni * fni);
    }
    if (AT > 0) {
      const double fnt = v / std::sqrt(2 * g * AT / (B + B * CWP));
      const double c6 = fnt < 5 ? 0.2 * (1 - 0.2 * fnt) : 0.0;
      p.rtr = 0.5 * c6 * rhoFresh * AT * v * v;
    }
    p.ctr = (p.rw + p.rb + p.rtr) / (0.5 * rhoFresh * S * v * v);
    if (fn0 < fn) p.ctr *= std::pow(fn0 / fn, 4);
    p.ctm = k1 * p.cfm + p.ctr;
    return p;
  }
};

// Relative closeness for values computed along different but equivalent paths.
inline ::testing::AssertionResult Close(double actual, double expected, double relative = 1e-9) {
  if (std::fabs(actual - expected) <= relative * std::fabs(expected) + 1e-300) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << actual << " differs from " << expected;
}

}  // namespace varnel::test
