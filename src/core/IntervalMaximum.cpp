#include "core/IntervalMaximum.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace varnel {

namespace {

constexpr double kGoldenSection = 0.3819660112501051;  // (3 - sqrt 5) / 2
constexpr int kRefinementSteps = 60;

// Brent's minimisation of -f on [a, b] from the interior point x with f(x)
// known. `x` and `fx` receive the best point; false when f failed.
bool Refine(const SampledFunction& f, double a, double b, const IntervalMaximumSettings& settings,
            double& x, double& fx) {
  const double tolerance = settings.tolerance;
  const auto value = [&f, &settings](double at, double& v) {
    const int found = f(at, v);
    if (found == 0) v = settings.undefinedValue;
    return found >= 0;
  };
  double w = x, v = x, fw = fx, fv = fx;
  double d = 0, e = 0;
  for (int step = 0; step < kRefinementSteps; ++step) {
    const double middle = (a + b) / 2;
    const double tol1 = tolerance, tol2 = 2 * tolerance;
    if (std::abs(x - middle) <= tol2 - (b - a) / 2) break;
    bool golden = true;
    if (std::abs(e) > tol1) {
      // The parabola through x, w and v, maximum sought.
      double r = (x - w) * (fv - fx);
      double q = (x - v) * (fw - fx);
      double p = (x - v) * q - (x - w) * r;
      q = 2 * (q - r);
      if (q > 0) {
        p = -p;
      } else {
        q = -q;
      }
      const double previous = e;
      e = d;
      if (std::abs(p) < std::abs(q * previous / 2) && p > q * (a - x) && p < q * (b - x)) {
        d = p / q;
        const double u = x + d;
        if (u - a < tol2 || b - u < tol2) d = x < middle ? tol1 : -tol1;
        golden = false;
      }
    }
    if (golden) {
      e = (x < middle ? b : a) - x;
      d = kGoldenSection * e;
    }
    const double u = x + (std::abs(d) >= tol1 ? d : (d > 0 ? tol1 : -tol1));
    double fu = 0;
    if (!value(u, fu)) return false;
    if (fu >= fx) {
      (u < x ? b : a) = x;
      v = w, fv = fw;
      w = x, fw = fx;
      x = u, fx = fu;
    } else {
      (u < x ? a : b) = u;
      if (fu >= fw || w == x) {
        v = w, fv = fw;
        w = u, fw = fu;
      } else if (fu >= fv || v == x || v == w) {
        v = u, fv = fu;
      }
    }
  }
  return true;
}

// The maximum near the sample `at` (a local maximum of the samples).
IntervalMaximum Candidate(const SampledFunction& f, const std::vector<double>& xs,
                          const std::vector<double>& values, const std::vector<char>& defined,
                          int at, const IntervalMaximumSettings& settings) {
  const int last = static_cast<int>(xs.size()) - 1;
  IntervalMaximum result;
  result.status = 1;
  result.x = xs[at];
  result.value = values[at];
  const auto failed = [&result] {
    result.status = -1;
    return result;
  };
  // An end of the interval that is the maximum stays exactly on the end.
  if (at == 0 || at == last) {
    const double inwards = at == 0 ? xs[0] + settings.endProbe : xs[last] - settings.endProbe;
    double inner = 0;
    const int found = f(inwards, inner);
    if (found < 0) return failed();
    if (found == 0 || !(inner > result.value)) {
      result.onLimit = true;
      return result;
    }
  }
  const double a = xs[std::max(at - 1, 0)];
  const double b = xs[std::min(at + 1, last)];
  if (!Refine(f, a, b, settings, result.x, result.value)) return failed();
  // Next to a part where the function is undefined, the maximum may be on
  // that part's edge.
  const bool gapBelow = at > 0 && !defined[at - 1];
  const bool gapAbove = at < last && !defined[at + 1];
  for (const double probe : {result.x - settings.endProbe, result.x + settings.endProbe}) {
    if ((probe < result.x && !gapBelow) || (probe > result.x && !gapAbove)) continue;
    double ignored = 0;
    const int found = f(probe, ignored);
    if (found < 0) return failed();
    if (found == 0) result.onLimit = true;
  }
  return result;
}

}  // namespace

IntervalMaximum FindIntervalMaximum(const SampledFunction& f, double low, double high,
                                    const IntervalMaximumSettings& settings) {
  IntervalMaximum best;
  const int steps =
      std::max(1, static_cast<int>(std::ceil((high - low) / settings.step - 1e-9)));
  std::vector<double> xs(steps + 1), values(steps + 1);
  std::vector<char> defined(steps + 1);
  for (int i = 0; i <= steps; ++i) {
    xs[i] = i == steps ? high : low + (high - low) * i / steps;
    const int found = f(xs[i], values[i]);
    if (found < 0) {
      best.status = -1;
      return best;
    }
    defined[i] = found > 0;
  }
  // Each local maximum of the samples is refined: a flat optimum can hide
  // the best between two samples lower than a distant one.
  const auto below = [&](int i, int j) {
    return j < 0 || j > steps || !defined[j] || values[j] <= values[i];
  };
  for (int i = 0; i <= steps; ++i) {
    if (!defined[i] || !below(i, i - 1) || !below(i, i + 1)) continue;
    const IntervalMaximum candidate = Candidate(f, xs, values, defined, i, settings);
    if (candidate.status < 0) return candidate;
    if (best.status == 0 || candidate.value > best.value) best = candidate;
  }
  return best;
}

}  // namespace varnel
