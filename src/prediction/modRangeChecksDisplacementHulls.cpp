// Range checks of displacement hull methods: Hamburg EWB, the two Jin
// methods, the estimate window's MARAD, NTUA, Oortmerssen, Roach and Simple
// Ship. Oortmerssen and Simple Ship also serve the interaction methods of
// the same label and judge the propulsor in propulsion mode.
#include "prediction/modRangeCheck.h"

namespace varnel {

namespace {

namespace q = quantity;

bool NotFailed(const CheckContext& c) { return c.paramStatus != CheckStatus::Fail; }

void HamburgNotes(CheckContext& c) {
  clsMVHull& hull = c.hull();
  if (NotFailed(c)) {
    if (Below(hull.CoefAreaSectMax(), 0.9))
      SetNote(c.paramStatus, CheckStatus::Fail, c, "Fail: Max section area is too low for the method.");
    else
      BulbRule(c, RuleForm::Warning);
  }
  if (!MissingDataRule(c, hull.CoefAreaSectMax() <= 0)) NotesOK(c);
}

bool JinMissing(CheckContext& c) {
  return MissingDataRule(c, c.hull().CoefAreaSectMax() <= 0 || c.hull().AngleHalfEntDeg() <= 0);
}

void Jin1980Notes(CheckContext& c) {
  if (NotFailed(c)) BulbRule(c, RuleForm::Fail);
  if (!JinMissing(c) && !RoundBilgeRule(c, c.notesStatus))
    SetNote(c.notesStatus, CheckStatus::Uncertain, c, "Warning: Method is typically less reliable than other methods.");
}

void Jin1988Notes(CheckContext& c) {
  if (NotFailed(c)) BulbRule(c, RuleForm::Fail);
  if (!JinMissing(c) && !RoundBilgeRule(c, c.notesStatus)) NotesOK(c);
}

void NtuaNotes(CheckContext& c) {
  if (NotFailed(c)) BulbRule(c, RuleForm::Fail);
  if (!TransomDataSetRule(c, Below(c.hull().CoefAtAxRatio(), 0.8))) NotesOK(c);
}

void RoachNotes(CheckContext& c) {
  if (NotFailed(c)) BulbRule(c, RuleForm::Warning);
  if (c.hull().CoefAtAxRatio() > 0)
    GradedTransomRule(c);
  else if (!MissingDataRule(c, c.hull().CoefAreaSectMax() <= 0))
    NotesOK(c);
}

void OortmerssenNotes(CheckContext& c) {
  if (c.propulsionMode()) {
    PropellerOnlyRule(c) || SinglePropellerRule(c);
    return;
  }
  if (NotFailed(c)) BulbRule(c, RuleForm::Warning);
  clsMVHull& hull = c.hull();
  if (Above(hull.CoefAtAxRatio(), 0.5))
    SetNote(c.notesStatus, CheckStatus::Uncertain, c, "Warning: Immersed transom area exceeds range of data set.");
  else if (Above(hull.AngleHalfEntDeg(), 40.0))
    SetNote(c.paramStatus, CheckStatus::Fail, c, "Fail: Prediction is unreliable at very high half entrance angles.");
  else if (!MissingDataRule(c, hull.CoefAreaSectMax() <= 0))
    NotesOK(c);
}

// Never OK: Uncertain with CVOL in range, else Fail.
void SimpleShipParams(CheckContext& c) {
  c.paramStatus = c.paramInRange == c.paramRows ? CheckStatus::Uncertain : CheckStatus::Fail;
}

void SimpleShipNotes(CheckContext& c) {
  if (c.resistanceMode() && NotFailed(c)) BulbRule(c, RuleForm::Warning);
  c.notesStatus = CheckStatus::Uncertain;
  if (c.notes.empty()) c.notes = kSimplisticText;
  PropellerOnlyRule(c);
}

void JinLimit(CheckContext& c) { c.speedMax = CappedByCriticalFroude(c, 1.0); }

constexpr CheckBound kFNmax = Computed(&CheckContext::speedMax);

}  // namespace

const std::vector<RangeCheckDefinition>& DisplacementHullRangeChecks() {
  static const std::vector<RangeCheckDefinition> definitions{
      {.id = 14,
       .routine = "CheckParamsHamburgEWBSeries",
       .rows = {{q::FNDesign, "0.00", {0.01}, {0.2}, 0.95, 1.05},
                {q::CVOL, "0.00", {3.7}, {5.1}, 0.95, 1.05},
                {q::CP, "0.00", {0.74}, {0.8}, 0.95, 1.05},
                {q::LWLBWL, "0.00", {2.7}, {4.7}, 0.95, 1.05},
                {q::BWLT, "0.00", {2.4}, {10.0}, 0.95, 1.05},
                {q::CX, "0.000", {0.986}, {0.997}, 0.95, 1.05},
                {q::CWP, "0.00", {0.85}, {0.88}, 0.95, 1.05}},
       .notes = HamburgNotes},
      {.id = 26,
       .routine = "CheckParamsJin1980",
       .limits = JinLimit,
       .rows = {{q::FNDesign, "0.00", {0.4}, kFNmax, 0.95, 1.05},
                {q::CP, "0.00", {0.55}, {0.85}, 0.95, 1.05},
                {q::XCBLWL, "0.000", {0.436}, {0.5}, 0.95, 1.05},
                {q::IE, "0.0", {7.6}, {26.6}, 0.95, 1.05},
                {q::ATRAX, "0.00", {0}, {0.74}, 0.95, 1.05, true}},
       .notes = Jin1980Notes},
      {.id = 15,
       .routine = "CheckParamsJin1988",
       .limits = JinLimit,
       .rows = {{q::FNDesign, "0.00", {0.4}, kFNmax, 0.95, 1.1},
                {q::CVOL, "0.00", {4.53}, {8.74}, 0.95, 1.05},
                {q::CP, "0.00", {0.56}, {0.77}, 0.95, 1.05},
                {q::LWLBWL, "0.0", {2.5}, {8.5}, 0.95, 1.05},
                {q::XCBLWL, "0.000", {0.409}, {0.515}, 0.95, 1.05},
                {q::IE, "0.0", {7.0}, {28.0}, 0.95, 1.05},
                {q::ATRAX, "0.00", {0}, {0.73}, 0.95, 1.05, true}},
       .notes = Jin1988Notes},
      {.id = 18,
       .routine = "CheckParamsNTUASeries",
       .rows = {{q::FNDesign, "0.00", {0.2}, {1.1}, 0.95, 1.1},
                {q::CVOL, "0.00", {6.2}, {8.5}, 0.95, 1.05},
                {q::CB, "0.00", {0.34}, {0.54}, 0.95, 1.05},
                {q::LWLBWL, "0.00", {4.3}, {7.5}, 0.95, 1.05},
                {q::BWLT, "0.00", {3.2}, {6.2}, 0.95, 1.05},
                {q::XCBLWL, "0.000", {0.35}, {0.391}, 0.95, 1.05},
                {q::IE, "0.0", {9.0}, {15.5}, 0.95, 1.05},
                {q::ATRAX, "0.00", {0.86}, {1.0}, 0.95, 1.0, true},
                {q::BTRBWL, "0.00", {0.9}, {1.0}, 0.95, 1.0},
                {q::CX, "0.00", {0.49}, {0.81}, 0.95, 1.05},
                {q::CWP, "0.00", {0.76}, {0.82}, 0.95, 1.05}},
       .notes = NtuaNotes},
      {.id = 23,
       .routine = "CheckParamsRoach",
       .rows = {{q::FNDesign, "0.00", {0.27}, {0.41}, 0.95, 1.05},
                {q::CVOL, "0.00", {3.93}, {5.23}, 0.95, 1.05},
                {q::CP, "0.00", {0.56}, {0.68}, 0.95, 1.05},
                {q::XCBLWL, "0.000", {0.479}, {0.498}, 0.95, 1.05},
                {q::LWLBWL, "0.00", {3.07}, {4.47}, 0.95, 1.05},
                {q::BWLT, "0.00", {2.34}, {3.2}, 0.95, 1.05}},
       .notes = RoachNotes},
      {.id = 19,
       .routine = "CheckParamsOortmerssen",
       .rows = {{q::FNDesign, "0.00", {0.05}, {0.5}, 0.95, 1.05},
                {q::CP, "0.00", {0.51}, {0.69}, 0.95, 1.05},
                {q::LWLBWL, "0.00", {3.5}, {6.3}, 0.95, 1.05},
                {q::BWLT, "0.00", {1.9}, {3.4}, 0.95, 1.05},
                {q::XCBLWL, "0.000", {0.467}, {0.537}, 0.95, 1.05},
                {q::IE, "0.0", {10.0}, {38.0}, 0.95, 1.05},
                {q::CX, "0.00", {0.73}, {0.97}, 0.95, 1.05}},
       .notes = OortmerssenNotes},
      {.id = 31,
       .routine = "CheckParamsSimpleShip",
       .rows = {{q::FNDesign, "0.00", {0.05}, {0.4}, 0.95, 1.05},
                {q::CVOL, "0.00", {4.0}, {11.0}, 0.95, 1.05}},
       .paramStatusRule = SimpleShipParams,
       .notes = SimpleShipNotes},
      {.id = 16,
       .routine = "CheckParamsMARAD",
       .hasSpeedRow = false,
       .rows = {{q::CB, "0.00", {0.77}, {0.842}, 0.95, 1.05},
                {q::LWLBWL, "0.00", {4.678}, {6.757}, 0.95, 1.05},
                {q::BWLT, "0.00", {3.0}, {4.75}, 0.95, 1.05}},
       .notes = [](CheckContext& c) { c.notesStatus = CheckStatus::Uncertain; }},
  };
  return definitions;
}

}  // namespace varnel
