// Throughput of the number formatter: the patterns of tables and reports,
// the exponent forms, the general form and the "." writer of export files.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Decimal15.h"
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

// Result-like values of every size, as a project file holds them.
const std::vector<double>& FileValues() {
  static const std::vector<double> values = [] {
    std::vector<double> v(4096);
    uint32_t seed = 12345;
    for (size_t i = 0; i < v.size(); ++i) {
      seed = seed * 1664525u + 1013904223u;
      v[i] = static_cast<double>(seed >> 8) / static_cast<double>(1u << 24) * (i % 2 ? 10000 : 0.01);
    }
    return v;
  }();
  return values;
}

void BM_Decimal15Digits(benchmark::State& state) {
  const std::vector<double>& values = FileValues();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(varnel::ToDecimal15(values[i++ % values.size()]));
  }
}

// The same digits from the standard library, for comparison.
void BM_Decimal15DigitsPrinted(benchmark::State& state) {
  const std::vector<double>& values = FileValues();
  size_t i = 0;
  char text[32];
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::to_chars(text, text + sizeof text, values[i++ % values.size()],
                                           std::chars_format::scientific, 14));
  }
}

void BM_AppendGeneral(benchmark::State& state) {
  const std::vector<double>& values = FileValues();
  const varnel::NumberLocale point = varnel::NumberLocale::Invariant();
  std::string out;
  for (auto _ : state) {
    out.clear();
    for (const double value : values) varnel::AppendGeneral(out, value, point);
    benchmark::DoNotOptimize(out);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * values.size()));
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
BENCHMARK(BM_Decimal15Digits);
BENCHMARK(BM_Decimal15DigitsPrinted);
BENCHMARK(BM_AppendGeneral);
