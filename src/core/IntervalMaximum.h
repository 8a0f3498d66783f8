// The greatest value of a function of one variable over an interval where
// the function may have several local maxima and may be undefined in parts:
// a scan at even steps, then Brent's parabolic and golden-section
// refinement of every local maximum of the samples. No derivatives are used.
#pragma once

#include <functional>
#include <limits>

namespace varnel {

// The function at x: 1 defined (`value` set), 0 undefined there, -1 failed.
using SampledFunction = std::function<int(double x, double& value)>;

struct IntervalMaximum {
  int status = 0;  // 1 found, 0 undefined at every sample, -1 the function failed
  double x = 0;
  double value = 0;
  // The maximum lies on an end of the interval or on the edge of a part
  // where the function is undefined.
  bool onLimit = false;
};

struct IntervalMaximumSettings {
  double step = 0.05;        // the scan's largest step
  double tolerance = 1e-5;   // the refinement's absolute tolerance in x
  double endProbe = 1e-4;    // an edge is the maximum when the value falls this far inwards
  // The value the refinement takes where the function is undefined, so
  // that it moves away: below every value the function takes.
  double undefinedValue = -std::numeric_limits<double>::max();
};

// The last call of `f` is not necessarily at the maximum found.
IntervalMaximum FindIntervalMaximum(const SampledFunction& f, double low, double high,
                                    const IntervalMaximumSettings& settings);

}  // namespace varnel
