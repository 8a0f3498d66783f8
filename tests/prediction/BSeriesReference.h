// The B-series polynomials as they were evaluated before the fast path:
// term by term, the value and then the nine derivative slots. Kept only to
// compare the program's evaluation with, over a grid of operating points.
#pragma once

#include <array>
#include <span>

#include "prediction/BSeriesPolynomials.h"
#include "prediction/modMVPropellerSeries.h"

// The compiler cannot see that the exponent checks keep the subscripts in
// range when it inlines these into the comparison loop.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"

namespace varnel::reference {

// base^0 .. base^N by repeated multiplication (base^0 is 1, also for 0).
template <int N>
inline std::array<double, N + 1> PowersOf(double base) {
  std::array<double, N + 1> powers{};
  powers[0] = 1.0;
  for (int i = 1; i <= N; ++i) powers[i] = powers[i - 1] * base;
  return powers;
}

// d/dx x^e and d2/dx2 x^e from a table of powers; 0 where the exponent is
// too small, never a negative power (0^-1 would make 0 * inf = NaN).
template <std::size_t M>
inline double FirstDerivative(const std::array<double, M>& powers, int e) {
  return e >= 1 ? e * powers[e - 1] : 0.0;
}
template <std::size_t M>
inline double SecondDerivative(const std::array<double, M>& powers, int e) {
  return e >= 2 ? e * (e - 1) * powers[e - 2] : 0.0;
}

inline void EvaluateBSeriesReference(std::span<const BSeriesTerm> terms, double& result, double J, double pitchRatio,
                     double areaRatio, int16_t bladeCount, DerivativeArray* derivatives) {
  const auto pj = PowersOf<kBSeriesMaxJPower>(J);
  const auto pp = PowersOf<kBSeriesMaxPitchRatioPower>(pitchRatio);
  const auto pa = PowersOf<kBSeriesMaxAreaRatioPower>(areaRatio);
  const auto pz = PowersOf<kBSeriesMaxBladeCountPower>(static_cast<double>(bladeCount));

  double sum = 0.0;
  for (const BSeriesTerm& term : terms) {
    sum += term.c * pj[term.j] * pp[term.pitchRatio] * pa[term.areaRatio] * pz[term.bladeCount];
  }
  result = sum;
  if (derivatives == nullptr) return;

  DerivativeArray d{};
  for (const BSeriesTerm& term : terms) {
    const double cz = term.c * pz[term.bladeCount];
    const double vj = pj[term.j];
    const double vp = pp[term.pitchRatio];
    const double va = pa[term.areaRatio];
    const double dj = FirstDerivative(pj, term.j);
    const double dp = FirstDerivative(pp, term.pitchRatio);
    const double da = FirstDerivative(pa, term.areaRatio);
    d[kDerivJ] += cz * dj * vp * va;
    d[kDerivPitchRatio] += cz * vj * dp * va;
    d[kDerivAreaRatio] += cz * vj * vp * da;
    d[kDerivJJ] += cz * SecondDerivative(pj, term.j) * vp * va;
    d[kDerivPitchRatioPitchRatio] += cz * vj * SecondDerivative(pp, term.pitchRatio) * va;
    d[kDerivAreaRatioAreaRatio] += cz * vj * vp * SecondDerivative(pa, term.areaRatio);
    d[kDerivJPitchRatio] += cz * dj * dp * va;
    d[kDerivJAreaRatio] += cz * dj * vp * da;
    d[kDerivPitchRatioAreaRatio] += cz * vj * dp * da;
  }
  *derivatives = d;
}


}  // namespace varnel::reference

#pragma GCC diagnostic pop
