// Terms as published by M.W.C. Oosterveld and P. van Oossanen, "Further
// computer-analysed data of the Wageningen B-screw series", International
// Shipbuilding Progress 22 (1975). Public copies of the paper differ on the
// power of x in term 7 of the KT increment; the squared form is taken here,
// as most copies carry it.
#include "prediction/BSeriesReynoldsCorrection.h"

#include <array>
#include <cmath>
#include <span>

namespace varnel {
namespace {

// C * x^p * J^s * (P/D)^t * (AE/A0)^u * Z^v
struct CorrectionTerm {
  double c;
  int x, j, pitchRatio, areaRatio, bladeCount;
};

constexpr std::array<CorrectionTerm, 9> kDeltaKTTerms = {{
    {0.000353485, 0, 0, 0, 0, 0},    // 1
    {-0.00333758, 0, 2, 0, 1, 0},    // 2
    {-0.00478125, 0, 1, 1, 1, 0},    // 3
    {0.000257792, 2, 2, 0, 1, 0},    // 4
    {0.0000643192, 1, 2, 6, 0, 0},   // 5
    {-0.0000110636, 2, 2, 6, 0, 0},  // 6
    {-0.0000276305, 2, 2, 0, 1, 1},  // 7
    {0.0000954, 1, 1, 1, 1, 1},      // 8
    {0.0000032049, 1, 1, 3, 1, 2},   // 9
}};

constexpr std::array<CorrectionTerm, 13> kDeltaKQTerms = {{
    {-0.000591412, 0, 0, 0, 0, 0},    // 1
    {0.00696898, 0, 0, 1, 0, 0},      // 2
    {-0.0000666654, 0, 0, 6, 0, 1},   // 3
    {0.0160818, 0, 0, 0, 2, 0},       // 4
    {-0.000938091, 1, 0, 1, 0, 0},    // 5
    {-0.00059593, 1, 0, 2, 0, 0},     // 6
    {0.0000782099, 2, 0, 2, 0, 0},    // 7
    {0.0000052199, 1, 2, 0, 1, 1},    // 8
    {-0.00000088528, 2, 1, 1, 1, 1},  // 9
    {0.0000230171, 1, 0, 6, 0, 1},    // 10
    {-0.00000184341, 2, 0, 6, 0, 1},  // 11
    {-0.00400252, 1, 0, 0, 2, 0},     // 12
    {0.000220915, 2, 0, 0, 2, 0},     // 13
}};

double IntPower(double base, int exponent) {
  double result = 1.0;
  for (int i = 0; i < exponent; ++i) result *= base;
  return result;
}

double SumTerms(std::span<const CorrectionTerm> terms, double x, double J, double pitchRatio,
                double areaRatio, double bladeCount) {
  double sum = 0.0;
  for (const CorrectionTerm& t : terms) {
    sum += t.c * IntPower(x, t.x) * IntPower(J, t.j) * IntPower(pitchRatio, t.pitchRatio) *
           IntPower(areaRatio, t.areaRatio) * IntPower(bladeCount, t.bladeCount);
  }
  return sum;
}

}  // namespace

BSeriesReynoldsIncrements CalcBSeriesReynoldsCorrection(double reynolds, double J, double pitchRatio,
                                                        double areaRatio, int16_t bladeCount) {
  BSeriesReynoldsIncrements increments;
  if (!(reynolds > kBSeriesReferenceReynolds)) return increments;
  const double x = std::log10(reynolds) - 0.301;
  const double z = static_cast<double>(bladeCount);
  increments.deltaKT = SumTerms(kDeltaKTTerms, x, J, pitchRatio, areaRatio, z);
  increments.deltaKQ = SumTerms(kDeltaKQTerms, x, J, pitchRatio, areaRatio, z);
  return increments;
}

}  // namespace varnel
