// The calculation error context: one calculation task at a time names
// itself, records what went wrong while it runs (some messages tied to the
// speed being computed), and whoever started it asks at the end for one
// report text to show in the warning box. Program-wide state, used from the
// user-interface thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace varnel {

// Starts a task: names it and drops what was recorded before. The last
// report (GetCalcErrorMessage) stays.
void SetCalcTask(std::string_view taskText);

// Records a message tied to the current speed: TAB, message, CR LF.
void AddCalcErrorAtSpeed(std::string_view message);

// Records a text as it is, followed by CR LF (a short message, or a data
// object's error stack whose lines already carry their TAB and CR LF); the
// whole collected text becomes the last report until the next compile.
void AddCalcError(std::string_view text);

// When anything was recorded: composes the report (task, "Cause: ", the
// messages and, when a message was tied to a speed, the current speed),
// stores it as the last report and returns true. Always clears the recorded
// messages and the flags; the task name stays.
bool CompileCalcErrorMessage();

// True once anything was recorded for the current task.
bool CalcErrorsFound();

void SetCalcErrorMessage(std::string_view text);
std::string GetCalcErrorMessage();

// Where the report takes the current speed from: the speed of the results
// table's current row in the current speed unit. The project's object set
// installs it; an empty function removes it, and without one the report's
// speed line carries no number.
void SetCalcErrorSpeedSource(std::function<double()> currentSpeed);

}  // namespace varnel
