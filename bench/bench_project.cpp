// New, open and save of a project through the life cycle, per operation, on
// the prediction tests' coastal ship (eight speeds). Files go to a private
// temporary folder; message boxes are answered silently.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/UserMessages.h"
#include "model/ProjectLifeCycle.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

class SilentMessages final : public IUserMessages {
 public:
  void ShowWarningMessage(WarningKind, const std::string&, const std::string&, double,
                          int32_t) override {}
  MessageAnswer ShowMessage(const std::string&, const std::string&, MessageButtons,
                            MessageIcon) override {
    return MessageAnswer::No;
  }
};

// A private folder for the copies and the project tracker log.
const std::string& Folder() {
  static const std::string folder = [] {
    static SilentMessages messages;
    SetUserMessages(&messages);
    std::string pattern = (fs::temp_directory_path() / "bench_project.XXXXXX").string();
    const std::string made = mkdtemp(pattern.data());
    setenv("XDG_DATA_HOME", made.c_str(), 1);
    fs::copy_file(fs::path(VARNEL_BENCH_DATA_DIR) / "prediction" / "CoastalShip.mvvl",
                  made + "/CoastalShip.mvvl");
    static const std::string removed = made;
    atexit([] {
      std::error_code ec;
      fs::remove_all(removed, ec);
    });
    return made + "/";
  }();
  return folder;
}

void BM_NewProject(benchmark::State& state) {
  Folder();
  ProjectLifeCycle life;
  for (auto _ : state) life.CreateNewProject();
}
BENCHMARK(BM_NewProject)->Unit(benchmark::kMicrosecond);

void BM_OpenProject(benchmark::State& state) {
  const std::string path = Folder() + "CoastalShip.mvvl";
  ProjectLifeCycle life;
  for (auto _ : state) {
    if (!life.OpenProject(path)) state.SkipWithError("the fixture did not open");
  }
}
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMicrosecond);

void BM_SaveProject(benchmark::State& state) {
  ProjectLifeCycle life;
  life.OpenProject(Folder() + "CoastalShip.mvvl");
  life.SaveProjectAs(Folder() + "Saved.mvvl", "now");
  for (auto _ : state) {
    if (!life.SaveProject().Saved()) state.SkipWithError("the save failed");
  }
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace varnel
