#include "model/GearRatioRange.h"

#include <cmath>

#include "core/VbFormat.h"
#include "model/DrivetrainReading.h"
#include "model/PropellerInputRanges.h"
#include "model/clsMVPropulsion.h"

namespace varnel {

bool GearRatioUsable(double ratio) { return ratio > 0 && std::isfinite(ratio) && GearRatioWithinRange(ratio); }

std::string GearRatioUnusableText(const clsMVPropulsion& propulsion, const clsMVPropeller& propeller) {
  const double ratio = propulsion.GearRatio();
  if (ratio == 0) return ControllablePitchGearRatioRefusal(propulsion, propeller);
  if (GearRatioUsable(ratio)) return "";
  if (ratio > 0 && std::isfinite(ratio)) return GearRatioRefusal("Gear ratio", ratio);
  const std::string value = FormatNumber(ratio, "General Number");
  return "Gear ratio " + value + (!std::isfinite(ratio) ? " is not a number." : " is not above 0.");
}

}  // namespace varnel
