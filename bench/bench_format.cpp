// Throughput of the number formatter: the patterns of tables and reports,
// the exponent forms, the general form and the "." writer of export files.
#include <benchmark/benchmark.h>

#include "core/VbFormat.h"
#include "core/modMVBasicDataFunctions.h"

namespace {

const varnel::NumberLocale kComma{",", "."};

void FormatWithPattern(benchmark::State& state, const char* pattern) {
  double value = 1234.56789;
  for (auto _ : state) {
    benchmark::DoNotOptimize(varnel::FormatNumber(value, pattern, kComma));
    value += 0.731;
  }
}

void BM_FormatFixed(benchmark::State& state) { FormatWithPattern(state, "0.00"); }
void BM_FormatGrouped(benchmark::State& state) { FormatWithPattern(state, "#,##0"); }
void BM_FormatOptionalDecimals(benchmark::State& state) { FormatWithPattern(state, "0.0##############"); }
void BM_FormatScientific(benchmark::State& state) { FormatWithPattern(state, "0.00000e+0"); }

void BM_FormatGeneral(benchmark::State& state) {
  double value = 1.0 / 3.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(varnel::FormatGeneral(value, kComma));
    value *= 1.37;
    if (value > 1e20) value = 1.0 / 3.0;
  }
}

void BM_FormatNumberDecimalPoint(benchmark::State& state) {
  double value = -2.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(varnel::FormatNumberDecimalPoint(value, "0.000"));
    value += 0.0173;
  }
}

void BM_GetDoubleFromString(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(varnel::GetDoubleFromString(" 1,234.5678 "));
}

}  // namespace

BENCHMARK(BM_FormatFixed);
BENCHMARK(BM_FormatGrouped);
BENCHMARK(BM_FormatOptionalDecimals);
BENCHMARK(BM_FormatScientific);
BENCHMARK(BM_FormatGeneral);
BENCHMARK(BM_FormatNumberDecimalPoint);
BENCHMARK(BM_GetDoubleFromString);
