// Range checks of planing hull methods: Savitsky (judged by the chine-beam
// Froude number, with a lower speed limit that rises with the loading),
// Simple Planing, Series 62 and Series 65B. Simple Planing and Series 62
// also serve the interaction methods of the same label.
#include <cmath>
#include <string>

#include "core/modMVAllData.h"
#include "prediction/modRangeCheck.h"

namespace varnel {

namespace {

namespace q = quantity;

constexpr std::string_view kPrismaticHardChineText = "Warning: Method developed for prismatic hard chine hulls.";

bool NotFailed(const CheckContext& c) { return c.paramStatus != CheckStatus::Fail; }

void ReadDeadrise(CheckContext& c) {
  c.xcgFeet = c.hull().XGravityFwdTr(0);
  c.deadriseDeg = c.hull().CalcEffectiveAngleDeadriseDeg(c.xcgFeet, 0);
}

// FNBmin from the load coefficient CL0 = 2 g VOL / (V² BPX²), in feet.
void SavitskyLimits(CheckContext& c) {
  clsMVHull& hull = c.hull();
  c.xcgFeet = hull.XGravityFwdTr(0);
  const double bpx = hull.CalcEffectiveChineBeam(c.xcgFeet, 0);
  c.deadriseDeg = hull.CalcEffectiveAngleDeadriseDeg(c.xcgFeet, 0);
  const double volume = hull.DisplacementVolume(0);
  const double v = c.results().Speed(c.designIndex(), 3);
  c.speedMin = 0.6;
  if (bpx > 0 && v > 0) {
    const double cl0 = 2.0 * GravityImperial() * volume / (v * v * bpx * bpx);
    if (cl0 > 0.5) {
      std::string unused;
      const double loaded = SetSignificantDigits(0.6 * std::sqrt(cl0 / 0.5) - 0.1, 3, unused);
      if (std::isfinite(loaded) && loaded > 0.6) c.speedMin = loaded;
    }
  }
}

bool PrismaticHardChineRule(CheckContext& c) {
  if (c.hull().ChineType() != clsMVHull::kRoundMultiple) return false;
  SetNote(c.notesStatus, CheckStatus::Uncertain, c, kPrismaticHardChineText);
  return true;
}

void SavitskyNotes(CheckContext& c) {
  if (NotFailed(c)) BulbRule(c, RuleForm::Warning);
  MissingDataRule(c, c.xcgFeet <= 0) || PrismaticHardChineRule(c);
}

void SimplePlaningNotes(CheckContext& c) {
  if (c.resistanceMode()) BulbRule(c, RuleForm::Warning);
  c.notesStatus = CheckStatus::Uncertain;
  if (c.notes.empty()) c.notes = kSimplisticText;
  PropellerOnlyRule(c) || MultiPropellerRule(c);
}

bool PlaningDataMissing(CheckContext& c) {
  return MissingDataRule(c, c.hull().AreaProjPlaningBottom(-1) <= 0 || c.deadriseDeg <= 0);
}

void Series62Notes(CheckContext& c) {
  if (c.propulsionMode()) {
    PropellerOnlyRule(c) || MultiPropellerRule(c);
    return;
  }
  if (NotFailed(c)) BulbRule(c, RuleForm::Warning);
  PlaningDataMissing(c) || PrismaticHardChineRule(c);
}

void Series65BNotes(CheckContext& c) {
  if (NotFailed(c)) BulbRule(c, RuleForm::Warning);
  PlaningDataMissing(c) || PrismaticHardChineRule(c);
}

}  // namespace

const std::vector<RangeCheckDefinition>& PlaningHullRangeChecks() {
  static const std::vector<RangeCheckDefinition> definitions{
      {.id = 34,
       .routine = "CheckParamsSavitsky",
       .limits = SavitskyLimits,
       .rows = {{q::FNBDesign, "0.00", Computed(&CheckContext::speedMin), {13.0}, 0.95, 1.1},
                {q::XCGBPX, "0.00", {0.6}, {3.0}, 0.95, 1.05},
                {q::Deadrise, "0.0", {0}, {30.0}, 1.0, 1.05}},
       .notes = SavitskyNotes},
      {.id = 35,
       .routine = "CheckParamsSimplePlaning",
       .rows = {{q::FVDesign, "0.00", {1.0}, {4.0}, 0.95, 1.05}},
       .paramStatusRule = [](CheckContext& c) { c.paramStatus = CheckStatus::Uncertain; },
       .notes = SimplePlaningNotes},
      {.id = 36,
       .routine = "CheckParamsSeries62",
       .limits = ReadDeadrise,
       .rows = {{q::FVDesign, "0.00", {1.0}, {3.5}, 0.95, 1.05},
                {q::APVOL, "0.00", {4.25}, {8.56}, 0.95, 1.05},
                {q::XCGLP, "0.000", {0.353}, {0.443}, 0.95, 1.05},
                {q::LPAP, "0.00", {2.36}, {6.72}, 0.95, 1.05},
                {q::Deadrise, "0.0", {13.0}, {20.0}, 0.95, 1.05}},
       .notes = Series62Notes},
      {.id = 37,
       .routine = "CheckParamsSeries65B",
       .limits = ReadDeadrise,
       .rows = {{q::FVDesign, "0.00", {1.0}, {3.5}, 0.95, 1.05},
                {q::APVOL, "0.00", {4.75}, {9.5}, 0.95, 1.05},
                {q::XCGLP, "0.000", {0.3}, {0.38}, 0.95, 1.05},
                {q::LPAP, "0.00", {3.18}, {6.36}, 0.95, 1.05},
                {q::Deadrise, "0.0", {21.0}, {37.0}, 0.95, 1.05}},
       .notes = Series65BNotes},
  };
  return definitions;
}

}  // namespace varnel
