// Range checks of semi-displacement hull methods: Mercier, NPL Series and
// the two Lahtiharju methods, all judged by the volumetric Froude number.
#include <cmath>
#include <string>

#include "core/modMVAllData.h"
#include "core/modMVBasicDataFunctions.h"
#include "prediction/modRangeCheck.h"

namespace varnel {

namespace {

namespace q = quantity;

bool NotFailed(const CheckContext& c) { return c.paramStatus != CheckStatus::Fail; }

double ThreeDigits(double value) {
  std::string unused;
  return SetSignificantDigits(value, 3, unused);
}

// The critical length Froude number as a volumetric one caps FVmax 2.0.
void MercierLimit(CheckContext& c) {
  c.speedMax = 2.0;
  const double cvol = c.hull().CoefLwlVol();
  if (cvol > 0 && c.resistanceMode())
    c.speedMax = GetMinValue(2.0, CalcCriticalFroudeNumber(c.hull()) * std::sqrt(cvol));
}

// FVmax and the CVOL band from the hull's slenderness and length-beam ratio.
void NplLimits(CheckContext& c) {
  const double cvol = c.hull().CoefLwlVol();
  const double r = c.hull().CoefLwlBwlRatio();
  if (cvol <= 0 || r <= 0) {
    c.speedMax = 3.0;
    c.cvolMin = 4.5;
    c.cvolMax = 8.3;
    return;
  }
  c.speedMax = ThreeDigits(GetMinValue(3.0, 0.714 * cvol - 0.103 * r - 0.872));
  c.cvolMin = ThreeDigits(GetMaxValue(4.5, 0.7657 * r + 1.4324));
  c.cvolMax = ThreeDigits(GetMinValue(8.3, 0.1534 * r * r * r - 1.9906 * r * r + 8.732 * r - 5.9683));
}

void MercierNotes(CheckContext& c) {
  clsMVHull& hull = c.hull();
  if (NotFailed(c) && !BulbRule(c, RuleForm::Fail) && hull.ChineType() == clsMVHull::kSingleHard)
    SetNote(c.paramStatus, CheckStatus::Uncertain, c, "Warning: Known errors with hard chine hulls.");
  if (!MissingDataRule(c, hull.CoefAreaSectMax() <= 0 || hull.AngleHalfEntDeg() <= 0)) NotesOK(c);
}

// NPL Series and Lahtiharju (RB).
void NplNotes(CheckContext& c) {
  if (NotFailed(c)) BulbRule(c, RuleForm::Warning);
  clsMVHull& hull = c.hull();
  const double atax = hull.CoefAtAxRatio();
  if (Below(atax, 0.3) || Above(atax, 0.7))
    SetNote(c.notesStatus, CheckStatus::Fail, c, kIncompatibleTransomText);
  else if (!MissingDataRule(c, hull.CoefAreaSectMax() <= 0) && !RoundBilgeRule(c, c.notesStatus))
    NotesOK(c);
}

void LahtiharjuHardChineNotes(CheckContext& c) {
  if (NotFailed(c)) BulbRule(c, RuleForm::Warning);
  clsMVHull& hull = c.hull();
  if (!TransomDataSetRule(c, Below(hull.CoefAtAxRatio(), 0.3)) && !MissingDataRule(c, hull.CoefAreaSectMax() <= 0) &&
      !HardChineRule(c, c.notesStatus))
    NotesOK(c);
}

constexpr CheckBound kFVmax = Computed(&CheckContext::speedMax);

}  // namespace

const std::vector<RangeCheckDefinition>& SemiDisplacementHullRangeChecks() {
  static const std::vector<RangeCheckDefinition> definitions{
      {.id = 17,
       .routine = "CheckParamsMercier",
       .limits = MercierLimit,
       .rows = {{q::FVDesign, "0.00", {1.0}, kFVmax, 0.95, 1.05},
                {q::CVOL, "0.00", {4.3}, {8.9}, 0.95, 1.05},
                {q::LWLBWL, "0.00", {2.0}, {7.8}, 0.95, 1.05},
                {q::IE, "0.0", {6.0}, {65.0}, 0.95, 1.05},
                {q::ATRAX, "0.00", {0}, {1.0}, 0.95, 1.05, true}},
       .notes = MercierNotes},
      {.id = 27,
       .routine = "CheckParamsNPLSeries",
       .limits = NplLimits,
       .rows = {{q::FVDesign, "0.00", {0.8}, kFVmax, 0.95, 1.1},
                {q::CVOL, "0.00", Computed(&CheckContext::cvolMin), Computed(&CheckContext::cvolMax), 0.95, 1.05},
                {q::CB, "0.00", {0.387}, {0.407}, 0.95, 1.05},
                {q::XCBLWL, "0.000", {0.436}, {0.48}, 0.95, 1.05},
                {q::LWLBWL, "0.00", {3.33}, {7.5}, 0.95, 1.05},
                {q::BWLT, "0.00", {1.76}, {10.77}, 0.95, 1.05},
                {q::ATRAX, "0.00", {0.51}, {0.53}, 0.95, 1.05, true}},
       .notes = NplNotes},
      {.id = 29,
       .routine = "CheckParamsLahtiharjuRoundBilge",
       .rows = {{q::FVDesign, "0.00", {1.8}, {3.2}, 0.95, 1.1},
                {q::CVOL, "0.00", {4.47}, {8.3}, 0.95, 1.05},
                {q::LWLBWL, "0.00", {3.33}, {8.21}, 0.95, 1.05},
                {q::BWLT, "0.00", {1.72}, {10.21}, 0.95, 1.05},
                {q::XCBLWL, "0.000", {0.436}, {0.48}, 0.95, 1.05},
                {q::ATRAX, "0.00", {0.51}, {0.53}, 0.95, 1.05, true},
                {q::CX, "0.00", {0.57}, {0.89}, 0.95, 1.05}},
       .notes = NplNotes},
      {.id = 30,
       .routine = "CheckParamsLahtiharjuHardChine",
       .rows = {{q::FVDesign, "0.00", {1.8}, {3.3}, 0.95, 1.1},
                {q::CVOL, "0.00", {4.49}, {6.81}, 0.95, 1.05},
                {q::LWLBWL, "0.00", {2.73}, {5.43}, 0.95, 1.05},
                {q::BWLT, "0.00", {3.75}, {7.54}, 0.95, 1.05},
                {q::ATRAX, "0.00", {0.43}, {0.99}, 0.95, 1.05, true}},
       .notes = LahtiharjuHardChineNotes},
  };
  return definitions;
}

}  // namespace varnel
