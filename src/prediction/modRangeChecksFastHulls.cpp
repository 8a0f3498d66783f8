// Range checks of the Fung, DeGroot, USNA YP and UBC methods: fast
// displacement hulls, with rows on the transom and the bulb and notes on
// the chine type.
#include "prediction/modRangeCheck.h"

namespace varnel {

namespace {

namespace q = quantity;

bool NotFailed(const CheckContext& c) { return c.paramStatus != CheckStatus::Fail; }

// Fung's transom ratios start at 0.01 when the hull has a transom, else at 0.
void FungLimits(CheckContext& c, double fnConstant) {
  c.speedMax = CappedByCriticalFroude(c, fnConstant);
  c.transomRatioMin = c.hull().CoefAtAxRatio() > 0 ? 0.01 : 0.0;
}

void FungHstsNotes(CheckContext& c) {
  clsMVHull& hull = c.hull();
  if (NotFailed(c) && !BulbRule(c, RuleForm::Fail) && Below(hull.CoefLwlVol(), 0.95 * 4.73))
    SetNote(c.paramStatus, CheckStatus::Uncertain, c, "Warning: Considered unreliable for very low CVOL.");
  const bool missing = hull.CoefAreaSectMax() <= 0 || hull.AngleHalfEntDeg() <= 0 ||
                       (hull.CoefAtAxRatio() > 0 && hull.CoefBtBxRatio() <= 0);
  if (!MissingDataRule(c, missing) && !RoundBilgeRule(c, c.notesStatus)) NotesOK(c);
}

void FungCrtsNotes(CheckContext& c) {
  clsMVHull& hull = c.hull();
  const bool missing = hull.CoefAreaSectMax() <= 0 || hull.AngleHalfEntDeg() <= 0 ||
                       (hull.CoefAtAxRatio() > 0 && (hull.CoefBtBxRatio() <= 0 || hull.CoefTtTvolRatio() <= 0));
  if (!MissingDataRule(c, missing) && !RoundBilgeRule(c, c.notesStatus)) NotesOK(c);
}

void DeGrootRoundBilgeNotes(CheckContext& c) {
  if (NotFailed(c)) BulbRule(c, RuleForm::Fail) || RoundBilgeRule(c, c.paramStatus);
  if (!MissingDataRule(c, c.hull().CoefAreaSectMax() <= 0)) NotesOK(c);
}

void DeGrootHardChineNotes(CheckContext& c) {
  if (NotFailed(c)) BulbRule(c, RuleForm::Fail) || HardChineRule(c, c.paramStatus);
  if (!TransomDataSetRule(c, c.hull().CoefAtAxRatio() <= 0) &&
      !MissingDataRule(c, c.hull().CoefAreaSectMax() <= 0))
    NotesOK(c);
}

template <bool RoundBilgeSeries>
void UsnaYpNotes(CheckContext& c) {
  if (NotFailed(c))
    BulbRule(c, RuleForm::Fail) ||
        (RoundBilgeSeries ? RoundBilgeRule(c, c.paramStatus) : HardChineRule(c, c.paramStatus));
  if (!TransomDataSetRule(c, Below(c.hull().CoefAtAxRatio(), 0.3))) NotesOK(c);
}

void UbcNotes(CheckContext& c) {
  if (NotFailed(c)) BulbRule(c, RuleForm::Warning);
  if (!MissingDataRule(c, c.hull().CoefAreaSectMax() <= 0) &&
      !TransomDataSetRule(c, Below(c.hull().CoefAtAxRatio(), 0.1)))
    NotesOK(c);
}

std::vector<CheckRowDefinition> UsnaYpRows() {
  return {{q::FNDesign, "0.00", {0.1}, {0.6}, 0.95, 1.05},
          {q::CVOL, "0.00", {5.63}, {6.94}, 0.95, 1.05},
          {q::LWLBWL, "0.00", {4.0}, {5.29}, 0.95, 1.05},
          {q::XCBLWL, "0.000", {0.37}, {0.489}, 0.95, 1.05},
          {q::ATRAX, "0.00", {0.4}, {1.0}, 0.95, 1.05, true}};
}

constexpr CheckBound kFNmax = Computed(&CheckContext::speedMax);
constexpr CheckBound kTransomMin = Computed(&CheckContext::transomRatioMin);

}  // namespace

const std::vector<RangeCheckDefinition>& FastHullRangeChecks() {
  static const std::vector<RangeCheckDefinition> definitions{
      {.id = 1,
       .routine = "CheckParamsFungHSTS",
       .limits = [](CheckContext& c) { FungLimits(c, 0.9); },
       .rows = {{q::FNDesign, "0.00", {0.15}, kFNmax, 0.95, 1.1},
                {q::CVOL, "0.00", {4.73}, {10.6}, 0.95, 1.05},
                {q::CP, "0.00", {0.55}, {0.72}, 0.95, 1.05},
                {q::LWLBWL, "0.00", {3.4}, {12.1}, 0.95, 1.05},
                {q::BWLT, "0.00", {2.1}, {6.9}, 0.95, 1.05},
                {q::XCBLWL, "0.000", {0.44}, {0.51}, 0.95, 1.05},
                {q::IE, "0.0", {3.7}, {26.0}, 0.95, 1.05},
                {q::ATRAX, "0.00", {0}, {0.54}, 0.95, 1.05, true},
                {q::BTRBWL, "0.00", kTransomMin, {0.95}, 0.95, 1.05},
                {q::TTRT, "0.00", kTransomMin, {0.59}, 0.95, 1.05},
                {q::CX, "0.00", {0.59}, {0.98}, 0.95, 1.05}},
       .notes = FungHstsNotes},
      {.id = 2,
       .routine = "CheckParamsFungCRTS",
       .limits = [](CheckContext& c) { FungLimits(c, 0.684); },
       .rows = {{q::FNDesign, "0.00", {0.178}, kFNmax, 0.95, 1.05},
                {q::CVOL, "0.00", {4.85}, {11.27}, 0.95, 1.05},
                {q::CP, "0.00", {0.52}, {0.7}, 0.95, 1.05},
                {q::BWLT, "0.00", {2.2}, {5.2}, 0.95, 1.05},
                {q::IE, "0.0", {4.0}, {20.0}, 0.95, 1.05},
                {q::ABTAX, "0.00", {0}, {0.1}, 0.95, 1.05},
                {q::ATRAX, "0.00", {0}, {0.4}, 0.95, 1.05, true},
                {q::BTRBWL, "0.00", kTransomMin, {0.85}, 0.95, 1.05},
                {q::TTRT, "0.00", kTransomMin, {0.42}, 0.95, 1.05},
                {q::CX, "0.00", {0.64}, {1.0}, 0.95, 1.05}},
       .notes = FungCrtsNotes},
      {.id = 7,
       .routine = "CheckParamsDeGrootRoundBilge",
       .limits = [](CheckContext& c) { c.speedMax = CappedByCriticalFroude(c, 1.05); },
       .rows = {{q::FNDesign, "0.00", {0.3}, kFNmax, 0.95, 1.05},
                {q::CVOL, "0.00", {4.67}, {8.96}, 0.95, 1.05},
                {q::LWLBWL, "0.00", {3.53}, {10.1}, 0.95, 1.05},
                {q::BWLT, "0.00", {2.72}, {6.58}, 0.95, 1.05},
                {q::CX, "0.00", {0.56}, {0.89}, 0.95, 1.05},
                {q::ATRAX, "0.00", {0}, {0.3}, 0.95, 1.05, true}},
       .notes = DeGrootRoundBilgeNotes},
      {.id = 8,
       .routine = "CheckParamsDeGrootHardChine",
       .rows = {{q::FNDesign, "0.00", {0.3}, {1.5}, 0.95, 1.05},
                {q::CVOL, "0.00", {4.87}, {8.94}, 0.95, 1.05},
                {q::LWLBWL, "0.00", {3.09}, {5.79}, 0.95, 1.05},
                {q::BWLT, "0.00", {3.57}, {8.05}, 0.95, 1.05},
                {q::CX, "0.00", {0.34}, {0.67}, 0.95, 1.05},
                {q::ATRAX, "0.00", {0.17}, {0.3}, 0.95, 1.05, true}},
       .notes = DeGrootHardChineNotes},
      {.id = 24, .routine = "CheckParamsUSNAYPSeriesRoundBilge", .rows = UsnaYpRows(), .notes = UsnaYpNotes<true>},
      {.id = 25, .routine = "CheckParamsUSNAYPSeriesHardChine", .rows = UsnaYpRows(), .notes = UsnaYpNotes<false>},
      {.id = 32,
       .routine = "CheckParamsUBCSeries",
       .rows = {{q::FNDesign, "0.00", {0.2}, {0.43}, 0.95, 1.1},
                {q::CVOL, "0.00", {3.0}, {4.5}, 0.95, 1.05},
                {q::CB, "0.00", {0.53}, {0.62}, 0.95, 1.05},
                {q::LWLBWL, "0.00", {2.6}, {4.0}, 0.95, 1.05},
                {q::BWLT, "0.00", {2.0}, {3.0}, 0.95, 1.05},
                {q::IE, "0.0", {20.0}, {30.0}, 0.95, 1.05},
                {q::CX, "0.00", {0.81}, {0.88}, 0.95, 1.05},
                {q::ATRAX, "0.00", {0.22}, {0.34}, 0.95, 1.05, true}},
       .notes = UbcNotes},
  };
  return definitions;
}

}  // namespace varnel
