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

// The terms folded over AE/A0 and Z: the coefficient of J^s (P/D)^t with its
// first and second derivatives in AE/A0. They depend on AE/A0 and Z only, so
// the last fold of each table is kept: a solver varies J and P/D at a fixed
// area ratio and blade count.
struct FoldedTerms {
  const BSeriesTerm* table = nullptr;
  double areaRatio = 0.0;
  int16_t bladeCount = 0;
  Grid g{};
  Grid gA{};
  Grid gAA{};
};

const FoldedTerms& Fold(std::span<const BSeriesTerm> terms, double areaRatio, int16_t bladeCount) {
  thread_local std::array<FoldedTerms, 2> folds;  // the KT and the KQ table
  FoldedTerms& f = folds[terms.size() == kBSeriesKTTerms.size() ? 0 : 1];
  if (f.table == terms.data() && f.bladeCount == bladeCount &&
      std::memcmp(&f.areaRatio, &areaRatio, sizeof areaRatio) == 0) {
    return f;
  }
  const Powers<kBSeriesMaxAreaRatioPower> pa(areaRatio);
  std::array<double, kBSeriesMaxBladeCountPower + 1> pz{};
  pz[0] = 1.0;
  for (int v = 1; v <= kBSeriesMaxBladeCountPower; ++v) pz[v] = pz[v - 1] * bladeCount;
  f.g = f.gA = f.gAA = Grid{};
  for (const BSeriesTerm& term : terms) {
    const double cz = term.c * pz[term.bladeCount];
    const int t = kPitchRatioColumn[term.pitchRatio];
    f.g[t][term.j] += cz * pa.value[term.areaRatio];
    f.gA[t][term.j] += cz * pa.first[term.areaRatio];
    f.gAA[t][term.j] += cz * pa.second[term.areaRatio];
  }
  f.table = terms.data();
  f.areaRatio = areaRatio;
  f.bladeCount = bladeCount;
  return f;
}

// The sum of terms C J^s (P/D)^t (AE/A0)^u Z^v in three steps: the terms
// folded over AE/A0 and Z into a coefficient per pair (s, t) (one pass over
// the terms, above), the columns summed over P/D into one coefficient per
// power of J, and those over J. The value and all nine derivative slots
// come out of the same sums.
void EvaluateBSeries(std::span<const BSeriesTerm> terms, double& result, double J, double pitchRatio,
                     double areaRatio, int16_t bladeCount, DerivativeArray* derivatives) {
  const FoldedTerms& f = Fold(terms, areaRatio, bladeCount);
  const Powers<kBSeriesMaxJPower> pj(J);
  const Powers<kBSeriesMaxPitchRatioPower> pp(pitchRatio);

  if (derivatives == nullptr) {
    Row u{};
    for (int t = 0; t < kP; ++t) {
      const double pv = pp.value[kPitchRatioExponents[t]];
      for (int sJ = 0; sJ < kJ; ++sJ) u[sJ] += f.g[t][sJ] * pv;
    }
    double sum = 0.0;
    for (int sJ = 0; sJ < kJ; ++sJ) sum += pj.value[sJ] * u[sJ];
    result = sum;
    return;
  }

  // Two powers of J at a time (one pair of lanes): per power the coefficient
  // and its P/D derivatives, and its AE/A0 ones; then the sums over J.
  static_assert(kJ % 2 == 0);
  Lanes value2{}, dJ{}, dP{}, dA{}, dJJ{}, dPP{}, dAA{}, dJP{}, dJA{}, dPA{};
  for (int sJ = 0; sJ < kJ; sJ += 2) {
    Lanes u{}, uP{}, uPP{}, a{}, aP{}, aa{};
    for (int t = 0; t < kP; ++t) {
      const double pv = pp.value[kPitchRatioExponents[t]];
      const double pd = pp.first[kPitchRatioExponents[t]];
      const double pdd = pp.second[kPitchRatioExponents[t]];
      const Lanes g = LoadLanes(&f.g[t][sJ]);
      const Lanes gA = LoadLanes(&f.gA[t][sJ]);
      u += g * pv;
      uP += g * pd;
      uPP += g * pdd;
      a += gA * pv;
      aP += gA * pd;
      aa += LoadLanes(&f.gAA[t][sJ]) * pv;
    }
    const Lanes vj = LoadLanes(&pj.value[sJ]);
    const Lanes dj = LoadLanes(&pj.first[sJ]);
    value2 += vj * u;
    dJ += dj * u;
    dP += vj * uP;
    dA += vj * a;
    dJJ += LoadLanes(&pj.second[sJ]) * u;
    dPP += vj * uPP;
    dAA += vj * aa;
    dJP += dj * uP;
    dJA += dj * a;
    dPA += vj * aP;
  }
  const double value = value2[0] + value2[1];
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
  result = value;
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
