// The CT-based (ITTC-78) resistance prediction: speed by speed, the Froude
// and Reynolds numbers, the bare-hull coefficients (friction, viscous,
// residuary, roughness, correlation allowance, total), the bare-hull,
// appendage, added and total drags and the effective powers, written into
// the results table. The residuary coefficient comes from a model-scale
// prediction (model CT less the model viscous coefficient) and is carried to
// full scale unchanged.
//
// Imperial base units throughout: feet, square feet, cubic feet, feet per
// second, slugs per cubic foot, square feet per second, pounds-force and
// horsepower. Dimensional results are written with unit index 0 and
// converted by the results table.
#pragma once

#include <cstdint>

#include "prediction/modMVResistanceHoltrop.h"

namespace varnel {

class clsMVAppendage;
class clsMVEnvironment;
class clsMVHull;
class clsMVITTC78Expansion;
class clsMVResistance;
class clsMVSpeedPerformance;
class clsMVWaterProperties;

// The bare-hull drag techniques of the resistance settings (HullDragTechnique).
enum HullDragTechniques : int32_t {
  kTechniquePrediction = 0,
  kTechniqueAlignedPrediction = 1,
  kTechniqueScaleFromTest = 2,
  kTechniqueDefined = 3,
};

// The bare-hull methods that compute (HullDragMethod).
enum BareHullMethods : int32_t { kBareHullHoltrop = 0 };

// The speed-independent terms of the bare-hull method, kept over the speeds
// of one prediction so that the hull is read and checked once.
struct ModelPredictionCache {
  bool prepared = false;
  HoltropHullForm holtrop;
};

// Every speed of the results table. The reference hull is the resistance
// mode's reference ship, checked for the techniques "Aligned prediction" and
// "Scale from test" (a missing one fails them). Any choice the prediction
// lists but does not compute (a friction line other than ITTC-57, a
// bare-hull method other than Holtrop, catamaran interference) fails it with
// a calculation error naming the choice; wind, seas, channel and margin drag
// set to "Calc" are taken as 0 and named in the calculation errors after the
// last speed. 1 success, 0 failure (the loop ends at the failing speed, with
// the results table's cursor on it).
int32_t CalcITTC78Drag(clsMVWaterProperties& water, clsMVHull& hull, clsMVAppendage& appendage,
                       clsMVEnvironment& environment, clsMVITTC78Expansion& ittc78,
                       clsMVResistance& resistance, clsMVSpeedPerformance& results,
                       clsMVHull* referenceHull = nullptr);

// Model CT and the residuary coefficient CR at the Froude number FN, with the
// residuary and form-factor interference factors of a catamaran (not above 0:
// 1.0). CR is at least 1e-6 (CTm then follows it). With a cache, the hull's
// terms are formed at the first call and reused. 1 success, 0 failure.
int32_t CalcModelCtCr(double& dblCTm, double& dblCR, int32_t& intSpeedCheck, double dblFroudeNumber,
                      clsMVHull& hull, clsMVITTC78Expansion& ittc78, clsMVResistance& resistance,
                      double dblResiduaryInterference, double dblFormFactorInterference,
                      ModelPredictionCache* cache = nullptr);

// The speed-dependent multiplier of the form factor at model scale; 1.0
// unless the switch is 1.
double CalcFormFactorDynamicMultiplier(double dblFroudeNumber, int32_t intSwitch);

// No catamaran interference method is available: records that as a
// calculation error, sets no output and returns 0.
int32_t CalcCatamaranInterference(double& dblResiduaryInterference,
                                  double& dblFormFactorInterference, int32_t& intSpeedCheck,
                                  double dblFroudeNumber, double dblLengthBeamRatio,
                                  double dblSpacingLengthRatio);

}  // namespace varnel
