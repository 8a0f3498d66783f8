// The "Warning!" box's text, and how a long calculation keeps the windows
// painted without letting the user start anything else half-way through it.
#pragma once

#include <string>

#include "core/UserMessages.h"
#include "core/VbFormat.h"

namespace varnel {

// The box text: the heading of the kind ("WARNING: ", "DATA ERROR: ",
// "CALCULATION ERROR: ", "" for another kind), CR LF, the message, an empty
// line, "LOCATION: ", CR LF, the location and, when the speed is not -1, an
// empty line, "SPEED: ", CR LF and the speed as the locale's general number.
std::string ComposeWarningMessageText(WarningKind kind, const std::string& message,
                                      const std::string& location, double speed,
                                      const NumberLocale& locale = CurrentLocale());

// What the window system does while a calculation runs. The program installs
// the Qt implementation: the windows refuse the user's input, they still
// repaint, and a modal window that the calculation itself opens takes input.
class ICalculationUi {
 public:
  virtual ~ICalculationUi() = default;
  virtual void BeginCalculation() = 0;
  virtual void EndCalculation() = 0;
  // Lets the windows repaint; user input that arrives meanwhile is dropped.
  virtual void RepaintPending() = 0;
};

// Installs the implementation (not owned; nullptr: none, nothing happens).
void SetCalculationUi(ICalculationUi* ui);

// Marks a calculation for the life of the object; guards nest, and only the
// outermost one begins and ends the calculation.
class CalculationGuard {
 public:
  CalculationGuard();
  ~CalculationGuard();
  CalculationGuard(const CalculationGuard&) = delete;
  CalculationGuard& operator=(const CalculationGuard&) = delete;
};

bool CalculationRunning();

// Called by long calculations between their steps: the windows repaint, and
// the answer is whether the calculation is to stop. No command asks a
// calculation to stop, so the answer is always false; the user waits for the
// end, and New, Open or Close cannot run in the middle of a prediction.
bool CheckCalcInterrupt();

}  // namespace varnel
