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

bool InteractionCoefficientUsable(InteractionCoefficient coefficient, double value) {
  switch (coefficient) {
    case InteractionCoefficient::WakeFraction: return value >= kLeastWakeFraction && value < 1;
    case InteractionCoefficient::ThrustDeduction: return value >= kLeastThrustDeduction && value < 1;
    case InteractionCoefficient::RelRotEfficiency:
      return value >= kLeastRelRotEfficiency && value <= kLargestRelRotEfficiency;
  }
  return false;
}

std::string InteractionCoefficientRefusal(InteractionCoefficient coefficient, double value) {
  const std::string_view name = InteractionCoefficientName(coefficient);
  switch (coefficient) {
    case InteractionCoefficient::WakeFraction:
      return RangeRefusal(name, value, kLeastWakeFraction, 1) + " (below 1)";
    case InteractionCoefficient::ThrustDeduction:
      return RangeRefusal(name, value, kLeastThrustDeduction, 1) + " (below 1)";
    case InteractionCoefficient::RelRotEfficiency:
      return RangeRefusal(name, value, kLeastRelRotEfficiency, kLargestRelRotEfficiency);
  }
  return std::string(name);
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
