#include "model/clsMVEngine.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "core/Decimal15.h"
#include "core/ErrorTrap.h"
#include "core/VbError.h"
#include "dataobjects/DataBlock.h"
#include "core/modMVCurveFit.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "core/modMVGeometry.h"
#include "model/BlockSubTable.h"
#include "model/modMVEngineCurves.h"

namespace varnel {

using E = clsMVEngine;

const NumberItem<E> E::kMaxRatedRPM{.field = &E::maxRatedRPM_,
                                    .key = "MaxRatedRPM",
                                    .check = Check::Positive,
                                    .errorText = "Engine rated RPM"};
const NumberItem<E> E::kMaxRatedPower{.field = &E::maxRatedPower_,
                                      .key = "MaxRatedPower",
                                      .dim = Dim::Power,
                                      .check = Check::Positive,
                                      .errorText = "Engine max rated power"};
const NumberItem<E> E::kParasiticLoad{.field = &E::parasiticLoad_,
                                      .key = "ParasiticLoad",
                                      .dim = Dim::Power,
                                      .check = Check::NonNegative,
                                      .errorText = "Parasitic load"};
const CountItem<E> E::kMaxPowerCount{.field = &E::maxPowerCount_,
                                     .key = "MaxPowerCount",
                                     .check = Check::Positive,
                                     .errorText = "Engine max rated power count"};
const CountItem<E> E::kDefinedLoadCount{.field = &E::definedLoadCount_, .key = "DefinedLoadCount"};

namespace {

// The arrays of a curve's sub-table, the point values they hold and their
// unit; the RPMs are whole numbers of 16 bits, as the points give them.
struct CurveArray {
  std::string_view key;
  double EnginePerformancePoint::*value;
  Dim dim;
  bool whole = false;
};
constexpr CurveArray kCurveArrays[] = {{"RPM", &EnginePerformancePoint::RPM, Dim::None, true},
                                       {"Power", &EnginePerformancePoint::Power, Dim::Power},
                                       {"FuelRate", &EnginePerformancePoint::FuelRate, Dim::FuelRate}};

}  // namespace

E::clsMVEngine() { SetUnits(std::make_shared<clsMVUnits>()); }

EnginePerformancePoint& E::Slot(Curve& curve, int32_t index) {
  if (index < 0 || index >= kMaxPoints) RaiseError(kErrSubscriptOutOfRange, "engine curve point");
  return curve[static_cast<size_t>(index)];
}

const EnginePerformancePoint& E::Slot(const Curve& curve, int32_t index) {
  if (index < 0 || index >= kMaxPoints) RaiseError(kErrSubscriptOutOfRange, "engine curve point");
  return curve[static_cast<size_t>(index)];
}

double E::ConvertPower(double value, int32_t toIndex, int32_t fromIndex) const {
  if (toIndex == -1 && fromIndex == -1) return value;
  return LinkedUnits().ConvertUnitPower(value, toIndex, fromIndex);
}

double E::ConvertFuelRate(double value, int32_t toIndex, int32_t fromIndex) const {
  if (toIndex == -1 && fromIndex == -1) return value;
  return LinkedUnits().ConvertUnitFuelRate(value, toIndex, fromIndex);
}

// ---- Points ----

int16_t E::MaxPowerRPM(int16_t intIndex) const {
  return intIndex < maxPowerCount_ ? CheckedInt16(Slot(maxPower_, intIndex).RPM) : int16_t{0};
}
void E::LetMaxPowerRPM(int16_t intIndex, int16_t intValue) { Slot(maxPower_, intIndex).RPM = intValue; }

double E::MaxPowerPower(int16_t intIndex, int32_t intUnitIndex) const {
  if (intIndex >= maxPowerCount_) return 0;
  return ConvertPower(Slot(maxPower_, intIndex).Power, intUnitIndex, -1);
}
void E::LetMaxPowerPower(int16_t intIndex, int32_t intUnitIndex, double dblValue) {
  Slot(maxPower_, intIndex).Power = ConvertPower(dblValue, -1, intUnitIndex);
}

double E::MaxPowerNetPower(int16_t intIndex, int32_t intUnitIndex) const {
  if (intIndex >= maxPowerCount_) return 0;
  return ConvertPower(Slot(maxPower_, intIndex).Power - parasiticLoad_, intUnitIndex, -1);
}
void E::LetMaxPowerNetPower(int16_t intIndex, int32_t intUnitIndex, double dblValue) {
  Slot(maxPower_, intIndex).Power = ConvertPower(dblValue, -1, intUnitIndex) + parasiticLoad_;
}

double E::MaxPowerFuelRate(int16_t intIndex, int32_t intUnitIndex) const {
  if (intIndex >= maxPowerCount_) return 0;
  return ConvertFuelRate(Slot(maxPower_, intIndex).FuelRate, intUnitIndex, -1);
}
void E::LetMaxPowerFuelRate(int16_t intIndex, int32_t intUnitIndex, double dblValue) {
  Slot(maxPower_, intIndex).FuelRate = ConvertFuelRate(dblValue, -1, intUnitIndex);
}

int16_t E::DefinedLoadRPM(int16_t intIndex) const {
  return intIndex < definedLoadCount_ ? CheckedInt16(Slot(definedLoad_, intIndex).RPM)
                                      : int16_t{0};
}
void E::LetDefinedLoadRPM(int16_t intIndex, int16_t intValue) {
  Slot(definedLoad_, intIndex).RPM = intValue;
}

double E::DefinedLoadPower(int16_t intIndex, int32_t intUnitIndex) const {
  if (intIndex >= definedLoadCount_) return 0;
  return ConvertPower(Slot(definedLoad_, intIndex).Power, intUnitIndex, -1);
}
void E::LetDefinedLoadPower(int16_t intIndex, int32_t intUnitIndex, double dblValue) {
  Slot(definedLoad_, intIndex).Power = ConvertPower(dblValue, -1, intUnitIndex);
}

double E::DefinedLoadFuelRate(int16_t intIndex, int32_t intUnitIndex) const {
  if (intIndex >= definedLoadCount_) return 0;
  return ConvertFuelRate(Slot(definedLoad_, intIndex).FuelRate, intUnitIndex, -1);
}
void E::LetDefinedLoadFuelRate(int16_t intIndex, int32_t intUnitIndex, double dblValue) {
  Slot(definedLoad_, intIndex).FuelRate = ConvertFuelRate(dblValue, -1, intUnitIndex);
}

// ---- Arrays ----

namespace {

// One value per point below the count; empty below 1.
template <class Value>
std::vector<double> PointValues(int16_t count, Value value) {
  std::vector<double> values;
  for (int16_t i = 0; i < count; ++i) values.push_back(value(i));
  return values;
}

// The spline's RPM at `power` kept between the RPMs of the two adjacent
// points whose powers enclose it: the spline may overshoot them, and one
// RPM would then stand for two powers inside the segment. Beyond the
// curve's points the spline's value stands.
double WithinSegmentRPMs(const EngineLoadPoints& points, double power, double fitted) {
  double lowerPower = 0, upperPower = 0, lowerRPM = 0, upperRPM = 0;
  bool lowerFound = false, upperFound = false;
  for (size_t i = 0; i < points.power.size(); ++i) {
    const double p = points.power[i];
    if (p <= power && (!lowerFound || p > lowerPower)) {
      lowerPower = p;
      lowerRPM = points.rpm[i];
      lowerFound = true;
    }
    if (p >= power && (!upperFound || p < upperPower)) {
      upperPower = p;
      upperRPM = points.rpm[i];
      upperFound = true;
    }
  }
  if (!lowerFound || !upperFound) return fitted;
  return std::clamp(fitted, std::min(lowerRPM, upperRPM), std::max(lowerRPM, upperRPM));
}

}  // namespace

std::vector<double> E::MaxPowerRPMArray() const {
  return PointValues(maxPowerCount_, [&](int16_t i) { return Slot(maxPower_, i).RPM; });
}
std::vector<double> E::MaxPowerPowerArray(int32_t intUnitIndex) const {
  return PointValues(maxPowerCount_, [&](int16_t i) { return MaxPowerPower(i, intUnitIndex); });
}
std::vector<double> E::NetMaxPowerPowerLessParasiticArray(int32_t intUnitIndex) const {
  return PointValues(maxPowerCount_, [&](int16_t i) { return MaxPowerNetPower(i, intUnitIndex); });
}
std::vector<double> E::MaxPowerFuelRateArray(int32_t intUnitIndex) const {
  return PointValues(maxPowerCount_, [&](int16_t i) { return MaxPowerFuelRate(i, intUnitIndex); });
}
std::vector<double> E::DefinedLoadRPMArray() const {
  return PointValues(definedLoadCount_, [&](int16_t i) { return Slot(definedLoad_, i).RPM; });
}
std::vector<double> E::DefinedLoadPowerArray(int32_t intUnitIndex) const {
  return PointValues(definedLoadCount_,
                     [&](int16_t i) { return DefinedLoadPower(i, intUnitIndex); });
}
std::vector<double> E::DefinedLoadFuelRateArray(int32_t intUnitIndex) const {
  return PointValues(definedLoadCount_,
                     [&](int16_t i) { return DefinedLoadFuelRate(i, intUnitIndex); });
}

// ---- Queries ----

double E::GetMaxPowerFromRPM(double dblRPM, int32_t intUnitIndex) const {
  double result = 0;
  RunStep("getting max power from max power RPM", [&] {
    if (dblRPM <= 0 || maxPowerCount_ < 1) return;
    std::vector<double> x, y;
    for (int16_t i = 0; i < maxPowerCount_; ++i) {
      x.push_back(MaxPowerRPM(i));
      y.push_back(MaxPowerPower(i, intUnitIndex));
    }
    double fitted = 0;
    std::string message, location;
    if (CalcCurveFit(kCurveFitLinear, fitted, maxPowerCount_, x, y, dblRPM, message, location) == 1) {
      result = fitted;
    }
  });
  return result;
}

double E::GetRPMFromMaxPower(double dblPower, int32_t intUnitIndex) const {
  double result = 0;
  RunStep("getting RPM from max power", [&] {
    if (dblPower <= 0) return;
    // Scanned from the low-RPM end: the segment with P(i+1) <= power < P(i).
    for (int i = maxPowerCount_ - 2; i >= 0; --i) {
      const auto at = static_cast<int16_t>(i);
      const auto next = static_cast<int16_t>(i + 1);
      const double power = MaxPowerPower(at, intUnitIndex);
      if (power > dblPower) {
        result = InterpolateLinear(power, MaxPowerRPM(at), MaxPowerPower(next, intUnitIndex),
                                   MaxPowerRPM(next), dblPower);
        return;
      }
    }
  });
  return result;
}

int32_t E::GetIntersectionOfMaxPowerAndDefinedLoadCurves(double& dblRPM, double& dblPower,
                                                         int32_t intUnitIndex) const {
  SetCalcTask("Intersection of max power and defined load curves");
  dblRPM = 0;
  dblPower = 0;
  const bool finished = RunStep("getting intersection of max power and defined load curves", [&] {
    if (definedLoadCount_ <= 1) return;
    const double loadRPM = DefinedLoadRPM(0);
    const double loadPower = DefinedLoadPower(0, intUnitIndex);
    const double loadDRPM = DefinedLoadRPM(1) - loadRPM;
    const double loadDPower = DefinedLoadPower(1, intUnitIndex) - loadPower;
    for (int i = maxPowerCount_ - 2; i >= 0; --i) {
      const auto at = static_cast<int16_t>(i);
      const auto next = static_cast<int16_t>(i + 1);
      const double rpm = MaxPowerRPM(at);
      const double rpmNext = MaxPowerRPM(next);
      const double net = MaxPowerNetPower(at, intUnitIndex);
      const double netNext = MaxPowerNetPower(next, intUnitIndex);
      if (CalcLineIntersection(dblRPM, dblPower, rpm, net, rpmNext - rpm, netNext - net, loadRPM,
                               loadPower, loadDRPM, loadDPower) == 0) {
        AddCalcErrorAtSpeed("finding intersection of two lines");
      }
      if (rpmNext <= dblRPM && dblRPM <= rpm) return;
    }
  });
  return finished ? 1 : 0;
}

double E::GetNetMaxPowerFromRPM(double dblRPM, int32_t intUnitIndex) const {
  const double parasitic = ParasiticLoad(intUnitIndex);
  return GetMaxPowerFromRPM(dblRPM, intUnitIndex) - parasitic;
}

double E::GetFuelRateFromMaxPowerRPM(double dblRPM, int32_t intUnitIndex) const {
  double result = 0;
  RunStep("getting fuel rate from max power RPM", [&] {
    if (dblRPM <= 0 || maxPowerCount_ < 1) return;
    for (int i = maxPowerCount_ - 2; i >= 0; --i) {
      const auto at = static_cast<int16_t>(i);
      const auto next = static_cast<int16_t>(i + 1);
      // The highest RPM itself belongs to the top segment: the curve gives
      // the rate there (the rated RPM a propeller is often sized to).
      const bool topPoint = i == 0 && MaxPowerRPM(at) == dblRPM;
      if (MaxPowerRPM(at) <= dblRPM && !topPoint) continue;
      const double fuel = MaxPowerFuelRate(at, intUnitIndex);
      const double fuelNext = MaxPowerFuelRate(next, intUnitIndex);
      if (fuel > 0 && fuelNext > 0) {
        result = topPoint ? fuel
                          : InterpolateLinear(MaxPowerRPM(at), fuel, MaxPowerRPM(next), fuelNext, dblRPM);
      }
      return;
    }
  });
  return result;
}

double E::GetRPMFromDefinedLoadPower(double dblPower, int32_t intUnitIndex) const {
  double result = 0;
  RunStep("getting RPM from defined load power", [&] {
    if (dblPower <= 0 || definedLoadCount_ < 1) return;
    const EngineLoadPoints points = DefinedLoadSplinePoints(intUnitIndex);
    double fitted = 0;
    std::string message, location;
    if (CalcCurveFit(kCurveFitCubicSpline, fitted, definedLoadCount_, points.power, points.rpm,
                     dblPower, message, location) == 1) {
      result = WithinSegmentRPMs(points, dblPower, fitted);
    }
  });
  return result;
}

EngineLoadPoints E::DefinedLoadSplinePoints(int32_t intUnitIndex) const {
  EngineLoadPoints points;
  for (int16_t i = 0; i < definedLoadCount_; ++i) {
    points.power.push_back(DefinedLoadPower(i, intUnitIndex));
    points.rpm.push_back(DefinedLoadRPM(i));
  }
  return points;
}

double E::GetFuelRateFromDefinedLoadPower(double dblPower, int32_t intPowerUnitsIndex,
                                          int32_t intFuelRateUnitsIndex) const {
  double result = 0;
  RunStep("getting fuel rate from defined load power", [&] {
    if (dblPower <= 0 || definedLoadCount_ < 1) return;
    // The spline runs through the specific fuel rate (fuel rate per power).
    std::vector<double> powers, specific;
    for (int16_t i = 0; i < definedLoadCount_; ++i) {
      const double power = DefinedLoadPower(i, intPowerUnitsIndex);
      const double fuel = DefinedLoadFuelRate(i, -1);
      if (power > 0 && fuel > 0) {
        powers.push_back(power);
        specific.push_back(fuel / power);
      }
    }
    if (powers.empty()) return;
    double fitted = 0;
    std::string message, location;
    if (CalcCurveFit(kCurveFitCubicSpline, fitted, static_cast<int16_t>(powers.size()), powers,
                     specific, dblPower, message, location) == 1) {
      result = ConvertFuelRate(fitted * dblPower, intFuelRateUnitsIndex, -1);
    }
  });
  return result;
}

// ---- Whole object ----

void E::ConvertAllData(const clsMVUnits& unitsTo, const clsMVUnits& unitsFrom) {
  const int32_t power = unitsFrom.PowerIndex();
  const int32_t fuelRate = unitsFrom.FuelRateIndex();
  maxRatedPower_ = unitsTo.ConvertUnitPower(maxRatedPower_, -1, power);
  parasiticLoad_ = unitsTo.ConvertUnitPower(parasiticLoad_, -1, power);
  for (auto [curve, count] : {std::pair{&maxPower_, maxPowerCount_},
                              std::pair{&definedLoad_, definedLoadCount_}}) {
    for (int16_t i = 0; i < count; ++i) {
      EnginePerformancePoint& point = Slot(*curve, i);
      point.Power = unitsTo.ConvertUnitPower(point.Power, -1, power);
      point.FuelRate = unitsTo.ConvertUnitFuelRate(point.FuelRate, -1, fuelRate);
    }
  }
}

std::shared_ptr<E> E::CopyClass() const {
  auto copy = std::make_shared<E>();
  copy->SetUnits(LinkedUnits().CopyClass());
  copy->maxPowerCount_ = maxPowerCount_;
  copy->definedLoadCount_ = definedLoadCount_;
  copy->description_ = description_;
  copy->maxRatedRPM_ = maxRatedRPM_;
  copy->maxRatedPower_ = maxRatedPower_;
  copy->parasiticLoad_ = parasiticLoad_;
  copy->importFilePath_ = importFilePath_;
  for (int16_t i = 0; i < kMaxPoints; ++i) {
    copy->LetMaxPowerRPM(i, MaxPowerRPM(i));
    copy->LetMaxPowerPower(i, -1, MaxPowerPower(i, -1));
    copy->LetMaxPowerFuelRate(i, -1, MaxPowerFuelRate(i, -1));
    copy->LetDefinedLoadRPM(i, DefinedLoadRPM(i));
    copy->LetDefinedLoadPower(i, -1, DefinedLoadPower(i, -1));
    copy->LetDefinedLoadFuelRate(i, -1, DefinedLoadFuelRate(i, -1));
  }
  return copy;
}

void E::ClearAllData() {
  maxPower_ = {};
  definedLoad_ = {};
  maxPowerCount_ = 0;
  definedLoadCount_ = 0;
  description_.clear();
  maxRatedRPM_ = 0;
  maxRatedPower_ = 0;
  parasiticLoad_ = 0;
  importFilePath_.clear();
  ClearErrorStack();
}

// ---- Curve normalisation ----

void E::NormaliseCurve(Curve& curve, int16_t& count, CurveSorter sort) {
  // The points below the count, RPMs whole, the other values at the
  // precision of their texts; the slots beyond it count as empty.
  std::array<double, kMaxPoints> rpm{}, power{}, fuelRate{};
  for (int16_t i = 0; i < kMaxPoints && i < count; ++i) {
    const EnginePerformancePoint& point = Slot(curve, i);
    rpm[i] = CheckedInt16(point.RPM);
    power[i] = RoundTo15Digits(point.Power);
    fuelRate[i] = RoundTo15Digits(point.FuelRate);
  }
  sort(rpm, power, fuelRate, count);
  for (int16_t i = 0; i < kMaxPoints; ++i) {
    curve[static_cast<size_t>(i)] = {static_cast<double>(CheckedInt16(rpm[i])), power[i],
                                     fuelRate[i]};
  }
}

void E::SetMaxPowerCurveFromStrings() {
  NormaliseCurve(maxPower_, maxPowerCount_, SortMaxPowerCurvePoints);
}

void E::SetDefinedLoadCurveFromStrings() {
  NormaliseCurve(definedLoad_, definedLoadCount_, SortDefinedLoadCurvePoints);
}

// ---- File block ----

std::vector<NumberRange> E::NumberRanges() {
  return {RangeOf(kMaxRatedRPM), RangeOf(kMaxRatedPower), RangeOf(kParasiticLoad),
          RangeOf(kMaxPowerCount), RangeOf(kDefinedLoadCount)};
}

int32_t E::ReadFileBlock(clsMVFileJSON& file, JsonTablePtr parent) {
  BlockReader block(file, "Engine");
  if (!block.Open(parent)) return 0;
  block.ReadString(description_, "Description");
  block.ReadString(importFilePath_, "ImportFilePath", "FileNamePath");
  block.ReadFloat(maxRatedRPM_, "MaxRatedRPM");
  block.Read(*this, kMaxRatedPower);
  block.Read(*this, kParasiticLoad);
  // An unreadable count takes every slot: the normalising below keeps the
  // points the curve's arrays hold and counts them.
  maxPowerCount_ = block.ReadableCount("MaxPowerCount").value_or(kMaxPoints);
  definedLoadCount_ = block.ReadableCount("DefinedLoadCount").value_or(kMaxPoints);
  for (const auto& group : {std::pair{"MaxPower", &maxPower_}, {"DefinedLoad", &definedLoad_}}) {
    auto* curve = group.second;  // a named copy: lambdas may not capture structured bindings everywhere
    clsMVHashTable* table = SubTableStep(block, block.Block(), group.first);
    if (!table) continue;  // a group that is no table: its arrays are skipped
    for (const CurveArray& array : kCurveArrays) {
      block.Step([&] {
        std::vector<double> values;
        const int16_t n =
            block.ConvertibleFloatArray(*table, array.key, array.dim, Units().get(), values);
        const size_t points = std::min<size_t>(values.size(), std::clamp<int16_t>(n, 0, kMaxPoints));
        if (array.whole) {
          block.KeepWholeInRange(array.key, INT16_MIN, INT16_MAX, std::span(values).first(points));
        }
        for (int16_t k = 0; k < n && k < kMaxPoints; ++k) {
          (*curve)[static_cast<size_t>(k)].*array.value = values[static_cast<size_t>(k)];
        }
      });
    }
  }
  const int32_t result = block.Finish();
  block.Step([&] { SetMaxPowerCurveFromStrings(); });
  block.Step([&] { SetDefinedLoadCurveFromStrings(); });
  return block.Left() ? 0 : result;
}

int32_t E::WriteFileBlock(clsMVFileJSON& file, JsonTablePtr parent) {
  return WriteBlock(file, parent, "Engine", [&](BlockWriter& block) {
    block.String("Description", description_);
    block.String("ImportFilePath", importFilePath_);
    block.Float("MaxRatedRPM", maxRatedRPM_);
    block.Float("MaxRatedPower", maxRatedPower_);
    block.Float("ParasiticLoad", parasiticLoad_);
    block.Float("MaxPowerCount", maxPowerCount_);
    block.Float("DefinedLoadCount", definedLoadCount_);
    for (const auto& group : {std::tuple{"MaxPower", &maxPower_, maxPowerCount_},
                              std::tuple{"DefinedLoad", &definedLoad_, definedLoadCount_}}) {
      const auto* curve = std::get<1>(group);
      const auto count = std::get<2>(group);
      clsMVHashTable* table = SubTableStep(block, block.Block(), std::get<0>(group));
      if (!table) continue;  // a group that is no table: its arrays are skipped
      for (const CurveArray& array : kCurveArrays) {
        block.Step([&] {
          // Always ten entries: the points, then 0.
          std::array<double, kMaxPoints> values{};
          for (int16_t i = 0; i < count; ++i) {
            values[static_cast<size_t>(i)] = Slot(*curve, i).*array.value;
          }
          file.SetFloatArrayToBlockTag(*table, array.key, values, true);
        });
      }
    }
  });
}

}  // namespace varnel
