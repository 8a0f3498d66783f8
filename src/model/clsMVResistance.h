// The user's choices for the resistance analysis: which drag components are
// included and how each is found, how the bare-hull drag is obtained, the
// switches of the expansion and of the planing corrections, and the method
// check statuses of the chosen bare-hull method. No vessel numbers, no units.
// The block "Resistance" of the project file.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "dataobjects/DataObject.h"
#include "files/dialect/clsMVFileJSON.h"

namespace varnel {

class clsMVResistance : public DataObject {
 public:
  // The states of a drag component.
  enum ComponentState : int32_t { kOff = 0, kCalc = 1, kLock = 2, kEnter = 3 };
  // The vessel drag is offered Off, Calc and Lock only; a file may still
  // hold Enter, which keeps its label.
  static constexpr int32_t kHullDragEnabledChoiceCount = 3;

  clsMVResistance();

  // No item has a unit.
  void ConvertAllData(const clsMVUnits&, const clsMVUnits&) {}

  VARNEL_TEXT_ITEM(HullDragDefinedSource)
  VARNEL_ENUM_ITEM(AppendageDragEnabled)
  VARNEL_ENUM_ITEM(WindDragEnabled)
  VARNEL_ENUM_ITEM(SeasDragEnabled)
  VARNEL_ENUM_ITEM(ChannelDragEnabled)
  VARNEL_ENUM_ITEM(MarginDragEnabled)
  VARNEL_ENUM_ITEM(MarginDragBasis)
  // Per cent; "Margin percentage" below 0.
  VARNEL_NUMBER_VALUE(MarginDragPercentage)
  VARNEL_FIELDNAME(MarginDragPercentage)

  VARNEL_ENUM_VALUE(HullDragEnabled)
  // "Vessel drag", a heading: no indent, no colon.
  std::string HullDragEnabledFieldName() const { return "Vessel drag"; }

  int32_t HullDragTechnique() const { return hullDragTechnique_; }
  void LetHullDragTechnique(int32_t intIndex) { hullDragTechnique_ = intIndex; }
  std::string HullDragTechniqueLabel(int32_t intIndex) const;
  // Renames one technique of this object; the file words stay.
  void LetHullDragTechniqueLabel(int32_t intIndex, std::string strLabel);
  VARNEL_FIELDNAME(HullDragTechnique)

  VARNEL_ENUM_ITEM(HullDragMethod)
  VARNEL_TEXT_ITEM(HullDragReferenceShip)
  VARNEL_ENUM_ITEM(HullDragExpansionDetail)
  VARNEL_ENUM_ITEM(HullDragITTC78ExpansionEnabled)
  VARNEL_ENUM_ITEM(HullDragRoughnessEnabled)
  VARNEL_ENUM_ITEM(HullDragFormFactorKMultEnabled)

  // Method check statuses: 0 OK, 1 Uncertain, 2 Fail, 3 Missing; no labels.
  int32_t HullDragMethodCheckVessel() const { return hullDragMethodCheckVessel_; }
  void LetHullDragMethodCheckVessel(int32_t intIndex) { hullDragMethodCheckVessel_ = intIndex; }
  int32_t HullDragMethodCheckSpeed() const { return hullDragMethodCheckSpeed_; }
  void LetHullDragMethodCheckSpeed(int32_t intIndex) { hullDragMethodCheckSpeed_ = intIndex; }
  int32_t HullDragMethodCheckDetails() const { return hullDragMethodCheckDetails_; }
  void LetHullDragMethodCheckDetails(int32_t intIndex) { hullDragMethodCheckDetails_ = intIndex; }

  VARNEL_ENUM_ITEM(HullDragPlaningHumpMultiplierEnabled)
  VARNEL_ENUM_VALUE(HullDragPlaningHumpMultiplierApplyFactor)
  VARNEL_ENUM_ITEM(HullDragPlaningPropulsorLiftCorrEnabled)
  VARNEL_ENUM_VALUE(HullDragPlaningPropulsorLiftCorrApplyFactor)
  VARNEL_ENUM_ITEM(HullDragSprayCorrEnabled)
  VARNEL_ENUM_VALUE(HullDragSprayCorrApplyFactor)
  VARNEL_ENUM_ITEM(HullDragCatamaranInterferenceEnabled)
  VARNEL_ENUM_VALUE(AppendageDragMethod)
  VARNEL_ENUM_VALUE(WindDragMethod)
  VARNEL_ENUM_VALUE(SeasDragMethod)
  VARNEL_ENUM_VALUE(ChannelDragMethod)

  int32_t ReadFileBlock(clsMVFileJSON& file, JsonTablePtr parent = nullptr);
  int32_t WriteFileBlock(clsMVFileJSON& file, JsonTablePtr parent = nullptr);

 private:
  using Enum = EnumItem<clsMVResistance>;
  using BlockItem = std::variant<const Enum*, const TextItem<clsMVResistance>*,
                                 const NumberItem<clsMVResistance>*>;
  // The stored items in the order of the written block.
  static const std::vector<BlockItem>& BlockItems();

  std::string hullDragDefinedSource_ = "Manual";
  int32_t hullDragEnabled_ = kOff;
  int32_t hullDragTechnique_ = 0;
  int32_t hullDragMethod_ = 0;
  int32_t hullDragMethodCheckVessel_ = 0;
  int32_t hullDragMethodCheckSpeed_ = 0;
  int32_t hullDragMethodCheckDetails_ = 0;
  std::string hullDragReferenceShip_;
  int32_t hullDragExpansionDetail_ = 1;  // Custom
  int32_t hullDragITTC78ExpansionEnabled_ = 0;
  int32_t hullDragPlaningHumpMultiplierEnabled_ = 0;
  int32_t hullDragPlaningHumpMultiplierApplyFactor_ = 0;
  int32_t hullDragFormFactorKMultEnabled_ = 0;
  int32_t hullDragPlaningPropulsorLiftCorrEnabled_ = 0;
  int32_t hullDragPlaningPropulsorLiftCorrApplyFactor_ = 0;
  int32_t hullDragSprayCorrEnabled_ = 0;
  int32_t hullDragSprayCorrApplyFactor_ = 0;
  int32_t hullDragRoughnessEnabled_ = 0;
  int32_t hullDragCatamaranInterferenceEnabled_ = 0;
  int32_t appendageDragMethod_ = 0;
  int32_t appendageDragEnabled_ = kOff;
  int32_t windDragMethod_ = 0;
  int32_t windDragEnabled_ = kOff;
  int32_t seasDragMethod_ = 0;
  int32_t seasDragEnabled_ = kOff;
  int32_t channelDragMethod_ = 0;
  int32_t channelDragEnabled_ = kOff;
  int32_t marginDragEnabled_ = kOff;
  int32_t marginDragBasis_ = 0;
  double marginDragPercentage_ = 0;

  // This object's technique labels (renamable); the words are fixed.
  std::vector<std::string> techniqueLabels_;

  static const TextItem<clsMVResistance> kHullDragDefinedSource;
  static const TextItem<clsMVResistance> kHullDragReferenceShip;
  static const Enum kHullDragEnabled;
  static const Enum kHullDragTechnique;
  static const Enum kHullDragMethod;
  static const Enum kHullDragMethodCheckVessel;
  static const Enum kHullDragMethodCheckSpeed;
  static const Enum kHullDragMethodCheckDetails;
  static const Enum kHullDragExpansionDetail;
  static const Enum kHullDragITTC78ExpansionEnabled;
  static const Enum kHullDragRoughnessEnabled;
  static const Enum kHullDragFormFactorKMultEnabled;
  static const Enum kHullDragPlaningHumpMultiplierEnabled;
  static const Enum kHullDragPlaningHumpMultiplierApplyFactor;
  static const Enum kHullDragPlaningPropulsorLiftCorrEnabled;
  static const Enum kHullDragPlaningPropulsorLiftCorrApplyFactor;
  static const Enum kHullDragSprayCorrEnabled;
  static const Enum kHullDragSprayCorrApplyFactor;
  static const Enum kHullDragCatamaranInterferenceEnabled;
  static const Enum kAppendageDragEnabled;
  static const Enum kAppendageDragMethod;
  static const Enum kWindDragEnabled;
  static const Enum kWindDragMethod;
  static const Enum kSeasDragEnabled;
  static const Enum kSeasDragMethod;
  static const Enum kChannelDragEnabled;
  static const Enum kChannelDragMethod;
  static const Enum kMarginDragEnabled;
  static const Enum kMarginDragBasis;
  static const NumberItem<clsMVResistance> kMarginDragPercentage;
};

}  // namespace varnel
