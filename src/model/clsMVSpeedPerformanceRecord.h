// One record of the results table: every result the predictions produce for
// one speed point, in declared order, and the macros that give each result
// its member family in clsMVSpeedPerformance.
//
// Dimensional results are held in the unit the table's linked units object
// currently selects for their quantity; the item descriptors (clsMVSpeedPerformance
// k<Name>) say which quantity that is.
#pragma once

#include <cstdint>
#include <string>

#include "dataobjects/DataObject.h"

namespace varnel {

struct SpeedPerformanceRecord {
  double Speed = 0;
  double CoefReynoldsLength = 0;
  double CoefFroudeVolume = 0;
  double CoefFroudeLength = 0;
  double CoefFroudeChineBeam = 0;
  double CoefFroudeChineLength = 0;
  double CoefDragBareHullFriction = 0;
  double CoefDragBareHullViscous = 0;
  double CoefDragBareHullResiduary = 0;
  double CoefDragBareHullRoughness = 0;
  double CoefDragBareHullCorrAllowance = 0;
  double CoefDragBareHull = 0;
  double CoefDragBareHullWavemakingTransverse = 0;
  double CoefDragBareHullWavemakingDivergent = 0;
  double CoefDragBareHullResiduaryTelfer = 0;
  double CoefDragBareHullTelfer = 0;
  double CoefDragBareHullWeightRatio = 0;
  double DragBareHullResiduary = 0;
  double DragBareHullIndividual = 0;
  double DragBareHull = 0;
  double DragAppendages = 0;
  double DragWind = 0;
  double DragEquilibriumPlaning = 0;
  double DragSeas = 0;
  double DragChannel = 0;
  double DragMargin = 0;
  double DragTotal = 0;
  int32_t DragBareHullSpeedCheck = 0;
  double WakeFraction = 0;
  double ThrustDeduction = 0;
  double RelRotEfficiency = 0;
  int32_t HullPropulsorInteractionSpeedCheck = 0;
  double EngineRPM = 0;
  double PropulsorRPM = 0;
  double CPMeanPitch = 0;
  double CoefPropulsorReynolds = 0;
  double CoefPropulsorJ = 0;
  double CoefPropulsorKT = 0;
  double CoefPropulsorKQ = 0;
  double CoefPropulsorKTN = 0;
  double CoefPropulsorKTJ2 = 0;
  double CoefPropulsorKQJ3 = 0;
  double CoefPropulsorCTH = 0;
  double CoefPropulsorCP = 0;
  double PropulsorEfficiency = 0;
  double QuasiPropulsiveEfficiency = 0;
  double OverallPropulsiveEfficiency = 0;
  double PropulsorThrust = 0;
  double TotalDeliveredThrust = 0;
  double TotalNetTowpull = 0;
  double PropulsorTorque = 0;
  double PowerEffectiveBareHull = 0;
  double PowerEffectiveTotal = 0;
  double PowerBrakePerProp = 0;
  double PowerShaftPerProp = 0;
  double PowerDeliveredPerProp = 0;
  double PowerBrakeTotal = 0;
  double PowerShaftTotal = 0;
  double FuelRatePerEngine = 0;
  double TransportFactor = 0;
  double PercentEngineLoadFactor = 0;
  double SigmaV = 0;
  double SigmaN = 0;
  double Sigma07R = 0;
  double MinPitchFaceCav = 0;
  double TipSpeed = 0;
  double MeanBladePressure = 0;
  double RecommendedEAR = 0;
  double PercentCavAverage = 0;
  double PercentCavPeak = 0;
  double AccelGravities = 0;
  double AccelTimeSecs = 0;
  double AccelDistance = 0;
  double EffectiveChineBeam = 0;
  double EffectiveAngleDeadriseDeg = 0;
  double DynamicTrimDeg = 0;
  double DynamicZGravityBelowWL = 0;
  int32_t PlaningDynamicStability = 0;
  double LengthWettedKeel = 0;
  double LengthWettedMean = 0;
  double PressureAverageBottom = 0;
  double CoefPlaningLift = 0;
  double CoefPlaningHumpSpeedMultiplier = 0;
  double CoefPlaningLkeelLpRatio = 0;
  std::string ParameterTest;
  int32_t PropellerBreakdownCheck = 0;
  int32_t NozzleBreakdownCheck = 0;
  int32_t TipSpeedCheck = 0;
  int32_t PercentCavAverageCheck = 0;
  int32_t RecommendedEARCheck = 0;
  int32_t MeanBladePressureCheck = 0;
  int32_t MinPitchFaceCavCheck = 0;
  double CoefDragBareHullResiduaryAlignmentMultiplier = 0;
  double WakeFractionAlignmentMultiplier = 0;
  double ThrustDeductionAlignmentMultiplier = 0;
  double RelRotEfficiencyAlignmentMultiplier = 0;

  bool operator==(const SpeedPerformanceRecord&) const = default;
};

using ResultItem = NumberItem<SpeedPerformanceRecord>;
// A whole-number result. Check codes carry their value-string list as both
// labels and file values; a result without a list is stored as a number.
using CodeItem = EnumItem<SpeedPerformanceRecord>;

// ---- member families of the results ----
// Each macro declares the descriptor k<Name> (defined in
// clsMVSpeedPerformanceItems.cpp) and the members reading it. A speed index
// of -1 addresses the record at the cursor (SpeedIndex); a unit index of -1
// the current unit. Any other speed index outside the records raises the
// subscript-out-of-range error.

// A result without a unit: Name(speed), LetName(value, speed).
#define VARNEL_RESULT(Name)                                                           \
  static const ::varnel::ResultItem k##Name;                                          \
  double Name(int16_t intSpeedIndex = -1) const {                                     \
    return GetItem(RecordAt(intSpeedIndex), k##Name);                                 \
  }                                                                                   \
  void Let##Name(double dblValue, int16_t intSpeedIndex = -1) {                       \
    LetItem(RecordAt(intSpeedIndex), k##Name, dblValue);                              \
  }

// A dimensional result: Name(speed, unit), LetName(value, speed, unit).
#define VARNEL_RESULT_DIM(Name)                                                       \
  static const ::varnel::ResultItem k##Name;                                          \
  double Name(int16_t intSpeedIndex = -1, int32_t intUnitIndex = -1) const {          \
    return GetItem(RecordAt(intSpeedIndex), k##Name, intUnitIndex);                   \
  }                                                                                   \
  void Let##Name(double dblValue, int16_t intSpeedIndex = -1, int32_t intUnitIndex = -1) { \
    LetItem(RecordAt(intSpeedIndex), k##Name, dblValue, intUnitIndex);               \
  }

// The display text in the current unit, by the descriptor's fixed format or else the
// quantity's format: NameFormatted(speed).
#define VARNEL_RESULT_FORMATTED(Name)                                                 \
  std::string Name##Formatted(int16_t intSpeedIndex = -1) const {                     \
    return FormattedItem(RecordAt(intSpeedIndex), k##Name);                           \
  }

// Value, display text, symbol and description.
#define VARNEL_RESULT_SHOWN(Name)                                                     \
  VARNEL_RESULT(Name)                                                                 \
  VARNEL_RESULT_FORMATTED(Name)                                                       \
  VARNEL_SYMBOL_DESCRIPTION(Name)

#define VARNEL_RESULT_DIM_SHOWN(Name)                                                 \
  VARNEL_RESULT_DIM(Name)                                                             \
  VARNEL_RESULT_FORMATTED(Name)                                                       \
  VARNEL_SYMBOL_DESCRIPTION(Name)

// A whole-number result or check code: Name(speed), LetName(code, speed).
// Codes are stored as given, also outside their list.
#define VARNEL_RESULT_CODE(Name)                                                      \
  static const ::varnel::CodeItem k##Name;                                            \
  int32_t Name(int16_t intSpeedIndex = -1) const {                                    \
    return RecordAt(intSpeedIndex).*k##Name.field;                                    \
  }                                                                                   \
  void Let##Name(int32_t intValue, int16_t intSpeedIndex = -1) {                      \
    RecordAt(intSpeedIndex).*k##Name.field = intValue;                                \
  }

}  // namespace varnel
