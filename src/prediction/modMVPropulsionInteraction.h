// Hull-propulsor interaction: the speed coefficients and the wake fraction
// w, thrust deduction t and relative-rotative efficiency etaR of every speed
// of the results table, by Holtrop's 1984 statistical method, with the
// ducted-propeller, propeller-tunnel and viscous scale corrections.
//
// Everything is computed in the imperial base units (ft, ft2, ft3, ft/s,
// ft2/s). Each procedure returns 1 on success and 0 after recording the
// failure in the calculation error context.
#pragma once

#include <cstdint>

#include "dataobjects/clsMVWaterProperties.h"
#include "model/clsMVHull.h"
#include "model/clsMVITTC78Expansion.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVSpeedPerformance.h"

namespace varnel {

// Writes FN, FV and RN of every row, then by the interaction setting:
// "Off" w = t = 0, etaR = 1; "Calc" with the technique "Prediction" the
// predicted coefficients and the speed check code; "Calc" with "Defined"
// and "Lock" keep the coefficients in the table (the user's entries).
// "Calc" with a technique that has no computation fails with a message
// naming it.
int32_t PredictPropulsionInteraction(clsMVWaterProperties& water, clsMVHull& hull,
                                     clsMVITTC78Expansion& ittc78, clsMVPropulsion& propulsion,
                                     clsMVPropeller& propeller, clsMVSpeedPerformance& speeds);

// Whether the interaction step predicts the coefficients ("Calc" with the
// technique "Prediction"), reading the propeller and the maximum diameter;
// otherwise it sets them ("Off") or keeps the table's.
bool InteractionCoefficientsPredicted(const clsMVPropulsion& propulsion);

// The coefficients the interaction step gives speed `row` for the hull and
// propeller given, without writing anything: predicted ones computed
// afresh, "Lock" and "Defined" ones as the table holds them, 0, 0 and 1
// under "Off". For a propeller and maximum diameter (the hull's) other
// than the project's, as the sizing window sizes them.
int32_t InteractionCoefficientsAtSpeed(double& wakeFraction, double& thrustDeduction,
                                       double& relRotEfficiency, int16_t row,
                                       clsMVWaterProperties& water, clsMVHull& hull,
                                       clsMVITTC78Expansion& ittc78, clsMVPropulsion& propulsion,
                                       clsMVPropeller& propeller, const clsMVSpeedPerformance& speeds);

// The coefficients of one speed by the selected method, with the duct and
// tunnel corrections. referenceLength (ft) is the length at which the
// method's wake holds; speedCheck is 0 below, 1 inside, 2 above the
// method's speed range.
int32_t CalcPropulsionInteractionCoefs(double& wakeFraction, double& thrustDeduction,
                                       double& relRotEfficiency, double& referenceLength,
                                       int32_t& speedCheck, double froudeLength,
                                       double froudeVolume, clsMVWaterProperties& water,
                                       clsMVHull& hull, clsMVITTC78Expansion& ittc78,
                                       clsMVPropeller& propeller, clsMVPropulsion& propulsion);

// Holtrop's single-screw (one propulsor per hull) or twin-screw formulas,
// with the area ratio and pitch ratio the propeller is computed with under
// the propulsor type `calcType` (KT-KQ data: the data's).
int32_t CalcHoltropPropulsionInteraction(double& wakeFraction, double& thrustDeduction,
                                         double& relRotEfficiency, double& referenceLength,
                                         int32_t& speedCheck, clsMVHull& hull,
                                         clsMVPropeller& propeller, double froudeLength,
                                         double reynoldsLength, int32_t calcType = 0);

// Wake of a ducted propeller: w times 0.6 for two or more propulsors per
// hull, else times 0.5 + 0.1 (stern shape factor + 1) within 0.5 to 0.7.
int32_t CalcWakeFractionDuctCorrection(double& wakeFraction, int16_t propulsorCount,
                                       double sternShapeFactor);

// A propeller in a hull tunnel of effective diameter tunnelDiameter and
// recess recessDepth (ft): factors on w, t and etaR from the recess ratio,
// the tip clearance and the volume Froude number.
int32_t CalcTunnelCorrection(double& wakeFraction, double& thrustDeduction,
                             double& relRotEfficiency, double froudeVolume,
                             double propellerDiameter, double tunnelDiameter, double recessDepth);

// Model-scale wake taken to ship scale (ITTC 1978 style), only ever lowered.
int32_t CalcWakeFractionScaleCorrection(double& wakeFraction, double thrustDeduction,
                                        double referenceLength, double reynoldsLength,
                                        double froudeLength, double correlationAllowance,
                                        double formFactor, int32_t rudderLocation);

}  // namespace varnel
