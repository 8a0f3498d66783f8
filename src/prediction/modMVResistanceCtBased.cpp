#include "prediction/modMVResistanceCtBased.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/modMVAllData.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "model/ResistanceMethodCatalogues.h"
#include "model/UserEnteredResults.h"
#include "model/clsMVAppendage.h"
#include "model/clsMVEnvironment.h"
#include "model/clsMVHull.h"
#include "model/clsMVITTC78Expansion.h"
#include "model/clsMVResistance.h"
#include "model/clsMVSpeedPerformance.h"
#include "prediction/AddedDragsTakenAsZero.h"
#include "prediction/ArithmeticFaults.h"
#include "prediction/modMVResistanceAppendage.h"
#include "prediction/modMVResistanceFriction.h"
#include "prediction/ComputedMethods.h"
#include "prediction/modMVResistanceMethodNames.h"
#include "prediction/PredictionStep.h"
#include "prediction/ResultRow.h"
#include "prediction/RoutineInputs.h"
#include "prediction/SpeedListText.h"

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

// A drag component beside the hull and appendages: Off writes 0; "Calc" has
// no method that computes, so it writes 0 and is named after the last speed;
// Lock and Enter keep what the record holds.
struct AddedDrag {
  int32_t state;
  const ResultItem* item;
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
    HoltropSpeedTerms terms;
    if (cache) {
      SetCalcTask(kHoltropTask);
      if (!cache->prepared) {
        if (!PrepareHoltropHull(cache->holtrop, hull)) return 0;
        cache->prepared = true;
      }
      if (EvaluateHoltropCt(ctm, lm, intSpeedCheck, cache->holtrop, dblFroudeNumber, &terms) == 0) {
        return 0;
      }
    } else if (CalcHoltropCt(ctm, lm, intSpeedCheck, hull, dblFroudeNumber) == 0) {
      return 0;
    }

    // The method took the model's Reynolds number and its ITTC-57 friction
    // at the same Froude number and model length.
    const double nuFresh = StandardViscosityFresh();
    const double rnm = cache ? terms.modelReynolds
                             : dblFroudeNumber * std::sqrt(GravityImperial()) * std::pow(lm, 1.5) /
                                   nuFresh;
    const int32_t line = ittc78.HullFrictionLine();
    const double cfm = cache && line == kFrictionITTC57
                           ? terms.modelFriction
                           : CalcFrictionCoef(rnm, line, lm, rnm * nuFresh / lm, kFrictionFifth);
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

namespace {

// What the bare-hull rows read once: the settings, and the terms of the
// hull that do not change with the speed.
struct BareHullInputs {
  int32_t technique = 0;
  double formFactor = 1;  // 1 + k of the expansion
  bool dynamicFormFactor = false;
  bool catamaranInterference = false;
  bool standardCorrelation = true;  // else the given correlation allowance
  double correlationAllowance = 0;
  bool hullRoughness = false;         // a roughness allowance beyond the standard one
  double standardRoughnessRoot = 0;   // (ks / L)^(1/3), ks the standard roughness, metres
  double hullRoughnessRoot = 0;       // the same for the hull's roughness
  int32_t frictionLine = 0;
  double rho = 0, wettedSurface = 0, length = 0, displacementKg = 0, gSI = 0;
  double hullCount = 1, telferFactor = 0;
  double lengthBeamRatio = 0, spacingLengthRatio = 0;  // for catamaran interference
};

// The roughness allowance 0.044 ((ks / L)^(1/3) - 10 Rn^(-1/3)) + 0.000125
// from its two roots (ks and L in metres).
double RoughnessAllowance(double roughnessLengthRoot, double reynoldsRoot) {
  return 0.044 * (roughnessLengthRoot - 10.0 * reynoldsRoot) + 0.000125;
}

// The correlation allowance: the standard one from log10 Rn and the
// standard roughness allowance, or the one given.
double CorrelationAllowance(const BareHullInputs& in, double log10Reynolds, double standardRoughness) {
  return in.standardCorrelation ? (5.68 - 0.6 * log10Reynolds) * 0.001 + standardRoughness
                                : in.correlationAllowance;
}

// The correlation allowance of the speed of Reynolds number `rn` as the
// bare-hull row computes it.
double CorrelationAllowanceAt(const BareHullInputs& in, double rn) {
  return CorrelationAllowance(in, in.standardCorrelation ? Log10(rn) : 0.0,
                              RoughnessAllowance(in.standardRoughnessRoot, std::pow(rn, -1.0 / 3.0)));
}

// The bare-hull coefficients, drags and power of one speed; `cf` is the
// friction coefficient it computed. 1 success, 0 failure (recorded).
int32_t CalcBareHullRow(ResultRow& row, clsMVSpeedPerformance& results, int16_t i,
                        const BareHullInputs& in, double v, double fn, double rn, double& cf,
                        bool& dragMissing, clsMVHull& hull, clsMVITTC78Expansion& ittc78,
                        clsMVResistance& resistance, ModelPredictionCache& cache) {
  using R = clsMVSpeedPerformance;
  double formFactorMultiplier = in.dynamicFormFactor ? 1.0 / (1.0 + 140.0 * std::pow(fn, 5)) : 1.0;
  double residuaryInterference = 1.0;
  double formFactorInterference = 1.0;
  if (in.catamaranInterference) {
    int32_t interferenceCheck = 1;
    if (CalcCatamaranInterference(residuaryInterference, formFactorInterference,
                                  interferenceCheck, fn, in.lengthBeamRatio,
                                  in.spacingLengthRatio) == 0) {
      return 0;
    }
    formFactorMultiplier *= formFactorInterference;
  }

  const double reynoldsRoot = std::pow(rn, -1.0 / 3.0);
  const double standardRoughness = RoughnessAllowance(in.standardRoughnessRoot, reynoldsRoot);
  // log10 Rn serves the standard correlation allowance and the ITTC-57 line.
  const double log10Reynolds = in.standardCorrelation ? Log10(rn) : 0.0;
  const double ca = CorrelationAllowance(in, log10Reynolds, standardRoughness);
  const double roughness =
      in.hullRoughness ? RoughnessAllowance(in.hullRoughnessRoot, reynoldsRoot) - standardRoughness
                       : 0.0;
  const double qs = 0.5 * in.rho * in.wettedSurface * v * v;

  if (!FrictionLineAvailable(in.frictionLine)) {
    AddCalcError(NotAvailableText(
        "Friction line",
        LabelOrIndex([&](int32_t index) { return ittc78.HullFrictionLineLabel(index); },
                     in.frictionLine)));
    return 0;
  }
  cf = in.frictionLine == kFrictionITTC57 && in.standardCorrelation
           ? CalcFrictionITTC57(rn, log10Reynolds)
           : CalcFrictionCoef(rn, in.frictionLine, in.length, v, kFrictionFifth);
  const double cv = (1.0 + (in.formFactor - 1.0) * formFactorMultiplier) * cf;
  if (!FiniteResult(ca, "Correlation allowance") ||
      !FiniteResult(roughness, "Roughness allowance") ||
      !FiniteResult(cf, "Friction coefficient") ||
      !FiniteResult(cv, "Viscous resistance coefficient")) {
    return 0;
  }
  row.Set(R::kCoefDragBareHullCorrAllowance, ca);
  row.Set(R::kCoefDragBareHullRoughness, roughness);
  row.Set(R::kCoefDragBareHullFriction, cf);
  row.Set(R::kCoefDragBareHullViscous, cv);

  if (in.technique == kTechniquePrediction) {
    double ctm = 0;
    double crPredicted = 0;
    int32_t speedCheck = 1;
    if (CalcModelCtCr(ctm, crPredicted, speedCheck, fn, hull, ittc78, resistance,
                      residuaryInterference, formFactorInterference, &cache) == 0) {
      return 0;
    }
    row.Set(R::kCoefDragBareHullResiduary, crPredicted);
    results.LetDragBareHullSpeedCheck(speedCheck, i);
  }

  double cr = 0;
  double ct = 0;
  dragMissing = in.technique == kTechniqueDefined && !BareHullDragTyped(row.Read(R::kDragBareHull, -1));
  if (dragMissing) {
    // No drag typed at this speed: nothing that follows from it is computed.
    for (const ResultItem* item :
         {&R::kCoefDragBareHullResiduary, &R::kCoefDragBareHull, &R::kDragBareHullResiduary,
          &R::kDragBareHullIndividual, &R::kPowerEffectiveBareHull,
          &R::kCoefDragBareHullResiduaryTelfer, &R::kCoefDragBareHullTelfer,
          &R::kCoefDragBareHullWeightRatio}) {
      row.Set(*item, 0.0);
    }
    return 1;
  }
  if (in.technique == kTechniqueDefined) {
    // The bare-hull drag the user typed into the results table is the
    // source: the drag of one hull and the total and residuary
    // coefficients follow from it, with the friction, roughness and
    // correlation allowance just computed.
    if (!row.Store(R::kDragBareHullIndividual, row.Read(R::kDragBareHull, -1) / in.hullCount,
                   "Bare-hull drag of one hull", -1)) {
      return 0;
    }
    ct = row.Read(R::kDragBareHullIndividual) / qs;
    cr = ct - cv - roughness - ca;
    if (!row.Store(R::kCoefDragBareHullResiduary, cr, "Residuary resistance coefficient") ||
        !row.Store(R::kCoefDragBareHull, ct, "Bare-hull resistance coefficient") ||
        !row.Store(R::kDragBareHullResiduary, qs * cr, "Residuary drag") ||
        !row.Store(R::kPowerEffectiveBareHull,
                   row.Read(R::kDragBareHull) * v / kFootPoundsPerSecondPerHorsepower,
                   "Bare-hull effective power")) {
      return 0;
    }
  } else {
    cr = row.Read(R::kCoefDragBareHullResiduary);
    ct = cv + cr + roughness + ca;
    if (!row.Store(R::kCoefDragBareHull, ct, "Bare-hull resistance coefficient") ||
        !row.Store(R::kDragBareHullResiduary, qs * cr, "Residuary drag") ||
        !row.Store(R::kDragBareHullIndividual, qs * ct, "Bare-hull drag of one hull") ||
        !row.Store(R::kDragBareHull, row.Read(R::kDragBareHullIndividual, -1) * in.hullCount,
                   "Bare-hull drag", -1) ||
        !row.Store(R::kPowerEffectiveBareHull,
                   row.Read(R::kDragBareHull) * v / kFootPoundsPerSecondPerHorsepower,
                   "Bare-hull effective power")) {
      return 0;
    }
  }
  return row.Store(R::kCoefDragBareHullResiduaryTelfer, cr * in.telferFactor,
                   "Telfer residuary coefficient") &&
                 row.Store(R::kCoefDragBareHullTelfer, ct * in.telferFactor,
                           "Telfer resistance coefficient") &&
                 row.Store(R::kCoefDragBareHullWeightRatio,
                           in.displacementKg > 0 ? row.Read(R::kDragBareHullIndividual, 1) /
                                                       (in.displacementKg * in.gSI)
                                                 : 0.0,
                           "Bare-hull drag to weight ratio")
             ? 1
             : 0;
}

// What the hull's volume, length and wetted surface in feet are computed
// from, as the user entered it: a displacement over a water density beyond
// the range of a number overflows.
std::vector<RoutineInput> HullSizeInputs(const clsMVWaterProperties& water, const clsMVHull& hull) {
  const clsMVUnits& u = hull.LinkedUnits();
  return {InputIn(u, UnitQuantity::Weight, "displacement", hull.Displacement(-1)),
          InputIn(u, UnitQuantity::Density, "water density", water.Density(-1)),
          InputIn(u, UnitQuantity::Length, "waterline length", hull.LengthWL(-1)),
          InputIn(u, UnitQuantity::Area, "wetted surface", hull.WettedSurface(-1))};
}

}  // namespace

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

    BareHullInputs in;
    in.rho = water.Density(0);
    const double nu = water.Viscosity(0);
    if (TakeObjectErrors(water)) return 0;

    double volume = 0, lengthM = 0;
    if (const std::optional<std::string> fault = FirstArithmeticFault([&] {
          volume = hull.DisplacementVolume(0);
          in.displacementKg = hull.Displacement(3);
          in.length = hull.LengthWL(0);
          lengthM = hull.LengthWL(1);
          in.wettedSurface = hull.WettedSurface(0);
        })) {
      RecordRoutineFault(HullSizeInputs(water, hull), "displaced volume, waterline length and wetted surface",
                         *fault);
      return 0;
    }
    if (TakeObjectErrors(hull)) return 0;

    in.formFactor = ExpansionFormFactor(ittc78, resistance);

    in.technique = resistance.HullDragTechnique();
    if (in.technique == kTechniqueAlignedPrediction || in.technique == kTechniqueScaleFromTest) {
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
    in.gSI = GravitySI();
    in.hullCount = hull.HullConfigType() == clsMVHull::kMonohull ? 1.0 : 2.0;
    in.catamaranInterference = hull.HullConfigType() == clsMVHull::kCatamaran &&
                               resistance.HullDragCatamaranInterferenceEnabled() == 1;
    in.telferFactor = 0.5 * in.wettedSurface * in.length / volume;
    const double sqrtGL = std::sqrt(g * in.length);
    const double sqrtGVolume = std::sqrt(g * std::cbrt(volume));

    const AddedDrag addedDrags[] = {
        {resistance.WindDragEnabled(), &clsMVSpeedPerformance::kDragWind},
        {resistance.SeasDragEnabled(), &clsMVSpeedPerformance::kDragSeas},
        {resistance.ChannelDragEnabled(), &clsMVSpeedPerformance::kDragChannel},
        {resistance.MarginDragEnabled(), &clsMVSpeedPerformance::kDragMargin}};

    const int16_t count = results.count();
    const int32_t hullDrag = resistance.HullDragEnabled();
    const int32_t appendageDrag = resistance.AppendageDragEnabled();
    // A locked bare hull reads them too: its appendages take the
    // correlation allowance of the speed, not the one the locked row holds.
    if (count > 0 && hullDrag != clsMVResistance::kOff) {
      in.dynamicFormFactor = resistance.HullDragFormFactorKMultEnabled() == 1;
      in.standardCorrelation = resistance.HullDragExpansionDetail() == 0;
      if (!in.standardCorrelation) in.correlationAllowance = ittc78.CorrelationAllowance();
      const double roughnessMM = ittc78.HullRoughnessMM();
      in.hullRoughness = resistance.HullDragRoughnessEnabled() == 1 && roughnessMM > 0;
      in.standardRoughnessRoot = std::cbrt(kStandardRoughnessM / lengthM);
      if (in.hullRoughness) in.hullRoughnessRoot = std::cbrt(0.001 * roughnessMM / lengthM);
      in.frictionLine = ittc78.HullFrictionLine();
      if (in.catamaranInterference && hullDrag == clsMVResistance::kCalc) {
        in.lengthBeamRatio = hull.CoefLwlBwlRatio();
        in.spacingLengthRatio = hull.CoefSLwlRatio();
      }
    }

    using R = clsMVSpeedPerformance;
    ResultColumns columns(results);
    ModelPredictionCache cache;
    HoltropAppendageInputs appendageInputs;
    std::vector<int16_t> dragNotEntered;
    // Speeds whose predicted bare-hull drag is no drag (not above 0, or not
    // finite): the prediction failed there.
    std::vector<int16_t> predictionFailed;
    for (int16_t i = 0; i < count; ++i) {
      // The inner procedures of the last speed opened tasks of their own; a
      // failure of the checks here is reported under this prediction's name.
      if (i > 0) SetCalcTask(kTask);
      results.LetSpeedIndex(i);
      ResultRow row(columns, i);
      const double v = row.Read(R::kSpeed, 3);
      const double fn = v / sqrtGL;
      const double rn = v * in.length / nu;
      if (TakeObjectErrors(results)) return 0;
      // The appendage methods take the speed and (where the bare hull has
      // it) the friction at the row's Reynolds number from here.
      AppendageSpeedRow known{row, v};
      // Every value passes the finite check before it is stored: a speed at
      // the end of the number range stops here instead of filling the row.
      if (!row.Store(R::kCoefFroudeLength, fn, "Froude number") ||
          !row.Store(R::kCoefFroudeVolume, v / sqrtGVolume, "Volumetric Froude number") ||
          !row.Store(R::kCoefReynoldsLength, rn, "Reynolds number")) {
        return 0;
      }

      bool noVesselDrag = false;
      if (hullDrag == clsMVResistance::kOff) {
        SetBareHullOff(results, i);
      } else if (hullDrag == clsMVResistance::kCalc) {
        bool dragMissing = false;
        if (CalcBareHullRow(row, results, i, in, v, fn, rn, known.friction, dragMissing, hull,
                            ittc78, resistance, cache) == 0) {
          return 0;
        }
        if (dragMissing) {
          dragNotEntered.push_back(i);
        } else if (!BareHullDragTyped(row.Read(R::kDragBareHull, -1))) {
          predictionFailed.push_back(i);
        }
        noVesselDrag = dragMissing || (!predictionFailed.empty() && predictionFailed.back() == i);
      } else if (hullDrag == clsMVResistance::kLock || hullDrag == clsMVResistance::kEnter) {
        // The locked (or, in older files, entered) bare-hull fields stay as
        // they are, as typed drags.
        known.correlationAllowance = CorrelationAllowanceAt(in, rn);
        if (!FiniteResult(known.correlationAllowance, "Correlation allowance")) return 0;
        noVesselDrag = !BareHullDragTyped(row.Read(R::kDragBareHull, -1));
        if (noVesselDrag) dragNotEntered.push_back(i);
      }

      if (appendageDrag == clsMVResistance::kOff) {
        row.Set(R::kDragAppendages, 0.0);
      } else if (appendageDrag == clsMVResistance::kCalc) {
        double drag = 0;
        if (CalcAppendageDrag(drag, water, hull, appendage, ittc78, resistance, results, i,
                              &appendageInputs, &known) == 0 ||
            !row.Store(R::kDragAppendages, drag * in.hullCount, "Appendage drag")) {
          return 0;
        }
      }

      for (const AddedDrag& added : addedDrags) {
        if (added.state == clsMVResistance::kOff || added.state == clsMVResistance::kCalc) {
          row.Set(*added.item, 0.0, -1);
        }
      }

      // Without the vessel's drag there is no total.
      if (noVesselDrag) {
        row.Set(R::kDragTotal, 0.0);
        row.Set(R::kPowerEffectiveTotal, 0.0);
        continue;
      }
      const double total = row.Read(R::kDragBareHull, -1) + row.Read(R::kDragAppendages, -1) +
                           row.Read(R::kDragWind, -1) + row.Read(R::kDragSeas, -1) +
                           row.Read(R::kDragChannel, -1) + row.Read(R::kDragMargin, -1);
      if (!row.Store(R::kDragTotal, total, "Total drag", -1) ||
          !row.Store(R::kPowerEffectiveTotal,
                     row.Read(R::kDragTotal) * v / kFootPoundsPerSecondPerHorsepower,
                     "Total effective power")) {
        return 0;
      }
    }

    // Components the user set to "Calc" that have no method: named once,
    // after the last speed, so the messages reach the end of the calculation.
    if (count > 0) {
      SetCalcTask(kTask);
      for (const AddedDragTakenAsZero& taken : AddedDragsTakenAsZero(resistance))
        AddCalcError(TakenAsZeroText(taken.what, taken.label));
      if (!dragNotEntered.empty()) {
        const NoPropulsionResult why = hullDrag == clsMVResistance::kLock    ? NoPropulsionResult::BareHullDragNotLocked
                                       : hullDrag == clsMVResistance::kEnter ? NoPropulsionResult::BareHullDragNotInEntered
                                                                             : NoPropulsionResult::BareHullDragNotEntered;
        AddCalcError(MissingDragText(why, SpeedListText(results, dragNotEntered)));
      }
      if (!predictionFailed.empty()) {
        AddCalcError(MissingDragText(NoPropulsionResult::BareHullDragNotPredicted,
                                     SpeedListText(results, predictionFailed)));
      }
    }
    return 1;
  });
}

}  // namespace varnel
