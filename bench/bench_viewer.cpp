// The report writers on a 50-page document of 10 text columns and 20 rows:
// CSV, RTF and DXF, reported per page (target: at most 5 ms per page and
// format); and the hexadecimal digits of a 1000 x 1000 picture's metafile
// (target: under 30 ms).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchQtApplication.h"
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "viewer/MetafileRecorder.h"
#include "viewer/modCSV.h"
#include "viewer/modDXF.h"
#include "viewer/modDocument.h"
#include "viewer/modFont.h"
#include "viewer/modMetafile.h"
#include "viewer/modPage.h"
#include "viewer/modRTF.h"
#include "viewer/modText.h"

namespace {

using namespace varnel;

constexpr int kPages = 50;

void EnsureApplication() {
  if (QApplication::instance()) return;
  varnel::bench::QtApplication("bench_viewer");
  InitUnitFactors();
  InitializeFonts();
}

PLDocument& TextDocument() {
  static PLDocument document;
  if (document.PageCount > 0) return document;
  CreateNewDocument(document, idPLOrientationPortrait, idPLPapersizeLetter, idPLUnitsInch, 1, 1, 1,
                    1);
  document.Initialized = kTrue;
  const PLFontGroup font = CreateFontGroup(idPLFontArial, idPLFontSize8, kFalse, kFalse, kFalse, 0);
  for (int p = 0; p < kPages; ++p) {
    CreatePage(document, 10);
    for (int r = 0; r < 20; ++r) {
      AddRowToPage(document, p);
      for (int c = 0; c < 10; ++c)
        AddTextToPage(document, p, r, c, "Cell " + std::to_string(r) + "." + std::to_string(c),
                      font);
    }
  }
  return document;
}

std::string OutputPath(const char* name) {
  return (std::filesystem::temp_directory_path() / name).string();
}

void PerPage(benchmark::State& state) {
  state.counters["per page"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kPages,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void ExportCsv(benchmark::State& state) {
  EnsureApplication();
  PLDocument& document = TextDocument();
  const std::string path = OutputPath("bench_viewer.csv");
  for (auto _ : state) ExportCSV(document, path, kFalse);
  PerPage(state);
}
BENCHMARK(ExportCsv)->Unit(benchmark::kMillisecond);

void ExportRtf(benchmark::State& state) {
  EnsureApplication();
  PLDocument& document = TextDocument();
  PLViewSurfaces surfaces;
  const std::string path = OutputPath("bench_viewer.rtf");
  for (auto _ : state) ExportDocumentToRTF(document, surfaces, path, kFalse);
  PerPage(state);
}
BENCHMARK(ExportRtf)->Unit(benchmark::kMillisecond);

void ExportDxf(benchmark::State& state) {
  EnsureApplication();
  PLDocument& document = TextDocument();
  PLViewSurfaces surfaces;
  const std::string path = OutputPath("bench_viewer.dxf");
  for (auto _ : state) {
    int32_t unit = idPLUnitsMillimeter;
    ExportDocumentToDXF(document, surfaces, path, unit);
  }
  PerPage(state);
}
BENCHMARK(ExportDxf)->Unit(benchmark::kMillisecond);

void EncodePictureMetafile(benchmark::State& state) {
  EnsureApplication();
  QImage picture(1000, 1000, QImage::Format_RGB888);
  picture.fill(Qt::darkCyan);
  for (auto _ : state) {
    MetafileRecorder recorder;
    recorder.SetMapMode(kMapModeText);
    recorder.StretchDib(0, 0, picture.width(), picture.height(), picture);
    benchmark::DoNotOptimize(EncodeMetaFileHex(recorder.Close()));
  }
}
BENCHMARK(EncodePictureMetafile)->Unit(benchmark::kMillisecond);

}  // namespace
