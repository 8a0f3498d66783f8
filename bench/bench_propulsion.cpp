// The whole propulsion prediction of a 100-speed project: Holtrop
// interaction, the RPM solution and propeller analysis of every speed, and
// the engine fuel rate; once with a fixed-pitch propeller and once with a
// controllable-pitch propeller at a fixed engine RPM (its pitch sized at
// every speed). Reported per prediction. Then the free run alone of a
// 50-speed project with a controllable-pitch propeller of "Variable RPM"
// (rate of rotation and pitch sized at every speed) beside the same
// project's free run with the propeller taken as a fixed-pitch one, and
// the same project with "Defined load" (the engine RPM solved on the
// engine's defined-load curve at every speed) beside "Variable RPM"; the
// ratios are printed.
#include <benchmark/benchmark.h>

#include "BenchRatio.h"
#include "BenchTarget.h"

#include <cstdint>

#include "core/modMVAllData.h"
#include "model/ProjectObjects.h"
#include "prediction/modMVPropellerAnalysisFreeRun.h"
#include "prediction/modMVPropulsion.h"

namespace {

constexpr int16_t kSpeeds = 100;

// A 672.6 ft single-screw ship in sea water, speeds 4 to 16 kt with a total
// drag growing with the square of the speed, and a 1000 hp engine.
varnel::ProjectObjects MakeProject(bool controllablePitch, int16_t speeds = kSpeeds) {
  using namespace varnel;
  SetGlobalConstants();
  ProjectObjects p = MakeProjectObjects();
  p.waterProperties->LetDensity(1.9905);
  p.waterProperties->LetViscosity(1.2817e-5);
  clsMVHull& h = *p.hull;
  h.LetLengthWL(672.57);
  h.LetBeamWLMax(104.99);
  h.LetDraftSubmergedMax(32.81);
  h.LetDisplacement(37800);
  h.LetAreaSectMax(0.98 * 104.99 * 32.81);
  h.LetAreaWaterplane(0.75 * 672.57 * 104.99);
  h.LetXBuoyancyFwdTr(0.4925 * 672.57);
  h.LetWettedSurface(79453);
  h.LetSternShapeFactor(1);
  h.LetPropulsorCountPerHull(1);
  h.LetPropellerDiameterMax(26.25);

  clsMVPropeller& prop = *p.propeller;
  prop.LetBladeCount(4);
  prop.LetExpAreaRatio(0.55);
  clsMVPropulsion& pr = *p.propulsion;
  pr.LetPropulsionInteractionEnabled(clsMVPropulsion::kCalc);
  pr.LetPropulsionInteractionMethod(6);  // Holtrop
  pr.LetGearEfficiency(0.97);
  pr.LetShaftEfficiency(0.98);
  double dragAt10Knots = 21119;
  if (controllablePitch) {
    prop.LetPropellerType(clsMVPropeller::kCPP);
    prop.LetDiameter(3);
    prop.LetPitchMean(3);
    prop.LetHubImmersion(8);
    pr.LetCPPMethod(0);
    pr.LetGearRatio(2);
    pr.LetFixedEngineRPM(1800);
    dragAt10Knots = 6000;
  } else {
    prop.LetDiameter(10);
    prop.LetPitchMean(10);
    prop.LetHubImmersion(15);
    pr.LetGearRatio(12);
  }

  clsMVEngine& e = *p.engine;
  e.LetDescription("Bench engine");
  e.LetMaxRatedPower(1000);
  e.LetMaxRatedRPM(2000);
  e.LetMaxPowerCount(3);
  const double rpm[] = {2000, 1500, 1000}, power[] = {1000, 800, 500}, fuel[] = {50, 40, 25};
  for (int16_t i = 0; i < 3; ++i) {
    e.LetMaxPowerRPM(i, static_cast<int16_t>(rpm[i]));
    e.LetMaxPowerPower(i, -1, power[i]);
    e.LetMaxPowerFuelRate(i, -1, fuel[i]);
  }
  pr.LetEngineFileIndex(1);

  clsMVSpeedPerformance& s = *p.speedPerformance;
  s.LetCount(speeds);
  for (int16_t i = 0; i < speeds; ++i) {
    const double knots = 4 + 12.0 * i / (speeds - 1);
    s.LetSpeed(knots, i, 0);
    s.LetDragTotal(dragAt10Knots * (knots / 10) * (knots / 10), i, 0);
  }
  return p;
}

// The time per speed beside the time per run.
void CountPerSpeed(benchmark::State& state, int16_t speeds) {
  state.counters["s_per_speed"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * speeds,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Targets for the 100 speeds: 1 ms with a fixed-pitch, 5 ms with a
// controllable-pitch propeller.
void RunPrediction(benchmark::State& state, bool controllablePitch) {
  varnel::ProjectObjects p = MakeProject(controllablePitch);
  const varnel::bench::TargetClock clock;
  for (auto _ : state) {
    if (varnel::BuildPropulsionPrediction(p) != 1) {
      state.SkipWithError("the propulsion prediction failed");
      break;
    }
    benchmark::DoNotOptimize(p.speedPerformance->PowerBrakeTotal(kSpeeds - 1));
  }
  CountPerSpeed(state, kSpeeds);
  clock.Report(state, 1, controllablePitch ? 5e-3 : 1e-3);
}

void BM_PropulsionPredictionFixedPitch100Speeds(benchmark::State& state) {
  RunPrediction(state, false);
}
BENCHMARK(BM_PropulsionPredictionFixedPitch100Speeds)->Unit(benchmark::kMillisecond);

void BM_PropulsionPredictionControllablePitch100Speeds(benchmark::State& state) {
  RunPrediction(state, true);
}
BENCHMARK(BM_PropulsionPredictionControllablePitch100Speeds)->Unit(benchmark::kMillisecond);

// ---- The free runs of "Variable RPM" and "Defined load" beside that of a fixed pitch ----

constexpr int16_t kFreeRunSpeeds = 50;

enum class FreeRunKind { kVariableRPM, kDefinedLoad, kFixedPitch };

// The controllable-pitch project with "Variable RPM" or "Defined load" (a
// defined-load curve of power with the cube of the RPM, 2000 hp at 2000
// RPM, its points from 240 to 2400 RPM covering every speed's power), or
// the same project with its propeller taken as a fixed-pitch one;
// its interaction coefficients predicted once, so that only the free run
// is timed.
varnel::ProjectObjects MakeFreeRunProject(FreeRunKind kind) {
  using namespace varnel;
  ProjectObjects p = MakeProject(true, kFreeRunSpeeds);
  p.propulsion->LetCPPMethod(kind == FreeRunKind::kDefinedLoad ? 2 : 1);
  if (kind == FreeRunKind::kFixedPitch) p.propeller->LetPropellerType(clsMVPropeller::kFPP);
  clsMVEngine& e = *p.engine;
  e.LetDefinedLoadCount(10);
  for (int16_t i = 0; i < 10; ++i) {
    const double rpm = 2400 - 240 * i;
    e.LetDefinedLoadRPM(i, static_cast<int16_t>(rpm));
    e.LetDefinedLoadPower(i, -1, 2000 * (rpm / 2000) * (rpm / 2000) * (rpm / 2000));
    e.LetDefinedLoadFuelRate(i, -1, 0);
  }
  return p;
}

void RunFreeRun(benchmark::State& state, FreeRunKind kind) {
  using namespace varnel;
  ProjectObjects p = MakeFreeRunProject(kind);
  if (BuildPropulsionPrediction(p) != 1) {
    state.SkipWithError("the propulsion prediction failed");
    return;
  }
  for (auto _ : state) {
    if (CalcPropulsionFreeRun(*p.waterProperties, *p.hull, *p.propulsion, *p.propeller,
                              *p.propellerSeries, *p.waterjet, *p.engine,
                              *p.speedPerformance) != 1) {
      state.SkipWithError("the free run failed");
      break;
    }
    benchmark::DoNotOptimize(p.speedPerformance->PropulsorRPM(kFreeRunSpeeds - 1));
  }
  CountPerSpeed(state, kFreeRunSpeeds);
}

void BM_FreeRunVariableRPM50Speeds(benchmark::State& state) {
  RunFreeRun(state, FreeRunKind::kVariableRPM);
}
BENCHMARK(BM_FreeRunVariableRPM50Speeds)->Unit(benchmark::kMillisecond);

void BM_FreeRunDefinedLoad50Speeds(benchmark::State& state) {
  RunFreeRun(state, FreeRunKind::kDefinedLoad);
}
BENCHMARK(BM_FreeRunDefinedLoad50Speeds)->Unit(benchmark::kMillisecond);

void BM_FreeRunFixedPitch50Speeds(benchmark::State& state) {
  RunFreeRun(state, FreeRunKind::kFixedPitch);
}
BENCHMARK(BM_FreeRunFixedPitch50Speeds)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Printed as measured: the cost of sizing the rate of rotation and the
  // pitch at every speed over a plain RPM solution. "Defined load" starts
  // from the same sizing and adds its root on the engine's curve: at most
  // three times "Variable RPM".
  return varnel::bench::RunWithRatios(
      argc, argv,
      {{"BM_FreeRunVariableRPM50Speeds", "BM_FreeRunFixedPitch50Speeds", 0},
       {"BM_FreeRunDefinedLoad50Speeds", "BM_FreeRunVariableRPM50Speeds", 3}});
}
