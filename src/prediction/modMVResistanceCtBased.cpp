#include "prediction/modMVResistanceCtBased.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "core/modMVAllData.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "model/ResistanceMethodCatalogues.h"
#include "model/clsMVAppendage.h"
#include "model/clsMVEnvironment.h"
#include "model/clsMVHull.h"
#include "model/clsMVITTC78Expansion.h"
#include "model/clsMVResistance.h"
#include "model/clsMVSpeedPerformance.h"
#include "prediction/modMVResistanceAppendage.h"
#include "prediction/modMVResistanceFriction.h"
#include "prediction/ComputedMethods.h"
#include "prediction/modMVResistanceMethodNames.h"
#include "prediction/PredictionStep.h"
#include "prediction/ResultRow.h"

namespace varnel {

namespace {

constexpr std::string_view kTask = "ITTC-78 (CT) drag prediction";
constexpr std::string_view kLocation = "calculating ITTC78(Ct) drag prediction";
constexpr std::string_view kModelTask = "ITTC-78 (CT) model Ct and Cr prediction";
constexpr std::string_view kModelLocation = "calculating model Ct and Cr prediction";

// The standard hull roughness, metres, contained in the standard correlation allowance.
constexpr double kStandardRoughnessM = 0.00015;
// What the friction lines are handed as their last argument.
constexpr double kFrictionFifth = 15.0;
constexpr double kSmallestResiduary = 1e-6;
constexpr double kFootPoundsPerSecondPerHorsepower = 550.0;

// 1 + k as the expansion uses it: 1.0 unless a form factor is given and the
// expansion's form factor is switched on (a form factor that is not a number
// counts as none).
double ExpansionFormFactor(clsMVITTC78Expansion& ittc78, clsMVResistance& resistance) {
  const double k = ittc78.HullFormFactor();
  if (k == 0 || std::isnan(k) || resistance.HullDragITTC78ExpansionEnabled() == 0) return 1.0;
  return k;
}

// The roughness allowance of a hull of roughness ks (m) and length Lm (m).
double RoughnessAllowance(double ksMetres, double lengthMetres, double reynolds) {
  return 0.044 * (std::cbrt(ksMetres / lengthMetres) - 10.0 * std::pow(reynolds, -1.0 / 3.0)) +
         0.000125;
}

// A drag component beside the hull and appendages: Off writes 0; "Calc" has
// no method that computes, so it writes 0 and is named after the last speed;
// Lock and Enter keep what the record holds.
struct AddedDrag {
  int32_t state;
  void (clsMVSpeedPerformance::*let)(double, int16_t, int32_t);
};

void SetBareHullOff(clsMVSpeedPerformance& r, int16_t i) {
  r.LetDragBareHullSpeedCheck(1, i);
  r.LetCoefDragBareHullFriction(0, i);
  r.LetCoefDragBareHullViscous(0, i);
  r.LetCoefDragBareHullResiduary(0, i);
  r.LetCoefDragBareHullRoughness(0, i);
  r.LetCoefDragBareHullCorrAllowance(0, i);
  r.LetCoefDragBareHull(0, i);
  r.LetCoefDragBareHullWavemakingTransverse(0, i);
  r.LetCoefDragBareHullWavemakingDivergent(0, i);
  r.LetCoefDragBareHullResiduaryTelfer(0, i);
  r.LetCoefDragBareHullTelfer(0, i);
  r.LetCoefDragBareHullWeightRatio(0, i);
  r.LetDragBareHullResiduary(0, i, 0);
  r.LetDragBareHullIndividual(0, i, 0);
  r.LetDragBareHull(0, i, 0);
  r.LetCoefDragBareHullResiduaryAlignmentMultiplier(0, i);
  r.LetWakeFractionAlignmentMultiplier(0, i);
  r.LetThrustDeductionAlignmentMultiplier(0, i);
  r.LetRelRotEfficiencyAlignmentMultiplier(0, i);
  // Not stale: no bare hull, no bare-hull power.
  r.LetPowerEffectiveBareHull(0, i, 0);
}

}  // namespace

double CalcFormFactorDynamicMultiplier(double dblFroudeNumber, int32_t intSwitch) {
  if (intSwitch != 1) return 1.0;
  const double fn = dblFroudeNumber;
  if (fn < 0.1) return 0.93;
  double multiplier = 1.0 / (1.073 + 101.6 * std::pow(fn, 4.6));
  if (fn < 0.5) multiplier += 0.0377 * (1.0 + std::cos(18.84 * std::cbrt(fn) - 11.78));
  return multiplier;
}

int32_t CalcCatamaranInterference(double& /*dblResiduaryInterference*/,
                                  double& /*dblFormFactorInterference*/, int32_t& /*intSpeedCheck*/,
                                  double /*dblFroudeNumber*/, double /*dblLengthBeamRatio*/,
                                  double /*dblSpacingLengthRatio*/) {
  AddCalcError(NotAvailableText("Catamaran interference", ""));
  return 0;
}

int32_t CalcModelCtCr(double& dblCTm, double& dblCR, int32_t& intSpeedCheck, double dblFroudeNumber,
                      clsMVHull& hull, clsMVITTC78Expansion& ittc78, clsMVResistance& resistance,
                      double dblResiduaryInterference, double dblFormFactorInterference,
                      ModelPredictionCache* cache) {
  SetCalcTask(kModelTask);
  return RunPredictionStep(kModelLocation, [&]() -> int32_t {
    const double k = ExpansionFormFactor(ittc78, resistance);
    const double residuaryFactor = dblResiduaryInterference > 0 ? dblResiduaryInterference : 1.0;
    const double formFactorFactor = dblFormFactorInterference > 0 ? dblFormFactorInterference : 1.0;
    intSpeedCheck = 1;

    const int32_t method = resistance.HullDragMethod();
    double ctm = 0;
    double lm = 0;
    if (!MethodComputed(MethodCatalogue::BareHull, method)) {
      AddCalcError(NotAvailableText("Bare-hull method",
                                    LabelOrIndex(BareHullMethodCatalogue().labels, method)));
      return 0;
    }
    if (cache) {
      SetCalcTask(kHoltropTask);
      if (!cache->prepared) {
        if (!PrepareHoltropHull(cache->holtrop, hull)) return 0;
        cache->prepared = true;
      }
      if (EvaluateHoltropCt(ctm, lm, intSpeedCheck, cache->holtrop, dblFroudeNumber) == 0) {
        return 0;
      }
    } else if (CalcHoltropCt(ctm, lm, intSpeedCheck, hull, dblFroudeNumber) == 0) {
      return 0;
    }

    const double nuFresh = StandardViscosityFresh();
    const double rnm = dblFroudeNumber * std::sqrt(GravityImperial()) * std::pow(lm, 1.5) / nuFresh;
    const int32_t line = ittc78.HullFrictionLine();
    const double cfm = CalcFrictionCoef(rnm, line, lm, rnm * nuFresh / lm, kFrictionFifth);
    const double mm = CalcFormFactorDynamicMultiplier(dblFroudeNumber,
                                                      resistance.HullDragFormFactorKMultEnabled());
    const double cvm = (1.0 + (k - 1.0) * (formFactorFactor * mm)) * cfm;
    double cr = (ctm - cvm) * residuaryFactor;
    if (!FiniteResult(cr, "Model residuary coefficient")) return 0;
    if (cr < kSmallestResiduary) {
      cr = kSmallestResiduary;
      ctm = cvm + cr;
    }
    dblCTm = ctm;
    dblCR = cr;
    return 1;
  });
}

int32_t CalcITTC78Drag(clsMVWaterProperties& water, clsMVHull& hull, clsMVAppendage& appendage,
                       clsMVEnvironment& /*environment*/, clsMVITTC78Expansion& ittc78,
                       clsMVResistance& resistance, clsMVSpeedPerformance& results,
                       clsMVHull* referenceHull) {
  SetCalcTask(kTask);
  return RunPredictionStep(kLocation, [&]() -> int32_t {
    // The getters below record afresh what is missing. What an earlier run
    // left on the stacks must not fail this one: the component appendage
    // method reads the propulsor count through the hull, which records
    // "Propulsor count per hull" on the hull for a vessel without one.
    water.ClearErrorStack();
    hull.ClearErrorStack();
    appendage.ClearErrorStack();
    results.ClearErrorStack();
    if (referenceHull) referenceHull->ClearErrorStack();

    const double rho = water.Density(0);
    const double nu = water.Viscosity(0);
    if (TakeObjectErrors(water)) return 0;

    const double volume = hull.DisplacementVolume(0);
    const double displacementKg = hull.Displacement(3);
    const double length = hull.LengthWL(0);
    const double lengthM = hull.LengthWL(1);
    const double wettedSurface = hull.WettedSurface(0);
    if (TakeObjectErrors(hull)) return 0;

    const double k = ExpansionFormFactor(ittc78, resistance);

    const int32_t technique = resistance.HullDragTechnique();
    if (technique == kTechniqueAlignedPrediction || technique == kTechniqueScaleFromTest) {
      if (!referenceHull) {
        AddCalcError("Reference ship hull is not loaded");
        return 0;
      }
      (void)referenceHull->DisplacementVolume(0);
      (void)referenceHull->LengthWL(0);
      (void)referenceHull->WettedSurface(0);
      if (TakeObjectErrors(*referenceHull)) return 0;
    }

    const double g = GravityImperial();
    const double gSI = GravitySI();
    const double hullCount = hull.HullConfigType() == clsMVHull::kMonohull ? 1.0 : 2.0;
    const bool catamaranInterference = hull.HullConfigType() == clsMVHull::kCatamaran &&
                                       resistance.HullDragCatamaranInterferenceEnabled() == 1;
    const double telferFactor = 0.5 * wettedSurface * length / volume;
    const double sqrtGL = std::sqrt(g * length);
    const double sqrtGVolume = std::sqrt(g * std::cbrt(volume));

    const std::vector<AddedDrag> addedDrags{
        {resistance.WindDragEnabled(), &clsMVSpeedPerformance::LetDragWind},
        {resistance.SeasDragEnabled(), &clsMVSpeedPerformance::LetDragSeas},
        {resistance.ChannelDragEnabled(), &clsMVSpeedPerformance::LetDragChannel},
        {resistance.MarginDragEnabled(), &clsMVSpeedPerformance::LetDragMargin}};

    ModelPredictionCache cache;
    HoltropAppendageInputs appendageInputs;
    const int16_t count = results.count();
    for (int16_t i = 0; i < count; ++i) {
      // The inner procedures of the last speed opened tasks of their own; a
      // failure of the checks here is reported under this prediction's name.
      if (i > 0) SetCalcTask(kTask);
      results.LetSpeedIndex(i);
      const double v = results.Speed(i, 3);
      const double fn = v / sqrtGL;
      const double rn = v * length / nu;
      if (TakeObjectErrors(results)) return 0;
      // Every value passes the finite check before it is stored: a speed at
      // the end of the number range stops here instead of filling the row.
      ResultRow row(results, i);
      using R = clsMVSpeedPerformance;
      if (!row.Store(&R::LetCoefFroudeLength, fn, "Froude number") ||
          !row.Store(&R::LetCoefFroudeVolume, v / sqrtGVolume, "Volumetric Froude number") ||
          !row.Store(&R::LetCoefReynoldsLength, rn, "Reynolds number")) {
        return 0;
      }

      const int32_t hullDrag = resistance.HullDragEnabled();
      if (hullDrag == clsMVResistance::kOff) {
        SetBareHullOff(results, i);
      } else if (hullDrag == clsMVResistance::kCalc) {
        double formFactorMultiplier = resistance.HullDragFormFactorKMultEnabled() == 1
                                          ? 1.0 / (1.0 + 140.0 * std::pow(fn, 5))
                                          : 1.0;
        double residuaryInterference = 1.0;
        double formFactorInterference = 1.0;
        if (catamaranInterference) {
          int32_t interferenceCheck = 1;
          if (CalcCatamaranInterference(residuaryInterference, formFactorInterference,
                                        interferenceCheck, fn, hull.CoefLwlBwlRatio(),
                                        hull.CoefSLwlRatio()) == 0) {
            return 0;
          }
          formFactorMultiplier *= formFactorInterference;
        }

        const double standardRoughness = RoughnessAllowance(kStandardRoughnessM, lengthM, rn);
        const double ca = resistance.HullDragExpansionDetail() == 0
                              ? (5.68 - 0.6 * Log10(rn)) * 0.001 + standardRoughness
                              : ittc78.CorrelationAllowance();

        double roughness = 0;
        const double roughnessMM = ittc78.HullRoughnessMM();
        if (resistance.HullDragRoughnessEnabled() == 1 && roughnessMM > 0) {
          roughness = RoughnessAllowance(0.001 * roughnessMM, lengthM, rn) - standardRoughness;
        }

        const double qs = 0.5 * rho * wettedSurface * v * v;

        const int32_t line = ittc78.HullFrictionLine();
        if (!FrictionLineAvailable(line)) {
          AddCalcError(NotAvailableText(
              "Friction line",
              LabelOrIndex([&](int32_t index) { return ittc78.HullFrictionLineLabel(index); },
                           line)));
          return 0;
        }
        const double cf = CalcFrictionCoef(rn, line, length, v, kFrictionFifth);
        const double cv = (1.0 + (k - 1.0) * formFactorMultiplier) * cf;
        if (!FiniteResult(ca, "Correlation allowance") ||
            !FiniteResult(roughness, "Roughness allowance") ||
            !FiniteResult(cf, "Friction coefficient") ||
            !FiniteResult(cv, "Viscous resistance coefficient")) {
          return 0;
        }
        results.LetCoefDragBareHullCorrAllowance(ca, i);
        results.LetCoefDragBareHullRoughness(roughness, i);
        results.LetCoefDragBareHullFriction(cf, i);
        results.LetCoefDragBareHullViscous(cv, i);

        if (technique == kTechniquePrediction) {
          double ctm = 0;
          double crPredicted = 0;
          int32_t speedCheck = 1;
          if (CalcModelCtCr(ctm, crPredicted, speedCheck, fn, hull, ittc78, resistance,
                            residuaryInterference, formFactorInterference, &cache) == 0) {
            return 0;
          }
          results.LetCoefDragBareHullResiduary(crPredicted, i);
          results.LetDragBareHullSpeedCheck(speedCheck, i);
        }

        double cr = 0;
        double ct = 0;
        double individualLbf = 0;
        if (technique == kTechniqueDefined) {
          // The bare-hull drag the user typed into the results table is the
          // source: the drag of one hull and the total and residuary
          // coefficients follow from it, with the friction, roughness and
          // correlation allowance just computed.
          const double typed = results.DragBareHull(i);
          if (!row.Store(&R::LetDragBareHullIndividual, typed / hullCount,
                         "Bare-hull drag of one hull", -1)) {
            return 0;
          }
          individualLbf = results.DragBareHullIndividual(i, 0);
          ct = individualLbf / qs;
          cr = ct - cv - roughness - ca;
          if (!row.Store(&R::LetCoefDragBareHullResiduary, cr, "Residuary resistance coefficient") ||
              !row.Store(&R::LetCoefDragBareHull, ct, "Bare-hull resistance coefficient") ||
              !row.Store(&R::LetDragBareHullResiduary, qs * cr, "Residuary drag") ||
              !row.Store(&R::LetPowerEffectiveBareHull,
                         results.DragBareHull(i, 0) * v / kFootPoundsPerSecondPerHorsepower,
                         "Bare-hull effective power")) {
            return 0;
          }
        } else {
          cr = results.CoefDragBareHullResiduary(i);
          ct = cv + cr + roughness + ca;
          individualLbf = qs * ct;
          if (!row.Store(&R::LetCoefDragBareHull, ct, "Bare-hull resistance coefficient") ||
              !row.Store(&R::LetDragBareHullResiduary, qs * cr, "Residuary drag") ||
              !row.Store(&R::LetDragBareHullIndividual, individualLbf,
                         "Bare-hull drag of one hull") ||
              !row.Store(&R::LetDragBareHull, results.DragBareHullIndividual(i) * hullCount,
                         "Bare-hull drag", -1) ||
              !row.Store(&R::LetPowerEffectiveBareHull,
                         results.DragBareHull(i, 0) * v / kFootPoundsPerSecondPerHorsepower,
                         "Bare-hull effective power")) {
            return 0;
          }
        }
        if (!row.Store(&R::LetCoefDragBareHullResiduaryTelfer, cr * telferFactor,
                       "Telfer residuary coefficient") ||
            !row.Store(&R::LetCoefDragBareHullTelfer, ct * telferFactor,
                       "Telfer resistance coefficient") ||
            !row.Store(&R::LetCoefDragBareHullWeightRatio,
                       displacementKg > 0
                           ? results.DragBareHullIndividual(i, 1) / (displacementKg * gSI)
                           : 0.0,
                       "Bare-hull drag to weight ratio")) {
          return 0;
        }
      }

      const int32_t appendageDrag = resistance.AppendageDragEnabled();
      if (appendageDrag == clsMVResistance::kOff) {
        results.LetDragAppendages(0, i, 0);
      } else if (appendageDrag == clsMVResistance::kCalc) {
        double drag = 0;
        if (CalcAppendageDrag(drag, water, hull, appendage, ittc78, resistance, results, i,
                              &appendageInputs) == 0 ||
            !row.Store(&R::LetDragAppendages, drag * hullCount, "Appendage drag")) {
          return 0;
        }
      }

      for (const AddedDrag& added : addedDrags) {
        if (added.state == clsMVResistance::kOff || added.state == clsMVResistance::kCalc) {
          (results.*added.let)(0.0, i, -1);
        }
      }

      const double total = results.DragBareHull(i) + results.DragAppendages(i) +
                           results.DragWind(i) + results.DragSeas(i) + results.DragChannel(i) +
                           results.DragMargin(i);
      if (!row.Store(&R::LetDragTotal, total, "Total drag", -1) ||
          !row.Store(&R::LetPowerEffectiveTotal,
                     results.DragTotal(i, 0) * v / kFootPoundsPerSecondPerHorsepower,
                     "Total effective power")) {
        return 0;
      }
    }

    // Components the user set to "Calc" that have no method: named once,
    // after the last speed, so the messages reach the end of the calculation.
    if (count > 0) {
      SetCalcTask(kTask);
      const auto note = [](int32_t state, std::string_view what, std::string_view label) {
        if (state == clsMVResistance::kCalc) AddCalcError(TakenAsZeroText(what, label));
      };
      const auto noteMethod = [&](int32_t state, std::string_view what, MethodCatalogue catalogue,
                                  const std::vector<std::string>& labels, int32_t method) {
        if (!MethodComputed(catalogue, method)) note(state, what, LabelOrIndex(labels, method));
      };
      noteMethod(resistance.WindDragEnabled(), "Wind drag", MethodCatalogue::Wind, WindMethodCatalogue().labels,
                 resistance.WindDragMethod());
      noteMethod(resistance.SeasDragEnabled(), "Seas drag", MethodCatalogue::Seas, SeasMethodCatalogue().labels,
                 resistance.SeasDragMethod());
      noteMethod(resistance.ChannelDragEnabled(), "Channel drag", MethodCatalogue::Channel,
                 ChannelMethodCatalogue().labels, resistance.ChannelDragMethod());
      note(resistance.MarginDragEnabled(), "Margin drag", "");
    }
    return 1;
  });
}

}  // namespace varnel
