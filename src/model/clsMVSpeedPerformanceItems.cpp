// The descriptors of the results (file key, unit quantity, validating read, display
// pattern, symbol, description) and the display members that depart from
// the pattern.
#include <array>

#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "model/clsMVSpeedPerformance.h"

namespace varnel {

// The key is the field's name.
#define VARNEL_RESULT_DEF(Name, ...)                                            \
  const ResultItem clsMVSpeedPerformance::k##Name {                              \
    .field = &SpeedPerformanceRecord::Name, .key = #Name __VA_OPT__(, ) __VA_ARGS__ \
  }

#define VARNEL_CODE_DEF(Name, values)                                           \
  const CodeItem clsMVSpeedPerformance::k##Name {                                \
    .field = &SpeedPerformanceRecord::Name, .key = #Name, .labels = values,      \
    .fileValues = values                                                         \
  }

const std::vector<std::string>& clsMVSpeedPerformance::SpeedCheckValues() {
  static const std::vector<std::string> values{"BelowRange", "OK", "AboveRange"};
  return values;
}

const std::vector<std::string>& clsMVSpeedPerformance::BreakdownCheckValues() {
  static const std::vector<std::string> values{"OK", "Indicated"};
  return values;
}

const std::vector<std::string>& clsMVSpeedPerformance::StatusCheckValues() {
  static const std::vector<std::string> values{"OK", "Uncertain", "Fail", "Missing"};
  return values;
}

// ---- resistance and interaction results ----
VARNEL_RESULT_DEF(Speed, .dim = Dim::Speed, .check = Check::Positive, .errorText = "Speed",
                   .symbol = "SPEED", .description = "Vessel speed");
VARNEL_RESULT_DEF(CoefReynoldsLength, .format = "0.00e-0", .symbol = "RN",
                   .description = "Reynolds number [LWL]");
VARNEL_RESULT_DEF(CoefFroudeVolume, .check = Check::Positive, .errorText = "Froude number [VOL]",
                   .format = "0.000", .symbol = "FV", .description = "Froude number [VOL]");
VARNEL_RESULT_DEF(CoefFroudeLength, .check = Check::Positive, .errorText = "Froude number [LWL]",
                   .format = "0.000", .symbol = "FN", .description = "Froude number [LWL]");
VARNEL_RESULT_DEF(CoefFroudeChineBeam, .check = Check::Positive,
                   .errorText = "Froude number [BP]", .format = "0.000", .symbol = "FNB",
                   .description = "Froude number [BPX] by effective chine beam");
VARNEL_RESULT_DEF(CoefFroudeChineLength, .check = Check::Positive,
                   .errorText = "Froude number [LP]");
VARNEL_RESULT_DEF(CoefPlaningLift, .symbol = "LIFT",
                   .description = "Hydrodynamic planing lift coefficient");
VARNEL_RESULT_DEF(CoefPlaningHumpSpeedMultiplier, .format = "0.000", .symbol = "HUMP",
                   .description = "Blount (M factor) hump-speed multiplier");
VARNEL_RESULT_DEF(CoefPlaningLkeelLpRatio, .format = "0.000", .symbol = "LK/LP",
                   .description = "Predicted wetted keel vs chine length ratio");
VARNEL_RESULT_DEF(DragBareHullResiduary, .dim = Dim::Force);
VARNEL_RESULT_DEF(DragEquilibriumPlaning, .dim = Dim::Force, .symbol = "REQL",
                   .description = "Equilibrium planing resistance");
VARNEL_RESULT_DEF(DragBareHullIndividual, .dim = Dim::Force);
VARNEL_RESULT_DEF(DragBareHull, .dim = Dim::Force, .symbol = "RBARE",
                   .description = "Bare-hull resistance");
VARNEL_RESULT_DEF(DragAppendages, .dim = Dim::Force, .symbol = "RAPP",
                   .description = "Additional appendage resistance");
VARNEL_RESULT_DEF(DragWind, .dim = Dim::Force, .symbol = "RWIND",
                   .description = "Additional wind resistance");
VARNEL_RESULT_DEF(DragSeas, .dim = Dim::Force, .symbol = "RSEAS",
                   .description = "Additional sea-state resistance");
VARNEL_RESULT_DEF(DragChannel, .dim = Dim::Force, .symbol = "RCHAN",
                   .description = "Additional shallow/channel resistance");
VARNEL_RESULT_DEF(DragMargin, .dim = Dim::Force, .symbol = "RMARGIN",
                   .description = "Resistance margin");
VARNEL_RESULT_DEF(DragTotal, .dim = Dim::Force, .symbol = "RTOTAL",
                   .description = "Total vessel resistance");
VARNEL_RESULT_DEF(CoefDragBareHullFriction, .format = "0.000000", .symbol = "CF",
                   .description = "Frictional resistance coefficient");
VARNEL_RESULT_DEF(CoefDragBareHullViscous, .symbol = "CV",
                   .description = "Viscous resistance coefficient");
VARNEL_RESULT_DEF(CoefDragBareHullResiduary, .format = "0.000000", .symbol = "CR",
                   .description = "Residuary resistance coefficient");
VARNEL_RESULT_DEF(CoefDragBareHullRoughness, .format = "0.000000", .symbol = "dCF",
                   .description = "Added frictional resistance coefficient for roughness");
VARNEL_RESULT_DEF(CoefDragBareHullCorrAllowance, .format = "0.000000", .symbol = "CA",
                   .description = "Correlation allowance [dynamic]");
VARNEL_RESULT_DEF(CoefDragBareHullWavemakingTransverse);
VARNEL_RESULT_DEF(CoefDragBareHullWavemakingDivergent);
VARNEL_RESULT_DEF(CoefDragBareHull, .format = "0.000000", .symbol = "CT",
                   .description = "Total bare-hull resistance coefficient");
VARNEL_RESULT_DEF(PowerEffectiveTotal, .dim = Dim::Power, .symbol = "PETOTAL",
                   .description = "Total effective power");
VARNEL_RESULT_DEF(EffectiveChineBeam, .dim = Dim::Length);
VARNEL_RESULT_DEF(EffectiveAngleDeadriseDeg);
VARNEL_RESULT_DEF(DynamicTrimDeg, .format = "0.00", .symbol = "TRIM",
                   .description = "Dynamic trim angle");
VARNEL_RESULT_DEF(DynamicZGravityBelowWL, .dim = Dim::Length, .symbol = "ZCG",
                   .description = "Change in Z gravity from static value");
VARNEL_CODE_DEF(PlaningDynamicStability, nullptr);
VARNEL_RESULT_DEF(LengthWettedKeel, .dim = Dim::Length);
VARNEL_RESULT_DEF(LengthWettedMean, .dim = Dim::Length);
VARNEL_RESULT_DEF(PressureAverageBottom, .dim = Dim::Pressure);
VARNEL_CODE_DEF(DragBareHullSpeedCheck, &SpeedCheckValues());
VARNEL_RESULT_DEF(CoefDragBareHullTelfer, .format = "0.00000", .symbol = "CTLT",
                   .description = "Telfer total bare-hull resistance coefficient");
VARNEL_RESULT_DEF(CoefDragBareHullResiduaryTelfer, .format = "0.00000", .symbol = "CTLR",
                   .description = "Telfer residuary resistance coefficient");
VARNEL_RESULT_DEF(CoefDragBareHullWeightRatio, .format = "0.00000", .symbol = "RBARE/W",
                   .description = "Bare-hull resistance to weight ratio");
VARNEL_RESULT_DEF(CoefDragBareHullResiduaryAlignmentMultiplier, .format = "0.000",
                   .symbol = "CR MULT",
                   .description = "Bare-hull residuary resistance multiplier for aligned prediction");
VARNEL_RESULT_DEF(WakeFraction, .format = "0.0000", .symbol = "WFT",
                   .description = "Taylor wake fraction coefficient");
VARNEL_RESULT_DEF(WakeFractionAlignmentMultiplier, .format = "0.000", .symbol = "WFT MULT",
                   .description = "Taylor wake fraction coefficient multiplier for aligned prediction");
VARNEL_CODE_DEF(HullPropulsorInteractionSpeedCheck, &SpeedCheckValues());
VARNEL_RESULT_DEF(ThrustDeduction, .format = "0.0000", .symbol = "THD",
                   .description = "Thrust deduction coefficient");
VARNEL_RESULT_DEF(ThrustDeductionAlignmentMultiplier, .format = "0.000", .symbol = "THD MULT",
                   .description = "Thrust deduction coefficient multiplier for aligned prediction");
VARNEL_RESULT_DEF(RelRotEfficiency, .format = "0.0000", .symbol = "EFFR",
                   .description = "Relative-rotative efficiency");
VARNEL_RESULT_DEF(RelRotEfficiencyAlignmentMultiplier, .format = "0.000", .symbol = "EFFR MULT",
                   .description = "Relative-rotative efficiency multiplier for aligned prediction");
VARNEL_RESULT_DEF(PropulsorEfficiency, .format = "0.0000", .symbol = "EFFO",
                   .description = "Propulsor open-water efficiency");
VARNEL_RESULT_DEF(PowerEffectiveBareHull, .dim = Dim::Power, .symbol = "PEBARE",
                   .description = "Bare-hull effective power");

// ---- propulsion, cavitation, engine and acceleration results ----
VARNEL_RESULT_DEF(QuasiPropulsiveEfficiency);
VARNEL_RESULT_DEF(OverallPropulsiveEfficiency, .format = "0.0000", .symbol = "EFFOA");
VARNEL_RESULT_DEF(EngineRPM, .format = "0", .symbol = "RPMENG", .description = "Engine RPM");
VARNEL_RESULT_DEF(PropulsorRPM, .format = "0", .symbol = "RPMPROP",
                   .description = "Propulsor RPM");
VARNEL_RESULT_DEF(PowerBrakePerProp, .dim = Dim::Power, .symbol = "PBPROP",
                   .description = "Brake power per propulsor");
VARNEL_RESULT_DEF(PowerShaftPerProp, .dim = Dim::Power, .symbol = "PSPROP",
                   .description = "Shaft power per propulsor");
VARNEL_RESULT_DEF(PowerDeliveredPerProp, .dim = Dim::Power, .symbol = "PDPROP",
                   .description = "Delivered power per propulsor");
VARNEL_RESULT_DEF(PowerBrakeTotal, .dim = Dim::Power, .symbol = "PBTOTAL",
                   .description = "Total vessel brake power");
VARNEL_RESULT_DEF(PowerShaftTotal, .dim = Dim::Power, .symbol = "PSTOTAL",
                   .description = "Total vessel shaft power");
VARNEL_RESULT_DEF(CPMeanPitch, .dim = Dim::PropLength, .symbol = "CPPITCH",
                   .description = "Operational pitch of CPP");
VARNEL_RESULT_DEF(CoefPropulsorJ, .format = "0.0000", .symbol = "J",
                   .description = "Propulsor advance coefficient");
VARNEL_RESULT_DEF(CoefPropulsorKT, .format = "0.0000", .symbol = "KT",
                   .description = "Propulsor thrust coefficient [horizontal, if in oblique flow]");
VARNEL_RESULT_DEF(CoefPropulsorKQ, .format = "0.00000", .symbol = "KQ",
                   .description = "Propulsor torque coefficient");
VARNEL_RESULT_DEF(CoefPropulsorKTN, .format = "0.0000", .symbol = "KTN",
                   .description = "Nozzle thrust coefficient");
VARNEL_RESULT_DEF(CoefPropulsorKTJ2, .symbol = "KTJ2",
                   .description = "Propulsor thrust loading ratio");
VARNEL_RESULT_DEF(CoefPropulsorKQJ3, .symbol = "KQJ3",
                   .description = "Propulsor torque loading ratio");
VARNEL_RESULT_DEF(CoefPropulsorCTH, .symbol = "CTH",
                   .description = "Horizontal component of bare-hull resistance coefficient");
VARNEL_RESULT_DEF(CoefPropulsorCP, .symbol = "CP",
                   .description = "Propulsor thrust loading coefficient");
VARNEL_RESULT_DEF(PropulsorThrust, .dim = Dim::Force, .symbol = "THRPROP",
                   .description = "Open-water thrust per propulsor");
VARNEL_RESULT_DEF(TotalDeliveredThrust, .dim = Dim::Force, .symbol = "DELTHR",
                   .description = "Total vessel delivered thrust");
VARNEL_RESULT_DEF(TotalNetTowpull, .dim = Dim::Force, .symbol = "NETTOW",
                   .description = "Total vessel net tow pull");
VARNEL_RESULT_DEF(PropulsorTorque, .dim = Dim::Torque, .symbol = "QPROP",
                   .description = "Propulsor open water torque");
VARNEL_RESULT_DEF(SigmaV, .format = "0.00", .symbol = "SIGMAV",
                   .description = "Cavitation number of propeller by vessel speed");
VARNEL_RESULT_DEF(SigmaN, .format = "0.00", .symbol = "SIGMAN",
                   .description = "Cavitation number of propeller by RPM");
VARNEL_RESULT_DEF(Sigma07R, .format = "0.00", .symbol = "SIGMA07R",
                   .description = "Cavitation number of blade section at 0.7R");
VARNEL_RESULT_DEF(MinPitchFaceCav, .dim = Dim::PropLength, .symbol = "PITCHFC",
                   .description = "Minimum recommended pitch to avoid face cavitation");
VARNEL_RESULT_DEF(TipSpeed, .dim = Dim::TipSpeed, .symbol = "TIPSPEED",
                   .description = "Propeller circumferential tip speed");
VARNEL_RESULT_DEF(MeanBladePressure, .dim = Dim::Pressure, .symbol = "PRESS",
                   .description = "Average propeller loading pressure");
VARNEL_RESULT_DEF(RecommendedEAR, .format = "0.000", .symbol = "MINBAR",
                   .description = "Minimum expanded blade area ratio recommended by selected "
                                  "cavitation criteria");
VARNEL_RESULT_DEF(PercentCavAverage, .format = "0.0", .symbol = "CAVAVG",
                   .description = "Average predicted back cavitation percentage");
VARNEL_RESULT_DEF(PercentCavPeak, .format = "0.0", .symbol = "CAVMAX",
                   .description = "Peak predicted back cavitation percentage [if in oblique flow]");
VARNEL_RESULT_DEF(CoefPropulsorReynolds, .format = "0.00e-0", .symbol = "RNPROP",
                   .description = "Propeller Reynolds number at 0.7 r/R");
VARNEL_RESULT_DEF(FuelRatePerEngine, .dim = Dim::FuelRate, .symbol = "FUEL",
                   .description = "Fuel rate per engine");
VARNEL_RESULT_DEF(TransportFactor, .format = "0.0", .symbol = "TRANSP",
                   .description = "Transport factor");
VARNEL_RESULT_DEF(PercentEngineLoadFactor, .format = "0.0", .symbol = "LOADENG",
                   .description = "Percentage of engine max available power at given RPM");
VARNEL_RESULT_DEF(AccelGravities, .format = "0.00", .symbol = "ACCEL",
                   .description = "Vessel acceleration in G's");
VARNEL_RESULT_DEF(AccelTimeSecs, .format = "0.00", .symbol = "TIME",
                   .description = "Accelerating time-to-speed from start");
// Shown with its own pattern, not the length format.
VARNEL_RESULT_DEF(AccelDistance, .dim = Dim::Length, .format = "0.00", .symbol = "DIST",
                   .description = "Accelerating distance traveled from start");
VARNEL_CODE_DEF(PropellerBreakdownCheck, &BreakdownCheckValues());
VARNEL_CODE_DEF(NozzleBreakdownCheck, &BreakdownCheckValues());
VARNEL_CODE_DEF(TipSpeedCheck, &StatusCheckValues());
VARNEL_CODE_DEF(PercentCavAverageCheck, &StatusCheckValues());
VARNEL_CODE_DEF(RecommendedEARCheck, &StatusCheckValues());
VARNEL_CODE_DEF(MeanBladePressureCheck, &StatusCheckValues());
VARNEL_CODE_DEF(MinPitchFaceCavCheck, &StatusCheckValues());

#undef VARNEL_RESULT_DEF
#undef VARNEL_CODE_DEF

std::span<const ResultItem* const> clsMVSpeedPerformance::NumberItems() {
  using S = clsMVSpeedPerformance;
  static const std::array<const ResultItem*, 85> items{
      &S::kSpeed,
      &S::kCoefReynoldsLength,
      &S::kCoefFroudeVolume,
      &S::kCoefFroudeLength,
      &S::kCoefFroudeChineBeam,
      &S::kCoefFroudeChineLength,
      &S::kCoefDragBareHullFriction,
      &S::kCoefDragBareHullViscous,
      &S::kCoefDragBareHullResiduary,
      &S::kCoefDragBareHullRoughness,
      &S::kCoefDragBareHullCorrAllowance,
      &S::kCoefDragBareHull,
      &S::kCoefDragBareHullWavemakingTransverse,
      &S::kCoefDragBareHullWavemakingDivergent,
      &S::kCoefDragBareHullResiduaryTelfer,
      &S::kCoefDragBareHullTelfer,
      &S::kCoefDragBareHullWeightRatio,
      &S::kDragBareHullResiduary,
      &S::kDragBareHullIndividual,
      &S::kDragBareHull,
      &S::kDragAppendages,
      &S::kDragWind,
      &S::kDragEquilibriumPlaning,
      &S::kDragSeas,
      &S::kDragChannel,
      &S::kDragMargin,
      &S::kDragTotal,
      &S::kWakeFraction,
      &S::kThrustDeduction,
      &S::kRelRotEfficiency,
      &S::kEngineRPM,
      &S::kPropulsorRPM,
      &S::kCPMeanPitch,
      &S::kCoefPropulsorReynolds,
      &S::kCoefPropulsorJ,
      &S::kCoefPropulsorKT,
      &S::kCoefPropulsorKQ,
      &S::kCoefPropulsorKTN,
      &S::kCoefPropulsorKTJ2,
      &S::kCoefPropulsorKQJ3,
      &S::kCoefPropulsorCTH,
      &S::kCoefPropulsorCP,
      &S::kPropulsorEfficiency,
      &S::kQuasiPropulsiveEfficiency,
      &S::kOverallPropulsiveEfficiency,
      &S::kPropulsorThrust,
      &S::kTotalDeliveredThrust,
      &S::kTotalNetTowpull,
      &S::kPropulsorTorque,
      &S::kPowerEffectiveBareHull,
      &S::kPowerEffectiveTotal,
      &S::kPowerBrakePerProp,
      &S::kPowerShaftPerProp,
      &S::kPowerDeliveredPerProp,
      &S::kPowerBrakeTotal,
      &S::kPowerShaftTotal,
      &S::kFuelRatePerEngine,
      &S::kTransportFactor,
      &S::kPercentEngineLoadFactor,
      &S::kSigmaV,
      &S::kSigmaN,
      &S::kSigma07R,
      &S::kMinPitchFaceCav,
      &S::kTipSpeed,
      &S::kMeanBladePressure,
      &S::kRecommendedEAR,
      &S::kPercentCavAverage,
      &S::kPercentCavPeak,
      &S::kAccelGravities,
      &S::kAccelTimeSecs,
      &S::kAccelDistance,
      &S::kEffectiveChineBeam,
      &S::kEffectiveAngleDeadriseDeg,
      &S::kDynamicTrimDeg,
      &S::kDynamicZGravityBelowWL,
      &S::kLengthWettedKeel,
      &S::kLengthWettedMean,
      &S::kPressureAverageBottom,
      &S::kCoefPlaningLift,
      &S::kCoefPlaningHumpSpeedMultiplier,
      &S::kCoefPlaningLkeelLpRatio,
      &S::kCoefDragBareHullResiduaryAlignmentMultiplier,
      &S::kWakeFractionAlignmentMultiplier,
      &S::kThrustDeductionAlignmentMultiplier,
      &S::kRelRotEfficiencyAlignmentMultiplier,
  };
  return items;
}

std::span<const CodeItem* const> clsMVSpeedPerformance::CodeItems() {
  using S = clsMVSpeedPerformance;
  static const std::array<const CodeItem*, 10> items{
      &S::kDragBareHullSpeedCheck,  &S::kHullPropulsorInteractionSpeedCheck,
      &S::kPlaningDynamicStability, &S::kPropellerBreakdownCheck,
      &S::kNozzleBreakdownCheck,    &S::kTipSpeedCheck,
      &S::kPercentCavAverageCheck,  &S::kRecommendedEARCheck,
      &S::kMeanBladePressureCheck,  &S::kMinPitchFaceCavCheck,
  };
  return items;
}

// ---- display members that depart from the pattern ----

namespace {

constexpr int32_t kStatusUncertain = 1;
constexpr int32_t kStatusFail = 2;
constexpr int32_t kBreakdownIndicated = 1;

// " !!" after a failed check, " !" after an uncertain one.
std::string StatusMarks(int32_t code) {
  if (code == kStatusFail) return " !!";
  if (code == kStatusUncertain) return " !";
  return {};
}

std::string WithStatusMarks(std::string text, int32_t code, bool blnCheckMarks) {
  return blnCheckMarks ? text + StatusMarks(code) : text;
}

// The loading coefficients: 5 significant digits in general number form.
std::string FiveDigits(double value) {
  std::string scratch;
  return FormatGeneral(SetSignificantDigits(value, 5, scratch));
}

}  // namespace

std::string clsMVSpeedPerformance::CoefReynoldsLengthSymbolDescription(bool blnPlaning) const {
  if (blnPlaning) return "Reynolds number [LM] by mean planing length";
  return std::string(kCoefReynoldsLength.description);
}

std::string clsMVSpeedPerformance::PowerEffectiveTotalSymbolDescription(bool blnVessel) const {
  if (blnVessel) return "Total vessel effective power";
  return std::string(kPowerEffectiveTotal.description);
}

std::string clsMVSpeedPerformance::OverallPropulsiveEfficiencySymbolDescription() const {
  return "Overall propulsion efficiency [=" + PowerEffectiveTotalSymbol() + "/" +
         PowerShaftTotalSymbol() + "]";
}

std::string clsMVSpeedPerformance::CoefPropulsorJSymbol(bool blnHorizontal) const {
  return blnHorizontal ? "JH" : std::string(kCoefPropulsorJ.symbol);
}

std::string clsMVSpeedPerformance::CoefPropulsorKTSymbol(bool blnHorizontal) const {
  return blnHorizontal ? "KTH" : std::string(kCoefPropulsorKT.symbol);
}

std::string clsMVSpeedPerformance::CoefPlaningLkeelLpRatioFormatted(int16_t intSpeedIndex,
                                                                    bool blnCheckMarks) const {
  const double ratio = CoefPlaningLkeelLpRatio(intSpeedIndex);
  std::string text = FormatValue(ratio, Dim::None, kCoefPlaningLkeelLpRatio.format);
  if (!blnCheckMarks) return text;
  // The wetted chine length the mean and keel lengths imply.
  const double chineLength = 2.0 * LengthWettedMean(intSpeedIndex) - LengthWettedKeel(intSpeedIndex);
  if (ratio > 1.0 || chineLength < 0) text += " !";
  return text;
}

std::string clsMVSpeedPerformance::CoefPropulsorKTJ2Formatted(int16_t intSpeedIndex) const {
  return FiveDigits(CoefPropulsorKTJ2(intSpeedIndex));
}

std::string clsMVSpeedPerformance::CoefPropulsorKQJ3Formatted(int16_t intSpeedIndex) const {
  return FiveDigits(CoefPropulsorKQJ3(intSpeedIndex));
}

std::string clsMVSpeedPerformance::CoefPropulsorCTHFormatted(int16_t intSpeedIndex) const {
  return FiveDigits(CoefPropulsorCTH(intSpeedIndex));
}

std::string clsMVSpeedPerformance::CoefPropulsorCPFormatted(int16_t intSpeedIndex) const {
  return FiveDigits(CoefPropulsorCP(intSpeedIndex));
}

std::string clsMVSpeedPerformance::MinPitchFaceCavFormatted(int16_t intSpeedIndex,
                                                            int32_t intUnitIndex,
                                                            bool blnCheckMarks) const {
  const SpeedPerformanceRecord& record = RecordAt(intSpeedIndex);
  return WithStatusMarks(FormattedItem(record, kMinPitchFaceCav, intUnitIndex),
                         record.MinPitchFaceCavCheck, blnCheckMarks);
}

std::string clsMVSpeedPerformance::TipSpeedFormatted(int16_t intSpeedIndex, int32_t intUnitIndex,
                                                     bool blnCheckMarks) const {
  const SpeedPerformanceRecord& record = RecordAt(intSpeedIndex);
  return WithStatusMarks(FormattedItem(record, kTipSpeed, intUnitIndex), record.TipSpeedCheck,
                         blnCheckMarks);
}

std::string clsMVSpeedPerformance::MeanBladePressureFormatted(int16_t intSpeedIndex,
                                                              int32_t intUnitIndex,
                                                              bool blnCheckMarks) const {
  const SpeedPerformanceRecord& record = RecordAt(intSpeedIndex);
  return WithStatusMarks(FormattedItem(record, kMeanBladePressure, intUnitIndex),
                         record.MeanBladePressureCheck, blnCheckMarks);
}

std::string clsMVSpeedPerformance::RecommendedEARFormatted(int16_t intSpeedIndex,
                                                           bool blnCheckMarks) const {
  const SpeedPerformanceRecord& record = RecordAt(intSpeedIndex);
  return WithStatusMarks(FormattedItem(record, kRecommendedEAR), record.RecommendedEARCheck,
                         blnCheckMarks);
}

std::string clsMVSpeedPerformance::PercentCavAverageFormatted(int16_t intSpeedIndex,
                                                              bool blnCheckMarks) const {
  const SpeedPerformanceRecord& record = RecordAt(intSpeedIndex);
  if (record.PercentCavAverage < 2.0) return "---";  // too little to be meaningful
  std::string text = FormattedItem(record, kPercentCavAverage);
  if (!blnCheckMarks) return text;
  if (record.PropellerBreakdownCheck == kBreakdownIndicated) return text + " !!!";
  return text + StatusMarks(record.PercentCavAverageCheck);
}

std::string clsMVSpeedPerformance::PercentCavPeakFormatted(int16_t intSpeedIndex,
                                                           bool /*blnCheckMarks*/) const {
  const SpeedPerformanceRecord& record = RecordAt(intSpeedIndex);
  if (record.PercentCavPeak < 2.0) return "---";
  return FormattedItem(record, kPercentCavPeak);
}

std::string clsMVSpeedPerformance::SigmaNFormatted(int16_t intSpeedIndex) const {
  const SpeedPerformanceRecord& record = RecordAt(intSpeedIndex);
  if (record.SigmaN == 0) return "---";
  return FormattedItem(record, kSigmaN);
}

std::string clsMVSpeedPerformance::Sigma07RFormatted(int16_t intSpeedIndex) const {
  const SpeedPerformanceRecord& record = RecordAt(intSpeedIndex);
  if (record.Sigma07R == 0) return "---";
  return FormattedItem(record, kSigma07R);
}

std::string clsMVSpeedPerformance::TransportFactorFormatted(int16_t intSpeedIndex) const {
  const SpeedPerformanceRecord& record = RecordAt(intSpeedIndex);
  if (record.TransportFactor > 1000.0) return "---";
  return FormattedItem(record, kTransportFactor);
}

}  // namespace varnel
