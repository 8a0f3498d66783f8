// The vessel's appendages as the appendage drag prediction needs them: how
// they are described (a percentage of the hull drag, simple or component
// data), the centre of effort, and the data of every appendage kind: shafting
// with its bossings, struts, rudders, skeg or keel, stabilizers, bilge keels,
// tunnel thrusters, sonar domes and miscellaneous drag areas. The block
// "Appendage" of the project and ship object files.
//
// Every item is kept in every definition: the definition decides what the
// prediction uses, not what is stored. Lengths and areas are held in the
// current units of the linked units object; ratios, percentages, multipliers,
// coefficients and angles carry no unit.
//
// Four items shown with the appendages are held elsewhere and only forwarded:
// the propulsor count, shaft angle and largest propeller diameter belong to
// the linked hull, the rudder location to the open project's expansion
// settings (see SetProjectITTC78Expansion).
//
// Unlike the other data classes, the error stack keeps repeated texts: every
// failing read adds one more line.
//
// The members are spread over files by purpose: clsMVAppendage.cpp (links,
// forwarded items, the t/c ratio rule), clsMVAppendageItems.cpp (the item
// table), clsMVAppendageBlock.cpp (unit change and file block).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "dataobjects/DataObject.h"
#include "dataobjects/clsMVWaterProperties.h"
#include "files/dialect/clsMVFileJSON.h"
#include "model/clsMVHull.h"
#include "model/clsMVITTC78Expansion.h"

namespace varnel {

class clsMVAppendage : public DataObject {
 public:
  enum Definition : int32_t { kPercentage = 0, kSimple = 1, kComponent = 2 };
  enum RudderTypes : int32_t {
    kBalancedFoil = 0,
    kBalancedPlate = 1,
    kAftOfSkeg = 2,
    kAftOfStern = 3
  };
  enum SkegKeelTypes : int32_t { kSkeg = 0, kKeel = 1 };

  clsMVAppendage() : DataObject(false) {}

  // ---- Links ----
  const std::shared_ptr<clsMVUnits>& MyUnits() const { return Units(); }
  void SetMyUnits(std::shared_ptr<clsMVUnits> units) { SetUnits(std::move(units)); }
  // Kept with the linked set; no member reads it.
  const std::shared_ptr<clsMVWaterProperties>& MyWaterProperties() const { return water_; }
  void SetMyWaterProperties(std::shared_ptr<clsMVWaterProperties> water) {
    water_ = std::move(water);
  }
  const std::shared_ptr<clsMVHull>& MyHull() const { return hull_; }
  void SetMyHull(std::shared_ptr<clsMVHull> hull) { hull_ = std::move(hull); }

  // ---- Whole object (clsMVAppendageBlock.cpp) ----
  // Re-expresses every length and area, held in the old units' indices, in
  // the current units of the linked units object (which already holds the
  // new system; the first argument is not used). The forwarded items belong
  // to their owners and are not touched.
  void ConvertAllData(const clsMVUnits& unitsTo, const clsMVUnits& unitsFrom);

  void SetLinkedClasses(std::shared_ptr<clsMVUnits> units,
                        std::shared_ptr<clsMVWaterProperties> water,
                        std::shared_ptr<clsMVHull> hull) {
    SetUnits(std::move(units));
    water_ = std::move(water);
    hull_ = std::move(hull);
  }

  // ---- General ----
  VARNEL_ENUM_ITEM(AppendageDefinition)
  VARNEL_NUMBER_ITEM(XAppendageFwdTr)
  VARNEL_NUMBER_ITEM(ZAppendageBelowWL)
  VARNEL_NUMBER_ITEM(PercentageHullDrag)  // in per cent of the bare-hull drag

  // ---- Shafting ----
  VARNEL_NUMBER_ITEM(ShaftLength)
  VARNEL_NUMBER_ITEM(ShaftDiameter)
  VARNEL_NUMBER_ITEM(ShaftWettedSurface)
  VARNEL_NUMBER_ITEM(ShaftStrutBossingLength)
  VARNEL_NUMBER_ITEM(ShaftStrutBossingDiameter)
  VARNEL_NUMBER_ITEM(ShaftStrutBossingWettedSurface)
  VARNEL_NUMBER_ITEM(ShaftHullBossingLength)
  VARNEL_NUMBER_ITEM(ShaftHullBossingDiameter)
  VARNEL_NUMBER_ITEM(ShaftHullBossingWettedSurface)

  // ---- Struts ----
  VARNEL_COUNT_ITEM(StrutCount)
  VARNEL_NUMBER_ITEM(StrutRootChord)
  VARNEL_NUMBER_ITEM(StrutTipChord)
  VARNEL_NUMBER_ITEM(StrutSpan)
  // The thickness-chord ratios warn on entry when a first value (the one
  // held is exactly 0) lies outside 0..0.3; the value is stored anyway.
  double StrutTCRatio() const { return GetItem(*this, kStrutTCRatio); }
  void LetStrutTCRatio(double dblValue) { LetTCRatio(kStrutTCRatio, dblValue); }
  VARNEL_NUMBER_FORMATTED(StrutTCRatio)
  VARNEL_FIELDNAME(StrutTCRatio)
  VARNEL_NUMBER_ITEM(StrutProjectedArea)
  VARNEL_NUMBER_ITEM(StrutWettedSurface)
  VARNEL_NUMBER_ITEM(StrutPalmDepth)
  VARNEL_NUMBER_ITEM(StrutPalmWidth)

  // ---- Rudders ----
  VARNEL_COUNT_ITEM(RudderCount)
  VARNEL_ENUM_ITEM(RudderType)
  // Held by the open project's expansion settings, whichever appendage object
  // is asked; saved with their block, not with this one.
  int32_t RudderLocation() const;
  void LetRudderLocation(int32_t intValue);
  std::string RudderLocationLabel(int32_t intIndex) const;
  std::string RudderLocationFieldName() const { return "Rudder location:"; }  // no indent
  VARNEL_NUMBER_ITEM(RudderRootChord)
  VARNEL_NUMBER_ITEM(RudderTipChord)
  VARNEL_NUMBER_ITEM(RudderSpan)
  double RudderTCRatio() const { return GetItem(*this, kRudderTCRatio); }
  void LetRudderTCRatio(double dblValue) { LetTCRatio(kRudderTCRatio, dblValue); }
  VARNEL_NUMBER_FORMATTED(RudderTCRatio)
  VARNEL_FIELDNAME(RudderTCRatio)
  VARNEL_NUMBER_ITEM(RudderPlateThickness)
  VARNEL_NUMBER_ITEM(RudderLESweepAngleDeg)
  VARNEL_NUMBER_ITEM(RudderProjectedArea)
  VARNEL_NUMBER_ITEM(RudderWettedSurface)

  // ---- Skeg or keel ----
  VARNEL_COUNT_ITEM(SkegKeelCount)
  VARNEL_ENUM_ITEM(SkegKeelType)
  VARNEL_NUMBER_ITEM(SkegMeanLength)
  VARNEL_NUMBER_ITEM(SkegMeanWidth)
  VARNEL_NUMBER_ITEM(SkegHeightAft)
  VARNEL_NUMBER_ITEM(SkegHeightMid)
  VARNEL_NUMBER_ITEM(SkegHeightFwd)
  VARNEL_NUMBER_ITEM(KeelRootChord)
  VARNEL_NUMBER_ITEM(KeelTipChord)
  VARNEL_NUMBER_ITEM(KeelSpan)
  double KeelTCRatio() const { return GetItem(*this, kKeelTCRatio); }
  void LetKeelTCRatio(double dblValue) { LetTCRatio(kKeelTCRatio, dblValue); }
  VARNEL_NUMBER_FORMATTED(KeelTCRatio)
  VARNEL_FIELDNAME(KeelTCRatio)
  VARNEL_NUMBER_ITEM(KeelLESweepAngleDeg)
  VARNEL_NUMBER_ITEM(KeelBulbLength)
  VARNEL_NUMBER_ITEM(KeelBulbDiameter)
  VARNEL_NUMBER_ITEM(SkegKeelProjectedArea)
  VARNEL_NUMBER_ITEM(SkegKeelWettedSurface)

  // ---- Stabilizers ----
  VARNEL_COUNT_ITEM(StabilizerCount)
  VARNEL_NUMBER_ITEM(StabilizerRootChord)
  VARNEL_NUMBER_ITEM(StabilizerTipChord)
  VARNEL_NUMBER_ITEM(StabilizerSpan)
  double StabilizerTCRatio() const { return GetItem(*this, kStabilizerTCRatio); }
  void LetStabilizerTCRatio(double dblValue) { LetTCRatio(kStabilizerTCRatio, dblValue); }
  VARNEL_NUMBER_FORMATTED(StabilizerTCRatio)
  VARNEL_FIELDNAME(StabilizerTCRatio)
  VARNEL_NUMBER_ITEM(StabilizerLESweepAngleDeg)
  VARNEL_NUMBER_ITEM(StabilizerProjectedArea)
  VARNEL_NUMBER_ITEM(StabilizerWettedSurface)
  VARNEL_NUMBER_ITEM(StabilizerDynamicMultiplier)

  // ---- Bilge keels, tunnel thrusters, sonar domes, miscellaneous ----
  VARNEL_COUNT_ITEM(BilgeKeelCount)
  VARNEL_NUMBER_ITEM(BilgeKeelMeanLength)
  VARNEL_NUMBER_ITEM(BilgeKeelMeanBaseWidth)
  VARNEL_NUMBER_ITEM(BilgeKeelMeanProjection)
  VARNEL_NUMBER_ITEM(BilgeKeelWettedSurface)
  VARNEL_COUNT_ITEM(TunnelThrusterCount)
  VARNEL_NUMBER_ITEM(TunnelThrusterDiameter)
  VARNEL_COUNT_ITEM(SonarDomeCount)  // only a negative count is an error
  VARNEL_NUMBER_ITEM(SonarDomeWettedSurface)
  VARNEL_COUNT_ITEM(MiscAppendageCount)
  VARNEL_NUMBER_ITEM(MiscAppendageDragArea)
  VARNEL_NUMBER_ITEM(MiscAppendageDragCoef)

  // ---- Forwarded to the linked hull ----
  // The hull records its own texts on its own stack; a count below 1 also
  // records "Appendage shaft count" here.
  int16_t PropulsorCountPerHull() const;
  void LetPropulsorCountPerHull(int16_t intValue);
  std::string PropulsorCountPerHullFormatted() const;
  std::string PropulsorCountPerHullFieldName() const { return FieldNameOf("Count:", 1); }
  double AngleShaftDeg() const;
  void LetAngleShaftDeg(double dblValue);
  std::string AngleShaftDegFieldName() const;
  // In the hull's propeller length unit.
  double PropellerDiameterMax(int32_t intUnitIndex = -1) const;
  void LetPropellerDiameterMax(double dblValue, int32_t intUnitIndex = -1);
  std::string PropellerDiameterMaxFieldName() const { return FieldNameOf("Max prop diameter:", 1); }

  // ---- File block (clsMVAppendageBlock.cpp) ----
  int32_t ReadFileBlock(clsMVFileJSON& file, JsonTablePtr parent = nullptr);
  int32_t WriteFileBlock(clsMVFileJSON& file, JsonTablePtr parent = nullptr);

  // ---- The open project's expansion settings ----
  // The rudder location of every appendage object, reference and overlay
  // sets included, is that of the open project. The project life cycle
  // names the object whenever it creates or opens a project; until then,
  // and after that object is released, the rudder location members raise
  // error 91.
  static void SetProjectITTC78Expansion(std::weak_ptr<clsMVITTC78Expansion> expansion);

  static const std::vector<std::string>& AppendageDefinitionFileValues();
  static const std::vector<std::string>& RudderTypeFileValues();
  static const std::vector<std::string>& SkegKeelTypeFileValues();

 private:
  using Number = NumberItem<clsMVAppendage>;
  using Count = CountItem<clsMVAppendage>;
  using Enum = EnumItem<clsMVAppendage>;
  using Item = std::variant<const Number*, const Count*, const Enum*>;

  // Every stored item in the order of the file block (clsMVAppendageItems.cpp).
  static const std::vector<Item>& BlockItems();

  void LetTCRatio(const Number& item, double dblValue);
  // The linked hull; raises error 91 when none is linked.
  clsMVHull& LinkedHull() const;
  static clsMVITTC78Expansion& ProjectITTC78Expansion();

  std::shared_ptr<clsMVWaterProperties> water_;
  std::shared_ptr<clsMVHull> hull_;

  int32_t appendageDefinition_ = kPercentage;
  double xAppendageFwdTr_ = 0;
  double zAppendageBelowWL_ = 0;
  double percentageHullDrag_ = 0;

  double shaftLength_ = 0;
  double shaftDiameter_ = 0;
  double shaftWettedSurface_ = 0;
  double shaftStrutBossingLength_ = 0;
  double shaftStrutBossingDiameter_ = 0;
  double shaftStrutBossingWettedSurface_ = 0;
  double shaftHullBossingLength_ = 0;
  double shaftHullBossingDiameter_ = 0;
  double shaftHullBossingWettedSurface_ = 0;

  int16_t strutCount_ = 0;
  double strutRootChord_ = 0;
  double strutTipChord_ = 0;
  double strutSpan_ = 0;
  double strutTCRatio_ = 0;
  double strutProjectedArea_ = 0;
  double strutWettedSurface_ = 0;
  double strutPalmDepth_ = 0;
  double strutPalmWidth_ = 0;

  int16_t rudderCount_ = 0;
  int32_t rudderType_ = kBalancedFoil;
  double rudderRootChord_ = 0;
  double rudderTipChord_ = 0;
  double rudderSpan_ = 0;
  double rudderTCRatio_ = 0;
  double rudderPlateThickness_ = 0;
  double rudderLESweepAngleDeg_ = 0;
  double rudderProjectedArea_ = 0;
  double rudderWettedSurface_ = 0;

  int16_t skegKeelCount_ = 0;
  int32_t skegKeelType_ = kSkeg;
  double skegMeanLength_ = 0;
  double skegMeanWidth_ = 0;
  double skegHeightAft_ = 0;
  double skegHeightMid_ = 0;
  double skegHeightFwd_ = 0;
  double keelRootChord_ = 0;
  double keelTipChord_ = 0;
  double keelSpan_ = 0;
  double keelTCRatio_ = 0;
  double keelLESweepAngleDeg_ = 0;
  double keelBulbLength_ = 0;
  double keelBulbDiameter_ = 0;
  double skegKeelProjectedArea_ = 0;
  double skegKeelWettedSurface_ = 0;

  int16_t stabilizerCount_ = 0;
  double stabilizerRootChord_ = 0;
  double stabilizerTipChord_ = 0;
  double stabilizerSpan_ = 0;
  double stabilizerTCRatio_ = 0;
  double stabilizerLESweepAngleDeg_ = 0;
  double stabilizerProjectedArea_ = 0;
  double stabilizerWettedSurface_ = 0;
  double stabilizerDynamicMultiplier_ = 0;

  int16_t bilgeKeelCount_ = 0;
  double bilgeKeelMeanLength_ = 0;
  double bilgeKeelMeanBaseWidth_ = 0;
  double bilgeKeelMeanProjection_ = 0;
  double bilgeKeelWettedSurface_ = 0;

  int16_t tunnelThrusterCount_ = 0;
  double tunnelThrusterDiameter_ = 0;

  int16_t sonarDomeCount_ = 0;
  double sonarDomeWettedSurface_ = 0;

  int16_t miscAppendageCount_ = 0;
  double miscAppendageDragArea_ = 0;
  double miscAppendageDragCoef_ = 0;

  static const Enum kAppendageDefinition;
  static const Number kXAppendageFwdTr;
  static const Number kZAppendageBelowWL;
  static const Number kPercentageHullDrag;
  static const Number kShaftLength;
  static const Number kShaftDiameter;
  static const Number kShaftWettedSurface;
  static const Number kShaftStrutBossingLength;
  static const Number kShaftStrutBossingDiameter;
  static const Number kShaftStrutBossingWettedSurface;
  static const Number kShaftHullBossingLength;
  static const Number kShaftHullBossingDiameter;
  static const Number kShaftHullBossingWettedSurface;
  static const Count kStrutCount;
  static const Number kStrutRootChord;
  static const Number kStrutTipChord;
  static const Number kStrutSpan;
  static const Number kStrutTCRatio;
  static const Number kStrutProjectedArea;
  static const Number kStrutWettedSurface;
  static const Number kStrutPalmDepth;
  static const Number kStrutPalmWidth;
  static const Count kRudderCount;
  static const Enum kRudderType;
  static const Number kRudderRootChord;
  static const Number kRudderTipChord;
  static const Number kRudderSpan;
  static const Number kRudderTCRatio;
  static const Number kRudderPlateThickness;
  static const Number kRudderLESweepAngleDeg;
  static const Number kRudderProjectedArea;
  static const Number kRudderWettedSurface;
  static const Count kSkegKeelCount;
  static const Enum kSkegKeelType;
  static const Number kSkegMeanLength;
  static const Number kSkegMeanWidth;
  static const Number kSkegHeightAft;
  static const Number kSkegHeightMid;
  static const Number kSkegHeightFwd;
  static const Number kKeelRootChord;
  static const Number kKeelTipChord;
  static const Number kKeelSpan;
  static const Number kKeelTCRatio;
  static const Number kKeelLESweepAngleDeg;
  static const Number kKeelBulbLength;
  static const Number kKeelBulbDiameter;
  static const Number kSkegKeelProjectedArea;
  static const Number kSkegKeelWettedSurface;
  static const Count kStabilizerCount;
  static const Number kStabilizerRootChord;
  static const Number kStabilizerTipChord;
  static const Number kStabilizerSpan;
  static const Number kStabilizerTCRatio;
  static const Number kStabilizerLESweepAngleDeg;
  static const Number kStabilizerProjectedArea;
  static const Number kStabilizerWettedSurface;
  static const Number kStabilizerDynamicMultiplier;
  static const Count kBilgeKeelCount;
  static const Number kBilgeKeelMeanLength;
  static const Number kBilgeKeelMeanBaseWidth;
  static const Number kBilgeKeelMeanProjection;
  static const Number kBilgeKeelWettedSurface;
  static const Count kTunnelThrusterCount;
  static const Number kTunnelThrusterDiameter;
  static const Count kSonarDomeCount;
  static const Number kSonarDomeWettedSurface;
  static const Count kMiscAppendageCount;
  static const Number kMiscAppendageDragArea;
  static const Number kMiscAppendageDragCoef;
};

}  // namespace varnel
