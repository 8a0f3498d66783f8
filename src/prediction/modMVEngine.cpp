#include "prediction/modMVEngine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "core/UserMessages.h"
#include "core/VbError.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "model/EngineCurveCheck.h"
#include "model/clsMVEngine.h"
#include "model/clsMVPropulsion.h"
#include "model/modMVEngineCurves.h"
#include "prediction/PredictionStep.h"

namespace varnel {

namespace {

constexpr char kCheckTitle[] = "Engine Data Check";

void ShowCheckBox(const std::string& text) {
  ShowMessage(kCheckTitle, text, MessageButtons::Ok, MessageIcon::Exclamation);
}

bool AskToRemove(const std::string& text) {
  return ShowMessage(kCheckTitle, text, MessageButtons::OkCancel, MessageIcon::Question) ==
         MessageAnswer::Ok;
}

// One curve of the engine as the check sees it; fuel rates in the unit
// `unit` (-1 the current one).
struct CurveAccess {
  int16_t count;
  std::function<double(int16_t)> rpm, power;
  std::function<double(int16_t, int32_t unit)> fuelRate;

  // Whether point i is a point, by the one rule the box's removal keeps.
  bool Valid(int16_t i) const { return EngineCurvePointValid(rpm(i), power(i), fuelRate(i, kLitresPerHour)); }
  static constexpr int32_t kLitresPerHour = 1;
};

bool HasInvalidPoint(const CurveAccess& curve) {
  const int16_t count = std::min<int16_t>(curve.count, clsMVEngine::kMaxPoints);
  for (int16_t i = 0; i < count; ++i) {
    if (!curve.Valid(i)) return true;
  }
  return false;
}

// The valid points, in slots 0..9 where they were (the others empty), for
// the curve's sorter to order and compact.
struct CurveSlots {
  std::array<double, clsMVEngine::kMaxPoints> rpm{}, power{}, fuelRate{};
};
CurveSlots KeepValidPoints(const CurveAccess& curve) {
  CurveSlots slots;
  const int16_t count = std::min<int16_t>(curve.count, clsMVEngine::kMaxPoints);
  for (int16_t i = 0; i < count; ++i) {
    if (curve.Valid(i)) {
      slots.rpm[i] = curve.rpm(i);
      slots.power[i] = curve.power(i);
      slots.fuelRate[i] = curve.fuelRate(i, -1);
    }
  }
  return slots;
}

CurveAccess MaxPowerCurve(const clsMVEngine& engine) {
  const clsMVEngine* e = &engine;
  return {engine.MaxPowerCount(), [e](int16_t i) { return double(e->MaxPowerRPM(i)); },
          [e](int16_t i) { return e->MaxPowerPower(i, -1); },
          [e](int16_t i, int32_t unit) { return e->MaxPowerFuelRate(i, unit); }};
}

CurveAccess DefinedLoadCurve(const clsMVEngine& engine) {
  const clsMVEngine* e = &engine;
  return {engine.DefinedLoadCount(), [e](int16_t i) { return double(e->DefinedLoadRPM(i)); },
          [e](int16_t i) { return e->DefinedLoadPower(i, -1); },
          [e](int16_t i, int32_t unit) { return e->DefinedLoadFuelRate(i, unit); }};
}

double MaxPowerMethod(const clsMVEngine& engine, double RPM, double power,
                      int32_t fuelRateUnitsIndex, int32_t powerUnitsIndex) {
  const double maxPower = engine.GetMaxPowerFromRPM(RPM, powerUnitsIndex);
  if (!(maxPower > 0)) return -1;
  return engine.GetFuelRateFromMaxPowerRPM(RPM, fuelRateUnitsIndex) * power / maxPower;
}

// The defined-load fuel rate, moved towards the full-load fuel rate when
// the operating RPM lies well away from the defined-load RPM: F_dl at
// N_dl, rising with the cube of the distance to F_mp at N_mp and N_dl + d.
double DefinedLoadMethod(const clsMVEngine& engine, double RPM, double power,
                         int32_t fuelRateUnitsIndex, int32_t powerUnitsIndex) {
  const double loadFuel = engine.GetFuelRateFromDefinedLoadPower(power, powerUnitsIndex,
                                                                 fuelRateUnitsIndex);
  const double lowestRPMPower =
      engine.MaxPowerPower(static_cast<int16_t>(engine.MaxPowerCount() - 1), powerUnitsIndex);
  if (!(power > lowestRPMPower)) return loadFuel;
  const double loadRPM = engine.GetRPMFromDefinedLoadPower(power, powerUnitsIndex);
  const double fullLoadRPM = engine.GetRPMFromMaxPower(power, powerUnitsIndex);
  const double fullLoadFuel = engine.GetFuelRateFromMaxPowerRPM(fullLoadRPM, fuelRateUnitsIndex);
  const double d = std::fabs(fullLoadRPM - loadRPM);
  if (0.1 * RPM >= d || !(loadRPM > fullLoadRPM)) return loadFuel;
  if (RPM > loadRPM + d || RPM < fullLoadRPM) return fullLoadFuel;
  if (!(loadFuel > 0) || !(loadRPM > 0) || !(fullLoadRPM > 0) || !(fullLoadFuel > 0) || !(d > 0)) {
    return loadFuel;
  }
  const double k = (fullLoadFuel / loadFuel - 1) / (d * d * d);
  const double distance = std::fabs(RPM - loadRPM);
  return loadFuel * (1 + k * distance * distance * distance);
}

}  // namespace

bool CheckEngineData(clsMVEngine& engine) {
  bool usable = true;
  if (engine.Description().empty()) engine.LetDescription("Untitled Engine Object");
  if (!(engine.MaxRatedPower(-1) > 0)) {
    ShowCheckBox(
        "The engine performance data requires a rated point. The calculation cannont proceed "
        "without a valid max rated power.");
    usable = false;
  }
  if (!(engine.MaxRatedRPM() > 0)) {
    ShowCheckBox(
        "The engine performance data requires a rated point. The calculation cannont proceed "
        "without a valid max rated RPM.");
    usable = false;
  }
  if (engine.MaxPowerCount() <= 1) {
    ShowCheckBox(
        "The engine performance data requires atleast 2 performance points. The calculation "
        "cannont proceed without valid power and RPM data.");
    usable = false;
  }
  const int16_t loadCount = engine.DefinedLoadCount();
  if (loadCount != 0 && loadCount <= 1) {
    ShowCheckBox(
        "The engine defined load data requires atleast 2 performance points. The calculation "
        "cannont proceed without valid power and RPM data.");
    usable = false;
  }

  if (HasInvalidPoint(MaxPowerCurve(engine))) {
    if (!AskToRemove("The engine performance data requires all performance points to have a "
                     "positive value for RPM, power, and fuel rate. The invalid engine "
                     "performance data will be removed. Do you wish to continue?")) {
      return false;
    }
    CurveSlots slots = KeepValidPoints(MaxPowerCurve(engine));
    int16_t kept = 0;
    SortMaxPowerCurvePoints(slots.rpm, slots.power, slots.fuelRate, kept);
    engine.LetMaxPowerCount(kept);
    for (int16_t i = 0; i < kept; ++i) {
      engine.LetMaxPowerRPM(i, CheckedInt16(slots.rpm[i]));
      engine.LetMaxPowerPower(i, -1, slots.power[i]);
      engine.LetMaxPowerFuelRate(i, -1, slots.fuelRate[i]);
    }
  }
  if (HasInvalidPoint(DefinedLoadCurve(engine))) {
    if (!AskToRemove("The engine defined load data requires all performance points to have a "
                     "positive value for RPM, power, and fuel rate. The invalid defined load "
                     "data will be removed. Do you wish to continue?")) {
      return false;
    }
    CurveSlots slots = KeepValidPoints(DefinedLoadCurve(engine));
    int16_t kept = 0;
    SortDefinedLoadCurvePoints(slots.rpm, slots.power, slots.fuelRate, kept);
    engine.LetDefinedLoadCount(kept);
    for (int16_t i = 0; i < kept; ++i) {
      engine.LetDefinedLoadRPM(i, CheckedInt16(slots.rpm[i]));
      engine.LetDefinedLoadPower(i, -1, slots.power[i]);
      engine.LetDefinedLoadFuelRate(i, -1, slots.fuelRate[i]);
    }
  }
  return usable;
}

bool FuelRateFollowsDefinedLoad(const clsMVEngine& engine) {
  return engine.DefinedLoadCount() > 2 && DefinedLoadCurveUnusable(engine).empty();
}

std::string EngineFuelRateNote(const clsMVEngine& engine, int32_t analysisType) {
  const std::string maxPowerReason = MaxPowerCurveUnusable(engine);
  if (!maxPowerReason.empty()) {
    return "Engine maximum-power curve is not usable: " + maxPowerReason + "; no fuel rate.";
  }
  const bool followsCurve = analysisType == 0 || analysisType == 2 || analysisType == 4;
  if (!followsCurve || engine.DefinedLoadCount() <= 2) return "";
  const std::string reason = DefinedLoadCurveUnusable(engine);
  if (reason.empty()) return "";
  return "Engine defined load curve is not usable: " + reason +
         "; fuel rate from the maximum-power curve.";
}

bool IsEngineDataUsable(const clsMVEngine& engine) {
  const int16_t loadCount = engine.DefinedLoadCount();
  return engine.MaxRatedPower(-1) > 0 && engine.MaxRatedRPM() > 0 && engine.MaxPowerCount() > 1 &&
         (loadCount == 0 || loadCount > 1);
}

int32_t CalcEngineFuelConsumption(double& fuelRate, const clsMVEngine& engine, double RPM,
                                  double power, int32_t fuelRateUnitsIndex,
                                  int32_t powerUnitsIndex, int32_t analysisType) {
  SetCalcTask("Calculating engine fuel consumption");
  if (!IsEngineDataUsable(engine)) {
    AddCalcErrorAtSpeed("Engine data is not fully defined");
    return 0;
  }
  return RunPredictionStep("calculating fuel consumption", [&] {
    // Every method reads the maximum-power curve: none reads an unusable one.
    if (!MaxPowerCurveUnusable(engine).empty()) {
      fuelRate = -1;
      return 1;
    }
    switch (analysisType) {
      case 1:  // towing
      case 3:  // acceleration
        fuelRate = MaxPowerMethod(engine, RPM, power, fuelRateUnitsIndex, powerUnitsIndex);
        break;
      case 0:  // free run
      case 2:  // fixed engine RPM
      case 4:  // defined
        fuelRate = FuelRateFollowsDefinedLoad(engine)
                       ? DefinedLoadMethod(engine, RPM, power, fuelRateUnitsIndex, powerUnitsIndex)
                       : MaxPowerMethod(engine, RPM, power, fuelRateUnitsIndex, powerUnitsIndex);
        break;
      default:
        // No method: a fuel rate left from another speed must not pass as this one's.
        AddCalcErrorAtSpeed("Analysis type");
        return 0;
    }
    if (!(fuelRate > 0)) fuelRate = -1;
    return 1;
  });
}

}  // namespace varnel
