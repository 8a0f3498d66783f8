// Terms of the Holtrop and hull-form regressions that the estimate
// routines share with the hull-form estimators, on plain numbers.
#pragma once

namespace varnel {

// 1 / ratio for a ratio above 0 (B/L from L/B); 0 for any other.
double InverseOrZero(double ratio);

// The centre of buoyancy in percent of the waterline length forward of
// mid-length, from its position forward of the transom over the length.
double LcbPercentFromMidship(double lcbOverLength);

// Holtrop's added term for full hulls: 0.4 (CP - 0.9) above CP 0.9, else 0.
double HoltropFullHullTerm(double cp);

// Holtrop's length of run over the waterline length,
// 1 - CP (+ A) + 0.06 CP lcb / (4 CP - 1). False, with 0, at CP = 0.25
// (to rounding) where the divisor vanishes.
bool HoltropLengthOfRunRatio(double cp, double lcb, bool withFullHullTerm, double& lengthOfRun);

// Holtrop's correlation allowance from L, B, T, the bulb centroid's depth
// below the waterline (m) and CB, and the bulb section area (m2); 0 when L,
// B, T or CB is not positive.
double HoltropCorrelationAllowanceValue(double length, double beam, double draft, double cb,
                                        double bulbDepth, double bulbArea);

}  // namespace varnel
