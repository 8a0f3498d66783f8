#include "prediction/modMVHullEstimates.h"

#include <cmath>

#include "core/modMVAllData.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "model/clsMVHull.h"
#include "prediction/PredictionStep.h"
#include "prediction/modMVHullEstimatesFormulas.h"

namespace varnel {

namespace {

constexpr int32_t kMetric = 1;
constexpr int32_t kCurrentUnit = -1;

}  // namespace

double InverseOrZero(double ratio) { return ratio > 0 ? 1.0 / ratio : 0.0; }

double LcbPercentFromMidship(double lcbOverLength) { return (lcbOverLength - 0.5) * 100.0; }

double HoltropFullHullTerm(double cp) { return cp > 0.9 ? 0.4 * (cp - 0.9) : 0.0; }

bool HoltropLengthOfRunRatio(double cp, double lcb, bool withFullHullTerm, double& lengthOfRun) {
  lengthOfRun = 0;
  const double divisor = 4.0 * cp - 1.0;
  // At CP = 0.25 the run has no length the formula can give; a CP that only
  // rounding keeps off 0.25 would give a run of many million lengths.
  if (std::abs(divisor) < 1e-9) return false;
  lengthOfRun = 1.0 - cp + (withFullHullTerm ? HoltropFullHullTerm(cp) : 0.0) + 0.06 * cp * lcb / divisor;
  return std::isfinite(lengthOfRun);
}

std::optional<OutOfReach> HoltropRunOutOfReach(double cp, double lcb, bool withFullHullTerm) {
  double lengthOfRun = 0;
  if (!HoltropLengthOfRunRatio(cp, lcb, withFullHullTerm, lengthOfRun)) return OutOfReach{"Cp", cp};
  if (!(lengthOfRun > 0)) return OutOfReach{"LR/L", lengthOfRun};
  return std::nullopt;
}

std::optional<OutOfReach> HoltropHalfEntranceOutOfReach(double cp, double cw, double lcbRatio, double lb) {
  if (cp <= 0.25 || cp >= 1) return OutOfReach{"Cp", cp};
  if (cw >= 1) return OutOfReach{"Cw", cw};
  const double lcb = LcbPercentFromMidship(lcbRatio);
  double lengthOfRun = 0;
  if (!HoltropLengthOfRunRatio(cp, lcb, false, lengthOfRun)) return OutOfReach{"Cp", cp};
  if (!(lengthOfRun * lb > 0)) return OutOfReach{"LR/B", lengthOfRun * lb};
  // A centre of buoyancy far forward makes this base negative; its
  // fractional power has no value then.
  if (1.0 - cp - 0.0225 * lcb < 0) return OutOfReach{"LCB/L", lcbRatio};
  return std::nullopt;
}

double HoltropCorrelationAllowanceValue(double length, double beam, double draft, double cb,
                                        double bulbDepth, double bulbArea) {
  if (length <= 0 || beam <= 0 || draft <= 0 || cb <= 0) return 0;
  double c3 = 0;
  if (bulbArea > 0 && bulbDepth > 0)
    c3 = 0.56 * std::pow(bulbArea, 1.5) / (beam * draft * (0.31 * std::sqrt(bulbArea) + bulbDepth));
  const double c2 = std::exp(-1.89 * std::sqrt(c3));
  const double draftRatio = draft / length;
  const double c4 = draftRatio < 0.04 ? draftRatio : 0.04;
  // The program's first two coefficients are 0.00546 and 0.002; the paper
  // prints 0.006 and 0.00205.
  return 0.00546 * std::pow(length + 100.0, -0.16) - 0.002 +
         0.003 * std::sqrt(length / 7.5) * std::pow(cb, 4) * c2 * (0.04 - c4);
}

int32_t CalcKostovFormFactor(double& dblFormFactor, clsMVHull& hull) {
  SetCalcTask("Kostov form factor");
  dblFormFactor = 1.0;
  return RunPredictionStep("calculating Kostov form factor", [&] {
    const double lb = hull.CoefLwlBwlRatio();
    const double bt = hull.CoefBwlTvolRatio();
    const double lcb = LcbPercentFromMidship(hull.CoefLCBLwlRatio());
    if (TakeObjectErrors(hull)) return 0;
    double k = 1.0;
    if (lb > 0 && bt > 0)
      k = 0.436512 + 0.06021 * lb + 0.14681 * bt + 0.47704 * lcb - 0.047266 * lb * lcb -
          0.062142 * bt * lcb;
    dblFormFactor = k;
    return 1;
  });
}

int32_t CalcHamburgEWBFormFactor(double& dblFormFactor, clsMVHull& hull) {
  SetCalcTask("HamburgEWB form factor");
  dblFormFactor = 1.0;
  return RunPredictionStep("calculating HamburgEWB form factor", [&] {
    const double cb = hull.CoefBlock();
    const double cp = hull.CoefPrismatic();
    const double lb = hull.CoefLwlBwlRatio();
    const double lt = hull.CoefLwlTvolRatio();
    if (TakeObjectErrors(hull)) return 0;
    const double b = InverseOrZero(lb);
    const double t = InverseOrZero(lt);
    double k = 1.0;
    // The guard tests CB while the formula takes CP, as the method is published.
    if (cb > 0 && lb > 0)
      k = 1.0 + (cp / 0.77) * (20.6 * b * t - 246.4 * b * t * t - 54.95 * b * b * t +
                               1897.0 * (b * t) * (b * t));
    dblFormFactor = k;
    return 1;
  });
}

int32_t CalcBSRASeriesFormFactor(double& dblFormFactor, clsMVHull& hull) {
  SetCalcTask("BSRA Series form factor");
  dblFormFactor = 1.0;
  return RunPredictionStep("calculating BSRA Series form factor", [&] {
    const double cb = hull.CoefBlock();
    const double lb = hull.CoefLwlBwlRatio();
    const double bt = hull.CoefBwlTvolRatio();
    if (TakeObjectErrors(hull)) return 0;
    double k = 1.0;
    if (cb > 0 && lb > 0 && bt > 0)
      k = 2.4806 * std::pow(cb, 0.1526) * std::pow(bt, 0.0533) * std::pow(1.0 / lb, 0.3856);
    dblFormFactor = k;
    return 1;
  });
}

int32_t CalcHoltropLengthOfRun(double& dblLengthOfRunRatio, clsMVHull& hull) {
  SetCalcTask("Holtrop length of run");
  dblLengthOfRunRatio = 0;
  return RunPredictionStep("calculating Holtrop length of run", [&] {
    const double cp = hull.CoefPrismatic();
    const double lcb = LcbPercentFromMidship(hull.CoefLCBLwlRatio());
    if (TakeObjectErrors(hull)) return 0;
    double lengthOfRun = 0;
    if (HoltropLengthOfRunRatio(cp, lcb, true, lengthOfRun)) dblLengthOfRunRatio = lengthOfRun;
    return 1;
  });
}

int32_t CalcHoltropFormFactor(double& dblFormFactor, clsMVHull& hull) {
  SetCalcTask("Holtrop form factor");
  dblFormFactor = 1.0;
  return RunPredictionStep("calculating Holtrop form factor", [&] {
    const double cstern = hull.CalcHoltropSternCoef();
    const double length = hull.LengthWL(kMetric);
    const double cp = hull.CoefPrismatic();
    const double volume = hull.DisplacementVolume(kMetric);
    const double t = InverseOrZero(hull.CoefLwlTvolRatio());
    const double b = InverseOrZero(hull.CoefLwlBwlRatio());
    hull.CoefLCBLwlRatio();  // read with the others so its error is reported here
    if (TakeObjectErrors(hull)) return 0;
    double lengthOfRun = 0;
    const bool runFound = CalcHoltropLengthOfRun(lengthOfRun, hull) != 0;
    // 1 - CP + A is not positive from CP = 16/15 on, beyond any real hull.
    const double afterbody = 1.0 - cp + HoltropFullHullTerm(cp);
    double k = 1.0;
    if (runFound && cp > 0 && b > 0 && t > 0 && length > 0 && volume > 0 && lengthOfRun > 0 &&
        afterbody > 0) {
      const double c14 = 1.0 + 0.011 * cstern;
      k = 0.93 + 0.487118 * c14 * std::pow(b, 1.06806) * std::pow(t, 0.46106) *
                     std::pow(1.0 / lengthOfRun, 0.121563) *
                     std::pow(length * length * length / volume, 0.36486) *
                     std::pow(afterbody, -0.604247);
    }
    dblFormFactor = k;
    return 1;
  });
}

double CalcHoltropHalfEntranceAngle(clsMVHull& hull) {
  double angle = 0;
  RunStep("calculating Holtrop half entrance angle", [&] {
    const double lcbRatio = hull.CoefLCBLwlRatio();
    const double slenderness = hull.CoefLwlVol();
    const double cw = hull.CoefWaterplane();
    const double lb = hull.CoefLwlBwlRatio();
    const double cp = hull.CoefPrismatic();
    if (lcbRatio <= 0 || slenderness <= 0 || cw <= 0 || lb <= 0) return;
    if (HoltropHalfEntranceOutOfReach(cp, cw, lcbRatio, lb)) return;
    const double lcb = LcbPercentFromMidship(lcbRatio);
    const double v = 100.0 / std::pow(slenderness, 3);
    if (v <= 0) return;
    double lengthOfRun = 0;
    HoltropLengthOfRunRatio(cp, lcb, false, lengthOfRun);
    angle = 1.0 + 89.0 * std::exp(-std::pow(lb, 0.80856) * std::pow(1.0 - cw, 0.30484) *
                                  std::pow(1.0 - cp - 0.0225 * lcb, 0.6367) *
                                  std::pow(lengthOfRun * lb, 0.34574) * std::pow(v, 0.16302));
  });
  return angle;
}

int32_t CalcHoltropCorrelationAllowance(double& dblCorrelationAllowance, clsMVHull& hull) {
  SetCalcTask("Holtrop correlation allowance");
  dblCorrelationAllowance = 0;
  return RunPredictionStep("calculating Holtrop correlation allowance", [&] {
    dblCorrelationAllowance = HoltropCorrelationAllowanceValue(
        hull.LengthWL(kMetric), hull.BeamWLMax(kMetric), hull.DraftSubmergedMax(kMetric),
        hull.CoefBlock(), hull.ZBulbAreaSectBelowWL(kMetric), hull.BulbAreaSect(kMetric));
    return 1;
  });
}

int32_t CalcHullCanoeDiameter(double& dblDiameter, clsMVHull& hull) {
  SetCalcTask("hull canoe diameter");
  dblDiameter = 0;
  return RunPredictionStep("calculating hull canoe diameter", [&] {
    const double beam = hull.BeamWLMax(kCurrentUnit);
    const double draft = hull.DraftSubmergedMax(kCurrentUnit);
    const double cx = hull.CoefAreaSectMax();
    if (beam > 0 && draft > 0 && cx > 0) dblDiameter = std::sqrt(8.0 * cx * beam * draft / Pi());
    return 1;
  });
}

}  // namespace varnel
