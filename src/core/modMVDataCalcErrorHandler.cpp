#include "core/modMVDataCalcErrorHandler.h"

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
};

CalcErrorContext& Context() {
  static CalcErrorContext context;
  return context;
}

}  // namespace

void SetCalcTask(std::string_view taskText) {
  CalcErrorContext& c = Context();
  c.calcTaskText = std::string(taskText);
  c.calcErrorText.clear();
  c.calcErrorFlag = false;
  c.calcErrorAtSpeedFlag = false;
}

void AddCalcErrorAtSpeed(std::string_view message) {
  CalcErrorContext& c = Context();
  c.calcErrorText += '\t';
  c.calcErrorText += message;
  c.calcErrorText += kCrLf;
  c.calcErrorFlag = true;
  c.calcErrorAtSpeedFlag = true;
}

void AddCalcError(std::string_view text) {
  CalcErrorContext& c = Context();
  c.calcErrorText += text;
  c.calcErrorText += kCrLf;
  c.calcErrorFlag = true;
  c.lastCalcErrorMessage = c.calcErrorText;
}

bool CompileCalcErrorMessage() {
  CalcErrorContext& c = Context();
  // Take the collected state and clear it first, so it is cleared even when
  // reading the speed fails.
  const bool found = c.calcErrorFlag;
  const bool atSpeed = c.calcErrorAtSpeedFlag;
  const std::string collected = std::move(c.calcErrorText);
  c.calcErrorText.clear();
  c.calcErrorFlag = false;
  c.calcErrorAtSpeedFlag = false;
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
    if (c.currentSpeed) report += FormatGeneral(c.currentSpeed());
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

}  // namespace varnel
