#include "prediction/PredictionInputChecks.h"

#include <string>

#include "core/modMVDataCalcErrorHandler.h"
#include "model/EnteredDragRange.h"
#include "model/PropellerInputRanges.h"
#include "model/clsMVSpeedPerformance.h"

namespace varnel {

bool KeptDragsWithinRanges(ProjectObjects& objects) {
  clsMVSpeedPerformance& speeds = *objects.speedPerformance;
  for (int16_t i = 0; i < speeds.count(); ++i) {
    const std::string refusal = KeptDragRefusal(objects, i);
    if (refusal.empty()) continue;
    speeds.LetSpeedIndex(i);
    AddCalcErrorAtSpeed(refusal);
    return false;
  }
  return true;
}

bool PropellerInputsWithinRanges(clsMVPropulsion& propulsion, clsMVPropeller& propeller,
                                 clsMVPropellerSeries& series) {
  const std::string refusal = PropellerInputRefusal(propulsion, propeller, series);
  if (refusal.empty()) {
    // The reads leave nothing on the objects' stacks: a diameter or pitch
    // of 0, which a sizing may be to find, is the prediction's to judge.
    propeller.ClearErrorStack();
    series.ClearErrorStack();
    return true;
  }
  AddCalcError(refusal);
  return false;
}

}  // namespace varnel
