// Stand-ins for the resistance and propulsion mode windows until they are
// built: an MDI child that shows the mode's name and the real task table,
// and offers the members the main window calls. Besides the task table they
// do nothing, except what the main window relies on: the entry-kind command
// shows its caption and pressed button, and activation refreshes the
// Calculate image from the need-calculate flags.
#pragma once

#include <cstdint>
#include <memory>

namespace varnel {

class IModeWindow;
class ProjectLifeCycle;

// Mode 0 resistance ("frmModeResistance"), 1 propulsion ("frmModePropulsion").
std::unique_ptr<IModeWindow> MakeModePlaceholder(int32_t mode, ProjectLifeCycle& lifeCycle);

}  // namespace varnel
