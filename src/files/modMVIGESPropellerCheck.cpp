// What the propeller shape export command checks before it asks for a file.
#include "files/modMVIGESPropeller.h"
#include "model/ProjectObjects.h"

namespace varnel {

IGESPropellerExportCheck CheckIGESPropellerExport(const ProjectObjects& project) {
  const auto refuse = [](std::string text) { return IGESPropellerExportCheck{std::move(text), {}}; };

  const int32_t calcType = project.propulsion->PropulsorCalcType();
  if (calcType != clsMVPropulsion::kPropellerSeries && calcType != clsMVPropulsion::kAlignedSeries) {
    return refuse("Invalid propulsor type.");
  }

  // The B and Gawn series have open blades, the Kaplan series ducted ones;
  // the other series have no shape here.
  IGESPropellerArguments arguments;
  const int32_t series = project.propellerSeries->Series();
  if (series >= clsMVPropellerSeries::kBSeries && series <= clsMVPropellerSeries::kGawnKCA) {
    arguments.propellerKind = 0;
  } else if (series >= clsMVPropellerSeries::kKaplan19A &&
             series <= clsMVPropellerSeries::kKaplan37KC) {
    arguments.propellerKind = 1;
  } else {
    return refuse("Propeller type not supported.");
  }

  arguments.diameter = project.propeller->Diameter();
  if (!(arguments.diameter > 0)) return refuse("Invalid propeller diameter.");

  arguments.bladeCount = project.propeller->BladeCount();
  if (arguments.bladeCount < 2) return refuse("Invalid number of propeller blades.");

  // The custom unit has no IGES units flag and name.
  arguments.unitsIndex = project.units->PropLengthIndex();
  if (arguments.unitsIndex < 0 || arguments.unitsIndex > 3) {
    return refuse("Propeller length unit not supported.");
  }
  return {{}, arguments};
}

}  // namespace varnel
