// The calculation error context: one calculation task at a time names
// itself, records what went wrong while it runs (some messages tied to the
// speed being computed), and whoever started it asks at the end for one
// report text to show in the warning box. Program-wide state, used from the
// user-interface thread only.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace varnel {

// The report lays out what it is given: the heading (the task that was set
// when the first cause was recorded: the routine that found the fault),
// then every cause, then the tasks of the routines whose called routine
// failed, and a speed only where a cause tied to one speed was recorded.
// Each line of a cause or a task is indented by one TAB whatever it
// brought: a data object's error stack, whose lines already begin with a
// TAB, is not indented twice, and empty lines are dropped. Callers pass
// the bare text.

// Starts a task: names it and drops what was recorded before. The last
// report (GetCalcErrorMessage) stays.
void SetCalcTask(std::string_view taskText);

// Records a cause tied to the current speed. The speed source's value at
// this moment is kept for the report, so a report compiled after the
// calculation (and its speed source) ended still names the speed.
void AddCalcErrorAtSpeed(std::string_view message);

// Records a cause tied to no one speed (a short message, or a data
// object's error stack); the whole collected text, laid out, becomes the
// last report until the next compile.
void AddCalcError(std::string_view text);

// Records the task of a routine whose called routine failed: it follows
// the causes and names no speed. When nothing was recorded before it (the
// routine called failed without a word), this routine is the one that
// found the fault at the current speed: it is recorded as
// AddCalcErrorAtSpeed records a cause.
void AddCalcTaskFailed(std::string_view task);

// Makes `task` the task of what the calling routine records next, keeping
// what was recorded: a routine that resumes after routines it called named
// their own tasks. What those routines recorded keeps its heading.
// `causesFirst` are this routine's causes, which go before all that was
// recorded, in their order, each recorded as AddCalcErrorAtSpeed records a
// cause; the report is then headed by `task`.
void HeadCalcErrors(std::string_view task, std::span<const std::string> causesFirst = {});

// The report of one cause found outside the recording (a run-time error
// that stopped a step), laid out as a compiled report without a speed.
std::string CalcErrorReport(std::string_view task, std::string_view cause);

// When anything was recorded: composes the report (the heading, "Cause: ",
// the causes, the tasks and, when a cause was tied to a speed, the speed),
// stores it as the last report and returns true. The speed is read from
// the installed source, else the one kept when the message was recorded. Always clears the recorded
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

// Installs a speed source for the life of the object and puts the previous
// one back after: a calculation that computes per speed holds one for its
// run, reading its own results table at the table's current row.
class ScopedCalcErrorSpeedSource {
 public:
  explicit ScopedCalcErrorSpeedSource(std::function<double()> currentSpeed);
  // The current row's speed of a results table, in the current speed unit.
  template <class ResultsTable>
    requires requires(const ResultsTable& table) { table.Speed(-1, -1); }
  explicit ScopedCalcErrorSpeedSource(const ResultsTable& table)
      : ScopedCalcErrorSpeedSource([&table] { return table.Speed(-1, -1); }) {}
  ~ScopedCalcErrorSpeedSource();
  ScopedCalcErrorSpeedSource(const ScopedCalcErrorSpeedSource&) = delete;
  ScopedCalcErrorSpeedSource& operator=(const ScopedCalcErrorSpeedSource&) = delete;

 private:
  std::function<double()> previous_;
};

// What the running task has recorded so far. A window that runs a task of
// its own inside another's (a sizing run inside a Calculate) keeps the
// outer task's state when it opens and puts it back when it closes. The
// speed source is not part of it.
struct CalcErrorState {
  std::string task;
  std::string heading;
  // The causes, laid out; the tasks of the routines they failed follow.
  std::string collected;
  std::string tasks;
  bool found = false;
  bool atSpeed = false;
  std::string lastMessage;
  std::optional<double> recordedSpeed;
  bool operator==(const CalcErrorState&) const = default;
};
CalcErrorState SaveCalcErrorState();
void RestoreCalcErrorState(const CalcErrorState& state);

}  // namespace varnel
