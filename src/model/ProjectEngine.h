// Whether the project has an engine, and whether a Calculate gives the
// engine's results. Every place that shows, draws or computes an engine
// result asks here: the results tables, their graphs and presets, the
// report, the graph options window, the propulsor table and the engine step.
#pragma once

#include "model/clsMVSpeedPerformanceRecord.h"

namespace varnel {

class clsMVEngine;
class clsMVPropulsion;
struct ProjectObjects;

// Whether the project has an engine: "Engine data" set to the project's own
// engine ("User defined"), which has a description. Without one no step
// reads an engine curve, no fuel rate or engine load is shown and no
// engine curve is drawn.
bool ProjectHasEngine(const clsMVPropulsion& propulsion, const clsMVEngine& engine);
bool ProjectHasEngine(const ProjectObjects& objects);

// Whether the engine step computes the fuel rate and the engine load: the
// project has an engine and the analysis type computes the brake power the
// step reads (the free run). Under "Defined" no step of the Calculate
// gives a brake power, so there are no engine results at any speed.
bool EngineStepRuns(const clsMVPropulsion& propulsion, const clsMVEngine& engine);
bool EngineStepRuns(const ProjectObjects& objects);

// Whether `item` is one the engine step writes: the fuel rate and the
// engine load factor.
bool IsEngineStepResult(const ResultItem& item);

}  // namespace varnel
