// Reading and writing a project-sized JSON document (about 1 MB: the blocks
// of a project with a results table of 90 result lists over 700 speeds and a
// task list of tables), and reading the results table of a large project.
// The same texts are read and written by a widely used JSON library for
// comparison; after the run the ratios are printed beside the targets (our
// writer no slower than the library, our reader at most half its time).
#include <benchmark/benchmark.h>

#include "BenchRatio.h"

#include <cstdio>
#include <string>
#include <vector>

#include "files/dialect/clsMVFileJSON.h"

#ifdef VARNEL_BENCH_NLOHMANN
#include <nlohmann/json.hpp>
#endif

namespace varnel {
namespace {

// A deterministic document in the program's own layout, ASCII only and
// without comments, so that any strict reader takes it.
const std::string& ProjectDocument() {
  static const std::string text = [] {
    clsMVFileJSON file;
    auto root = file.ParsedTable();
    uint32_t seed = 12345;
    const auto next = [&seed] {
      seed = seed * 1664525u + 1013904223u;
      return static_cast<double>(seed >> 8) / static_cast<double>(1u << 24);
    };
    const auto block = [&](const std::string& name) {
      root->Add(name, JsonValue::MakeTable());
      return root->Item(name).AsTable();
    };
    auto project = block("Project");
    file.SetStringToBlockTag(*project, "FileName", "C:\\Projects\\Patrol boat 42.mvvl", true);
    file.SetStringToBlockTag(*project, "Source", "Varnel 1.0.0", true);
    for (const char* name : {"Units", "WaterProperties", "Hull", "Appendage", "Environment",
                             "Propulsion", "Propeller", "Engine"}) {
      auto b = block(name);
      for (int i = 0; i < 120; ++i) {
        const std::string tag = std::string(name) + "Item" + std::to_string(i);
        if (i % 4 == 0) {
          file.SetStringToBlockTag(*b, tag, "Value" + std::to_string(i), true);
        } else if (i % 4 == 1) {
          file.SetIntegerToBlockTag(*b, tag, static_cast<int16_t>(i), true);
        } else {
          file.SetFloatToBlockTag(*b, tag, next() * 1000, true);
        }
      }
    }
    auto speeds = block("SpeedPerformance");
    std::vector<double> values(700);
    for (int r = 0; r < 90; ++r) {
      for (double& v : values) v = next() * 10000 - 100;
      file.SetFloatArrayToBlockTag(*speeds, "Result" + std::to_string(r), values, true);
    }
    auto tasks = block("TaskList");
    auto list = std::make_shared<JsonList>();
    for (int t = 0; t < 400; ++t) {
      auto task = std::make_shared<clsMVHashTable>();
      task->Add("Name", JsonValue::MakeText("Task " + std::to_string(t)));
      task->Add("Done", JsonValue::MakeBoolean(t % 3 == 0));
      task->Add("Due", JsonValue::MakeReal(45000 + next() * 1000));
      list->push_back(JsonValue(task));
    }
    tasks->Add("Tasks", JsonValue(list));
    return file.SerializeValue(file.Parsed) + "\r\n";
  }();
  return text;
}

// A project's results table of 8000 speeds: 96 lists of numbers written to 6
// significant digits, a third of them zeros (results a mode did not fill),
// about 5 MB.
const std::string& LargeResultsDocument() {
  static const std::string text = [] {
    clsMVFileJSON file;
    auto root = file.ParsedTable();
    root->Add("SpeedPerformance", JsonValue::MakeTable());
    auto speeds = root->Item("SpeedPerformance").AsTable();
    uint32_t seed = 54321;
    std::vector<double> values(8000);
    for (int r = 0; r < 96; ++r) {
      for (double& v : values) {
        seed = seed * 1664525u + 1013904223u;
        v = r % 3 == 2 ? 0.0 : static_cast<double>(seed >> 12) / 1000.0;
      }
      file.SetFloatArrayToBlockTag(*speeds, "Result" + std::to_string(r), values, true);
    }
    return file.SerializeValue(file.Parsed) + "\r\n";
  }();
  return text;
}

using Document = const std::string& (*)();

void BM_ReadOurs(benchmark::State& state, Document document) {
  const std::string& text = document();
  for (auto _ : state) {
    clsMVFileJSON file;
    file.ParseDocument(text);
    benchmark::DoNotOptimize(file.Parsed);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK_CAPTURE(BM_ReadOurs, Project, ProjectDocument)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadOurs, Speeds8000, LargeResultsDocument)->Unit(benchmark::kMillisecond);

void BM_WriteOurs(benchmark::State& state) {
  clsMVFileJSON file;
  file.ParseDocument(ProjectDocument());
  for (auto _ : state) {
    std::string written = file.SerializeValue(file.Parsed);
    benchmark::DoNotOptimize(written);
  }
}
BENCHMARK(BM_WriteOurs)->Unit(benchmark::kMillisecond);

#ifdef VARNEL_BENCH_NLOHMANN
void BM_ReadLibrary(benchmark::State& state, Document document) {
  const std::string& text = document();
  for (auto _ : state) {
    nlohmann::json parsed = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(parsed);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK_CAPTURE(BM_ReadLibrary, Project, ProjectDocument)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadLibrary, Speeds8000, LargeResultsDocument)->Unit(benchmark::kMillisecond);

void BM_WriteLibrary(benchmark::State& state) {
  const nlohmann::json document = nlohmann::json::parse(ProjectDocument());
  for (auto _ : state) {
    std::string written = document.dump(1, '\t');
    benchmark::DoNotOptimize(written);
  }
}
BENCHMARK(BM_WriteLibrary)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
}  // namespace varnel

int main(int argc, char** argv) {
  std::printf("Documents: %zu bytes (project), %zu bytes (8000 speeds)\n",
              varnel::ProjectDocument().size(), varnel::LargeResultsDocument().size());
  // Below 1 ours is faster.
  return varnel::bench::RunWithRatios(
      argc, argv,
      {{"BM_ReadOurs/Project", "BM_ReadLibrary/Project", 0.5},
       {"BM_ReadOurs/Speeds8000", "BM_ReadLibrary/Speeds8000", 0.5},
       {"BM_WriteOurs", "BM_WriteLibrary", 1.0}});
}
