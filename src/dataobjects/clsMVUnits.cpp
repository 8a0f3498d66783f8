#include "dataobjects/clsMVUnits.h"

#include <cmath>

#include "core/VbError.h"
#include "dataobjects/DataBlock.h"
#include "core/modMVAllData.h"

namespace varnel {

namespace {

// One quantity of the unit system.
struct QuantityInfo {
  std::string_view name;
  // The fixed units, index 0 first: their labels and the number of each unit
  // in one base unit. Temperature has labels but no factors.
  std::vector<std::string> labels;
  std::vector<double> factors;
  // The default display format by current unit index, the CUSTOM unit
  // included where it has one; an index beyond the list has no default.
  std::vector<std::string> defaultFormats;
  // Power shows "0" whatever its index.
  bool defaultForAnyIndex = false;
  bool hasCustomUnit = true;
};

// The middle dot and the degree sign in UTF-8.
#define VARNEL_MIDDLE_DOT "\xC2\xB7"
#define VARNEL_DEGREE "\xC2\xB0"

const std::array<QuantityInfo, kUnitQuantityCount>& Quantities() {
  static const std::array<QuantityInfo, kUnitQuantityCount> table{{
      {"Length",
       {"ft", "m", "in", "mm"},
       {1, 0.3048, 12, 1000 * 0.3048},
       {"0.00", "0.000", "0.0", "0", "0.000"}},
      {"Area",
       {"ft2", "m2", "in2", "mm2"},
       {1, 0.3048 * 0.3048, 144, (1000 * 0.3048) * (1000 * 0.3048)},
       {"0.000", "0.000", "0.000", "0.000", "0.000"}},
      {"Weight",
       {"LT", "t", "lb", "kg"},
       {1, 1.0160469088, 2240, 1016.0469088},
       {"0.00", "0.00", "0", "0", "0.00"}},
      {"Speed",
       {"kt", "mi/h", "m/s", "ft/s"},
       {1, 1.15077944802, 1852.0 / 3600.0, 1.6878098571},
       {"0.00", "0.00", "0.000", "0.00", "0.000"}},
      {"Force",
       {"lbf", "N", "kip", "kN"},
       {1, 4.44822161526, 0.001, 0.00444822161526},
       {"0", "0", "0", "0", "0"}},
      {"Power",
       {"hp", "kW", "W"},
       {1, 0.745699871582, 0.745699871582 * 1000},
       {"0"},
       true},
      {"FuelRate", {"gal/h", "L/h"}, {1, 3.785}, {"0.0", "0.0", "0.0"}},
      {"Torque",
       {"lbf" VARNEL_MIDDLE_DOT "ft", "N" VARNEL_MIDDLE_DOT "m", "kip" VARNEL_MIDDLE_DOT "ft",
        "kN" VARNEL_MIDDLE_DOT "m", "oz" VARNEL_MIDDLE_DOT "in"},
       {1, 0.3048 * 4.44822161526, 0.001, 0.3048 * 0.00444822161526, 16 * 12},
       {"0.0", "0.0", "0", "0", "0.0", "0.0"}},
      {"Pressure", {"lbf/in2", "kPa"}, {1, 6.89475729317}, {"0.0", "0.0", "0.00"}},
      // No default for the CUSTOM density unit: it shows the general form.
      {"Density", {"slug/ft3", "kg/m3"}, {1, 515.3788}, {"0.0000", "0.00"}},
      {"Viscosity",
       {"ft2/s", "m2/s"},
       {1, 0.3048 * 0.3048},
       {"0.00000e+0", "0.00000e+0", "0.00000e+0"}},
      {"PropLength",
       {"ft", "m", "in", "mm"},
       {1, 0.3048, 12, 1000 * 0.3048},
       {"0.0000", "0.00000", "0.000", "0.00", "0.00000"}},
      {"TipSpeed",
       {"ft/s", "m/s", "in/s", "mm/s"},
       {1, 0.3048, 12, 1000 * 0.3048},
       {"0.0", "0.0", "0", "0", "0.00"}},
      {"Temperature", {VARNEL_DEGREE "F", VARNEL_DEGREE "C"}, {}, {"0", "0"}, false, false},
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
  const QuantityInfo& info = Info(q);
  const auto fixedCount = static_cast<int32_t>(info.factors.size());
  if (index < 0 || index > fixedCount || (index == fixedCount && !info.hasCustomUnit)) {
    RaiseError(kErrSubscriptOutOfRange);
  }
  return index == fixedCount ? customFactors_[Slot(q)] : info.factors[static_cast<size_t>(index)];
}

double clsMVUnits::RoundToSigDigits(double value) const {
  if (sigDigits_ == -1) return value;
  return SetSignificantDigits(value, sigDigits_);
}

double clsMVUnits::Convert(UnitQuantity q, double dblValue, int32_t intToIndex,
                           int32_t intFromIndex) const {
  if (q == UnitQuantity::Temperature) {
    const int32_t to = ResolveIndex(q, intToIndex);
    const int32_t from = ResolveIndex(q, intFromIndex);
    double result = dblValue;
    if (from == 0 && to == 1) result = (dblValue - 32) / 1.8;
    else if (from == 1 && to == 0) result = 1.8 * dblValue + 32;
    return RoundToSigDigits(result);
  }
  return ConvertPower(q, 1, dblValue, intToIndex, intFromIndex);
}

double clsMVUnits::ConvertPower(UnitQuantity q, int power, double dblValue, int32_t intToIndex,
                                int32_t intFromIndex) const {
  if (!Info(q).hasCustomUnit) RaiseError(kErrInvalidProcedureCall);  // Temperature has no factors
  const auto raised = [power](double factor) {
    return power == 1 ? factor : std::pow(factor, power);
  };
  const double to = raised(Factor(q, ResolveIndex(q, intToIndex)));
  const double from = raised(Factor(q, ResolveIndex(q, intFromIndex)));
  return RoundToSigDigits(CheckedDivide(CheckedFinite(dblValue * to), from));
}

std::string clsMVUnits::GetUnitLabel(UnitQuantity q, int32_t intUnitIndex) const {
  const QuantityInfo& info = Info(q);
  const int32_t index = ResolveIndex(q, intUnitIndex);
  const auto fixedCount = static_cast<int32_t>(info.labels.size());
  if (index >= 0 && index < fixedCount) return info.labels[static_cast<size_t>(index)];
  if (index == fixedCount && info.hasCustomUnit) return customLabels_[Slot(q)];
  RaiseError(kErrSubscriptOutOfRange);
}

void clsMVUnits::SetUnitCustomData(UnitQuantity q, std::string strLabel, double dblUnitPerBase) {
  if (!Info(q).hasCustomUnit) RaiseError(kErrInvalidProcedureCall);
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
        const int16_t index = block.Index(key, labels);
        // Index 0 is also what a label naming no unit reads as: tell them apart.
        if (stored && index == 0 && UpperCaseKey(block.String(key)) != UpperCaseKey(labels.front())) {
          block.File().AddError(std::string(kBlockName) + " \"" + key + "\" [Unknown unit]");
        }
        LetIndex(q, index);
      });
      block.Step([&] { LetFormat(q, block.String(key + "Format")); });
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
