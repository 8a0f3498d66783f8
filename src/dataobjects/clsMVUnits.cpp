#include "dataobjects/clsMVUnits.h"

#include <cmath>

#include "core/ReadableFormat.h"
#include "core/VbError.h"
#include "dataobjects/DataBlock.h"
#include "core/modMVAllData.h"

namespace varnel {

namespace {

// The number of each fixed unit in one base unit, index 0 first, and whether
// the quantity has a CUSTOM unit after them. Plain constants: the
// conversions run for every dimensional value a prediction reads or writes.
// Temperature has no factors.
struct FactorList {
  int32_t count;  // fixed units
  bool hasCustomUnit;
  std::array<double, kMostFixedUnits> factors;
};
constexpr std::array<FactorList, kUnitQuantityCount> kFactorLists{{
    {4, true, {1, 0.3048, 12, 1000 * 0.3048}},                                    // Length
    {4, true, {1, 0.3048 * 0.3048, 144, (1000 * 0.3048) * (1000 * 0.3048)}},      // Area
    {4, true, {1, 1.0160469088, 2240, 1016.0469088}},                             // Weight
    {4, true, {1, 1.15077944802, 1852.0 / 3600.0, 1.6878098571}},                 // Speed
    {4, true, {1, 4.44822161526, 0.001, 0.00444822161526}},                       // Force
    {3, true, {1, 0.745699871582, 0.745699871582 * 1000}},                        // Power
    {2, true, {1, 3.785}},                                                        // FuelRate
    {5, true, {1, 0.3048 * 4.44822161526, 0.001, 0.3048 * 0.00444822161526, 16 * 12}},  // Torque
    {2, true, {1, 6.89475729317}},                                                // Pressure
    {2, true, {1, 515.3788}},                                                     // Density
    {2, true, {1, 0.3048 * 0.3048}},                                              // Viscosity
    {4, true, {1, 0.3048, 12, 1000 * 0.3048}},                                    // PropLength
    {4, true, {1, 0.3048, 12, 1000 * 0.3048}},                                    // TipSpeed
    {0, false, {}},                                                               // Temperature
}};

// One quantity of the unit system.
struct QuantityInfo {
  std::string_view name;
  // The labels of the fixed units, index 0 first (their factors are in
  // kFactorLists).
  std::vector<std::string> labels;
  // The default display format by current unit index, the CUSTOM unit
  // included where it has one; an index beyond the list has no default.
  std::vector<std::string> defaultFormats;
  // Power shows "0" whatever its index.
  bool defaultForAnyIndex = false;
};

// The middle dot and the degree sign in UTF-8.
#define VARNEL_MIDDLE_DOT "\xC2\xB7"
#define VARNEL_DEGREE "\xC2\xB0"

const std::array<QuantityInfo, kUnitQuantityCount>& Quantities() {
  static const std::array<QuantityInfo, kUnitQuantityCount> table{{
      {"Length",
       {"ft", "m", "in", "mm"},
       {"0.00", "0.000", "0.0", "0", "0.000"}},
      {"Area",
       {"ft2", "m2", "in2", "mm2"},
       {"0.000", "0.000", "0.000", "0.000", "0.000"}},
      {"Weight",
       {"LT", "t", "lb", "kg"},
       {"0.00", "0.00", "0", "0", "0.00"}},
      {"Speed",
       {"kt", "mi/h", "m/s", "ft/s"},
       {"0.00", "0.00", "0.000", "0.00", "0.000"}},
      {"Force",
       {"lbf", "N", "kip", "kN"},
       {"0", "0", "0", "0", "0"}},
      {"Power",
       {"hp", "kW", "W"},
       {"0"},
       true},
      {"FuelRate", {"gal/h", "L/h"}, {"0.0", "0.0", "0.0"}},
      {"Torque",
       {"lbf" VARNEL_MIDDLE_DOT "ft", "N" VARNEL_MIDDLE_DOT "m", "kip" VARNEL_MIDDLE_DOT "ft",
        "kN" VARNEL_MIDDLE_DOT "m", "oz" VARNEL_MIDDLE_DOT "in"},
       {"0.0", "0.0", "0", "0", "0.0", "0.0"}},
      {"Pressure", {"lbf/in2", "kPa"}, {"0.0", "0.0", "0.00"}},
      // No default for the CUSTOM density unit: it shows the general form.
      {"Density", {"slug/ft3", "kg/m3"}, {"0.0000", "0.00"}},
      {"Viscosity",
       {"ft2/s", "m2/s"},
       {"0.00000e+0", "0.00000e+0", "0.00000e+0"}},
      {"PropLength",
       {"ft", "m", "in", "mm"},
       {"0.0000", "0.00000", "0.000", "0.00", "0.00000"}},
      {"TipSpeed",
       {"ft/s", "m/s", "in/s", "mm/s"},
       {"0.0", "0.0", "0", "0", "0.00"}},
      {"Temperature", {VARNEL_DEGREE "F", VARNEL_DEGREE "C"}, {"0", "0"}},
  }};
  return table;
}

#undef VARNEL_MIDDLE_DOT
#undef VARNEL_DEGREE

const QuantityInfo& Info(UnitQuantity q) { return Quantities()[static_cast<size_t>(q)]; }


constexpr std::string_view kCustomLabel = "CUSTOM";
constexpr std::string_view kBlockName = "Units";

}  // namespace

clsMVUnits::clsMVUnits() { customLabels_.fill(std::string(kCustomLabel)); }

void clsMVUnits::ClearAllData() {
  unitsFormReturn_ = 2;
  sigDigits_ = -1;
  indices_.fill(0);
}

std::shared_ptr<clsMVUnits> clsMVUnits::CopyClass() const {
  auto copy = std::make_shared<clsMVUnits>();
  for (UnitQuantity q : FileOrder()) {
    copy->LetIndex(q, Index(q));
    copy->LetFormat(q, formats_[Slot(q)]);
  }
  return copy;
}

int32_t clsMVUnits::Index(UnitQuantity q) const { return indices_[Slot(q)]; }

void clsMVUnits::LetIndex(UnitQuantity q, int32_t intIndex) { indices_[Slot(q)] = intIndex; }

std::string clsMVUnits::Format(UnitQuantity q) const {
  const std::string& stored = formats_[Slot(q)];
  if (!stored.empty()) return stored;
  const QuantityInfo& info = Info(q);
  if (info.defaultForAnyIndex) return info.defaultFormats.front();
  const int32_t index = Index(q);
  if (index < 0 || static_cast<size_t>(index) >= info.defaultFormats.size()) return {};
  return info.defaultFormats[static_cast<size_t>(index)];
}

void clsMVUnits::LetFormat(UnitQuantity q, std::string strFormat) {
  formats_[Slot(q)] = std::move(strFormat);
}

int32_t clsMVUnits::ResolveIndex(UnitQuantity q, int32_t index) const {
  return index == -1 ? Index(q) : index;
}

double clsMVUnits::Factor(UnitQuantity q, int32_t index) const {
  const FactorList& list = kFactorLists[Slot(q)];
  if (index >= 0 && index < list.count) return list.factors[static_cast<size_t>(index)];
  if (index != list.count || !list.hasCustomUnit) RaiseError(kErrSubscriptOutOfRange);
  return customFactors_[Slot(q)];
}

double clsMVUnits::Convert(UnitQuantity q, double dblValue, int32_t intToIndex,
                           int32_t intFromIndex) const {
  if (q == UnitQuantity::Temperature) {
    const int32_t to = ResolveIndex(q, intToIndex);
    const int32_t from = ResolveIndex(q, intFromIndex);
    double result = dblValue;
    if (from == 0 && to == 1) result = (dblValue - 32) / 1.8;
    else if (from == 1 && to == 0) result = 1.8 * dblValue + 32;
    result = RoundToSigDigits(result);
    if (std::isfinite(dblValue) && !std::isfinite(result)) {
      throw UnitConversionError(kErrOverflow, q, 1, dblValue, to, from);
    }
    return result;
  }
  return ConvertPower(q, 1, dblValue, intToIndex, intFromIndex);
}

namespace {

double RaisedFactor(double factor, int power) { return power == 1 ? factor : std::pow(factor, power); }

}  // namespace

double clsMVUnits::ConvertPower(UnitQuantity q, int power, double dblValue, int32_t intToIndex,
                                int32_t intFromIndex) const {
  if (!kFactorLists[Slot(q)].hasCustomUnit) RaiseError(kErrInvalidProcedureCall);  // Temperature has no factors
  const UnitConversion conversion = Conversion(q, power, intToIndex, intFromIndex);
  if (!conversion.resolved_) {
    // An index outside the list: the factor lookup raises.
    Factor(q, ResolveIndex(q, intToIndex));
    Factor(q, ResolveIndex(q, intFromIndex));
  }
  return conversion(dblValue);
}

UnitConversion clsMVUnits::Conversion(UnitQuantity q, int power, int32_t intToIndex,
                                      int32_t intFromIndex) const {
  UnitConversion conversion;
  conversion.units_ = this;
  conversion.quantity_ = q;
  conversion.power_ = power;
  conversion.toIndex_ = intToIndex;
  conversion.fromIndex_ = intFromIndex;
  const FactorList& list = kFactorLists[Slot(q)];
  const auto known = [&](int32_t index) {
    return index >= 0 && (index < list.count || (index == list.count && list.hasCustomUnit));
  };
  const int32_t to = ResolveIndex(q, intToIndex);
  const int32_t from = ResolveIndex(q, intFromIndex);
  if (list.hasCustomUnit && known(to) && known(from)) {
    conversion.to_ = RaisedFactor(Factor(q, to), power);
    conversion.from_ = RaisedFactor(Factor(q, from), power);
    conversion.fromBase_ = conversion.from_ == 1;
    conversion.resolved_ = true;
  }
  return conversion;
}

double UnitConversion::Unresolved(double dblValue) const {
  if (power_ == 1) return units_->Convert(quantity_, dblValue, toIndex_, fromIndex_);
  return units_->ConvertPower(quantity_, power_, dblValue, toIndex_, fromIndex_);
}

double clsMVUnits::RoundBeyondExactPowers(double value) const {
  if (const std::optional<double> rounded = RoundToSignificantDigitsUntrapped(value, sigDigits_)) {
    return *rounded;
  }
  return std::copysign(HUGE_VAL, value);
}

// The error of the first step that fails, as the checked forms would raise it.
void UnitConversion::NotFinite(double dblValue, double product) const {
  int32_t number = kErrOverflow;
  if (std::isnan(product)) number = kErrInvalidProcedureCall;
  else if (std::isfinite(product) && from_ == 0) number = kErrDivisionByZero;
  throw UnitConversionError(number, quantity_, power_, dblValue,
                            units_->ResolveIndex(quantity_, toIndex_),
                            units_->ResolveIndex(quantity_, fromIndex_));
}

std::string clsMVUnits::GetUnitLabel(UnitQuantity q, int32_t intUnitIndex) const {
  const QuantityInfo& info = Info(q);
  const int32_t index = ResolveIndex(q, intUnitIndex);
  const auto fixedCount = static_cast<int32_t>(info.labels.size());
  if (index >= 0 && index < fixedCount) return info.labels[static_cast<size_t>(index)];
  if (index == fixedCount && kFactorLists[Slot(q)].hasCustomUnit) return customLabels_[Slot(q)];
  RaiseError(kErrSubscriptOutOfRange);
}

void clsMVUnits::SetUnitCustomData(UnitQuantity q, std::string strLabel, double dblUnitPerBase) {
  if (!kFactorLists[Slot(q)].hasCustomUnit) RaiseError(kErrInvalidProcedureCall);
  customLabels_[Slot(q)] = std::move(strLabel);
  customFactors_[Slot(q)] = dblUnitPerBase;
}

std::string_view clsMVUnits::QuantityName(UnitQuantity q) { return Info(q).name; }

const std::vector<std::string>& clsMVUnits::FixedLabels(UnitQuantity q) { return Info(q).labels; }

const std::array<UnitQuantity, kUnitQuantityCount>& clsMVUnits::FileOrder() {
  static constexpr std::array<UnitQuantity, kUnitQuantityCount> order{
      UnitQuantity::Length,   UnitQuantity::Weight,   UnitQuantity::PropLength,
      UnitQuantity::Force,    UnitQuantity::Power,    UnitQuantity::Speed,
      UnitQuantity::Torque,   UnitQuantity::Pressure, UnitQuantity::TipSpeed,
      UnitQuantity::FuelRate, UnitQuantity::Area,     UnitQuantity::Viscosity,
      UnitQuantity::Density,  UnitQuantity::Temperature};
  return order;
}

int32_t clsMVUnits::ReadFileBlock(clsMVFileJSON& objFileJSON, JsonTablePtr objParentGroup) {
  return ReadBlock(objFileJSON, std::move(objParentGroup), kBlockName, [&](BlockReader& block) {
    for (UnitQuantity q : FileOrder()) {
      const std::string key(QuantityName(q));
      block.Step([&] {
        const std::vector<std::string>& labels = FixedLabels(q);
        const bool stored = block.Block().Find(key) != nullptr;
        const size_t linesBefore = block.File().GetParserErrors().size();
        const int16_t index = block.Index(key, labels);
        // Index 0 is also what a label naming no unit reads as: tell them
        // apart. A value of the wrong kind is named once, by Index's own line.
        const bool label = stored && block.File().GetParserErrors().size() == linesBefore;
        if (label && index == 0 && UpperCaseKey(block.String(key)) != UpperCaseKey(labels.front())) {
          block.File().AddError(std::string(kBlockName) + " \"" + key + "\" [Unknown unit]");
        }
        LetIndex(q, index);
      });
      block.Step([&] {
        const std::string formatKey = key + "Format";
        std::string format = block.String(formatKey);
        // A format whose numbers do not read back is a bad value: the default.
        if (!FormatShowsReadableNumbers(format)) {
          block.File().AddUnreadableValue(formatKey, "String", "not a display format", format);
          format.clear();
        }
        LetFormat(q, std::move(format));
      });
    }
  });
}

int32_t clsMVUnits::WriteFileBlock(clsMVFileJSON& objFileJSON, JsonTablePtr objParentGroup) const {
  return WriteBlock(objFileJSON, std::move(objParentGroup), kBlockName, [&](BlockWriter& block) {
    for (UnitQuantity q : FileOrder()) {
      const std::string key(QuantityName(q));
      block.Index(key, Index(q), FixedLabels(q));
      block.String(key + "Format", Format(q));
    }
  });
}

}  // namespace varnel
