// The propeller coefficient curves and the free runs of the pitch map.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ResultsGraphFixtures.h"
#include "prediction/modMVPropellerAnalysisFreeRun.h"
#include "prediction/modMVPropellerSeries.h"

namespace varnel {
namespace {

struct Curves {
  std::vector<double> J, KT, KQ, KTN, efficiency;
  int16_t count = -1;
};

Curves CurvesOf(ProjectObjects& p) {
  Curves c;
  CalcPropellerCoefficientCurves(p, c.J, c.KT, c.KQ, c.KTN, c.efficiency, c.count);
  return c;
}

class PropellerCurves : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    test::ScopedTestServices services;
    ship_ = new ProjectObjects(test::MakeCalculatedShip());
  }
  static void TearDownTestSuite() {
    delete ship_;
    ship_ = nullptr;
  }
  test::ScopedTestServices services_;
  static ProjectObjects* ship_;
};
ProjectObjects* PropellerCurves::ship_ = nullptr;

TEST_F(PropellerCurves, RunFromJminInSteps) {
  ship_->propellerSeries->LetCavBreakdownEnabled(1);
  const Curves c = CurvesOf(*ship_);
  EXPECT_EQ(ship_->propellerSeries->CavBreakdownEnabled(), 1);
  ASSERT_GT(c.count, 5);
  ASSERT_EQ(c.J.size(), size_t(c.count));
  EXPECT_DOUBLE_EQ(c.J[0], 0.05);  // the B series' J range starts at 0.05
  for (size_t i = 1; i < c.J.size(); ++i) {
    EXPECT_NEAR(c.J[i] - c.J[i - 1], 0.05, 1e-12);
    EXPECT_GT(c.KT[i], 0);
    EXPECT_GT(c.efficiency[i], 0);
    EXPECT_NEAR(c.efficiency[i], c.J[i] * c.KT[i] / (2 * M_PI * c.KQ[i]), 1e-12);
  }
  // The curves end at the last J where thrust is still positive.
  EXPECT_LT(c.KT.back(), c.KT.front());
  EXPECT_LE(c.J.back(), 0.05 + 1.5 * (1.5 - 0.05));
  EXPECT_TRUE(services_.errors.errors.empty());
}

TEST_F(PropellerCurves, WithoutRpmTheDesignSpeedAndWakeGiveTheSpeedOfAdvance) {
  ProjectObjects p = *ship_;
  p.speedPerformance = ship_->speedPerformance->CopyClass();
  p.speedPerformance->SetLinkedClasses(p.units, p.waterProperties);
  clsMVSpeedPerformance& r = *p.speedPerformance;
  const int16_t design = r.DesignSpeedIndex();
  r.LetPropulsorRPM(0, design);
  const Curves c = CurvesOf(p);
  ASSERT_GT(c.count, 2);
  const double J = c.J[2], D = p.propeller->Diameter(0);
  const double advanceSpeed = (1 - r.WakeFraction(design)) * r.Speed(design, 3);
  double KT = 0, KQ = 0, s1, s2, s3, s4;
  p.propellerSeries->LetCavBreakdownEnabled(0);
  CalcPropellerSeriesPerformance(KT, KQ, *p.waterProperties, *p.propulsion, *p.propeller,
                                 *p.propellerSeries, advanceSpeed / (J * D), advanceSpeed, D,
                                 p.propeller->ExpAreaRatio(), 1, p.propeller->PitchMean(0), s1, s2,
                                 s3, s4);
  EXPECT_DOUBLE_EQ(c.KT[2], KT);
  EXPECT_DOUBLE_EQ(c.KQ[2], KQ);
}

TEST_F(PropellerCurves, CurvesThatCannotBeFormedGiveNoPoint) {
  struct {
    const char* what;
    std::function<void(ProjectObjects&)> spoil;
  } const cases[] = {
      {"diameter 0", [](ProjectObjects& p) { p.propeller->LetDiameter(0); }},
      {"no such series", [](ProjectObjects& p) { p.propellerSeries->LetSeries(42); }},
      {"no speed", [](ProjectObjects& p) { p.speedPerformance->LetCount(0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::ScopedTestServices services;
    ProjectObjects p = test::MakeShipProject();
    p.speedPerformance->LetCount(2);
    p.speedPerformance->LetSpeed(10, 0);
    p.speedPerformance->LetSpeed(12, 1);
    p.speedPerformance->LetPropulsorRPM(90, 0);
    p.propellerSeries->LetCavBreakdownEnabled(1);
    c.spoil(p);
    const Curves curves = CurvesOf(p);
    EXPECT_EQ(curves.count, 0);
    EXPECT_TRUE(curves.J.empty());
    EXPECT_EQ(p.propellerSeries->CavBreakdownEnabled(), 1);
    EXPECT_TRUE(services.errors.errors.empty());
  }
}

// A list of speeds always has a design speed: an index given beyond the
// speeds names the last, whose curves are drawn.
TEST_F(PropellerCurves, ADesignIndexBeyondTheSpeedsGivesTheCurvesOfTheLast) {
  test::ScopedTestServices services;
  ProjectObjects p = test::MakeShipProject();
  p.speedPerformance->LetCount(2);
  p.speedPerformance->LetSpeed(10, 0);
  p.speedPerformance->LetSpeed(12, 1);
  p.speedPerformance->LetDesignSpeedIndex(1);
  const Curves last = CurvesOf(p);
  ASSERT_GT(last.count, 0);
  p.speedPerformance->LetDesignSpeedIndex(9);
  const Curves beyond = CurvesOf(p);
  EXPECT_EQ(beyond.count, last.count);
  EXPECT_EQ(beyond.J, last.J);
  EXPECT_EQ(beyond.KT, last.KT);
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST_F(PropellerCurves, PitchRatioRunsOnCopiesAndRestoresTheSizingTask) {
  ProjectObjects& p = *ship_;
  p.propellerSizing->LetPropellerSizingIdentity(2);
  const double pitch = p.propeller->PitchMean();
  const auto before = p.speedPerformance->Record(2);
  std::vector<double> power, rpm;
  ASSERT_EQ(CalcPSNInfluenceCurves(p, 1.0, power, rpm), p.speedPerformance->count());
  EXPECT_EQ(p.propellerSizing->PropellerSizingIdentity(), 2);
  EXPECT_EQ(p.propeller->PitchMean(), pitch);
  EXPECT_EQ(p.speedPerformance->Record(2), before);
  p.propellerSizing->LetPropellerSizingIdentity(0);

  // The same free run made by hand with the pitch equal to the diameter.
  auto propeller = p.propeller->CopyClass();
  propeller->SetLinkedClasses(p.units);
  propeller->LetPitchMean(p.propeller->Diameter());
  auto series = p.propellerSeries->CopyClass();
  series->SetLinkedClasses(p.units, p.waterProperties, propeller);
  auto propulsion = p.propulsion->CopyClass();
  propulsion->SetLinkedClasses(p.units, p.waterProperties, propeller, p.hull);
  auto results = p.speedPerformance->CopyClass();
  results->SetLinkedClasses(p.units, p.waterProperties);
  ASSERT_EQ(CalcPropulsionFreeRun(*p.waterProperties, *p.hull, *propulsion, *propeller, *series,
                                  *p.waterjet, *p.engine, *results),
            1);
  for (int16_t i = 0; i < results->count(); ++i) {
    EXPECT_DOUBLE_EQ(power[size_t(i)], results->PowerBrakePerProp(i));
    EXPECT_DOUBLE_EQ(rpm[size_t(i)], results->EngineRPM(i));
  }
  EXPECT_TRUE(services_.messages.warnings.empty());
}

TEST_F(PropellerCurves, AMetricPropellerIsLeftAlone) {
  test::ScopedTestServices services;
  ProjectObjects p = test::MakeShipProject();
  p.units->LetIndex(UnitQuantity::PropLength, 1);  // m
  p.propeller->LetDiameter(2);
  p.propeller->LetPitchMean(1.5);
  p.speedPerformance->LetCount(2);
  std::vector<double> power, rpm;
  CalcPSNInfluenceCurves(p, 1.0, power, rpm, true);
  EXPECT_EQ(p.propeller->Diameter(), 2);
  EXPECT_EQ(p.propeller->PitchMean(), 1.5);
}

// The user's KT-KQ data, straight lines in J at 0.32, 0.37, ... 0.82 and
// 0.85: the curves run over the data's own J range, from its first J in
// steps of 0.05 with its last J as the last point, up to where thrust is
// still positive, and the nozzle curve is the user's.
TEST_F(PropellerCurves, KTKQDataAreDrawnOverTheirOwnJRange) {
  struct {
    const char* what;
    double KT0, KTSlope;
    size_t points;  // of the curves: 0.32 in steps of 0.05, then the last J
    double lastJ;
  } const cases[] = {{"sound over the whole range", 0.5, -0.45, 12, 0.85},
                     {"no thrust from J 0.8333", 0.5, -0.6, 11, 0.82}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::ScopedTestServices services;
    ProjectObjects p = test::MakeShipProject();
    p.propulsion->LetPropulsorCalcType(clsMVPropulsion::kKTKQData);
    p.speedPerformance->LetCount(2);
    p.speedPerformance->LetSpeed(10, 0);
    p.speedPerformance->LetSpeed(12, 1);
    p.speedPerformance->LetPropulsorRPM(90, 1);
    p.speedPerformance->LetDesignSpeedIndex(1);
    auto data = std::make_shared<UserKTKQData>();
    for (int k = 0; k < 12; ++k) {
      const double J = k < 11 ? 0.32 + 0.05 * k : 0.85;
      data->J.push_back(J);
      data->KT.push_back(c.KT0 + c.KTSlope * J);
      data->KQ.push_back(0.075 - 0.05 * J);
      data->KTN.push_back(0.02 - 0.01 * J);
    }
    SetUserKTKQData(data);
    const Curves curves = CurvesOf(p);
    SetUserKTKQData(nullptr);
    ASSERT_EQ(curves.J.size(), c.points);
    for (size_t i = 0; i < curves.J.size(); ++i) {
      SCOPED_TRACE(i);
      const double J = curves.J[i];
      EXPECT_NEAR(J, i + 1 < c.points ? 0.32 + 0.05 * double(i) : c.lastJ, 1e-12);
      EXPECT_NEAR(curves.KT[i], c.KT0 + c.KTSlope * J, 1e-12);
      EXPECT_NEAR(curves.KQ[i], 0.075 - 0.05 * J, 1e-12);
      EXPECT_NEAR(curves.KTN[i], 0.02 - 0.01 * J, 1e-12);
      EXPECT_NEAR(curves.efficiency[i], J * curves.KT[i] / (2 * M_PI * curves.KQ[i]), 1e-12);
    }
  }
}

TEST_F(PropellerCurves, AFailedFreeRunWarnsWithThePitchRatioUnlessQuiet) {
  struct {
    double pitchRatio;
    bool quiet;
    const char* location;  // "" no warning
  } const cases[] = {{0.6, false, "P/D = 0.6"}, {1, false, "P/D = 1.0"}, {0.6, true, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pitchRatio);
    test::ScopedTestServices services;
    ProjectObjects p = test::MakeShipProject();
    p.speedPerformance->LetCount(2);  // speeds of 0: no free run can be made
    for (int16_t i = 0; i < 2; ++i) p.speedPerformance->LetDragTotal(1, i);
    std::vector<double> power{7}, rpm;
    EXPECT_EQ(CalcPSNInfluenceCurves(p, c.pitchRatio, power, rpm, c.quiet), 2);
    EXPECT_EQ(power.size(), 2u);  // values returned all the same
    const auto& warnings = services.messages.warnings;
    if (!*c.location) {
      EXPECT_TRUE(warnings.empty());
      continue;
    }
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].kind, WarningKind::Warning);
    EXPECT_EQ(warnings[0].message, "PSN influence");
    EXPECT_EQ(warnings[0].location, c.location);
  }
}

}  // namespace
}  // namespace varnel
