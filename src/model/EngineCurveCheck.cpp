#include "model/EngineCurveCheck.h"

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

// Why a curve read at one quantity (its key: the power, or the RPM) for the
// other cannot be used: an invalid point, fewer than two points, two points
// of one key, or, where `mustRise`, a power that falls while the RPM rises.
// One value at two keys passes: a load curve's one RPM at two powers, a
// maximum-power curve's one power at two RPMs.
std::string CurveUnusable(const EngineLoadPoints& points, const std::string& powerLabel,
                          bool readAtPower, bool mustRise) {
  const std::string invalid = InvalidPoints(points, powerLabel);
  if (!invalid.empty()) return invalid;
  if (points.power.size() < 2) return "fewer than two points with RPM and power above 0";

  const std::vector<double>& key = readAtPower ? points.power : points.rpm;
  const std::vector<double>& value = readAtPower ? points.rpm : points.power;
  std::vector<size_t> order(key.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return key[a] > key[b]; });
  for (size_t k = 0; k + 1 < order.size(); ++k) {
    const size_t higher = order[k], lower = order[k + 1];
    if (key[higher] != key[lower]) continue;
    if (readAtPower) {
      return "the points at " + RPMText(points.rpm[higher]) + " and " + RPMText(points.rpm[lower]) +
             " RPM have the same power";
    }
    return "the points at " + PowerNumber(points.power[higher]) + " and " +
           PowerNumber(points.power[lower]) + " " + powerLabel + " have the same RPM";
  }
  if (!mustRise) return "";
  // Along the decreasing key the value may not rise: power and RPM rise
  // together.
  for (size_t k = 0; k + 1 < order.size(); ++k) {
    const size_t higher = order[k], lower = order[k + 1];
    if (!(value[lower] > value[higher])) continue;
    const size_t slow = points.rpm[higher] < points.rpm[lower] ? higher : lower;
    const size_t fast = slow == higher ? lower : higher;
    return "its power falls from " + PowerNumber(points.power[slow]) + " " + powerLabel + " at " +
           RPMText(points.rpm[slow]) + " RPM to " + PowerNumber(points.power[fast]) + " " +
           powerLabel + " at " + RPMText(points.rpm[fast]) + " RPM";
  }
  return "";
}

}  // namespace

bool EngineCurvePointValid(double rpm, double power, double fuelRateLitresPerHour) {
  return rpm > 0 && power > 0 && fuelRateLitresPerHour >= 0 &&
         fuelRateLitresPerHour <= kMostEngineFuelRateLitresPerHour;
}

std::string DefinedLoadCurveUnusable(const clsMVEngine& engine) {
  if (engine.DefinedLoadCount() < 1) return "";
  return CurveUnusable(engine.DefinedLoadSplinePoints(), engine.LinkedUnits().GetUnitPowerLabel(),
                       true, true);
}

std::string MaxPowerCurveUnusable(const clsMVEngine& engine, MaxPowerReading reading) {
  EngineLoadPoints points;
  for (int16_t i = 0; i < engine.MaxPowerCount(); ++i) {
    points.power.push_back(engine.MaxPowerPower(i, -1));
    points.rpm.push_back(engine.MaxPowerRPM(i));
  }
  return CurveUnusable(points, engine.LinkedUnits().GetUnitPowerLabel(), false,
                       reading == MaxPowerReading::AtPower);
}

}  // namespace varnel
