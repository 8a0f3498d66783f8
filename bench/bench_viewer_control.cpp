// The report viewer control as a host drives it: a 50-page report of 10
// columns (about 40 rows of 8 texts a page, wrapped captions, grey bands and
// frames) built through the control's members, paginated and saved as PDF
// (target: at most 10 ms a page); and the preview of one page at page width
// in a 1000 x 800-pixel control and at 200 % (at most 20 ms a page).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchQtApplication.h"
#include <QDialog>
#include <QMessageBox>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "viewer/library/Pellora.h"

namespace {

using namespace varnel;

constexpr int kPages = 50;
constexpr int kRowsPerPage = 40;

void EnsureApplication() {
  static bool made = false;
  if (made) return;
  made = true;
  varnel::bench::QtApplication("bench_viewer_control");
  // A bench answers every box the library shows at once.
  Pellora::SetModalRunner([](QDialog&) { return int(QMessageBox::Ok); });
}

void BuildReport(Pellora& control) {
  control.PL_CreateNewDocument(control.PL_CreatePageLayoutGroup(
      idPLOrientationPortrait, idPLPapersizeLetter, idPLUnitsInch, 0.75, 0.75, 0.75, 0.75));
  const PLFontGroup caption = control.PL_CreateFontGroup(idPLFontArial, idPLFontSize8, 0, kTrue);
  const PLFontGroup value = control.PL_CreateFontGroup(idPLFontArial, idPLFontSize8);
  const int page = control.PL_CreatePage(10);
  for (int block = 0; block < kPages; ++block) {
    const int title = control.PL_AddRowToPage(page);
    control.PL_AddTextToPage(page, title, 0,
                             "Resistance results of the hull at its design draught, block " +
                                 std::to_string(block + 1) + ", with the appendages and wind",
                             caption, 10, kTrue);
    control.PL_AddBoxToPage(page, title, 0, title, 9, 0, kFalse, kFalse, kFalse, kFalse, 0,
                            0xE0E0E0);
    const int first = control.PL_AddRowToPage(page);
    for (int r = 1; r < kRowsPerPage; ++r) {
      const int row = r == 1 ? first : control.PL_AddRowToPage(page);
      control.PL_SetRowHeight(page, row, 0.22, idPLUnitsInch);  // 40 rows to a page
      for (int c = 0; c < 8; ++c) {
        control.PL_AddTextToPage(page, row, c, std::to_string(block * 1000 + r * 10 + c) + ".25",
                                 value, 1, kFalse, idPLTextJustifyRight);
      }
    }
    control.PL_AddBoxToPage(page, title, 0, title + kRowsPerPage - 1, 9, 2);
  }
}

void BM_BuildPaginateAndSavePdf(benchmark::State& state) {
  EnsureApplication();
  const std::string path =
      (std::filesystem::temp_directory_path() / "bench_viewer_control.pdf").string();
  Pellora control;
  control.resize(1000, 800);
  for (auto _ : state) {
    BuildReport(control);
    control.PL_UpdatePrintPreview(nullptr);
    control.PL_SaveAs(idPLExportMenuPDF, path);
  }
  state.counters["pages"] = control.PageCount();
  // Seconds per page ("10m" is the target of 10 ms).
  state.counters["per_page"] = benchmark::Counter(
      control.PageCount(),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  std::filesystem::remove(path);
}
BENCHMARK(BM_BuildPaginateAndSavePdf)->Unit(benchmark::kMillisecond);

void BM_PreviewPage(benchmark::State& state) {
  EnsureApplication();
  Pellora control;
  control.resize(1000, 800);
  BuildReport(control);
  control.PL_UpdatePrintPreview(nullptr);
  control.PL_SetZoom(static_cast<int32_t>(state.range(0)));
  int page = 1;
  for (auto _ : state) {
    control.GoToPage(page);
    page = page % control.PageCount() + 1;
  }
}
BENCHMARK(BM_PreviewPage)
    ->Arg(idPLZoomPageWidth)
    ->Arg(idPLZoom200)
    ->Unit(benchmark::kMillisecond);

}  // namespace
