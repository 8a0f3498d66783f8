// The long propulsion report of a 50-speed project built through the
// report assembly into the real viewer control, then paginated for the
// preview (target: under 200 ms per report).
//
// A long table report of 10, 100 and 1,000 printed pages built through the
// same control members the report pages call, paginated for the preview and
// saved as PDF: the cost per printed page must not grow with the length (at
// 1,000 pages within 1.5 times that at 10); "build_ms", "preview_ms" and
// "pdf_ms" split the processor time per page by stage. "peak_rss_MB" is the
// process's peak resident memory; run one length per process to read it.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchQtApplication.h"
#include <sys/resource.h>

#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchTarget.h"
#include "core/modMVAllData.h"
#include "graphs/results/CalculatedShip.h"
#include "reports/ReportAssembly.h"
#include "reports/qt/PelloraReportControl.h"
#include "viewer/library/Pellora.h"

namespace {

using namespace varnel;

void EnsureApplication() {
  if (QApplication::instance()) return;
  varnel::bench::QtApplication("bench_reports");
}

// The test ship with 50 speeds from 5 to 17.25 knots, calculated.
const ProjectObjects& FiftySpeedProject() {
  static const ProjectObjects project = [] {
    std::vector<double> knots;
    for (int i = 0; i < 50; ++i) knots.push_back(5 + 0.25 * i);
    ProjectObjects p = test::MakeShipWithEngine(knots);
    BuildResistancePrediction(p);
    BuildPropulsionPrediction(p);
    return p;
  }();
  return project;
}

void BM_LongPropulsionReport(benchmark::State& state) {
  EnsureApplication();
  const ProjectObjects& project = FiftySpeedProject();
  Pellora widget;
  widget.resize(900, 700);
  PelloraReportControl control(widget, &widget);
  const bench::TargetClock clock;
  for (auto _ : state) {
    BuildReportForMode(1, 1, control, project);
    ShowReportPreview(control);
    benchmark::DoNotOptimize(widget.PageCount());
  }
  clock.Report(state, 1, 0.200);
}
BENCHMARK(BM_LongPropulsionReport)->Unit(benchmark::kMillisecond);

// A 0.5-inch title and 29 rows of 0.3 inch fill 9.2 of the 9.5 printable
// inches: every block is one printed page.
constexpr int kTableRowsPerPage = 29;

// A title row with a wrapped caption over a grey band, then the table rows
// of 8 values each in one frame, block after block on one page; pagination
// splits it into `pages` printed pages.
void BuildLongTableReport(IReportControl& c, int pages) {
  c.PL_ClearCurrentDocument();
  PLPageLayoutGroup layout;
  layout.UnitsIndex = idPLUnitsInch;
  layout.MarginTop = layout.MarginBottom = layout.MarginLeft = layout.MarginRight = 0.75;
  layout.PaperSizeIndex = idPLPapersizeLetter;
  layout.PaperOrientationIndex = idPLOrientationPortrait;
  c.PL_CreateNewDocument(layout);
  const PLFontGroup caption = c.PL_CreateFontGroup(idPLFontArial, idPLFontSize8, false, true);
  const PLFontGroup value = c.PL_CreateFontGroup(idPLFontArial, idPLFontSize8);
  const int32_t page = c.PL_CreatePage(10);
  for (int block = 0; block < pages; ++block) {
    const int32_t title = c.PL_AddRowToPage(page);
    c.PL_AddTextToPage(page, title, 0,
                       "Propulsion results at the design draught, block " +
                           std::to_string(block + 1) + ", with the appendages, wind and waves",
                       caption, 10, true);
    c.PL_SetRowHeight(page, title, 0.5, idPLUnitsInch);
    c.PL_AddBoxToPage(page, static_cast<int16_t>(title), 0, static_cast<int16_t>(title), 9, 0,
                      false, false, false, false, 0, 0xE0E0E0);
    for (int r = 0; r < kTableRowsPerPage; ++r) {
      const int32_t row = c.PL_AddRowToPage(page);
      c.PL_SetRowHeight(page, row, 0.3, idPLUnitsInch);
      for (int col = 0; col < 8; ++col)
        c.PL_AddTextToPage(page, row, col, std::to_string(block * 1000 + r * 10 + col) + ".25",
                           value, 1, false, idPLTextJustifyRight);
    }
    c.PL_AddBoxToPage(page, static_cast<int16_t>(title), 0,
                      static_cast<int16_t>(title + kTableRowsPerPage), 9, 2);
  }
}

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;  // kilobytes on Linux
}

void BM_LongReportBuildPaginatePdf(benchmark::State& state) {
  EnsureApplication();
  const int pages = static_cast<int>(state.range(0));
  const std::string path =
      (std::filesystem::temp_directory_path() / "bench_reports_long.pdf").string();
  Pellora widget;
  widget.resize(900, 700);
  PelloraReportControl control(widget, &widget);
  // Processor seconds of each stage, to see which one grows.
  double stageSeconds[3] = {0, 0, 0};
  const auto timed = [](double& seconds, auto&& stage) {
    const std::clock_t start = std::clock();
    stage();
    seconds += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  };
  for (auto _ : state) {
    timed(stageSeconds[0], [&] { BuildLongTableReport(control, pages); });
    timed(stageSeconds[1], [&] { control.PL_UpdatePrintPreview(); });
    timed(stageSeconds[2], [&] { control.PL_SaveAs(idPLExportMenuPDF, path); });
  }
  const double perPageMs = 1000.0 / (static_cast<double>(state.iterations()) * pages);
  state.counters["build_ms"] = stageSeconds[0] * perPageMs;
  state.counters["preview_ms"] = stageSeconds[1] * perPageMs;
  state.counters["pdf_ms"] = stageSeconds[2] * perPageMs;
  state.counters["pages"] = widget.PageCount();
  state.counters["per_page"] = benchmark::Counter(
      widget.PageCount(),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["peak_rss_MB"] = PeakResidentMegabytes();
  std::filesystem::remove(path);
}
BENCHMARK(BM_LongReportBuildPaginatePdf)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
