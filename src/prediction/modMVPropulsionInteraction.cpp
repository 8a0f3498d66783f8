#include "prediction/modMVPropulsionInteraction.h"

#include <string>

#include "core/VbError.h"
#include "core/modMVAllData.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "prediction/ComputedMethods.h"
#include "prediction/PredictionStep.h"
#include "prediction/modMVPropulsionChecks.h"

namespace varnel {
namespace {

constexpr int32_t kTechniquePrediction = 0;
constexpr int32_t kTechniqueDefined = 3;

std::string TechniqueName(const clsMVPropulsion& propulsion, int32_t technique) {
  return ChoiceName(technique,
                    [&](int32_t i) { return propulsion.PropulsionInteractionTechniqueLabel(i); });
}

std::string MethodName(const clsMVPropulsion& propulsion, int32_t method) {
  return ChoiceName(method,
                    [&](int32_t i) { return propulsion.PropulsionInteractionMethodLabel(i); });
}

// One row of the interaction step: the coefficients by the settings.
// Returns false after recording a failure.
bool InteractionCoefficientsOfRow(int16_t row, double froudeLength, double froudeVolume,
                                  double reynoldsLength, double formFactor, double& w, double& t,
                                  double& etaR, double& referenceLength, int32_t& speedCheck,
                                  clsMVWaterProperties& water, clsMVHull& hull,
                                  clsMVITTC78Expansion& ittc78, clsMVPropulsion& propulsion,
                                  clsMVPropeller& propeller, clsMVSpeedPerformance& speeds) {
  ResultColumns columns(speeds);
  ResultRow out(columns, row);
  switch (propulsion.PropulsionInteractionEnabled()) {
    case clsMVPropulsion::kOff:
      return out.Store(clsMVSpeedPerformance::kWakeFraction, 0.0, "Wake fraction") &&
             out.Store(clsMVSpeedPerformance::kThrustDeduction, 0.0, "Thrust deduction") &&
             out.Store(clsMVSpeedPerformance::kRelRotEfficiency, 1.0, "Relative-rotative efficiency");
    case clsMVPropulsion::kCalc:
      break;
    default:  // "Lock": the table keeps its coefficients.
      return true;
  }

  const int32_t technique = propulsion.PropulsionInteractionTechnique();
  // The user's own entries: kept as entered, like "Lock".
  if (technique == kTechniqueDefined) return true;
  if (technique != kTechniquePrediction) {
    AddCalcErrorAtSpeed("Propulsion interaction technique " + TechniqueName(propulsion, technique) +
                        " has no computation");
    return false;
  }

  if (CalcPropulsionInteractionCoefs(w, t, etaR, referenceLength, speedCheck, froudeLength,
                                     froudeVolume, water, hull, ittc78, propeller,
                                     propulsion) == 0) {
    AddCalcTaskFailed("predicting propulsion interaction coefficients");
    return false;
  }
  speeds.LetHullPropulsorInteractionSpeedCheck(speedCheck, row);

  if (propulsion.ViscousScaleCorrEnabled() == 1 &&
      propulsion.PropulsionInteractionMethod() != kInteractionHoltrop) {
    if (CalcWakeFractionScaleCorrection(w, t, referenceLength, reynoldsLength, froudeLength,
                                        ittc78.CorrelationAllowance(), formFactor,
                                        ittc78.RudderLocation()) == 0) {
      AddCalcTaskFailed("viscous scale correction for wake fraction");
      return false;
    }
  }
  return out.Store(clsMVSpeedPerformance::kWakeFraction, w, "Wake fraction") &&
         out.Store(clsMVSpeedPerformance::kThrustDeduction, t, "Thrust deduction") &&
         out.Store(clsMVSpeedPerformance::kRelRotEfficiency, etaR, "Relative-rotative efficiency");
}

}  // namespace

int32_t PredictPropulsionInteraction(clsMVWaterProperties& water, clsMVHull& hull,
                                     clsMVITTC78Expansion& ittc78, clsMVPropulsion& propulsion,
                                     clsMVPropeller& propeller, clsMVSpeedPerformance& speeds) {
  return RunPredictionStep("calculating propulsion interaction coefficients prediction", [&] {
    SetCalcTask("Propulsion interaction coefs prediction");
    water.Density(0);
    const double viscosity = water.Viscosity(0);
    if (TakeObjectErrors(water)) return 0;
    const double volume = hull.DisplacementVolume(0);
    const double length = hull.LengthWL(0);
    hull.XBulbNoseFwdTr(0);
    if (TakeObjectErrors(hull)) return 0;

    double formFactor = 1.0;
    if (propulsion.ViscousScaleCorrEnabled() != 0 && ittc78.HullFormFactor() != 0) {
      formFactor = ittc78.HullFormFactor();
    }

    // Working values, carried from row to row.
    double w = 0, t = 0, etaR = 0, referenceLength = 0;
    int32_t speedCheck = 0;
    const double g = GravityImperial();
    ResultColumns columns(speeds);
    for (int16_t i = 0; i < speeds.count(); ++i) {
      speeds.LetSpeedIndex(i);
      const double v = speeds.Speed(i, 3);
      if (TakeObjectErrors(speeds)) return 0;
      const double froudeLength = CheckedDivide(v, CheckedSqrt(g * length));
      const double froudeVolume = CheckedDivide(v, CheckedSqrt(g * CheckedPow(volume, 1.0 / 3.0)));
      const double reynoldsLength = CheckedDivide(v * length, viscosity);

      ResultRow out(columns, i);
      if (!out.Store(clsMVSpeedPerformance::kCoefFroudeLength, froudeLength, "Froude number") ||
          !out.Store(clsMVSpeedPerformance::kCoefFroudeVolume, froudeVolume,
                     "Volume Froude number") ||
          !out.Store(clsMVSpeedPerformance::kCoefReynoldsLength, reynoldsLength,
                     "Reynolds number") ||
          !InteractionCoefficientsOfRow(i, froudeLength, froudeVolume, reynoldsLength, formFactor,
                                        w, t, etaR, referenceLength, speedCheck, water, hull,
                                        ittc78, propulsion, propeller, speeds)) {
        return 0;
      }
    }
    return 1;
  });
}

int32_t CalcPropulsionInteractionCoefs(double& wakeFraction, double& thrustDeduction,
                                       double& relRotEfficiency, double& referenceLength,
                                       int32_t& speedCheck, double froudeLength,
                                       double froudeVolume, clsMVWaterProperties& water,
                                       clsMVHull& hull, clsMVITTC78Expansion& /*ittc78*/,
                                       clsMVPropeller& propeller, clsMVPropulsion& propulsion) {
  return RunPredictionStep("calculating propulsion interaction coefficients", [&] {
    SetCalcTask("Propulsion interaction prediction");
    water.Density(0);
    const double viscosity = water.Viscosity(0);
    if (TakeObjectErrors(water)) return 0;
    hull.DisplacementVolume(0);
    const double length = hull.LengthWL(0);
    if (TakeObjectErrors(hull)) return 0;
    int16_t propulsorCount = hull.PropulsorCountPerHull();
    if (propulsorCount <= 0) propulsorCount = 1;

    const double reynoldsLength =
        CheckedDivide(CheckedPow(length, 1.5) * froudeLength * CheckedSqrt(GravityImperial()),
                      viscosity);
    speedCheck = 1;

    const int32_t method = propulsion.PropulsionInteractionMethod();
    int32_t computed = 0;
    const bool available = MethodComputed(MethodCatalogue::Interaction, method);
    if (available) {
      computed = CalcHoltropPropulsionInteraction(wakeFraction, thrustDeduction, relRotEfficiency,
                                                  referenceLength, speedCheck, hull, propeller,
                                                  froudeLength, reynoldsLength,
                                                  propulsion.PropulsorCalcType());
    }
    if (!(relRotEfficiency >= 0)) relRotEfficiency = 1.0;
    if (computed == 0) {
      if (!available) {
        AddCalcErrorAtSpeed("Propulsion interaction method " + MethodName(propulsion, method) +
                            " has no computation");
      }
      AddCalcTaskFailed("individual propulsion interaction coefficient calculation");
      return 0;
    }

    if (propulsion.DuctedPropCorrEnabled() == 1 &&
        CalcWakeFractionDuctCorrection(wakeFraction, propulsorCount, hull.SternShapeFactor()) == 0) {
      AddCalcTaskFailed("duct correction for wake fraction");
      return 0;
    }

    if (propulsion.PropellerTunnelCorrEnabled() == 1) {
      double diameter = 0;
      if (propeller.Diameter() > 0) {
        diameter = propeller.Diameter(0);
      } else if (hull.PropellerDiameterMax() > 0) {
        diameter = hull.PropellerDiameterMax(0);
      }
      const double tunnelDiameter = hull.PropellerTunnelEffectiveDiameter(0);
      const double recessDepth = hull.PropellerTunnelRecessDepth(0);
      // The correction passes over a missing tunnel or diameter, so the
      // getters' complaints about them are taken back (the hull was checked
      // above; nothing else is pending on it).
      hull.ClearErrorStack();
      propeller.ClearErrorStack();
      if (CalcTunnelCorrection(wakeFraction, thrustDeduction, relRotEfficiency, froudeVolume,
                               diameter, tunnelDiameter, recessDepth) == 0) {
        AddCalcTaskFailed("tunnel correction for wake fraction");
        return 0;
      }
    }
    return 1;
  });
}

}  // namespace varnel
