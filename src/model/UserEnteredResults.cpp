#include "model/UserEnteredResults.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "model/InteractionCoefficientRange.h"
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
  // "Enter", which older files hold for the vessel drag, keeps its drags as "Lock" does.
  const bool vesselDragLocked =
      locked(resistance.HullDragEnabled()) || resistance.HullDragEnabled() == clsMVResistance::kEnter;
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

bool BareHullDragTyped(double drag) { return drag > 0 && std::isfinite(drag); }

namespace {

NoPropulsionResult BareHullDragCause(const ProjectObjects& objects, int16_t row) {
  const clsMVResistance& resistance = *objects.resistance;
  const int32_t enabled = resistance.HullDragEnabled();
  if (enabled == clsMVResistance::kOff) return NoPropulsionResult::None;
  if (BareHullDragTyped(objects.speedPerformance->DragBareHull(row))) return NoPropulsionResult::None;
  if (enabled == clsMVResistance::kLock) return NoPropulsionResult::BareHullDragNotLocked;
  if (enabled == clsMVResistance::kEnter) return NoPropulsionResult::BareHullDragNotInEntered;
  if (resistance.HullDragTechnique() == kDefinedTechnique) return NoPropulsionResult::BareHullDragNotEntered;
  return NoPropulsionResult::BareHullDragNotPredicted;
}

bool InRange(const ProjectObjects& objects, int16_t row) {
  return row >= 0 && row < objects.speedPerformance->count();
}

}  // namespace

namespace {

// Why the interaction coefficients of speed `row` are missing; None when
// they are not.
NoPropulsionResult InteractionCause(const ProjectObjects& objects, int16_t row) {
  const clsMVSpeedPerformance& results = *objects.speedPerformance;
  const clsMVPropulsion& propulsion = *objects.propulsion;
  const bool noneHeld = results.WakeFraction(row) == 0 && results.ThrustDeduction(row) == 0 &&
                        results.RelRotEfficiency(row) == 0;
  if (!noneHeld) return NoPropulsionResult::None;
  // Locked rows hold what an earlier Calculate or the user left, whatever
  // technique gave it.
  const int32_t interaction = propulsion.PropulsionInteractionEnabled();
  if (interaction == clsMVPropulsion::kLock) return NoPropulsionResult::InteractionNotLocked;
  if (interaction != clsMVPropulsion::kOff && propulsion.PropulsionInteractionTechnique() == kDefinedTechnique) {
    return NoPropulsionResult::InteractionNotEntered;
  }
  return NoPropulsionResult::None;
}

}  // namespace

NoPropulsionResult WhyNoPropulsionResult(const ProjectObjects& objects, int16_t row) {
  if (!InRange(objects, row)) return NoPropulsionResult::None;
  const NoPropulsionResult bareHull = BareHullDragCause(objects, row);
  if (bareHull != NoPropulsionResult::None) return bareHull;
  if (!(objects.speedPerformance->DragTotal(row) > 0)) return NoPropulsionResult::NoTotalDrag;
  return InteractionCause(objects, row);
}

bool InteractionMissing(NoPropulsionResult why) {
  return why == NoPropulsionResult::InteractionNotEntered || why == NoPropulsionResult::InteractionNotLocked;
}

bool DragMissing(NoPropulsionResult why) { return why != NoPropulsionResult::None && !InteractionMissing(why); }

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
    case NoPropulsionResult::BareHullDragNotInEntered:
      return {"no bare-hull drag", "the entered results hold none"};
    case NoPropulsionResult::BareHullDragNotPredicted:
      return {"no bare-hull drag", "the resistance prediction failed"};
    case NoPropulsionResult::NoTotalDrag: return {"no total drag", ""};
    case NoPropulsionResult::InteractionNotEntered: return {"interaction coefficients not entered", ""};
    case NoPropulsionResult::InteractionNotLocked:
      return {"no interaction coefficients", "the locked results hold none"};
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

NoPropulsionResult WhyNoResistanceResult(const ProjectObjects& objects, int16_t row) {
  return InRange(objects, row) ? BareHullDragCause(objects, row) : NoPropulsionResult::None;
}

bool ResistanceResultMissing(const ProjectObjects& objects, int16_t row) {
  return WhyNoResistanceResult(objects, row) != NoPropulsionResult::None;
}

namespace {

// The codes of the resistance results' columns and graph variables read here.
enum ResistanceCode : int32_t {
  kCodeSpeed = 0,
  kCodeFroudeLength = 1,
  kCodeFroudeVolume = 2,
  kCodeFroudeChineBeam = 3,
  kCodeReynolds = 4,
  kCodeDynamicTrim = 11,
  kCodeAppendages = 15,
  kCodeWind = 16,
  kCodeSeas = 18,
  kCodeChannel = 19,
  kCodeMargin = 20,
};

// The speed coefficient of `code` at `row`; nullopt for any other code.
std::optional<double> SpeedCoefficient(const clsMVSpeedPerformance& results, int16_t row, int32_t code) {
  switch (code) {
    case kCodeFroudeLength: return results.CoefFroudeLength(row);
    case kCodeFroudeVolume: return results.CoefFroudeVolume(row);
    case kCodeFroudeChineBeam: return results.CoefFroudeChineBeam(row);
    case kCodeReynolds: return results.CoefReynoldsLength(row);
    default: return std::nullopt;
  }
}

// Whether the column of `code` holds a value the user enters.
bool EnteredColumn(const EnteredResults& entered, int32_t code) {
  switch (code) {
    case kCodeDynamicTrim: return entered.dynamicTrim;
    case kCodeAppendages: return entered.appendageDrag;
    case kCodeWind: return entered.windDrag;
    case kCodeSeas: return entered.seasDrag;
    case kCodeChannel: return entered.channelDrag;
    case kCodeMargin: return entered.marginDrag;
    default: return false;
  }
}

}  // namespace

bool ResistanceValueMissing(const ProjectObjects& objects, int16_t row, int32_t code) {
  if (code == kCodeSpeed || !ResistanceResultMissing(objects, row)) return false;
  if (const std::optional<double> coefficient = SpeedCoefficient(*objects.speedPerformance, row, code)) {
    return !(*coefficient > 0);
  }
  return !EnteredColumn(EnteredResultsOf(objects), code);
}

std::string InteractionCoefficientsUnusableText(const ProjectObjects& objects, int16_t row,
                                                const std::string& speed) {
  if (!InRange(objects, row)) return "";
  const NoPropulsionResult why = InteractionCause(objects, row);
  if (why != NoPropulsionResult::None) return MissingDragText(why, speed);
  const clsMVSpeedPerformance& results = *objects.speedPerformance;
  const std::string unusable = UnusableInteractionCoefficient(
      results.WakeFraction(row), results.ThrustDeduction(row), results.RelRotEfficiency(row));
  return unusable.empty() ? "" : unusable + " at " + speed + ".";
}

bool PropulsionResultShown(const ProjectObjects& objects, int16_t row) {
  return InRange(objects, row) && WhyNoPropulsionResult(objects, row) == NoPropulsionResult::None &&
         HoldsThrustResults(objects.speedPerformance->Record(row));
}

namespace {

bool ResultMissing(const ProjectObjects& objects, int16_t row, ResultBasis basis, bool typed) {
  if (basis == ResultBasis::Own || typed) return false;
  if (basis == ResultBasis::TotalDrag) return DragMissing(WhyNoPropulsionResult(objects, row));
  return !PropulsionResultShown(objects, row);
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
  // The engine step's -1 for an engine without a rated power: no load.
  if (&item == &clsMVSpeedPerformance::kPercentEngineLoadFactor && row >= 0 &&
      row < objects.speedPerformance->count() && objects.speedPerformance->PercentEngineLoadFactor(row) < 0) {
    return true;
  }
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
