// The graph layout and the plot routines of the mode windows: margins,
// slots, axis rules, titles, legend, missing data and the JPEG file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "ResultsGraphFixtures.h"
#include "graphs/GraphFixtures.h"

namespace varnel {
namespace {

using test::ResultsGraphFixture;

void FillSpeeds(clsMVSpeedPerformance& r, const std::vector<double>& speeds) {
  r.LetCount(int16_t(speeds.size()));
  for (int16_t i = 0; i < r.count(); ++i) r.LetSpeed(speeds[size_t(i)], i);
}

void Draw(ResultsGraphFixture& f, GraphSurface& surface, int16_t yCode,
          const std::vector<double>& x, const std::vector<double>& y, double bound = 0,
          const std::string& path = "", int16_t markerCount = -1) {
  const auto n = int16_t(x.size());
  CreateResultsGraph(f.context, 0, yCode, surface, markerCount < 0 ? n : markerCount, n, "X", x, x,
                     "Y", y, y, bound, bound, bound, bound, path, 9109504, false, false);
}

TEST(ResultsGraphLayout, MarginsAreFixedFractionsUpTo1750TwipsAndTwipsBeyond) {
  struct {
    double width, height;
    int32_t left, right, top, bottom;  // plot rectangle in twips
  } const cases[] = {
      {1750, 1375, 263, 1663, 69, 1238},         // 15 %, 95 %, 5 %, 90 %
      {1751, 1376, 1250, 1251, 375, 376},        // 1250 left, 500 right, 375 top, 1000 below
      {9000, 6000, 1250, 8500, 375, 5000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    ResultsGraphFixture f;
    RecordingSurface surface(c.width, c.height, 1);
    Draw(f, surface, 0, {1, 2}, {3, 4});
    const PictureRect& plot = f.graph.PlotRect();
    EXPECT_NEAR(plot.Left, c.left, 1);
    EXPECT_NEAR(plot.Right, c.right, 1);
    EXPECT_NEAR(plot.Top, c.top, 1);
    EXPECT_NEAR(plot.Bottom, c.bottom, 1);
  }
}

TEST(ResultsGraphLayout, NoMarkerPointLeavesPictureAndGraphUntouched) {
  ResultsGraphFixture f;
  Draw(f, f.surface, 0, {1, 2}, {3, 4}, 0, "", 0);
  EXPECT_TRUE(f.surface.calls.empty());
  EXPECT_EQ(f.graph.Series(0).MarkerPointCount, 0);
  EXPECT_EQ(f.graph.Series(0).LineOn, 0);  // not even styled
}

TEST(ResultsGraphLayout, AxisRulesOfTheResistanceModeOnly) {
  enum Rule { None, FromZero, ZeroToTwo };
  struct {
    int32_t mode;
    int16_t yCode;
    Rule rule;
  } const cases[] = {
      {0, 12, ZeroToTwo}, {0, 13, ZeroToTwo}, {0, 11, FromZero}, {0, 14, FromZero},
      {0, 21, FromZero},  {0, 10, None},      {0, 22, None},     {1, 12, None},
      {1, 21, None},
  };
  const std::vector<double> x{10, 20}, y{-5, 7};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " code " << c.yCode);
    ResultsGraphFixture f;
    f.context.mode = c.mode;
    double xMin, xMax, yMin, yMax, refYMin, refYMax;
    Draw(f, f.surface, 0, x, y);  // code 0 has no rule: the data's own axes
    f.graph.GetCurrentPlotBounds(xMin, xMax, refYMin, refYMax);
    Draw(f, f.surface, c.yCode, x, y);
    f.graph.GetCurrentPlotBounds(xMin, xMax, yMin, yMax);
    EXPECT_EQ(yMin, c.rule == None ? refYMin : 0);
    if (c.rule == FromZero) EXPECT_GE(yMax, 7); else EXPECT_EQ(yMax, c.rule == ZeroToTwo ? 2 : refYMax);
  }
}

TEST(ResultsGraphLayout, CallersBoundsHaveNoEffect) {
  ResultsGraphFixture f;
  RecordingSurface other(9000, 6000);
  Draw(f, f.surface, 21, {10, 20, 30}, {100, 300, 200}, -1e6);
  Draw(f, other, 21, {10, 20, 30}, {100, 300, 200}, 42);
  EXPECT_EQ(f.surface.calls, other.calls);
}

TEST(ResultsGraphLayout, WithoutCompareFilesOnlyTheProjectSeriesIsShown) {
  ResultsGraphFixture f;
  CustomGraphSlotSettings& slots = f.state.ActiveGraphSlots;
  slots.SlotOn = {1, 1, 1, 1, 1};
  Draw(f, f.surface, 21, {1, 2}, {3, 4});
  EXPECT_EQ(slots.SlotOn, (std::array<int32_t, 5>{1, 0, 0, 0, 0}));
  for (int16_t s = 1; s < 5; ++s) EXPECT_EQ(f.graph.Series(s).SeriesOn, 0);
  slots.CompareFilesOn = 1;
  slots.SlotOn = {1, 1, 0, 1, 1};
  Draw(f, f.surface, 21, {1, 2}, {3, 4});
  EXPECT_EQ(f.graph.Series(1).SeriesOn, 1);
  EXPECT_EQ(f.graph.Series(2).SeriesOn, 0);
}

TEST(ResultsGraphLayout, PropulsionPropellerCoefsPresetRemovesTheSingleGraphsLegend) {
  for (int16_t preset : {0, 9}) {
    SCOPED_TRACE(preset);
    ResultsGraphFixture f;
    f.context.mode = 1;
    f.state.MultipleGraphSelection[1].Preset = preset;
    f.graph.SetGraphConfiguration(1, 1);
    f.graph.SetLegendData(0, "Ship.mvvl", "", -1, -1);
    Draw(f, f.surface, 9, {1, 2}, {3, 4});
    const auto texts = test::PrintedTexts(f.surface);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Ship.mvvl"), preset == 9 ? 0 : 1);
  }
}

TEST(ResultsGraphLayout, APathEndingInBmpStillHoldsJpeg) {
  ResultsGraphFixture f;
  test::TempDir dir;
  const auto path = dir.path() / "graph.bmp";
  Draw(f, f.surface, 21, {1, 2}, {3, 4}, 0, path.string());
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  ASSERT_GT(bytes.size(), 4u);
  EXPECT_EQ(bytes[0], 0xFF);
  EXPECT_EQ(bytes[1], 0xD8);
  EXPECT_EQ(bytes[bytes.size() - 2], 0xFF);
  EXPECT_EQ(bytes[bytes.size() - 1], 0xD9);
}

TEST(ResultsGraphLayout, AnUnreadablePictureReachesTheHandlerAndWritesNothing) {
  ResultsGraphFixture f;
  f.context.pictureReader = nullptr;
  test::TempDir dir;
  const auto path = dir.path() / "graph.jpg";
  Draw(f, f.surface, 21, {1, 2}, {3, 4}, 0, path.string());
  ASSERT_EQ(f.services.errors.errors.size(), 1u);
  EXPECT_EQ(f.services.errors.errors[0].location, "creating graph");
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(PlotLines, SlotLooksFollowTheActiveSlotsExceptSlotFoursLineType) {
  ResultsGraphFixture f;
  CustomGraphSlotSettings& slots = f.state.ActiveGraphSlots;
  slots.SlotOn = {1, 1, 0, 1, 1};
  slots.SlotLineOn = {1, 0, 1, 1, 1};
  slots.SlotMarkersOn = {1, 1, 0, 0, 1};
  slots.SlotLineType = {0, 1, 0, 1, 0};
  const std::vector<double> lx{1, 2, 3}, ly{4, 5, 6}, mx{1, 3}, my{4, 6};
  SetPlotLines(f.context, lx, ly, mx, my, 3, 2);
  struct {
    int32_t color, width, shape;
  } const looks[] = {{kGraphDarkBlue, 3, 0}, {kGraphBrickRed, 3, 1}, {kGraphGreen, 3, 2},
                     {kGraphPurple, 3, 3},   {kGraphDarkCyan, 2, 0}};
  ASSERT_EQ(f.graph.DataSeriesCount(), 5);
  for (int16_t s = 0; s < 5; ++s) {
    SCOPED_TRACE(s);
    const DataSeries& series = f.graph.Series(s);
    EXPECT_EQ(series.SeriesOn, slots.SlotOn[size_t(s)]);
    EXPECT_EQ(series.LineOn, slots.SlotLineOn[size_t(s)]);
    EXPECT_EQ(series.MarkersOn, slots.SlotMarkersOn[size_t(s)]);
    EXPECT_EQ(series.LineType, s == 4 ? 1 : slots.SlotLineType[size_t(s)]);
    EXPECT_EQ(series.LineColor, looks[s].color);
    EXPECT_EQ(series.LineWidth, looks[s].width);
    EXPECT_EQ(series.MarkerStyle, looks[s].shape);
    EXPECT_EQ(series.MarkerColor, looks[s].color);
    EXPECT_EQ(series.MarkerLabelsOn, 0);
    EXPECT_EQ(series.LegendOn, 1);
  }
  EXPECT_EQ(f.graph.Series(0).LineX, lx);
  EXPECT_EQ(f.graph.Series(0).MarkerY, my);
  EXPECT_EQ(f.graph.Series(1).LinePointCount, 0);
}

TEST(PlotLines, ClearingEmptiesAllButSeriesZeroAndKeepsTheCount) {
  ResultsGraphFixture f;
  const std::vector<double> x{1, 2}, y{3, 4};
  for (int16_t s : {0, 2, 6}) f.graph.SetLineData(s, x, y, 2);
  f.graph.SetLegendData(6, "Overlay", "", -1, -1);
  ClearGraphDataSeries(f.graph);
  EXPECT_EQ(f.graph.DataSeriesCount(), 7);
  EXPECT_EQ(f.graph.Series(0).LinePointCount, 2);
  EXPECT_EQ(f.graph.Series(2).LinePointCount, 0);
  EXPECT_EQ(f.graph.Series(6).LinePointCount, 0);
  EXPECT_EQ(f.graph.Series(6).LegendLabel, "");
}

TEST(ModeResultsGraphs, EmptyResultsGiveOnePointAtTheOrigin) {
  for (int32_t mode : {0, 1}) {
    SCOPED_TRACE(mode);
    ResultsGraphFixture f;
    f.context.mode = mode;
    const int32_t result = mode == 0 ? PlotResistanceResultsGraph(f.context, f.surface, 4, 21, false, false)
                                     : PlotPropulsionResultsGraph(f.context, f.surface, 34, 12, false, false);
    EXPECT_EQ(result, 1);
    for (const auto& e : f.services.errors.errors) ADD_FAILURE() << e.location << ": " << e.description;
    EXPECT_EQ(f.p.speedPerformance->count(), 1);
    const DataSeries& s = f.graph.Series(0);
    ASSERT_EQ(s.MarkerPointCount, 1);
    EXPECT_EQ(s.MarkerX[0], 0);
    EXPECT_EQ(s.MarkerY[0], 0);
  }
}

TEST(ModeResultsGraphs, ACodeWithoutDataWarnsUnlessQuietAndDrawsNothing) {
  struct {
    int32_t x, y;
    const char* location;
  } const cases[] = {{0, 99, "Error in Y-axis data."}, {-1, 21, "Error in X-axis data."},
                     {28, 0, "Error in X-axis data."}};
  for (const auto& c : cases) {
    for (bool quiet : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " quiet " << quiet);
      ResultsGraphFixture f;
      FillSpeeds(*f.p.speedPerformance, {10, 12});
      EXPECT_EQ(PlotResistanceResultsGraph(f.context, f.surface, c.x, c.y, false, quiet), 0);
      EXPECT_TRUE(f.surface.calls.empty());
      EXPECT_EQ(f.graph.Series(0).MarkerPointCount, 0);
      const auto& warnings = f.services.messages.warnings;
      if (quiet) {
        EXPECT_TRUE(warnings.empty());
        continue;
      }
      ASSERT_EQ(warnings.size(), 1u);
      EXPECT_EQ(warnings[0].kind, WarningKind::DataError);
      EXPECT_EQ(warnings[0].message, "Graph data");
      EXPECT_EQ(warnings[0].location, c.location);
    }
  }
  ResultsGraphFixture f;
  FillSpeeds(*f.p.speedPerformance, {10});
  EXPECT_EQ(PlotPropulsionResultsGraph(f.context, f.surface, 0, 37, false, false), 0);
}

TEST(ModeResultsGraphs, MissingValuesOfFuelAndAccelerationAreDropped) {
  struct {
    int32_t x, y;
    std::vector<double> fuel;
    std::vector<double> expectedX, expectedY;
  } const cases[] = {
      {0, 10, {5, -1, 7}, {10, 14}, {5, 7}},
      {10, 0, {-1, 6, 7}, {6, 7}, {12, 14}},
      {0, 10, {-1, -1, -1}, {0}, {0}},
      {0, 9, {-1, -1, -1}, {10, 12, 14}, {1, 2, 3}},  // brake power: not filtered
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    ResultsGraphFixture f;
    f.context.mode = 1;
    f.p.propulsion->LetEngineFileIndex(1);  // a project with an engine: its fuel rates plot
    f.p.engine->LetDescription("Main engine");
    clsMVSpeedPerformance& r = *f.p.speedPerformance;
    FillSpeeds(r, {10, 12, 14});
    for (int16_t i = 0; i < 3; ++i) {
      r.LetDragBareHull(1, i);  // a speed with its drags
      r.LetDragTotal(1, i);
      r.LetFuelRatePerEngine(c.fuel[size_t(i)], i);
      r.LetPowerBrakePerProp(i + 1.0, i);
    }
    EXPECT_EQ(PlotPropulsionResultsGraph(f.context, f.surface, c.x, c.y, false, false), 1);
    const DataSeries& s = f.graph.Series(0);
    EXPECT_EQ(s.LineX, c.expectedX);
    EXPECT_EQ(s.LineY, c.expectedY);
    EXPECT_EQ(s.MarkerPointCount, int16_t(c.expectedX.size()));
  }
}

// SIGMAN and SIGMA07R of 0 are numbers the results do not hold (the project
// file does not keep them); SIGMAV of 0 is plotted.
TEST(ModeResultsGraphs, CavitationNumbersOfZeroAreDropped) {
  struct {
    int32_t x, y;
    std::vector<double> sigma;  // SIGMAN, SIGMA07R and SIGMAV alike
    std::vector<double> expectedX, expectedY;
  } const cases[] = {
      {0, 26, {2.5, 0, 3.1}, {10, 14}, {2.5, 3.1}},
      {0, 27, {0, 0, 0}, {0}, {0}},
      {27, 10, {0.4, 0.5, 0}, {0.4}, {5}},  // the fuel rate has no value at 12
      {0, 25, {0, 1, 2}, {10, 12, 14}, {0, 1, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    ResultsGraphFixture f;
    f.context.mode = 1;
    f.p.propulsion->LetEngineFileIndex(1);  // a project with an engine: its fuel rates plot
    f.p.engine->LetDescription("Main engine");
    clsMVSpeedPerformance& r = *f.p.speedPerformance;
    FillSpeeds(r, {10, 12, 14});
    const std::vector<double> fuel{5, -1, 7};
    for (int16_t i = 0; i < 3; ++i) {
      r.LetDragBareHull(1, i);  // a speed with its drags
      r.LetDragTotal(1, i);
      r.LetPowerBrakePerProp(100, i);  // and an operating point computed there
      r.LetSigmaN(c.sigma[size_t(i)], i);
      r.LetSigma07R(c.sigma[size_t(i)], i);
      r.LetSigmaV(c.sigma[size_t(i)], i);
      r.LetFuelRatePerEngine(fuel[size_t(i)], i);
    }
    EXPECT_EQ(PlotPropulsionResultsGraph(f.context, f.surface, c.x, c.y, false, false), 1);
    const DataSeries& s = f.graph.Series(0);
    EXPECT_EQ(s.LineX, c.expectedX);
    EXPECT_EQ(s.LineY, c.expectedY);
    EXPECT_EQ(s.MarkerPointCount, int16_t(c.expectedX.size()));
  }
}

TEST(ModeResultsGraphs, HeadingsOfTwoLinesGiveOneLineTitles) {
  ResultsGraphFixture f;
  f.table.Column(0).LetHeading("SPEED\r\n[kt]");
  f.table.Column(21).LetHeading("RTOTAL\r\n[lbf]");
  FillSpeeds(*f.p.speedPerformance, {10, 12});
  ASSERT_EQ(PlotResistanceResultsGraph(f.context, f.surface, 0, 21, false, false), 1);
  const auto texts = test::PrintedTexts(f.surface);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "SPEED [kt]"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "RTOTAL [lbf]"), texts.end());
}

TEST(ModeResultsGraphs, NoDrawDrawsAxesButNoCurve) {
  ResultsGraphFixture f;
  FillSpeeds(*f.p.speedPerformance, {10, 12, 14});
  ASSERT_EQ(PlotResistanceResultsGraph(f.context, f.surface, 0, 0, true, false), 1);
  EXPECT_FALSE(f.surface.CallsStartingWith("Line").empty());
  EXPECT_TRUE(f.surface.CallsStartingWith("AA Lines c=FF00008B").empty());
  RecordingSurface drawn(9000, 6000);
  ASSERT_EQ(PlotResistanceResultsGraph(f.context, drawn, 0, 0, false, false), 1);
  EXPECT_FALSE(drawn.CallsStartingWith("AA Lines c=FF00008B").empty());
}

TEST(GraphPresets, NumberOfferedByModePropulsorAndCompareFiles) {
  struct {
    int32_t mode, compare, hullType, calcType, count;
  } const cases[] = {
      {0, 0, 1, 0, 6}, {0, 1, 1, 0, 4}, {0, 0, 0, 0, 4}, {1, 0, 0, 3, 9}, {1, 1, 0, 3, 5},
      {1, 0, 0, 0, 11}, {1, 1, 0, 0, 5}, {1, 0, 0, 2, 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << c.compare << c.hullType << c.calcType);
    EXPECT_EQ(CustomGraphPresetCount(c.mode, c.compare, c.hullType, c.calcType), c.count);
  }
  EXPECT_EQ(CustomGraphPresetList(0, 1, 1, 0), "Custom\tSPEED:RBARE\tSPEED:RTOTAL\tSPEED:PETOTAL");
  EXPECT_EQ(CustomGraphPresetKey(1, 0, 5), "[Engine load]");
  EXPECT_EQ(CustomGraphPresetKey(1, 3, 5), "[Confidence: PBTOTAL]");
  EXPECT_EQ(CustomGraphPresetKey(1, 3, 10), "");
  EXPECT_EQ(CustomGraphPresetKey(0, 0, 6), "");
}

}  // namespace
}  // namespace varnel
