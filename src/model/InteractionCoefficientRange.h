// The hull-propulsor interaction coefficients a propulsion prediction can
// run on: a wake fraction and a thrust deduction below 1 (0 and negative
// values included), a relative-rotative efficiency above 0. Outside these
// the thrust, the speed of advance or the delivered power has no meaning.
#pragma once

#include <string_view>

namespace varnel {

enum class InteractionCoefficient { WakeFraction, ThrustDeduction, RelRotEfficiency };

// The name the refusals give the coefficient: "Wake fraction", "Thrust
// deduction", "Relative-rotative efficiency".
std::string_view InteractionCoefficientName(InteractionCoefficient coefficient);
// Whether a prediction can run on the value (a value that is no number fails).
bool InteractionCoefficientUsable(InteractionCoefficient coefficient, double value);
// The name of the first of t, w, etaR a prediction cannot run on; "" when
// it can run on all three.
std::string_view UnusableInteractionCoefficient(double w, double t, double etaR);

}  // namespace varnel
