#include "model/UserEnteredResults.h"

#include "model/ProjectObjects.h"

namespace varnel {
namespace {

// The technique "Defined" of the vessel drag and of the interaction coefficients.
constexpr int32_t kDefinedTechnique = 3;

bool VesselDragEntered(const clsMVResistance& resistance) {
  return resistance.HullDragEnabled() == clsMVResistance::kCalc &&
         resistance.HullDragTechnique() == kDefinedTechnique;
}

bool InteractionEntered(const clsMVPropulsion& propulsion) {
  return propulsion.PropulsionInteractionEnabled() == clsMVPropulsion::kCalc &&
         propulsion.PropulsionInteractionTechnique() == kDefinedTechnique;
}

bool AnalysisEntered(const clsMVPropulsion& propulsion) {
  return propulsion.AnalysisTypeMethod() == clsMVPropulsion::kAnalysisDefined;
}

}  // namespace

SpeedPerformanceRecord RecordForChangedSpeed(const SpeedPerformanceRecord& record, double speed,
                                            const ProjectObjects& objects) {
  const clsMVResistance& resistance = *objects.resistance;
  const clsMVPropulsion& propulsion = *objects.propulsion;
  const bool planing = objects.ittc78Expansion->HullHydrodynamicType() == clsMVITTC78Expansion::kPlaning;
  const auto entered = [](int32_t state) { return state == clsMVResistance::kEnter; };

  SpeedPerformanceRecord changed;
  changed.Speed = speed;
  if (VesselDragEntered(resistance)) {
    changed.DragBareHull = record.DragBareHull;
    if (planing) changed.DynamicTrimDeg = record.DynamicTrimDeg;
  }
  if (entered(resistance.AppendageDragEnabled())) changed.DragAppendages = record.DragAppendages;
  if (entered(resistance.WindDragEnabled())) changed.DragWind = record.DragWind;
  if (entered(resistance.SeasDragEnabled())) changed.DragSeas = record.DragSeas;
  if (entered(resistance.ChannelDragEnabled()) && !planing) changed.DragChannel = record.DragChannel;
  if (entered(resistance.MarginDragEnabled())) changed.DragMargin = record.DragMargin;
  if (InteractionEntered(propulsion)) {
    changed.WakeFraction = record.WakeFraction;
    changed.ThrustDeduction = record.ThrustDeduction;
    changed.RelRotEfficiency = record.RelRotEfficiency;
  }
  if (AnalysisEntered(propulsion)) {
    changed.EngineRPM = record.EngineRPM;
    changed.CPMeanPitch = record.CPMeanPitch;
  }
  return changed;
}

}  // namespace varnel
