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

// The full-load fuel rate at the RPM scaled by the share of the maximum
// power used. Below the curve's lowest RPM the curve is extended along its
// lowest segment; the extension stands while it can deliver the power, and
// where it cannot the speed has no fuel rate (the extension would soon fall
// to 0 and the scaling explode).
double MaxPowerMethod(const clsMVEngine& engine, double RPM, double power,
                      int32_t fuelRateUnitsIndex, int32_t powerUnitsIndex, NoFuelRateAt& none) {
  const double maxPower = engine.GetMaxPowerFromRPM(RPM, powerUnitsIndex);
  const int16_t lowestRPM = engine.MaxPowerRPM(static_cast<int16_t>(engine.MaxPowerCount() - 1));
  if (RPM > 0 && RPM < lowestRPM && !(maxPower >= power)) {
    none = {NoFuelRate::BelowMaxPowerCurve, maxPower};
    return -1;
  }
  if (!(maxPower > 0)) return -1;
  return engine.GetFuelRateFromMaxPowerRPM(RPM, fuelRateUnitsIndex) * power / maxPower;
}

// Whether the analysis type lets the fuel rate follow the defined-load
// curve: the free run, a fixed engine RPM and the user's own entries.
bool TypeFollowsDefinedLoad(int32_t analysisType) {
  return analysisType == 0 || analysisType == 2 || analysisType == 4;
}

// The reading of the maximum-power curve the fuel rate takes under the
// analysis type: the RPM at a power along the defined-load curve, else the
// maximum power at the RPM.
MaxPowerReading FuelRateReading(const clsMVEngine& engine, int32_t analysisType) {
  return TypeFollowsDefinedLoad(analysisType) && FuelRateFollowsDefinedLoad(engine)
             ? MaxPowerReading::AtPower
             : MaxPowerReading::AtRPM;
}

bool AnyFuelRate(int16_t count, const std::function<double(int16_t)>& fuelRate) {
  for (int16_t i = 0; i < count; ++i) {
    if (fuelRate(i) > 0) return true;
  }
  return false;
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

  return OfferToRemoveInvalidPoints(engine) && usable;
}

bool OfferToRemoveInvalidPoints(clsMVEngine& engine) {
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
  return true;
}

bool FuelRateFollowsDefinedLoad(const clsMVEngine& engine) {
  return engine.DefinedLoadCount() > 2 && DefinedLoadCurveUnusable(engine).empty();
}

std::string EngineNoFuelRateNote(const clsMVEngine& engine, int32_t analysisType) {
  const std::string atRPM = MaxPowerCurveUnusable(engine, MaxPowerReading::AtRPM);
  if (!atRPM.empty()) return "Engine maximum-power curve is not usable: " + atRPM + "; no fuel rate.";
  const MaxPowerReading reading = FuelRateReading(engine, analysisType);
  if (reading == MaxPowerReading::AtPower) {
    const std::string atPower = MaxPowerCurveUnusable(engine, reading);
    if (!atPower.empty()) {
      return "Engine maximum-power curve is not usable for the RPM at a power, which the fuel "
             "rate along the defined-load curve reads: " +
             atPower + "; no fuel rate.";
    }
  }
  // The curve whose fuel rate the method starts from.
  if (reading == MaxPowerReading::AtRPM &&
      !AnyFuelRate(engine.MaxPowerCount(), [&](int16_t i) { return engine.MaxPowerFuelRate(i, -1); })) {
    return "Engine maximum-power curve holds no fuel rate; no fuel rate.";
  }
  if (reading == MaxPowerReading::AtPower &&
      !AnyFuelRate(engine.DefinedLoadCount(), [&](int16_t i) { return engine.DefinedLoadFuelRate(i, -1); })) {
    return "Engine defined load curve holds no fuel rate; no fuel rate.";
  }
  return "";
}

std::vector<std::string> EngineDataNotes(const clsMVEngine& engine, int32_t analysisType) {
  std::vector<std::string> notes;
  if (!(engine.MaxRatedPower() > 0)) notes.push_back("Engine rated power is not above 0; no engine load.");
  if (!(engine.MaxRatedRPM() > 0)) {
    notes.push_back("Engine rated RPM is not above 0; no engine RPM is checked against it.");
  }
  const std::string noFuelRate = EngineNoFuelRateNote(engine, analysisType);
  if (!noFuelRate.empty()) {
    notes.push_back(noFuelRate);
  } else if (TypeFollowsDefinedLoad(analysisType) && !FuelRateFollowsDefinedLoad(engine)) {
    const std::string reason = DefinedLoadCurveUnusable(engine);
    if (!reason.empty()) {
      notes.push_back("Engine defined load curve is not usable: " + reason +
                      "; fuel rate from the maximum-power curve.");
    }
  }
  return notes;
}

int32_t CalcEngineFuelConsumption(double& fuelRate, const clsMVEngine& engine, double RPM,
                                  double power, int32_t fuelRateUnitsIndex,
                                  int32_t powerUnitsIndex, int32_t analysisType,
                                  NoFuelRateAt* none) {
  SetCalcTask("Calculating engine fuel consumption");
  return RunPredictionStep("calculating fuel consumption", [&] {
    NoFuelRateAt why;
    double rate = -1;
    if (analysisType < 0 || analysisType > 4) {
      // No method: a fuel rate left from another speed must not pass as this one's.
      AddCalcErrorAtSpeed("Analysis type");
      return 0;
    }
    if (!EngineNoFuelRateNote(engine, analysisType).empty()) {
      // No method reads a curve that cannot serve it.
      why.why = NoFuelRate::EngineData;
    } else if (FuelRateReading(engine, analysisType) == MaxPowerReading::AtPower) {
      rate = DefinedLoadMethod(engine, RPM, power, fuelRateUnitsIndex, powerUnitsIndex);
    } else {
      rate = MaxPowerMethod(engine, RPM, power, fuelRateUnitsIndex, powerUnitsIndex, why);
    }
    if (!(rate > 0)) {
      rate = -1;
      if (why.why == NoFuelRate::None) {
        why.why = RPM > engine.MaxPowerRPM(0) ? NoFuelRate::AboveMaxPowerCurve : NoFuelRate::NotGiven;
      }
    }
    fuelRate = rate;
    if (none != nullptr) *none = why;
    return 1;
  });
}

}  // namespace varnel
