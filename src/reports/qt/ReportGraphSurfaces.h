// The program's report graph environment on Qt: off-screen QImage surfaces
// at 15 twips a pixel and their picture reader, with the run's graph state
// and the graph object in use per mode.
#pragma once

#include <cstdint>
#include <functional>

#include "reports/ReportAssembly.h"

namespace varnel {

void InstallQtReportGraphEnvironment(GraphState& state,
                                     std::function<clsMVCoordinateGraph*(int32_t mode)> graph);

}  // namespace varnel
