// The table of results by speed: one record per speed point holding every
// result the resistance and propulsion predictions produce for it, with the
// members that read, write and show each result (value, display text,
// symbol, description), the speed cursor and design speed, the error stack,
// the unit conversion and the "SpeedPerformance" file block.
//
// Every result member takes a speed index first (-1: the record at the
// cursor SpeedIndex) and, for dimensional results, a unit index second (-1:
// the current unit, stored and returned unchanged; any other index converts,
// rounded to the units' significant digits). A speed index that addresses no
// record of 0 .. count - 1 raises the subscript-out-of-range error (9).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "dataobjects/clsMVWaterProperties.h"
#include "files/dialect/clsMVFileJSON.h"
#include "model/clsMVSpeedPerformanceRecord.h"

namespace varnel {

class BlockReader;

class clsMVSpeedPerformance : public DataObject {
 public:
  clsMVSpeedPerformance() = default;

  // A new table with the same count, cursor, design speed and records,
  // linked to copies of this table's units and water properties; its error
  // stack is empty. Raises error 91 when this table is not linked.
  std::shared_ptr<clsMVSpeedPerformance> CopyClass() const;
  // Re-expresses every dimensional result from the old units' indices into
  // the current units of the linked units object. All results are converted
  // before any is stored, so a failing conversion leaves the table unchanged.
  void ConvertAllData(const clsMVUnits& unitsTo, const clsMVUnits& unitsFrom);
  void SetLinkedClasses(std::shared_ptr<clsMVUnits> units,
                        std::shared_ptr<clsMVWaterProperties> waterProperties);

  const std::shared_ptr<clsMVWaterProperties>& WaterProperties() const { return water_; }
  void SetWaterProperties(std::shared_ptr<clsMVWaterProperties> water) { water_ = std::move(water); }

  // Number of speed points. LetCount keeps the records below the new count,
  // adds zeroed ones and, for a count below 1, releases them all; the design
  // speed index is then kept within the new list (DesignSpeedIndexWithin).
  int16_t count() const { return count_; }
  void LetCount(int16_t intCount);
  // The speed cursor stores any value.
  int16_t SpeedIndex() const { return speedIndex_; }
  void LetSpeedIndex(int16_t intIndex) { speedIndex_ = intIndex; }
  // The design speed index, always one the list can hold: the index given
  // is stored as DesignSpeedIndexWithin the present count.
  int16_t DesignSpeedIndex() const { return designSpeedIndex_; }
  void LetDesignSpeedIndex(int16_t intIndex);
  // The design speed index a list of `count` speeds can hold, the one rule
  // of the table, its file block and the speed entry: -1 (no design speed)
  // for an empty list; a list of speeds always has one: an index past the
  // end names the last speed, a negative one the first.
  static int16_t DesignSpeedIndexWithin(int16_t index, int16_t count);
  // Whether the list has a design speed (whether it holds a speed).
  bool HasDesignSpeed() const { return designSpeedIndex_ >= 0 && designSpeedIndex_ < count_; }

  // A whole record, read and written without conversion.
  const SpeedPerformanceRecord& Record(int16_t intSpeedIndex = -1) const {
    return RecordAt(intSpeedIndex);
  }
  void LetRecord(SpeedPerformanceRecord record, int16_t intSpeedIndex = -1) {
    RecordAt(intSpeedIndex) = std::move(record);
  }
  // A record to write in place, without conversion (see ResultColumns).
  SpeedPerformanceRecord& MutableRecord(int16_t intSpeedIndex = -1) {
    return RecordAt(intSpeedIndex);
  }

  // ---- resistance and interaction results ----
  // Speed is a validating read: a value not above 0 adds "Speed" to the
  // error stack (as do the Froude numbers with their texts).
  VARNEL_RESULT_DIM_SHOWN(Speed)
  VARNEL_RESULT(CoefReynoldsLength)
  VARNEL_RESULT_FORMATTED(CoefReynoldsLength)
  std::string CoefReynoldsLengthSymbol() const { return std::string(kCoefReynoldsLength.symbol); }
  // With the planing flag: the description by mean planing length.
  std::string CoefReynoldsLengthSymbolDescription(bool blnPlaning = false) const;
  VARNEL_RESULT_SHOWN(CoefFroudeVolume)
  VARNEL_RESULT_SHOWN(CoefFroudeLength)
  VARNEL_RESULT_SHOWN(CoefFroudeChineBeam)
  VARNEL_RESULT(CoefFroudeChineLength)
  VARNEL_RESULT(CoefPlaningLift)
  VARNEL_SYMBOL_DESCRIPTION(CoefPlaningLift)
  VARNEL_RESULT_SHOWN(CoefPlaningHumpSpeedMultiplier)
  VARNEL_RESULT(CoefPlaningLkeelLpRatio)
  // With the check-mark flag, " !" follows a ratio above 1 or one whose mean
  // and keel wetted lengths imply a negative chine length.
  std::string CoefPlaningLkeelLpRatioFormatted(int16_t intSpeedIndex = -1,
                                               bool blnCheckMarks = false) const;
  VARNEL_SYMBOL_DESCRIPTION(CoefPlaningLkeelLpRatio)
  VARNEL_RESULT_DIM(DragBareHullResiduary)
  VARNEL_RESULT_DIM_SHOWN(DragEquilibriumPlaning)
  VARNEL_RESULT_DIM(DragBareHullIndividual)
  VARNEL_RESULT_DIM_SHOWN(DragBareHull)
  VARNEL_RESULT_DIM_SHOWN(DragAppendages)
  VARNEL_RESULT_DIM_SHOWN(DragWind)
  VARNEL_RESULT_DIM_SHOWN(DragSeas)
  VARNEL_RESULT_DIM_SHOWN(DragChannel)
  VARNEL_RESULT_DIM_SHOWN(DragMargin)
  VARNEL_RESULT_DIM_SHOWN(DragTotal)
  VARNEL_RESULT_SHOWN(CoefDragBareHullFriction)
  VARNEL_RESULT(CoefDragBareHullViscous)
  VARNEL_SYMBOL_DESCRIPTION(CoefDragBareHullViscous)
  VARNEL_RESULT_SHOWN(CoefDragBareHullResiduary)
  VARNEL_RESULT_SHOWN(CoefDragBareHullRoughness)
  VARNEL_RESULT_SHOWN(CoefDragBareHullCorrAllowance)
  VARNEL_RESULT(CoefDragBareHullWavemakingTransverse)
  VARNEL_RESULT(CoefDragBareHullWavemakingDivergent)
  VARNEL_RESULT_SHOWN(CoefDragBareHull)
  VARNEL_RESULT_DIM(PowerEffectiveTotal)
  VARNEL_RESULT_FORMATTED(PowerEffectiveTotal)
  std::string PowerEffectiveTotalSymbol() const { return std::string(kPowerEffectiveTotal.symbol); }
  // With the vessel flag: "Total vessel effective power".
  std::string PowerEffectiveTotalSymbolDescription(bool blnVessel = false) const;
  VARNEL_RESULT_DIM(EffectiveChineBeam)
  VARNEL_RESULT(EffectiveAngleDeadriseDeg)
  VARNEL_RESULT_SHOWN(DynamicTrimDeg)
  VARNEL_RESULT_DIM(DynamicZGravityBelowWL)
  VARNEL_SYMBOL_DESCRIPTION(DynamicZGravityBelowWL)
  VARNEL_RESULT_CODE(PlaningDynamicStability)
  VARNEL_RESULT_DIM(LengthWettedKeel)
  VARNEL_RESULT_DIM(LengthWettedMean)
  VARNEL_RESULT_DIM(PressureAverageBottom)
  std::string ParameterTest(int16_t intSpeedIndex = -1) const;
  void LetParameterTest(std::string strValue, int16_t intSpeedIndex = -1);
  VARNEL_RESULT_CODE(DragBareHullSpeedCheck)
  VARNEL_RESULT_SHOWN(CoefDragBareHullTelfer)
  VARNEL_RESULT_SHOWN(CoefDragBareHullResiduaryTelfer)
  VARNEL_RESULT_SHOWN(CoefDragBareHullWeightRatio)
  VARNEL_RESULT_SHOWN(CoefDragBareHullResiduaryAlignmentMultiplier)
  VARNEL_RESULT_SHOWN(WakeFraction)
  VARNEL_RESULT_SHOWN(WakeFractionAlignmentMultiplier)
  VARNEL_RESULT_CODE(HullPropulsorInteractionSpeedCheck)
  VARNEL_RESULT_SHOWN(ThrustDeduction)
  VARNEL_RESULT_SHOWN(ThrustDeductionAlignmentMultiplier)
  VARNEL_RESULT_SHOWN(RelRotEfficiency)
  VARNEL_RESULT_SHOWN(RelRotEfficiencyAlignmentMultiplier)
  VARNEL_RESULT_SHOWN(PropulsorEfficiency)
  VARNEL_RESULT_DIM_SHOWN(PowerEffectiveBareHull)

  // ---- propulsion, cavitation, engine and acceleration results ----
  VARNEL_RESULT(QuasiPropulsiveEfficiency)
  VARNEL_RESULT(OverallPropulsiveEfficiency)
  VARNEL_RESULT_FORMATTED(OverallPropulsiveEfficiency)
  std::string OverallPropulsiveEfficiencySymbol() const {
    return std::string(kOverallPropulsiveEfficiency.symbol);
  }
  // Composed from the symbols of the total effective and shaft powers.
  std::string OverallPropulsiveEfficiencySymbolDescription() const;
  VARNEL_RESULT_SHOWN(EngineRPM)
  VARNEL_RESULT_SHOWN(PropulsorRPM)
  VARNEL_RESULT_DIM_SHOWN(PowerBrakePerProp)
  VARNEL_RESULT_DIM_SHOWN(PowerShaftPerProp)
  VARNEL_RESULT_DIM_SHOWN(PowerDeliveredPerProp)
  VARNEL_RESULT_DIM_SHOWN(PowerBrakeTotal)
  VARNEL_RESULT_DIM_SHOWN(PowerShaftTotal)
  VARNEL_RESULT_DIM_SHOWN(CPMeanPitch)
  VARNEL_RESULT(CoefPropulsorJ)
  VARNEL_RESULT_FORMATTED(CoefPropulsorJ)
  // "JH" and "KTH" (horizontal components) when the flag is set.
  std::string CoefPropulsorJSymbol(bool blnHorizontal = false) const;
  std::string CoefPropulsorJSymbolDescription() const {
    return std::string(kCoefPropulsorJ.description);
  }
  VARNEL_RESULT(CoefPropulsorKT)
  VARNEL_RESULT_FORMATTED(CoefPropulsorKT)
  std::string CoefPropulsorKTSymbol(bool blnHorizontal = false) const;
  std::string CoefPropulsorKTSymbolDescription() const {
    return std::string(kCoefPropulsorKT.description);
  }
  VARNEL_RESULT_SHOWN(CoefPropulsorKQ)
  VARNEL_RESULT_SHOWN(CoefPropulsorKTN)
  // The loading coefficients show 5 significant digits in general form.
  VARNEL_RESULT(CoefPropulsorKTJ2)
  std::string CoefPropulsorKTJ2Formatted(int16_t intSpeedIndex = -1) const;
  VARNEL_SYMBOL_DESCRIPTION(CoefPropulsorKTJ2)
  VARNEL_RESULT(CoefPropulsorKQJ3)
  std::string CoefPropulsorKQJ3Formatted(int16_t intSpeedIndex = -1) const;
  VARNEL_SYMBOL_DESCRIPTION(CoefPropulsorKQJ3)
  VARNEL_RESULT(CoefPropulsorCTH)
  std::string CoefPropulsorCTHFormatted(int16_t intSpeedIndex = -1) const;
  VARNEL_SYMBOL_DESCRIPTION(CoefPropulsorCTH)
  VARNEL_RESULT(CoefPropulsorCP)
  std::string CoefPropulsorCPFormatted(int16_t intSpeedIndex = -1) const;
  VARNEL_SYMBOL_DESCRIPTION(CoefPropulsorCP)
  VARNEL_RESULT_DIM_SHOWN(PropulsorThrust)
  VARNEL_RESULT_DIM_SHOWN(TotalDeliveredThrust)
  VARNEL_RESULT_DIM_SHOWN(TotalNetTowpull)
  VARNEL_RESULT_DIM_SHOWN(PropulsorTorque)
  VARNEL_RESULT_SHOWN(SigmaV)
  // A computed cavitation number is never 0; these two are not kept in the
  // project file, so 0 is a value the results do not hold: the text is "---".
  VARNEL_RESULT(SigmaN)
  std::string SigmaNFormatted(int16_t intSpeedIndex = -1) const;
  VARNEL_SYMBOL_DESCRIPTION(SigmaN)
  VARNEL_RESULT(Sigma07R)
  std::string Sigma07RFormatted(int16_t intSpeedIndex = -1) const;
  VARNEL_SYMBOL_DESCRIPTION(Sigma07R)
  // The cavitation criteria: with the check-mark flag, " !!" follows a
  // failed check and " !" an uncertain one. The unit index converts the
  // number; the pattern stays the quantity's.
  VARNEL_RESULT_DIM(MinPitchFaceCav)
  std::string MinPitchFaceCavFormatted(int16_t intSpeedIndex = -1, int32_t intUnitIndex = -1,
                                       bool blnCheckMarks = false) const;
  VARNEL_SYMBOL_DESCRIPTION(MinPitchFaceCav)
  VARNEL_RESULT_DIM(TipSpeed)
  std::string TipSpeedFormatted(int16_t intSpeedIndex = -1, int32_t intUnitIndex = -1,
                                bool blnCheckMarks = false) const;
  VARNEL_SYMBOL_DESCRIPTION(TipSpeed)
  VARNEL_RESULT_DIM(MeanBladePressure)
  std::string MeanBladePressureFormatted(int16_t intSpeedIndex = -1, int32_t intUnitIndex = -1,
                                         bool blnCheckMarks = false) const;
  VARNEL_SYMBOL_DESCRIPTION(MeanBladePressure)
  VARNEL_RESULT(RecommendedEAR)
  std::string RecommendedEARFormatted(int16_t intSpeedIndex = -1, bool blnCheckMarks = false) const;
  VARNEL_SYMBOL_DESCRIPTION(RecommendedEAR)
  // Below 2 percent the text is "---"; with the flag, " !!!" marks an
  // indicated propeller breakdown, else the check's marks follow.
  VARNEL_RESULT(PercentCavAverage)
  std::string PercentCavAverageFormatted(int16_t intSpeedIndex = -1,
                                         bool blnCheckMarks = false) const;
  VARNEL_SYMBOL_DESCRIPTION(PercentCavAverage)
  // Below 2 percent the text is "---"; peak cavitation has no check.
  VARNEL_RESULT(PercentCavPeak)
  std::string PercentCavPeakFormatted(int16_t intSpeedIndex = -1,
                                      bool blnCheckMarks = false) const;
  VARNEL_SYMBOL_DESCRIPTION(PercentCavPeak)
  VARNEL_RESULT_SHOWN(CoefPropulsorReynolds)
  VARNEL_RESULT_DIM_SHOWN(FuelRatePerEngine)
  // Above 1000 the text is "---".
  VARNEL_RESULT(TransportFactor)
  std::string TransportFactorFormatted(int16_t intSpeedIndex = -1) const;
  VARNEL_SYMBOL_DESCRIPTION(TransportFactor)
  VARNEL_RESULT_SHOWN(PercentEngineLoadFactor)
  VARNEL_RESULT_SHOWN(AccelGravities)
  VARNEL_RESULT_SHOWN(AccelTimeSecs)
  VARNEL_RESULT_DIM_SHOWN(AccelDistance)

  // Check codes: the position of the code's value string in its list.
  VARNEL_RESULT_CODE(PropellerBreakdownCheck)
  VARNEL_RESULT_CODE(NozzleBreakdownCheck)
  VARNEL_RESULT_CODE(TipSpeedCheck)
  VARNEL_RESULT_CODE(PercentCavAverageCheck)
  VARNEL_RESULT_CODE(RecommendedEARCheck)
  VARNEL_RESULT_CODE(MeanBladePressureCheck)
  VARNEL_RESULT_CODE(MinPitchFaceCavCheck)

  // Sets the bare-hull coefficients and drags, the planing attitude results
  // and the alignment multipliers to 0 at every speed.
  void ZeroBareHullPropertiesArrays();
  // Sets the fuel rate and engine load to 0 at every speed.
  void ZeroEnginePropertiesArrays();

  // Empties this table's error stack, then that of the linked water
  // properties (error 91 when none is linked).
  void ClearErrorStack();

  // ---- "SpeedPerformance" block ----
  // Mode 0: the full block of the project file; any other mode the reduced
  // block of the ship object file. Result 1 when the file object's error
  // list is empty at the end, else 0.
  int32_t ReadFileBlock(clsMVFileJSON& file, JsonTablePtr parent = nullptr, int32_t mode = 0);
  int32_t WriteFileBlock(clsMVFileJSON& file, JsonTablePtr parent = nullptr,
                         int32_t mode = 0) const;
  bool ReadFileBlockLegacy(const std::string&) { return false; }

  // The value strings of the check codes, by code.
  static const std::vector<std::string>& SpeedCheckValues();      // BelowRange, OK, AboveRange
  static const std::vector<std::string>& BreakdownCheckValues();  // OK, Indicated
  static const std::vector<std::string>& StatusCheckValues();     // OK, Uncertain, Fail, Missing

  // Every number of a record in declared order, and every whole number.
  static std::span<const ResultItem* const> NumberItems();
  static std::span<const CodeItem* const> CodeItems();

 private:
  // The record a speed index addresses; raises error 9 outside 0 .. count - 1.
  const SpeedPerformanceRecord& RecordAt(int16_t intSpeedIndex) const;
  SpeedPerformanceRecord& RecordAt(int16_t intSpeedIndex);
  // Sizes the records to a count of 1 or more, keeping those below the
  // stored count.
  void ResizeRecords(int16_t intCount);
  // Reads "Count" and "DesignSpeedIndex" and sizes the records to the count.
  void ReadCountAndDesignSpeed(BlockReader& block);

  std::shared_ptr<clsMVWaterProperties> water_;
  int16_t count_ = 0;
  int16_t speedIndex_ = 0;
  int16_t designSpeedIndex_ = -1;  // none while the list is empty
  std::vector<SpeedPerformanceRecord> records_;
};

}  // namespace varnel
