// The hull-propulsor interaction coefficients a propulsion prediction can
// run on: a wake fraction and a thrust deduction from -0.5 to below 1, a
// relative-rotative efficiency from 0.8 to 1.3. At 1 the thrust or the speed
// of advance has no meaning; below -0.5 (the propeller meeting water half
// again faster than the ship, a thrust half again above the drag) and
// outside 0.8..1.3 they lie beyond any hull's, and the delivered power
// follows them without bound.
#pragma once

#include <string>
#include <string_view>

namespace varnel {

enum class InteractionCoefficient { WakeFraction, ThrustDeduction, RelRotEfficiency };

// The name the refusals give the coefficient: "Wake fraction", "Thrust
// deduction", "Relative-rotative efficiency".
std::string_view InteractionCoefficientName(InteractionCoefficient coefficient);
// The least value a prediction can run on, and the largest (for a wake
// fraction and a thrust deduction, 1 itself excluded).
struct InteractionCoefficientBounds {
  double least;
  double largest;
  bool largestExcluded;
};
InteractionCoefficientBounds BoundsOf(InteractionCoefficient coefficient);
// Whether a prediction can run on the value (a value that is no number fails).
bool InteractionCoefficientUsable(InteractionCoefficient coefficient, double value);
// The refusal of a value: the name, the value and the range
// ("Wake fraction [1.2]: outside -0.5 to below 1").
std::string InteractionCoefficientRefusal(InteractionCoefficient coefficient, double value);
// The refusal of the first of t, w, etaR a prediction cannot run on; ""
// when it can run on all three.
std::string UnusableInteractionCoefficient(double w, double t, double etaR);

}  // namespace varnel
