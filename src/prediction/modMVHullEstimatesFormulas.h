// Terms of the Holtrop and hull-form regressions that the estimate
// routines share with the hull-form estimators, on plain numbers.
#pragma once

#include <optional>
#include <string_view>

namespace varnel {

// A quantity a regression cannot take: its symbol and its value.
struct OutOfReach {
  std::string_view symbol;
  double value;
};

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

// Where that length of run is no length: CP at 0.25, or the run ("LR/L")
// not above 0. Nothing for a run above 0.
std::optional<OutOfReach> HoltropRunOutOfReach(double cp, double lcb, bool withFullHullTerm);

// Where Holtrop's half angle of entrance has no value for a hull whose
// LCB/L, L/VOL^(1/3), CW and L/B are above 0: CP not above 0.25 or not
// below 1, CW not below 1, the run over the beam ("LR/B") not above 0, or a
// centre of buoyancy so far forward that 1 - CP - 0.0225 lcb is negative.
std::optional<OutOfReach> HoltropHalfEntranceOutOfReach(double cp, double cw, double lcbRatio, double lb);

// Holtrop's correlation allowance from L, B, T, the bulb centroid's depth
// below the waterline (m) and CB, and the bulb section area (m2); 0 when L,
// B, T or CB is not positive.
double HoltropCorrelationAllowanceValue(double length, double beam, double draft, double cb,
                                        double bulbDepth, double bulbArea);

}  // namespace varnel
