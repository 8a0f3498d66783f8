// The settings of a project's propulsion analysis: the propulsor model, how
// the hull-propulsor interaction coefficients are obtained, the corrections,
// the analysis type, the controllable-pitch method and cavitation criterion,
// the drivetrain (gear ratio, efficiencies, rated and fixed engine RPM,
// engine RPM-rate limit), the added mass multiplier and rise of run, and
// which engine, waterjet and KT-KQ data sets are in use.
//
// Five hull values (propulsor count, shaft angle, largest propeller
// diameter, tunnel diameter and recess) are held once, in the linked hull;
// this object reads and writes them there.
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
#include "model/clsMVPropeller.h"

namespace varnel {

class clsMVEngine;
class clsMVWaterjet;

class clsMVPropulsion : public DataObject {
 public:
  enum PropulsorCalcTypeIndex : int32_t {
    kPropellerSeries = 0,
    kAlignedSeries = 1,
    kKTKQData = 2,
    kWaterjetData = 3,
  };
  enum InteractionEnabledIndex : int32_t { kOff = 0, kCalc = 1, kLock = 2, kEnter = 3 };
  enum AnalysisTypeIndex : int32_t {
    kAnalysisFreeRun = 0,
    kAnalysisTowing = 1,
    kAnalysisFixedEngineRPM = 2,
    kAnalysisAcceleration = 3,
    kAnalysisDefined = 4,
  };

  clsMVPropulsion() = default;

  // A copy holding copies of the linked units, hull, water and propeller
  // objects; its error stack is empty.
  std::shared_ptr<clsMVPropulsion> CopyClass() const;
  // Re-expresses the rated engine power; the hull converts its own values.
  void ConvertAllData(const clsMVUnits& unitsTo, const clsMVUnits& unitsFrom);
  void SetLinkedClasses(std::shared_ptr<clsMVUnits> units,
                        std::shared_ptr<clsMVWaterProperties> waterProperties,
                        std::shared_ptr<clsMVPropeller> propeller, std::shared_ptr<clsMVHull> hull);

  VARNEL_TEXT_ITEM(PropulsionInteractionDefinedSource)
  VARNEL_ENUM_ITEM(PropulsionInteractionEnabled)
  VARNEL_ENUM_ITEM(PropulsionInteractionTechnique)
  VARNEL_ENUM_ITEM(PropulsionInteractionMethod)
  VARNEL_TEXT_ITEM(PropulsionInteractionReferenceShip)
  VARNEL_ENUM_ITEM(ViscousScaleCorrEnabled)
  VARNEL_ENUM_VALUE(RoughnessEnabled)
  VARNEL_ENUM_ITEM(DuctedPropCorrEnabled)
  VARNEL_ENUM_ITEM(PropellerTunnelCorrEnabled)
  VARNEL_NUMBER_ITEM(AddedMassMult)
  VARNEL_NUMBER_VALUE(EngineLimitToRPMPerSec)
  VARNEL_NUMBER_FORMATTED(EngineLimitToRPMPerSec)
  std::string EngineLimitToRPMPerSecFieldName() const;
  VARNEL_ENUM_ITEM(EngineControlEnabled)
  VARNEL_ENUM_ITEM(CavCriteriaMethod)
  VARNEL_ENUM_ITEM(AnalysisTypeMethod)
  VARNEL_ENUM_ITEM(CPPMethod)
  VARNEL_NUMBER_ITEM(FixedEngineRPM)

  // The data sets in use: 0 none, any other value the project's own. The
  // labels take -1 for the current value and show the description of the
  // current project's data set, "Click to define..." while it has none.
  std::string EngineFileFieldName() const { return FieldNameOf("Engine data:", 1); }
  void LetEngineFileIndex(int32_t intIndex) { engineFileIndex_ = intIndex; }
  int32_t EngineFileIndex() const { return engineFileIndex_; }
  std::string EngineFileLabel(int32_t intIndex = -1) const;
  void LetWaterjetFileIndex(int32_t intIndex) { waterjetFileIndex_ = intIndex; }
  int32_t WaterjetFileIndex() const { return waterjetFileIndex_; }
  std::string WaterjetFileLabel(int32_t intIndex = -1) const;
  void LetKTKQFileIndex(int32_t intIndex) { ktkqFileIndex_ = intIndex; }
  int32_t KTKQFileIndex() const { return ktkqFileIndex_; }
  std::string KTKQFileLabel(int32_t intIndex = -1) const;

  VARNEL_ENUM_VALUE(ViscousScaleCorrMethod)
  VARNEL_NUMBER_ITEM(EngineRatedPower)
  VARNEL_NUMBER_ITEM(EngineRatedRPM)
  VARNEL_ENUM_ITEM(PropulsorCalcType)
  VARNEL_NUMBER_ITEM(AngleRiseOfRunDeg)
  VARNEL_NUMBER_ITEM(ShaftEfficiency)
  VARNEL_NUMBER_ITEM(GearEfficiency)
  VARNEL_NUMBER_ITEM(GearRatio)

  // ---- Held by the hull ----
  // Adds "Shaft count" here when below 1 (the hull adds its own text).
  int16_t PropulsorCountPerHull() const;
  void LetPropulsorCountPerHull(int16_t intValue);
  std::string PropulsorCountPerHullFieldName() const { return FieldNameOf("Count:", 1); }
  double AngleShaftDeg() const;
  void LetAngleShaftDeg(double dblValue);
  std::string AngleShaftDegFormatted() const;
  std::string AngleShaftDegFieldName() const;
  double PropellerDiameterMax(int32_t intUnitIndex = -1) const;
  void LetPropellerDiameterMax(double dblValue, int32_t intUnitIndex = -1);
  std::string PropellerDiameterMaxFormatted() const;
  std::string PropellerDiameterMaxFieldName() const { return FieldNameOf("Max prop diam:", 1); }
  std::string PropellerDiameterMaxFieldNameWithUnit() const;
  double PropellerTunnelEffectiveDiameter(int32_t intUnitIndex = -1) const;
  void LetPropellerTunnelEffectiveDiameter(double dblValue, int32_t intUnitIndex = -1);
  std::string PropellerTunnelEffectiveDiameterFormatted() const;
  std::string PropellerTunnelEffectiveDiameterFieldName() const {
    return FieldNameOf("Effective diam:", 2);
  }
  std::string PropellerTunnelEffectiveDiameterFieldNameWithUnits() const;
  double PropellerTunnelRecessDepth(int32_t intUnitIndex = -1) const;
  void LetPropellerTunnelRecessDepth(double dblValue, int32_t intUnitIndex = -1);
  std::string PropellerTunnelRecessDepthFormatted() const;
  std::string PropellerTunnelRecessDepthFieldName() const { return FieldNameOf("Recess depth:", 2); }
  std::string PropellerTunnelRecessDepthFieldNameWithUnits() const;

  // The "Propulsion" block. Reading also takes the older keys of the hull
  // values, for a hull that has none of its own.
  // The range of each number the object stores, in block order.
  static std::vector<NumberRange> NumberRanges() { return NumberRangesOf(BlockItems()); }

  int32_t ReadFileBlock(clsMVFileJSON& file, JsonTablePtr parent = nullptr);
  int32_t WriteFileBlock(clsMVFileJSON& file, JsonTablePtr parent = nullptr);

  const std::shared_ptr<clsMVHull>& Hull() const { return hull_; }
  void SetHull(std::shared_ptr<clsMVHull> hull) { hull_ = std::move(hull); }
  const std::shared_ptr<clsMVPropeller>& Propeller() const { return propeller_; }
  void SetPropeller(std::shared_ptr<clsMVPropeller> propeller) { propeller_ = std::move(propeller); }
  const std::shared_ptr<clsMVWaterProperties>& WaterProperties() const { return water_; }
  void SetWaterProperties(std::shared_ptr<clsMVWaterProperties> water) { water_ = std::move(water); }

  // The current project's engine, waterjet and KT-KQ propeller, whose
  // descriptions the data-set labels of every propulsion object show. The
  // project's object set installs them when it is made; none: no description.
  static void SetCurrentDataSets(std::shared_ptr<clsMVEngine> engine,
                                 std::shared_ptr<clsMVWaterjet> waterjet,
                                 std::shared_ptr<clsMVPropeller> ktkqPropeller);

 private:
  using BlockItem = std::variant<const EnumItem<clsMVPropulsion>*,
                                 const TextItem<clsMVPropulsion>*,
                                 const NumberItem<clsMVPropulsion>*>;
  // The stored items in the order of the written block.
  static const std::vector<BlockItem>& BlockItems();

  const clsMVHull& LinkedHull() const;
  clsMVHull& LinkedHull();

  std::shared_ptr<clsMVWaterProperties> water_;
  std::shared_ptr<clsMVPropeller> propeller_;
  std::shared_ptr<clsMVHull> hull_;
  int32_t propulsionInteractionEnabled_ = 0;
  int32_t propulsionInteractionTechnique_ = 0;
  int32_t propulsionInteractionMethod_ = 0;
  std::string propulsionInteractionReferenceShip_;
  int32_t viscousScaleCorrEnabled_ = 0;
  int32_t viscousScaleCorrMethod_ = 0;
  int32_t roughnessEnabled_ = 0;
  int32_t ductedPropCorrEnabled_ = 0;
  int32_t propellerTunnelCorrEnabled_ = 0;
  int32_t cavCriteriaMethod_ = 0;
  int32_t analysisTypeMethod_ = 0;
  double fixedEngineRPM_ = 0;
  int32_t cppMethod_ = 0;
  double addedMassMult_ = 1.0;
  int32_t engineControlEnabled_ = 0;
  double engineLimitToRPMPerSec_ = 0;
  int32_t propulsorCalcType_ = kPropellerSeries;
  double angleRiseOfRunDeg_ = 0;
  int32_t engineFileIndex_ = 0;
  int32_t waterjetFileIndex_ = 0;
  int32_t ktkqFileIndex_ = 0;
  double engineRatedRPM_ = 0;
  double engineRatedPower_ = 0;
  double gearEfficiency_ = 0;
  double gearRatio_ = 0;
  double shaftEfficiency_ = 0;
  std::string propulsionInteractionDefinedSource_ = "Manual";

  static const TextItem<clsMVPropulsion> kPropulsionInteractionDefinedSource;
  static const EnumItem<clsMVPropulsion> kPropulsionInteractionEnabled;
  static const EnumItem<clsMVPropulsion> kPropulsionInteractionTechnique;
  static const EnumItem<clsMVPropulsion> kPropulsionInteractionMethod;
  static const TextItem<clsMVPropulsion> kPropulsionInteractionReferenceShip;
  static const EnumItem<clsMVPropulsion> kViscousScaleCorrEnabled;
  static const EnumItem<clsMVPropulsion> kRoughnessEnabled;
  static const EnumItem<clsMVPropulsion> kDuctedPropCorrEnabled;
  static const EnumItem<clsMVPropulsion> kPropellerTunnelCorrEnabled;
  static const NumberItem<clsMVPropulsion> kAddedMassMult;
  static const NumberItem<clsMVPropulsion> kEngineLimitToRPMPerSec;
  static const EnumItem<clsMVPropulsion> kEngineControlEnabled;
  static const EnumItem<clsMVPropulsion> kCavCriteriaMethod;
  static const EnumItem<clsMVPropulsion> kAnalysisTypeMethod;
  static const EnumItem<clsMVPropulsion> kCPPMethod;
  static const NumberItem<clsMVPropulsion> kFixedEngineRPM;
  static const EnumItem<clsMVPropulsion> kEngineFileIndex;
  static const EnumItem<clsMVPropulsion> kWaterjetFileIndex;
  static const EnumItem<clsMVPropulsion> kKTKQFileIndex;
  static const EnumItem<clsMVPropulsion> kViscousScaleCorrMethod;
  static const NumberItem<clsMVPropulsion> kEngineRatedPower;
  static const NumberItem<clsMVPropulsion> kEngineRatedRPM;
  static const EnumItem<clsMVPropulsion> kPropulsorCalcType;
  static const NumberItem<clsMVPropulsion> kAngleRiseOfRunDeg;
  static const NumberItem<clsMVPropulsion> kShaftEfficiency;
  static const NumberItem<clsMVPropulsion> kGearEfficiency;
  static const NumberItem<clsMVPropulsion> kGearRatio;
};

// Whether the fixed engine RPM is one of the analysis's inputs: the
// analysis type "Fixed engine RPM", or a controllable-pitch propeller run
// by the CPP method "Fixed RPM".
inline bool FixedEngineRPMInUse(const clsMVPropulsion& propulsion,
                                const clsMVPropeller& propeller) {
  constexpr int32_t kCPPFixedRPM = 0;
  return propulsion.AnalysisTypeMethod() == clsMVPropulsion::kAnalysisFixedEngineRPM ||
         (propeller.PropellerType() == clsMVPropeller::kCPP &&
          propulsion.CPPMethod() == kCPPFixedRPM);
}

}  // namespace varnel
