#include "model/DefinedLoadCurveCheck.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <vector>

#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "model/clsMVEngine.h"

namespace varnel {
namespace {

std::string RPMText(double rpm) { return FormatNumber(rpm, "#,##0"); }

std::string PowerNumber(double power) {
  const bool whole = std::abs(power - std::round(power)) < 5e-4;
  return FormatNumber(power, whole ? "#,##0" : "#,##0.0##");
}

// "a", "a and b", "a, b and c" (with "; " where the decimal separator is a
// comma).
std::string Listed(const std::vector<std::string>& items) {
  const std::string separator = DecimalSeparatorCode() == ',' ? "; " : ", ";
  std::string text;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? " and " : separator;
    text += items[i];
  }
  return text;
}

// The points that are no load points, named by the value they keep: "the
// point at 2,058 kW has RPM 0", "the points at 300 and 200 RPM have power
// 0"; one clause per faulty value, the clauses apart by "; ".
std::string InvalidPoints(const EngineLoadPoints& points, const std::string& powerLabel) {
  struct Fault {
    bool ofPower;  // else of the RPM
    double value;
    std::vector<std::string> at;
  };
  std::vector<Fault> faults;
  for (size_t i = 0; i < points.power.size(); ++i) {
    const bool ofPower = !(points.power[i] > 0);
    if (!ofPower && points.rpm[i] > 0) continue;
    const double value = ofPower ? points.power[i] : points.rpm[i];
    const std::string at = ofPower ? RPMText(points.rpm[i]) : PowerNumber(points.power[i]);
    auto fault = std::find_if(faults.begin(), faults.end(), [&](const Fault& f) {
      return f.ofPower == ofPower && f.value == value;
    });
    if (fault == faults.end()) {
      faults.push_back({ofPower, value, {}});
      fault = faults.end() - 1;
    }
    fault->at.push_back(at);
  }
  std::vector<std::string> clauses;
  for (const Fault& f : faults) {
    const bool one = f.at.size() == 1;
    std::string clause = (one ? "the point at " : "the points at ") + Listed(f.at) + " " +
                         (f.ofPower ? "RPM" : powerLabel) + (one ? " has " : " have ");
    if (f.ofPower) {
      clause += "power " + (f.value == 0 ? "0" : PowerNumber(f.value) + " " + powerLabel);
    } else {
      clause += "RPM " + RPMText(f.value);
    }
    clauses.push_back(clause);
  }
  std::string text;
  for (const std::string& clause : clauses) text += (text.empty() ? "" : "; ") + clause;
  return text;
}

}  // namespace

std::string DefinedLoadCurveUnusable(const clsMVEngine& engine) {
  if (engine.DefinedLoadCount() < 1) return "";
  const EngineLoadPoints points = engine.DefinedLoadSplinePoints();
  const std::string powerLabel = engine.LinkedUnits().GetUnitPowerLabel();
  const std::string invalid = InvalidPoints(points, powerLabel);
  if (!invalid.empty()) return invalid;
  if (points.power.size() < 2) return "fewer than two points with RPM and power above 0";

  // Along decreasing power the RPM may not rise: one power, one RPM.
  std::vector<size_t> order(points.power.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return points.power[a] > points.power[b]; });
  for (size_t k = 0; k + 1 < order.size(); ++k) {
    const size_t higher = order[k], lower = order[k + 1];
    if (points.power[higher] == points.power[lower]) {
      return "the points at " + RPMText(points.rpm[higher]) + " and " +
             RPMText(points.rpm[lower]) + " RPM have the same power";
    }
  }
  for (size_t k = 0; k + 1 < order.size(); ++k) {
    const size_t higher = order[k], lower = order[k + 1];
    if (points.rpm[lower] > points.rpm[higher]) {
      return "its power falls from " + PowerNumber(points.power[higher]) + " " + powerLabel +
             " at " + RPMText(points.rpm[higher]) + " RPM to " + PowerNumber(points.power[lower]) +
             " " + powerLabel + " at " + RPMText(points.rpm[lower]) + " RPM";
    }
  }
  return "";
}

}  // namespace varnel
