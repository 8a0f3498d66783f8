#include "model/UserEnteredResults.h"

#include "model/ProjectObjects.h"

namespace varnel {
namespace {

// The technique "Defined" of the vessel drag and of the interaction coefficients.
constexpr int32_t kDefinedTechnique = 3;

}  // namespace

EnteredResults EnteredResultsOf(const ProjectObjects& objects) {
  const clsMVResistance& resistance = *objects.resistance;
  const clsMVPropulsion& propulsion = *objects.propulsion;
  const bool planing = objects.ittc78Expansion->HullHydrodynamicType() == clsMVITTC78Expansion::kPlaning;
  const auto entered = [](int32_t state) { return state == clsMVResistance::kEnter; };

  EnteredResults e;
  e.vesselDrag = resistance.HullDragEnabled() == clsMVResistance::kCalc &&
                 resistance.HullDragTechnique() == kDefinedTechnique;
  e.dynamicTrim = e.vesselDrag && planing;
  e.appendageDrag = entered(resistance.AppendageDragEnabled());
  e.windDrag = entered(resistance.WindDragEnabled());
  e.seasDrag = entered(resistance.SeasDragEnabled());
  e.channelDrag = entered(resistance.ChannelDragEnabled()) && !planing;
  e.marginDrag = entered(resistance.MarginDragEnabled());
  e.interaction = propulsion.PropulsionInteractionEnabled() == clsMVPropulsion::kCalc &&
                  propulsion.PropulsionInteractionTechnique() == kDefinedTechnique;
  e.analysis = propulsion.AnalysisTypeMethod() == clsMVPropulsion::kAnalysisDefined;
  return e;
}

EnteredResults KeptResultsOf(const ProjectObjects& objects) {
  const clsMVResistance& resistance = *objects.resistance;
  const bool planing = objects.ittc78Expansion->HullHydrodynamicType() == clsMVITTC78Expansion::kPlaning;
  const auto locked = [](int32_t state) { return state == clsMVResistance::kLock; };

  EnteredResults kept = EnteredResultsOf(objects);
  const bool vesselDragLocked = locked(resistance.HullDragEnabled());
  kept.vesselDrag = kept.vesselDrag || vesselDragLocked;
  kept.dynamicTrim = kept.dynamicTrim || (vesselDragLocked && planing);
  kept.appendageDrag = kept.appendageDrag || locked(resistance.AppendageDragEnabled());
  kept.windDrag = kept.windDrag || locked(resistance.WindDragEnabled());
  kept.seasDrag = kept.seasDrag || locked(resistance.SeasDragEnabled());
  kept.channelDrag = kept.channelDrag || locked(resistance.ChannelDragEnabled());
  kept.marginDrag = kept.marginDrag || locked(resistance.MarginDragEnabled());
  kept.interaction = kept.interaction || objects.propulsion->PropulsionInteractionEnabled() == clsMVPropulsion::kLock;
  return kept;
}

bool VesselDragMissing(const ProjectObjects& objects, int16_t row) {
  const clsMVSpeedPerformance& results = *objects.speedPerformance;
  if (row < 0 || row >= results.count() || !EnteredResultsOf(objects).vesselDrag) return false;
  return !BareHullDragTyped(results.DragBareHull(row));
}

std::vector<int16_t> RowsWithoutVesselDrag(const ProjectObjects& objects) {
  std::vector<int16_t> rows;
  for (int16_t i = 0; i < objects.speedPerformance->count(); ++i) {
    if (VesselDragMissing(objects, i)) rows.push_back(i);
  }
  return rows;
}

bool PropulsionResultMissing(const ProjectObjects& objects, int16_t row, int32_t code) {
  // The propulsion table's columns: effective power 4, engine RPM 8 to the
  // last propulsor coefficient 42, mean pitch 24.
  constexpr int32_t kEffectivePower = 4, kEngineRPM = 8, kMeanPitch = 24, kLastPropulsorCoef = 42;
  const bool fromDrag = code == kEffectivePower || (code >= kEngineRPM && code <= kLastPropulsorCoef);
  if (!fromDrag || !VesselDragMissing(objects, row)) return false;
  const bool typed = (code == kEngineRPM || code == kMeanPitch) && EnteredResultsOf(objects).analysis;
  return !typed;
}

void CopyEnteredResults(const SpeedPerformanceRecord& from, SpeedPerformanceRecord& to,
                        const EnteredResults& entered) {
  if (entered.vesselDrag) to.DragBareHull = from.DragBareHull;
  if (entered.dynamicTrim) to.DynamicTrimDeg = from.DynamicTrimDeg;
  if (entered.appendageDrag) to.DragAppendages = from.DragAppendages;
  if (entered.windDrag) to.DragWind = from.DragWind;
  if (entered.seasDrag) to.DragSeas = from.DragSeas;
  if (entered.channelDrag) to.DragChannel = from.DragChannel;
  if (entered.marginDrag) to.DragMargin = from.DragMargin;
  if (entered.interaction) {
    to.WakeFraction = from.WakeFraction;
    to.ThrustDeduction = from.ThrustDeduction;
    to.RelRotEfficiency = from.RelRotEfficiency;
  }
  if (entered.analysis) {
    to.EngineRPM = from.EngineRPM;
    to.CPMeanPitch = from.CPMeanPitch;
  }
}

SpeedPerformanceRecord RecordForChangedSpeed(const SpeedPerformanceRecord& record, double speed,
                                            const ProjectObjects& objects) {
  SpeedPerformanceRecord changed;
  changed.Speed = speed;
  CopyEnteredResults(record, changed, EnteredResultsOf(objects));
  return changed;
}

}  // namespace varnel
