#include "core/modMVDataCalcErrorHandler.h"

#include <optional>
#include <utility>

#include "core/VbFormat.h"

namespace varnel {

namespace {

constexpr std::string_view kCrLf = "\r\n";

struct CalcErrorContext {
  std::string calcTaskText;
  std::string calcErrorText;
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

// Marks a message tied to the current speed and keeps that speed for the
// report.
void RecordSpeed(CalcErrorContext& c) {
  c.calcErrorFlag = true;
  c.calcErrorAtSpeedFlag = true;
  if (c.currentSpeed) {
    try {
      c.recordedSpeed = c.currentSpeed();
    } catch (...) {
      // A row the source cannot read: the report reads it again at the end.
    }
  }
}

}  // namespace

void SetCalcTask(std::string_view taskText) {
  CalcErrorContext& c = Context();
  c.calcTaskText.assign(taskText);  // keeps its buffer: set at every speed
  c.calcErrorText.clear();
  c.calcErrorFlag = false;
  c.calcErrorAtSpeedFlag = false;
  c.recordedSpeed.reset();
}

void AddCalcErrorAtSpeed(std::string_view message) {
  CalcErrorContext& c = Context();
  c.calcErrorText += '\t';
  c.calcErrorText += message;
  c.calcErrorText += kCrLf;
  RecordSpeed(c);
}

void AddCalcError(std::string_view text) {
  CalcErrorContext& c = Context();
  c.calcErrorText += text;
  c.calcErrorText += kCrLf;
  c.calcErrorFlag = true;
  c.lastCalcErrorMessage = c.calcErrorText;
}

void HeadCalcErrors(std::string_view task, std::span<const std::string> causesFirst) {
  CalcErrorContext& c = Context();
  if (c.calcTaskText != task) c.calcTaskText.assign(task);
  if (causesFirst.empty()) return;
  std::string first;
  for (const std::string& cause : causesFirst) {
    first += '\t';
    first += cause;
    first += kCrLf;
  }
  c.calcErrorText.insert(0, first);
  RecordSpeed(c);
}

bool CompileCalcErrorMessage() {
  CalcErrorContext& c = Context();
  // Take the collected state and clear it first, so it is cleared even when
  // reading the speed fails.
  const bool found = c.calcErrorFlag;
  const bool atSpeed = c.calcErrorAtSpeedFlag;
  const std::string collected = std::move(c.calcErrorText);
  const std::optional<double> recordedSpeed = c.recordedSpeed;
  c.calcErrorText.clear();
  c.calcErrorFlag = false;
  c.calcErrorAtSpeedFlag = false;
  c.recordedSpeed.reset();
  if (!found) return false;

  std::string report;
  report += '\t';
  report += c.calcTaskText;
  report += kCrLf;
  report += kCrLf;
  report += "Cause: ";
  report += kCrLf;
  report += collected;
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
  return {c.calcTaskText, c.calcErrorText, c.calcErrorFlag, c.calcErrorAtSpeedFlag, c.lastCalcErrorMessage,
          c.recordedSpeed};
}

void RestoreCalcErrorState(const CalcErrorState& state) {
  CalcErrorContext& c = Context();
  c.calcTaskText = state.task;
  c.calcErrorText = state.collected;
  c.calcErrorFlag = state.found;
  c.calcErrorAtSpeedFlag = state.atSpeed;
  c.lastCalcErrorMessage = state.lastMessage;
  c.recordedSpeed = state.recordedSpeed;
}

}  // namespace varnel
