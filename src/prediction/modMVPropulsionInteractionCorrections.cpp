// Corrections of the predicted interaction coefficients: ducted propeller,
// propeller in a hull tunnel, and the viscous scale correction of a wake
// that holds at model scale.

#include <array>
#include <span>
#include <string>

#include "core/VbError.h"
#include "core/modMVAllData.h"
#include "core/modMVCurveFit.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "prediction/modMVPropulsionChecks.h"
#include "prediction/modMVPropulsionInteraction.h"
#include "prediction/modMVResistanceFriction.h"
#include "prediction/PredictionStep.h"

namespace varnel {
namespace {

using TunnelAxis = std::array<double, 4>;
using TunnelTable = std::array<TunnelAxis, 4>;  // rows by recess ratio, columns by FV

constexpr TunnelAxis kRecessRatios{1, 40, 60, 100};  // percent
constexpr TunnelAxis kFroudeVolumes{1, 2, 3, 4};

constexpr TunnelTable kWakeFactors{{{0.94, 0.94, 0.94, 0.94},
                                    {0.93, 0.95, 0.96, 0.96},
                                    {0.89, 0.91, 0.91, 0.91},
                                    {0.88, 0.92, 0.93, 0.93}}};
constexpr TunnelTable kThrustDeductionFactors{{{0.97, 0.97, 0.97, 0.97},
                                               {0.91, 0.95, 0.98, 0.99},
                                               {0.95, 0.96, 0.97, 0.98},
                                               {0.96, 1.00, 1.01, 1.02}}};
constexpr TunnelTable kRelRotFactors{{{1.07, 1.07, 1.07, 1.07},
                                      {0.95, 0.93, 0.90, 0.86},
                                      {0.95, 0.90, 0.88, 0.87},
                                      {1.00, 0.93, 0.91, 0.90}}};

// A factor of one table: a spline over FV along each recess row, then a
// spline of the row values over the recess ratio. False after recording
// the failed fit.
bool TunnelFactor(const TunnelTable& table, double froudeVolume, double recessRatio,
                  double& factor) {
  std::string message, location;
  TunnelAxis rowValues{};
  for (std::size_t r = 0; r < table.size(); ++r) {
    if (CalcCurveFit(kCurveFitCubicSpline, rowValues[r], 4, kFroudeVolumes, table[r], froudeVolume,
                     message, location) == 0) {
      AddCalcErrorAtSpeed("curve fit of Fv");
      return false;
    }
  }
  if (CalcCurveFit(kCurveFitCubicSpline, factor, 4, kRecessRatios, rowValues, recessRatio, message,
                   location) == 0) {
    AddCalcErrorAtSpeed("curve fit of tunnel ratio");
    return false;
  }
  return true;
}

}  // namespace

int32_t CalcWakeFractionDuctCorrection(double& wakeFraction, int16_t propulsorCount,
                                       double sternShapeFactor) {
  return RunPredictionStep("calculating wake fraction duct correction", [&] {
    SetCalcTask("Wake fraction duct correction");
    if (wakeFraction <= 0) return 1;
    double factor = 0.6;
    if (propulsorCount <= 1) {
      factor = 0.5 + 0.1 * (sternShapeFactor + 1);
      if (factor < 0.5) factor = 0.5;
      if (factor > 0.7) factor = 0.7;
    }
    wakeFraction *= factor;
    return 1;
  });
}

int32_t CalcTunnelCorrection(double& wakeFraction, double& thrustDeduction,
                             double& relRotEfficiency, double froudeVolume,
                             double propellerDiameter, double tunnelDiameter, double recessDepth) {
  return RunPredictionStep("calculating propulsion interaction tunnel correction", [&] {
    SetCalcTask("Propulsion interaction tunnel correction");
    if (froudeVolume <= 0 || propellerDiameter <= 0 || tunnelDiameter <= 0 || recessDepth <= 0) {
      return 1;
    }
    const double recessRatio = 100 * recessDepth / tunnelDiameter;
    const double tipClearanceRatio =
        100 * (tunnelDiameter - propellerDiameter) / (2 * propellerDiameter);

    double factor = 0;
    if (!TunnelFactor(kWakeFactors, froudeVolume, recessRatio, factor)) return 0;
    wakeFraction = 1 - (1 - wakeFraction) * (tipClearanceRatio / 120 + factor);
    if (!TunnelFactor(kThrustDeductionFactors, froudeVolume, recessRatio, factor)) return 0;
    thrustDeduction = 1 - (1 - thrustDeduction) * (tipClearanceRatio / 230 + factor);
    if (!TunnelFactor(kRelRotFactors, froudeVolume, recessRatio, factor)) return 0;
    relRotEfficiency = relRotEfficiency * (tipClearanceRatio / 230 + factor);
    return 1;
  });
}

int32_t CalcWakeFractionScaleCorrection(double& wakeFraction, double thrustDeduction,
                                        double referenceLength, double reynoldsLength,
                                        double froudeLength, double correlationAllowance,
                                        double formFactor, int32_t rudderLocation) {
  return RunPredictionStep("calculating wake fraction scale correction", [&] {
    SetCalcTask("Wake fraction scale correction");
    if (!(wakeFraction > 0 && thrustDeduction > 0 && referenceLength > 0 && reynoldsLength > 0 &&
          formFactor > 0)) {
      return 1;
    }
    // Reynolds number of the reference length at the same Froude number in
    // standard fresh water.
    const double modelReynolds =
        CheckedDivide(CheckedPow(referenceLength, 1.5) * froudeLength *
                          CheckedSqrt(GravityImperial()),
                      StandardViscosityFresh());
    const double modelViscous = formFactor * CalcFrictionITTC57(modelReynolds);
    if (modelViscous <= 0 || modelReynolds == reynoldsLength) return 1;
    const double shipViscous = formFactor * CalcFrictionITTC57(reynoldsLength) + correlationAllowance;
    const double rudderWake = rudderLocation == 0 ? 0.04 : 0.0;
    const double shipWake =
        (thrustDeduction + rudderWake) +
        (wakeFraction - thrustDeduction - rudderWake) * shipViscous / modelViscous;
    if (shipWake < wakeFraction) wakeFraction = shipWake;
    return 1;
  });
}

}  // namespace varnel
