// Start-up of the main window, shown under Qt's offscreen platform: from a
// new window to the resistance mode window on show (target under 0.5 s).
// The settings and folders point at a temporary folder, so the user's own
// settings are not touched.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/frmVarnel.h"
#include "core/modMVAllData.h"
#include "model/ProjectLifeCycle.h"

namespace {

QApplication& OffscreenApplication() {
  static std::unique_ptr<QApplication> app = [] {
    const std::string root = (std::filesystem::temp_directory_path() / "varnel-bench-mainwindow").string();
    std::filesystem::create_directories(root);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
    setenv("XDG_STATE_HOME", (root + "/state").c_str(), 1);
    static int argc = 1;
    static char name[] = "bench_mainwindow";
    static char* argv[] = {name, nullptr};
    auto made = std::make_unique<QApplication>(argc, argv);
    varnel::InitializeAllData(root + "/VarnelDesk", "VarnelDesk", varnel::NumberLocale{});
    return made;
  }();
  return *app;
}

void BM_StartUpToMainWindowShown(benchmark::State& state) {
  OffscreenApplication();
  for (auto _ : state) {
    varnel::ProjectLifeCycle lifeCycle;
    varnel::frmVarnel window(lifeCycle);
    window.MDIForm_Load("");
    window.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.windowTitle());
  }
}
BENCHMARK(BM_StartUpToMainWindowShown)->Unit(benchmark::kMillisecond);

void BM_StartUpWithProjectOnCommandLine(benchmark::State& state) {
  OffscreenApplication();
  const std::string fixture = std::string(VARNEL_SOURCE_DIR) + "/tests/data/prediction/CoastalShip.mvvl";
  for (auto _ : state) {
    varnel::ProjectLifeCycle lifeCycle;
    varnel::frmVarnel window(lifeCycle);
    window.MDIForm_Load(fixture);
    window.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.windowTitle());
  }
}
BENCHMARK(BM_StartUpWithProjectOnCommandLine)->Unit(benchmark::kMillisecond);

}  // namespace
