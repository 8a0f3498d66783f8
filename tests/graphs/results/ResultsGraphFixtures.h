// A results graph set up as a mode window has it: an object set, the graph
// state, a graph object, a results table whose headings title the axes and
// a recording surface; and helpers filling the results.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/modMVAllData.h"
#include "graphs/RecordingSurface.h"
#include "graphs/image/clsMVImageDIB.h"
#include "graphs/results/modGraphs.h"
#include "platform/DataGrid.h"
#include "support/TestServices.h"

namespace varnel::test {

// Every number result of record i: 10 × (its place in the record) + i + 1,
// so each code shows which field it read.
inline void FillDistinctResults(clsMVSpeedPerformance& results, int16_t count) {
  results.LetCount(count);
  for (int16_t i = 0; i < count; ++i) {
    SpeedPerformanceRecord record;
    int k = 0;
    for (const ResultItem* item : clsMVSpeedPerformance::NumberItems())
      record.*(item->field) = 10.0 * ++k + i + 1;
    results.LetRecord(record, i);
  }
}

// A picture reader that sees every surface as a grey picture of its size.
class GreyPictureReader final : public GraphPictureReader {
 public:
  bool CopyAs24BitBitmap(GraphSurface& surface, clsMVImageDIB& bitmap) override {
    const auto width = int32_t(surface.ScaleWidth() / surface.TwipsPerPixelX());
    const auto height = int32_t(surface.ScaleHeight() / surface.TwipsPerPixelY());
    if (!bitmap.Create(width, height, 24)) return false;
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x) bitmap.SetRawPixel(x, y, 0x808080);
    return true;
  }
};

struct ResultsGraphFixture {
  // A new set named "Ship.mvvl", or the given one as it is.
  explicit ResultsGraphFixture(ProjectObjects set = [] {
    SetGlobalConstants();
    ProjectObjects fresh = MakeProjectObjects();
    fresh.project->LetFileName("Ship.mvvl");
    return fresh;
  }())
      : p(std::move(set)) {
    state.ResetForNewProject(0);  // slot 0 a spline with markers, as after New
    table.LetColumnCount(49);
    for (int32_t c = 0; c < 49; ++c) table.Column(c).LetHeading("C" + std::to_string(c));
  }

  ScopedTestServices services;
  ProjectObjects p;
  GraphState state;
  clsMVCoordinateGraph graph;
  DataGrid table{"dtbViewEdit"};
  GridHeadingSource headings{table};
  GreyPictureReader reader;
  ResultsGraphContext context{.objects = p, .state = state, .graph = graph, .mode = 0,
                              .headings = &headings, .pictureReader = &reader};
  RecordingSurface surface{9000, 6000};

  // The Multiple graph of the mode with a preset, as confirmed in the options window.
  void UseMultipleGraph(int32_t mode, int16_t preset, int16_t xCode, int16_t yCode) {
    context.mode = mode;
    state.GraphKind[size_t(mode)] = 1;
    state.MultipleGraphSelection[size_t(mode)] = {preset, xCode, yCode};
    state.OverlaysLoaded = true;
    state.ActiveGraphSlots.SlotOn[0] = 1;
    state.ActiveGraphSlots.SlotLineOn[0] = 1;
    state.ActiveGraphSlots.SlotMarkersOn[0] = 1;
  }
};

}  // namespace varnel::test

#include "graphs/results/CalculatedShip.h"

namespace varnel::test {

// The ship of MakeShipWithEngine calculated by both predictions.
inline ProjectObjects MakeCalculatedShip(const std::vector<double>& knots = {10, 12, 14, 16}) {
  ProjectObjects p = MakeShipWithEngine(knots);
  EXPECT_EQ(BuildResistancePrediction(p), 1) << CalcErrorReport();
  EXPECT_EQ(BuildPropulsionPrediction(p), 1) << CalcErrorReport();
  return p;
}

}  // namespace varnel::test
