#include "ui/EngineTypedNumber.h"

#include <cmath>

#include "core/UserMessages.h"
#include "core/VbError.h"
#include "core/modMVBasicDataFunctions.h"

namespace varnel {

namespace {

constexpr double kLowestRpm = -32768;
constexpr double kHighestRpm = 32767;

}  // namespace

std::optional<std::string> EngineNumberRefusal(const std::string& text, bool rpm) {
  double value = 0;
  try {
    value = GetDoubleFromString(text);
  } catch (const VbError&) {
    return (rpm ? "RPM [" : "Value [") + text + "] exceeds allowable range.";
  }
  if (!rpm) return std::nullopt;
  // Held rounded to the nearest, halves to the even neighbour.
  const double held = std::nearbyint(value);
  if (held > kHighestRpm) return "RPM [" + text + "] exceeds allowable range: an RPM is at most 32767.";
  if (held < kLowestRpm) return "RPM [" + text + "] is below allowable range: an RPM is at least -32768.";
  return std::nullopt;
}

std::optional<double> TypedEngineNumber(const std::string& text, bool rpm) {
  if (const std::optional<std::string> refusal = EngineNumberRefusal(text, rpm)) {
    ShowWarningMessage(WarningKind::DataError, *refusal, "entering engine data");
    return std::nullopt;
  }
  return GetDoubleFromString(text);
}

}  // namespace varnel
