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

#include <algorithm>

#include "core/modMVAllData.h"
#include "prediction/modMVPropellerAnalysisCavitation.h"
#include "prediction/modMVPropellerSeries.h"
#include "prediction/modMVPropellerSizing.h"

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

// ---- A sizing problem: the rate of rotation or the diameter sized ----
//
// The most efficient B-series propeller that delivers the thrust (absorbs
// the power) with the rate of rotation or the diameter sized and the other
// kept, the area ratio kept or the one its cavitation criterion requires
// (clamped to the series' 0.30 .. 1.05), by brute force: over a grid of
// pitch ratios in the band, J from the balance by bisection within
// 0.05 .. P/D, the area ratio by repeated substitution into the criterion.
// A sized diameter is at most the maximum: the propeller of the maximum
// diameter, its pitch from the balance, competes as well, and is the only
// one when the (estimated) delivered power is above 100 hp per square foot
// of the maximum diameter.

struct SizingProblem {
  PropellerLoad load;
  int16_t bladeCount = 4;
  bool diameterKept = false;  // the rate of rotation sized at `diameter`, else D sized at `rps`
  double rps = 0;
  double diameter = 0;
  double maxDiameter = 0;
  // -1 the area ratio kept at `areaRatio`; 0 Keller, 1 van Manen, 2 Burrill
  // 10 %, 3 Burrill 5 %.
  int criterion = -1;
  double areaRatio = 0;
  double hubImmersion = 0;
  int16_t propulsorCount = 1;
  double pitchRatioLow = 0.45;
  double pitchRatioHigh = 1.54;
};

struct SizedBestPropeller {
  double efficiency = 0;
  double rps = 0;
  double diameter = 0;
  double pitchRatio = 0;
  double areaRatio = 0;
  // The area ratio the criterion requires before it is held to the series
  // (the area ratio itself when it is kept).
  double criterionAreaRatio = 0;
};

namespace detail {

struct SizingPoint {
  double J = 0, rps = 0, diameter = 0, KT = 0, KQ = 0;
};

inline SizingPoint PointAt(const SizingProblem& p, double J, double pitchRatio, double areaRatio) {
  SizingPoint at;
  at.J = J;
  at.rps = p.diameterKept ? p.load.advanceSpeed / (J * p.diameter) : p.rps;
  at.diameter = p.diameterKept ? p.diameter : p.load.advanceSpeed / (J * p.rps);
  CalcBSeriesKT(at.KT, J, pitchRatio, areaRatio, p.bladeCount);
  CalcBSeriesKQ(at.KQ, J, pitchRatio, areaRatio, p.bladeCount);
  return at;
}

// Delivered over asked, less 1: thrust rho n^2 D^4 KT over the thrust, or
// torque power 2 pi rho n^3 D^5 KQ over 550 etaR P.
inline double Excess(const SizingProblem& p, const SizingPoint& at) {
  const PropellerLoad& l = p.load;
  const double n = at.rps, D = at.diameter;
  if (l.byPower) {
    return 2 * Pi() * l.density * n * n * n * std::pow(D, 5) * at.KQ /
               (550 * l.relRotEfficiency * l.load) -
           1;
  }
  return l.density * n * n * std::pow(D, 4) * at.KT / l.load - 1;
}

inline double EfficiencyAt(const SizingPoint& at) {
  return at.J * at.KT / (2 * Pi() * at.KQ);
}

// The area ratio the criterion requires at the propeller; NaN where the
// cavitation number is below 0.01.
inline double CriterionAreaRatio(const SizingProblem& p, const SizingPoint& at, double pitchRatio) {
  const PropellerLoad& l = p.load;
  const double n = at.rps, D = at.diameter, eta = EfficiencyAt(at);
  const double sigma = CalcSigma07R(l.density, l.advanceSpeed, n, D, p.hubImmersion);
  if (sigma < 0.01) return std::nan("");
  const double thrust = l.byPower ? l.load * 550 * l.relRotEfficiency * eta / l.advanceSpeed : l.load;
  const double power = l.byPower ? l.load : l.advanceSpeed * l.load / (550 * l.relRotEfficiency * eta);
  const double p0 = CalcStaticPressure(l.density, p.hubImmersion);
  double constant = 0, required = 0;
  switch (p.criterion) {
    case 0:
      required = CalcKellerMinEAR(l.advanceSpeed, n, D, p.propulsorCount, p.bladeCount, thrust, p0,
                                  constant);
      break;
    case 1:
      required = CalcVanManenMinEAR(0, l.density, n, D, power, p0, constant);
      break;
    default:
      required = CalcBurrillMinEAR(p.criterion, pitchRatio * D, D, p.bladeCount, thrust, sigma,
                                   CalcDynamicPressure07R(l.density, l.advanceSpeed, n, D),
                                   constant);
      break;
  }
  return required;
}

// The same held to the series' 0.30 .. 1.05; -1 where the cavitation
// number is below 0.01.
inline double RequiredAreaRatio(const SizingProblem& p, const SizingPoint& at, double pitchRatio) {
  const double required = CriterionAreaRatio(p, at, pitchRatio);
  return std::isnan(required) ? -1 : std::clamp(required, 0.3, 1.05);
}

// The propeller on the balance at the pitch ratio, J (`fixedJ` 0) or the
// pitch ratio (`fixedJ` above 0, `pitchRatio` ignored) found by bisection.
inline SizedBestPropeller OnBalance(const SizingProblem& p, double pitchRatio, double fixedJ = 0) {
  double areaRatio = p.criterion < 0 ? p.areaRatio : 0.675;
  for (int round = 0; round < 200; ++round) {
    const auto excess = [&](double x) {
      return fixedJ > 0 ? -Excess(p, PointAt(p, fixedJ, x, areaRatio))
                        : Excess(p, PointAt(p, x, pitchRatio, areaRatio));
    };
    double lo = fixedJ > 0 ? std::max(p.pitchRatioLow, fixedJ) : 0.05;
    double hi = fixedJ > 0 ? p.pitchRatioHigh : pitchRatio;
    if (!(lo < hi) || excess(lo) < 0 || excess(hi) > 0) return {};
    for (int k = 0; k < 60; ++k) {
      const double mid = 0.5 * (lo + hi);
      (excess(mid) > 0 ? lo : hi) = mid;
    }
    const double x = 0.5 * (lo + hi);
    const double J = fixedJ > 0 ? fixedJ : x;
    const double pd = fixedJ > 0 ? x : pitchRatio;
    const SizingPoint at = PointAt(p, J, pd, areaRatio);
    const double required = p.criterion < 0 ? areaRatio : RequiredAreaRatio(p, at, pd);
    if (required < 0) return {};
    if (std::abs(required - areaRatio) < 1e-8) {
      const double criterion = p.criterion < 0 ? areaRatio : CriterionAreaRatio(p, at, pd);
      return {EfficiencyAt(at), at.rps, at.diameter, pd, areaRatio, criterion};
    }
    areaRatio = required;
  }
  return {};
}

// The propeller of the kept rate of rotation and pitch at the diameter:
// the area ratio kept, or the one its criterion requires there.
inline SizedBestPropeller KeptPropellerAt(const SizingProblem& p, double pitch, double diameter) {
  SizingProblem at = p;
  at.diameterKept = true;
  at.diameter = diameter;
  const double J = p.load.advanceSpeed / (p.rps * diameter);
  double areaRatio = p.criterion < 0 ? p.areaRatio : 0.675;
  for (int round = 0; round < 200 && p.criterion >= 0; ++round) {
    const double required = RequiredAreaRatio(at, PointAt(at, J, pitch / diameter, areaRatio),
                                              pitch / diameter);
    if (required < 0) return {};
    if (std::abs(required - areaRatio) < 1e-10) break;
    areaRatio = required;
  }
  const SizingPoint point = PointAt(at, J, pitch / diameter, areaRatio);
  const double criterion =
      p.criterion < 0 ? areaRatio : CriterionAreaRatio(at, point, pitch / diameter);
  return {EfficiencyAt(point), p.rps, diameter, pitch / diameter, areaRatio, criterion};
}

// Delivered over asked, less 1, of that propeller.
inline double KeptPropellerExcess(const SizingProblem& p, double pitch, double diameter) {
  const SizedBestPropeller kept = KeptPropellerAt(p, pitch, diameter);
  SizingProblem at = p;
  at.diameterKept = true;
  at.diameter = diameter;
  return Excess(at, PointAt(at, p.load.advanceSpeed / (p.rps * diameter), pitch / diameter,
                            kept.areaRatio));
}

}  // namespace detail

// The diameter between `low` and `high` (ft) at which the propeller of the
// kept rate of rotation and pitch meets the load, the area ratio kept or
// re-sized to its criterion at each diameter; by bisection. 0 when the
// load is not crossed there.
inline double DiameterForTheLoad(const SizingProblem& p, double pitch, double low, double high) {
  if (!(detail::KeptPropellerExcess(p, pitch, low) < 0) ||
      !(detail::KeptPropellerExcess(p, pitch, high) > 0)) {
    return 0;
  }
  for (int k = 0; k < 80; ++k) {
    const double mid = 0.5 * (low + high);
    (detail::KeptPropellerExcess(p, pitch, mid) > 0 ? high : low) = mid;
  }
  return 0.5 * (low + high);
}

inline SizedBestPropeller BestSizedPropeller(const SizingProblem& p) {
  SizedBestPropeller best;
  const PropellerLoad& l = p.load;
  const double power = l.byPower ? l.load
                                 : l.advanceSpeed * l.load /
                                       (550 * l.relRotEfficiency *
                                        EstimateOpenWaterEfficiency(l.advanceSpeed));
  const bool heavilyLoaded = power / (p.maxDiameter * p.maxDiameter) > 100;
  constexpr double kStep = 0.002;
  const int steps = static_cast<int>(std::ceil((p.pitchRatioHigh - p.pitchRatioLow) / kStep));
  for (int i = 0; i <= steps; ++i) {
    const double pd = std::min(p.pitchRatioLow + kStep * i, p.pitchRatioHigh);
    if (!p.diameterKept && heavilyLoaded) break;
    const SizedBestPropeller at = detail::OnBalance(p, pd);
    if (!p.diameterKept && at.diameter > p.maxDiameter) continue;
    if (at.efficiency > best.efficiency) best = at;
  }
  if (!p.diameterKept) {
    const SizedBestPropeller at =
        detail::OnBalance(p, 0, p.load.advanceSpeed / (p.rps * p.maxDiameter));
    if (at.efficiency > best.efficiency) best = at;
  }
  return best;
}

}  // namespace varnel::test
