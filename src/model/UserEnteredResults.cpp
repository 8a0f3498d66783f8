#include "model/UserEnteredResults.h"

#include "model/ProjectEngine.h"
#include "model/ProjectObjects.h"
#include "model/PropulsionResultItems.h"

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

namespace {

NoPropulsionResult BareHullDragCause(const ProjectObjects& objects, int16_t row) {
  const clsMVResistance& resistance = *objects.resistance;
  const int32_t enabled = resistance.HullDragEnabled();
  if (enabled == clsMVResistance::kOff) return NoPropulsionResult::None;
  if (BareHullDragTyped(objects.speedPerformance->DragBareHull(row))) return NoPropulsionResult::None;
  if (enabled == clsMVResistance::kLock) return NoPropulsionResult::BareHullDragNotLocked;
  if (resistance.HullDragTechnique() == kDefinedTechnique) return NoPropulsionResult::BareHullDragNotEntered;
  return NoPropulsionResult::BareHullDragNotPredicted;
}

bool InRange(const ProjectObjects& objects, int16_t row) {
  return row >= 0 && row < objects.speedPerformance->count();
}

}  // namespace

NoPropulsionResult WhyNoPropulsionResult(const ProjectObjects& objects, int16_t row) {
  if (!InRange(objects, row)) return NoPropulsionResult::None;
  const NoPropulsionResult bareHull = BareHullDragCause(objects, row);
  if (bareHull != NoPropulsionResult::None) return bareHull;
  const clsMVSpeedPerformance& results = *objects.speedPerformance;
  if (!(results.DragTotal(row) > 0)) return NoPropulsionResult::NoTotalDrag;
  const clsMVPropulsion& propulsion = *objects.propulsion;
  if (propulsion.PropulsionInteractionEnabled() != clsMVPropulsion::kOff &&
      propulsion.PropulsionInteractionTechnique() == kDefinedTechnique &&
      results.WakeFraction(row) == 0 && results.ThrustDeduction(row) == 0 &&
      results.RelRotEfficiency(row) == 0) {
    return NoPropulsionResult::InteractionNotEntered;
  }
  return NoPropulsionResult::None;
}

bool DragMissing(NoPropulsionResult why) {
  return why != NoPropulsionResult::None && why != NoPropulsionResult::InteractionNotEntered;
}

std::vector<int16_t> SpeedsWithoutPropulsionResult(const ProjectObjects& objects) {
  std::vector<int16_t> rows;
  for (int16_t i = 0; i < objects.speedPerformance->count(); ++i) {
    if (WhyNoPropulsionResult(objects, i) != NoPropulsionResult::None) rows.push_back(i);
  }
  return rows;
}

namespace {

// What is missing, and the reason where the missing value does not tell it.
struct MissingInput {
  const char* what;
  const char* reason;
};

MissingInput MissingInputOf(NoPropulsionResult why) {
  switch (why) {
    case NoPropulsionResult::BareHullDragNotEntered: return {"bare-hull drag not entered", ""};
    case NoPropulsionResult::BareHullDragNotLocked: return {"no bare-hull drag", "the locked results hold none"};
    case NoPropulsionResult::BareHullDragNotPredicted:
      return {"no bare-hull drag", "the resistance prediction failed"};
    case NoPropulsionResult::NoTotalDrag: return {"no total drag", ""};
    case NoPropulsionResult::InteractionNotEntered: return {"interaction coefficients not entered", ""};
    case NoPropulsionResult::None: break;
  }
  return {"", ""};
}

std::string WithReason(std::string text, const MissingInput& missing) {
  if (*missing.reason != '\0') text += std::string("; ") + missing.reason;
  return text + ".";
}

}  // namespace

std::string NoPropulsionResultText(NoPropulsionResult why, const std::string& speeds) {
  const MissingInput missing = MissingInputOf(why);
  return WithReason("No propulsion result at " + speeds + ": " + missing.what + " there", missing);
}

std::string MissingDragText(NoPropulsionResult why, const std::string& speed) {
  const MissingInput missing = MissingInputOf(why);
  std::string what = missing.what;
  if (!what.empty() && what[0] >= 'a' && what[0] <= 'z') what[0] = static_cast<char>(what[0] - 'a' + 'A');
  return WithReason(what + " at " + speed, missing);
}

bool VesselDragMissing(const ProjectObjects& objects, int16_t row) {
  if (!InRange(objects, row)) return false;
  const NoPropulsionResult why = BareHullDragCause(objects, row);
  return why == NoPropulsionResult::BareHullDragNotEntered || why == NoPropulsionResult::BareHullDragNotLocked;
}

namespace {

bool ResultMissing(const ProjectObjects& objects, int16_t row, ResultBasis basis, bool typed) {
  if (basis == ResultBasis::Own || typed) return false;
  const NoPropulsionResult why = WhyNoPropulsionResult(objects, row);
  return basis == ResultBasis::TotalDrag ? DragMissing(why) : why != NoPropulsionResult::None;
}

// Whether `item` is one the user types under the analysis type "Defined".
bool TypedAnalysisValue(const ProjectObjects& objects, const ResultItem& item) {
  return (&item == &clsMVSpeedPerformance::kEngineRPM || &item == &clsMVSpeedPerformance::kCPMeanPitch) &&
         EnteredResultsOf(objects).analysis;
}

}  // namespace

bool PropulsionResultMissing(const ProjectObjects& objects, int16_t row, int32_t code) {
  for (const PropulsionResultItem& entry : PropulsionResultItems()) {
    if (code >= 0 && entry.code == code) return PropulsionResultMissing(objects, row, *entry.item);
  }
  return false;
}

bool PropulsionResultMissing(const ProjectObjects& objects, int16_t row, const ResultItem& item) {
  if (IsEngineStepResult(item) && !EngineStepRuns(objects)) return true;
  return ResultMissing(objects, row, ResultBasisOf(item), TypedAnalysisValue(objects, item));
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
