#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "prediction/modMVResistanceFriction.h"

namespace varnel {
namespace {

TEST(FrictionLine, Ittc57FollowsTheLineAndGuardsItsPoles) {
  struct Case {
    double rn;
    double cf;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {1e7, 0.075 / 25.0},
      {1e9, 0.075 / 49.0},
      {3.2e6, 0.075 / std::pow(std::log10(3.2e6) - 2.0, 2.0)},
      {100.0, 0.0},  // the line's pole
      {0.0, 0.0},
      {-5e6, 0.0},
      {nan, 0.0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(CalcFrictionITTC57(c.rn), c.cf, 1e-15) << "Rn " << c.rn;
  }
}

TEST(FrictionLine, OnlyTheIttc57LineIsComputed) {
  for (const double rn : {2e5, 1e7, 4e9}) {
    EXPECT_EQ(CalcFrictionCoef(rn, kFrictionITTC57, 350.0, 25.0, 15.0), CalcFrictionITTC57(rn));
    EXPECT_EQ(CalcFrictionCoef(rn, kFrictionITTC57, 0.0, -3.0, 0.0), CalcFrictionITTC57(rn));
  }
  EXPECT_TRUE(FrictionLineAvailable(kFrictionITTC57));
  for (const int32_t line : {1, 2, 3, 4, 5, 6, -1}) {
    EXPECT_EQ(CalcFrictionCoef(1e7, line, 350.0, 25.0, 15.0), 0.0) << "line " << line;
    EXPECT_FALSE(FrictionLineAvailable(line)) << "line " << line;
  }
}

}  // namespace
}  // namespace varnel
