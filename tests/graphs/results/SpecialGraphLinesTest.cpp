// The special graphs of the Multiple graph's presets, on the ship calculated
// by both predictions and on results filled by the tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ResultsGraphFixtures.h"
#include "graphs/GraphFixtures.h"

namespace varnel {
namespace {

using test::ResultsGraphFixture;

bool Printed(const RecordingSurface& surface, const std::string& text) {
  const auto texts = test::PrintedTexts(surface);
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Series 1 to 4 from the slots, emptied by a special graph.
void ExpectEmptySeries(const clsMVCoordinateGraph& graph, int16_t from) {
  for (int16_t s = from; s < graph.DataSeriesCount(); ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(graph.Series(s).LinePointCount, 0);
    EXPECT_EQ(graph.Series(s).MarkerPointCount, 0);
  }
}

class CalculatedShipGraphs : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    test::ScopedTestServices services;
    ship_ = new ProjectObjects(test::MakeCalculatedShip());
  }
  static void TearDownTestSuite() {
    delete ship_;
    ship_ = nullptr;
  }
  // A fresh graph over the calculated ship, the propulsion Multiple graph at `preset`.
  std::unique_ptr<ResultsGraphFixture> Draw(int16_t preset, int16_t x, int16_t y) {
    auto f = std::make_unique<ResultsGraphFixture>(*ship_);
    f->UseMultipleGraph(1, preset, x, y);
    EXPECT_EQ(PlotPropulsionResultsGraph(f->context, f->surface, x, y, false, false), 1);
    return f;
  }
  static ProjectObjects* ship_;
};
ProjectObjects* CalculatedShipGraphs::ship_ = nullptr;

TEST_F(CalculatedShipGraphs, EngineLoadShowsTheEngineCurvesAndSpeedLabels) {
  auto f = Draw(5, 8, 9);
  const clsMVCoordinateGraph& g = f->graph;
  const clsMVSpeedPerformance& r = *ship_->speedPerformance;
  EXPECT_EQ(g.IsLegendEnabled(), 1);
  EXPECT_EQ(g.GetLegendPosition(), 1);
  EXPECT_EQ(g.GetLegendLabel(0), "Cargo ship.mvvl");
  EXPECT_EQ(g.Series(0).MarkerStyle, 0);
  EXPECT_EQ(g.Series(0).MarkerLabelsOn, 1);
  for (int16_t i = 0; i < r.count(); ++i) EXPECT_EQ(g.MarkerLabel(0, i), r.SpeedFormatted(i));
  EXPECT_EQ(g.Series(1).LineX, (std::vector<double>{50, 80, 110, 140}));
  EXPECT_EQ(g.Series(1).LineY, (std::vector<double>{2000, 9000, 19000, 30000}));
  EXPECT_EQ(g.GetLegendLabel(1), "Slow speed diesel.engn");
  EXPECT_EQ(g.Series(1).LineType, 1);
  EXPECT_EQ(g.GetLegendLabel(2), "Less parasitic");
  EXPECT_EQ(g.Series(2).LineDrawStyle, 1);
  EXPECT_EQ(g.Series(2).LineY, (std::vector<double>{0, 6000, 16000, 27000}));  // never below 0
  EXPECT_TRUE(Printed(f->surface, "Less parasitic"));
}

TEST_F(CalculatedShipGraphs, TowpullHidesTheProjectCurveAndTitlesBothForces) {
  auto f = Draw(6, 0, 15);
  const clsMVCoordinateGraph& g = f->graph;
  const clsMVSpeedPerformance& r = *ship_->speedPerformance;
  EXPECT_TRUE(Printed(f->surface, "RTOTAL & DELTHR[lbf]"));
  EXPECT_EQ(g.Series(0).SeriesOn, 0);
  EXPECT_EQ(g.Series(1).LineY[2], r.TotalDeliveredThrust(2));
  EXPECT_EQ(g.Series(2).LineY[2], r.DragTotal(2));
  EXPECT_EQ(g.Series(2).LineColor, kGraphBrickRed);
  EXPECT_EQ(g.Series(1).LineLabel, "DELTHR");
  EXPECT_EQ(g.Series(1).LineLabelX, r.Speed(0));
  EXPECT_EQ(g.Series(2).LineLabelPosition, 2);
}

TEST_F(CalculatedShipGraphs, ConfidenceOfBrakePowerAddsNothing) {
  auto f = Draw(7, 0, 22);
  ExpectEmptySeries(f->graph, 1);
}

TEST_F(CalculatedShipGraphs, PropellerCoefficientsReplaceTheProjectCurve) {
  for (bool ktnHidden : {false, true}) {
    SCOPED_TRACE(ktnHidden);
    auto f = std::make_unique<ResultsGraphFixture>(*ship_);
    f->table.Column(37).LetHidden(ktnHidden);
    f->UseMultipleGraph(1, 9, 34, 35);
    ASSERT_EQ(PlotPropulsionResultsGraph(f->context, f->surface, 34, 35, false, false), 1);
    const clsMVCoordinateGraph& g = f->graph;
    const clsMVSpeedPerformance& r = *ship_->speedPerformance;
    EXPECT_TRUE(Printed(f->surface, "Propeller coefficients [sub-cav; oblique=" +
                                        ship_->propellerSeries->ObliqueAngleCorrEnabledLabel(
                                            ship_->propellerSeries->ObliqueAngleCorrEnabled()) +
                                        "]"));
    std::vector<double> J, KT, KQ, KTN, efficiency;
    int16_t m = 0;
    CalcPropellerCoefficientCurves(*ship_, J, KT, KQ, KTN, efficiency, m);
    ASSERT_GT(m, 3);
    EXPECT_EQ(g.Series(0).LineX, J);
    EXPECT_EQ(g.Series(0).LineY, KT);
    EXPECT_DOUBLE_EQ(g.Series(1).LineY[1], 10 * KQ[1]);
    EXPECT_DOUBLE_EQ(g.Series(1).MarkerY[2], 10 * r.CoefPropulsorKQ(2));
    EXPECT_EQ(g.Series(2).LineY, efficiency);
    EXPECT_EQ(g.Series(0).MarkerX[3], r.CoefPropulsorJ(3));
    EXPECT_EQ(g.MarkerLabel(0, r.DesignSpeedIndex()), "[Project]");
    EXPECT_EQ(g.Series(1).LineLabel, "10*KQ");
    EXPECT_EQ(g.Series(2).LineLabel, "EFFO");
    EXPECT_EQ(g.Series(3).LinePointCount, ktnHidden ? 0 : m);
    EXPECT_EQ(g.Series(3).MarkerPointCount, ktnHidden ? 0 : r.count());
    EXPECT_FALSE(Printed(f->surface, "Cargo ship.mvvl"));  // no legend with this preset
  }
}

TEST_F(CalculatedShipGraphs, PitchMapLabelsFivePitchRatiosAndTheSpeeds) {
  auto f = Draw(10, 8, 9);
  const clsMVCoordinateGraph& g = f->graph;
  const clsMVSpeedPerformance& r = *ship_->speedPerformance;
  const int16_t n = r.count();
  EXPECT_EQ(g.GetLegendLabel(1), "Slow speed diesel.engn");
  EXPECT_EQ(g.GetLegendLabel(2), "Less parasitic");
  const char* texts[] = {"0.6", "0.8", "1.0", "1.2", "1.4P/D"};
  for (int16_t k = 0; k < 5; ++k) {
    SCOPED_TRACE(texts[k]);
    const int16_t s = int16_t(3 + k);
    EXPECT_EQ(g.GetLegendLabel(s), texts[k]);
    EXPECT_EQ(g.MarkerLabel(s, int16_t(n - 1)), texts[k]);
    EXPECT_EQ(g.Series(s).LinePointCount, n);
  }
  // More pitch, less RPM for the same power at a speed.
  EXPECT_GT(g.Series(3).LineX[2], g.Series(7).LineX[2]);
  for (int16_t j = 0; j < n; ++j) {
    const int16_t s = int16_t(8 + j);
    EXPECT_EQ(g.Series(s).LinePointCount, 5);
    EXPECT_EQ(g.MarkerLabel(s, 0), r.SpeedFormatted(j) + (j == 0 ? " kt" : ""));
    EXPECT_EQ(g.Series(s).LineX[0], g.Series(3).LineX[size_t(j)]);
  }
  EXPECT_EQ(g.DataSeriesCount(), 8 + n);
  EXPECT_EQ(g.IsLegendEnabled(), 0);
  EXPECT_EQ(ship_->propeller->PitchMean(), 20);
}

TEST_F(CalculatedShipGraphs, EfficiencyConfidenceFollowsTheThrustLoading) {
  auto f = Draw(8, 0, 12);
  const clsMVCoordinateGraph& g = f->graph;
  const clsMVSpeedPerformance& r = *ship_->speedPerformance;
  EXPECT_TRUE(Printed(f->surface, "Propulsor Efficiency"));
  EXPECT_EQ(g.GetLegendLabel(0), "EFFO");
  EXPECT_EQ(g.MarkerLabel(0, 0), "EFFO");
  ASSERT_EQ(g.Series(2).LinePointCount, r.count());
  const double cth = r.CoefPropulsorCTH(1);
  EXPECT_DOUBLE_EQ(g.Series(2).LineY[1], 2 / (1 + std::sqrt(1 + cth)));
  EXPECT_EQ(g.GetLegendLabel(1), "Best practice");
  EXPECT_EQ(g.MarkerLabel(2, 0), "Ideal efficiency");
}

TEST_F(CalculatedShipGraphs, AWaterjetAddsNothingToAnyPreset) {
  ProjectObjects waterjet = *ship_;
  waterjet.propulsion = ship_->propulsion->CopyClass();
  waterjet.propulsion->LetPropulsorCalcType(clsMVPropulsion::kWaterjetData);
  for (int16_t preset = 5; preset <= 10; ++preset) {
    SCOPED_TRACE(preset);
    ResultsGraphFixture f(waterjet);
    f.UseMultipleGraph(1, preset, 0, 9);
    ASSERT_EQ(PlotPropulsionResultsGraph(f.context, f.surface, 0, 9, false, false), 1);
    EXPECT_EQ(f.graph.DataSeriesCount(), 5);
    EXPECT_EQ(f.graph.GetLegendLabel(0), "Cargo ship.mvvl");
  }
}

struct Preset {
  int16_t index, x, y;
};
// The propeller presets with the codes the options window gives them.
const Preset kPropellerPresets[] = {{0, 8, 9},  {1, 0, 12}, {2, 0, 20}, {3, 0, 9},
                                    {4, 0, 8},  {5, 8, 9},  {6, 0, 15}, {7, 0, 22},
                                    {8, 0, 12}, {9, 34, 35}, {10, 8, 9}};

[[nodiscard]] testing::AssertionResult DrawPreset(ResultsGraphFixture& f, GraphSurface& surface,
                                                 const Preset& preset) {
  f.UseMultipleGraph(1, preset.index, preset.x, preset.y);
  const int32_t plotted = PlotPropulsionResultsGraph(f.context, surface, preset.x, preset.y, false, false);
  if (plotted == 1) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "preset " << preset.index << " plotted " << plotted;
}

// A preset drawn after the pitch map or the engine load draws the picture it
// draws on a graph of its own (with the same legend switch): nothing of the
// earlier preset's series, labels or legend entries stays.
TEST_F(CalculatedShipGraphs, APresetKeepsNothingOfAnEarlierOne) {
  for (const Preset& earlier : {kPropellerPresets[10], kPropellerPresets[5]}) {
    for (const Preset& later : kPropellerPresets) {
      SCOPED_TRACE(testing::Message() << "preset " << later.index << " after " << earlier.index);
      ResultsGraphFixture f(*ship_);
      ASSERT_TRUE(DrawPreset(f, f.surface, earlier));
      RecordingSurface afterwards(9000, 6000);
      ASSERT_TRUE(DrawPreset(f, afterwards, later));

      ResultsGraphFixture alone(*ship_);
      alone.graph.SetGraphConfiguration(f.graph.IsLegendEnabled(), f.graph.GetLegendPosition());
      RecordingSurface own(9000, 6000);
      ASSERT_TRUE(DrawPreset(alone, own, later));
      EXPECT_EQ(afterwards.calls, own.calls);
      EXPECT_EQ(test::PrintedTexts(afterwards), test::PrintedTexts(own));

      const clsMVCoordinateGraph& g = f.graph;
      for (int16_t s = 0; s < g.DataSeriesCount(); ++s) {
        const bool ownSeries = s < alone.graph.DataSeriesCount();
        EXPECT_EQ(g.Series(s).LinePointCount, ownSeries ? alone.graph.Series(s).LinePointCount : 0) << s;
        EXPECT_EQ(g.Series(s).MarkerPointCount, ownSeries ? alone.graph.Series(s).MarkerPointCount : 0) << s;
        EXPECT_EQ(g.GetLegendLabel(s), ownSeries ? alone.graph.GetLegendLabel(s) : "") << s;
      }
      for (int16_t i = 0; i < g.Series(0).MarkerPointCount; ++i)
        EXPECT_EQ(g.MarkerLabel(0, i), alone.graph.MarkerLabel(0, i)) << i;
      EXPECT_EQ(g.Series(0).LineLabel, alone.graph.Series(0).LineLabel);
      EXPECT_TRUE(f.services.errors.errors.empty());
    }
  }
}

// The compare files stay with the ordinary presets: a special preset draws
// over their slots, the next ordinary preset shows them again with the
// legend texts of the options window, and nothing of the pitch map.
TEST_F(CalculatedShipGraphs, AnOrdinaryPresetAfterThePitchMapShowsTheCompareFiles) {
  ResultsGraphFixture f(*ship_);
  CustomGraphSlotSettings& slots = f.state.ActiveGraphSlots;
  slots.CompareFilesOn = 1;
  slots.SlotOn = {1, 1, 1, 0, 0};
  slots.SlotLineOn = {1, 1, 1, 0, 0};
  slots.SlotMarkersOn = {1, 1, 0, 0, 0};
  const std::vector<double> speeds{10, 12, 14, 16}, sister{3000, 5000, 8000, 12000},
      older{3500, 6000, 9500, 14000};
  SetCompareSlotPoints(f.state, f.graph, 1, 1, speeds, sister, 4);
  SetCompareSlotLegend(f.state, f.graph, 1, 1, "Sister ship.mvvl");
  SetCompareSlotPoints(f.state, f.graph, 1, 2, speeds, older, 4);
  SetCompareSlotLegend(f.state, f.graph, 1, 2, "Older hull.vl5");
  ASSERT_TRUE(DrawPreset(f, f.surface, kPropellerPresets[10]));
  ASSERT_GT(f.graph.DataSeriesCount(), 5);
  EXPECT_NE(f.graph.GetLegendLabel(1), "Sister ship.mvvl");  // the pitch map drew over it

  f.graph.SetGraphConfiguration(1, 0);  // the legend switched on again
  RecordingSurface speedPower(9000, 6000);
  ASSERT_TRUE(DrawPreset(f, speedPower, kPropellerPresets[3]));
  const clsMVCoordinateGraph& g = f.graph;
  EXPECT_EQ(g.Series(1).LineY, sister);
  EXPECT_EQ(g.Series(1).MarkerX, speeds);
  EXPECT_EQ(g.Series(1).SeriesOn, 1);
  EXPECT_EQ(g.Series(2).LineY, older);
  EXPECT_EQ(g.GetLegendLabel(1), "Sister ship.mvvl");
  EXPECT_EQ(g.GetLegendLabel(2), "Older hull.vl5");
  EXPECT_EQ(g.Series(3).LinePointCount, 0);
  for (int16_t s = 5; s < g.DataSeriesCount(); ++s) EXPECT_EQ(g.Series(s).SeriesOn, 0) << s;
  EXPECT_TRUE(Printed(speedPower, "Sister ship.mvvl"));
  EXPECT_TRUE(Printed(speedPower, "Older hull.vl5"));
  for (const char* pitchMap : {"0.6", "1.4P/D", "Slow speed diesel.engn", "Less parasitic"})
    EXPECT_FALSE(Printed(speedPower, pitchMap)) << pitchMap;
  for (int16_t i = 0; i < ship_->speedPerformance->count(); ++i)
    EXPECT_FALSE(Printed(speedPower, ship_->speedPerformance->SpeedFormatted(i))) << i;
}

// Results of one speed point per thrust loading, for the confidence graph.
void FillThrustLoadings(clsMVSpeedPerformance& r, const std::vector<double>& loadings) {
  r.LetCount(int16_t(loadings.size()));
  for (int16_t i = 0; i < r.count(); ++i) {
    r.LetSpeed(10 + i, i);
    r.LetDragBareHull(1, i);  // a speed with its drags
    r.LetDragTotal(1, i);
    r.LetPowerBrakePerProp(100, i);  // and an operating point computed there
    r.LetCoefPropulsorCTH(loadings[size_t(i)], i);
  }
}

TEST(EfficiencyConfidence, BestPracticeAndIdealEfficiencyByPropellerKind) {
  struct {
    double loading;
    int32_t series, propellerType;
    double best, ideal;  // NaN: no point
    int32_t calcType = 0;
  } const cases[] = {
      {1, 0, 0, 0.676258, 0.828427},
      {1, 3, 0, 0.717189, 0.828427},     // a ducted Kaplan series
      {1, 7, 0, 0.717189, 0.828427},
      {2, 0, 2, 0.676258, 0.828427},     // contra-rotating: the loading is halved
      {2, 0, 2, 0.589354, 0.732051, 2},  // KT-KQ data: one propeller whatever type is kept
      {0, 0, 0, NAN, NAN},
      {-0.5, 0, 0, NAN, NAN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.loading << " series " << c.series << " type "
                                    << c.calcType);
    ResultsGraphFixture f;
    f.p.propulsion->LetPropulsorCalcType(c.calcType);
    f.p.propellerSeries->LetSeries(c.series);
    f.p.propeller->LetPropellerType(c.propellerType);
    FillThrustLoadings(*f.p.speedPerformance, {c.loading});
    f.UseMultipleGraph(1, 8, 0, 12);
    ASSERT_EQ(PlotPropulsionResultsGraph(f.context, f.surface, 0, 12, false, false), 1);
    EXPECT_TRUE(f.services.errors.errors.empty());
    const DataSeries& best = f.graph.Series(1);
    const DataSeries& ideal = f.graph.Series(2);
    if (std::isnan(c.best)) {
      EXPECT_EQ(best.LinePointCount, 0);
      EXPECT_EQ(ideal.MarkerPointCount, 0);
      continue;
    }
    ASSERT_EQ(best.LinePointCount, 1);
    EXPECT_NEAR(best.LineY[0], c.best, 1e-6);
    EXPECT_NEAR(ideal.LineY[0], c.ideal, 1e-6);
    EXPECT_EQ(best.LineType, 1);
    EXPECT_EQ(best.LineDrawStyle, 1);
    EXPECT_EQ(best.MarkerStyle, 3);
  }
}

TEST(PropellerCoefficientGraph, OperatingPointEfficiencyAndWithoutCurves) {
  ResultsGraphFixture f;  // no propeller: no curve can be formed
  clsMVSpeedPerformance& r = *f.p.speedPerformance;
  r.LetCount(2);
  r.LetSpeed(10, 0);
  r.LetSpeed(12, 1);
  // Speeds with their drags and an operating point computed there.
  for (int16_t i = 0; i < 2; ++i) r.LetDragBareHull(1, i), r.LetDragTotal(1, i), r.LetPowerBrakePerProp(100, i);
  r.LetCoefPropulsorJ(0.8, 0);
  r.LetCoefPropulsorKT(0.2, 0);
  r.LetCoefPropulsorKQ(0.03, 0);
  r.LetCoefPropulsorJ(0.9, 1);
  r.LetDesignSpeedIndex(5);
  f.UseMultipleGraph(1, 9, 34, 35);
  ASSERT_EQ(PlotPropulsionResultsGraph(f.context, f.surface, 34, 35, false, false), 1);
  EXPECT_TRUE(f.services.errors.errors.empty());
  const clsMVCoordinateGraph& g = f.graph;
  EXPECT_NEAR(g.Series(2).MarkerY[0], 0.8488, 1e-4);
  EXPECT_EQ(g.Series(2).MarkerY[1], 0);  // KQ 0
  EXPECT_DOUBLE_EQ(g.Series(1).MarkerY[0], 0.3);
  for (int16_t s = 0; s < 4; ++s) {
    EXPECT_EQ(g.Series(s).LinePointCount, 0);
    EXPECT_EQ(g.Series(s).LineLabelOn, 0);
    EXPECT_EQ(g.Series(s).MarkerPointCount, 2);
  }
  EXPECT_EQ(g.MarkerLabel(0, 0), "");
  EXPECT_EQ(g.MarkerLabel(0, 1), "[Project]");  // an index past the speeds names the last
}

TEST(Ittc78Coefficients, LinesAgainstTheReynoldsNumber) {
  ResultsGraphFixture f;
  clsMVSpeedPerformance& r = *f.p.speedPerformance;
  r.LetCount(2);
  for (int16_t i = 0; i < 2; ++i) {
    r.LetSpeed(10 + i, i);
    r.LetCoefReynoldsLength(1e9 * (i + 1), i);
    r.LetCoefDragBareHull(0.003 - 0.0001 * i, i);
    r.LetCoefDragBareHullFriction(0.0015, i);
    r.LetCoefDragBareHullViscous(0.0018, i);
  }
  f.UseMultipleGraph(0, 5, 4, 10);
  ASSERT_EQ(PlotResistanceResultsGraph(f.context, f.surface, 4, 10, false, false), 1);
  const clsMVCoordinateGraph& g = f.graph;
  EXPECT_EQ(g.GetLegendLabel(0), "CT");
  EXPECT_EQ(g.Series(0).LineLabelX, 1e9);
  EXPECT_EQ(g.Series(0).LineLabelY, 0.003);
  EXPECT_EQ(g.Series(0).MarkersOn, 0);
  EXPECT_EQ(g.Series(1).LineX, (std::vector<double>{1e9, 2e9}));
  EXPECT_EQ(g.Series(1).LineY, (std::vector<double>{0.0015, 0.0015}));
  EXPECT_EQ(g.Series(1).LineDrawStyle, 2);
  EXPECT_EQ(g.Series(2).LineDrawStyle, 1);
  EXPECT_EQ(g.Series(2).LineColor, kGraphGreen);
  EXPECT_EQ(g.GetLegendLabel(2), "CV");
  ExpectEmptySeries(g, 3);

  // With no speed point the compare-file series are emptied and nothing added.
  ResultsGraphFixture empty;
  empty.UseMultipleGraph(0, 5, 4, 10);
  std::vector<double> x{1}, y{2};
  empty.graph.SetLineData(3, x, y, 1);
  std::string title = "Y";
  SetMultiplePlotLines(empty.context, "X", title, false);
  ExpectEmptySeries(empty.graph, 1);
}

TEST(SpecialGraphs, TheSingleGraphOrAnOrdinaryPresetOnlyNamesTheProject) {
  for (int32_t kind : {0, 1}) {
    ResultsGraphFixture f;
    f.UseMultipleGraph(0, 2, 0, 21);
    f.state.GraphKind[0] = kind;
    std::vector<double> x{1}, y{2};
    f.graph.SetLineData(2, x, y, 1);
    std::string title = "Y";
    SetMultiplePlotLines(f.context, "X", title, false);
    EXPECT_EQ(f.graph.GetLegendLabel(0), "Ship.mvvl");
    EXPECT_EQ(f.graph.Series(2).LinePointCount, 1);  // compare-file series kept
    EXPECT_EQ(title, "Y");
  }
}

}  // namespace
}  // namespace varnel
