#include "model/InteractionCoefficientRange.h"

#include <utility>

#include "model/PropellerInputRanges.h"

namespace varnel {
namespace {

constexpr double kLeastWakeFraction = -0.5;
constexpr double kLeastThrustDeduction = -0.5;
constexpr double kLeastRelRotEfficiency = 0.8;
constexpr double kLargestRelRotEfficiency = 1.3;

}  // namespace

std::string_view InteractionCoefficientName(InteractionCoefficient coefficient) {
  switch (coefficient) {
    case InteractionCoefficient::WakeFraction: return "Wake fraction";
    case InteractionCoefficient::ThrustDeduction: return "Thrust deduction";
    case InteractionCoefficient::RelRotEfficiency: return "Relative-rotative efficiency";
  }
  return "";
}

InteractionCoefficientBounds BoundsOf(InteractionCoefficient coefficient) {
  switch (coefficient) {
    case InteractionCoefficient::WakeFraction: return {kLeastWakeFraction, 1, true};
    case InteractionCoefficient::ThrustDeduction: return {kLeastThrustDeduction, 1, true};
    case InteractionCoefficient::RelRotEfficiency: return {kLeastRelRotEfficiency, kLargestRelRotEfficiency, false};
  }
  return {0, 0, true};
}

bool InteractionCoefficientUsable(InteractionCoefficient coefficient, double value) {
  const InteractionCoefficientBounds b = BoundsOf(coefficient);
  return value >= b.least && (b.largestExcluded ? value < b.largest : value <= b.largest);
}

std::string InteractionCoefficientRefusal(InteractionCoefficient coefficient, double value) {
  const InteractionCoefficientBounds b = BoundsOf(coefficient);
  const std::string refusal = RangeRefusal(InteractionCoefficientName(coefficient), value, b.least, b.largest);
  return b.largestExcluded ? refusal + " (below " + RangeNumber(b.largest) + ")" : refusal;
}

std::string UnusableInteractionCoefficient(double w, double t, double etaR) {
  using C = InteractionCoefficient;
  const std::pair<C, double> values[] = {{C::ThrustDeduction, t}, {C::WakeFraction, w}, {C::RelRotEfficiency, etaR}};
  for (const auto& [coefficient, value] : values) {
    if (!InteractionCoefficientUsable(coefficient, value)) return InteractionCoefficientRefusal(coefficient, value);
  }
  return "";
}

}  // namespace varnel
