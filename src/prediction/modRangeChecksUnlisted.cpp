// Range checks that no method list, estimate row or report names, run when
// a caller passes their IDs: two shallow-water checks (65, 66), a check of
// FN and the volume ratio (67) and a hull check for round-bilge hulls with
// an immersed transom (28).
#include "prediction/modRangeCheck.h"

namespace varnel {

namespace {

namespace q = quantity;

double WaterDepth(CheckContext& c) { return c.environment().ShallowWaterDepth(-1); }

// H/T in current units; 0 without a draft.
const CheckQuantity kDepthOverDraft{
    [](const CheckContext& c) {
      return Joined(c.set.environment->ShallowWaterDepthSymbol(), c.hull().DraftSubmergedMaxSymbol());
    },
    [](CheckContext& c) {
      const double draft = c.hull().DraftSubmergedMax(-1);
      return draft > 0 ? WaterDepth(c) / draft : 0.0;
    }};

// LWL/H in current units; 0 without a depth.
const CheckQuantity kLengthOverDepth{
    [](const CheckContext& c) {
      return Joined(c.hull().LengthWLSymbol(), c.set.environment->ShallowWaterDepthSymbol());
    },
    [](CheckContext& c) {
      const double depth = WaterDepth(c);
      return depth > 0 ? c.hull().LengthWL(-1) / depth : 0.0;
    }};

// VOL/(LWL² BWL) in feet.
const CheckQuantity kVolumeRatio{[](const CheckContext& c) { return c.hull().DisplacementVolumeSymbol() + "/(BL^2)"; },
                                 [](CheckContext& c) {
                                   const double volume = c.hull().DisplacementVolume(0);
                                   const double length = c.hull().LengthWL(0);
                                   const double beam = c.hull().BeamWLMax(0);
                                   return beam > 0 && length > 0 ? volume / (length * length * beam) : 0.0;
                                 }};

void ChannelNotes(CheckContext& c) {
  if (!WaterDepthRule(c)) NotesOK(c);
}

void HullMethod28Notes(CheckContext& c) {
  if (c.paramStatus != CheckStatus::Fail) BulbRule(c, RuleForm::Warning);
  clsMVHull& hull = c.hull();
  const double atax = hull.CoefAtAxRatio();
  if (Below(atax, 0.3) || Above(atax, 0.7))
    SetNote(c.notesStatus, CheckStatus::Fail, c, kIncompatibleTransomText);
  else if (!MissingDataRule(c, hull.CoefAreaSectMax() <= 0) && !RoundBilgeRule(c, c.notesStatus))
    NotesOK(c);
}

}  // namespace

const std::vector<RangeCheckDefinition>& UnlistedRangeChecks() {
  static const std::vector<RangeCheckDefinition> definitions{
      {.id = 65,
       .routine = "CheckParamsChannelMethod65",
       .rows = {{q::FNHDesign, "0.00", {0.3}, {0.7}, 1.0, 1.0},
                {q::LWLBWL, "0.00", {5.5}, {6.8}, 0.95, 1.05},
                {q::BWLT, "0.00", {2.3}, {3.7}, 0.95, 1.05},
                {q::CB, "0.00", {0.44}, {0.83}, 0.95, 1.05},
                {kDepthOverDraft, "0.00", {1.25}, {6.0}, 0.95, 1.05},
                {kLengthOverDepth, "0.0", {6.0}, {12.0}, 0.95, 1.05}},
       .notes = ChannelNotes},
      {.id = 66,
       .routine = "CheckParamsChannelMethod66",
       .rows = {{q::FNHDesign, "0.00", {0.4}, {0.9}, 1.0, 1.0}},
       .notes = ChannelNotes},
      {.id = 67,
       .routine = "CheckParamsMethod67",
       .rows = {{q::FNDesign, "0.00", {0}, {0.6}, 1.0, 1.0}, {kVolumeRatio, "0.000", {0.015}, {0.055}, 1.0, 1.0}},
       .notes = NotesOK},
      {.id = 28,
       .routine = "CheckParamsHullMethod28",
       .rows = {{q::FVDesign, "0.00", {0.5}, {3.5}, 0.95, 1.1}},
       .notes = HullMethod28Notes},
  };
  return definitions;
}

}  // namespace varnel
