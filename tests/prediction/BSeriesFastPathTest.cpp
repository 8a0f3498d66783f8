#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "BSeriesReference.h"
#include "prediction/modMVPropellerSeries.h"

namespace varnel {
namespace {

// The terms with the size of their coefficients: their sum at a point is the
// sum of the sizes of the terms there (every power is positive on the grid).
template <size_t N>
std::array<BSeriesTerm, N> SizesOf(const std::array<BSeriesTerm, N>& terms) {
  std::array<BSeriesTerm, N> sizes = terms;
  for (BSeriesTerm& term : sizes) term.c = std::fabs(term.c);
  return sizes;
}

// The evaluation folds the terms in another order than the term-by-term
// sum, so the last bits may differ: by at most 1e-13 of the sum of the sizes
// of the terms, and of the value itself unless the terms cancel to less
// than a hundredth of their sizes.
TEST(BSeriesFastPath, AgreesWithTheTermByTermSumOverTheSeries) {
  static const auto ktSizes = SizesOf(kBSeriesKTTerms);
  static const auto kqSizes = SizesOf(kBSeriesKQTerms);
  double worst = 0.0;
  double worstOfSizes = 0.0;
  for (int16_t z = 2; z <= 7; ++z) {
    for (double areaRatio = 0.3; areaRatio <= 1.05 + 1e-9; areaRatio += 0.075) {
      for (double pitchRatio = 0.5; pitchRatio <= 1.4 + 1e-9; pitchRatio += 0.05) {
        for (double J = 0.0; J <= 1.6 + 1e-9; J += 0.04) {
          for (const bool kt : {true, false}) {
            const std::span<const BSeriesTerm> terms =
                kt ? std::span<const BSeriesTerm>(kBSeriesKTTerms) : kBSeriesKQTerms;
            double size = 0.0;
            DerivativeArray slotSizes{};
            reference::EvaluateBSeriesReference(
                kt ? std::span<const BSeriesTerm>(ktSizes) : kqSizes, size, J, pitchRatio,
                areaRatio, z, &slotSizes);
            double expected = 0.0;
            DerivativeArray expectedSlots{};
            reference::EvaluateBSeriesReference(terms, expected, J, pitchRatio, areaRatio, z,
                                                &expectedSlots);
            double value = 0.0;
            double valueOnly = 0.0;
            DerivativeArray slots{};
            (kt ? CalcBSeriesKT : CalcBSeriesKQ)(value, J, pitchRatio, areaRatio, z, &slots);
            (kt ? CalcBSeriesKT : CalcBSeriesKQ)(valueOnly, J, pitchRatio, areaRatio, z, nullptr);
            const auto compare = [&](double fast, double slow, double sizes) {
              const double off = std::fabs(fast - slow);
              if (std::fabs(slow) >= 1e-2 * sizes) worst = std::max(worst, off / std::fabs(slow));
              if (sizes > 0) worstOfSizes = std::max(worstOfSizes, off / sizes);
            };
            compare(value, expected, size);
            compare(valueOnly, expected, size);
            for (int k = 0; k < 9; ++k) compare(slots[k], expectedSlots[k], slotSizes[k]);
          }
        }
      }
    }
  }
  std::printf("worst %g sizes %g\n", worst, worstOfSizes);
  EXPECT_LE(worst, 1e-13);
  EXPECT_LE(worstOfSizes, 1e-13);
}

}  // namespace
}  // namespace varnel
