// The propeller of a project object set: blade count, diameter, pitches, hub,
// expanded area ratio, blade section, roughness, cup, rake and skew angles,
// blade material and the propeller type, each in the current units of the
// linked units object (roughness in mm and angles in degrees always).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "dataobjects/DataObject.h"
#include "files/dialect/clsMVFileJSON.h"

namespace varnel {

class clsMVPropeller : public DataObject {
 public:
  enum PropellerTypeIndex : int32_t { kFPP = 0, kCPP = 1, kCRPSimple = 2 };
  // ReadFileBlock / WriteFileBlock: the reduced block of the ship object file.
  static constexpr int32_t kShipObjectBlock = 2;

  clsMVPropeller() = default;

  // A copy with a copy of the units object of its own and an empty error stack.
  std::shared_ptr<clsMVPropeller> CopyClass() const;
  void SetLinkedClasses(std::shared_ptr<clsMVUnits> units) { SetUnits(std::move(units)); }
  // Description and ImportFilePath empty, two blades, diameter, mean pitch,
  // area ratio and hub immersion 0; everything else stays.
  void ClearAllData();

  const std::string& ImportFilePath() const { return importFilePath_; }
  void LetImportFilePath(std::string strValue) { importFilePath_ = std::move(strValue); }
  const std::string& Description() const { return description_; }
  void LetDescription(std::string strValue) { description_ = std::move(strValue); }

  VARNEL_COUNT_ITEM(BladeCount)
  VARNEL_NUMBER_ITEM(Diameter)
  VARNEL_NUMBER_ITEM(PitchMean)
  VARNEL_NUMBER_VALUE(PitchOfRecord)
  VARNEL_NUMBER_FORMATTED(PitchOfRecord)
  VARNEL_ENUM_ITEM(PropellerType)
  VARNEL_NUMBER_ITEM(HubDiameter)

  // HubDiameter / Diameter (16 significant digits), 0 unless both are above
  // 0; outside (0, 1] adds "DH/D". The let sets HubDiameter from Diameter.
  double HubDiameterRatio() const;
  void LetHubDiameterRatio(double dblValue);
  std::string HubDiameterRatioFormatted() const;
  std::string HubDiameterRatioSymbol() const { return "DH/D"; }

  VARNEL_NUMBER_ITEM(ExpAreaRatio)
  VARNEL_NUMBER_ITEM(HubImmersion)
  VARNEL_NUMBER_ITEM(TCRatio07R)
  VARNEL_NUMBER_ITEM(Chord07R)
  VARNEL_NUMBER_ITEM(BladeRoughnessMM)
  VARNEL_NUMBER_ITEM(CupDrop)
  VARNEL_NUMBER_VALUE(BladeThicknessFraction)
  VARNEL_NUMBER_VALUE(MeanWidthRatio)
  VARNEL_NUMBER_VALUE(RakeAngleDeg)
  VARNEL_NUMBER_FORMATTED(RakeAngleDeg)
  VARNEL_NUMBER_VALUE(SkewAngleTotalDeg)
  VARNEL_NUMBER_FORMATTED(SkewAngleTotalDeg)
  VARNEL_NUMBER_VALUE(SkewAngleMaxDeg)
  VARNEL_NUMBER_VALUE(SkewAngleMinDeg)
  VARNEL_NUMBER_VALUE(SkewAngleMinRadialPos)
  VARNEL_NUMBER_VALUE(MaterialDensity)
  VARNEL_NUMBER_VALUE(MaterialYieldStrength)

  // The "Propeller" block; mode kShipObjectBlock reads and writes only its
  // first eight keys.
  // The range of each number the object stores, in block order.
  static std::vector<NumberRange> NumberRanges() { return NumberRangesOf(BlockItems()); }

  int32_t ReadFileBlock(clsMVFileJSON& file, JsonTablePtr parent = nullptr, int32_t mode = 1);
  int32_t WriteFileBlock(clsMVFileJSON& file, JsonTablePtr parent = nullptr, int32_t mode = 1);
  bool ReadFileBlockLegacy(const std::string&) { return false; }
  void ConvertAllData(const clsMVUnits& unitsTo, const clsMVUnits& unitsFrom);

  static const std::vector<std::string>& PropellerTypeLabels();
  static const std::vector<std::string>& PropellerTypeFileValues();

 private:
  using BlockItem = std::variant<const CountItem<clsMVPropeller>*,
                                 const NumberItem<clsMVPropeller>*,
                                 const EnumItem<clsMVPropeller>*>;
  // The stored items in block order; the ship object file keeps the first
  // kShipObjectItemCount of them.
  static const std::vector<BlockItem>& BlockItems();
  static std::span<const BlockItem> BlockItemsOf(int32_t mode);
  static constexpr size_t kShipObjectItemCount = 6;

  std::string description_;
  std::string importFilePath_ = "untitled.prop";
  int16_t bladeCount_ = 2;
  double diameter_ = 0;
  double pitchMean_ = 0;
  double pitchOfRecord_ = 0;
  double hubDiameter_ = 0;
  double expAreaRatio_ = 0;
  double hubImmersion_ = 0;
  double tcRatio07R_ = 0;
  double chord07R_ = 0;
  double bladeRoughnessMM_ = 0;
  double cupDrop_ = 0;
  double bladeThicknessFraction_ = 0;
  double meanWidthRatio_ = 0;
  double rakeAngleDeg_ = 0;
  double skewAngleTotalDeg_ = 0;
  double skewAngleMaxDeg_ = 0;
  double skewAngleMinDeg_ = 0;
  double skewAngleMinRadialPos_ = 1.0;
  int32_t propellerType_ = kFPP;
  double materialDensity_ = 0;
  double materialYieldStrength_ = 0;

  static const CountItem<clsMVPropeller> kBladeCount;
  static const NumberItem<clsMVPropeller> kDiameter;
  static const NumberItem<clsMVPropeller> kPitchMean;
  static const NumberItem<clsMVPropeller> kPitchOfRecord;
  static const EnumItem<clsMVPropeller> kPropellerType;
  static const NumberItem<clsMVPropeller> kHubDiameter;
  static const NumberItem<clsMVPropeller> kExpAreaRatio;
  static const NumberItem<clsMVPropeller> kHubImmersion;
  static const NumberItem<clsMVPropeller> kTCRatio07R;
  static const NumberItem<clsMVPropeller> kChord07R;
  static const NumberItem<clsMVPropeller> kBladeRoughnessMM;
  static const NumberItem<clsMVPropeller> kCupDrop;
  static const NumberItem<clsMVPropeller> kBladeThicknessFraction;
  static const NumberItem<clsMVPropeller> kMeanWidthRatio;
  static const NumberItem<clsMVPropeller> kRakeAngleDeg;
  static const NumberItem<clsMVPropeller> kSkewAngleTotalDeg;
  static const NumberItem<clsMVPropeller> kSkewAngleMaxDeg;
  static const NumberItem<clsMVPropeller> kSkewAngleMinDeg;
  static const NumberItem<clsMVPropeller> kSkewAngleMinRadialPos;
  static const NumberItem<clsMVPropeller> kMaterialDensity;
  static const NumberItem<clsMVPropeller> kMaterialYieldStrength;
};

}  // namespace varnel
