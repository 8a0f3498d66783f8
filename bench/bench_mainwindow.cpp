// Start-up of the main window, shown under Qt's offscreen platform: from a
// new window to the resistance mode window on show, beside a plain Qt main
// window with three tables of about the size of the mode window's shown in
// the same process (target: at most 1.3 times its time). The cold pair
// times whole processes (this program run again) from their start to the
// window shown, Qt's own start-up included, in real time.
// The settings and folders point at a temporary folder, so the user's own
// settings are not touched.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "BenchProgramApplication.h"
#include "BenchRatio.h"
#include "app/ProgramAssembly.h"
#include "app/frmVarnel.h"
#include "graphs/GraphState.h"
#include "model/ProjectLifeCycle.h"

namespace {

QApplication& OffscreenApplication() { return varnel::bench::ProgramApplication("bench-mainwindow"); }

// Run once the window is shown (none: the window is closed as usual).
using WhenShown = void (*)();

// The program's start-up as main() runs it, up to the shown window.
void StartUp(const std::string& commandLine, WhenShown whenShown = nullptr) {
  varnel::ProjectLifeCycle lifeCycle;
  varnel::GraphState graphState;
  varnel::ProgramWiring wiring{
      .commandLine = commandLine, .endProgram = {}, .modeWindows = {}, .afterHookInstalled = {}};
  varnel::AssembledProgram program = varnel::AssembleProgram(lifeCycle, graphState, std::move(wiring));
  varnel::frmVarnel& window = *program.window;
  window.show();
  QApplication::processEvents();
  if (whenShown != nullptr) whenShown();
  benchmark::DoNotOptimize(window.windowTitle());
}

void BM_StartUpToMainWindowShown(benchmark::State& state) {
  OffscreenApplication();
  for (auto _ : state) StartUp("");
}
BENCHMARK(BM_StartUpToMainWindowShown)->Unit(benchmark::kMillisecond);

void BM_StartUpWithProjectOnCommandLine(benchmark::State& state) {
  OffscreenApplication();
  const std::string fixture = std::string(VARNEL_SOURCE_DIR) + "/tests/data/prediction/CoastalShip.mvvl";
  for (auto _ : state) StartUp(fixture);
}
BENCHMARK(BM_StartUpWithProjectOnCommandLine)->Unit(benchmark::kMillisecond);

// A table of `rows` by `columns` short texts, as the mode window's tables hold.
QTableWidget* FilledTable(int rows, int columns) {
  auto* table = new QTableWidget(rows, columns);
  for (int c = 0; c < columns; ++c)
    table->setHorizontalHeaderItem(c, new QTableWidgetItem(QStringLiteral("Heading %1\n[unit]").arg(c)));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) table->setItem(r, c, new QTableWidgetItem(QString::number(r * 0.25 + c, 'f', 3)));
  return table;
}

// The reference: a plain main window of the program's size with a menu,
// the parameter, entry and results tables' sizes, shown.
void ShowPlainMainWindow(WhenShown whenShown = nullptr) {
  QMainWindow window;
  window.resize(1024, 684);
  window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Open..."));
  auto* central = new QWidget;
  auto* rows = new QVBoxLayout(central);
  auto* top = new QHBoxLayout;
  top->addWidget(FilledTable(24, 3));
  top->addWidget(FilledTable(30, 3));
  rows->addLayout(top);
  rows->addWidget(FilledTable(10, 20));
  window.setCentralWidget(central);
  window.show();
  QApplication::processEvents();
  if (whenShown != nullptr) whenShown();
  benchmark::DoNotOptimize(window.windowTitle());
}

void BM_PlainMainWindowWithThreeTables(benchmark::State& state) {
  OffscreenApplication();
  for (auto _ : state) ShowPlainMainWindow();
}
BENCHMARK(BM_PlainMainWindowWithThreeTables)->Unit(benchmark::kMillisecond);

constexpr const char* kChildFlag = "--cold-start-child=";

// This program run again as a child that shows `window` ("program" or
// "plain") and ends as soon as it is shown; its output goes nowhere.
void BM_ColdStart(benchmark::State& state, const char* window) {
  const std::string flag = std::string(kChildFlag) + window;
  char* const argv[] = {const_cast<char*>("bench_mainwindow"), const_cast<char*>(flag.c_str()), nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t child = 0;
    int status = 0;
    if (posix_spawn(&child, "/proc/self/exe", &quiet, nullptr, argv, environ) != 0 ||
        waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the child did not show its window");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&quiet);
}
BENCHMARK_CAPTURE(BM_ColdStart, Program, "program")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ColdStart, PlainMainWindow, "plain")->UseRealTime()->Unit(benchmark::kMillisecond);

int RunChild(const char* window) {
  OffscreenApplication();
  const WhenShown leave = [] { std::_Exit(0); };
  if (std::strcmp(window, "program") == 0) StartUp("", leave);
  if (std::strcmp(window, "plain") == 0) ShowPlainMainWindow(leave);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strncmp(argv[1], kChildFlag, std::strlen(kChildFlag)) == 0) {
    return RunChild(argv[1] + std::strlen(kChildFlag));
  }
  // Qt's own first-use costs (fonts, style) are paid once before either
  // figure is taken.
  OffscreenApplication();
  ShowPlainMainWindow();
  return varnel::bench::RunWithRatios(
      argc, argv,
      {{"BM_StartUpToMainWindowShown", "BM_PlainMainWindowWithThreeTables", 1.3},
       {"BM_ColdStart/Program/real_time", "BM_ColdStart/PlainMainWindow/real_time", 1.3, true}});
}
