// The operating point of a B-series controllable-pitch propeller run along
// an engine's defined-load curve, by brute force: at an engine RPM N the
// pitch ratio that delivers the thrust is found by bisection in P/D within
// the sizing's limits (the larger of 0.45 and J, and 1.54); the engine RPM
// is then the first N, scanning upwards from `lowestEngineRPM`, at which
// N = RPM_curve(PB(N)), closed by bisection. Imperial units: ft, ft/s, lbf,
// hp, slug/ft3, rev/s.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>

#include "core/modMVAllData.h"
#include "prediction/BestPropellerAtDiameter.h"
#include "prediction/modMVPropellerSeries.h"

namespace varnel::test {

struct DefinedLoadDrive {
  double diameter = 0, areaRatio = 0;
  int16_t bladeCount = 0;
  double gearRatio = 1;
  double drivetrainEfficiency = 1;  // gear times shaft
  std::function<double(double brakePowerHp)> curveRPM;
};

struct DefinedLoadSolution {
  bool found = false;     // a root with the pitch inside its limits
  double engineRPM = 0;
  double pitchRatio = 0;
  double brakePower = 0;  // hp, per propeller
};

inline constexpr double kSizingPitchRatioLow = 0.45, kSizingPitchRatioHigh = 1.54;

// The pitch ratio that delivers the thrust at rate of rotation n; 0 when it
// would lie beyond a limit.
inline double PitchRatioForThrust(const PropellerLoad& l, const DefinedLoadDrive& d, double n) {
  const double D = d.diameter, J = l.advanceSpeed / (n * D);
  const double KTNeeded = l.load / (l.density * n * n * D * D * D * D);
  const auto excess = [&](double pd) {
    double KT = 0;
    CalcBSeriesKT(KT, J, pd, d.areaRatio, d.bladeCount);
    return KT - KTNeeded;
  };
  double lo = std::max(kSizingPitchRatioLow, J), hi = kSizingPitchRatioHigh;
  if (!(lo < hi) || excess(lo) > 0 || excess(hi) < 0) return 0;
  for (int k = 0; k < 100; ++k) {
    const double mid = 0.5 * (lo + hi);
    (excess(mid) < 0 ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

// Brake power per propeller (hp) at n with the pitch ratio.
inline double BrakePower(const PropellerLoad& l, const DefinedLoadDrive& d, double n, double pd) {
  const double D = d.diameter, J = l.advanceSpeed / (n * D);
  double KQ = 0;
  CalcBSeriesKQ(KQ, J, pd, d.areaRatio, d.bladeCount);
  const double delivered = 2 * Pi() * KQ * l.density * n * n * n * std::pow(D, 5) /
                           (550 * l.relRotEfficiency);
  return delivered / d.drivetrainEfficiency;
}

inline DefinedLoadSolution DefinedLoadPoint(const PropellerLoad& l, const DefinedLoadDrive& d,
                                            double lowestEngineRPM, double highestEngineRPM) {
  struct Sample {
    bool valid = false;
    double excess = 0, pd = 0, power = 0;
  };
  const auto at = [&](double N) {
    Sample s;
    const double n = N / (60 * d.gearRatio);
    s.pd = PitchRatioForThrust(l, d, n);
    if (s.pd == 0) return s;
    s.valid = true;
    s.power = BrakePower(l, d, n, s.pd);
    s.excess = N - d.curveRPM(s.power);
    return s;
  };
  constexpr int kSteps = 2000;
  double previousN = 0;
  Sample previous;
  for (int i = 0; i <= kSteps; ++i) {
    const double N = lowestEngineRPM + (highestEngineRPM - lowestEngineRPM) * i / kSteps;
    const Sample s = at(N);
    if (s.valid && previous.valid && (s.excess > 0) != (previous.excess > 0)) {
      double lo = previousN, hi = N;
      const bool rising = s.excess > 0;
      for (int k = 0; k < 100; ++k) {
        const double mid = 0.5 * (lo + hi);
        ((at(mid).excess > 0) == rising ? hi : lo) = mid;
      }
      const double root = 0.5 * (lo + hi);
      const Sample r = at(root);
      return {true, root, r.pd, r.power};
    }
    previous = s;
    previousN = N;
  }
  return {};
}

}  // namespace varnel::test
