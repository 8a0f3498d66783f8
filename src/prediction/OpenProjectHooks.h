// What the prediction side reads of the open project, installed over the
// project life cycle: every project installed brings its user KT-KQ data
// (PublishKTKQData), and the estimate window clears the open
// project's error stacks, runs the method checks over the open set and the
// current mode, and tells the main window when "A/B" changed ShowAsCoefs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "model/ProjectLifeCycle.h"
#include "platform/DataGrid.h"

namespace varnel {

// The range-of-validity check of a method (check ID, -1 for none) for the
// vessel of `set` in `mode` (0 resistance, 1 propulsion): fills the
// parameters grid and returns the check's notes.
using MethodCheckRoutine = std::function<std::string(ProjectObjects& set, int32_t mode,
                                                     int32_t methodCheckId, DataGrid& parameters)>;

struct OpenProjectPredictionServices {
  // Empty until the method checks are installed: the window then shows no
  // parameters and no notes.
  MethodCheckRoutine checkMethod;
  std::function<void()> showAsCoefsToggled;
};

// Installs the set's KT-KQ points as the user's KT-KQ data the predictions
// evaluate: none while the propulsion's KTKQFileIndex is 0 or fewer than two
// points exist.
void PublishKTKQData(const ProjectSet& set);

// Makes every project `lifeCycle` installs, and the open one at once,
// publish its KT-KQ data. Returns the life cycle's number of the observer
// (RemoveInstallObserver).
int32_t AddKTKQPublisher(ProjectLifeCycle& lifeCycle);
// Installs the estimate window's services over the open project of
// `lifeCycle` (which must outlive the program's use of the estimate window).
void InstallEstimateWindowServices(ProjectLifeCycle& lifeCycle, OpenProjectPredictionServices services);

}  // namespace varnel
