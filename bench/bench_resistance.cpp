// The whole resistance prediction (Holtrop bare hull, CT-based expansion,
// component appendage drag, totals and powers) over 10, 100 and 1000 speeds
// spread from Froude number 0.05 to 0.8, in metric project units, as the
// Calculate command runs it. Reported per speed.
#include <benchmark/benchmark.h>

#include "BenchRatio.h"
#include "BenchTarget.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/modMVAllData.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "model/ProjectObjects.h"
#include "prediction/modMVResistance.h"

namespace {

varnel::ProjectObjects MakeShip(int16_t speedCount, int32_t appendageMethod) {
  using namespace varnel;
  SetGlobalConstants();
  ProjectObjects p = MakeProjectObjects();
  clsMVUnits& u = *p.units;
  u.LetLengthIndex(1);
  u.LetAreaIndex(1);
  u.LetWeightIndex(1);
  u.LetForceIndex(3);
  u.LetPowerIndex(1);
  u.LetDensityIndex(1);
  u.LetViscosityIndex(1);
  p.waterProperties->SetWaterPropertiesToStandardValues(clsMVWaterProperties::kSalt);
  clsMVHull& h = *p.hull;
  h.LetLengthWL(120);
  h.LetBeamWLMax(18);
  h.LetDraftSubmergedMax(6);
  h.LetDisplacement(7000);
  h.LetWettedSurface(2600);
  h.LetAreaSectMax(103.7);
  h.LetAreaWaterplane(1555);
  h.LetXBuoyancyFwdTr(58);
  h.LetBulbAreaSect(5);
  h.LetZBulbAreaSectBelowWL(3.5);
  h.LetAreaSectAtTr(4);
  h.LetAngleHalfEntDeg(15);
  h.LetSternShapeFactor(1);
  h.LetPropulsorCountPerHull(2);
  h.LetAngleShaftDeg(8);
  clsMVAppendage& a = *p.appendage;
  a.LetShaftWettedSurface(12);
  a.LetShaftStrutBossingWettedSurface(2);
  a.LetShaftHullBossingWettedSurface(3);
  a.LetStrutCount(1);
  a.LetStrutWettedSurface(6);
  a.LetRudderCount(2);
  a.LetRudderWettedSurface(8);
  a.LetBilgeKeelCount(2);
  a.LetBilgeKeelWettedSurface(30);
  a.LetPercentageHullDrag(8);
  clsMVITTC78Expansion& e = *p.ittc78Expansion;
  e.LetHullHydrodynamicType(clsMVITTC78Expansion::kITTC78CT);
  e.LetHullFormFactor(1.18);
  e.LetHullRoughnessMM(0.3);
  clsMVResistance& r = *p.resistance;
  r.LetHullDragEnabled(clsMVResistance::kCalc);
  r.LetHullDragExpansionDetail(0);
  r.LetHullDragITTC78ExpansionEnabled(1);
  r.LetHullDragRoughnessEnabled(1);
  r.LetHullDragFormFactorKMultEnabled(1);
  r.LetAppendageDragEnabled(clsMVResistance::kCalc);
  r.LetAppendageDragMethod(appendageMethod);
  clsMVSpeedPerformance& s = *p.speedPerformance;
  s.LetCount(speedCount);
  const double knotsPerFroude = std::sqrt(9.80665 * 120.0) * 3600.0 / 1852.0;
  for (int16_t i = 0; i < speedCount; ++i) {
    const double fn = 0.05 + 0.75 * i / std::max(1, speedCount - 1);
    s.LetSpeed(fn * knotsPerFroude, i);
  }
  return p;
}

void RunPrediction(benchmark::State& state, int32_t appendageMethod) {
  const auto speeds = static_cast<int16_t>(state.range(0));
  varnel::ProjectObjects p = MakeShip(speeds, appendageMethod);
  const varnel::bench::TargetClock clock;
  for (auto _ : state) {
    p.ClearErrorStacks();
    varnel::SetCalcTask("Resistance prediction");
    const int32_t result = varnel::BuildResistancePrediction(p);
    if (result != 1) state.SkipWithError("the prediction failed");
    benchmark::DoNotOptimize(result);
  }
  state.counters["s_per_speed"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * speeds,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  clock.Report(state, speeds, 1e-6);  // target: 1 us per speed
}

void BM_ResistanceHoltropComponentAppendages(benchmark::State& state) { RunPrediction(state, 5); }
void BM_ResistanceHoltropPercentageAppendages(benchmark::State& state) { RunPrediction(state, 0); }

// The reference: the published Holtrop and Mennen (1984) resistance of the
// same ship written out by hand in SI units (friction with the form factor
// 1+k1, wave, bulb and transom resistance and the correlation allowance),
// at the same speeds, each result stored in an array.
struct HandShip {
  double L = 120, B = 18, T = 6, volume = 7000 / 1.025, S = 2600, Am = 103.7, Awp = 1555;
  double lcb = 58.0 / 120.0 * 100.0 - 50.0;  // per cent of L forward of midship
  double Abt = 5, hb = 3.5, At = 4, iE = 15, rho = 1025, nu = 1.1883e-6, g = 9.80665;
};

double HandHoltrop(const HandShip& s, double V) {
  const double Cm = s.Am / (s.B * s.T);
  const double Cb = s.volume / (s.L * s.B * s.T);
  const double Cp = Cb / Cm;
  const double Cwp = s.Awp / (s.L * s.B);
  const double Fn = V / std::sqrt(s.g * s.L);
  const double Rn = V * s.L / s.nu;
  const double CF = 0.075 / std::pow(std::log10(Rn) - 2.0, 2.0);
  const double LR = s.L * (1 - Cp + 0.06 * Cp * s.lcb / (4 * Cp - 1));
  const double c12 = std::pow(s.T / s.L, 0.2228446);
  const double c13 = 1 + 0.003 * 10;  // normal stern
  const double k1 = c13 * (0.93 + c12 * std::pow(s.B / LR, 0.92497) *
                                      std::pow(0.95 - Cp, -0.521448) *
                                      std::pow(1 - Cp + 0.0225 * s.lcb, 0.6906));
  const double q = 0.5 * s.rho * V * V;
  const double RF = q * s.S * CF * k1;
  const double BL = s.B / s.L;
  const double c7 = BL < 0.11 ? 0.229577 * std::cbrt(BL) : BL < 0.25 ? BL : 0.5 - 0.0625 * s.L / s.B;
  const double c1 = 2223105 * std::pow(c7, 3.78613) * std::pow(s.T / s.B, 1.07961) *
                    std::pow(90 - s.iE, -1.37565);
  const double c3 = 0.56 * std::pow(s.Abt, 1.5) / (s.B * s.T * (0.31 * std::sqrt(s.Abt) + s.hb));
  const double c2 = std::exp(-1.89 * std::sqrt(c3));
  const double c5 = 1 - 0.8 * s.At / (s.B * s.T * Cm);
  const double LB = s.L / s.B;
  const double lambda = LB < 12 ? 1.446 * Cp - 0.03 * LB : 1.446 * Cp - 0.36;
  const double c16 = Cp < 0.8 ? 8.07981 * Cp - 13.8673 * Cp * Cp + 6.984388 * Cp * Cp * Cp
                              : 1.73014 - 0.7067 * Cp;
  const double L3V = s.L * s.L * s.L / s.volume;
  const double m1 = 0.0140407 * s.L / s.T - 1.75254 * std::cbrt(s.volume) / s.L - 4.79323 * BL - c16;
  const double c15 = L3V < 512 ? -1.69385 : L3V > 1726.91 ? 0.0 : -1.69385 + (s.L / std::cbrt(s.volume) - 8) / 2.36;
  const double m4 = c15 * 0.4 * std::exp(-0.034 * std::pow(Fn, -3.29));
  const double RW = c1 * c2 * c5 * s.volume * s.rho * s.g *
                    std::exp(m1 * std::pow(Fn, -0.9) + m4 * std::cos(lambda / (Fn * Fn)));
  const double PB = 0.56 * std::sqrt(s.Abt) / (s.T - 1.5 * s.hb);
  const double Fni = V / std::sqrt(s.g * (s.T - s.hb - 0.25 * std::sqrt(s.Abt)) + 0.15 * V * V);
  const double RB = 0.11 * std::exp(-3 / (PB * PB)) * Fni * Fni * Fni * std::pow(s.Abt, 1.5) *
                    s.rho * s.g / (1 + Fni * Fni);
  const double FnT = V / std::sqrt(2 * s.g * s.At / (s.B + s.B * Cwp));
  const double c6 = FnT < 5 ? 0.2 * (1 - 0.2 * FnT) : 0.0;
  const double RTR = 0.5 * s.rho * V * V * s.At * c6;
  const double c4 = s.T / s.L <= 0.04 ? s.T / s.L : 0.04;
  const double CA = 0.006 * std::pow(s.L + 100, -0.16) - 0.00205 +
                    0.003 * std::sqrt(s.L / 7.5) * Cb * Cb * Cb * Cb * c2 * (0.04 - c4);
  const double RA = q * s.S * CA;
  return RF + RW + RB + RTR + RA;
}

void BM_ResistanceHandWrittenHoltrop(benchmark::State& state) {
  const auto speeds = static_cast<int>(state.range(0));
  const HandShip ship;
  std::vector<double> v(static_cast<size_t>(speeds)), total(v.size());
  for (int i = 0; i < speeds; ++i) {
    const double fn = 0.05 + 0.75 * i / std::max(1, speeds - 1);
    v[static_cast<size_t>(i)] = fn * std::sqrt(9.80665 * 120.0);
  }
  for (auto _ : state) {
    for (size_t i = 0; i < v.size(); ++i) total[i] = HandHoltrop(ship, v[i]);
    benchmark::DoNotOptimize(total.data());
    benchmark::ClobberMemory();
  }
  state.counters["s_per_speed"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * speeds,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_ResistanceHoltropComponentAppendages)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResistanceHoltropPercentageAppendages)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResistanceHandWrittenHoltrop)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Per speed, the program's prediction at most 4 times the formulas by hand.
  return varnel::bench::RunWithRatios(
      argc, argv,
      {{"BM_ResistanceHoltropComponentAppendages/1000", "BM_ResistanceHandWrittenHoltrop/1000", 4.0},
       {"BM_ResistanceHoltropPercentageAppendages/1000", "BM_ResistanceHandWrittenHoltrop/1000",
        4.0}});
}
