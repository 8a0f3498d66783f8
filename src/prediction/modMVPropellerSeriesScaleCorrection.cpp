// Scale corrections of the series coefficients, from the Reynolds number of
// the series' model tests to the propeller's own.
#include <array>
#include <cmath>
#include <string>

#include "core/VbError.h"
#include "core/modMVAllData.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "model/clsMVPropellerSeries.h"
#include "prediction/BSeriesReynoldsCorrection.h"
#include "prediction/modMVPropellerSeries.h"

namespace varnel {

namespace {

// Chord at 0.75R of a Wageningen B-series blade, c = 2.073 (AE/A0) D / Z:
// the chord of the Reynolds number of Oosterveld and van Oossanen (1975).
constexpr double kBSeriesChordFactor075 = 2.073;
// The ITTC-78 standard blade roughness kp, 30 micrometres.
constexpr double kITTCStandardRoughnessMM = 0.030;
constexpr double kMillimetresPerFoot = 304.8;

enum ScaleCorrectionIndex : int32_t {
  kNoScaleCorrection = 0,
  kBSeriesReynolds = 1,
  kEquivalentProfile = 2,
  kPartITTC = 3,
  kFullITTC = 4,
};

// Labels of the series settings, for the messages.
const clsMVPropellerSeries& Labels() {
  static const clsMVPropellerSeries labels;
  return labels;
}
std::string ScaleCorrectionText(int32_t index) {
  if (index < kNoScaleCorrection || index > kFullITTC) {
    return "Scale correction " + std::to_string(index);
  }
  return Labels().ScaleCorrectionLabel(index) + " scale correction";
}
std::string SeriesLabelText(int32_t index) {
  if (index < 0 || index > clsMVPropellerSeries::kKaplanCylinder) {
    return "propeller series " + std::to_string(index);
  }
  return Labels().SeriesLabel(index);
}

int32_t Fail(const std::string& message) {
  AddCalcError(message);
  return 0;
}

struct Increments {
  double KT = 0;
  double KQ = 0;
};

// Adds the first and second partial derivatives in (J, P/D, AE/A0) of the
// increments to the slots, by central differences. Used for the B-series
// Reynolds-number correction, whose polynomial is kept in one place
// (BSeriesReynoldsCorrection) as plain values; it is smooth and of low
// degree, so steps of 1e-4 of each value give the derivatives to about
// 1e-10, far inside the accuracy of the correction itself.
template <class F>
void AddDifferenceDerivatives(const F& increments, const Increments& atPoint, double J,
                              double pitchRatio, double areaRatio, DerivativeArray* KTSlots,
                              DerivativeArray* KQSlots) {
  if (KTSlots == nullptr && KQSlots == nullptr) return;
  const std::array<double, 3> x0{J, pitchRatio, areaRatio};
  std::array<double, 3> h{};
  for (size_t i = 0; i < 3; ++i) h[i] = x0[i] != 0 ? 1e-4 * std::fabs(x0[i]) : 1e-6;
  auto at = [&](size_t i, double si, size_t k, double sk) {
    std::array<double, 3> x = x0;
    x[i] += si * h[i];
    x[k] += sk * h[k];
    return increments(x[0], x[1], x[2]);
  };
  auto add = [&](size_t slot, double dKT, double dKQ) {
    if (KTSlots != nullptr) (*KTSlots)[slot] += dKT;
    if (KQSlots != nullptr) (*KQSlots)[slot] += dKQ;
  };
  // First derivatives in slots 0-2, second in 3-5 (the variable twice: a
  // step of 0 in the second position).
  for (size_t i = 0; i < 3; ++i) {
    const Increments up = at(i, 1, i, 0);
    const Increments down = at(i, -1, i, 0);
    add(i, (up.KT - down.KT) / (2 * h[i]), (up.KQ - down.KQ) / (2 * h[i]));
    add(3 + i, (up.KT - 2 * atPoint.KT + down.KT) / (h[i] * h[i]),
        (up.KQ - 2 * atPoint.KQ + down.KQ) / (h[i] * h[i]));
  }
  // Mixed derivatives: (J, P/D) in 6, (J, AE/A0) in 7, (P/D, AE/A0) in 8.
  constexpr std::array<std::array<size_t, 2>, 3> kPairs{{{0, 1}, {0, 2}, {1, 2}}};
  for (size_t p = 0; p < kPairs.size(); ++p) {
    const size_t i = kPairs[p][0];
    const size_t k = kPairs[p][1];
    const Increments pp = at(i, 1, k, 1), pm = at(i, 1, k, -1);
    const Increments mp = at(i, -1, k, 1), mm = at(i, -1, k, -1);
    const double scale = 4 * h[i] * h[k];
    add(6 + p, (pp.KT - pm.KT - mp.KT + mm.KT) / scale, (pp.KQ - pm.KQ - mp.KQ + mm.KQ) / scale);
  }
}

// Reynolds number at 0.75R of a B-series blade, Rn = c sqrt(Va^2 + (0.75 pi
// n D)^2) / nu, with n = Va / (J D).
double BSeriesReynolds075(double J, double areaRatio, int16_t bladeCount, double viscosity,
                          double advanceSpeed, double diameter) {
  const double chord = kBSeriesChordFactor075 * areaRatio * diameter / bladeCount;
  const double rotational = 0.75 * Pi() * CheckedDivide(advanceSpeed, J);
  return chord * std::sqrt(advanceSpeed * advanceSpeed + rotational * rotational) / viscosity;
}

// The B-series Reynolds-number correction (Oosterveld and van Oossanen
// 1975): KT and KQ at the propeller's Reynolds number are those of the
// polynomials (Rn = 2e6) plus the published increments.
void ApplyBSeriesReynoldsCorrection(double& KT, double& KQ, double J, double pitchRatio,
                                    double areaRatio, int16_t bladeCount, double viscosity,
                                    double advanceSpeed, double diameter,
                                    DerivativeArray* KTDerivatives,
                                    DerivativeArray* KQDerivatives) {
  auto increments = [&](double j, double pd, double ae) {
    const double reynolds =
        BSeriesReynolds075(j, ae, bladeCount, viscosity, advanceSpeed, diameter);
    const BSeriesReynoldsIncrements d =
        CalcBSeriesReynoldsCorrection(reynolds, j, pd, ae, bladeCount);
    return Increments{d.deltaKT, d.deltaKQ};
  };
  const Increments atPoint = increments(J, pitchRatio, areaRatio);
  KT += atPoint.KT;
  KQ += atPoint.KQ;
  AddDifferenceDerivatives(increments, atPoint, J, pitchRatio, areaRatio, KTDerivatives,
                           KQDerivatives);
}

// The ITTC-78 propeller scale correction (the 1978 ITTC Performance
// Prediction Method): with the section drag coefficients at 0.75R
//   CDM = 2 (1 + 2 t/c) (0.044 / Rnco^(1/6) - 5 / Rnco^(2/3))  (model)
//   CDS = 2 (1 + 2 t/c) (1.89 + 1.62 log10(c / kp))^-2.5       (full scale)
// and dCD = CDM - CDS, the full-scale coefficients are
//   KTS = KTM + dCD 0.3 (P/D) (c Z / D),   KQS = KQM - dCD 0.25 (c Z / D).
// The model is the series' own: Rnco the Reynolds number of the B-series
// polynomials, c the B-series chord (c Z / D = 2.073 AE/A0). t/c is the
// blade's at 0.7R (0 or less: thin sections), kp its roughness (0 or less:
// the standard 30 micrometres). Returns false when the roughness exceeds
// what the chord can carry (the log term not positive).
bool ApplyITTC78Correction(double& KT, double& KQ, double pitchRatio, double areaRatio,
                           int16_t bladeCount, double diameter, double thicknessChordRatio,
                           double roughnessMM, DerivativeArray* KTDerivatives,
                           DerivativeArray* KQDerivatives) {
  const double roughness =
      (roughnessMM > 0 ? roughnessMM : kITTCStandardRoughnessMM) / kMillimetresPerFoot;
  const double thickness = 2 * (1 + 2 * (thicknessChordRatio > 0 ? thicknessChordRatio : 0));
  const double modelReynolds = kBSeriesReferenceReynolds;
  const double CDM = thickness * (0.044 / std::pow(modelReynolds, 1.0 / 6.0) -
                                  5.0 / std::pow(modelReynolds, 2.0 / 3.0));
  const double chord = kBSeriesChordFactor075 * areaRatio * diameter / bladeCount;
  const double s = 1.89 + 1.62 * std::log10(chord / roughness);
  if (!(s > 0)) return false;
  const double CDS = thickness * std::pow(s, -2.5);
  const double dCD = CDM - CDS;

  // G(AE/A0) = AE/A0 dCD, so that c Z / D dCD = 2.073 G.
  const double k = kBSeriesChordFactor075;
  const double G = areaRatio * dCD;
  KT += 0.3 * k * pitchRatio * G;
  KQ -= 0.25 * k * G;
  if (KTDerivatives == nullptr && KQDerivatives == nullptr) return true;

  // s depends on AE/A0 through log10(c): ds/dAE = b / AE with b = 1.62 / ln 10.
  const double b = 1.62 / std::log(10.0);
  const double dCDS = thickness * -2.5 * std::pow(s, -3.5) * b / areaRatio;
  const double d2CDS = thickness *
                       (8.75 * std::pow(s, -4.5) * b * b + 2.5 * std::pow(s, -3.5) * b) /
                       (areaRatio * areaRatio);
  const double dG = dCD - areaRatio * dCDS;
  const double d2G = -2 * dCDS - areaRatio * d2CDS;
  if (KTDerivatives != nullptr) {
    DerivativeArray& d = *KTDerivatives;
    d[kDerivPitchRatio] += 0.3 * k * G;
    d[kDerivAreaRatio] += 0.3 * k * pitchRatio * dG;
    d[kDerivAreaRatioAreaRatio] += 0.3 * k * pitchRatio * d2G;
    d[kDerivPitchRatioAreaRatio] += 0.3 * k * dG;
  }
  if (KQDerivatives != nullptr) {
    DerivativeArray& d = *KQDerivatives;
    d[kDerivAreaRatio] -= 0.25 * k * dG;
    d[kDerivAreaRatioAreaRatio] -= 0.25 * k * d2G;
  }
  return true;
}

}  // namespace

int32_t CalcSeriesRoutine12(double& KT, double& KQ, double J, double pitchRatio, double areaRatio,
                            int16_t bladeCount, double viscosity, double advanceSpeed,
                            double diameter, double thicknessChordRatio, double roughnessMM,
                            int32_t series, int32_t scaleCorrection, int32_t calcType,
                            DerivativeArray* KTDerivatives, DerivativeArray* KQDerivatives) {
  const std::string name = ScaleCorrectionText(scaleCorrection);
  if (scaleCorrection == kNoScaleCorrection) return 1;
  if (scaleCorrection != kBSeriesReynolds && scaleCorrection != kFullITTC) {
    // "Equiv profile", "Part ITTC" and indices that name no correction.
    return Fail(name + " is not available");
  }
  // Both corrections start from the B-series model tests.
  if (calcType == 2) return Fail(name + " is not available for KT-KQ data");
  if (calcType != 0) return Fail(name + " is not available for the aligned series");
  if (series != clsMVPropellerSeries::kBSeries) {
    return Fail(name + " is not available for the " + SeriesLabelText(series));
  }
  if (!(areaRatio > 0) || !(diameter > 0) || bladeCount <= 0) {
    return Fail(name + " needs a positive area ratio, diameter and blade count");
  }
  if (scaleCorrection == kBSeriesReynolds) {
    ApplyBSeriesReynoldsCorrection(KT, KQ, J, pitchRatio, areaRatio, bladeCount, viscosity,
                                   advanceSpeed, diameter, KTDerivatives, KQDerivatives);
    return 1;
  }
  if (!ApplyITTC78Correction(KT, KQ, pitchRatio, areaRatio, bladeCount, diameter,
                             thicknessChordRatio, roughnessMM, KTDerivatives, KQDerivatives)) {
    return Fail(name + ": blade roughness too large for the chord");
  }
  return 1;
}

}  // namespace varnel
