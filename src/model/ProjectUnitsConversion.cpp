#include "model/ProjectUnitsConversion.h"

namespace varnel {

void ConvertProjectToUnits(ProjectObjects& set, const clsMVUnits& previousUnits) {
  const clsMVUnits& units = *set.units;
  const auto convert = [&](auto& object) {
    if (object) object->ConvertAllData(units, previousUnits);
  };
  convert(set.waterProperties);
  convert(set.hull);
  convert(set.appendage);
  convert(set.environment);
  convert(set.propeller);
  convert(set.resistance);
  convert(set.propulsion);
  convert(set.propellerSeries);
  convert(set.propellerSizing);
  convert(set.speedPerformance);
  convert(set.engine);
  convert(set.waterjet);
  convert(set.ittc78Expansion);
}

}  // namespace varnel
