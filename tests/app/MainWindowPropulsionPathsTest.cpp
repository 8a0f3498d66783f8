// Propulsion Calculate of the main window on the paths a propeller takes
// beyond the plain fixed-pitch one: a cupped propeller's blade loading, a
// contra-rotating pair without a rudder behind it, the user's KT-KQ data
// kept with a contra-rotating type, a blade count of 0, and the pitch map
// of a controllable-pitch propeller and of KT-KQ data. The numbers are
// formed here from the published formulas and the series polynomials.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include <cmath>
#include <string>

#include "CoastalShipFixture.h"
#include "ProgramWindowFixture.h"
#include "dataobjects/clsMVWaterProperties.h"
#include "graphs/RecordingSurface.h"
#include "graphs/results/ProjectGraphsHolder.h"
#include "graphs/results/modGraphs.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVSpeedPerformance.h"
#include "prediction/BestPropellerAtDiameter.h"
#include "prediction/modMVPropellerSeries.h"

namespace varnel {
namespace {

constexpr double kGravity = 32.174;  // ft/s2
constexpr double kPropellersPerHull = 2;
constexpr double kAreaRatio = 0.75;
constexpr int16_t kBlades = 5;
constexpr double kGearRatio = 4;

// The user's KT-KQ points: straight lines in J, which the spline through
// them (and its extension) follows exactly.
double UserKT(double J) { return 0.5 - 0.45 * J; }
double UserKQ(double J) { return 0.075 - 0.05 * J; }
const char* const kUserKTKQBlock =
    "\"KTKQData\": {\n"
    "\t\t\"Description\": \"Straight lines\",\n"
    "\t\t\"BladeCount\": 5,\n"
    "\t\t\"PitchRatio\": 0.95,\n"
    "\t\t\"ExpAreaRatio\": 0.75,\n"
    "\t\t\"J\": [0.3,0.4,0.5,0.6,0.7,0.8,0.9],\n"
    "\t\t\"KT\": [0.365,0.32,0.275,0.23,0.185,0.14,0.095],\n"
    "\t\t\"KQ\": [0.06,0.055,0.05,0.045,0.04,0.035,0.03]\n"
    "\t},\n"
    "\t\"PropellerSeries\": {";

const test::TextChanges kUserKTKQWithContraRotatingType = {
    {"\"PropulsorCalcType\": \"PropellerSeries\"", "\"PropulsorCalcType\": \"KTKQData\""},
    {"\"KTKQFileIndex\": \"None defined\"", "\"KTKQFileIndex\": \"User defined\""},
    {"\"PropellerType\": \"FPP\"", "\"PropellerType\": \"CRPSimple\""},
    {"\"PropellerSeries\": {", kUserKTKQBlock}};

// Burrill's percentage of back cavitation at cavitation number sigma and
// thrust loading tau.
double BackCavitationPercent(double sigma, double tau) {
  const double x = std::pow(0.87, 1 / sigma) * std::cbrt(sigma) / tau;
  if (x < 0.905) return 100;
  if (x > 4.16) return 2;
  return 87.27 / (x * x) + 1.231 * x - 8.16;
}

class MainWindowPropulsionPaths : public test::ProgramWindowTest {
 protected:
  // The fixture with `changes`, opened and calculated in propulsion mode.
  void CalculateFixtureWith(const test::TextChanges& changes) {
    const std::string path = Path("coastal" + std::to_string(++projects_) + ".mvvl");
    ASSERT_NO_FATAL_FAILURE(test::WriteFixtureWith(path, changes));
    OpenProject(path);
    services.messages.warnings.clear();
    window->mnuViewPropulsion->trigger();
    Calculate();
  }
  void ExpectNoWarning() const {
    ASSERT_TRUE(services.messages.warnings.empty()) << services.messages.warnings[0].message;
  }
  const clsMVSpeedPerformance& Speeds() const { return *life.Objects().speedPerformance; }
  // The thrust each propeller delivers at row i (lbf): the total drag over
  // the thrust deduction, shared by the two propellers.
  double Thrust(int16_t i) const {
    return Speeds().DragTotal(i, 0) / ((1 - Speeds().ThrustDeduction(i)) * kPropellersPerHull);
  }
  double Diameter() const { return life.Objects().propeller->Diameter(0); }
  double Density() const { return life.Objects().waterProperties->Density(0); }
  double DiscArea() const { return Pi() * Diameter() * Diameter() / 4; }
  // The texts the custom graph prints when drawn again as the window draws it.
  std::string PrintedTexts(clsMVCoordinateGraph& graph) {
    RecordingSurface surface{9000, 6000};
    GridHeadingSource headings(*window->ModePropulsion().ResultsTable());
    ResultsGraphContext context{.objects = life.Objects(), .state = graphState, .graph = graph,
                                .mode = 1, .headings = &headings};
    const GraphSelection& selection = graphState.MultipleGraphSelection[1];
    PlotPropulsionResultsGraph(context, surface, selection.XCode, selection.YCode, false, true);
    std::string texts;
    for (const std::string& call : surface.calls) texts += call + "\n";
    return texts;
  }

  int projects_ = 0;
};

// A cup of 0.019 m: the blades carry the thrust the cupped propeller
// delivers, in the mean blade pressure, Keller's area ratio and the back
// cavitation (whose thrust loading is that of the delivered thrust).
TEST_F(MainWindowPropulsionPaths, ACuppedPropellerLoadsItsBladesWithTheThrustItDelivers) {
  CalculateFixtureWith({{"\"CupDrop\": 0,", "\"CupDrop\": 0.019,"}});
  ExpectNoWarning();
  const clsMVSpeedPerformance& s = Speeds();
  ASSERT_EQ(s.count(), 5);
  const double D = Diameter(), rho = Density();
  const double h = life.Objects().propeller->HubImmersion(0);
  const double p0 = rho * kGravity * h / 144 + 14.45;
  const double projected =
      CalcProjectedAreaRatio(kBlades, kAreaRatio, D, life.Objects().propeller->PitchMean(0));
  for (int16_t i = 0; i < s.count(); ++i) {
    SCOPED_TRACE(i);
    const double T = Thrust(i), J = s.CoefPropulsorJ(i);
    EXPECT_NEAR(s.MeanBladePressure(i, 0), T / (144 * kAreaRatio * DiscArea()),
                1e-4 * s.MeanBladePressure(i, 0));
    const double keller = (1.3 + 0.3 * kBlades) * T / (144 * p0 * D * D) + 0.1 - J / 15;
    EXPECT_NEAR(s.RecommendedEAR(i), keller, 1e-5);
    const double n = s.PropulsorRPM(i) / 60;
    const double KT = T / (rho * n * n * std::pow(D, 4));
    const double tau = 8 * KT / (Pi() * projected * (J * J + std::pow(0.7 * Pi(), 2)));
    EXPECT_NEAR(s.PercentCavAverage(i), BackCavitationPercent(s.Sigma07R(i), tau), 1e-3);
  }
}

// A contra-rotating pair: each propeller 0.85 of a single one, the pair's
// torque interaction, and the rudder's thrust correction only where a
// rudder is listed among the appendages.
TEST_F(MainWindowPropulsionPaths, AContraRotatingPairWithoutARudderHasNoRudderCorrection) {
  for (const char* rudders : {"0", "2"}) {
    SCOPED_TRACE(std::string("rudder count ") + rudders);
    CalculateFixtureWith({{"\"PropellerType\": \"FPP\"", "\"PropellerType\": \"CRPSimple\""},
                          {"\"RudderCount\": 2", std::string("\"RudderCount\": ") + rudders}});
    ExpectNoWarning();
    const bool rudderBehind = std::string(rudders) != "0";
    const clsMVSpeedPerformance& s = Speeds();
    ASSERT_EQ(s.count(), 5);
    const double pitchRatio = life.Objects().propeller->PitchMean(0) / Diameter();
    for (int16_t i = 0; i < s.count(); ++i) {
      SCOPED_TRACE(i);
      const double J = s.CoefPropulsorJ(i);
      double KT = 0, KQ = 0;
      CalcBSeriesKT(KT, J, pitchRatio, kAreaRatio, kBlades);
      CalcBSeriesKQ(KQ, J, pitchRatio, kAreaRatio, kBlades);
      const double single = 0.85 * KT, tau = single / (J * J);
      const double rudder = rudderBehind ? (0.94 + 2 * tau) / (1 + 2 * tau) : 1;
      EXPECT_NEAR(s.CoefPropulsorKT(i), 2 * single * rudder, 1e-12);
      EXPECT_NEAR(s.CoefPropulsorKQ(i), 2 * 0.85 * KQ * (1 + 1.85 * tau) / (1.07 + 1.7 * tau),
                  1e-12);
      EXPECT_NEAR(pitchRatio, 3.6 / 3.8, 1e-9);
    }
  }
}

// The user's KT-KQ data in a project that keeps the contra-rotating type of
// an earlier choice: one propeller with the user's coefficients, loading
// its blades with all its thrust; the kept type stays for the series.
TEST_F(MainWindowPropulsionPaths, KTKQDataAreOnePropellerWhateverTypeIsKept) {
  CalculateFixtureWith(kUserKTKQWithContraRotatingType);
  ExpectNoWarning();
  const clsMVSpeedPerformance& s = Speeds();
  ASSERT_EQ(s.count(), 5);
  for (int16_t i = 0; i < s.count(); ++i) {
    SCOPED_TRACE(i);
    const double J = s.CoefPropulsorJ(i);
    EXPECT_NEAR(s.CoefPropulsorKT(i), UserKT(J), 1e-12);
    EXPECT_NEAR(s.CoefPropulsorKQ(i), UserKQ(J), 1e-12);
    EXPECT_NEAR(s.MeanBladePressure(i, 0), Thrust(i) / (144 * kAreaRatio * DiscArea()),
                1e-4 * s.MeanBladePressure(i, 0));
  }
  EXPECT_EQ(life.Objects().propeller->PropellerType(), clsMVPropeller::kCRPSimple);
}

// A project file with no blades: the Calculate stops and says why.
TEST_F(MainWindowPropulsionPaths, ABladeCountOf0StopsTheCalculate) {
  CalculateFixtureWith({{"\"BladeCount\": 5", "\"BladeCount\": 0"}});
  ASSERT_EQ(services.messages.warnings.size(), 1u);
  const auto& warning = services.messages.warnings[0];
  EXPECT_NE((warning.message + warning.location).find("blade count"), std::string::npos)
      << warning.message << "\n" << warning.location;
}

// The pitch map of a controllable-pitch propeller: each of the five lines
// holds its pitch, at every speed the RPM at which a fixed-pitch propeller
// of that pitch delivers the thrust.
TEST_F(MainWindowPropulsionPaths, ThePitchMapOfAControllablePitchPropellerHoldsEachPitch) {
  CalculateFixtureWith({{"\"PropellerType\": \"FPP\"", "\"PropellerType\": \"CPP\""},
                        {"\"CPPMethod\": \"FixedRPM\"", "\"CPPMethod\": \"VariableRPM\""}});
  const clsMVCoordinateGraph& graph = ShowCustomGraphPreset(10, 8, 9);  // [Pitch map]
  const clsMVSpeedPerformance& s = Speeds();
  const char* texts[] = {"0.6", "0.8", "1.0", "1.2", "1.4P/D"};
  int16_t line = 1;
  while (line < graph.DataSeriesCount() && graph.GetLegendLabel(line) != texts[0]) ++line;
  ASSERT_LT(line + 4, graph.DataSeriesCount());
  for (int k = 0; k < 5; ++k, ++line) {
    SCOPED_TRACE(texts[k]);
    ASSERT_EQ(graph.GetLegendLabel(line), texts[k]);
    const DataSeries& series = graph.Series(line);
    ASSERT_EQ(series.LinePointCount, s.count());
    for (int16_t i = 0; i < s.count(); ++i) {
      SCOPED_TRACE(i);
      const test::PropellerLoad load{false, Thrust(i), (1 - s.WakeFraction(i)) * s.Speed(i, 3),
                                     s.RelRotEfficiency(i), Density()};
      const test::BestPropeller fixed =
          test::PropellerAtPitchRatio(load, Diameter(), kAreaRatio, kBlades, 0.6 + 0.2 * k);
      ASSERT_GT(fixed.rps, 0);
      EXPECT_NEAR(series.LineX[size_t(i)], 60 * kGearRatio * fixed.rps, 1e-4 * series.LineX[size_t(i)]);
    }
  }
}

// KT-KQ data have no pitch to vary: the pitch map shows the project's curve
// and the engine's, and says in its axis title what it needs.
TEST_F(MainWindowPropulsionPaths, ThePitchMapOfKTKQDataDrawsNoPitchLines) {
  CalculateFixtureWith(kUserKTKQWithContraRotatingType);
  ExpectNoWarning();
  clsMVCoordinateGraph& graph = ShowCustomGraphPreset(10, 8, 9);  // [Pitch map]
  EXPECT_TRUE(services.messages.warnings.empty());
  const int16_t engineCurves = life.Objects().engine->ParasiticLoad() == 0 ? 1 : 2;
  EXPECT_EQ(graph.Series(0).LinePointCount, Speeds().count());
  for (int16_t s = 1; s <= engineCurves; ++s) EXPECT_GT(graph.Series(s).LinePointCount, 0);
  for (int16_t s = int16_t(1 + engineCurves); s < graph.DataSeriesCount(); ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(graph.Series(s).LinePointCount, 0);
  }
  EXPECT_NE(PrintedTexts(graph).find("the pitch map needs a propeller series"), std::string::npos);
}

}  // namespace
}  // namespace varnel
