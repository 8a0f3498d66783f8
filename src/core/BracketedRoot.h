// A root of a continuous function of one variable inside a bracket whose
// ends give values of opposite sign, by Brent's method: inverse quadratic
// interpolation or a secant step where it stays inside the bracket and
// shrinks it fast enough, bisection otherwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>
#include <utility>

namespace varnel {

struct BracketedRootResult {
  double x = 0;   // the last iterate, the root when converged
  double fx = 0;  // the function's value there
  bool converged = false;
  // False when `f` gave no value at x: the search stopped there.
  bool evaluated = true;
};

// f(a) and f(b) must differ in sign (or one of them be 0). Ends when the
// bracket is narrower than `tolerance` (in x) or f is exactly 0; after
// `iterations` evaluations it returns the best iterate unconverged. `f` may
// return a std::optional<double>: where it has no value the search stops
// and says so. It may also stop the search by throwing.
template <class F>
BracketedRootResult FindBracketedRoot(F&& f, double a, double fa, double b, double fb,
                                      double tolerance, int iterations = 100) {
  if (fa == 0) return {a, fa, true};
  if (fb == 0) return {b, fb, true};
  double c = a, fc = fa, d = b - a, e = d;
  for (int i = 0; i < iterations; ++i) {
    // b is the best iterate, a the previous one, c the other end.
    if ((fb > 0) == (fc > 0)) {
      c = a;
      fc = fa;
      d = e = b - a;
    }
    if (std::abs(fc) < std::abs(fb)) {
      a = b;
      b = c;
      c = a;
      fa = fb;
      fb = fc;
      fc = fa;
    }
    const double half = 0.5 * (c - b);
    if (std::abs(half) <= 0.5 * tolerance || fb == 0) return {b, fb, true};
    if (std::abs(e) >= 0.5 * tolerance && std::abs(fa) > std::abs(fb)) {
      double p = 0, q = 0;
      const double s = fb / fa;
      if (a == c) {
        p = 2 * half * s;
        q = 1 - s;
      } else {
        const double qa = fa / fc, r = fb / fc;
        p = s * (2 * half * qa * (qa - r) - (b - a) * (r - 1));
        q = (qa - 1) * (r - 1) * (s - 1);
      }
      if (p > 0) {
        q = -q;
      } else {
        p = -p;
      }
      if (2 * p < std::min(3 * half * q - std::abs(0.5 * tolerance * q), std::abs(e * q))) {
        e = d;
        d = p / q;
      } else {
        d = half;
        e = d;
      }
    } else {
      d = half;
      e = d;
    }
    a = b;
    fa = fb;
    b += std::abs(d) > 0.5 * tolerance ? d : (half > 0 ? 0.5 * tolerance : -0.5 * tolerance);
    const auto value = f(b);
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, std::optional<double>>) {
      if (!value) return {b, std::nan(""), false, false};
      fb = *value;
    } else {
      fb = value;
    }
  }
  return {b, fb, false};
}

}  // namespace varnel
