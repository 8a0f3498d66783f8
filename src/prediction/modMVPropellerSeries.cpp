#include "prediction/modMVPropellerSeries.h"

#include <array>
#include <cstring>
#include <span>

#include "prediction/BSeriesPolynomials.h"

namespace varnel {
namespace {

// A power x^e with its first and second derivatives in x, for e = 0 .. N:
// d/dx x^e = e x^(e-1) and d2/dx2 x^e = e (e-1) x^(e-2), 0 where the
// exponent is too small (never a negative power, so x = 0 stays finite).
template <int N>
struct Powers {
  explicit Powers(double x) {
    value[0] = 1.0;
    for (int e = 1; e <= N; ++e) value[e] = value[e - 1] * x;
    for (int e = 0; e <= N; ++e) {
      first[e] = e >= 1 ? e * value[e - 1] : 0.0;
      second[e] = e >= 2 ? e * (e - 1) * value[e - 2] : 0.0;
    }
  }
  std::array<double, N + 1> value;
  std::array<double, N + 1> first;
  std::array<double, N + 1> second;
};

constexpr int kJ = kBSeriesMaxJPower + 1;
// The P/D exponents met in the tables are 0, 1, 2, 3 and 6: one column each.
constexpr std::array<int, 5> kPitchRatioExponents{0, 1, 2, 3, 6};
constexpr int kP = static_cast<int>(kPitchRatioExponents.size());
using Grid = std::array<std::array<double, kJ>, kP>;  // [P/D column][J exponent]
using Row = std::array<double, kJ>;                   // by J exponent

constexpr std::array<int, kBSeriesMaxPitchRatioPower + 1> PitchRatioColumns() {
  std::array<int, kBSeriesMaxPitchRatioPower + 1> column{};
  for (int& c : column) c = -1;
  for (int i = 0; i < kP; ++i) column[kPitchRatioExponents[i]] = i;
  return column;
}
constexpr auto kPitchRatioColumn = PitchRatioColumns();

// Two doubles worked on together (the vector extension of GCC and Clang).
using Lanes = double __attribute__((vector_size(2 * sizeof(double))));
Lanes LoadLanes(const double* p) {
  Lanes lanes;
  std::memcpy(&lanes, p, sizeof lanes);
  return lanes;
}

constexpr int kA = kBSeriesMaxAreaRatioPower + 1;
// By P/D column, power of AE/A0 and power of J.
using Cells = std::array<std::array<std::array<double, kJ>, kA>, kP>;

// The terms folded over Z: the coefficient of J^s (P/D)^t (AE/A0)^u. They
// depend on the blade count only, so the last fold of each table is kept: a
// propeller's evaluations share it whatever their J, P/D and AE/A0.
struct FoldedTerms {
  const BSeriesTerm* table = nullptr;
  int16_t bladeCount = 0;
  Cells h{};
};

const FoldedTerms& Fold(std::span<const BSeriesTerm> terms, int16_t bladeCount) {
  thread_local std::array<FoldedTerms, 2> folds;  // the KT and the KQ table
  FoldedTerms& f = folds[terms.size() == kBSeriesKTTerms.size() ? 0 : 1];
  if (f.table == terms.data() && f.bladeCount == bladeCount) return f;
  std::array<double, kBSeriesMaxBladeCountPower + 1> pz{};
  pz[0] = 1.0;
  for (int v = 1; v <= kBSeriesMaxBladeCountPower; ++v) pz[v] = pz[v - 1] * bladeCount;
  f.h = Cells{};
  for (const BSeriesTerm& term : terms) {
    f.h[kPitchRatioColumn[term.pitchRatio]][term.areaRatio][term.j] += term.c * pz[term.bladeCount];
  }
  f.table = terms.data();
  f.bladeCount = bladeCount;
  return f;
}

// The sum of terms C J^s (P/D)^t (AE/A0)^u Z^v in steps: the terms folded
// over Z into a coefficient per (s, t, u) (once per blade count, above),
// the powers of AE/A0 summed into one coefficient per pair (s, t) with its
// AE/A0 derivatives, the columns summed over P/D into one coefficient per
// power of J, and those over J. The value and all nine derivative slots
// come out of the same sums. Two powers of J at a time (one pair of lanes).
void EvaluateBSeries(std::span<const BSeriesTerm> terms, double& result, double J, double pitchRatio,
                     double areaRatio, int16_t bladeCount, DerivativeArray* derivatives) {
  static_assert(kJ % 2 == 0);
  static_assert(kA == 3);
  const FoldedTerms& f = Fold(terms, bladeCount);
  const Powers<kBSeriesMaxJPower> pj(J);
  const Powers<kBSeriesMaxPitchRatioPower> pp(pitchRatio);
  const double a = areaRatio;
  const double a2 = areaRatio * areaRatio;
  const double twoA = 2.0 * areaRatio;
  // The coefficient of J^s (P/D)^t for the pair of s at sJ.
  const auto cell = [&](int t, int sJ) {
    return LoadLanes(&f.h[t][0][sJ]) + LoadLanes(&f.h[t][1][sJ]) * a +
           LoadLanes(&f.h[t][2][sJ]) * a2;
  };

  if (derivatives == nullptr) {
    Lanes value2{};
    for (int sJ = 0; sJ < kJ; sJ += 2) {
      Lanes u{};
      for (int t = 0; t < kP; ++t) u += cell(t, sJ) * pp.value[kPitchRatioExponents[t]];
      value2 += LoadLanes(&pj.value[sJ]) * u;
    }
    result = value2[0] + value2[1];
    return;
  }

  // Per power of J the coefficient and its P/D derivatives, and its AE/A0
  // ones; then the sums over J.
  Lanes value2{}, dJ{}, dP{}, dA{}, dJJ{}, dPP{}, dAA{}, dJP{}, dJA{}, dPA{};
  for (int sJ = 0; sJ < kJ; sJ += 2) {
    Lanes u{}, uP{}, uPP{}, aFirst{}, aP{}, aSecond{};
    for (int t = 0; t < kP; ++t) {
      const double pv = pp.value[kPitchRatioExponents[t]];
      const double pd = pp.first[kPitchRatioExponents[t]];
      const double pdd = pp.second[kPitchRatioExponents[t]];
      const Lanes h1 = LoadLanes(&f.h[t][1][sJ]);
      const Lanes h2 = LoadLanes(&f.h[t][2][sJ]);
      const Lanes g = LoadLanes(&f.h[t][0][sJ]) + h1 * a + h2 * a2;
      const Lanes gA = h1 + h2 * twoA;
      const Lanes gAA = h2 * 2.0;
      u += g * pv;
      uP += g * pd;
      uPP += g * pdd;
      aFirst += gA * pv;
      aP += gA * pd;
      aSecond += gAA * pv;
    }
    const Lanes vj = LoadLanes(&pj.value[sJ]);
    const Lanes dj = LoadLanes(&pj.first[sJ]);
    value2 += vj * u;
    dJ += dj * u;
    dP += vj * uP;
    dA += vj * aFirst;
    dJJ += LoadLanes(&pj.second[sJ]) * u;
    dPP += vj * uPP;
    dAA += vj * aSecond;
    dJP += dj * uP;
    dJA += dj * aFirst;
    dPA += vj * aP;
  }
  DerivativeArray d;
  d[kDerivJ] = dJ[0] + dJ[1];
  d[kDerivPitchRatio] = dP[0] + dP[1];
  d[kDerivAreaRatio] = dA[0] + dA[1];
  d[kDerivJJ] = dJJ[0] + dJJ[1];
  d[kDerivPitchRatioPitchRatio] = dPP[0] + dPP[1];
  d[kDerivAreaRatioAreaRatio] = dAA[0] + dAA[1];
  d[kDerivJPitchRatio] = dJP[0] + dJP[1];
  d[kDerivJAreaRatio] = dJA[0] + dJA[1];
  d[kDerivPitchRatioAreaRatio] = dPA[0] + dPA[1];
  result = value2[0] + value2[1];
  *derivatives = d;
}

}  // namespace

void CalcBSeriesKT(double& KT, double J, double pitchRatio, double areaRatio, int16_t bladeCount,
                   DerivativeArray* derivatives) {
  EvaluateBSeries(kBSeriesKTTerms, KT, J, pitchRatio, areaRatio, bladeCount, derivatives);
}

void CalcBSeriesKQ(double& KQ, double J, double pitchRatio, double areaRatio, int16_t bladeCount,
                   DerivativeArray* derivatives) {
  EvaluateBSeries(kBSeriesKQTerms, KQ, J, pitchRatio, areaRatio, bladeCount, derivatives);
}

}  // namespace varnel
