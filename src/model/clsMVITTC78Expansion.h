// The settings with which a model-scale or CT-based resistance is expanded
// to the full-scale ship: form factor, friction line, correlation allowance,
// roughness, rudder location, model length and the hull hydrodynamic type.
// The block "ITTC78" of the project and ship object files.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dataobjects/DataObject.h"
#include "files/dialect/clsMVFileJSON.h"

namespace varnel {

class clsMVITTC78Expansion : public DataObject {
 public:
  enum HydrodynamicType : int32_t { kUndefined = 0, kITTC78CT = 1, kPlaning = 2 };

  clsMVITTC78Expansion() = default;

  void SetLinkedClasses(std::shared_ptr<clsMVUnits> units) { SetUnits(std::move(units)); }
  // Only the model length has a unit; the roughness stays in millimetres.
  void ConvertAllData(const clsMVUnits& unitsTo, const clsMVUnits& unitsFrom);

  // 1 + k; "Hull form factor" below 0.
  VARNEL_NUMBER_VALUE(HullFormFactor)
  VARNEL_FIELDNAME(HullFormFactor)
  VARNEL_ENUM_ITEM(HullFrictionLine)
  VARNEL_NUMBER_VALUE(CorrelationAllowance)
  VARNEL_FIELDNAME(CorrelationAllowance)
  // Always millimetres.
  VARNEL_NUMBER_VALUE(HullRoughnessMM)
  std::string HullRoughnessFieldName() const {
    return FieldNameOf(kHullRoughnessMM.caption, kHullRoughnessMM.indents);
  }
  // The appendage data forward their rudder location here.
  VARNEL_ENUM_ITEM(RudderLocation)
  // In the current Length unit; "Model length on waterline" when not above 0.
  VARNEL_NUMBER_VALUE(ModelLengthWL)
  VARNEL_FIELDNAME(ModelLengthWL)
  // The kind of prediction the resistance prediction runs (0 stops it). The
  // hull keeps a scope of its own (clsMVHull::HullHydrodynamicDataSet), read
  // by the entry tables, method checks and reports; the prediction and the
  // results tables read this one.
  VARNEL_ENUM_ITEM(HullHydrodynamicType)

  int32_t ReadFileBlock(clsMVFileJSON& file, JsonTablePtr parent = nullptr);
  int32_t WriteFileBlock(clsMVFileJSON& file, JsonTablePtr parent = nullptr);

 private:
  double hullFormFactor_ = 0;
  int32_t hullFrictionLine_ = 0;
  double correlationAllowance_ = 0;
  double hullRoughnessMM_ = 0;
  int32_t rudderLocation_ = 0;
  double modelLengthWL_ = 0;
  int32_t hullHydrodynamicType_ = kUndefined;

  static const NumberItem<clsMVITTC78Expansion> kHullFormFactor;
  static const EnumItem<clsMVITTC78Expansion> kHullFrictionLine;
  static const NumberItem<clsMVITTC78Expansion> kCorrelationAllowance;
  static const NumberItem<clsMVITTC78Expansion> kHullRoughnessMM;
  static const EnumItem<clsMVITTC78Expansion> kRudderLocation;
  static const NumberItem<clsMVITTC78Expansion> kModelLengthWL;
  static const EnumItem<clsMVITTC78Expansion> kHullHydrodynamicType;
};

}  // namespace varnel
