// The open-water regression polynomials of the Wageningen B-screw series:
// KT and KQ as sums of terms C * J^s * (P/D)^t * (AE/A0)^u * Z^v.
#pragma once

#include <array>
#include <cstdint>

namespace varnel {

struct BSeriesTerm {
  double c;             // coefficient
  uint8_t j;            // exponent s of the advance coefficient J
  uint8_t pitchRatio;   // exponent t of P/D
  uint8_t areaRatio;    // exponent u of AE/A0
  uint8_t bladeCount;   // exponent v of Z
};

// Largest exponents met in the tables, for sizing tables of powers.
inline constexpr int kBSeriesMaxJPower = 3;
inline constexpr int kBSeriesMaxPitchRatioPower = 6;
inline constexpr int kBSeriesMaxAreaRatioPower = 2;
inline constexpr int kBSeriesMaxBladeCountPower = 2;

// In the published term order; term 1 is the constant term.
extern const std::array<BSeriesTerm, 39> kBSeriesKTTerms;
extern const std::array<BSeriesTerm, 47> kBSeriesKQTerms;

}  // namespace varnel
