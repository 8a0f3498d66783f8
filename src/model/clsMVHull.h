// The hull form of the vessel as the user enters it, and what follows from
// it: the classic form coefficients and ratios, the effective planing values
// between the two planing-bottom stations, the shape coefficients, and the
// inverse estimators that turn a coefficient back into the dimension it
// implies. The block "Hull" of the project and ship object files.
//
// Every dimensional item is stored in the current unit of its quantity in
// the linked units object; angles are in degrees and never converted.
// Derived values are computed afresh whenever they are read; one that
// cannot be formed (an input zero or negative) is 0.
//
// The members are spread over files by purpose: clsMVHull.cpp (items),
// clsMVHullBlock.cpp (file block, copy, unit change), clsMVHullCoefficients.cpp
// (form coefficients), clsMVHullPlaning.cpp (effective planing values and
// shape coefficients), clsMVHullEstimators.cpp (inverse estimators).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dataobjects/DataObject.h"
#include "dataobjects/clsMVWaterProperties.h"
#include "files/dialect/clsMVFileJSON.h"

namespace varnel {

class clsMVHull : public DataObject {
 public:
  enum ConfigType : int32_t { kMonohull = 0, kCatamaran = 1 };
  enum HydrodynamicDataSet : int32_t { kUndefined = 0, kITTC78CT = 1, kPlaning = 2 };
  enum ChineTypes : int32_t { kRoundMultiple = 0, kSingleHard = 1 };
  enum PropulsorType : int32_t { kPropeller = 0, kSPP = 1, kWaterjet = 2, kHorizontalTow = 3 };
  enum LiftDeviceType : int32_t { kFlap = 0, kWedge = 1, kInterceptor = 2 };

  clsMVHull() = default;

  // ---- Whole object (clsMVHullBlock.cpp) ----
  // Re-expresses every dimensional item, held in the old units' indices, in
  // the current units of the linked units object (which already holds the
  // new system; the first argument is not used).
  void ConvertAllData(const clsMVUnits& unitsTo, const clsMVUnits& unitsFrom);
  // A copy with every item, sharing this hull's units and water; its error
  // stack is empty.
  std::shared_ptr<clsMVHull> CopyClass() const;
  // Takes every item of `source`, a copy of this hull made by CopyClass (so
  // its values are in the same units), into this object: its links stay, so
  // every object linked to this hull keeps its link. The error stack is
  // emptied, as a copy's is.
  void CopyValuesFrom(const clsMVHull& source);
  void SetLinkedClasses(std::shared_ptr<clsMVUnits> units,
                        std::shared_ptr<clsMVWaterProperties> water) {
    SetUnits(std::move(units));
    water_ = std::move(water);
  }
  const std::shared_ptr<clsMVWaterProperties>& WaterProperties() const { return water_; }

  // ---- Items: configuration, main dimensions, areas, centres ----
  VARNEL_ENUM_ITEM(HullConfigType)
  // The scope of the hull's data, read by the entry tables, the method
  // checks and the reports. The resistance prediction reads its own
  // clsMVITTC78Expansion::HullHydrodynamicType.
  VARNEL_ENUM_ITEM(HullHydrodynamicDataSet)
  VARNEL_ENUM_ITEM(ChineType)

  VARNEL_NUMBER_ITEM(Displacement)
  // Displacement over the water density; 0 when the density is not above 0.
  double DisplacementVolume(int32_t intUnitIndex = -1) const;
  std::string DisplacementVolumeSymbol() const { return "VOL"; }
  VARNEL_NUMBER_ITEM(LengthWL)
  VARNEL_SYMBOL(LengthWL)
  VARNEL_NUMBER_ITEM(XBulbNoseFwdTr)
  VARNEL_NUMBER_ITEM(BeamWLMax)
  VARNEL_SYMBOL(BeamWLMax)
  VARNEL_NUMBER_ITEM(DraftSubmergedMax)
  VARNEL_SYMBOL(DraftSubmergedMax)
  VARNEL_NUMBER_ITEM(DemihullSpacing)
  VARNEL_SYMBOL(DemihullSpacing)
  VARNEL_NUMBER_ITEM(WettedSurface)
  VARNEL_NUMBER_ITEM(AreaSectMax)
  VARNEL_SYMBOL(AreaSectMax)
  VARNEL_NUMBER_ITEM(AreaWaterplane)
  VARNEL_NUMBER_ITEM(XBuoyancyFwdTr)
  VARNEL_SYMBOL(XBuoyancyFwdTr)
  VARNEL_NUMBER_VALUE(ZBuoyancyBelowWL)
  VARNEL_NUMBER_ITEM(XAreaWaterplaneFwdTr)
  VARNEL_SYMBOL(XAreaWaterplaneFwdTr)
  VARNEL_NUMBER_ITEM(BulbAreaSect)
  VARNEL_SYMBOL(BulbAreaSect)
  VARNEL_NUMBER_ITEM(ZBulbAreaSectBelowWL)
  VARNEL_NUMBER_ITEM(AreaSectAtTr)
  VARNEL_SYMBOL(AreaSectAtTr)
  VARNEL_NUMBER_ITEM(BeamWLAtTr)
  VARNEL_SYMBOL(BeamWLAtTr)
  VARNEL_NUMBER_ITEM(ImmersionDraftAtTr)
  VARNEL_SYMBOL(ImmersionDraftAtTr)
  VARNEL_NUMBER_ITEM(AngleHalfEntDeg)
  VARNEL_SYMBOL(AngleHalfEntDeg)
  VARNEL_NUMBER_ITEM(BowShapeFactor)
  VARNEL_NUMBER_ITEM(SternShapeFactor)
  VARNEL_NUMBER_ITEM(RadiusLonglMetacenter)
  VARNEL_NUMBER_VALUE(WLReferenceXPositionFwdTr)
  VARNEL_NUMBER_FORMATTED(WLReferenceXPositionFwdTr)
  VARNEL_NUMBER_VALUE(WLReferenceZHeightAboveBL)
  VARNEL_NUMBER_FORMATTED(WLReferenceZHeightAboveBL)
  // Trim by the stern through the reference point (negative: by the bow).
  VARNEL_NUMBER_VALUE(WLReferenceTrimDeg)
  VARNEL_NUMBER_FORMATTED(WLReferenceTrimDeg)

  // ---- Items: planing bottom, centre of gravity, propulsor, devices ----
  VARNEL_NUMBER_ITEM(LengthProjPlaningBottom)
  VARNEL_SYMBOL(LengthProjPlaningBottom)
  VARNEL_NUMBER_ITEM(AreaProjPlaningBottom)
  VARNEL_SYMBOL(AreaProjPlaningBottom)
  VARNEL_NUMBER_ITEM(FwdStationXPositionFwdTr)
  VARNEL_NUMBER_ITEM(FwdStationChineBeam)
  VARNEL_NUMBER_ITEM(FwdStationAngleDeadriseDeg)
  VARNEL_NUMBER_ITEM(FwdStationZChineHeightBelowWL)
  VARNEL_NUMBER_ITEM(AftStationXPositionFwdTr)
  VARNEL_NUMBER_ITEM(AftStationChineBeam)
  VARNEL_NUMBER_ITEM(AftStationAngleDeadriseDeg)
  VARNEL_NUMBER_ITEM(AftStationZChineHeightBelowWL)
  VARNEL_NUMBER_ITEM(XGravityFwdTr)
  VARNEL_SYMBOL(XGravityFwdTr)
  VARNEL_NUMBER_ITEM(ZGravityBelowWL)
  VARNEL_NUMBER_ITEM(XPropulsorFwdTr)
  VARNEL_NUMBER_ITEM(ZPropulsorBelowWL)
  VARNEL_ENUM_ITEM(HullPropulsorType)
  // The stored warp; independent of CalcEffectiveChineWarpDeg.
  VARNEL_NUMBER_VALUE(EffectiveChineWarpDeg)
  VARNEL_COUNT_VALUE(TransomLiftDeviceCount)
  VARNEL_FIELDNAME(TransomLiftDeviceCount)
  VARNEL_ENUM_ITEM(TransomLiftDeviceType)
  VARNEL_NUMBER_VALUE(TransomLiftDeviceChordDepth)
  VARNEL_NUMBER_FORMATTED(TransomLiftDeviceChordDepth)
  // "Depth:" for an interceptor, else "Chord length:".
  std::string TransomLiftDeviceChordDepthFieldName() const;
  VARNEL_NUMBER_ITEM(TransomLiftDeviceSpan)
  VARNEL_NUMBER_ITEM(TransomLiftDeviceDeflectionDeg)
  VARNEL_NUMBER_VALUE(LengthOfAftRun)
  VARNEL_NUMBER_VALUE(VolumeOfAftRun)  // in the current length unit cubed
  VARNEL_NUMBER_VALUE(AreaWaterplaneOfAftRun)
  // The appendage and propulsion data forward their propulsor count, shaft
  // angle, largest propeller diameter and tunnel values here: each is held
  // once, in the hull.
  VARNEL_COUNT_VALUE(PropulsorCountPerHull)
  VARNEL_FIELDNAME(PropulsorCountPerHull)
  VARNEL_NUMBER_VALUE(AngleShaftDeg)
  VARNEL_FIELDNAME(AngleShaftDeg)
  // The text the shaft angle's range check records, when the angle fails
  // it; "" within the range. Records nothing.
  std::string AngleShaftDegRangeError() const;
  VARNEL_NUMBER_VALUE(PropellerDiameterMax)  // in the current PropLength unit
  VARNEL_FIELDNAME(PropellerDiameterMax)
  VARNEL_NUMBER_VALUE(PropellerTunnelEffectiveDiameter)
  VARNEL_FIELDNAME(PropellerTunnelEffectiveDiameter)
  std::string PropellerTunnelEffectiveDiameterFieldNameWithUnits() const;
  VARNEL_NUMBER_VALUE(PropellerTunnelRecessDepth)
  VARNEL_FIELDNAME(PropellerTunnelRecessDepth)
  std::string PropellerTunnelRecessDepthFieldNameWithUnits() const;

  // ---- Form coefficients (clsMVHullCoefficients.cpp) ----
  // Computed in feet, square feet and cubic feet. A value outside its
  // accepted range is returned and its item recorded on the error stack.
  double CoefBlock() const;
  std::string CoefBlockFormatted() const;
  std::string CoefBlockSymbol() const { return "CB"; }
  double CoefPrismatic() const;
  std::string CoefPrismaticSymbol() const { return "CP"; }
  double CoefVerticalPrismatic() const;
  std::string CoefVerticalPrismaticSymbol() const { return "CVP"; }
  double CoefAreaSectMax() const;
  std::string CoefAreaSectMaxFormatted() const;
  std::string CoefAreaSectMaxSymbol() const { return "CX"; }
  double CoefLwlBwlRatio() const;
  std::string CoefLwlBwlRatioFormatted() const;
  std::string CoefLwlBwlRatioSymbol() const { return "LWL/BWL"; }
  double CoefBwlTvolRatio() const;
  std::string CoefBwlTvolRatioFormatted() const;
  std::string CoefBwlTvolRatioSymbol() const { return "BWL/T"; }
  double CoefLwlTvolRatio() const;
  double CoefSLwlRatio() const;
  std::string CoefSLwlRatioFormatted() const;
  // 1.446 CP - 0.03 L/B; may come out negative from valid inputs.
  double CoefLambda() const;
  std::string CoefLambdaSymbol() const { return "Lambda"; }
  double CoefWaterplane() const;
  std::string CoefWaterplaneFormatted() const;
  std::string CoefWaterplaneSymbol() const { return "CWP"; }
  double CoefWettedSurfaceFroudeCWS() const;
  std::string CoefWettedSurfaceFroudeCWSFormatted() const;
  std::string CoefWettedSurfaceFroudeCWSSymbol() const { return "CWS"; }
  double CoefWettedSurfaceCS() const;
  std::string CoefWettedSurfaceCSFormatted() const;
  std::string CoefWettedSurfaceCSSymbol() const { return "CS"; }
  double CoefAtAxRatio() const;
  std::string CoefAtAxRatioFormatted() const;
  std::string CoefAtAxRatioSymbol() const { return "ATR/AX"; }
  // For the entry table and report: never records anything.
  double CoefAbtAxRatio() const;
  std::string CoefAbtAxRatioFormatted() const;
  std::string CoefAbtAxRatioSymbol() const { return "ABT/AX"; }
  double CoefBtBxRatio() const;
  std::string CoefBtBxRatioFormatted() const;
  double CoefTtTvolRatio() const;
  std::string CoefTtTvolRatioFormatted() const;
  double CoefLwlVol() const;
  std::string CoefLwlVolFormatted() const;
  std::string CoefLwlVolSymbol() const { return "CVOL"; }
  double CoefVolBwl() const;
  std::string CoefVolBwlFormatted() const;
  std::string CoefVolBwlSymbol() const { return "VOLB"; }
  double CoefVolBpx() const;
  std::string CoefVolBpxFormatted() const;
  std::string CoefVolBpxSymbol() const { return "VOLBp"; }
  double CoefLpVol() const;
  std::string CoefLpVolSymbol() const { return "CVOLp"; }
  double CoefLCBLwlRatio() const;
  std::string CoefLCBLwlRatioFormatted() const;
  double CoefLCFLwlRatio() const;
  std::string CoefLCFLwlRatioFormatted() const;
  double CoefLCGBpRatio() const;
  double CoefLCGLpRatio() const;
  std::string CoefLCGLpRatioFormatted() const;
  double CoefApVolRatio() const;
  double CoefLpApRatio() const;
  double CoefLpBpxRatio() const;
  std::string CoefLpBpxRatioSymbol() const { return "LP/BPX"; }
  // The bulb ratio for the method checks: records "ABT/AX ratio" outside 0..1.1.
  double CoefAbulbAxRatio() const;

  // ---- Effective planing values and shape coefficients (clsMVHullPlaning.cpp) ----
  // X and the result in the length unit intUnitIndex (-1: current). Without
  // an aft station (aft chine beam not above 0) the forward station serves
  // alone.
  double CalcEffectiveChineBeam(double dblXPositionFwdTr, int32_t intUnitIndex) const;
  std::string EffectiveChineBeamSymbol() const { return "BPX"; }
  double CalcEffectiveAngleDeadriseDeg(double dblXPositionFwdTr, int32_t intUnitIndex) const;
  std::string EffectiveAngleDeadriseSymbol() const { return "Deadrise"; }
  double CalcEffectiveZChineHeightBelowWL(double dblXPositionFwdTr, int32_t intUnitIndex) const;
  double CalcEffectiveChineWarpDeg() const;
  double CalcStaticEffectiveBaselineTrimAngleDeg() const;
  double CalcHarvaldBowCoef() const { return 3.0 * bowShapeFactor_; }
  double CalcHarvaldSternCoef() const { return 3.0 * sternShapeFactor_; }
  double CalcHoltropSternCoef() const { return 10.0 * sternShapeFactor_; }

  // ---- Inverse estimators (clsMVHullEstimators.cpp) ----
  // The dimension that gives the hull the coefficient or ratio, in the
  // current unit of the target item, rounded to 6 significant digits; 0 with
  // the estimator's item recorded when it cannot be formed. Nothing is stored.
  double GetDisplacementFromCb(double dblCB) const;
  double GetDisplacementFromCvol(double dblCvol) const;
  double GetWettedSurfaceFromCoefCS(double dblCoefCS) const;
  double GetBeamWLMaxFromLBRatio(double dblLbRatio) const;
  double GetDraftSubmergedMaxFromBTRatio(double dblBTratio) const;
  double GetDemihullSpacingFromSLRatio(double dblSLratio) const;
  double GetXBuoyancyFwdTrFromLCBLRatio(double dblLCBLRatio) const;
  double GetXWaterplaneFwdTrFromLCFLRatio(double dblLCFLRatio) const;
  double GetBulbAreaSectFromAbtAxRatio(double dblAbtAxRatio) const;
  double GetAreaSectAtTrFromAtAxRatio(double dblAtAxRatio) const;
  double GetMaxSectionAreaFromCx(double dblCX) const;
  double GetWaterplaneAreaFromCw(double dblCw) const;
  // The CS coefficient of a wetted surface given in the area unit
  // intUnitIndex (-1: current); not rounded.
  double GetCoefCSFromWettedSurface(double dblWettedSurface, int32_t intUnitIndex = -1) const;
  double GetXGravityFwdTrFromLCGLPRatio(double dblLCGLPRatio) const;

  // ---- File block (clsMVHullBlock.cpp) ----
  int32_t ReadFileBlock(clsMVFileJSON& file, JsonTablePtr parent = nullptr);
  int32_t WriteFileBlock(clsMVFileJSON& file, JsonTablePtr parent = nullptr);
  bool ReadFileBlockLegacy(const std::string&) { return false; }

  static const std::vector<std::string>& HullConfigTypeFileValues();
  static const std::vector<std::string>& HullHydrodynamicDataSetFileValues();
  static const std::vector<std::string>& ChineTypeFileValues();
  static const std::vector<std::string>& HullPropulsorTypeFileValues();
  static const std::vector<std::string>& TransomLiftDeviceTypeFileValues();

 private:
  clsMVHull(const clsMVHull&) = default;             // for CopyClass
  clsMVHull& operator=(const clsMVHull&) = default;  // for CopyValuesFrom

  using Number = NumberItem<clsMVHull>;
  using Count = CountItem<clsMVHull>;
  using Enum = EnumItem<clsMVHull>;
  struct BlockKeys;  // the key orders of the file block (clsMVHullBlock.cpp)

  // The linked units object, for the derived values.
  const clsMVUnits& U() const { return LinkedUnits(); }
  // The water density in kg/m3; raises 91 when no water is linked.
  double WaterDensityKgM3() const;
  // The accepted range of a coefficient: lo (excluded when loOpen) to hi.
  struct Accepted {
    double lo;
    bool loOpen;
    double hi;
  };
  // Whether `value`, rounded to 10 significant digits, lies in the range.
  static bool Inside(double value, Accepted range);
  // Records `item` when `value` is not Inside the range; returns the value
  // unrounded.
  double RecordOutside(double value, Accepted range, std::string_view item) const;
  // The dimension `rounded` (an estimate rounded to 6 significant digits
  // from coefficient `typed`) to store in `field`: when `typed` lies in
  // `range` but the coefficient the rounded dimension gives does not, the
  // nearest 6-digit value below it whose coefficient does.
  double KeptInside(double rounded, double typed, Accepted range, double clsMVHull::*field,
                    double (clsMVHull::*coefficient)() const) const;
  static const Accepted kUpTo1_1, kAbove0, k0To1_1, kUpTo1;

  std::shared_ptr<clsMVWaterProperties> water_;

  int32_t hullConfigType_ = kMonohull;
  int32_t hullHydrodynamicDataSet_ = kUndefined;
  int32_t chineType_ = kRoundMultiple;
  double displacement_ = 0;
  double lengthWL_ = 0;
  double beamWLMax_ = 0;
  double draftSubmergedMax_ = 0;
  double demihullSpacing_ = 0;
  double wettedSurface_ = 0;
  double areaSectMax_ = 0;
  double areaWaterplane_ = 0;
  double xBuoyancyFwdTr_ = 0;
  double zBuoyancyBelowWL_ = 0;
  double xAreaWaterplaneFwdTr_ = 0;
  double bulbAreaSect_ = 0;
  double zBulbAreaSectBelowWL_ = 0;
  double xBulbNoseFwdTr_ = 0;
  double areaSectAtTr_ = 0;
  double beamWLAtTr_ = 0;
  double immersionDraftAtTr_ = 0;
  double angleHalfEntDeg_ = 0;
  double bowShapeFactor_ = 0;
  double sternShapeFactor_ = 0;
  double lengthProjPlaningBottom_ = 0;
  double areaProjPlaningBottom_ = 0;
  double fwdStationXPositionFwdTr_ = 0;
  double fwdStationChineBeam_ = 0;
  double fwdStationAngleDeadriseDeg_ = 0;
  double fwdStationZChineHeightBelowWL_ = 0;
  double aftStationXPositionFwdTr_ = 0;
  double aftStationChineBeam_ = 0;
  double aftStationAngleDeadriseDeg_ = 0;
  double aftStationZChineHeightBelowWL_ = 0;
  double xGravityFwdTr_ = 0;
  double zGravityBelowWL_ = 0;
  double xPropulsorFwdTr_ = 0;
  double zPropulsorBelowWL_ = 0;
  double effectiveChineWarpDeg_ = 0;
  int16_t transomLiftDeviceCount_ = 0;
  int32_t transomLiftDeviceType_ = kFlap;
  double transomLiftDeviceChordDepth_ = 0;
  double transomLiftDeviceSpan_ = 0;
  double transomLiftDeviceDeflectionDeg_ = 0;
  int32_t hullPropulsorType_ = kPropeller;
  int16_t propulsorCountPerHull_ = 0;
  double angleShaftDeg_ = 0;
  double propellerDiameterMax_ = 0;
  double lengthOfAftRun_ = 0;
  double volumeOfAftRun_ = 0;
  double areaWaterplaneOfAftRun_ = 0;
  double radiusLonglMetacenter_ = 0;
  double wlReferenceXPositionFwdTr_ = 0;
  double wlReferenceZHeightAboveBL_ = 0;
  double wlReferenceTrimDeg_ = 0;  // reads 0 until first set
  double propellerTunnelEffectiveDiameter_ = 0;
  double propellerTunnelRecessDepth_ = 0;

  static const Enum kHullConfigType;
  static const Enum kHullHydrodynamicDataSet;
  static const Enum kChineType;
  static const Number kDisplacement;
  static const Number kLengthWL;
  static const Number kBeamWLMax;
  static const Number kDraftSubmergedMax;
  static const Number kDemihullSpacing;
  static const Number kWettedSurface;
  static const Number kAreaSectMax;
  static const Number kAreaWaterplane;
  static const Number kXBuoyancyFwdTr;
  static const Number kZBuoyancyBelowWL;
  static const Number kXAreaWaterplaneFwdTr;
  static const Number kBulbAreaSect;
  static const Number kZBulbAreaSectBelowWL;
  static const Number kXBulbNoseFwdTr;
  static const Number kAreaSectAtTr;
  static const Number kBeamWLAtTr;
  static const Number kImmersionDraftAtTr;
  static const Number kAngleHalfEntDeg;
  static const Number kBowShapeFactor;
  static const Number kSternShapeFactor;
  static const Number kLengthProjPlaningBottom;
  static const Number kAreaProjPlaningBottom;
  static const Number kFwdStationXPositionFwdTr;
  static const Number kFwdStationChineBeam;
  static const Number kFwdStationAngleDeadriseDeg;
  static const Number kFwdStationZChineHeightBelowWL;
  static const Number kAftStationXPositionFwdTr;
  static const Number kAftStationChineBeam;
  static const Number kAftStationAngleDeadriseDeg;
  static const Number kAftStationZChineHeightBelowWL;
  static const Number kXGravityFwdTr;
  static const Number kZGravityBelowWL;
  static const Number kXPropulsorFwdTr;
  static const Number kZPropulsorBelowWL;
  static const Number kEffectiveChineWarpDeg;
  static const Count kTransomLiftDeviceCount;
  static const Enum kTransomLiftDeviceType;
  static const Number kTransomLiftDeviceChordDepth;
  static const Number kTransomLiftDeviceSpan;
  static const Number kTransomLiftDeviceDeflectionDeg;
  static const Enum kHullPropulsorType;
  static const Count kPropulsorCountPerHull;
  static const Number kAngleShaftDeg;
  static const Number kPropellerDiameterMax;
  static const Number kLengthOfAftRun;
  static const Number kVolumeOfAftRun;
  static const Number kAreaWaterplaneOfAftRun;
  static const Number kRadiusLonglMetacenter;
  static const Number kWLReferenceXPositionFwdTr;
  static const Number kWLReferenceZHeightAboveBL;
  static const Number kWLReferenceTrimDeg;
  static const Number kPropellerTunnelEffectiveDiameter;
  static const Number kPropellerTunnelRecessDepth;
};

}  // namespace varnel
