// Open-water thrust and torque coefficients of the propeller series.
#pragma once

#include <array>
#include <cstdint>

namespace varnel {

// First and second partial derivatives of KT or KQ in J, P/D and AE/A0,
// in the slot order below.
using DerivativeArray = std::array<double, 9>;

enum DerivativeSlot : int {
  kDerivJ = 0,                      // d/dJ
  kDerivPitchRatio = 1,             // d/d(P/D)
  kDerivAreaRatio = 2,              // d/d(AE/A0)
  kDerivJJ = 3,                     // d2/dJ2
  kDerivPitchRatioPitchRatio = 4,   // d2/d(P/D)2
  kDerivAreaRatioAreaRatio = 5,     // d2/d(AE/A0)2
  kDerivJPitchRatio = 6,            // d2/dJ d(P/D)
  kDerivJAreaRatio = 7,             // d2/dJ d(AE/A0)
  kDerivPitchRatioAreaRatio = 8,    // d2/d(P/D) d(AE/A0)
};

// KT (KQ) of a Wageningen B-series propeller at advance coefficient J, pitch
// ratio P/D, expanded area ratio AE/A0 and blade count Z, evaluated as
// published, without range checks and without scale correction. With a
// derivative array, all nine slots are overwritten. A derivative term is
// taken only where its exponent allows, so a zero J, P/D or AE/A0 gives the
// finite derivatives of the polynomial there.
void CalcBSeriesKT(double& KT, double J, double pitchRatio, double areaRatio, int16_t bladeCount,
                   DerivativeArray* derivatives = nullptr);
void CalcBSeriesKQ(double& KQ, double J, double pitchRatio, double areaRatio, int16_t bladeCount,
                   DerivativeArray* derivatives = nullptr);

}  // namespace varnel
