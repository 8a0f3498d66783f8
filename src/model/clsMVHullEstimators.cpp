// The inverse estimators: from a coefficient or ratio and the hull's other
// dimensions, the dimension that gives the hull that coefficient, in the
// current unit of the target item and rounded to 6 significant digits (for
// a coefficient typed inside its range, to the nearest such value whose
// coefficient stays inside). A result that cannot be formed is 0 and its
// item is recorded. The caller stores the result.
#include <cmath>

#include "core/modMVAllData.h"
#include "model/clsMVHull.h"

namespace varnel {

namespace {

constexpr int32_t kFeet = 0;
constexpr int32_t kMetres = 1;  // also square and cubic metres
constexpr int32_t kKilograms = 3;

double RoundSix(double value) {
  std::string pattern;
  return SetSignificantDigits(value, 6, pattern);
}

// The next value below `value` (above 0) in 6 significant digits.
double SixDigitsBelow(double value) {
  const double step = std::pow(10.0, std::floor(std::log10(value)) - 5);
  return RoundSix(value - step);
}

}  // namespace

double clsMVHull::KeptInside(double rounded, double typed, Accepted range, double clsMVHull::*field,
                             double (clsMVHull::*coefficient)() const) const {
  if (!(rounded > 0) || !Inside(typed, range)) return rounded;
  const auto coefficientOf = [&](double value) {
    clsMVHull trial(*this);
    trial.*field = value;
    return (trial.*coefficient)();
  };
  // The coefficient grows with the dimension: a few steps down reach the
  // range (the rounding moved the value by half a step at most).
  double kept = rounded;
  for (int step = 0; step < 4 && !Inside(coefficientOf(kept), range); ++step) kept = SixDigitsBelow(kept);
  return Inside(coefficientOf(kept), range) ? kept : rounded;
}

double clsMVHull::GetDisplacementFromCb(double dblCB) const {
  const double length = LengthWL(kMetres);
  const double beam = BeamWLMax(kMetres);
  const double draft = DraftSubmergedMax(kMetres);
  const double density = WaterDensityKgM3();
  double kilograms = 0;
  if (length > 0 && beam > 0 && draft > 0 && density > 0 && dblCB > 0) {
    kilograms = length * beam * draft * dblCB * density;
  }
  const double result = KeptInside(RoundSix(U().ConvertUnitWeight(kilograms, -1, kKilograms)), dblCB, kUpTo1_1,
                                   &clsMVHull::displacement_, &clsMVHull::CoefBlock);
  if (!(result > 0) || dblCB >= 1.1) LetErrors("CB coefficient");
  return result;
}

double clsMVHull::GetDisplacementFromCvol(double dblCvol) const {
  const double lengthFeet = LengthWL(kFeet);
  const double density = WaterDensityKgM3();
  double kilograms = 0;
  if (lengthFeet > 0 && density > 0 && dblCvol > 0) {
    const double cubicFeet = std::pow(lengthFeet / dblCvol, 3.0);
    kilograms = U().ConvertUnitLength3(cubicFeet, kMetres, kFeet) * density;
  }
  return RoundSix(U().ConvertUnitWeight(kilograms, -1, kKilograms));
}

double clsMVHull::GetWettedSurfaceFromCoefCS(double dblCoefCS) const {
  const double length = LengthWL(kMetres);
  const double volume = DisplacementVolume(kMetres);
  double squareMetres = 0;
  if (length > 0 && volume > 0 && dblCoefCS > 0) {
    squareMetres = dblCoefCS * std::sqrt(volume * length);
  }
  const double result = RoundSix(U().ConvertUnitArea(squareMetres, -1, kMetres));
  if (!(result > 0)) LetErrors("CS coefficient");
  return result;
}

double clsMVHull::GetCoefCSFromWettedSurface(double dblWettedSurface, int32_t intUnitIndex) const {
  const double length = LengthWL(kMetres);
  const double volume = DisplacementVolume(kMetres);
  double coefficient = 0;
  if (length > 0 && volume > 0 && dblWettedSurface > 0) {
    const double squareMetres = U().ConvertUnitArea(dblWettedSurface, kMetres, intUnitIndex);
    coefficient = squareMetres / std::sqrt(volume * length);
  }
  if (!(coefficient > 0)) LetErrors("Wetted surface and coefficient");
  return coefficient;
}

namespace {

// dimension / ratio or dimension x ratio in current units; 0 when either is
// not above 0.
double RatioEstimate(double dimension, double ratio, bool divide) {
  if (!(dimension > 0 && ratio > 0)) return 0;
  return RoundSix(divide ? dimension / ratio : dimension * ratio);
}

}  // namespace

#define VARNEL_RATIO_ESTIMATOR(Name, Arg, Dimension, divide, item)  \
  double clsMVHull::Name(double Arg) const {                       \
    const double result = RatioEstimate(Dimension(), Arg, divide); \
    if (!(result > 0)) LetErrors(item);                            \
    return result;                                                 \
  }

VARNEL_RATIO_ESTIMATOR(GetBeamWLMaxFromLBRatio, dblLbRatio, LengthWL, true, "LWL/BWL ratio")
VARNEL_RATIO_ESTIMATOR(GetDraftSubmergedMaxFromBTRatio, dblBTratio, BeamWLMax, true, "BWL/T ratio")
VARNEL_RATIO_ESTIMATOR(GetDemihullSpacingFromSLRatio, dblSLratio, LengthWL, false, "S/LWL ratio")
VARNEL_RATIO_ESTIMATOR(GetXBuoyancyFwdTrFromLCBLRatio, dblLCBLRatio, LengthWL, false,
                       "XCB/LWL ratio")
VARNEL_RATIO_ESTIMATOR(GetXWaterplaneFwdTrFromLCFLRatio, dblLCFLRatio, LengthWL, false,
                       "XCF/LWL ratio")
VARNEL_RATIO_ESTIMATOR(GetAreaSectAtTrFromAtAxRatio, dblAtAxRatio, AreaSectMax, false,
                       "AT/AX ratio")
VARNEL_RATIO_ESTIMATOR(GetXGravityFwdTrFromLCGLPRatio, dblLCGLPRatio, LengthProjPlaningBottom,
                       false, "XCG/LP ratio")

#undef VARNEL_RATIO_ESTIMATOR

// A bulb may be absent: no item is recorded.
double clsMVHull::GetBulbAreaSectFromAbtAxRatio(double dblAbtAxRatio) const {
  return RatioEstimate(AreaSectMax(), dblAbtAxRatio, false);
}

double clsMVHull::GetMaxSectionAreaFromCx(double dblCX) const {
  const double beam = BeamWLMax(kMetres);
  const double draft = DraftSubmergedMax(kMetres);
  double squareMetres = 0;
  if (beam > 0 && draft > 0 && dblCX > 0) squareMetres = beam * draft * dblCX;
  const double result = KeptInside(RoundSix(U().ConvertUnitArea(squareMetres, -1, kMetres)), dblCX, kUpTo1_1,
                                   &clsMVHull::areaSectMax_, &clsMVHull::CoefAreaSectMax);
  if (!(result > 0)) LetErrors("Max sectional area coef");
  return result;
}

double clsMVHull::GetWaterplaneAreaFromCw(double dblCw) const {
  const double length = LengthWL(kMetres);
  const double beam = BeamWLMax(kMetres);
  double squareMetres = 0;
  if (length > 0 && beam > 0 && dblCw > 0) squareMetres = length * beam * dblCw;
  const double result = KeptInside(RoundSix(U().ConvertUnitArea(squareMetres, -1, kMetres)), dblCw, kUpTo1_1,
                                   &clsMVHull::areaWaterplane_, &clsMVHull::CoefWaterplane);
  if (!(result > 0)) LetErrors("Waterplane coef");
  return result;
}

}  // namespace varnel
