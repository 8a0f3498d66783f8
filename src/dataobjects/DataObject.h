// The pattern every data class of the project follows: items described once
// in a table (file key, unit quantity, range check, caption, symbol, format,
// labels and file values), and the member family of each item (X, LetX,
// XFormatted, XFieldName, XLabel, XSymbol, ...) generated from that table.
//
// A class derives from DataObject, keeps its items as ordinary fields and
// describes each one by a static descriptor defined in its .cpp:
//
//   // header
//   class clsMVHull : public DataObject {
//    public:
//     VARNEL_NUMBER_ITEM(LengthWL)      // LengthWL(unit), LetLengthWL(v, unit),
//                                       // LengthWLFormatted(unit), LengthWLFieldName()
//     VARNEL_SYMBOL(LengthWL)           // LengthWLSymbol()
//    private:
//     double lengthWL_ = 0;
//     static const NumberItem<clsMVHull> kLengthWL;
//   };
//   // source
//   const NumberItem<clsMVHull> clsMVHull::kLengthWL{
//       .field = &clsMVHull::lengthWL_, .key = "LengthWL", .dim = Dim::Length,
//       .check = Check::Positive, .errorText = "Length on waterline",
//       .caption = "Length on WL:", .symbol = "LWL"};
//
// Getters apply the range check (adding the error text to the object's error
// stack) and return the value all the same; lets store without checks.
// Where a class departs from the pattern it writes that member by hand.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "dataobjects/clsMVUnits.h"

namespace varnel {

// Which conversion of the units object serves a dimensional item.
enum class Dim : uint8_t {
  None,  // plain number, angle or ratio: never converted
  Length,
  Length3,  // volume in the length unit
  Area,
  Weight,
  Speed,
  Force,
  Power,
  FuelRate,
  Torque,
  Pressure,
  Density,
  Viscosity,
  PropLength,
  PropLength2,
  PropLength3,
  TipSpeed,
  Temperature,
};
inline constexpr int kDimCount = static_cast<int>(Dim::Temperature) + 1;

// The unit quantity whose index and format a dimension uses.
UnitQuantity QuantityOf(Dim dim);
// value in unit `fromIndex` expressed in unit `toIndex` (-1: current unit).
double ConvertDim(const clsMVUnits& units, Dim dim, double value, int32_t toIndex,
                  int32_t fromIndex);
// The same conversion resolved once, for many values (the identity for Dim::None).
UnitConversion ConversionOf(const clsMVUnits& units, Dim dim, int32_t toIndex, int32_t fromIndex);
// Sets to 0 each value (in unit `fromIndex` of `dim`, -1 the current one)
// that would not convert to a finite number, after the units' rounding (the
// project's where the units round nothing), in every fixed unit of its
// quantity: the base unit every computation reads it in, and each unit the
// user may change to or show it in (1e308 metres overflows in feet, 1e306
// kW in watts; the largest double in ft2/s holds no 10-digit rounding).
// Gives the first such value, none when each is held.
std::optional<double> ZeroValuesNoBaseUnitHolds(const clsMVUnits& units, Dim dim,
                                                std::span<double> values, int32_t fromIndex = -1);
// The reason the readers give for such a value.
inline constexpr std::string_view kTooLargeForItsUnits = "too large for its units";

// The range check of a getter.
enum class Check : uint8_t {
  None,
  Positive,     // error text when the value is 0, negative or not a number
  NonNegative,  // error text when the value is negative or not a number
  Range,        // error text outside minValue..maxValue (both pass) or not a number
};
// Whether a value passes the check; a Range check between its bounds.
inline bool PassesCheck(Check check, double value, double minValue, double maxValue) {
  switch (check) {
    case Check::None: return true;
    case Check::Positive: return value > 0;      // NaN fails too
    case Check::NonNegative: return value >= 0;  // NaN fails too
    case Check::Range: return value >= minValue && value <= maxValue;  // NaN fails too
  }
  return true;
}
inline bool PassesCheck(Check check, double value) { return PassesCheck(check, value, 0, 0); }

// Descriptors of the items of a holder H (the data class, or a record type).
template <class H>
struct NumberItem {
  double H::*field;
  std::string_view key;  // the file key, normally the property name
  Dim dim = Dim::None;
  Check check = Check::None;
  std::string_view errorText{};
  std::string_view caption{};     // without the indents
  int indents = 1;                // 1: FieldNameIndent; 2: both indents
  std::string_view format{};      // fixed format; empty: the quantity's format
  std::string_view symbol{};
  std::string_view description{};
  double minValue = 0;  // bounds of a Range check
  double maxValue = 0;
};

template <class H>
struct CountItem {  // a 16-bit whole number
  int16_t H::*field;
  std::string_view key;
  Check check = Check::None;
  std::string_view errorText{};
  std::string_view caption{};
  int indents = 1;
  std::string_view format{"0"};
  std::string_view symbol{};
  std::string_view description{};
  double minValue = 0;  // bounds of a Range check
  double maxValue = 0;
};

template <class H>
struct EnumItem {  // a 32-bit index into fixed label and file-value lists
  int32_t H::*field;
  std::string_view key;
  const std::vector<std::string>* labels;
  const std::vector<std::string>* fileValues;
  std::string_view caption{};
  int indents = 1;
  int16_t defaultIndex = -1;  // what a missing key reads as (-1 reads 0)
};

template <class H>
struct TextItem {
  std::string H::*field;
  std::string_view key;
  std::string_view caption{};
  int indents = 1;
};

// A number item's range as its getter checks it, by the item's file key.
struct NumberRange {
  std::string_view key;
  Check check = Check::None;
  std::string_view errorText{};
  double minValue = 0;
  double maxValue = 0;
};
template <class Item>
NumberRange RangeOf(const Item& item) {
  return {item.key, item.check, item.errorText, item.minValue, item.maxValue};
}
// The ranges of the number and count items among a class's block items.
template <class BlockItems>
std::vector<NumberRange> NumberRangesOf(const BlockItems& items) {
  std::vector<NumberRange> ranges;
  for (const auto& item : items) {
    std::visit(
        [&](const auto* descriptor) {
          if constexpr (requires { descriptor->check; }) ranges.push_back(RangeOf(*descriptor));
        },
        item);
  }
  return ranges;
}

// The caption of an item: the indents, then the caption.
std::string FieldNameOf(std::string_view caption, int indents);
// The caption with the current unit label: "  Length [m]:". The caption is
// given without its colon.
std::string FieldNameWithUnitsOf(std::string_view caption, int indents, const clsMVUnits& units,
                                 Dim dim);
// The label at `index`; an index outside the list raises error 9.
const std::string& LabelAt(const std::vector<std::string>& labels, int32_t index);

// The error stack of a data object: lines of TAB, item text, CR LF.
class ErrorStack {
 public:
  explicit ErrorStack(bool repeatCheck = true) : repeatCheck_(repeatCheck) {}
  void Clear();
  // The flag, which is cleared: true once, then false.
  bool ErrorsFound();
  // The text, which is emptied.
  std::string Errors();
  // Adds one item text; with the repeat check, a text already on the stack
  // (its control characters removed) is not added again.
  void Add(std::string_view itemText);
  // Without clearing anything.
  const std::string& Text() const { return text_; }
  bool Flag() const { return flag_; }

 private:
  bool repeatCheck_;
  bool flag_ = false;
  std::string text_;
};

class DataObject {
 public:
  virtual ~DataObject() = default;

  void ClearErrorStack() { errors_.Clear(); }
  bool ErrorsFound() { return errors_.ErrorsFound(); }
  std::string Errors() { return errors_.Errors(); }
  void LetErrors(std::string_view itemText) const { errors_.Add(itemText); }

  const std::shared_ptr<clsMVUnits>& Units() const { return units_; }
  void SetUnits(std::shared_ptr<clsMVUnits> units) { units_ = std::move(units); }
  // The linked units; raises error 91 when none is linked.
  const clsMVUnits& LinkedUnits() const;

 protected:
  explicit DataObject(bool repeatCheck = true) : errors_(repeatCheck) {}
  DataObject(const DataObject&) = default;
  DataObject& operator=(const DataObject&) = default;
  DataObject(DataObject&&) noexcept = default;
  DataObject& operator=(DataObject&&) noexcept = default;

  // ---- numbers ----
  template <class H>
  double GetItem(const H& holder, const NumberItem<H>& item, int32_t unitIndex = -1) const {
    const double stored = holder.*item.field;
    if (!PassesCheck(item.check, stored, item.minValue, item.maxValue)) LetErrors(item.errorText);
    if (unitIndex == -1 || item.dim == Dim::None) return stored;
    return ConvertDim(LinkedUnits(), item.dim, stored, unitIndex, -1);
  }
  template <class H>
  void LetItem(H& holder, const NumberItem<H>& item, double value, int32_t unitIndex = -1) const {
    if (unitIndex != -1 && item.dim != Dim::None)
      value = ConvertDim(LinkedUnits(), item.dim, value, -1, unitIndex);
    holder.*item.field = value;
  }
  template <class H>
  std::string FormattedItem(const H& holder, const NumberItem<H>& item,
                            int32_t unitIndex = -1) const {
    return FormatValue(GetItem(holder, item, unitIndex), item.dim, item.format);
  }
  // Re-expresses the item from the old units' index into the current unit.
  template <class H>
  void ConvertItem(H& holder, const NumberItem<H>& item, const clsMVUnits& unitsFrom) const {
    if (item.dim == Dim::None) return;
    holder.*item.field = ConvertDim(LinkedUnits(), item.dim, holder.*item.field, -1,
                                    unitsFrom.Index(QuantityOf(item.dim)));
  }

  // ---- counts ----
  template <class H>
  int16_t GetItem(const H& holder, const CountItem<H>& item) const {
    const int16_t stored = holder.*item.field;
    if (!PassesCheck(item.check, stored, item.minValue, item.maxValue)) LetErrors(item.errorText);
    return stored;
  }
  template <class H>
  std::string FormattedItem(const H& holder, const CountItem<H>& item) const {
    return FormatValue(GetItem(holder, item), Dim::None, item.format);
  }

  // A value in the quantity's current format (or the fixed one).
  std::string FormatValue(double value, Dim dim, std::string_view fixedFormat) const;

  mutable ErrorStack errors_;
  std::shared_ptr<clsMVUnits> units_;
};

// ---- member families ----
// Each macro expects the descriptor `k<Name>` as a static member of the class.
// The single members come first; an item with fewer members than a whole
// family uses them directly.

#define VARNEL_NUMBER_VALUE(Name)                                                     \
  double Name(int32_t intUnitIndex = -1) const {                                      \
    return GetItem(*this, k##Name, intUnitIndex);                                     \
  }                                                                                   \
  void Let##Name(double dblValue, int32_t intUnitIndex = -1) {                        \
    LetItem(*this, k##Name, dblValue, intUnitIndex);                                  \
  }

#define VARNEL_NUMBER_FORMATTED(Name)                                                 \
  std::string Name##Formatted(int32_t intUnitIndex = -1) const {                      \
    return FormattedItem(*this, k##Name, intUnitIndex);                               \
  }

#define VARNEL_COUNT_VALUE(Name)                                                      \
  int16_t Name() const { return GetItem(*this, k##Name); }                            \
  void Let##Name(int16_t intValue) { this->*k##Name.field = intValue; }

#define VARNEL_ENUM_VALUE(Name)                                                       \
  int32_t Name() const { return this->*k##Name.field; }                               \
  void Let##Name(int32_t intIndex) { this->*k##Name.field = intIndex; }               \
  std::string Name##Label(int32_t intIndex) const {                                   \
    return ::varnel::LabelAt(*k##Name.labels, intIndex);                              \
  }

#define VARNEL_FIELDNAME(Name)                                                        \
  std::string Name##FieldName() const { return ::varnel::FieldNameOf(k##Name.caption, k##Name.indents); }

#define VARNEL_FIELDNAME_WITH_UNITS(Name)                                             \
  std::string Name##FieldNameWithUnits() const {                                      \
    return ::varnel::FieldNameWithUnitsOf(k##Name.caption, k##Name.indents, LinkedUnits(), \
                                          k##Name.dim);                               \
  }

#define VARNEL_SYMBOL(Name)                                                           \
  std::string Name##Symbol() const { return std::string(k##Name.symbol); }

#define VARNEL_SYMBOL_DESCRIPTION(Name)                                               \
  VARNEL_SYMBOL(Name)                                                                 \
  std::string Name##SymbolDescription() const { return std::string(k##Name.description); }

// The whole families.
#define VARNEL_NUMBER_ITEM(Name)                                                      \
  VARNEL_NUMBER_VALUE(Name)                                                           \
  VARNEL_NUMBER_FORMATTED(Name)                                                       \
  VARNEL_FIELDNAME(Name)

#define VARNEL_COUNT_ITEM(Name)                                                       \
  VARNEL_COUNT_VALUE(Name)                                                            \
  std::string Name##Formatted() const { return FormattedItem(*this, k##Name); }       \
  VARNEL_FIELDNAME(Name)

#define VARNEL_ENUM_ITEM(Name)                                                        \
  VARNEL_ENUM_VALUE(Name)                                                             \
  VARNEL_FIELDNAME(Name)

#define VARNEL_TEXT_ITEM(Name)                                                        \
  const std::string& Name() const { return this->*k##Name.field; }                    \
  void Let##Name(std::string strValue) { this->*k##Name.field = std::move(strValue); } \
  VARNEL_FIELDNAME(Name)

}  // namespace varnel
