// The Holtrop check (ID 0), which also serves the Holtrop interaction method.
#include <cmath>

#include "core/modMVBasicDataFunctions.h"
#include "prediction/modMVHullEstimates.h"
#include "prediction/modRangeCheck.h"

namespace varnel {

namespace {

namespace q = quantity;

// FNmax: 0.8 capped by the critical Froude number and, in resistance mode,
// by the Froude number at which the hull's λ reaches the method's λmax.
void HoltropSpeedLimit(CheckContext& c) {
  c.designFN = DesignFN(c);
  if (!c.resistanceMode()) {
    c.speedMax = 0.8;
    return;
  }
  c.speedMax = GetMinValue(0.8, CalcCriticalFroudeNumber(c.hull()));
  const double x = 1.0 - 0.8 * c.hull().CoefAtAxRatio();
  const double f = c.designFN > 0.25 ? c.designFN : 0.25;
  c.lambdaMax = 0.08 * x + std::pow(79.0 * f - 18.6, -0.0807);
  const double lambda = c.hull().CoefLambda();
  // Defined only while λ exceeds 0.08 x; otherwise FNmax stays as it is.
  if (lambda > 0 && lambda - 0.08 * x > 0)
    c.speedMax = GetMinValue(c.speedMax, (std::pow(lambda - 0.08 * x, -1.0 / 0.0807) + 18.6) / 79.0);
}

void HoltropNotes(CheckContext& c) {
  if (c.propulsionMode()) {
    PropellerOnlyRule(c);
    return;
  }
  clsMVHull& hull = c.hull();
  if (c.paramStatus != CheckStatus::Fail) {
    const double atax = hull.CoefAtAxRatio();
    const bool shortTransomHull = Above(atax, 0.8) && Above(c.designFN, 0.25) && Below(hull.CoefLwlVol(), 4.4);
    if (shortTransomHull || Above(hull.CoefLambda(), 1.2 * c.lambdaMax))
      SetNote(c.paramStatus, CheckStatus::Fail, c, "Fail: Unreliable for these parameters.");
    else if (Above(atax, 0.35))
      c.notes = "Note: May underpredict for hulls with significant immersed transom area.";
  }
  const double ie = hull.AngleHalfEntDeg();
  if (MissingDataRule(c, hull.CoefAreaSectMax() <= 0 || hull.CoefWaterplane() <= 0 || ie <= 0)) return;
  const double ieEstimate = CalcHoltropHalfEntranceAngle(hull);
  if (ieEstimate > 0 && Above(c.designFN, 0.35) && Below(c.designFN, 0.55) && Above(ie, ieEstimate + 5))
    SetNote(c.notesStatus, CheckStatus::Uncertain, c,
            "Warning: May overpredict at FN 0.35-0.55 if IE greatly exceeds Holtrop estimate.");
  else
    NotesOK(c);
}

}  // namespace

const std::vector<RangeCheckDefinition>& HoltropRangeChecks() {
  static const std::vector<RangeCheckDefinition> definitions{
      {.id = 0,
       .routine = "CheckParamsHoltrop",
       .limits = HoltropSpeedLimit,
       .rows = {{q::FNDesign, "0.00", {0.06}, Computed(&CheckContext::speedMax), 0.95, 1.1},
                {q::CP, "0.00", {0.55}, {0.85}, 0.95, 1.05},
                {q::LWLBWL, "0.00", {3.9}, {14.9}, 0.95, 1.05},
                {q::BWLT, "0.00", {2.1}, {4.0}, 0.95, 1.05},
                {q::Lambda, "0.00", {0.01}, Computed(&CheckContext::lambdaMax), 0.95, 1.05, false,
                 [](const CheckContext& c) { return c.resistanceMode(); }}},
       .notes = HoltropNotes,
       .honoursEvaluateStatus = true},
  };
  return definitions;
}

}  // namespace varnel
