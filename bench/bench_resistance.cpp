// The whole resistance prediction (Holtrop bare hull, CT-based expansion,
// component appendage drag, totals and powers) over 10, 100 and 1000 speeds
// spread from Froude number 0.05 to 0.8, in metric project units, as the
// Calculate command runs it. Reported per speed.
#include <benchmark/benchmark.h>

#include "BenchTarget.h"

#include <cmath>
#include <cstdint>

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

}  // namespace
