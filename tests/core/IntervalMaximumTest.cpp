#include <gtest/gtest.h>

#include <cmath>

#include "core/IntervalMaximum.h"

namespace varnel {
namespace {

IntervalMaximumSettings Fine() {
  IntervalMaximumSettings settings;
  settings.step = 0.05;
  settings.tolerance = 1e-7;
  settings.endProbe = 1e-4;
  return settings;
}

// The greatest of several local maxima, the best one lying between two
// samples lower than a distant one; an end that is the maximum stays on the
// end; values far below -1 (no floor is assumed) are maximised as well.
TEST(IntervalMaximum, FindsTheGreatestMaximumOrTheEnd) {
  struct Case {
    const char* name;
    double (*f)(double);
    double low, high, x;
    bool onLimit;
  };
  const Case cases[] = {
      {"two maxima", [](double x) { return std::sin(3 * x) + 0.2 * x; }, 0, 4, 2.640233, false},
      {"narrow best peak",
       [](double x) { return 0.5 - (x - 0.2) * (x - 0.2) + 0.6 * std::exp(-2000 * (x - 0.83) * (x - 0.83)); },
       0, 1, 0.829475, false},
      {"rising to the end", [](double x) { return x * x; }, -1, 2, 2, true},
      {"far below -1", [](double x) { return -1e6 - (x - 1.3) * (x - 1.3); }, 0, 3, 1.3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SampledFunction f = [&c](double x, double& value) {
      value = c.f(x);
      return 1;
    };
    const IntervalMaximum best = FindIntervalMaximum(f, c.low, c.high, Fine());
    ASSERT_EQ(best.status, 1);
    EXPECT_NEAR(best.x, c.x, 2e-4);
    EXPECT_EQ(best.onLimit, c.onLimit);
    EXPECT_EQ(best.value, c.f(best.x));
  }
}

// Where the function is undefined: a maximum on the edge of a defined part
// is reported on the limit; undefined everywhere gives status 0, a failing
// function -1.
TEST(IntervalMaximum, HandlesUndefinedPartsAndFailures) {
  const SampledFunction risingToAGap = [](double x, double& value) {
    if (x > 1.5) return 0;
    value = -3 + x;
    return 1;
  };
  const IntervalMaximum edge = FindIntervalMaximum(risingToAGap, 0, 3, Fine());
  ASSERT_EQ(edge.status, 1);
  EXPECT_TRUE(edge.onLimit);
  EXPECT_NEAR(edge.x, 1.5, 1e-3);
  EXPECT_LE(edge.x, 1.5);

  const SampledFunction nowhere = [](double, double&) { return 0; };
  EXPECT_EQ(FindIntervalMaximum(nowhere, 0, 1, Fine()).status, 0);

  const SampledFunction failing = [](double x, double& value) {
    value = x;
    return x > 0.5 ? -1 : 1;
  };
  EXPECT_EQ(FindIntervalMaximum(failing, 0, 1, Fine()).status, -1);
}

}  // namespace
}  // namespace varnel
