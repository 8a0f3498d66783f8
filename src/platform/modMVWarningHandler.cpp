#include "platform/modMVWarningHandler.h"

namespace varnel {
namespace {

constexpr const char* kCrLf = "\r\n";

ICalculationUi* gCalculationUi = nullptr;
int gCalculationDepth = 0;

const char* Heading(WarningKind kind) {
  switch (kind) {
    case WarningKind::Warning: return "WARNING: ";
    case WarningKind::DataError: return "DATA ERROR: ";
    case WarningKind::CalcError: return "CALCULATION ERROR: ";
  }
  return "";
}

}  // namespace

std::string ComposeWarningMessageText(WarningKind kind, const std::string& message,
                                      const std::string& location, double speed,
                                      const NumberLocale& locale) {
  std::string text = std::string(Heading(kind)) + kCrLf + message + kCrLf + kCrLf + "LOCATION: " +
                     kCrLf + location;
  if (speed != -1) text += std::string(kCrLf) + kCrLf + "SPEED: " + kCrLf + FormatGeneral(speed, locale);
  return text;
}

void SetCalculationUi(ICalculationUi* ui) { gCalculationUi = ui; }

CalculationGuard::CalculationGuard() {
  if (gCalculationDepth++ == 0 && gCalculationUi) gCalculationUi->BeginCalculation();
}

CalculationGuard::~CalculationGuard() {
  if (--gCalculationDepth == 0 && gCalculationUi) gCalculationUi->EndCalculation();
}

bool CalculationRunning() { return gCalculationDepth > 0; }

bool CheckCalcInterrupt() {
  if (gCalculationUi) gCalculationUi->RepaintPending();
  return false;
}

}  // namespace varnel
