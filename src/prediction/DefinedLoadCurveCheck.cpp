#include "prediction/DefinedLoadCurveCheck.h"

#include <cstdint>
#include <vector>

#include "core/VbError.h"
#include "core/VbFormat.h"
#include "core/modMVCurveFit.h"
#include "model/clsMVEngine.h"

namespace varnel {

std::string DefinedLoadCurveUnusable(const clsMVEngine& engine) {
  const int16_t count = engine.DefinedLoadCount();
  if (count < 1) return "";
  // The points as the engine RPM is read off them: RPM over power.
  std::vector<double> power, rpm;
  int usable = 0;
  for (int16_t i = 0; i < count; ++i) {
    power.push_back(engine.DefinedLoadPower(i, 0));
    rpm.push_back(engine.DefinedLoadRPM(i));
    if (rpm.back() > 0 && power.back() > 0) ++usable;
  }
  if (usable < 2) return "fewer than two points with RPM and power above 0";
  for (size_t i = 0; i < power.size(); ++i) {
    for (size_t j = i + 1; j < power.size(); ++j) {
      if (power[i] == power[j]) {
        return "the points at " + FormatNumber(rpm[i], "0") + " and " + FormatNumber(rpm[j], "0") +
               " RPM have the same power";
      }
    }
  }
  double fitted = 0;
  std::string message, location;
  bool fits = false;
  try {
    fits = CalcCurveFit(kCurveFitCubicSpline, fitted, count, power, rpm, power[0], message,
                        location) == 1;
  } catch (const VbError&) {
    fits = false;
  }
  return fits ? "" : "the spline through its points cannot be set up";
}

}  // namespace varnel
