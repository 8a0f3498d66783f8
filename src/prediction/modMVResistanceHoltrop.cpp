#include "prediction/modMVResistanceHoltrop.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/modMVAllData.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "model/clsMVHull.h"
#include "prediction/modMVHullEstimates.h"
#include "prediction/modMVHullEstimatesFormulas.h"
#include "prediction/modMVResistanceFriction.h"
#include "prediction/ArithmeticFaults.h"
#include "prediction/PredictionStep.h"
#include "prediction/RoutineInputs.h"

namespace varnel {

namespace {

constexpr std::string_view kLocation = "calculating Holtrop Ct";

// The band bridged by the spline, and the lowest Froude number the wave terms
// are evaluated at.
constexpr double kLowSpeedLimit = 0.4;
constexpr double kHighSpeedLimit = 0.55;
constexpr double kLowestFroude = 0.04;

// The routine named when the curve over the band cannot be built.
constexpr std::string_view kBridgeRoutine = "Holtrop bridge over FN 0.40-0.55";

HoltropHullData ReadHull(clsMVHull& hull) {
  HoltropHullData d;
  d.lengthWL = hull.LengthWL(0);
  d.beam = hull.BeamWLMax(0);
  d.draft = hull.DraftSubmergedMax(0);
  d.weightLb = hull.Displacement(2);
  d.volume = hull.DisplacementVolume(0);
  d.wettedSurface = hull.WettedSurface(0);
  d.xBuoyancyFwdTr = hull.XBuoyancyFwdTr(0);
  d.bulbArea = hull.BulbAreaSect(0);
  d.bulbCentroidBelowWL = hull.ZBulbAreaSectBelowWL(0);
  d.transomArea = hull.AreaSectAtTr(0);
  d.halfEntranceDeg = hull.AngleHalfEntDeg();
  d.cp = hull.CoefPrismatic();
  d.cwp = hull.CoefWaterplane();
  d.cm = hull.CoefAreaSectMax();
  d.lengthVolumeRatio = hull.CoefLwlVol();
  d.lengthBeamRatio = hull.CoefLwlBwlRatio();
  d.lengthDraftRatio = hull.CoefLwlTvolRatio();
  d.beamDraftRatio = hull.CoefBwlTvolRatio();
  d.transomAreaRatio = hull.CoefAtAxRatio();
  d.sternCoef = hull.CalcHoltropSternCoef();
  return d;
}

// The terms of the hull alone, in the order of the method; the first term
// the hull cannot give is kept as the failure of its group.
void FormHullTerms(HoltropHullForm& f) {
  const HoltropHullData& h = f.hull;

  f.lengthBeamRatio = h.lengthBeamRatio < 2.6 ? 2.6 : h.lengthBeamRatio;
  f.beamLengthRatio = 1.0 / f.lengthBeamRatio;
  f.draftBeamRatio = 1.0 / h.beamDraftRatio;
  f.lengthCubedVolume = std::pow(h.lengthVolumeRatio, 3.0);
  f.lcb = LcbPercentFromMidship(h.xBuoyancyFwdTr / h.lengthWL);

  f.c2 = 1.0;
  f.c3 = 0.0;
  if (h.bulbArea > 0) {
    f.c3 = 0.56 * std::pow(h.bulbArea, 1.5) /
           (h.beam * h.draft * (0.31 * std::sqrt(h.bulbArea) + h.bulbCentroidBelowWL));
    if (!(f.c3 > 0)) {
      f.failureBeforeWaves = "Holtrop coef C3";
    } else {
      f.c2 = std::exp(-1.89 * std::sqrt(f.c3));
    }
  }

  const double bl = f.beamLengthRatio;
  if (bl < 0.11) {
    f.c7 = 0.229577 * std::cbrt(bl);
  } else if (bl > 0.25) {
    f.c7 = 0.5 - 0.0625 * f.lengthBeamRatio;
  } else {
    f.c7 = bl;
  }
  if (f.failureBeforeWaves.empty() && !(f.c7 >= 0)) f.failureBeforeWaves = "Holtrop coef C7";

  f.c5 = 1.0 - 0.8 * h.transomAreaRatio;

  if (f.lengthCubedVolume < 512.0) {
    f.c15 = -1.69385;
  } else if (f.lengthCubedVolume >= 1726.91) {
    f.c15 = 0.0;
  } else {
    f.c15 = -1.69385 + (h.lengthVolumeRatio - 8.0) / 2.36;
  }

  const double cp = h.cp;
  f.c16 =
      cp < 0.8 ? 8.07981 * cp - 13.8673 * cp * cp + 6.984388 * cp * cp * cp : 1.73014 - 0.7067 * cp;

  // (90 - iE) is raised to a negative power: an entrance of 90 degrees or
  // more has no value.
  if (h.halfEntranceDeg < 90.0) {
    f.c1 = 2223105.0 * std::pow(f.c7, 3.78613) * std::pow(f.draftBeamRatio, 1.07961) *
           std::pow(90.0 - h.halfEntranceDeg, -1.37565);
  } else if (f.failureBeforeWaves.empty()) {
    f.failureBeforeWaves = "Holtrop coef C1";
  }

  f.m1 = 0.0140407 * h.lengthDraftRatio - 1.75254 / h.lengthVolumeRatio - 4.79323 * bl - f.c16;
  f.c17 = 6919.3 * std::pow(h.cm, -1.3346) * std::pow(1.0 / f.lengthCubedVolume, 2.00977) *
          std::pow(f.lengthBeamRatio - 2.0, 1.40692);
  f.m3 = -7.2035 * std::pow(bl, 0.326869) * std::pow(f.draftBeamRatio, 0.605375);
  f.lambda = f.lengthBeamRatio < 12.0 ? 1.446 * cp - 0.03 * f.lengthBeamRatio : 1.446 * cp - 0.36;

  const double g = GravityImperial();
  f.rootGravityLength = std::sqrt(g * h.lengthWL);
  f.rootGravity = std::sqrt(g);
  f.modelLengthPower = std::pow(kHoltropModelLengthFt, 1.5);
  if (h.bulbArea > 0) {
    f.rootBulbArea = std::sqrt(h.bulbArea);
    f.bulbAreaPower = std::pow(h.bulbArea, 1.5);
  }
  if (h.transomArea > 0) {
    f.transomRootGravity = std::sqrt(2.0 * g * h.transomArea / (h.beam + h.beam * h.cwp));
  }

  // Length of run: a check only. Its divisor 4 CP - 1 vanishes at CP 0.25,
  // which is refused with the smaller prismatic coefficients.
  if (cp < 0.25 || !HoltropLengthOfRunRatio(cp, f.lcb, true, f.lengthOfRunRatio)) {
    f.failureAfterWaves = "Holtrop coef dblCoefPrismatic";
  } else if (!(f.lengthOfRunRatio > 0)) {
    f.failureAfterWaves = "Holtrop length of run ratio";
  }
}

// The six points of the bridge over 0.4 < FN < 0.55 and the curve through them.
void BuildBridge(HoltropHullForm& f) {
  const double lv = f.hull.lengthVolumeRatio;
  const double humpFroude = 0.53 - 0.11 * std::exp(-900.0 * std::pow(lv, -3.5));
  const double humpFactor = 1.0 + 0.0015 * lv * lv;
  const double rwb055 = HoltropWaveResistanceHigh(f, 0.55);
  const double xs[6] = {0.56, 0.551, 0.55, humpFroude, 0.4, 0.399};
  const double ys[6] = {HoltropWaveResistanceHigh(f, 0.56),
                        HoltropWaveResistanceHigh(f, 0.551),
                        rwb055,
                        humpFactor * rwb055 * humpFroude * humpFroude / (0.55 * 0.55),
                        HoltropWaveResistanceLow(f, 0.4),
                        HoltropWaveResistanceLow(f, 0.399)};
  f.bridge = clsMVSplineFit();
  f.bridge.LetCount(6);
  f.bridge.LetBaseShift(0);
  for (int32_t i = 0; i < 6; ++i) {
    f.bridge.LetX(xs[i], i);
    f.bridge.LetY(ys[i], i);
  }
  // Wave resistances that overflow (a hull far beyond any ship's size) leave
  // the curve's chords without a slope: the fault is kept for the speeds
  // that read the curve.
  f.bridgeFault = FirstArithmeticFault([&] {
    constexpr double u = clsMVSplineFit::kUndefinedValue;
    f.bridge.MakeControlWithLinearSections(u, u, u, u, 2);
  });
}

// The hull's numbers the wave terms are formed from, in the project's units.
std::vector<RoutineInput> WaveTermInputs(const HoltropHullForm& f) {
  const HoltropHullData& h = f.hull;
  const clsMVUnits& u = *f.units;
  constexpr int32_t kFeet = 0, kSquareFeet = 0, kPounds = 2;
  const auto length = [&](const char* what, double feet) {
    return InputIn(u, UnitQuantity::Length, what, u.Convert(UnitQuantity::Length, feet, -1, kFeet));
  };
  const auto area = [&](const char* what, double squareFeet) {
    return InputIn(u, UnitQuantity::Area, what, u.Convert(UnitQuantity::Area, squareFeet, -1, kSquareFeet));
  };
  return {length("waterline length", h.lengthWL),
          length("beam", h.beam),
          length("draft", h.draft),
          InputIn(u, UnitQuantity::Weight, "displacement", u.Convert(UnitQuantity::Weight, h.weightLb, -1, kPounds)),
          {"CP", h.cp, ""},
          {"CM", h.cm, ""},
          {"half angle of entrance", h.halfEntranceDeg, "deg"},
          area("bulb section area", h.bulbArea),
          length("bulb centroid below WL", h.bulbCentroidBelowWL),
          {"AT/AX", h.transomAreaRatio, ""}};
}

}  // namespace

int32_t HoltropSpeedCheck(double dblFroudeNumber) {
  if (dblFroudeNumber < 0.06) return 0;
  if (dblFroudeNumber > 0.8) return 2;
  return 1;
}

double HoltropM4(const HoltropHullForm& form, double fn) {
  return 0.4 * form.c15 * std::exp(-0.034 * std::pow(fn, -3.29));
}

namespace {

// The wave resistance with the low- or high-speed C and m terms, and m4.
double WaveResistance(const HoltropHullForm& f, double c, double m, double fn, double m4) {
  return c * f.c2 * f.c5 * f.hull.weightLb *
         std::exp(m * std::pow(fn, -0.9) + m4 * std::cos(f.lambda / (fn * fn)));
}

}  // namespace

double HoltropWaveResistanceLow(const HoltropHullForm& f, double fn) {
  return WaveResistance(f, f.c1, f.m1, fn, HoltropM4(f, fn));
}

double HoltropWaveResistanceHigh(const HoltropHullForm& f, double fn) {
  return WaveResistance(f, f.c17, f.m3, fn, HoltropM4(f, fn));
}

bool PrepareHoltropHull(HoltropHullForm& form, clsMVHull& hull) {
  return RunPredictionStep(kLocation, [&]() -> int32_t {
           form.hull = ReadHull(hull);
           if (TakeObjectErrors(hull)) return 0;
           form.units = &hull.LinkedUnits();
           // The estimator opens a task of its own. When it succeeds nothing of
           // that task is worth keeping, so this method's task is opened again and
           // later messages are reported under it.
           double formFactor = 1.0;
           if (CalcHoltropFormFactor(formFactor, hull) == 1) {
             SetCalcTask(kHoltropTask);
           } else {
             formFactor = 1.0;
           }
           form.formFactor = formFactor;
           FormHullTerms(form);
           if (form.failureBeforeWaves.empty()) BuildBridge(form);
           return 1;
         }) == 1;
}

int32_t EvaluateHoltropCt(double& dblCTm, double& dblLm, int32_t& intSpeedCheck,
                          const HoltropHullForm& f, double dblFroudeNumber,
                          HoltropSpeedTerms* terms) {
  return RunPredictionStep(kLocation, [&]() -> int32_t {
    const HoltropHullData& h = f.hull;
    const double g = GravityImperial();
    const double rhoFresh = StandardDensityFresh();
    const double nuFresh = StandardViscosityFresh();

    double fn = dblFroudeNumber;
    double v = fn * f.rootGravityLength;
    intSpeedCheck = HoltropSpeedCheck(fn);

    dblLm = kHoltropModelLengthFt;
    const double rnm = fn * f.rootGravity * f.modelLengthPower / nuFresh;
    const double cfm = CalcFrictionITTC57(rnm);

    const double fn0 = fn;
    if (fn < kLowestFroude) {
      fn = kLowestFroude;
      v = v * kLowestFroude / fn0;
    }

    if (!f.failureBeforeWaves.empty()) {
      AddCalcErrorAtSpeed(f.failureBeforeWaves);
      return 0;
    }

    const bool bridged = fn > kLowSpeedLimit && fn < kHighSpeedLimit;
    const double m4 = bridged && !terms ? 0.0 : HoltropM4(f, fn);
    double rw = 0;
    if (fn <= kLowSpeedLimit) {
      rw = WaveResistance(f, f.c1, f.m1, fn, m4);
    } else if (fn >= kHighSpeedLimit) {
      rw = WaveResistance(f, f.c17, f.m3, fn, m4);
    } else if (f.bridgeFault) {
      RecordRoutineFault(WaveTermInputs(f), kBridgeRoutine, *f.bridgeFault);
      return 0;
    } else {
      rw = f.bridge.EvalAtX(fn);
    }

    double rb = 0;
    if (h.bulbArea > 0) {
      const double rootAbt = f.rootBulbArea;
      double sinkage =
          h.beam * h.draft * h.cp * h.cm * (136.0 - 316.3 * fn) * fn * fn * fn / h.lengthWL;
      if (sinkage < -0.01 * h.lengthWL) sinkage = -0.01 * h.lengthWL;
      double bowWave = v * v * h.halfEntranceDeg / (400.0 * g);
      if (bowWave > 0.01 * h.lengthWL) bowWave = 0.01 * h.lengthWL;
      const double gi = g * (h.bulbCentroidBelowWL - 0.25 * rootAbt + sinkage + bowWave);
      if (!(gi > 0)) {
        AddCalcErrorAtSpeed("Holtrop bulb centroid coef");
        return 0;
      }
      const double fni = v / std::sqrt(gi);
      double denominator = 1.5 * h.bulbCentroidBelowWL - 0.5 * h.draft + sinkage;
      if (denominator < 0.56 * rootAbt) denominator = 0.56 * rootAbt;
      if (denominator < 0.1 * h.draft) denominator = 0.1 * h.draft;
      const double pb = 0.56 * rootAbt / denominator;
      rb = 0.11 * std::exp(-3.0 / (pb * pb)) * fni * fni * fni * f.bulbAreaPower * rhoFresh * g /
           (1.0 + fni * fni);
    }

    double rtr = 0;
    if (h.transomArea > 0) {
      const double fnt = v / f.transomRootGravity;
      const double c6 = fnt < 5.0 ? 0.2 * (1.0 - 0.2 * fnt) : 0.0;
      rtr = 0.5 * c6 * rhoFresh * h.transomArea * v * v;
    }

    if (!f.failureAfterWaves.empty()) {
      AddCalcErrorAtSpeed(f.failureAfterWaves);
      return 0;
    }

    double ctr = (rw + rb + rtr) / (0.5 * rhoFresh * h.wettedSurface * v * v);
    if (fn0 < fn) {
      const double ratio = fn0 / fn;
      ctr *= ratio * ratio * ratio * ratio;
    }
    const double ctm = f.formFactor * cfm + ctr;
    if (!FiniteResult(ctm, "Holtrop model Ct")) return 0;
    dblCTm = ctm;

    if (terms) {
      terms->froudeNumber = fn;
      terms->speed = v;
      terms->m4 = m4;
      terms->waveResistance = rw;
      terms->bulbResistance = rb;
      terms->transomResistance = rtr;
      terms->modelReynolds = rnm;
      terms->modelFriction = cfm;
      terms->residuary = ctr;
    }
    return 1;
  });
}

int32_t CalcHoltropCt(double& dblCTm, double& dblLm, int32_t& intSpeedCheck, clsMVHull& hull,
                      double dblFroudeNumber) {
  SetCalcTask(kHoltropTask);
  HoltropHullForm form;
  if (!PrepareHoltropHull(form, hull)) return 0;
  return EvaluateHoltropCt(dblCTm, dblLm, intSpeedCheck, form, dblFroudeNumber);
}

}  // namespace varnel
