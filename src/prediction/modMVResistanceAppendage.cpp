#include "prediction/modMVResistanceAppendage.h"

#include <cmath>
#include <string_view>

#include "core/VbError.h"
#include "core/modMVAllData.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "model/ResistanceMethodCatalogues.h"
#include "model/clsMVAppendage.h"
#include "model/clsMVResistance.h"
#include "model/clsMVSpeedPerformance.h"
#include "prediction/ComputedMethods.h"
#include "prediction/modMVResistanceFriction.h"
#include "prediction/modMVResistanceMethodNames.h"
#include "prediction/PredictionStep.h"
#include "prediction/ResultRow.h"

namespace varnel {

namespace {

constexpr double kTunnelOpeningDragCoef = 0.0075;  // CBTO

// Records a value of a present appendage kind that would lower the drag or
// leave it out, and remembers that one was found.
class PresentKindCheck {
 public:
  void Positive(double value, std::string_view item) { Require(value > 0, item); }
  void NonNegative(double value, std::string_view item) { Require(value >= 0, item); }
  void Require(bool ok, std::string_view item) {
    if (ok) return;
    AddCalcError(item);
    failed_ = true;
  }
  bool Failed() const { return failed_; }

 private:
  bool failed_ = false;
};

}  // namespace

// ---- Form factors 1+k2 ----

double GetRudderFormFactor(const int32_t& intRudderType) {
  switch (intRudderType) {
    case clsMVAppendage::kBalancedFoil:
      return 2.5;
    case clsMVAppendage::kBalancedPlate:
      return 3.5;
    case clsMVAppendage::kAftOfSkeg:
      return 1.35;
    case clsMVAppendage::kAftOfStern:
      return 1.5;
    default:
      return 2.5;
  }
}

double GetSkegFormFactor(const int32_t& intSkegKeelType) {
  return intSkegKeelType == clsMVAppendage::kSkeg ? 1.75 : 2.8;
}

double GetStabilizerFinFormFactor() { return 2.8; }
double GetBilgeKeelFormFactor() { return 1.4; }
double GetShaftFormFactor(double dblAngleShaftDeg) {
  return 1.2 - 0.03 * dblAngleShaftDeg + 0.011 * dblAngleShaftDeg * dblAngleShaftDeg;
}
double GetStrutBossingFormFactor() { return 3.5; }
double GetHullBossingFormFactor() { return 2.0; }
double GetShaftBracketFormFactor() { return 4.0; }
double GetSonarDomeFormFactor() { return 2.7; }

// ---- Methods ----

int32_t CalcAppendageDrag(double& dblDrag, clsMVWaterProperties& water, clsMVHull& /*hull*/,
                          clsMVAppendage& appendage, clsMVITTC78Expansion& /*ittc78*/,
                          clsMVResistance& resistance, clsMVSpeedPerformance& results,
                          int16_t intSpeedIndex, HoltropAppendageInputs* inputs,
                          const AppendageSpeedRow* known) {
  SetCalcTask("calculating appendage drag");
  dblDrag = 0;
  return RunPredictionStep("calculating appendage drag", [&]() -> int32_t {
    const int32_t method = resistance.AppendageDragMethod();
    if (!MethodComputed(MethodCatalogue::Appendage, method)) {
      AddCalcError(NotAvailableText("Appendage method", LabelOrIndex(AppendageMethodCatalogue().labels, method)));
      return 0;
    }
    if (method == kAppendagePercentage) {
      return CalcPercentageAppendageDrag(dblDrag, appendage, results, intSpeedIndex, known);
    }
    return CalcHoltropAppendageDrag(dblDrag, water, appendage, results, intSpeedIndex, inputs,
                                    known);
  });
}

int32_t CalcPercentageAppendageDrag(double& dblDrag, clsMVAppendage& appendage,
                                    clsMVSpeedPerformance& results, int16_t intSpeedIndex,
                                    const AppendageSpeedRow* known) {
  SetCalcTask("Percentage appendage drag prediction");
  return RunPredictionStep("calculating Percentage appendage drag", [&]() -> int32_t {
    const double bareHullDrag =
        known ? known->row.Read(clsMVSpeedPerformance::kDragBareHullIndividual)
              : results.DragBareHullIndividual(intSpeedIndex, 0);
    if (TakeObjectErrors(results)) return 0;
    dblDrag = 0;
    const double percentage = appendage.PercentageHullDrag();
    if (percentage > 0) dblDrag = 0.01 * percentage * bareHullDrag;
    appendage.ClearErrorStack();
    return 1;
  });
}

namespace {

// The terms of the appendages present, checked; false when a present kind
// has a value that would lower its drag or leave it out (recorded).
bool ReadHoltropAppendageTerms(clsMVAppendage& a, std::vector<HoltropAppendageInputs::Term>& terms) {
  using Kind = HoltropAppendageInputs::Kind;
  terms.clear();
  // One friction-based component: form factor f, total wetted surface s.
  const auto addComponent = [&](double f, double s) { terms.push_back({Kind::Friction, f, s}); };
  PresentKindCheck check;

  const int16_t propulsors = a.PropulsorCountPerHull();
  if (propulsors > 0) {
    const double shaft = a.ShaftWettedSurface(0);
    const double strutBossing = a.ShaftStrutBossingWettedSurface(0);
    const double hullBossing = a.ShaftHullBossingWettedSurface(0);
    // A propulsor need not have a shaft or bossings (a waterjet), so only a
    // negative surface is wrong here.
    check.NonNegative(shaft, "Appendage shaft wetted surface");
    check.NonNegative(strutBossing, "Appendage shaft strut bossing wetted surface");
    check.NonNegative(hullBossing, "Appendage shaft hull bossing wetted surface");
    // The angle enters the shaft's form factor: one outside the hull's range
    // stops the method as it stops the propulsion prediction.
    a.ClearErrorStack();
    const double angle = a.AngleShaftDeg();
    if (a.ErrorsFound()) check.Require(false, a.Errors());
    addComponent(GetShaftFormFactor(angle), propulsors * shaft);
    addComponent(GetStrutBossingFormFactor(), propulsors * strutBossing);
    addComponent(GetHullBossingFormFactor(), propulsors * hullBossing);
  }

  const int16_t struts = a.StrutCount();
  if (struts > 0 && propulsors > 0) {
    const double surface = a.StrutWettedSurface(0);
    const double palmWidth = a.StrutPalmWidth(0);
    const double palmDepth = a.StrutPalmDepth(0);
    check.Positive(surface, "Appendage strut wetted surface");
    check.NonNegative(palmWidth, "Appendage strut palm width");
    check.NonNegative(palmDepth, "Appendage strut palm depth");
    const int16_t strutTotal =
        CheckedInt16(static_cast<int64_t>(struts) * static_cast<int64_t>(propulsors));
    addComponent(GetShaftBracketFormFactor(), (surface + palmWidth * palmDepth) * strutTotal);
  }

  const int16_t rudders = a.RudderCount();
  if (rudders > 0) {
    const int32_t type = a.RudderType();
    const double surface = a.RudderWettedSurface(0);
    check.Require(type >= clsMVAppendage::kBalancedFoil && type <= clsMVAppendage::kAftOfStern,
                  "Appendage rudder type");
    check.Positive(surface, "Appendage rudder wetted surface");
    addComponent(GetRudderFormFactor(type), rudders * surface);
  }

  const int16_t skegs = a.SkegKeelCount();
  if (skegs > 0) {
    const double surface = a.SkegKeelWettedSurface(0);
    check.Positive(surface, "Appendage skeg/keel wetted surface");
    addComponent(GetSkegFormFactor(a.SkegKeelType()), skegs * surface);
  }

  const int16_t stabilizers = a.StabilizerCount();
  if (stabilizers > 0) {
    const double surface = a.StabilizerWettedSurface(0);
    check.Positive(surface, "Appendage stabilizer wetted surface");
    double f = GetStabilizerFinFormFactor();
    const double multiplier = a.StabilizerDynamicMultiplier();
    if (multiplier > 1) f *= multiplier;
    addComponent(f, stabilizers * surface);
  }

  const int16_t bilgeKeels = a.BilgeKeelCount();
  if (bilgeKeels > 0) {
    const double surface = a.BilgeKeelWettedSurface(0);
    check.Positive(surface, "Appendage bilge keel wetted surface");
    addComponent(GetBilgeKeelFormFactor(), bilgeKeels * surface);
  }

  const int16_t thrusters = a.TunnelThrusterCount();
  if (thrusters > 0) {
    const double diameter = a.TunnelThrusterDiameter(0);
    check.Positive(diameter, "Appendage tunnel thruster diameter");
    terms.push_back({Kind::TunnelThruster, static_cast<double>(thrusters), diameter});
  }

  const int16_t domes = a.SonarDomeCount();
  if (domes > 0) {
    const double surface = a.SonarDomeWettedSurface(0);
    check.Positive(surface, "Appendage sonar dome wetted surface");
    addComponent(GetSonarDomeFormFactor(), domes * surface);
  }

  const int16_t miscellaneous = a.MiscAppendageCount();
  if (miscellaneous > 0) {
    const double coef = a.MiscAppendageDragCoef();
    const double area = a.MiscAppendageDragArea(0);
    check.Positive(coef, "Misc appendage drag coef");
    check.Positive(area, "Misc appendage drag area");
    terms.push_back({Kind::DragArea, coef, miscellaneous * area});
  }

  // What the other getters recorded is not passed on; the values that
  // matter were checked above.
  a.ClearErrorStack();
  return !check.Failed();
}

}  // namespace

int32_t CalcHoltropAppendageDrag(double& dblDrag, clsMVWaterProperties& water, clsMVAppendage& a,
                                 clsMVSpeedPerformance& results, int16_t intSpeedIndex,
                                 HoltropAppendageInputs* inputs, const AppendageSpeedRow* known) {
  SetCalcTask("Holtrop Form Factor appendage drag prediction");
  dblDrag = 0;
  return RunPredictionStep("calculating Holtrop Form Factor appendage drag", [&]() -> int32_t {
    HoltropAppendageInputs local;
    HoltropAppendageInputs& in = inputs ? *inputs : local;
    if (!in.densityRead) {
      in.density = water.Density(0);
      if (TakeObjectErrors(water)) return 0;
      in.densityRead = true;
    }
    const double rho = in.density;
    using R = clsMVSpeedPerformance;
    const double v = known ? known->speed : results.Speed(intSpeedIndex, 3);
    const double rn =
        known ? known->row.Read(R::kCoefReynoldsLength) : results.CoefReynoldsLength(intSpeedIndex);
    const double ca = !known ? results.CoefDragBareHullCorrAllowance(intSpeedIndex)
                      : std::isnan(known->correlationAllowance)
                          ? known->row.Read(R::kCoefDragBareHullCorrAllowance)
                          : known->correlationAllowance;
    if (TakeObjectErrors(results)) return 0;
    if (!in.appendagesRead) {
      if (!ReadHoltropAppendageTerms(a, in.terms)) return 0;
      in.appendagesRead = true;
    }

    const double cf =
        known && !std::isnan(known->friction) ? known->friction : CalcFrictionITTC57(rn);
    const double q = 0.5 * rho * v * v;
    double r = 0;
    for (const HoltropAppendageInputs::Term& term : in.terms) {
      switch (term.kind) {
        case HoltropAppendageInputs::Kind::Friction:
          r += q * term.size * (term.factor * cf + ca);
          break;
        case HoltropAppendageInputs::Kind::TunnelThruster: {
          double opening = 0;
          if (CalcTunnelThrusterDrag(opening, v, rho, term.size) == 1) r += term.factor * opening;
          break;
        }
        case HoltropAppendageInputs::Kind::DragArea:
          r += q * term.factor * term.size;
          break;
      }
    }
    dblDrag = r;
    return 1;
  });
}

int32_t CalcTunnelThrusterDrag(double& dblDrag, double dblSpeed, double dblDensity,
                               double dblDiameter) {
  return RunPredictionStep("calculating tunnel thruster drag", [&]() -> int32_t {
    dblDrag = 0.5 * dblDensity * dblSpeed * dblSpeed * 2.0 * kTunnelOpeningDragCoef * Pi() *
              dblDiameter * dblDiameter;
    return 1;
  });
}

}  // namespace varnel
