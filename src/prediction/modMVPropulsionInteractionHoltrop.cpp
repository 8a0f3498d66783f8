// Holtrop's 1984 wake fraction, thrust deduction and relative-rotative
// efficiency for single-screw and twin-screw hulls.

#include <vector>

#include "core/VbError.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "prediction/modMVHullEstimates.h"
#include "prediction/modMVPropulsionChecks.h"
#include "prediction/modMVPropulsionInteraction.h"
#include "prediction/modMVResistanceFriction.h"
#include "prediction/KTKQDataPropeller.h"
#include "prediction/ArithmeticFaults.h"
#include "prediction/PredictionStep.h"
#include "prediction/RoutineInputs.h"

namespace varnel {
namespace {

// Hull-form values of the method, in ft and ft2.
struct HoltropHull {
  double L, B, T, S, XB, CP, CB, CM, Cstern;
  int16_t propulsorCount;
  double D;  // the hull's largest propeller diameter, 0.7 T when none is given
};

struct HoltropCoefficients {
  double w, t, etaR;
};

// The viscous resistance coefficient CV = (1 + k1) CF + CA at the ship's
// Reynolds number, held at its FN = 0.05 value at lower speeds.
double ViscousCoefficient(clsMVHull& hull, double froudeLength, double reynoldsLength) {
  double rn = reynoldsLength;
  if (froudeLength < 0.05) rn = CheckedDivide(reynoldsLength * 0.05, froudeLength);
  const double cf = CalcFrictionITTC57(rn);
  double formFactor = 1.0;
  if (CalcHoltropFormFactor(formFactor, hull) == 0) formFactor = 1.0;
  double ca = 0.0;
  if (CalcHoltropCorrelationAllowance(ca, hull) == 0) ca = 0.0;
  return formFactor * cf + ca;
}

HoltropCoefficients SingleScrew(const HoltropHull& h, double lcb, double cv, double areaRatio) {
  const double ta = h.T;  // aft draught
  const double bt = CheckedDivide(h.B, ta);
  const double c8 = bt < 5 ? CheckedDivide(bt * h.S, h.L * h.D)
                           : CheckedDivide((7 * bt - 25) * h.S, h.L * h.D * (bt - 3));
  const double c9 = c8 < 28 ? c8 : 32 - CheckedDivide(16, c8 - 24);
  const double td = CheckedDivide(ta, h.D);
  const double c11 = td < 2 ? td : td * td * td / 12 + 4.0 / 3.0;
  const double c19 = h.CP < 0.7
                         ? CheckedDivide(0.12997, 0.95 - h.CB) - CheckedDivide(0.11056, 0.95 - h.CP)
                         : CheckedDivide(0.18567, 1.3571 - h.CM) - 0.71276 + 0.38648 * h.CP;
  const double c20 = 1 + 0.015 * h.Cstern;
  double cp1 = 1.45 * h.CP - 0.315 - 0.0225 * lcb;
  if (cp1 > 0.95) cp1 = 0.95;

  HoltropCoefficients c{};
  c.w = c9 * c20 * cv * CheckedDivide(h.L, ta) *
            (0.050776 + CheckedDivide(0.93405 * c11 * cv, 1 - cp1)) +
        0.27915 * c20 * CheckedSqrt(CheckedDivide(h.B, h.L * (1 - cp1))) + c19 * c20;
  c.t = CheckedDivide(0.25014 * CheckedPow(CheckedDivide(h.B, h.L), 0.28956) *
                          CheckedPow(CheckedDivide(CheckedSqrt(h.B * h.T), h.D), 0.2624),
                      CheckedPow(1 - h.CP + 0.0225 * lcb, 0.01762)) +
        0.0015 * h.Cstern;
  c.etaR = 0.9922 - 0.05908 * areaRatio + 0.07424 * (h.CP - 0.0225 * lcb);
  return c;
}

// The hull's numbers and the speed's the coefficients are computed from, in
// the project's units.
std::vector<RoutineInput> InteractionInputs(const HoltropHull& h, const clsMVUnits& u, double froudeLength,
                                            double reynoldsLength) {
  constexpr int32_t kFeet = 0, kSquareFeet = 0;
  const auto length = [&](UnitQuantity q, const char* what, double feet) {
    return InputIn(u, q, what, u.Convert(q, feet, -1, kFeet));
  };
  return {length(UnitQuantity::Length, "waterline length", h.L),
          length(UnitQuantity::Length, "beam", h.B),
          length(UnitQuantity::Length, "draft", h.T),
          InputIn(u, UnitQuantity::Area, "wetted surface", u.Convert(UnitQuantity::Area, h.S, -1, kSquareFeet)),
          length(UnitQuantity::Length, "LCB from transom", h.XB),
          {"CP", h.CP, ""},
          {"CB", h.CB, ""},
          {"CM", h.CM, ""},
          {"Cstern", h.Cstern, ""},
          {"propulsors per hull", static_cast<double>(h.propulsorCount), ""},
          length(UnitQuantity::PropLength, "propeller diameter", h.D),
          {"Froude number", froudeLength, ""},
          {"Reynolds number", reynoldsLength, ""}};
}

HoltropCoefficients TwinScrew(const HoltropHull& h, double lcb, double cv, double pitchRatio) {
  const double dRatio = CheckedDivide(h.D, CheckedSqrt(h.B * h.T));
  HoltropCoefficients c{};
  c.w = 0.3095 * h.CB + 10 * cv * h.CB - 0.23 * dRatio;
  c.t = 0.325 * h.CB - 0.1885 * dRatio;
  c.etaR = 0.9737 + 0.111 * (h.CP - 0.0225 * lcb) - 0.06325 * pitchRatio;
  return c;
}

}  // namespace

int32_t CalcHoltropPropulsionInteraction(double& wakeFraction, double& thrustDeduction,
                                         double& relRotEfficiency, double& referenceLength,
                                         int32_t& speedCheck, clsMVHull& hull,
                                         clsMVPropeller& propeller, double froudeLength,
                                         double reynoldsLength, int32_t calcType) {
  return RunPredictionStep("calculating Holtrop propulsion interaction", [&] {
    SetCalcTask("Holtrop propulsion interaction");
    HoltropHull h{};
    h.L = hull.LengthWL(0);
    h.B = hull.BeamWLMax(0);
    h.T = hull.DraftSubmergedMax(0);
    h.S = hull.WettedSurface(0);
    h.XB = hull.XBuoyancyFwdTr(0);
    h.CP = hull.CoefPrismatic();
    h.CB = hull.CoefBlock();
    h.CM = hull.CoefAreaSectMax();
    h.Cstern = hull.CalcHoltropSternCoef();
    // Read with the others, so that their data errors are reported here.
    h.propulsorCount = hull.PropulsorCountPerHull();
    h.D = hull.PropellerDiameterMax(0);
    if (TakeObjectErrors(hull)) return 0;

    if (h.CP > 0.85) h.CP = 0.85;
    if (h.propulsorCount <= 0) h.propulsorCount = 1;
    if (h.D <= 0) h.D = 0.7 * h.T;
    referenceLength = h.L;  // the method holds at ship scale

    // One propeller, one pitch ratio: under KT-KQ data the data's.
    double areaRatio = ComputedExpAreaRatio(calcType, propeller);
    const double diameter = propeller.Diameter(0);
    const double pitch = ComputedPitchMean(calcType, propeller, diameter);
    // Unset propeller values are not errors here: they take defaults.
    propeller.ClearErrorStack();
    if (areaRatio <= 0) areaRatio = 0.75;
    const double pitchRatio = pitch > 0 && diameter > 0 ? pitch / diameter : 1.0;

    speedCheck = froudeLength < 0.06 ? 0 : (froudeLength > 0.8 ? 2 : 1);

    // Numbers far beyond any ship's (a speed or a hull of the smallest or
    // largest size a number holds) overflow or divide by zero: named, with
    // the fault, at the speed.
    HoltropCoefficients c{};
    if (const std::optional<std::string> fault = FirstArithmeticFault([&] {
          const double lcb = CheckedDivide((h.XB - 0.5 * h.L) * 100, h.L);
          const double cv = ViscousCoefficient(hull, froudeLength, reynoldsLength);
          c = h.propulsorCount == 1 ? SingleScrew(h, lcb, cv, areaRatio) : TwinScrew(h, lcb, cv, pitchRatio);
        })) {
      RecordRoutineFault(InteractionInputs(h, hull.LinkedUnits(), froudeLength, reynoldsLength),
                         "Holtrop wake fraction, thrust deduction and relative-rotative efficiency", *fault);
      return 0;
    }
    wakeFraction = c.w;
    thrustDeduction = c.t;
    relRotEfficiency = c.etaR;
    return 1;
  });
}

}  // namespace varnel
