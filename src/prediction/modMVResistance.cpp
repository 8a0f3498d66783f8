#include "prediction/modMVResistance.h"

#include "core/modMVDataCalcErrorHandler.h"
#include "model/ProjectObjects.h"
#include "model/ProjectSet.h"
#include "platform/modMVWarningHandler.h"
#include "prediction/PredictionInputChecks.h"
#include "prediction/modMVResistanceCtBased.h"
#include "prediction/modMVResistanceMethodNames.h"
#include "prediction/PredictionStep.h"

namespace varnel {

int32_t BuildResistancePrediction(ProjectObjects& project, clsMVHull* referenceHull) {
  SetCalcTask("Building Resistance prediction");
  // The windows show the calculation as running (and refuse input) until the end.
  const CalculationGuard running;
  // A message tied to a speed names the speed row being computed.
  const ScopedCalcErrorSpeedSource speedSource(*project.speedPerformance);
  return RunPredictionStep("building Resistance prediction", [&]() -> int32_t {
    clsMVITTC78Expansion& ittc78 = *project.ittc78Expansion;
    if (!(ittc78.HullFormFactor() > 0)) ittc78.LetHullFormFactor(1.0);
    if (!KeptDragsWithinRanges(project)) return 0;

    const int32_t type = ittc78.HullHydrodynamicType();
    switch (type) {
      case clsMVITTC78Expansion::kUndefined:
        // A cause of the whole project, not of one speed.
        AddCalcError("Hydrodynamic hull type is undefined");
        return 0;
      case clsMVITTC78Expansion::kITTC78CT:
        return CalcITTC78Drag(*project.waterProperties, *project.hull, *project.appendage,
                              *project.environment, ittc78, *project.resistance,
                              *project.speedPerformance, referenceHull);
      default:
        AddCalcError(NotAvailableText(
            "Hydrodynamic hull type",
            LabelOrIndex([&](int32_t index) { return ittc78.HullHydrodynamicTypeLabel(index); },
                         type)));
        return 0;
    }
  });
}

int32_t RunResistancePrediction(ProjectSet& set) {
  return BuildResistancePrediction(set.objects, set.resistanceReference.LoadedHull());
}

}  // namespace varnel
