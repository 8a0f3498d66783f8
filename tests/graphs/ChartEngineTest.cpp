// The chart engine on the recording surface: exact twips of the window, the
// axes, the series, the legend and the text placement.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "graphs/GraphFixtures.h"
#include "graphs/GraphInterfaceFont.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

using test::PrintedTexts;

bool Contains(const std::vector<std::string>& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

TEST(NiceTickStep, Cases) {
  struct Case {
    double a, b, step;
  };
  for (const Case& c : std::vector<Case>{{0, 57, 2}, {-3, 8, 0.5}, {0, 12.3, 0.4}, {0, 250, 10},
                                         {0, 0, 2e-18}, {-250, 0, 10}}) {
    EXPECT_NEAR(clsMVCoordinateGraph::NiceTickStep(c.a, c.b), c.step, c.step * 1e-12)
        << c.a << " " << c.b;
  }
}

TEST(FormatAxisNumber, FormsAndLocales) {
  struct Case {
    double value, bound1, bound2, step;
    const char* dot;
    const char* comma;
  };
  const NumberLocale english = CurrentLocale();
  NumberLocale german = english;
  german.decimalSeparator = ",";
  german.groupSeparator = ".";
  for (const Case& c : std::vector<Case>{
           {2e-5, 0, 5e-5, 1e-5, "2.0e-5", "2,0e-5"},
           {-2e-5, -5e-5, 0, 1e-5, "-2.0e-5", "-2,0e-5"},
           {2.5, 0, 10, 0.5, "2.50", "2,50"},
           {20, 0, 100, 20, "20", "20"},
           {1.5e6, 0, 2e6, 5e5, "1.5e+6", "1,5e+6"},
           {5e5, 0, 1e6, 1e5, "5.0e+5", "5,0e+5"},
           {0, 0, 2e6, 5e5, "0.0", "0,0"},
           {1e-12, 0, 2e-12, 1e-12, "1.0e-12", "1,0e-12"},
           {4, 0, 14, 2, "4.0", "4,0"},
           // Steps of a quarter of the magnitude show two decimals, zero stays "0.0".
           {25000, 0, 1e5, 25000, "0.25e+5", "0,25e+5"},
           {-75000, -1e5, 1e5, 25000, "-0.75e+5", "-0,75e+5"},
           {1e5, 0, 1e5, 25000, "1.00e+5", "1,00e+5"},
           {0, 0, 1e5, 25000, "0.0", "0,0"},
           {7.5e-6, 0, 1e-5, 2.5e-6, "0.75e-5", "0,75e-5"},
           {2.5e5, 0, 1e6, 2.5e5, "2.5e+5", "2,5e+5"}}) {
    EXPECT_EQ(clsMVCoordinateGraph::FormatAxisNumber(c.value, c.bound1, c.bound2, c.step), c.dot);
    SetCurrentLocale(german);
    EXPECT_EQ(clsMVCoordinateGraph::FormatAxisNumber(c.value, c.bound1, c.bound2, c.step), c.comma);
    SetCurrentLocale(english);
  }
}

// Every labelled gridline of an axis the graph chooses for itself reads back
// as its own value, in both decimal separators.
TEST(ChartWindow, AxisLabelsReadBackAsTheirGridlines) {
  struct Case {
    double yMin, yMax;                   // the data
    double axisMin, axisMax, labelStep;  // the axis the graph should choose
  };
  const NumberLocale english = CurrentLocale();
  NumberLocale german = english;
  german.decimalSeparator = ",";
  german.groupSeparator = ".";
  for (const NumberLocale& locale : {english, german}) {
    SetCurrentLocale(locale);
    for (const Case& c : std::vector<Case>{{0, 97000, 0, 1e5, 25000},
                                           {-80000, 80000, -1e5, 1e5, 25000},
                                           {0, 970000, 0, 1e6, 250000},
                                           {0, 8.7e-6, 0, 1e-5, 2.5e-6}}) {
      SCOPED_TRACE(std::to_string(c.yMin) + " to " + std::to_string(c.yMax) + " with " +
                   locale.decimalSeparator);
      test::ScopedTestServices services;
      RecordingSurface surface(9000, 6000);
      clsMVCoordinateGraph graph;
      test::SetUpWindow(graph, surface);
      test::DrawAxesFor(graph, 0, 10, c.yMin, c.yMax);
      ASSERT_NEAR(graph.PlotWorld().Y1, c.axisMin, c.labelStep * 1e-9);
      ASSERT_NEAR(graph.PlotWorld().Y2, c.axisMax, c.labelStep * 1e-9);
      ASSERT_NEAR(graph.YLabelStep(), c.labelStep, c.labelStep * 1e-9);
      // The Y labels come first, from the bottom gridline up.
      const auto texts = PrintedTexts(surface);
      const int gridlines = int(std::lround((c.axisMax - c.axisMin) / c.labelStep)) + 1;
      ASSERT_GE(int(texts.size()), gridlines);
      for (int i = 0; i < gridlines; ++i) {
        const double gridline = c.axisMin + i * c.labelStep;
        double read = 0;
        ASSERT_TRUE(TryParseLocaleNumber(texts[size_t(i)], read)) << texts[size_t(i)];
        EXPECT_EQ(SetSignificantDigits(read, 6), SetSignificantDigits(gridline, 6))
            << texts[size_t(i)] << " labels " << gridline;
      }
      EXPECT_TRUE(services.errors.errors.empty());
    }
  }
  SetCurrentLocale(english);
}

TEST(ChartWindow, PlotRectangleAndRanges) {
  test::ScopedTestServices services;
  RecordingSurface surface(9000, 6000);
  clsMVCoordinateGraph graph;
  test::DrawWorkedGraph(graph, surface);
  const PictureRect& plot = graph.PlotRect();
  EXPECT_EQ((std::vector<int32_t>{plot.Left, plot.Top, plot.Right, plot.Bottom}),
            (std::vector<int32_t>{1350, 300, 8550, 5400}));
  double xMin, xMax, yMin, yMax;
  graph.GetCurrentPlotBounds(xMin, xMax, yMin, yMax);
  EXPECT_EQ((std::vector<double>{xMin, xMax, yMin, yMax}), (std::vector<double>{0, 14, 0, 250}));
  graph.GetWorldAxisExtents(xMin, yMin, xMax, yMax);
  EXPECT_EQ((std::vector<double>{xMin, yMin, xMax, yMax}), (std::vector<double>{0, 0, 14, 250}));
  EXPECT_DOUBLE_EQ(graph.XLabelStep(), 2);
  EXPECT_DOUBLE_EQ(graph.YLabelStep(), 50);
  double px, py;
  graph.GetViewportPositionFromWorldCoordinates(14, 250, px, py);
  EXPECT_NEAR(px, 8550, 1e-9);
  EXPECT_NEAR(py, 300, 1e-9);
  graph.GetWorldCoordinatesFromViewportPosition(1350, 5400, px, py);
  EXPECT_NEAR(px, 0, 1e-12);
  EXPECT_NEAR(py, 0, 1e-12);
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST(ChartWindow, WorkedGraphLabelsStandAtTheirTicks) {
  test::ScopedTestServices services;
  RecordingSurface surface(9000, 6000);
  clsMVCoordinateGraph graph;
  test::DrawWorkedGraph(graph, surface);
  const auto texts = PrintedTexts(surface);
  // Y labels first (0 to 250 every 50), then X labels (0.0 to 14.0 every 2).
  const std::vector<std::string> expected = {"0",   "50",  "100",  "150",  "200",  "250",
                                             "0.0", "2.0", "4.0",  "6.0",  "8.0",  "10.0",
                                             "12.0", "14.0", "Speed [kn]", "Resistance [kN]"};
  EXPECT_EQ(texts, expected);
  const auto calls = surface.calls;
  // "50" at y 50 (picture 5400 - 50 × 20.4 = 4380): tick 120 left of the
  // axis, text ending at the tick, centred 96 above (195 / 2 - 2, halves to even).
  EXPECT_TRUE(Contains(calls, "Line 1350,4380 1230,4380 c=000000 s=0 w=1"));
  EXPECT_TRUE(Contains(calls, "Print '50' 1050,4284 o=0 c=000000 Arial 8.75"));
  // "4.0" at x 4 (1350 + 4 × 514.2857 = 3407): tick down 120, text centred below.
  EXPECT_TRUE(Contains(calls, "Line 3407,5400 3407,5520 c=000000 s=0 w=1"));
  EXPECT_TRUE(Contains(calls, "Print '4.0' 3272,5520 o=0 c=000000 Arial 8.75"));
  // Vertical title: centred on the plot's height, rotated.
  EXPECT_EQ(surface.CallsStartingWith("Print 'Resistance")[0].substr(0, 34),
            "Print 'Resistance [kN]' 352,3525 o");
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST(ChartWindow, AxesGridColours) {
  test::ScopedTestServices services;
  RecordingSurface surface(9000, 6000);
  clsMVCoordinateGraph graph;
  test::SetUpWindow(graph, surface);
  test::DrawAxesFor(graph, 0, 12.3, -5, 15);
  // The Y range straddles 0: the ticked black axis along y 0, the origin line grey.
  const double y0 = 6000 - std::round((0 - graph.WindowWorld().Y1) * graph.ScaleY());
  const std::string axisAt0 = "Line 1350," + std::to_string(int(y0)) + " 8550," +
                              std::to_string(int(y0)) + " c=000000 s=0 w=1";
  EXPECT_TRUE(Contains(surface.calls, axisAt0)) << axisAt0;
  EXPECT_TRUE(Contains(surface.calls, "Line 1350,5400 8550,5400 c=BABABA s=0 w=1"));
}

TEST(ChartWindow, AutoAxesWidening) {
  test::ScopedTestServices services;
  RecordingSurface surface(9000, 6000);
  struct Case {
    int16_t mode;
    double x0, x1, y0, y1;
    WorldRect plot;
  };
  for (const Case& c : std::vector<Case>{
           {0, 0, 12.3, 1.0, 1.3, {0, 0.5, 14, 2}},  // y span 0.3: 0.5 to 1.95, step 0.1
           {0, 0, 12.3, 1.0, 1.6, {0, 1, 14, 1.6}},  // not widened: step 0.04
           {1, 0, 10, 0, 100, {0, 0, 15, 150}},      // range mode 1: x 0 to 15
           {0, 0, 0, 0, 0, {0, 0, 10, 10}}}) {
    clsMVCoordinateGraph graph;
    test::SetUpWindow(graph, surface);
    graph.SetLineData(0, {1, 2}, {1, 2}, 2);
    graph.AutoAxes(c.mode, 1, c.x0, c.x1, c.y0, c.y1, false);
    const WorldRect& p = graph.PlotWorld();
    EXPECT_NEAR(p.X1, c.plot.X1, 1e-9) << c.y1;
    EXPECT_NEAR(p.Y1, c.plot.Y1, 1e-9) << c.y1;
    EXPECT_NEAR(p.X2, c.plot.X2, 1e-9) << c.y1;
    EXPECT_NEAR(p.Y2, c.plot.Y2, 1e-9) << c.y1;
    if (c.x1 == 0) {
      EXPECT_EQ(graph.Series(0).LinePointCount, 0);
      EXPECT_DOUBLE_EQ(graph.XTickStep(), 0.2);
    }
  }
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST(ChartWindow, EqualAxesAndEqualScale) {
  test::ScopedTestServices services;
  RecordingSurface surface(8000, 4000);
  clsMVCoordinateGraph graph;
  int32_t mode = 0;
  graph.CreateGraph(&surface, mode);
  graph.SetPercentWindow(0, 0, 1, 1);
  graph.EqualAxes(0, 0, 0, 10, 0, 10);
  // x is widened by 0.49 of the missing width on each side; one scale for
  // both axes, the window shrunk along the other.
  EXPECT_DOUBLE_EQ(graph.ScaleX(), graph.ScaleY());
  // x -4.9 to 14.9 on label steps: -5 to 15, twice the y span on a window twice as wide.
  EXPECT_EQ((std::vector<double>{graph.PlotWorld().X1, graph.PlotWorld().X2, graph.PlotWorld().Y1,
                                 graph.PlotWorld().Y2}),
            (std::vector<double>{-5, 15, 0, 10}));
  EXPECT_EQ(graph.WindowWidth(), 8000);
  EXPECT_EQ(graph.WindowHeight(), 4000);
  EXPECT_TRUE(services.errors.errors.empty());
}

// Values as far out as a double goes (and limits beyond it) draw without an
// error: the axes stop at 1e300, the titles stand where they belong, and the
// points beyond the limits lie at the picture's edge.
TEST(ChartWindow, HugeAndInfiniteRangesDrawWithoutErrors) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    std::vector<double> x, y;
    double xMin, xMax, yMin, yMax;  // the limits given to the axes
    bool equal;
  };
  const Case cases[] = {
      {"two speeds of -1e308", {-1e308, -1e308, 14, 16, 18}, {0, 0, 10, 20, 40}, 0, 0, 0, 0, false},
      {"x from -1e308 to 1e308", {-1e308, 0, 1e308}, {1, 2, 3}, 0, 0, 0, 0, false},
      {"y of the largest double", {10, 12}, {1, std::numeric_limits<double>::max()}, 0, 0, 0, 0, false},
      {"infinite limits", {10, 12}, {1, 2}, -inf, inf, -inf, inf, false},
      {"equal axes, huge span", {-1e308, 1e308}, {0, 1}, 0, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::ScopedTestServices services;
    RecordingSurface surface(9000, 6000);
    clsMVCoordinateGraph graph;
    test::SetUpWindow(graph, surface);
    graph.SetDataSeriesConfiguration(0, 1, 1, 1, 0, 0, 1);
    graph.SetLineData(0, c.x, c.y, static_cast<int16_t>(c.x.size()));
    graph.SetMarkerData(0, c.x, c.y, static_cast<int16_t>(c.x.size()));
    double xMin = c.xMin, xMax = c.xMax, yMin = c.yMin, yMax = c.yMax;
    if (xMin == 0 && xMax == 0) graph.DetectAxisBounds(xMin, xMax, yMin, yMax);
    if (c.equal) {
      graph.EqualAxes(0, 0, xMin, xMax, yMin, yMax);
    } else {
      graph.AutoAxes(0, 1, xMin, xMax, yMin, yMax, false);
    }
    graph.TitleGraph("Speed [kn]", 2, "", 10, 0, false);
    graph.TitleGraph("RTOTAL [kN]", 0, "", 10, 0, false);
    graph.PlotLine(0);
    graph.PlotMarker(0);
    EXPECT_TRUE(services.errors.errors.empty())
        << services.errors.errors.front().location << ": " << services.errors.errors.front().description;
    const WorldRect& w = graph.WindowWorld();
    for (const double v : {w.X1, w.X2, w.Y1, w.Y2}) EXPECT_TRUE(std::isfinite(v)) << v;
    const std::vector<std::string> texts = PrintedTexts(surface);
    EXPECT_TRUE(Contains(texts, "Speed [kn]"));
    EXPECT_TRUE(Contains(texts, "RTOTAL [kN]"));
  }
}

TEST(ChartText, ClampReversedXAndTwoLines) {
  test::ScopedTestServices services;
  RecordingSurface surface(9000, 6000);
  clsMVCoordinateGraph graph;
  test::SetUpWindow(graph, surface, 0);
  test::DrawAxesFor(graph, 0, 12.3, 0, 250);
  // Far left clamps to -32000, keeping the direction.
  EXPECT_EQ(graph.WorldToPictureX(-1e9), -32000);
  EXPECT_EQ(graph.WorldToPictureY(1e12), 32000);

  surface.calls.clear();
  surface.CurrentX = 3000;
  surface.CurrentY = 2000;
  graph.PrintGraphText("ab\r\ncdef", 0, 0, 0);
  // Lines stacked, each centred on x 3000; the block's top at 2000 - round(195 - 2).
  EXPECT_EQ(surface.CallsStartingWith("Print"),
            (std::vector<std::string>{"Print 'ab' 2910,1807 o=0 c=000000 Arial 8.75",
                                      "Print 'cdef' 2820,2002 o=0 c=000000 Arial 8.75"}));
  const double x = surface.CurrentX, y = surface.CurrentY;
  graph.PrintGraphText("", 0, 0, 0);
  EXPECT_EQ(surface.CurrentX, x);
  EXPECT_EQ(surface.CurrentY, y);

  // Reversed x: the origin maps to the window's width; right-aligned text
  // starts half its width right of the point.
  graph.AutoAxes(0, 1, 0, 12.3, 0, 250, true);
  EXPECT_NEAR(graph.WorldToPictureX(graph.WindowWorld().X1), 9000, 1e-9);
  surface.calls.clear();
  surface.CurrentX = 3000;
  surface.CurrentY = 1000;
  graph.PrintGraphText("abcd", 2, 4, 0);
  EXPECT_EQ(surface.CallsStartingWith("Print")[0], "Print 'abcd' 3180,1000 o=0 c=000000 Arial 8.75");
}

TEST(ChartText, WideSurfaceClampFollowsTheWindow) {
  test::ScopedTestServices services;
  RecordingSurface surface(40000, 6000);
  clsMVCoordinateGraph graph;
  test::DrawWorkedGraph(graph, surface);
  EXPECT_TRUE(services.errors.errors.empty());
  EXPECT_EQ(graph.WindowWidth(), 40000);
  EXPECT_EQ(graph.WorldToPictureX(-1e9), -80000);
  EXPECT_EQ(graph.PlotRect().Right, 38000);
  // The last X label stands at the far right.
  EXPECT_FALSE(surface.CallsStartingWith("Print '14.0' ").empty());
}

TEST(ChartErrors, BadInputReachesTheHandlerWithItsLocation) {
  test::ScopedTestServices services;
  RecordingSurface surface(9000, 6000);
  {
    // A non-finite value in a series.
    clsMVCoordinateGraph graph;
    test::SetUpWindow(graph, surface, 0);
    test::DrawAxesFor(graph, 0, 10, 0, 10);
    graph.SetDataSeriesConfiguration(0, 1, 1, 0, 0, 0, 0);
    graph.SetLineData(0, {0, 5, 10}, {0, std::numeric_limits<double>::quiet_NaN(), 1}, 3);
    graph.PlotLine(0);
    ASSERT_EQ(services.errors.errors.size(), 1u);
    EXPECT_EQ(services.errors.errors[0].location, "plotting line  1");
  }
  services.errors.errors.clear();
  {
    // Margins that sum to 1.
    clsMVCoordinateGraph graph;
    int32_t mode = 0;
    graph.CreateGraph(&surface, mode);
    graph.SetPercentWindow(0, 0, 1, 1);
    graph.SetWin2PlotRatio(0.5, 0.05, 0.5, 0.1);
    graph.AutoAxes(0, 1, 0, 10, 0, 10, false);
    ASSERT_FALSE(services.errors.errors.empty());
    EXPECT_EQ(services.errors.errors[0].location, "plotting graph user defined axes");
    EXPECT_EQ(services.errors.errors[0].number, kErrDivisionByZero);
  }
  services.errors.errors.clear();
  {
    // A zero tick step: the error comes after the first axis line; going on
    // draws the rest without hanging.
    clsMVCoordinateGraph graph;
    test::SetUpWindow(graph, surface, 0);
    test::DrawAxesFor(graph, 0, 10, 0, 10);
    services.errors.fallback = 5;
    surface.calls.clear();
    graph.DrawAxes(0, 0);
    ASSERT_GE(services.errors.errors.size(), 2u);
    EXPECT_EQ(services.errors.errors[0].location, "plotting graph user defined axes");
    EXPECT_EQ(services.errors.errors[0].number, kErrDivisionByZero);
    EXPECT_FALSE(surface.CallsStartingWith("Line").empty());
  }
}

TEST(ChartSeries, ConfigurationDefaultsAndGrowth) {
  test::ScopedTestServices services;
  clsMVCoordinateGraph graph;
  EXPECT_EQ(graph.DataSeriesCount(), 5);
  EXPECT_EQ(graph.Series(1).MarkerStyle, 3);
  EXPECT_EQ(graph.Series(4).LineColor, 0xFF);
  EXPECT_EQ(graph.Series(0).AreaOpacity, 100);
  EXPECT_EQ(graph.Series(0).SeriesOn, 0);
  graph.SetLineStyle(7, 1, 0, 2, 5);
  EXPECT_EQ(graph.DataSeriesCount(), 8);
  EXPECT_EQ(graph.Series(6).LineWidth, 0);
  graph.SetLegendData(2, "", "", -1, 0);
  EXPECT_EQ(graph.GetLegendLabel(2), "Series 3");
  EXPECT_EQ(graph.Series(2).LegendFontName, GraphInterfaceFontName());
  EXPECT_EQ(graph.Series(2).LegendFontSize, 9);
  graph.SetMarkerStyle(1, 0, 0, 1, 0x123456, 1, 0, "", -1, -1);
  EXPECT_EQ(graph.Series(1).MarkerLabelFontColor, 0x123456);
  graph.SetLineLabelData(1, "x", 0, 0, 0, "", -1, -1);
  EXPECT_EQ(graph.Series(1).LineLabelFontColor, -1);
  const std::vector<std::string> labels = {"a", "b", "c", "d", "e"};
  graph.SetMarkerData(0, {1, 2, 3}, {1, 2, 3}, 3, &labels, 1);
  EXPECT_EQ(graph.MarkerLabel(0, 0), "");
  EXPECT_EQ(graph.MarkerLabel(0, 1), "a");
  EXPECT_EQ(graph.MarkerLabel(0, 2), "b");
  graph.SetLineData(0, {1, 2}, {1, 2}, 2);
  graph.SetLineData(0, {}, {}, 0);
  EXPECT_EQ(graph.Series(0).LinePointCount, 0);
  EXPECT_TRUE(graph.Series(0).LineX.empty());
  graph.ClearDataSeries(9);
  EXPECT_EQ(graph.DataSeriesCount(), 8);
  graph.ClearDataSeries(1);
  EXPECT_EQ(graph.Series(1).MarkerStyle, 0);
  EXPECT_EQ(graph.Series(1).LineColor, 0);
  // Too few points given: the data error reaches the handler with the series number.
  graph.SetLineData(3, {1}, {1}, 2);
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(services.errors.errors[0].location, "setting line data for series  4");
}

TEST(ChartSeries, DrawingLayerFallBack) {
  SetDrawingLayerAvailable(false);
  clsMVCoordinateGraph graph;
  SetDrawingLayerAvailable(true);
  RecordingSurface surface(9000, 6000);
  int32_t mode = 1;
  graph.CreateGraph(&surface, mode);
  EXPECT_EQ(mode, 0);
  EXPECT_TRUE(graph.GdipUnavailable());
}

class ChartSeriesDrawing : public ::testing::Test {
 protected:
  void SetUp() override { test::SetUpWindow(graph, surface, mode); }
  void Axes() {
    test::DrawAxesFor(graph, 0, 12.3, 0, 250);
    surface.calls.clear();
  }
  test::ScopedTestServices services;
  RecordingSurface surface{9000, 6000};
  clsMVCoordinateGraph graph;
  int32_t mode = 1;
};

TEST_F(ChartSeriesDrawing, DashesStartWithAGapAndEveryStyleEnds) {
  Axes();
  graph.SetDataSeriesConfiguration(0, 1, 1, 0, 0, 0, 0);
  graph.SetLineData(0, {0, 12}, {0, 0}, 2);  // 6171 twips along y 0
  for (int32_t style : {1, 2, 3, 4, 9}) {
    surface.calls.clear();
    graph.SetLineStyle(0, 1, style, 2, 0xFF);
    graph.PlotLine(0);
    const auto pieces = surface.CallsStartingWith("AA Line");
    const auto lines = surface.CallsStartingWith("AA Lines");
    if (style == 9) {
      EXPECT_EQ(lines.size(), 1u);  // no pattern of its own: solid
      continue;
    }
    ASSERT_FALSE(pieces.empty()) << style;
    // The first piece starts one dash unit (60 twips = 4 px) after the first point at x 90 px.
    EXPECT_EQ(pieces[0], "AA Line c=FFFF0000 w=2 94,360 " +
                             std::string(style == 2 ? "98" : style == 1 ? "106" : "118") + ",360");
    // The walk ends at the last point: the last piece ends at or before x 90 + 6171 / 15.
    const std::string& last = pieces.back();
    EXPECT_LE(std::stod(last.substr(last.rfind(' ') + 1)), 501.5) << style;
  }
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST_F(ChartSeriesDrawing, LineGatesAndStraightening) {
  Axes();
  graph.SetDataSeriesConfiguration(0, 1, -1, 0, 0, 1, 0);
  graph.SetLineStyle(0, 0, 0, 2, 0xFF);
  graph.SetLineData(0, {0, 1}, {0, 1}, 2);
  graph.SetLineLabelData(0, "label", 6, 100, 9, "", -1, -1);
  graph.PlotLine(0);
  EXPECT_TRUE(surface.CallsStartingWith("AA").empty());  // LineOn -1 draws no line
  EXPECT_TRUE(surface.CallsStartingWith("Print").empty());  // placement 9 prints nothing
  graph.SetDataSeriesConfiguration(0, 1, 1, 0, 0, 1, 0);
  graph.SetLineLabelData(0, "label", 6, 100, 0, "", -1, -1);
  graph.PlotLine(0);
  EXPECT_EQ(graph.Series(0).LineType, 1);  // two points: straight, and it stays
  EXPECT_EQ(surface.CallsStartingWith("AA Lines").size(), 1u);
  ASSERT_EQ(surface.CallsStartingWith("Print").size(), 1u);
  EXPECT_NE(surface.CallsStartingWith("Print")[0].find("c=0000FF"), std::string::npos);
  // Style 5 in this mode draws neither line nor label.
  surface.calls.clear();
  graph.SetLineStyle(0, 1, 5, 2, 0xFF);
  graph.PlotLine(0);
  EXPECT_TRUE(surface.calls.empty());
  // One point: no line, the label still.
  graph.SetLineData(0, {1}, {1}, 1);
  graph.PlotLine(0);
  EXPECT_EQ(surface.CallsStartingWith("Print").size(), 1u);
  EXPECT_TRUE(surface.CallsStartingWith("AA").empty());
}

TEST_F(ChartSeriesDrawing, EqualSplinePointsDrawNothing) {
  Axes();
  graph.SetDataSeriesConfiguration(0, 1, 1, 0, 0, 0, 0);
  graph.SetLineStyle(0, 0, 0, 2, 0xFF);
  graph.SetLineData(0, {1, 3, 5, 7}, {10, 40, 30, 80}, 4);
  graph.PlotLine(0);
  ASSERT_EQ(surface.CallsStartingWith("AA Lines").size(), 1u);
  const int32_t drawn = graph.Series(0).SplineLinePointCount;
  EXPECT_GT(drawn, 10);
  surface.calls.clear();
  graph.SetLineData(0, {2, 2, 2}, {5, 5, 5}, 3);
  graph.PlotLine(0);
  EXPECT_TRUE(surface.CallsStartingWith("AA").empty());
  EXPECT_EQ(graph.Series(0).SplineLinePointCount, drawn);  // kept as it was
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST_F(ChartSeriesDrawing, AreaFillsDownToZeroWithItsOpacity) {
  Axes();
  graph.SetDataSeriesConfiguration(0, 1, 0, 0, -1, 0, 0);
  graph.SetLineStyle(0, 1, 0, 2, 0x8B0000);
  graph.SetAreaData(0, {2, 4}, {100, 200}, 2);
  graph.PlotArea(0);
  // Filled with alpha 100 of the line colour, closed down to y 0 (360 px).
  const auto fills = surface.CallsStartingWith("AA FillPolygon");
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].substr(0, 37), "AA FillPolygon c=6400008B mode=1 n=4 ");
  EXPECT_NE(fills[0].find(",360 "), std::string::npos);
  // Plain mode: no area.
  int32_t plain = 0;
  graph.CreateGraph(&surface, plain);
  surface.calls.clear();
  graph.PlotArea(0);
  EXPECT_TRUE(surface.CallsStartingWith("AA").empty());
}

TEST_F(ChartSeriesDrawing, MarkersInBothModes) {
  Axes();
  graph.SetDataSeriesConfiguration(0, 1, 0, 1, 0, 0, 0);
  graph.SetMarkerStyle(0, 0, 0, 3, 0xFF, 1, 0, "", -1, 0x00FF00);
  graph.SetMarkerData(0, {0}, {0}, 1);
  graph.PlotMarker(0);
  EXPECT_TRUE(surface.calls.empty());  // a lone marker at (0, 0)
  const std::vector<std::string> labels = {"p", "q"};
  graph.SetMarkerData(0, {0, 4}, {0, 100}, 2, &labels);
  graph.PlotMarker(0);
  const auto polygons = surface.CallsStartingWith("AA Polygon");
  ASSERT_EQ(polygons.size(), 2u);
  // 120 twips wide (8 px), 2.4 px outline, centred on whole pixels.
  EXPECT_EQ(polygons[0], "AA Polygon c=FFFF0000 w=2.4 n=4 86,364 86,356 94,356 94,364");
  EXPECT_EQ(surface.CallsStartingWith("Print").size(), 2u);

  // Plain mode: the label colour outlines the later symbols.
  int32_t plain = 0;
  graph.CreateGraph(&surface, plain);
  Axes();
  graph.PlotMarker(0);
  const auto lines = surface.CallsStartingWith("Line");
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "Line 1290,5460 1290,5340 c=0000FF s=0 w=3");
  EXPECT_NE(lines[4].find("c=00FF00"), std::string::npos);

  // Gates: size 0, markers off, labels flag -1.
  for (auto change : std::vector<std::function<void()>>{
           [&] { graph.SetMarkerStyle(0, 0, 0, 0, 0xFF, 1, 0, "", -1, -1); },
           [&] { graph.SetDataSeriesConfiguration(0, 1, 0, 0, 0, 0, 0); }}) {
    graph.SetDataSeriesConfiguration(0, 1, 0, 1, 0, 0, 0);
    graph.SetMarkerStyle(0, 0, 0, 1, 0xFF, 1, 0, "", -1, -1);
    change();
    surface.calls.clear();
    graph.PlotMarker(0);
    EXPECT_TRUE(surface.calls.empty());
  }
  graph.SetMarkerStyle(0, 0, 5, 1, 0xFF, 1, 0, "", -1, -1);
  graph.SetDataSeriesConfiguration(0, 1, 0, 1, 0, 0, 0);
  surface.calls.clear();
  graph.PlotMarker(0);
  EXPECT_TRUE(surface.CallsStartingWith("Line").empty());  // draw style 5: labels only
  EXPECT_EQ(surface.CallsStartingWith("Print").size(), 2u);
}

TEST_F(ChartSeriesDrawing, LegendBoxRowsAndShortening) {
  Axes();
  graph.SetGraphConfiguration(1, 1);
  for (int16_t i = 0; i < 3; ++i) {
    graph.SetDataSeriesConfiguration(i, 1, 1, 1, 0, 0, 1);
    graph.SetLegendData(i, i == 1 ? "A rather long legend label that cannot fit" : "Series", "",
                        -1, 0);
  }
  double span = -1;
  graph.PlotLegend(span);
  EXPECT_DOUBLE_EQ(span, 14);
  // T = 5700 (the plot's top, measured up from the window's bottom).
  const auto boxes = surface.CallsStartingWith("FilledBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "FilledBox 1638,1320 4518,555 c=FFFFFF");  // heights T - 1020 and T - 255
  auto texts = PrintedTexts(surface);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], "Series");
  EXPECT_EQ(texts[1].substr(texts[1].size() - 3), "...");
  EXPECT_LE(90.0 * double(texts[1].size()), 0.30 * 14 * 514.2857142857143);
  // A label of two-byte characters is cut between characters.
  std::string umlauts;
  for (int i = 0; i < 12; ++i) umlauts += "\xC3\xA4\xC3\xB6";  // 24 characters, 48 bytes
  graph.SetLegendData(1, umlauts, "", -1, 0);
  surface.calls.clear();
  graph.PlotLegend(span);
  texts = PrintedTexts(surface);
  EXPECT_EQ(texts[1], umlauts.substr(0, 20) + "...");  // whole characters only
  // Rows centred 127.5, 382.5 and 637.5 below the box's top.
  const auto prints = surface.CallsStartingWith("Print");
  EXPECT_NE(prints[0].find(",586.5 "), std::string::npos) << prints[0];  // 682.5 - 96
  EXPECT_NE(prints[2].find(",1096.5 "), std::string::npos) << prints[2];

  // Disabled: nothing, and the span stays.
  graph.SetGraphConfiguration(0, 1);
  surface.calls.clear();
  span = -1;
  graph.PlotLegend(span);
  EXPECT_EQ(span, -1);
  EXPECT_TRUE(surface.calls.empty());
}

TEST_F(ChartSeriesDrawing, LegendOrderAndNarrowBoxes) {
  Axes();
  for (int16_t i = 0; i < 3; ++i) {
    graph.SetDataSeriesConfiguration(i, 1, 1, 1, 0, 0, 1);
    graph.SetLegendData(i, "S" + std::to_string(i), "", -1, 0);
  }
  // Bottom positions: the first series still in the top row, drawn last.
  graph.SetGraphConfiguration(1, 3);
  double span = 0;
  graph.PlotLegend(span);
  EXPECT_EQ(PrintedTexts(surface), (std::vector<std::string>{"S2", "S1", "S0"}));
  const auto prints = surface.CallsStartingWith("Print");
  EXPECT_LT(std::stod(prints[2].substr(prints[2].find(',') + 1)),
            std::stod(prints[0].substr(prints[0].find(',') + 1)));
  // A position outside 0 to 4: no box, no entries.
  surface.calls.clear();
  graph.SetGraphConfiguration(1, 7);
  graph.PlotLegend(span);
  EXPECT_TRUE(surface.CallsStartingWith("Print").empty());
  EXPECT_TRUE(surface.CallsStartingWith("FilledBox").empty());

  // A plot so narrow that only the suffix fits, then not even that.
  for (auto [width, expected] : std::vector<std::pair<double, std::string>>{{3000, "Tota...]"}, {1700, "...]"},
                                                                           {1400, ""}}) {
    RecordingSurface narrow(width, 6000);
    clsMVCoordinateGraph small;
    test::SetUpWindow(small, narrow);
    test::DrawAxesFor(small, 0, 12.3, 0, 250);
    small.SetDataSeriesConfiguration(0, 1, 1, 1, 0, 0, 1);
    small.SetLegendData(0, "Total resistance", "", -1, 0);
    small.SetGraphConfiguration(1, 0);
    narrow.calls.clear();
    small.PlotLegend(span);
    const auto texts = PrintedTexts(narrow);
    EXPECT_EQ(texts.empty() ? "" : texts[0], expected) << width;
  }
}

TEST_F(ChartSeriesDrawing, TitleOutsideThePositionsRestoresTheFont) {
  Axes();
  surface.FontName = "Kept";
  surface.FontSize = 11;
  graph.TitleGraph("Nowhere", 5, "Other", 20, 0xFF, true);
  EXPECT_TRUE(surface.CallsStartingWith("Print").empty());
  EXPECT_EQ(surface.FontName, "Kept");
  EXPECT_EQ(surface.FontSize, 11);
  EXPECT_FALSE(surface.FontBold);
  EXPECT_EQ(surface.ForeColor, 0);
  // Position 3 centres above the plot like position 2 below it.
  graph.TitleGraph("Above", 3, "", -1, 0, false);
  const auto prints = surface.CallsStartingWith("Print 'Above'");
  ASSERT_EQ(prints.size(), 1u);
  EXPECT_EQ(prints[0].substr(0, 20), "Print 'Above' 4725,1");
}

TEST_F(ChartSeriesDrawing, MarkerLabelOutsideThePlacementsSetsFontAndPoint) {
  Axes();
  graph.SetDataSeriesConfiguration(0, 1, 0, 1, 0, 0, 0);
  graph.SetMarkerStyle(0, -1, 0, 1, 0xFF, 1, 8, "Label font", 12, 0x00FF00);
  const std::vector<std::string> labels = {"a"};
  graph.SetMarkerData(0, {0}, {0}, 1, &labels);
  graph.PlotMarker(0);
  // No shape: the lone point at (0, 0) still gets its label step; code 8 prints nothing.
  EXPECT_TRUE(surface.CallsStartingWith("Print").empty());
  EXPECT_EQ(surface.FontName, "Label font");
  EXPECT_EQ(surface.ForeColor, 0x00FF00);
  EXPECT_EQ(surface.CurrentX, 1350);
  EXPECT_EQ(surface.CurrentY, 5400);
}

}  // namespace
}  // namespace varnel
