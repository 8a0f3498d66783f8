#include "ui/entry/modDataTableToolTips.h"

#include <optional>
#include <string>

#include "model/ProjectLifeCycle.h"
#include "platform/DataGrid.h"

namespace varnel {

namespace {

using SP = clsMVSpeedPerformance;
using Text = std::string (*)(const SP&);
constexpr int32_t kPlaningDataSet = 2;

#define D(Name) [](const SP& s) { return s.Name##SymbolDescription(); }

constexpr Text kSharedSpeedColumns[] = {D(Speed), D(CoefFroudeLength), D(CoefFroudeVolume),
                                        D(CoefFroudeChineBeam)};

// Resistance columns 5 to 22 and 24 to 26; 4, 6, 23 and 27 are told apart below.
constexpr Text kResistanceColumns5To22[] = {
    D(CoefDragBareHullFriction), nullptr, D(CoefDragBareHullResiduary), D(CoefDragBareHullRoughness),
    D(CoefDragBareHullCorrAllowance), D(CoefDragBareHull), D(DynamicTrimDeg), D(CoefPlaningLkeelLpRatio),
    D(CoefPlaningHumpSpeedMultiplier), D(DragBareHull), D(DragAppendages), D(DragWind),
    D(DragEquilibriumPlaning), D(DragSeas), D(DragChannel), D(DragMargin), D(DragTotal),
    D(PowerEffectiveBareHull)};
constexpr Text kResistanceColumns24To26[] = {D(CoefDragBareHullResiduaryTelfer), D(CoefDragBareHullTelfer),
                                             D(CoefDragBareHullWeightRatio)};

// Propulsion columns 5 to 45 (46 to 48 below).
constexpr Text kPropulsionColumns5To45[] = {
    D(WakeFraction), D(ThrustDeduction), D(RelRotEfficiency), D(EngineRPM), D(PowerBrakePerProp),
    D(FuelRatePerEngine), D(PercentEngineLoadFactor), D(PropulsorEfficiency),
    D(OverallPropulsiveEfficiency), D(PropulsorThrust), D(TotalDeliveredThrust), D(TotalNetTowpull),
    D(PropulsorRPM), D(PropulsorTorque), D(PowerDeliveredPerProp), D(PowerShaftPerProp), D(PowerShaftTotal),
    D(PowerBrakeTotal), D(TransportFactor), D(CPMeanPitch), D(SigmaV), D(SigmaN), D(Sigma07R),
    D(MinPitchFaceCav), D(TipSpeed), D(RecommendedEAR), D(MeanBladePressure), D(PercentCavAverage),
    D(PercentCavPeak), D(CoefPropulsorJ), D(CoefPropulsorKT), D(CoefPropulsorKQ), D(CoefPropulsorKTN),
    D(CoefPropulsorKTJ2), D(CoefPropulsorKQJ3), D(CoefPropulsorCTH), D(CoefPropulsorCP),
    D(CoefPropulsorReynolds), D(AccelGravities), D(AccelTimeSecs), D(AccelDistance)};

#undef D

// The total effective power by the current mode; none for another mode.
std::optional<std::string> EffectivePowerText(const ProjectLifeCycle& life, const SP& s) {
  const int32_t mode = life.CurrentMode();
  if (mode != 0 && mode != 1) return std::nullopt;
  return s.PowerEffectiveTotalSymbolDescription(mode == 1);
}

// The tip of a resistance column; none where the tip stays as it is.
std::optional<std::string> ResistanceText(const ProjectLifeCycle& life, int32_t c) {
  const ProjectObjects& o = life.Objects();
  const SP& s = *o.speedPerformance;
  if (c < 4) return kSharedSpeedColumns[c](s);
  if (c == 4) {
    const int32_t dataSet = o.hull->HullHydrodynamicDataSet();
    if (dataSet < 0 || dataSet > kPlaningDataSet) return std::nullopt;
    return s.CoefReynoldsLengthSymbolDescription(dataSet == kPlaningDataSet);
  }
  if (c == 6) return "Viscous/frictional resistance coefficient ratio [dynamic form factor]";
  if (c <= 22) return kResistanceColumns5To22[c - 5](s);
  if (c == 23) return EffectivePowerText(life, s);
  if (c <= 26) return kResistanceColumns24To26[c - 24](s);
  return s.CoefDragBareHullResiduaryAlignmentMultiplierSymbol();
}

std::optional<std::string> PropulsionText(const ProjectLifeCycle& life, int32_t c) {
  const SP& s = *life.Objects().speedPerformance;
  if (c < 4) return kSharedSpeedColumns[c](s);
  if (c == 4) return EffectivePowerText(life, s);
  if (c <= 45) return kPropulsionColumns5To45[c - 5](s);
  if (c == 46) return s.WakeFractionAlignmentMultiplierSymbol();
  if (c == 47) return s.ThrustDeductionAlignmentMultiplierSymbol();
  return s.RelRotEfficiencyAlignmentMultiplierSymbol();
}

DataGrid* TableOf(const ToolTipTables& t, int32_t index) {
  switch (index) {
    case 0: return t.resistanceParams;
    case 1: return t.resistanceResults;
    case 2: return t.propulsionParams;
    case 3: return t.propulsionResults;
    default: return index >= 4 && index <= 9 ? t.activeEntryTable : nullptr;
  }
}

void Write(const ToolTipTables& tables, int32_t index, const std::optional<std::string>& text) {
  DataGrid* table = TableOf(tables, index);
  if (table && text) table->LetToolTipText(*text);
}

}  // namespace

void SetEntryTableToolTip(const ToolTipTables& tables, int32_t index) { Write(tables, index, std::string()); }

void SetViewEditToolTip(const ToolTipTables& tables, const ProjectLifeCycle& life, int32_t index, int32_t,
                        int32_t column) {
  switch (index) {
    case 1:
      if (column < 0 || column >= kResistanceResultColumns) break;
      Write(tables, index, ResistanceText(life, column));
      return;
    case 3:
      if (column < 0 || column >= kPropulsionResultColumns) break;
      Write(tables, index, PropulsionText(life, column));
      return;
    default:
      break;  // the parameter tables show no tip
  }
  SetEntryTableToolTip(tables, index);
}

}  // namespace varnel
