#include "prediction/modMVPropulsionInteraction.h"

#include <optional>
#include <string>
#include <vector>

#include "core/VbError.h"
#include "core/modMVAllData.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "dataobjects/clsMVWaterProperties.h"
#include "model/clsMVHull.h"
#include "prediction/ArithmeticFaults.h"
#include "prediction/ComputedMethods.h"
#include "prediction/PredictionStep.h"
#include "prediction/RoutineInputs.h"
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

// What the settings give one row: the table's own coefficients ("Lock",
// or the user's entries under "Defined"), w = t = 0 and etaR = 1 ("Off"),
// or predicted ones.
enum class RowCoefficients { kFailed, kKept, kOff, kPredicted };

// The coefficients of one row by the settings, into w, t, etaR (and, when
// predicted, the reference length and the speed check). Records a failure.
RowCoefficients CoefficientsOfRow(double froudeLength, double froudeVolume, double reynoldsLength,
                                  double formFactor, double& w, double& t, double& etaR,
                                  double& referenceLength, int32_t& speedCheck,
                                  clsMVWaterProperties& water, clsMVHull& hull,
                                  clsMVITTC78Expansion& ittc78, clsMVPropulsion& propulsion,
                                  clsMVPropeller& propeller) {
  switch (propulsion.PropulsionInteractionEnabled()) {
    case clsMVPropulsion::kOff:
      w = 0;
      t = 0;
      etaR = 1;
      return RowCoefficients::kOff;
    case clsMVPropulsion::kCalc:
      break;
    default:  // "Lock": the table keeps its coefficients.
      return RowCoefficients::kKept;
  }

  const int32_t technique = propulsion.PropulsionInteractionTechnique();
  // The user's own entries: kept as entered, like "Lock".
  if (technique == kTechniqueDefined) return RowCoefficients::kKept;
  if (technique != kTechniquePrediction) {
    // A cause of the whole project, not of one speed.
    AddCalcError("Propulsion interaction technique " + TechniqueName(propulsion, technique) +
                 " has no computation");
    return RowCoefficients::kFailed;
  }

  if (CalcPropulsionInteractionCoefs(w, t, etaR, referenceLength, speedCheck, froudeLength,
                                     froudeVolume, water, hull, ittc78, propeller,
                                     propulsion) == 0) {
    AddCalcTaskFailed("predicting propulsion interaction coefficients");
    return RowCoefficients::kFailed;
  }
  if (propulsion.ViscousScaleCorrEnabled() == 1 &&
      propulsion.PropulsionInteractionMethod() != kInteractionHoltrop) {
    if (CalcWakeFractionScaleCorrection(w, t, referenceLength, reynoldsLength, froudeLength,
                                        ittc78.CorrelationAllowance(), formFactor,
                                        ittc78.RudderLocation()) == 0) {
      AddCalcTaskFailed("viscous scale correction for wake fraction");
      return RowCoefficients::kFailed;
    }
  }
  return RowCoefficients::kPredicted;
}

// The form factor of the scale correction.
double ScaleCorrectionFormFactor(const clsMVPropulsion& propulsion, const clsMVITTC78Expansion& ittc78) {
  if (propulsion.ViscousScaleCorrEnabled() != 0 && ittc78.HullFormFactor() != 0) {
    return ittc78.HullFormFactor();
  }
  return 1.0;
}

// The speed coefficients of a speed (ft/s) on the hull's waterline length
// and displacement volume, in water of the given viscosity.
struct SpeedCoefficients {
  double froudeLength = 0;
  double froudeVolume = 0;
  double reynoldsLength = 0;
};

SpeedCoefficients SpeedCoefficientsAt(double v, double length, double volume, double viscosity) {
  const double g = GravityImperial();
  return {CheckedDivide(v, CheckedSqrt(g * length)),
          CheckedDivide(v, CheckedSqrt(g * CheckedPow(volume, 1.0 / 3.0))),
          CheckedDivide(v * length, viscosity)};
}

// What the hull's volume and the speed's coefficients are computed from, as
// the user entered it: a displacement over a water density, or a length over
// a viscosity, beyond the range of a number overflows.
std::vector<RoutineInput> HullInWaterInputs(const clsMVWaterProperties& water, const clsMVHull& hull) {
  const clsMVUnits& u = hull.LinkedUnits();
  return {InputIn(u, UnitQuantity::Weight, "displacement", hull.Displacement(-1)),
          InputIn(u, UnitQuantity::Length, "waterline length", hull.LengthWL(-1)),
          InputIn(u, UnitQuantity::Density, "water density", water.Density(-1)),
          InputIn(u, UnitQuantity::Viscosity, "water viscosity", water.Viscosity(-1))};
}

// Runs `step` (reads of the hull or arithmetic on them); an arithmetic
// fault is recorded naming the hull's and the water's numbers with
// `routine`. False on a fault.
template <class Step>
bool ComputedInWater(const clsMVWaterProperties& water, const clsMVHull& hull, std::string_view routine,
                     Step&& step) {
  const std::optional<std::string> fault = FirstArithmeticFault(std::forward<Step>(step));
  if (!fault) return true;
  RecordRoutineFault(HullInWaterInputs(water, hull), routine, *fault);
  return false;
}

constexpr std::string_view kHullSizeRoutine = "displaced volume and waterline length";
constexpr std::string_view kSpeedCoefficientsRoutine = "Froude and Reynolds numbers";

}  // namespace

int32_t PredictPropulsionInteraction(clsMVWaterProperties& water, clsMVHull& hull,
                                     clsMVITTC78Expansion& ittc78, clsMVPropulsion& propulsion,
                                     clsMVPropeller& propeller, clsMVSpeedPerformance& speeds) {
  return RunPredictionStep("calculating propulsion interaction coefficients prediction", [&] {
    SetCalcTask("Propulsion interaction coefs prediction");
    water.Density(0);
    const double viscosity = water.Viscosity(0);
    if (TakeObjectErrors(water)) return 0;
    double volume = 0, length = 0;
    if (!ComputedInWater(water, hull, kHullSizeRoutine, [&] {
          volume = hull.DisplacementVolume(0);
          length = hull.LengthWL(0);
          hull.XBulbNoseFwdTr(0);
        })) {
      return 0;
    }
    if (TakeObjectErrors(hull)) return 0;

    const double formFactor = ScaleCorrectionFormFactor(propulsion, ittc78);

    // Working values, carried from row to row.
    double w = 0, t = 0, etaR = 0, referenceLength = 0;
    int32_t speedCheck = 0;
    ResultColumns columns(speeds);
    for (int16_t i = 0; i < speeds.count(); ++i) {
      speeds.LetSpeedIndex(i);
      const double v = speeds.Speed(i, 3);
      if (TakeObjectErrors(speeds)) return 0;
      SpeedCoefficients c;
      if (!ComputedInWater(water, hull, kSpeedCoefficientsRoutine,
                           [&] { c = SpeedCoefficientsAt(v, length, volume, viscosity); })) {
        return 0;
      }

      ResultRow out(columns, i);
      if (!out.Store(clsMVSpeedPerformance::kCoefFroudeLength, c.froudeLength, "Froude number") ||
          !out.Store(clsMVSpeedPerformance::kCoefFroudeVolume, c.froudeVolume,
                     "Volume Froude number") ||
          !out.Store(clsMVSpeedPerformance::kCoefReynoldsLength, c.reynoldsLength,
                     "Reynolds number")) {
        return 0;
      }
      const RowCoefficients row =
          CoefficientsOfRow(c.froudeLength, c.froudeVolume, c.reynoldsLength, formFactor, w, t,
                            etaR, referenceLength, speedCheck, water, hull, ittc78, propulsion,
                            propeller);
      if (row == RowCoefficients::kFailed) return 0;
      if (row == RowCoefficients::kKept) continue;
      if (row == RowCoefficients::kPredicted) speeds.LetHullPropulsorInteractionSpeedCheck(speedCheck, i);
      if (!out.Store(clsMVSpeedPerformance::kWakeFraction, w, "Wake fraction") ||
          !out.Store(clsMVSpeedPerformance::kThrustDeduction, t, "Thrust deduction") ||
          !out.Store(clsMVSpeedPerformance::kRelRotEfficiency, etaR, "Relative-rotative efficiency")) {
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

    double reynoldsLength = 0;
    if (!ComputedInWater(water, hull, kSpeedCoefficientsRoutine, [&] {
          reynoldsLength =
              CheckedDivide(CheckedPow(length, 1.5) * froudeLength * CheckedSqrt(GravityImperial()), viscosity);
        })) {
      return 0;
    }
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
        // A cause of the whole project, not of one speed.
        AddCalcError("Propulsion interaction method " + MethodName(propulsion, method) +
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

namespace varnel {

bool InteractionCoefficientsPredicted(const clsMVPropulsion& propulsion) {
  return propulsion.PropulsionInteractionEnabled() == clsMVPropulsion::kCalc &&
         propulsion.PropulsionInteractionTechnique() == kTechniquePrediction;
}

int32_t InteractionCoefficientsAtSpeed(double& wakeFraction, double& thrustDeduction,
                                       double& relRotEfficiency, int16_t row,
                                       clsMVWaterProperties& water, clsMVHull& hull,
                                       clsMVITTC78Expansion& ittc78, clsMVPropulsion& propulsion,
                                       clsMVPropeller& propeller, const clsMVSpeedPerformance& speeds) {
  return RunPredictionStep("calculating propulsion interaction coefficients prediction", [&] {
    SetCalcTask("Propulsion interaction coefs prediction");
    const double viscosity = water.Viscosity(0);
    if (TakeObjectErrors(water)) return 0;
    const double volume = hull.DisplacementVolume(0);
    const double length = hull.LengthWL(0);
    if (TakeObjectErrors(hull)) return 0;
    const SpeedCoefficients c = SpeedCoefficientsAt(speeds.Speed(row, 3), length, volume, viscosity);
    double w = 0, t = 0, etaR = 0, referenceLength = 0;
    int32_t speedCheck = 0;
    switch (CoefficientsOfRow(c.froudeLength, c.froudeVolume, c.reynoldsLength,
                              ScaleCorrectionFormFactor(propulsion, ittc78), w, t, etaR,
                              referenceLength, speedCheck, water, hull, ittc78, propulsion, propeller)) {
      case RowCoefficients::kFailed:
        return 0;
      case RowCoefficients::kKept:
        w = speeds.WakeFraction(row);
        t = speeds.ThrustDeduction(row);
        etaR = speeds.RelRotEfficiency(row);
        break;
      default:
        break;
    }
    wakeFraction = w;
    thrustDeduction = t;
    relRotEfficiency = etaR;
    return 1;
  });
}

}  // namespace varnel
