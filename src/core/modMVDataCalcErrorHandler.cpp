#include "core/modMVDataCalcErrorHandler.h"

#include <optional>
#include <string>
#include <utility>

#include "core/VbFormat.h"

namespace varnel {

namespace {

constexpr std::string_view kCrLf = "\r\n";

struct CalcErrorContext {
  std::string calcTaskText;
  // The task set when the first cause was recorded.
  std::string heading;
  std::string calcErrorText;  // the causes, laid out
  std::string tasksText;      // the tasks of routines whose callee failed, laid out
  bool calcErrorFlag = false;
  bool calcErrorAtSpeedFlag = false;
  std::string lastCalcErrorMessage;
  std::function<double()> currentSpeed;
  // The source's speed when the last message tied to a speed was recorded.
  std::optional<double> recordedSpeed;
};

CalcErrorContext& Context() {
  static CalcErrorContext context;
  return context;
}

// Appends every line of `text` indented by one TAB: the TABs a line
// brings (a data object's error stack, a caller's own) give way to that
// one, and empty lines are dropped.
void LayOutLines(std::string& out, std::string_view text) {
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const size_t start = line.find_first_not_of('\t');
    if (start == std::string_view::npos) continue;
    out += '\t';
    out += line.substr(start);
    out += kCrLf;
  }
}

// The first cause of a task heads the report with the task then set.
void RecordCause(CalcErrorContext& c) {
  if (!c.calcErrorFlag) c.heading = c.calcTaskText;
  c.calcErrorFlag = true;
}

// Marks a cause tied to the current speed and keeps that speed for the
// report.
void RecordSpeed(CalcErrorContext& c) {
  RecordCause(c);
  c.calcErrorAtSpeedFlag = true;
  if (c.currentSpeed) {
    try {
      c.recordedSpeed = c.currentSpeed();
    } catch (...) {
      // A row the source cannot read: the report reads it again at the end.
    }
  }
}

// The report's text up to the speed line.
std::string ReportBody(std::string_view heading, std::string_view causes, std::string_view tasks) {
  std::string report;
  report += '\t';
  report += heading;
  report += kCrLf;
  report += kCrLf;
  report += "Cause: ";
  report += kCrLf;
  report += causes;
  report += tasks;
  return report;
}

}  // namespace

void SetCalcTask(std::string_view taskText) {
  CalcErrorContext& c = Context();
  c.calcTaskText.assign(taskText);  // keeps its buffer: set at every speed
  c.heading.clear();
  c.calcErrorText.clear();
  c.tasksText.clear();
  c.calcErrorFlag = false;
  c.calcErrorAtSpeedFlag = false;
  c.recordedSpeed.reset();
}

void AddCalcErrorAtSpeed(std::string_view message) {
  CalcErrorContext& c = Context();
  LayOutLines(c.calcErrorText, message);
  RecordSpeed(c);
}

void AddCalcError(std::string_view text) {
  CalcErrorContext& c = Context();
  LayOutLines(c.calcErrorText, text);
  RecordCause(c);
  c.lastCalcErrorMessage = c.calcErrorText + c.tasksText;
}

void AddCalcTaskFailed(std::string_view task) {
  CalcErrorContext& c = Context();
  if (!c.calcErrorFlag) {
    AddCalcErrorAtSpeed(task);
    return;
  }
  LayOutLines(c.tasksText, task);
}

void HeadCalcErrors(std::string_view task, std::span<const std::string> causesFirst) {
  CalcErrorContext& c = Context();
  if (c.calcTaskText != task) c.calcTaskText.assign(task);
  if (causesFirst.empty()) return;
  std::string first;
  for (const std::string& cause : causesFirst) LayOutLines(first, cause);
  c.calcErrorText.insert(0, first);
  c.calcErrorFlag = false;  // these causes come first: their task heads the report
  RecordSpeed(c);
}

std::string CalcErrorReport(std::string_view task, std::string_view cause) {
  std::string causes;
  LayOutLines(causes, cause);
  std::string report = ReportBody(task, causes, {});
  report += kCrLf;
  return report;
}

bool CompileCalcErrorMessage() {
  CalcErrorContext& c = Context();
  // Take the collected state and clear it first, so it is cleared even when
  // reading the speed fails.
  const bool found = c.calcErrorFlag;
  const bool atSpeed = c.calcErrorAtSpeedFlag;
  const std::string heading = std::move(c.heading);
  const std::string collected = std::move(c.calcErrorText);
  const std::string tasks = std::move(c.tasksText);
  const std::optional<double> recordedSpeed = c.recordedSpeed;
  c.heading.clear();
  c.calcErrorText.clear();
  c.tasksText.clear();
  c.calcErrorFlag = false;
  c.calcErrorAtSpeedFlag = false;
  c.recordedSpeed.reset();
  if (!found) return false;

  std::string report = ReportBody(heading, collected, tasks);
  if (atSpeed) {
    report += kCrLf;
    report += kCrLf;
    report += "Speed: ";
    if (c.currentSpeed) {
      report += FormatGeneral(c.currentSpeed());
    } else if (recordedSpeed) {
      report += FormatGeneral(*recordedSpeed);
    }
  }
  report += kCrLf;
  c.lastCalcErrorMessage = std::move(report);
  return true;
}

bool CalcErrorsFound() { return Context().calcErrorFlag; }

void SetCalcErrorMessage(std::string_view text) { Context().lastCalcErrorMessage = std::string(text); }

std::string GetCalcErrorMessage() { return Context().lastCalcErrorMessage; }

void SetCalcErrorSpeedSource(std::function<double()> currentSpeed) {
  Context().currentSpeed = std::move(currentSpeed);
}

ScopedCalcErrorSpeedSource::ScopedCalcErrorSpeedSource(std::function<double()> currentSpeed)
    : previous_(std::exchange(Context().currentSpeed, std::move(currentSpeed))) {}

ScopedCalcErrorSpeedSource::~ScopedCalcErrorSpeedSource() {
  Context().currentSpeed = std::move(previous_);
}

CalcErrorState SaveCalcErrorState() {
  const CalcErrorContext& c = Context();
  return {c.calcTaskText,          c.heading,          c.calcErrorText,        c.tasksText,
          c.calcErrorFlag,         c.calcErrorAtSpeedFlag, c.lastCalcErrorMessage, c.recordedSpeed};
}

void RestoreCalcErrorState(const CalcErrorState& state) {
  CalcErrorContext& c = Context();
  c.calcTaskText = state.task;
  c.heading = state.heading;
  c.calcErrorText = state.collected;
  c.tasksText = state.tasks;
  c.calcErrorFlag = state.found;
  c.calcErrorAtSpeedFlag = state.atSpeed;
  c.lastCalcErrorMessage = state.lastMessage;
  c.recordedSpeed = state.recordedSpeed;
}

}  // namespace varnel
