// The block/tag reader and the settings file on large files, 5 MB and 50 MB
// each: the time grows linearly with the file (the complexity fit should
// report O(N); 10 times the file, about 10 times the time) and the memory
// the reader holds ("held_MB", resident memory while the parsed file is
// held) stays a small multiple of the file.
//   many_blocks: one block after another, 30 of them read;
//   long_block: one block of short lines, 30 tags looked up;
//   comma_list: one list of commas read as numbers by an import reader;
//   settings: one key of distinct values.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/AtomicFile.h"
#include "files/BlockTagImport.h"
#include "files/dialect/clsMVFileINI.h"
#include "platform/SettingsStore.h"

namespace varnel {
namespace {

constexpr int64_t kMB = 1 << 20;

double ResidentMB() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMB;
}

std::filesystem::path BenchFile(const std::string& name, const std::string& text) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("varnel-bench-" + std::to_string(getpid()) + "-" + name);
  WriteFileAtomically(path, text);
  return path;
}

std::string Repeated(int64_t bytes, const std::string& head, std::string (*unit)(int64_t)) {
  std::string text = head;
  for (int64_t i = 0; static_cast<int64_t>(text.size()) < bytes; ++i) text += unit(i);
  return text;
}

template <class Read>
void Run(benchmark::State& state, const std::string& name, const std::string& text, Read read) {
  const auto path = BenchFile(name, text);
  double held = 0;
  for (auto _ : state) {
    const double before = ResidentMB();
    held = read(path) - before;
  }
  std::filesystem::remove(path);
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
  state.counters["file_MB"] = static_cast<double>(text.size()) / kMB;
  state.counters["held_MB"] = held;
}

void BM_ManyBlocks(benchmark::State& state) {
  const std::string text = Repeated(state.range(0) * kMB, "", [](int64_t i) {
    return "[Block" + std::to_string(i) + "]\r\nValue=" + std::to_string(i) + "\r\n";
  });
  Run(state, "blocks.vl5", text, [](const std::filesystem::path& path) {
    clsMVFileINI ini;
    bool error = false;
    std::string notes;
    for (int b = 0; b < 30; ++b) {
      ini.ResetArrayIndex();
      ini.ReadBlock("Block" + std::to_string(b * 997), path);
      benchmark::DoNotOptimize(ini.GetStringFromBlockTag("Value", error, notes));
    }
    return ResidentMB();
  });
}

void BM_LongBlock(benchmark::State& state) {
  const std::string text = Repeated(state.range(0) * kMB, "[Long]\r\n", [](int64_t i) {
    return "P" + std::to_string(i) + "=1\r\n";
  });
  Run(state, "long.vl5", text, [](const std::filesystem::path& path) {
    clsMVFileINI ini;
    bool error = false;
    std::string notes;
    ini.ReadBlock("Long", path);
    for (int t = 0; t < 30; ++t) {
      benchmark::DoNotOptimize(ini.GetFloatFromBlockTag("Tag" + std::to_string(t), error, notes));
    }
    return ResidentMB();
  });
}

void BM_CommaList(benchmark::State& state) {
  std::string text = "[Speeds]\r\nSpeeds=";
  text.append(static_cast<size_t>(state.range(0) * kMB), ',');
  text += "\r\n";
  Run(state, "commas.vl5", text, [](const std::filesystem::path& path) {
    ImportRun run;
    BlockTagImport in(path, run);
    in.Open("Speeds");
    const std::vector<double> values = in.NumberList("Speeds");
    benchmark::DoNotOptimize(values.data());
    return ResidentMB();
  });
}

void BM_Settings(benchmark::State& state) {
  const std::string text = Repeated(state.range(0) * kMB, "[Report]\n", [](int64_t i) {
    return "Value" + std::to_string(i) + "=" + std::to_string(i) + "\n";
  });
  for (auto _ : state) benchmark::DoNotOptimize(ParseSettingsText(text));
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

BENCHMARK(BM_ManyBlocks)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_LongBlock)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_CommaList)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_Settings)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
}  // namespace varnel
