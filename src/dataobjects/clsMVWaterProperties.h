// The water the vessel runs in: its type (salt, fresh, brackish or custom),
// mass density, kinematic viscosity and temperature. For the standard types
// density and viscosity follow from the temperature by fixed cubic fits;
// custom water keeps the user's values.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dataobjects/DataObject.h"
#include "files/dialect/clsMVFileJSON.h"

namespace varnel {

class clsMVWaterProperties : public DataObject {
 public:
  enum WaterDefinition : int32_t { kSalt = 0, kFresh = 1, kBrackish = 2, kCustom = 3 };

  clsMVWaterProperties();

  int32_t WaterDefinitionIndex() const { return waterDefinitionIndex_; }
  void LetWaterDefinitionIndex(int32_t intIndex) { waterDefinitionIndex_ = intIndex; }
  // -1: the current type; an index outside 0..3 raises error 9.
  std::string WaterDefinitionLabel(int32_t intIndex = -1) const;
  void LetWaterDefinitionLabel(std::string strLabel, int32_t intIndex = -1);
  std::string WaterDefinitionLabelFieldName() const { return FieldNameOf("Water type:", 1); }

  VARNEL_NUMBER_ITEM(Density)
  VARNEL_NUMBER_ITEM(Viscosity)

  // Plain number in the current temperature unit; 0 means none given (15 C).
  double Temperature() const { return temperature_; }
  void LetTemperature(double dblValue) { temperature_ = dblValue; }

  // A copy with a copy of the units object of its own.
  std::shared_ptr<clsMVWaterProperties> CopyClass() const;
  void SetLinkedClasses(std::shared_ptr<clsMVUnits> units) { SetUnits(std::move(units)); }
  void ConvertAllData(const clsMVUnits& unitsTo, const clsMVUnits& unitsFrom);

  // The type (when not -1) and its 15 C values; custom water keeps its values.
  void SetWaterPropertiesToStandardValues(int32_t intIndex = -1);
  // A water of any type but custom holds its type's 15 C values in the
  // current units (SetWaterPropertiesToStandardValues(-1), which also clears
  // the temperature); custom water keeps the user's values and temperature.
  // The project applies it whenever it is made or read, its water type
  // changes or its units change, so the values it shows and saves never
  // depend on whether a table has drawn them. Not a change by the user.
  void ApplyWaterDefinition();
  // The user's choice of water type: the type, then ApplyWaterDefinition.
  void ChangeWaterDefinition(int32_t intIndex);
  // Density and viscosity of a standard type at the stored temperature;
  // custom water leaves both untouched. Always 1.
  int32_t CalcDensityAndViscosity(double& dblDensity, double& dblViscosity) const;
  // The fits, for dT = 15 - T in degrees C, in the current units' system.
  double CalcStandardDensitySalt(double dblTempDiffC) const;
  double CalcStandardDensityFresh(double dblTempDiffC) const;
  double CalcStandardViscositySalt(double dblTempDiffC) const;
  double CalcStandardViscosityFresh(double dblTempDiffC) const;

  int32_t ReadFileBlock(clsMVFileJSON& file, JsonTablePtr parent = nullptr);
  int32_t WriteFileBlock(clsMVFileJSON& file, JsonTablePtr parent = nullptr);
  bool ReadFileBlockLegacy(const std::string&) { return false; }

  static const std::vector<std::string>& FileValues();

 private:
  // Base value for SI index 1, else the imperial one.
  double Base(UnitQuantity q, double si, double imperial) const;

  int32_t waterDefinitionIndex_ = kSalt;
  double density_ = 0;
  double viscosity_ = 0;
  double temperature_ = 0;
  std::vector<std::string> labels_;

  static const NumberItem<clsMVWaterProperties> kDensity;
  static const NumberItem<clsMVWaterProperties> kViscosity;
};

}  // namespace varnel
