// The propeller sizing task of a project: whether and on what basis the
// propeller is sized, which of gear ratio, area ratio, diameter and mean
// pitch are found ("Size") or taken as entered ("Keep"), and the reference
// load with its design-point multipliers (design value = reference x
// multiplier).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "dataobjects/DataObject.h"
#include "files/dialect/clsMVFileJSON.h"

namespace varnel {

class clsMVPropellerSizing : public DataObject {
 public:
  enum SizingIdentity : int32_t { kNoSizing = 0, kByPower = 1, kByThrust = 2, kByTotalDrag = 3 };
  enum Solution : int32_t { kKeep = 0, kSize = 1 };

  clsMVPropellerSizing() = default;

  // A copy with a copy of the units object of its own and an empty error stack.
  std::shared_ptr<clsMVPropellerSizing> CopyClass() const;
  void SetLinkedClasses(std::shared_ptr<clsMVUnits> units) { SetUnits(std::move(units)); }

  VARNEL_ENUM_ITEM(PropellerSizingIdentity)
  VARNEL_ENUM_VALUE(GearRatioSolution)
  std::string GearRatioSolutionLabelFormatted(int32_t intIndex) const;
  VARNEL_ENUM_VALUE(ExpAreaRatioSolution)
  std::string ExpAreaRatioSolutionLabelFormatted(int32_t intIndex) const;
  VARNEL_ENUM_VALUE(DiameterSolution)
  std::string DiameterSolutionLabelFormatted(int32_t intIndex) const;
  VARNEL_ENUM_VALUE(PitchMeanSolution)
  std::string PitchMeanSolutionLabelFormatted(int32_t intIndex) const;

  VARNEL_NUMBER_ITEM(ReferenceThrustPerPropeller)
  VARNEL_NUMBER_ITEM(ReferencePowerBrakePerPropeller)
  VARNEL_NUMBER_ITEM(ReferenceThrustDesignPoint)
  VARNEL_NUMBER_ITEM(ReferencePowerDesignPoint)
  VARNEL_NUMBER_ITEM(ReferenceEngineRPM)
  VARNEL_NUMBER_ITEM(ReferenceEngineRPMDesignPoint)

  // The range of each number the object stores, in block order.
  static std::vector<NumberRange> NumberRanges() { return NumberRangesOf(BlockItems()); }

  int32_t ReadFileBlock(clsMVFileJSON& file, JsonTablePtr parent = nullptr);
  int32_t WriteFileBlock(clsMVFileJSON& file, JsonTablePtr parent = nullptr);
  // Re-expresses the reference thrust and power in the current units.
  void ConvertAllData(const clsMVUnits& unitsTo, const clsMVUnits& unitsFrom);

 private:
  using BlockItem = std::variant<const EnumItem<clsMVPropellerSizing>*,
                                 const NumberItem<clsMVPropellerSizing>*>;
  // The stored items in block order.
  static const std::vector<BlockItem>& BlockItems();

  int32_t propellerSizingIdentity_ = kNoSizing;
  int32_t gearRatioSolution_ = kKeep;
  int32_t expAreaRatioSolution_ = kKeep;
  int32_t diameterSolution_ = kKeep;
  int32_t pitchMeanSolution_ = kKeep;
  double referenceThrustPerPropeller_ = 0;
  double referenceThrustDesignPoint_ = 0;
  double referencePowerBrakePerPropeller_ = 0;
  double referencePowerDesignPoint_ = 0;
  double referenceEngineRPM_ = 0;
  double referenceEngineRPMDesignPoint_ = 0;

  static const EnumItem<clsMVPropellerSizing> kPropellerSizingIdentity;
  static const EnumItem<clsMVPropellerSizing> kGearRatioSolution;
  static const EnumItem<clsMVPropellerSizing> kExpAreaRatioSolution;
  static const EnumItem<clsMVPropellerSizing> kDiameterSolution;
  static const EnumItem<clsMVPropellerSizing> kPitchMeanSolution;
  static const NumberItem<clsMVPropellerSizing> kReferenceThrustPerPropeller;
  static const NumberItem<clsMVPropellerSizing> kReferencePowerBrakePerPropeller;
  static const NumberItem<clsMVPropellerSizing> kReferenceThrustDesignPoint;
  static const NumberItem<clsMVPropellerSizing> kReferencePowerDesignPoint;
  static const NumberItem<clsMVPropellerSizing> kReferenceEngineRPM;
  static const NumberItem<clsMVPropellerSizing> kReferenceEngineRPMDesignPoint;
};

}  // namespace varnel
