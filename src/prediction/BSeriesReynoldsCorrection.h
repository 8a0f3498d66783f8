// The Reynolds-number (scale) correction of the Wageningen B-series: the
// increments of KT and KQ from the series' reference Reynolds number 2e6 to
// the propeller's Reynolds number at 0.7 R.
#pragma once

#include <cstdint>

namespace varnel {

// Reynolds number of the open-water tests the polynomials stand for; the
// correction applies only above it.
inline constexpr double kBSeriesReferenceReynolds = 2.0e6;

struct BSeriesReynoldsIncrements {
  double deltaKT = 0.0;
  double deltaKQ = 0.0;
};

// Increments to add to KT and KQ, with x = log10(Rn) - 0.301. Zero for a
// Reynolds number at or below the reference (and for one that is not a number).
BSeriesReynoldsIncrements CalcBSeriesReynoldsCorrection(double reynolds, double J, double pitchRatio,
                                                        double areaRatio, int16_t bladeCount);

}  // namespace varnel
