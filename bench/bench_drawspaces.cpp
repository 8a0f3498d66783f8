// One page holding a fit-mode draw space of 1000 lines, 200 polylines of 50
// points, 50 Beziers, 100 arcs, 100 texts and 20 dimensions of each kind,
// drawn to the preview at zoom 1 and 4 (target: at most 20 ms a page) and to
// PDF and DXF (at most 50 ms a page).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchQtApplication.h"
#include <cmath>
#include <cstdlib>

#include "platform/qt/GlyphCache.h"
#include "viewer/DrawingSurface.h"
#include "viewer/ViewerState.h"
#include "viewer/modDXF.h"
#include "viewer/modDocument.h"
#include "viewer/modDrawSpace.h"
#include "viewer/modDrawSpaceDrawers.h"
#include "viewer/modFont.h"
#include "viewer/modPage.h"
#include "viewer/modText.h"

namespace {

using namespace varnel;

PLDocument& DrawingDocument() {
  static PLDocument document;
  if (document.PageCount > 0) return document;
  CacheLargeGlyphs();  // as the program does
  varnel::bench::QtApplication("bench_drawspaces");
  InitUnitFactors();
  InitializeFonts();
  CreateNewDocument(document, idPLOrientationPortrait, idPLPapersizeLetter, idPLUnitsInch, 1, 1, 1,
                    1);
  document.Initialized = kTrue;
  CreatePage(document, 4);
  for (int r = 0; r < 8; ++r) {
    AddRowToPage(document, 0);
    SetRowHeight(document, 0, r, 1, idPLUnitsInch);
  }
  AddDrawSpaceToPage(document, 0, 0, 0, 7, 3, plidFit, 1, 0.05, idPLUnitsMillimeter, 0, 0, kFalse);
  const PLFontGroup font =
      CreateFontGroup(idPLFontArial, idPLFontSize10, kFalse, kFalse, kFalse, 0);
  for (int i = 0; i < 1000; ++i)
    AddLineToDrawSpace(document, 0, 0, {i * 0.1, 0}, {i * 0.1, 50}, 1, i % 4, 0);
  for (int i = 0; i < 200; ++i) {
    std::vector<PLPoint2D> points;
    for (int k = 0; k < 50; ++k) points.push_back({k * 2.0, i * 0.5 + std::sin(k * 0.3)});
    AddPolylineToDrawSpace(document, 0, 0, points, 50, 1, 0, 0);
  }
  for (int i = 0; i < 50; ++i)
    AddBezierToDrawSpace(document, 0, 0,
                         {{0, i * 2.0}, {20, i * 2.0 + 5}, {40, i * 2.0}, {60, i * 2.0 + 3}}, 4, 0,
                         1, 0, 0);
  for (int i = 0; i < 100; ++i)
    Add3PointArcToDrawSpace(document, 0, 0, {i * 1.0, 0}, {i + 0.5, 0.5}, {i + 1.0, 0}, 1, 0, 0);
  for (int i = 0; i < 100; ++i)
    AddTextToDrawSpace(document, 0, 0, i, 60, "Label", font, 0, i % 3, i % 3, 0.2);
  for (int i = 0; i < 20; ++i) {
    AddDimensionToDrawSpace(document, 0, 0, {i * 5.0, 70}, {i * 5.0 + 4, 70}, {i * 5.0, 72}, font,
                            1, 0, 0, 0, 0, "0.00");
    AddDimAngularToDrawSpace(document, 0, 0, {i * 5.0, 80}, {i * 5.0 + 1, 80}, {i * 5.0, 81},
                             {i * 5.0 + 2, 80}, font, 0, 0, 0, 0, 0, "0.00");
  }
  return document;
}

void Preview(benchmark::State& state) {
  PLDocument& document = DrawingDocument();
  document.Zoom = static_cast<double>(state.range(0));
  // The viewer keeps one preview surface and shows each drawn image until
  // the next one is drawn; so does the bench.
  static PreviewSurface page;
  PLViewSurfaces surfaces;
  surfaces.picPage = &page;
  QImage shown;
  for (auto _ : state) {
    page.Begin(document.PageWidth, document.PageHeight, document.Zoom);
    DrawDrawSpaceEntitiesOnPage(document, surfaces, 0, kTargetPreview);
    page.End();
    shown = page.Image();
  }
  document.Zoom = 1;
}
BENCHMARK(Preview)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void Pdf(benchmark::State& state) {
  PLDocument& document = DrawingDocument();
  PLViewSurfaces surfaces;
  ViewerState().Pdf.MediaHeight = 792;
  for (auto _ : state) {
    ViewerState().Pdf.ContentStreams.assign(1, "");
    DrawDrawSpaceEntitiesOnPage(document, surfaces, 0, kTargetPDF);
    benchmark::DoNotOptimize(ViewerState().Pdf.ContentStreams[0].size());
  }
}
BENCHMARK(Pdf)->Unit(benchmark::kMillisecond);

void Dxf(benchmark::State& state) {
  PLDocument& document = DrawingDocument();
  PLViewSurfaces surfaces;
  DxfState().UnitScale = 0.01;
  for (auto _ : state) {
    DxfState().Entities.clear();
    DxfState().Blocks.clear();
    DrawDrawSpaceEntitiesOnPage(document, surfaces, 0, kTargetDXF);
    benchmark::DoNotOptimize(DxfState().Entities.size());
  }
}
BENCHMARK(Dxf)->Unit(benchmark::kMillisecond);

}  // namespace
