#include "prediction/PredictionInputChecks.h"

#include <string>

#include "core/modMVDataCalcErrorHandler.h"
#include "model/EnteredDragRange.h"
#include "model/PropellerInputRanges.h"
#include "model/clsMVPropellerSizing.h"
#include "model/clsMVSpeedPerformance.h"
#include "prediction/modMVPropellerSizing.h"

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
                                 clsMVPropellerSeries& series, const MembersToSize& toSize) {
  const std::string refusal = PropellerInputRefusal(propulsion, propeller, series, toSize);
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

MembersToSize MembersSizedBy(const clsMVPropellerSizing& sizing) {
  return {IsSized(sizing.GearRatioSolution()), IsSized(sizing.DiameterSolution()),
          IsSized(sizing.PitchMeanSolution()), IsSized(sizing.ExpAreaRatioSolution())};
}

}  // namespace varnel
