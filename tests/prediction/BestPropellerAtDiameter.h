// The most efficient B-series propeller of a given diameter for a thrust
// (or a delivered power), by brute force: over the series' pitch ratios
// 0.5 to 1.4, the rate of rotation at each pitch ratio is the one at which
// the propeller delivers the thrust (absorbs the power), found by bisection
// in J within 0.05 .. P/D (the series' J range and J limit); the best
// open-water efficiency of these wins. Imperial units: ft, ft/s, lbf, hp,
// slug/ft3, rev/s.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/modMVAllData.h"
#include "prediction/modMVPropellerSeries.h"

namespace varnel::test {

struct BestPropeller {
  double efficiency = 0;
  double rps = 0;
  double pitchRatio = 0;
};

struct PropellerLoad {
  bool byPower = false;
  double load = 0;  // thrust per propeller (lbf) or delivered power per propeller (hp)
  double advanceSpeed = 0;
  double relRotEfficiency = 1;
  double density = 0;
};

// The propeller of the pitch ratio that delivers the thrust (absorbs the
// power); an efficiency of 0 when no J within 0.05 .. `greatestJ` (0: the
// pitch ratio, the J limit) does.
inline BestPropeller PropellerAtPitchRatio(const PropellerLoad& l, double diameter,
                                           double areaRatio, int16_t bladeCount,
                                           double pitchRatio, double greatestJ = 0) {
  const double va = l.advanceSpeed, D = diameter, pd = pitchRatio;
  // With D fixed, KT / J^2 (thrust) or KQ / J^3 (power) is set by the load.
  const double target =
      l.byPower ? 550 * l.relRotEfficiency * l.load / (2 * Pi() * l.density * va * va * va * D * D)
                : l.load / (l.density * va * va * D * D);
  const auto coefficients = [&](double J, double& KT, double& KQ) {
    CalcBSeriesKT(KT, J, pd, areaRatio, bladeCount);
    CalcBSeriesKQ(KQ, J, pd, areaRatio, bladeCount);
  };
  const auto excess = [&](double J) {
    double KT = 0, KQ = 0;
    coefficients(J, KT, KQ);
    return l.byPower ? KQ / (J * J * J) - target : KT / (J * J) - target;
  };
  double lo = 0.05, hi = greatestJ > 0 ? greatestJ : pd;
  if (excess(lo) < 0 || excess(hi) > 0) return {};
  for (int k = 0; k < 80; ++k) {
    const double mid = 0.5 * (lo + hi);
    (excess(mid) > 0 ? lo : hi) = mid;
  }
  const double J = 0.5 * (lo + hi);
  double KT = 0, KQ = 0;
  coefficients(J, KT, KQ);
  return {J * KT / (2 * Pi() * KQ), va / (J * D), pd};
}

inline BestPropeller BestPropellerAtDiameter(const PropellerLoad& l, double diameter,
                                             double areaRatio, int16_t bladeCount) {
  BestPropeller best;
  constexpr int kSteps = 4500;
  for (int i = 0; i <= kSteps; ++i) {
    const BestPropeller at =
        PropellerAtPitchRatio(l, diameter, areaRatio, bladeCount, 0.5 + 0.9 * i / kSteps);
    if (at.efficiency > best.efficiency) best = at;
  }
  return best;
}

}  // namespace varnel::test
