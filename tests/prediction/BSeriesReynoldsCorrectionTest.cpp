#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "prediction/BSeriesReynoldsCorrection.h"

namespace varnel {
namespace {

TEST(BSeriesReynoldsCorrection, MatchesPublishedAndHandValues) {
  struct Case {
    double reynolds, J, pitchRatio, areaRatio;
    int16_t bladeCount;
    double deltaKT, deltaKQ;
  };
  const Case cases[] = {
      {1e7, 0.5, 1.0, 0.55, 4, 0.000269512141, -0.000641505293},
      {1e8, 0.5, 1.0, 0.55, 4, 0.000656364174, -0.00132329758},
      {3e7, 0.8, 1.2, 0.75, 5, 0.00112021230, -0.00139729785},
      {2.5e6, 0.2, 0.7, 0.4, 3, 0.000238810587, -0.0000922204103},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reynolds);
    const auto d = CalcBSeriesReynoldsCorrection(c.reynolds, c.J, c.pitchRatio, c.areaRatio, c.bladeCount);
    EXPECT_NEAR(d.deltaKT, c.deltaKT, 1e-11);
    EXPECT_NEAR(d.deltaKQ, c.deltaKQ, 1e-11);
  }
}

TEST(BSeriesReynoldsCorrection, NothingAtOrBelowTheReferenceReynoldsNumber) {
  for (double reynolds : {2e6, 1e5, 0.0, -1e7, std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(reynolds);
    const auto d = CalcBSeriesReynoldsCorrection(reynolds, 0.5, 1.0, 0.55, 4);
    EXPECT_EQ(d.deltaKT, 0.0);
    EXPECT_EQ(d.deltaKQ, 0.0);
  }
}

}  // namespace
}  // namespace varnel
