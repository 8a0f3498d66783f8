#include "model/clsMVWaterjet.h"

#include <algorithm>
#include <utility>

#include "core/VbError.h"

namespace varnel {

using W = clsMVWaterjet;

const NumberItem<W> W::kImpellerDiameter{.field = &W::impellerDiameter_,
                                         .key = "ImpellerDiameter",
                                         .dim = Dim::PropLength,
                                         .check = Check::Positive,
                                         .errorText = "Waterjet impeller diameter",
                                         .caption = "Impeller diameter:"};
const NumberItem<W> W::kMaxRatedRPM{.field = &W::maxRatedRPM_,
                                    .key = "MaxRatedRPM",
                                    .check = Check::Positive,
                                    .errorText = "Waterjet max rated RPM",
                                    .format = "0"};
const NumberItem<W> W::kMaxRatedPower{.field = &W::maxRatedPower_,
                                      .key = "MaxRatedPower",
                                      .dim = Dim::Power,
                                      .check = Check::Positive,
                                      .errorText = "Waterjet max rated power"};
const NumberItem<W> W::kShaftAngleDeg{
    .field = &W::shaftAngleDeg_, .key = "AngleShaftDeg", .format = "0.00#"};
const NumberItem<W> W::kZShaftAboveBottomAtTr{.field = &W::zShaftAboveBottomAtTr_,
                                              .key = "ZShaftAboveBottomAtTr",
                                              .dim = Dim::PropLength,
                                              .check = Check::Positive,
                                              .errorText = "Waterjet shaft Z above bottom at Tr"};

const std::vector<std::string>& W::TrueFalseValues() {
  static const std::vector<std::string> values{"False", "True"};
  return values;
}
const std::vector<std::string>& W::OffOnValues() {
  static const std::vector<std::string> values{"Off", "On"};
  return values;
}
const std::vector<std::string>& W::ImpellerDefinitionValues() {
  static const std::vector<std::string> values{"Undefined", "Defined"};
  return values;
}

W::clsMVWaterjet() { SetUnits(std::make_shared<clsMVUnits>()); }

size_t W::SlotIndex(int32_t index) {
  if (index < 0 || index >= kMaxSlots) RaiseError(kErrSubscriptOutOfRange, "waterjet slot");
  return static_cast<size_t>(index);
}

bool W::HasPoint(int16_t series, int16_t point) const {
  return HasSeries(series) && point < SeriesSlot(series).PerformanceCount;
}

double W::Read(double stored, Dim dim, int32_t unitIndex, std::string_view errorText) const {
  if (!errorText.empty() && !(stored > 0)) LetErrors(errorText);
  if (unitIndex == -1 || dim == Dim::None) return stored;
  return ConvertDim(LinkedUnits(), dim, stored, unitIndex, -1);
}

double W::ToCurrent(double value, Dim dim, int32_t unitIndex) const {
  if (unitIndex == -1 || dim == Dim::None) return value;
  return ConvertDim(LinkedUnits(), dim, value, -1, unitIndex);
}

std::string W::Format(double value, Dim dim) const { return FormatValue(value, dim, {}); }

// ---- Impellers ----

std::string W::ImpellerName(int16_t intIndex) const {
  return HasImpeller(intIndex) ? ImpellerSlot(intIndex).Name : std::string();
}
void W::LetImpellerName(int16_t intIndex, std::string strValue) {
  if (intIndex <= 9) ImpellerSlot(intIndex).Name = std::move(strValue);
}

double W::ImpellerSpeed(int16_t intIndex, int32_t intUnitIndex) const {
  if (!HasImpeller(intIndex)) return 0;
  return Read(ImpellerSlot(intIndex).Speed[0], Dim::Speed, intUnitIndex, "Impeller speed");
}
void W::LetImpellerSpeed(int16_t intIndex, int32_t intUnitIndex, double dblValue) {
  if (intIndex <= 9) ImpellerSlot(intIndex).Speed[0] = ToCurrent(dblValue, Dim::Speed, intUnitIndex);
}
std::string W::ImpellerSpeedFormatted(int16_t intIndex, int32_t intUnitIndex) const {
  return Format(ImpellerSpeed(intIndex, intUnitIndex), Dim::Speed);
}

double W::ImpellerPower(int16_t intIndex, int32_t intUnitIndex) const {
  if (!HasImpeller(intIndex)) return 0;
  return Read(ImpellerSlot(intIndex).Power[0], Dim::Power, intUnitIndex, "Impeller Power");
}
void W::LetImpellerPower(int16_t intIndex, int32_t intUnitIndex, double dblValue) {
  if (intIndex <= 9) ImpellerSlot(intIndex).Power[0] = ToCurrent(dblValue, Dim::Power, intUnitIndex);
}
std::string W::ImpellerPowerFormatted(int16_t intIndex, int32_t intUnitIndex) const {
  return Format(ImpellerPower(intIndex, intUnitIndex), Dim::Power);
}

double W::ImpellerRPM(int16_t intIndex) const {
  return HasImpeller(intIndex) ? ImpellerSlot(intIndex).RPM[0] : 0;
}
void W::LetImpellerRPM(int16_t intIndex, double dblValue) {
  if (intIndex <= 9) ImpellerSlot(intIndex).RPM[0] = dblValue;
}
std::string W::ImpellerRPMFormatted(int16_t intIndex) const {
  return Format(ImpellerRPM(intIndex), Dim::Speed);
}

double W::ImpellerCorrectedSpeed(int16_t intIndex, int32_t intUnitIndex) const {
  if (!HasImpeller(intIndex)) return 0;
  return Read(ImpellerSlot(intIndex).Speed[1], Dim::Speed, intUnitIndex,
              "Impeller corrected speed");
}
void W::LetImpellerCorrectedSpeed(int16_t intIndex, int32_t intUnitIndex, double dblValue) {
  if (intIndex <= 9) ImpellerSlot(intIndex).Speed[1] = ToCurrent(dblValue, Dim::Speed, intUnitIndex);
}
std::string W::ImpellerCorrectedSpeedFormatted(int16_t intIndex, int32_t intUnitIndex) const {
  return Format(ImpellerCorrectedSpeed(intIndex, intUnitIndex), Dim::Speed);
}

double W::ImpellerCorrectedPower(int16_t intIndex, int32_t intUnitIndex) const {
  if (!HasImpeller(intIndex)) return 0;
  return Read(ImpellerSlot(intIndex).Power[1], Dim::Power, intUnitIndex,
              "Impeller corrected power");
}
void W::LetImpellerCorrectedPower(int16_t intIndex, int32_t intUnitIndex, double dblValue) {
  if (intIndex <= 9) ImpellerSlot(intIndex).Power[1] = ToCurrent(dblValue, Dim::Power, intUnitIndex);
}
std::string W::ImpellerCorrectedPowerFormatted(int16_t intIndex, int32_t intUnitIndex) const {
  return Format(ImpellerCorrectedPower(intIndex, intUnitIndex), Dim::Power);
}

double W::ImpellerCorrectedRPM(int16_t intIndex) const {
  return intIndex <= 9 ? ImpellerSlot(intIndex).RPM[1] : 0;
}
void W::LetImpellerCorrectedRPM(int16_t intIndex, double dblValue) {
  if (intIndex <= 9) ImpellerSlot(intIndex).RPM[1] = dblValue;
}
std::string W::ImpellerCorrectedRPMFormatted(int16_t intIndex) const {
  return Format(ImpellerCorrectedRPM(intIndex), Dim::Speed);
}

// ---- Power series ----

double W::Power(int16_t intSeries, int32_t intUnitIndex) const {
  if (!HasSeries(intSeries)) return 0;
  return Read(SeriesSlot(intSeries).Power, Dim::Power, intUnitIndex, "Waterjet power");
}
void W::LetPower(int16_t intSeries, int32_t intUnitIndex, double dblValue) {
  SeriesSlot(intSeries).Power = ToCurrent(dblValue, Dim::Power, intUnitIndex);
}
std::string W::PowerFormatted(int16_t intSeries, int32_t intUnitIndex) const {
  return Format(Power(intSeries, intUnitIndex), Dim::Power);
}

std::vector<double> W::PointArray(int16_t series, int32_t unitIndex, bool thrust) const {
  std::vector<double> values;
  if (!HasSeries(series)) return values;
  const WaterjetPowerSeries& slot = SeriesSlot(series);
  for (int16_t p = 0; p < slot.PerformanceCount; ++p) {
    const WaterjetPerformancePoint& point = slot.Points[SlotIndex(p)];
    values.push_back(thrust ? Read(point.Thrust, Dim::Force, unitIndex)
                            : Read(point.Speed, Dim::Speed, unitIndex));
  }
  return values;
}

std::vector<double> W::SpeedArray(int16_t intSeries, int32_t intUnitIndex) const {
  return PointArray(intSeries, intUnitIndex, false);
}
std::vector<double> W::ThrustArray(int16_t intSeries, int32_t intUnitIndex) const {
  return PointArray(intSeries, intUnitIndex, true);
}

double W::Speed(int16_t intSeries, int16_t intPoint, int32_t intUnitIndex) const {
  if (!HasPoint(intSeries, intPoint)) return 0;
  return Read(SeriesSlot(intSeries).Points[SlotIndex(intPoint)].Speed, Dim::Speed, intUnitIndex);
}
void W::LetSpeed(int16_t intSeries, int16_t intPoint, int32_t intUnitIndex, double dblValue) {
  if (!HasPoint(intSeries, intPoint)) return;
  SeriesSlot(intSeries).Points[SlotIndex(intPoint)].Speed =
      ToCurrent(dblValue, Dim::Speed, intUnitIndex);
}
std::string W::SpeedFormatted(int16_t intSeries, int16_t intPoint, int32_t intUnitIndex) const {
  return Format(Speed(intSeries, intPoint, intUnitIndex), Dim::Speed);
}

double W::Thrust(int16_t intSeries, int16_t intPoint, int32_t intUnitIndex) const {
  if (!HasPoint(intSeries, intPoint)) return 0;
  return Read(SeriesSlot(intSeries).Points[SlotIndex(intPoint)].Thrust, Dim::Force, intUnitIndex);
}
void W::LetThrust(int16_t intSeries, int16_t intPoint, int32_t intUnitIndex, double dblValue) {
  if (!HasPoint(intSeries, intPoint)) return;
  SeriesSlot(intSeries).Points[SlotIndex(intPoint)].Thrust =
      ToCurrent(dblValue, Dim::Force, intUnitIndex);
}
std::string W::ThrustFormatted(int16_t intSeries, int16_t intPoint, int32_t intUnitIndex) const {
  return Format(Thrust(intSeries, intPoint, intUnitIndex), Dim::Force);
}

bool W::CavZoneStatus(int16_t intSeries, int16_t intPoint) const {
  if (!HasPoint(intSeries, intPoint)) return false;
  return SeriesSlot(intSeries).Points[SlotIndex(intPoint)].CavZoneStatus;
}
void W::LetCavZoneStatus(int16_t intSeries, int16_t intPoint, bool blnValue) {
  if (HasSeries(intSeries)) SeriesSlot(intSeries).Points[SlotIndex(intPoint)].CavZoneStatus = blnValue;
}

int16_t W::PerformanceCount(int16_t intSeries) const {
  return HasSeries(intSeries) ? SeriesSlot(intSeries).PerformanceCount : int16_t{0};
}
void W::LetPerformanceCount(int16_t intSeries, int16_t intValue) {
  if (HasSeries(intSeries)) SeriesSlot(intSeries).PerformanceCount = intValue;
}

std::string W::ImpellerDefinitionLabel(int32_t intIndex) const {
  return LabelAt(ImpellerDefinitionValues(), intIndex);
}

// ---- Whole object ----

void W::ClearAllData() {
  series_ = {};
  powerSeriesCount_ = 0;
  impellers_ = {};
  impellerCount_ = 0;
  description_.clear();
  impellerDiameter_ = 0;
  impellerDefinitionIndex_ = 0;
  maxRatedRPM_ = 0;
  maxRatedPower_ = 0;
  shaftAngleDeg_ = 0;
  zShaftAboveBottomAtTr_ = 0;
  speedCorrection_ = 0;
  impellerIndex_ = 0;
  importFilePath_.clear();
  ClearErrorStack();
}

std::shared_ptr<W> W::CopyClass() const {
  auto copy = std::make_shared<W>();
  copy->SetUnits(LinkedUnits().CopyClass());
  // Through the copy's writers, so their guards decide what arrives.
  copy->LetPowerSeriesCount(powerSeriesCount_);
  for (int16_t s = 0; s < kMaxSlots; ++s) {
    const WaterjetPowerSeries& series = series_[SlotIndex(s)];
    copy->LetPerformanceCount(s, series.PerformanceCount);
    copy->LetPower(s, -1, series.Power);
    for (int16_t p = 0; p < kMaxSlots; ++p) {
      const WaterjetPerformancePoint& point = series.Points[SlotIndex(p)];
      copy->LetSpeed(s, p, -1, point.Speed);
      copy->LetThrust(s, p, -1, point.Thrust);
      copy->LetCavZoneStatus(s, p, point.CavZoneStatus);
    }
  }
  copy->LetImpellerCount(impellerCount_);
  for (int16_t i = 0; i < kMaxSlots; ++i) {
    const WaterjetImpeller& impeller = impellers_[SlotIndex(i)];
    copy->LetImpellerName(i, impeller.Name);
    copy->LetImpellerSpeed(i, -1, impeller.Speed[0]);
    copy->LetImpellerCorrectedSpeed(i, -1, impeller.Speed[1]);
    copy->LetImpellerPower(i, -1, impeller.Power[0]);
    copy->LetImpellerCorrectedPower(i, -1, impeller.Power[1]);
    copy->LetImpellerRPM(i, impeller.RPM[0]);
    copy->LetImpellerCorrectedRPM(i, impeller.RPM[1]);
  }
  copy->LetDescription(description_);
  copy->LetImpellerDiameter(impellerDiameter_);
  copy->LetImpellerDefinitionIndex(impellerDefinitionIndex_);
  copy->LetMaxRatedRPM(maxRatedRPM_);
  copy->LetMaxRatedPower(maxRatedPower_);
  copy->LetShaftAngleDeg(shaftAngleDeg_);
  copy->LetZShaftAboveBottomAtTr(zShaftAboveBottomAtTr_);
  copy->LetSpeedCorrection(speedCorrection_);
  copy->LetImpellerIndex(impellerIndex_);
  copy->LetImportFilePath(importFilePath_);
  copy->ClearErrorStack();
  return copy;
}

void W::ConvertAllData(const clsMVUnits& unitsTo, const clsMVUnits& unitsFrom) {
  const auto convert = [&](double& value, Dim dim) {
    value = ConvertDim(unitsTo, dim, value, -1, unitsFrom.Index(QuantityOf(dim)));
  };
  convert(impellerDiameter_, Dim::PropLength);
  convert(zShaftAboveBottomAtTr_, Dim::PropLength);
  convert(maxRatedPower_, Dim::Power);
  // Counts read from a file may exceed the storage; only stored slots are
  // converted, so a change of units never stops half-way.
  for (int16_t s = 0; s < powerSeriesCount_ && s < kMaxSlots; ++s) {
    WaterjetPowerSeries& series = SeriesSlot(s);
    convert(series.Power, Dim::Power);
    for (int16_t p = 0; p < series.PerformanceCount && p < kMaxSlots; ++p) {
      convert(series.Points[SlotIndex(p)].Speed, Dim::Speed);
      convert(series.Points[SlotIndex(p)].Thrust, Dim::Force);
    }
  }
  for (int16_t i = 0; i < impellerCount_ && i < kMaxSlots; ++i) {
    WaterjetImpeller& impeller = ImpellerSlot(i);
    convert(impeller.Speed[0], Dim::Speed);
    convert(impeller.Speed[1], Dim::Speed);
    convert(impeller.Power[0], Dim::Power);
    convert(impeller.Power[1], Dim::Power);
  }
}

void W::RemoveImpeller(int16_t intIndex) {
  if (intIndex < 0 || intIndex > impellerCount_ - 1) return;
  std::vector<WaterjetImpeller> kept;
  for (int16_t i = 0; i < impellerCount_; ++i) {
    if (i != intIndex) kept.push_back(ImpellerSlot(i));
  }
  --impellerCount_;
  impellers_ = {};
  std::copy(kept.begin(), kept.end(), impellers_.begin());
}

void W::RemovePowerSeries(int16_t intSeries) {
  if (intSeries < 0 || intSeries > powerSeriesCount_ - 1 || powerSeriesCount_ == 0) return;
  std::vector<WaterjetPowerSeries> kept;
  for (int16_t s = 0; s < powerSeriesCount_; ++s) {
    if (s != intSeries) kept.push_back(SeriesSlot(s));
  }
  --powerSeriesCount_;
  series_ = {};
  std::copy(kept.begin(), kept.end(), series_.begin());
}

void W::Sort() {
  if (powerSeriesCount_ < 1) return;
  // Bubble passes keep records of equal keys in their order.
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (int16_t s = 0; s + 1 < powerSeriesCount_; ++s) {
      if (SeriesSlot(s).Power < SeriesSlot(static_cast<int16_t>(s + 1)).Power) {
        std::swap(SeriesSlot(s), SeriesSlot(static_cast<int16_t>(s + 1)));
        swapped = true;
      }
    }
  }
  for (int16_t s = 0; s < powerSeriesCount_; ++s) {
    WaterjetPowerSeries& series = SeriesSlot(s);
    for (bool swapped = true; swapped;) {
      swapped = false;
      for (int16_t p = 0; p + 1 < series.PerformanceCount; ++p) {
        WaterjetPerformancePoint& a = series.Points[SlotIndex(p)];
        WaterjetPerformancePoint& b = series.Points[SlotIndex(p + 1)];
        if (a.Speed > b.Speed) {
          std::swap(a, b);
          swapped = true;
        }
      }
    }
  }
}

}  // namespace varnel
