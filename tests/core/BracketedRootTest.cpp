#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "core/BracketedRoot.h"

namespace varnel {
namespace {

// Roots known in closed form, each bracketed from either side; the count of
// evaluations stays well below that of bisection to the same width.
TEST(BracketedRoot, FindsKnownRootsInFewEvaluations) {
  struct Case {
    double (*f)(double);
    double a, b, root;
  };
  const Case cases[] = {
      {[](double x) { return x * x * x - 2; }, 0, 3, std::cbrt(2.0)},
      {[](double x) { return std::cos(x) - x; }, 0, 1, 0.7390851332151607},
      {[](double x) { return std::exp(x) - 10; }, -5, 5, std::log(10.0)},
      // A step at the root: only bisection closes it.
      {[](double x) { return x < 0.3 ? -1.0 : 1.0; }, 0, 1, 0.3},
  };
  for (const Case& c : cases) {
    for (const bool reversed : {false, true}) {
      const double a = reversed ? c.b : c.a, b = reversed ? c.a : c.b;
      int evaluations = 0;
      const auto f = [&](double x) {
        ++evaluations;
        return c.f(x);
      };
      const BracketedRootResult r = FindBracketedRoot(f, a, c.f(a), b, c.f(b), 1e-12);
      EXPECT_TRUE(r.converged);
      EXPECT_NEAR(r.x, c.root, 1e-12);
      EXPECT_LE(evaluations, 50);
    }
  }
}

TEST(BracketedRoot, StopsUnconvergedAtTheIterationLimit) {
  int evaluations = 0;
  const auto f = [&](double x) {
    ++evaluations;
    return std::cos(x) - x;
  };
  const BracketedRootResult r = FindBracketedRoot(f, 0, f(0), 1, f(1), 0, 3);
  EXPECT_FALSE(r.converged);
  EXPECT_EQ(evaluations, 2 + 3);
}

// A function without a value beyond 0.6 stops the search there, and the
// result says the search could not go on rather than naming a root.
TEST(BracketedRoot, StopsWhereTheFunctionHasNoValue) {
  int evaluations = 0;
  const auto f = [&](double x) -> std::optional<double> {
    ++evaluations;
    if (x > 0.6) return std::nullopt;
    return x * x - 0.5;
  };
  const BracketedRootResult r = FindBracketedRoot(f, 0, -0.5, 1, 0.5, 1e-12);
  EXPECT_FALSE(r.evaluated);
  EXPECT_FALSE(r.converged);
  EXPECT_GT(r.x, 0.6);
  EXPECT_LT(evaluations, 50);
}

}  // namespace
}  // namespace varnel
