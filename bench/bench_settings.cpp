// The settings parse on one key of many values: distinct names against one
// name repeated, a text of the same size. Finding the names given twice
// sorts them once, so the distinct names take at most 10 times what the one
// repeated name takes (the tests count the comparisons of names; the time
// is measured here).
#include <benchmark/benchmark.h>

#include <string>

#include "BenchRatio.h"
#include "platform/SettingsStore.h"

namespace varnel {
namespace {

std::string KeyOfValues(int64_t count, bool distinct) {
  std::string text = "[Report]\n";
  for (int64_t i = 0; i < count; ++i) {
    const std::string number = std::to_string(100000 + (distinct ? i : 0));
    text += "Value" + number + "=" + number + "\n";
  }
  return text;
}

void Parse(benchmark::State& state, bool distinct) {
  const std::string text = KeyOfValues(state.range(0), distinct);
  for (auto _ : state) benchmark::DoNotOptimize(ParseSettingsText(text));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SettingsDistinctNames(benchmark::State& state) { Parse(state, true); }
void BM_SettingsOneName(benchmark::State& state) { Parse(state, false); }

BENCHMARK(BM_SettingsDistinctNames)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SettingsOneName)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnel

int main(int argc, char** argv) {
  return varnel::bench::RunWithRatios(
      argc, argv, {{"BM_SettingsDistinctNames/40000", "BM_SettingsOneName/40000", 10.0}});
}
