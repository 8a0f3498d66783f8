#include "dataobjects/DataObject.h"

#include <array>
#include <cmath>

#include "core/VbError.h"
#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "core/modMVBasicDataFunctions.h"

namespace varnel {

UnitQuantity QuantityOf(Dim dim) {
  switch (dim) {
    case Dim::Length:
    case Dim::Length3: return UnitQuantity::Length;
    case Dim::Area: return UnitQuantity::Area;
    case Dim::Weight: return UnitQuantity::Weight;
    case Dim::Speed: return UnitQuantity::Speed;
    case Dim::Force: return UnitQuantity::Force;
    case Dim::Power: return UnitQuantity::Power;
    case Dim::FuelRate: return UnitQuantity::FuelRate;
    case Dim::Torque: return UnitQuantity::Torque;
    case Dim::Pressure: return UnitQuantity::Pressure;
    case Dim::Density: return UnitQuantity::Density;
    case Dim::Viscosity: return UnitQuantity::Viscosity;
    case Dim::PropLength:
    case Dim::PropLength2:
    case Dim::PropLength3: return UnitQuantity::PropLength;
    case Dim::TipSpeed: return UnitQuantity::TipSpeed;
    case Dim::Temperature: return UnitQuantity::Temperature;
    case Dim::None: break;
  }
  RaiseError(kErrInvalidProcedureCall, "QuantityOf");
}

namespace {

// The power of the quantity's unit a dimension is in: 3 for a volume in the
// length unit and a propeller volume, 2 for a propeller area.
int PowerOf(Dim dim) {
  switch (dim) {
    case Dim::Length3:
    case Dim::PropLength3: return 3;
    case Dim::PropLength2: return 2;
    default: return 1;
  }
}

}  // namespace

double ConvertDim(const clsMVUnits& units, Dim dim, double value, int32_t toIndex,
                  int32_t fromIndex) {
  if (dim == Dim::None) return value;
  const int power = PowerOf(dim);
  if (power == 1) return units.Convert(QuantityOf(dim), value, toIndex, fromIndex);
  return units.ConvertPower(QuantityOf(dim), power, value, toIndex, fromIndex);
}

UnitConversion ConversionOf(const clsMVUnits& units, Dim dim, int32_t toIndex, int32_t fromIndex) {
  if (dim == Dim::None) return {};
  return units.Conversion(QuantityOf(dim), PowerOf(dim), toIndex, fromIndex);
}

namespace {

// Whether every conversion gives a finite number, after the rounding (and
// after the project's rounding as well, for `roundAsProject`).
bool HeldInEach(std::span<const UnitConversion> conversions, bool roundAsProject, double value) {
  for (const UnitConversion& convert : conversions) {
    try {
      const double converted = convert(value);
      if (!std::isfinite(converted)) return false;
      if (roundAsProject && !RoundToSignificantDigitsUntrapped(converted, kProjectSignificantDigits)) {
        return false;
      }
    } catch (const UnitConversionError&) {
      return false;
    } catch (const VbError&) {
      // The units' own error (a unit it cannot resolve), not the value's.
    }
  }
  return true;
}

}  // namespace

std::optional<double> ZeroValuesNoBaseUnitHolds(const clsMVUnits& units, Dim dim,
                                                std::span<double> values, int32_t fromIndex) {
  if (dim == Dim::None) return std::nullopt;
  // Every unit the user can choose for the quantity (the fixed ones): a
  // change of units, a report or an export may express the value in any.
  const auto unitCount = static_cast<int32_t>(clsMVUnits::FixedLabels(QuantityOf(dim)).size());
  std::array<UnitConversion, kMostFixedUnits> conversions;
  for (int32_t unit = 0; unit < unitCount; ++unit) {
    conversions[static_cast<size_t>(unit)] = ConversionOf(units, dim, unit, fromIndex);
  }
  const std::span<const UnitConversion> each(conversions.data(), static_cast<size_t>(unitCount));
  // Units that round nothing (a file's own, an editor's copy) hand their
  // values to a project, which rounds every conversion.
  const bool roundAsProject = units.SigDigits() == -1;
  std::optional<double> first;
  for (double& value : values) {
    if (HeldInEach(each, roundAsProject, value)) continue;
    if (!first) first = value;
    value = 0;
  }
  return first;
}

std::string FieldNameOf(std::string_view caption, int indents) {
  std::string text = FieldNameIndent();
  if (indents >= 2) text += FieldNameSubIndent();
  text += caption;
  return text;
}

std::string FieldNameWithUnitsOf(std::string_view caption, int indents, const clsMVUnits& units,
                                 Dim dim) {
  return FieldNameOf(caption, indents) + " [" + units.GetUnitLabel(QuantityOf(dim)) + "]:";
}

const std::string& LabelAt(const std::vector<std::string>& labels, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= labels.size())
    RaiseError(kErrSubscriptOutOfRange);
  return labels[static_cast<size_t>(index)];
}

void ErrorStack::Clear() {
  text_.clear();
  flag_ = false;
}

bool ErrorStack::ErrorsFound() {
  const bool found = flag_;
  flag_ = false;
  return found;
}

std::string ErrorStack::Errors() {
  std::string text;
  text.swap(text_);
  return text;
}

void ErrorStack::Add(std::string_view itemText) {
  if (repeatCheck_ && flag_ &&
      RemoveControlCharacters(text_, false).find(itemText) != std::string::npos) {
    return;
  }
  text_ += '\t';
  text_ += itemText;
  text_ += "\r\n";
  flag_ = true;
}

const clsMVUnits& DataObject::LinkedUnits() const {
  if (!units_) RaiseError(kErrObjectNotSet, "units");
  return *units_;
}

std::string DataObject::FormatValue(double value, Dim dim, std::string_view fixedFormat) const {
  if (dim == Dim::None || !fixedFormat.empty()) return FormatNumber(value, fixedFormat);
  return FormatNumber(value, LinkedUnits().Format(QuantityOf(dim)));
}

}  // namespace varnel
