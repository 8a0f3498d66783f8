#include "model/InteractionCoefficientRange.h"

#include <utility>

namespace varnel {

std::string_view InteractionCoefficientName(InteractionCoefficient coefficient) {
  switch (coefficient) {
    case InteractionCoefficient::WakeFraction: return "Wake fraction";
    case InteractionCoefficient::ThrustDeduction: return "Thrust deduction";
    case InteractionCoefficient::RelRotEfficiency: return "Relative-rotative efficiency";
  }
  return "";
}

bool InteractionCoefficientUsable(InteractionCoefficient coefficient, double value) {
  switch (coefficient) {
    case InteractionCoefficient::WakeFraction:
    case InteractionCoefficient::ThrustDeduction: return value < 1;
    case InteractionCoefficient::RelRotEfficiency: return value > 0;
  }
  return false;
}

std::string_view UnusableInteractionCoefficient(double w, double t, double etaR) {
  using C = InteractionCoefficient;
  const std::pair<C, double> values[] = {{C::ThrustDeduction, t}, {C::WakeFraction, w}, {C::RelRotEfficiency, etaR}};
  for (const auto& [coefficient, value] : values) {
    if (!InteractionCoefficientUsable(coefficient, value)) return InteractionCoefficientName(coefficient);
  }
  return "";
}

}  // namespace varnel
