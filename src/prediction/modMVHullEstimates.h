// Hull-form quantities estimated from a hull's data by published
// regressions: form factors (Kostov, Hamburg EWB, BSRA Series, Holtrop
// 1984), Holtrop's length of run, half angle of entrance and correlation
// allowance, and the diameter of the hull's equivalent canoe body.
//
// Each routine takes the hull it reads, so the same formulas serve the
// project's hull and a reference ship's. All but the half-entrance-angle
// estimator open a calculation task of their own (which discards the
// calculation errors collected before the call), write their result into
// the output argument and return 1 on success, 0 on failure. A guard turns
// inputs out of a formula's range into the neutral value (1.0 for a form
// factor, 0 for the rest) without a message; missing hull data (the hull's
// own error stack) is reported as a calculation error by the form factors
// and the length of run, which then fail with the neutral value.
#pragma once

#include <cstdint>

namespace varnel {

class clsMVHull;

// Form factor 1+k by Kostov.
int32_t CalcKostovFormFactor(double& dblFormFactor, clsMVHull& hull);
// Form factor 1+k by the Hamburg EWB series.
int32_t CalcHamburgEWBFormFactor(double& dblFormFactor, clsMVHull& hull);
// Form factor 1+k by the BSRA series.
int32_t CalcBSRASeriesFormFactor(double& dblFormFactor, clsMVHull& hull);
// Holtrop's length of run LR/L, with an added term for full hulls (CP > 0.9).
int32_t CalcHoltropLengthOfRun(double& dblLengthOfRunRatio, clsMVHull& hull);
// Holtrop 1984 form factor 1+k1 (the Holtrop resistance and interaction use
// 1.0 when it fails).
int32_t CalcHoltropFormFactor(double& dblFormFactor, clsMVHull& hull);
// Holtrop 1984 half angle of entrance in degrees; 0 when it cannot be formed.
double CalcHoltropHalfEntranceAngle(clsMVHull& hull);
// Holtrop 1984 correlation allowance CA (the interaction uses 0 when it fails).
int32_t CalcHoltropCorrelationAllowance(double& dblCorrelationAllowance, clsMVHull& hull);
// Diameter of the circle whose area is twice the maximum section area, in
// the current length unit.
int32_t CalcHullCanoeDiameter(double& dblDiameter, clsMVHull& hull);

}  // namespace varnel
