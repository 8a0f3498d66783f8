#include "model/ProjectEngine.h"

#include "model/ProjectObjects.h"
#include "model/clsMVEngine.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVSpeedPerformance.h"

namespace varnel {

namespace {
constexpr int32_t kUserDefinedEngine = 1;  // "Engine data": "User defined"
}  // namespace

bool ProjectHasEngine(const clsMVPropulsion& propulsion, const clsMVEngine& engine) {
  return propulsion.EngineFileIndex() == kUserDefinedEngine && !engine.Description().empty();
}

bool ProjectHasEngine(const ProjectObjects& objects) {
  return ProjectHasEngine(*objects.propulsion, *objects.engine);
}

bool EngineStepRuns(const clsMVPropulsion& propulsion, const clsMVEngine& engine) {
  return ProjectHasEngine(propulsion, engine) &&
         propulsion.AnalysisTypeMethod() == clsMVPropulsion::kAnalysisFreeRun;
}

bool EngineStepRuns(const ProjectObjects& objects) {
  return EngineStepRuns(*objects.propulsion, *objects.engine);
}

bool IsEngineStepResult(const ResultItem& item) {
  return &item == &clsMVSpeedPerformance::kFuelRatePerEngine ||
         &item == &clsMVSpeedPerformance::kPercentEngineLoadFactor;
}

}  // namespace varnel
