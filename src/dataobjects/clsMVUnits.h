// The project's unit system: for each of fourteen quantities the current
// unit (an index; 0 is the imperial base unit, -1 always means "the current
// unit"), its display format, its labels and the conversion between any two
// of its units. Every quantity but Temperature ends its list with a
// user-defined CUSTOM unit whose size is a factor held here.
//
// The quantities are described once in a table (clsMVUnits.cpp); the generic
// members take a UnitQuantity, the named members (LengthIndex,
// ConvertUnitSpeed, GetUnitTorqueLabel, ...) call them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/SignificantDigits.h"
#include "core/VbError.h"
#include "core/clsMVHashTable.h"

namespace varnel {

class clsMVFileJSON;

// In the order of the fields of clsMVUnits.
enum class UnitQuantity : int32_t {
  Length = 0,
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
  TipSpeed,
  Temperature,
};

inline constexpr int32_t kUnitQuantityCount = 14;
// The most fixed units a quantity has (Torque's five).
inline constexpr size_t kMostFixedUnits = 5;
// The significant digits every conversion of a project's values is rounded to.
inline constexpr int16_t kProjectSignificantDigits = 10;

// What a conversion raises for a value it cannot express in the unit asked
// for: a result beyond the largest double before or after the rounding
// (overflow), a unit of size 0 (division by zero) or a value that is no
// number (invalid procedure call), with the conversion it came from. The
// unit indices are resolved (never -1).
class UnitConversionError : public VbError {
 public:
  UnitConversionError(int32_t number, UnitQuantity quantity, int power, double value,
                      int32_t toIndex, int32_t fromIndex)
      : VbError(number), quantity_(quantity), power_(power), value_(value), toIndex_(toIndex),
        fromIndex_(fromIndex) {}

  UnitQuantity Quantity() const { return quantity_; }
  int Power() const { return power_; }  // 3 for a volume in the length unit
  double Value() const { return value_; }
  int32_t ToIndex() const { return toIndex_; }
  int32_t FromIndex() const { return fromIndex_; }

 private:
  UnitQuantity quantity_;
  int power_;
  double value_;
  int32_t toIndex_;
  int32_t fromIndex_;
};

class clsMVUnits;

// One conversion between two units of a quantity with the factors looked up
// once: the value ConvertPower (or Convert) gives, at the price of a product,
// a quotient and the rounding, for a caller that converts many values with
// the same units (a column of results, a solver's inputs). A value the plain
// arithmetic cannot take (a product or quotient that is not finite) and a
// conversion it cannot resolve (a unit index outside the list, Temperature)
// go through the units object's own checks, which raise as they always did.
// The units object must outlive the conversion and keep its indices, custom
// factors and significant digits while it is used.
class UnitConversion {
 public:
  // The identity, for a value without a unit.
  UnitConversion() = default;
  inline double operator()(double dblValue) const;

 private:
  friend class clsMVUnits;
  double Unresolved(double dblValue) const;
  [[noreturn]] void NotFinite(double dblValue, double product) const;

  const clsMVUnits* units_ = nullptr;  // null: the identity
  UnitQuantity quantity_ = UnitQuantity::Length;
  int power_ = 1;
  int32_t toIndex_ = -1;
  int32_t fromIndex_ = -1;
  bool resolved_ = false;  // the factors below hold
  double to_ = 1;
  double from_ = 1;
  bool fromBase_ = false;  // from_ is 1
};

class clsMVUnits {
 public:
  clsMVUnits();

  // ---- Whole object ----
  // UnitsFormReturn 2, SigDigits -1, every unit index 0; formats and custom
  // units stay.
  void ClearAllData();
  // A new object with this one's unit indices and stored formats; SigDigits,
  // UnitsFormReturn and the custom units keep their defaults.
  std::shared_ptr<clsMVUnits> CopyClass() const;

  // Significant digits every conversion is rounded to; -1: no rounding.
  int16_t SigDigits() const { return sigDigits_; }
  void LetSigDigits(int16_t intDigits) { sigDigits_ = intDigits; }
  // The answer of the last modal window that edited this object: 1
  // confirmed, 2 not.
  int32_t UnitsFormReturn() const { return unitsFormReturn_; }
  void LetUnitsFormReturn(int32_t value) { unitsFormReturn_ = value; }

  // ---- Any quantity ----
  int32_t Index(UnitQuantity q) const;
  void LetIndex(UnitQuantity q, int32_t intIndex);  // stores any number
  // The stored format, or while it is empty the default of the current unit.
  std::string Format(UnitQuantity q) const;
  void LetFormat(UnitQuantity q, std::string strFormat);
  // dblValue given in unit intFromIndex, expressed in unit intToIndex, rounded
  // to SigDigits. An index outside the quantity's list raises the
  // subscript-out-of-range error (Temperature checks none).
  double Convert(UnitQuantity q, double dblValue, int32_t intToIndex = -1,
                 int32_t intFromIndex = -1) const;
  // The same with the factors raised to `power` (volumes, propeller areas).
  double ConvertPower(UnitQuantity q, int power, double dblValue, int32_t intToIndex = -1,
                      int32_t intFromIndex = -1) const;
  // ConvertPower (Convert for power 1) between two fixed indices, resolved
  // once for many values; it raises nothing itself (see UnitConversion).
  UnitConversion Conversion(UnitQuantity q, int power, int32_t intToIndex,
                            int32_t intFromIndex) const;
  // A value rounded to SigDigits as every conversion rounds its result; the
  // infinity of its sign where the rounded magnitude would go beyond the
  // largest double, which the conversions raise as an overflow.
  double RoundToSigDigits(double value) const {
    if (sigDigits_ == -1) return value;
    double rounded = 0;
    double digits = 0;
    if (value != 0 && sigDigits_ >= 1 && RoundWithExactPower(value, sigDigits_, rounded, digits)) {
      return rounded;
    }
    return RoundBeyondExactPowers(value);
  }
  // The display label of a unit (-1: the current one), CUSTOM or its custom
  // label included; another index outside the list raises the
  // subscript-out-of-range error.
  std::string GetUnitLabel(UnitQuantity q, int32_t intUnitIndex = -1) const;
  // Names the CUSTOM unit and sets its size: units per base unit.
  void SetUnitCustomData(UnitQuantity q, std::string strLabel, double dblUnitPerBase);

  // The quantity's name ("Length", "PropLength", ...), also its file key.
  static std::string_view QuantityName(UnitQuantity q);
  // The labels of the fixed units, without CUSTOM.
  static const std::vector<std::string>& FixedLabels(UnitQuantity q);
  // The order in which the file block and CopyClass go through the quantities.
  static const std::array<UnitQuantity, kUnitQuantityCount>& FileOrder();

  // ---- The "Units" block of project, ship object and engine files ----
  // Reads the unit and format of every quantity (the block of the file's
  // root when no parent is given). Returns 1 when the file object's error
  // list is empty afterwards, else 0. A missing key reads as index 0 or the
  // default format; a label that names no unit reads as index 0 and adds
  // the line: Units "Length" [Unknown unit].
  int32_t ReadFileBlock(clsMVFileJSON& objFileJSON, JsonTablePtr objParentGroup = nullptr);
  // Writes the label of every current unit and every format as shown (a
  // default format is written out). A CUSTOM unit has no label to write: the
  // write fails with the subscript-out-of-range error in the block's trap.
  int32_t WriteFileBlock(clsMVFileJSON& objFileJSON, JsonTablePtr objParentGroup = nullptr) const;
  // The legacy files keep no units.
  bool ReadFileBlockLegacy(const std::string& /*strFilePath*/) { return false; }

  // ---- Named members ----
  int32_t LengthIndex() const { return Index(UnitQuantity::Length); }
  void LetLengthIndex(int32_t intIndex) { LetIndex(UnitQuantity::Length, intIndex); }
  std::string LengthFormat() const { return Format(UnitQuantity::Length); }
  void LetLengthFormat(std::string strFormat) { LetFormat(UnitQuantity::Length, std::move(strFormat)); }
  double ConvertUnitLength(double dblValue, int32_t intToIndex = -1, int32_t intFromIndex = -1) const {
    return Convert(UnitQuantity::Length, dblValue, intToIndex, intFromIndex);
  }
  double ConvertUnitLength3(double dblValue, int32_t intToIndex = -1, int32_t intFromIndex = -1) const {
    return ConvertPower(UnitQuantity::Length, 3, dblValue, intToIndex, intFromIndex);
  }
  std::string GetUnitLengthLabel(int32_t intUnitIndex = -1) const {
    return GetUnitLabel(UnitQuantity::Length, intUnitIndex);
  }
  void SetUnitLengthCustomData(std::string strLabel, double dblUnitPerFoot) {
    SetUnitCustomData(UnitQuantity::Length, std::move(strLabel), dblUnitPerFoot);
  }

  int32_t AreaIndex() const { return Index(UnitQuantity::Area); }
  void LetAreaIndex(int32_t intIndex) { LetIndex(UnitQuantity::Area, intIndex); }
  std::string AreaFormat() const { return Format(UnitQuantity::Area); }
  void LetAreaFormat(std::string strFormat) { LetFormat(UnitQuantity::Area, std::move(strFormat)); }
  double ConvertUnitArea(double dblValue, int32_t intToIndex = -1, int32_t intFromIndex = -1) const {
    return Convert(UnitQuantity::Area, dblValue, intToIndex, intFromIndex);
  }
  std::string GetUnitAreaLabel(int32_t intUnitIndex = -1) const {
    return GetUnitLabel(UnitQuantity::Area, intUnitIndex);
  }
  void SetUnitAreaCustomData(std::string strLabel, double dblUnitPerFoot2) {
    SetUnitCustomData(UnitQuantity::Area, std::move(strLabel), dblUnitPerFoot2);
  }

  int32_t WeightIndex() const { return Index(UnitQuantity::Weight); }
  void LetWeightIndex(int32_t intIndex) { LetIndex(UnitQuantity::Weight, intIndex); }
  std::string WeightFormat() const { return Format(UnitQuantity::Weight); }
  void LetWeightFormat(std::string strFormat) { LetFormat(UnitQuantity::Weight, std::move(strFormat)); }
  double ConvertUnitWeight(double dblValue, int32_t intToIndex = -1, int32_t intFromIndex = -1) const {
    return Convert(UnitQuantity::Weight, dblValue, intToIndex, intFromIndex);
  }
  std::string GetUnitWeightLabel(int32_t intUnitIndex = -1) const {
    return GetUnitLabel(UnitQuantity::Weight, intUnitIndex);
  }
  void SetUnitWeightCustomData(std::string strLabel, double dblUnitPerLongTon) {
    SetUnitCustomData(UnitQuantity::Weight, std::move(strLabel), dblUnitPerLongTon);
  }

  int32_t SpeedIndex() const { return Index(UnitQuantity::Speed); }
  void LetSpeedIndex(int32_t intIndex) { LetIndex(UnitQuantity::Speed, intIndex); }
  std::string SpeedFormat() const { return Format(UnitQuantity::Speed); }
  void LetSpeedFormat(std::string strFormat) { LetFormat(UnitQuantity::Speed, std::move(strFormat)); }
  double ConvertUnitSpeed(double dblValue, int32_t intToIndex = -1, int32_t intFromIndex = -1) const {
    return Convert(UnitQuantity::Speed, dblValue, intToIndex, intFromIndex);
  }
  std::string GetUnitSpeedLabel(int32_t intUnitIndex = -1) const {
    return GetUnitLabel(UnitQuantity::Speed, intUnitIndex);
  }
  void SetUnitSpeedCustomData(std::string strLabel, double dblUnitPerKnot) {
    SetUnitCustomData(UnitQuantity::Speed, std::move(strLabel), dblUnitPerKnot);
  }

  int32_t ForceIndex() const { return Index(UnitQuantity::Force); }
  void LetForceIndex(int32_t intIndex) { LetIndex(UnitQuantity::Force, intIndex); }
  std::string ForceFormat() const { return Format(UnitQuantity::Force); }
  void LetForceFormat(std::string strFormat) { LetFormat(UnitQuantity::Force, std::move(strFormat)); }
  double ConvertUnitForce(double dblValue, int32_t intToIndex = -1, int32_t intFromIndex = -1) const {
    return Convert(UnitQuantity::Force, dblValue, intToIndex, intFromIndex);
  }
  std::string GetUnitForceLabel(int32_t intUnitIndex = -1) const {
    return GetUnitLabel(UnitQuantity::Force, intUnitIndex);
  }
  void SetUnitForceCustomData(std::string strLabel, double dblUnitPerPound) {
    SetUnitCustomData(UnitQuantity::Force, std::move(strLabel), dblUnitPerPound);
  }

  int32_t PowerIndex() const { return Index(UnitQuantity::Power); }
  void LetPowerIndex(int32_t intIndex) { LetIndex(UnitQuantity::Power, intIndex); }
  std::string PowerFormat() const { return Format(UnitQuantity::Power); }
  void LetPowerFormat(std::string strFormat) { LetFormat(UnitQuantity::Power, std::move(strFormat)); }
  double ConvertUnitPower(double dblValue, int32_t intToIndex = -1, int32_t intFromIndex = -1) const {
    return Convert(UnitQuantity::Power, dblValue, intToIndex, intFromIndex);
  }
  std::string GetUnitPowerLabel(int32_t intUnitIndex = -1) const {
    return GetUnitLabel(UnitQuantity::Power, intUnitIndex);
  }
  void SetUnitPowerCustomData(std::string strLabel, double dblUnitPerHorsepower) {
    SetUnitCustomData(UnitQuantity::Power, std::move(strLabel), dblUnitPerHorsepower);
  }

  int32_t FuelRateIndex() const { return Index(UnitQuantity::FuelRate); }
  void LetFuelRateIndex(int32_t intIndex) { LetIndex(UnitQuantity::FuelRate, intIndex); }
  std::string FuelRateFormat() const { return Format(UnitQuantity::FuelRate); }
  void LetFuelRateFormat(std::string strFormat) { LetFormat(UnitQuantity::FuelRate, std::move(strFormat)); }
  double ConvertUnitFuelRate(double dblValue, int32_t intToIndex = -1, int32_t intFromIndex = -1) const {
    return Convert(UnitQuantity::FuelRate, dblValue, intToIndex, intFromIndex);
  }
  std::string GetUnitFuelRateLabel(int32_t intUnitIndex = -1) const {
    return GetUnitLabel(UnitQuantity::FuelRate, intUnitIndex);
  }
  void SetUnitFuelRateCustomData(std::string strLabel, double dblUnitPerGallonPerHr) {
    SetUnitCustomData(UnitQuantity::FuelRate, std::move(strLabel), dblUnitPerGallonPerHr);
  }

  int32_t TorqueIndex() const { return Index(UnitQuantity::Torque); }
  void LetTorqueIndex(int32_t intIndex) { LetIndex(UnitQuantity::Torque, intIndex); }
  std::string TorqueFormat() const { return Format(UnitQuantity::Torque); }
  void LetTorqueFormat(std::string strFormat) { LetFormat(UnitQuantity::Torque, std::move(strFormat)); }
  double ConvertUnitTorque(double dblValue, int32_t intToIndex = -1, int32_t intFromIndex = -1) const {
    return Convert(UnitQuantity::Torque, dblValue, intToIndex, intFromIndex);
  }
  std::string GetUnitTorqueLabel(int32_t intUnitIndex = -1) const {
    return GetUnitLabel(UnitQuantity::Torque, intUnitIndex);
  }
  void SetUnitTorqueCustomData(std::string strLabel, double dblUnitPerFootPound) {
    SetUnitCustomData(UnitQuantity::Torque, std::move(strLabel), dblUnitPerFootPound);
  }

  int32_t PressureIndex() const { return Index(UnitQuantity::Pressure); }
  void LetPressureIndex(int32_t intIndex) { LetIndex(UnitQuantity::Pressure, intIndex); }
  std::string PressureFormat() const { return Format(UnitQuantity::Pressure); }
  void LetPressureFormat(std::string strFormat) { LetFormat(UnitQuantity::Pressure, std::move(strFormat)); }
  double ConvertUnitPressure(double dblValue, int32_t intToIndex = -1, int32_t intFromIndex = -1) const {
    return Convert(UnitQuantity::Pressure, dblValue, intToIndex, intFromIndex);
  }
  std::string GetUnitPressureLabel(int32_t intUnitIndex = -1) const {
    return GetUnitLabel(UnitQuantity::Pressure, intUnitIndex);
  }
  void SetUnitPressureCustomData(std::string strLabel, double dblUnitPerPoundPerInch2) {
    SetUnitCustomData(UnitQuantity::Pressure, std::move(strLabel), dblUnitPerPoundPerInch2);
  }

  int32_t DensityIndex() const { return Index(UnitQuantity::Density); }
  void LetDensityIndex(int32_t intIndex) { LetIndex(UnitQuantity::Density, intIndex); }
  std::string DensityFormat() const { return Format(UnitQuantity::Density); }
  void LetDensityFormat(std::string strFormat) { LetFormat(UnitQuantity::Density, std::move(strFormat)); }
  double ConvertUnitDensity(double dblValue, int32_t intToIndex = -1, int32_t intFromIndex = -1) const {
    return Convert(UnitQuantity::Density, dblValue, intToIndex, intFromIndex);
  }
  std::string GetUnitDensityLabel(int32_t intUnitIndex = -1) const {
    return GetUnitLabel(UnitQuantity::Density, intUnitIndex);
  }
  void SetUnitDensityCustomData(std::string strLabel, double dblUnitPerSlugPerFoot3) {
    SetUnitCustomData(UnitQuantity::Density, std::move(strLabel), dblUnitPerSlugPerFoot3);
  }

  int32_t ViscosityIndex() const { return Index(UnitQuantity::Viscosity); }
  void LetViscosityIndex(int32_t intIndex) { LetIndex(UnitQuantity::Viscosity, intIndex); }
  std::string ViscosityFormat() const { return Format(UnitQuantity::Viscosity); }
  void LetViscosityFormat(std::string strFormat) { LetFormat(UnitQuantity::Viscosity, std::move(strFormat)); }
  double ConvertUnitViscosity(double dblValue, int32_t intToIndex = -1, int32_t intFromIndex = -1) const {
    return Convert(UnitQuantity::Viscosity, dblValue, intToIndex, intFromIndex);
  }
  std::string GetUnitViscosityLabel(int32_t intUnitIndex = -1) const {
    return GetUnitLabel(UnitQuantity::Viscosity, intUnitIndex);
  }
  void SetUnitViscosityCustomData(std::string strLabel, double dblUnitPerFoot2PerSec) {
    SetUnitCustomData(UnitQuantity::Viscosity, std::move(strLabel), dblUnitPerFoot2PerSec);
  }

  int32_t PropLengthIndex() const { return Index(UnitQuantity::PropLength); }
  void LetPropLengthIndex(int32_t intIndex) { LetIndex(UnitQuantity::PropLength, intIndex); }
  std::string PropLengthFormat() const { return Format(UnitQuantity::PropLength); }
  void LetPropLengthFormat(std::string strFormat) { LetFormat(UnitQuantity::PropLength, std::move(strFormat)); }
  double ConvertUnitPropLength(double dblValue, int32_t intToIndex = -1, int32_t intFromIndex = -1) const {
    return Convert(UnitQuantity::PropLength, dblValue, intToIndex, intFromIndex);
  }
  double ConvertUnitPropLength2(double dblValue, int32_t intToIndex = -1, int32_t intFromIndex = -1) const {
    return ConvertPower(UnitQuantity::PropLength, 2, dblValue, intToIndex, intFromIndex);
  }
  double ConvertUnitPropLength3(double dblValue, int32_t intToIndex = -1, int32_t intFromIndex = -1) const {
    return ConvertPower(UnitQuantity::PropLength, 3, dblValue, intToIndex, intFromIndex);
  }
  std::string GetUnitPropLengthLabel(int32_t intUnitIndex = -1) const {
    return GetUnitLabel(UnitQuantity::PropLength, intUnitIndex);
  }
  void SetUnitPropLengthCustomData(std::string strLabel, double dblUnitPerFoot) {
    SetUnitCustomData(UnitQuantity::PropLength, std::move(strLabel), dblUnitPerFoot);
  }

  int32_t TipSpeedIndex() const { return Index(UnitQuantity::TipSpeed); }
  void LetTipSpeedIndex(int32_t intIndex) { LetIndex(UnitQuantity::TipSpeed, intIndex); }
  std::string TipSpeedFormat() const { return Format(UnitQuantity::TipSpeed); }
  void LetTipSpeedFormat(std::string strFormat) { LetFormat(UnitQuantity::TipSpeed, std::move(strFormat)); }
  double ConvertUnitTipSpeed(double dblValue, int32_t intToIndex = -1, int32_t intFromIndex = -1) const {
    return Convert(UnitQuantity::TipSpeed, dblValue, intToIndex, intFromIndex);
  }
  std::string GetUnitTipSpeedLabel(int32_t intUnitIndex = -1) const {
    return GetUnitLabel(UnitQuantity::TipSpeed, intUnitIndex);
  }
  void SetUnitTipSpeedCustomData(std::string strLabel, double dblUnitPerFootPerSec) {
    SetUnitCustomData(UnitQuantity::TipSpeed, std::move(strLabel), dblUnitPerFootPerSec);
  }

  int32_t TemperatureIndex() const { return Index(UnitQuantity::Temperature); }
  void LetTemperatureIndex(int32_t intIndex) { LetIndex(UnitQuantity::Temperature, intIndex); }
  std::string TemperatureFormat() const { return Format(UnitQuantity::Temperature); }
  void LetTemperatureFormat(std::string strFormat) {
    LetFormat(UnitQuantity::Temperature, std::move(strFormat));
  }
  double ConvertUnitTemperature(double dblValue, int32_t intToIndex = -1, int32_t intFromIndex = -1) const {
    return Convert(UnitQuantity::Temperature, dblValue, intToIndex, intFromIndex);
  }
  std::string GetUnitTemperatureLabel(int32_t intUnitIndex = -1) const {
    return GetUnitLabel(UnitQuantity::Temperature, intUnitIndex);
  }

 private:
  friend class UnitConversion;
  static size_t Slot(UnitQuantity q) { return static_cast<size_t>(q); }
  int32_t ResolveIndex(UnitQuantity q, int32_t index) const;
  double RoundBeyondExactPowers(double value) const;
  // Units per base unit of an index of the quantity, CUSTOM included;
  // raises the subscript-out-of-range error outside the list.
  double Factor(UnitQuantity q, int32_t index) const;

  int32_t unitsFormReturn_ = 2;
  int16_t sigDigits_ = -1;
  std::array<int32_t, kUnitQuantityCount> indices_{};
  std::array<std::string, kUnitQuantityCount> formats_{};
  std::array<double, kUnitQuantityCount> customFactors_{};  // Temperature's is unused
  std::array<std::string, kUnitQuantityCount> customLabels_{};
};

inline double UnitConversion::operator()(double dblValue) const {
  if (!units_) return dblValue;
  if (!resolved_) return Unresolved(dblValue);
  const double product = dblValue * to_;
  // A quotient by 1 is the product itself: no division (from the base unit).
  const double quotient = fromBase_ ? product : product / from_;
  // (A product or quotient that is not finite rounds to itself.)
  const double rounded = units_->RoundToSigDigits(quotient);
  if (!std::isfinite(rounded)) [[unlikely]] NotFinite(dblValue, product);
  return rounded;
}

}  // namespace varnel
