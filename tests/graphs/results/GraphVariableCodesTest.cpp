// Graph variable codes: which result each code reads, in which unit, and
// what a code without data gives.
#include <gtest/gtest.h>

#include "ResultsGraphFixtures.h"

namespace varnel {
namespace {

using Field = double SpeedPerformanceRecord::*;
using test::FillDistinctResults;

struct CodeCase {
  int32_t code;
  Field field;  // null: no data
};

const CodeCase kResistanceCodes[] = {
    {0, &SpeedPerformanceRecord::Speed},
    {1, &SpeedPerformanceRecord::CoefFroudeLength},
    {2, &SpeedPerformanceRecord::CoefFroudeVolume},
    {3, &SpeedPerformanceRecord::CoefFroudeChineBeam},
    {4, &SpeedPerformanceRecord::CoefReynoldsLength},
    {5, &SpeedPerformanceRecord::CoefDragBareHullFriction},
    {7, &SpeedPerformanceRecord::CoefDragBareHullResiduary},
    {8, &SpeedPerformanceRecord::CoefDragBareHullRoughness},
    {9, &SpeedPerformanceRecord::CoefDragBareHullCorrAllowance},
    {10, &SpeedPerformanceRecord::CoefDragBareHull},
    {11, &SpeedPerformanceRecord::DynamicTrimDeg},
    {12, &SpeedPerformanceRecord::CoefPlaningLkeelLpRatio},
    {13, &SpeedPerformanceRecord::CoefPlaningHumpSpeedMultiplier},
    {14, &SpeedPerformanceRecord::DragBareHull},
    {15, &SpeedPerformanceRecord::DragAppendages},
    {16, &SpeedPerformanceRecord::DragWind},
    {17, &SpeedPerformanceRecord::DragEquilibriumPlaning},
    {18, &SpeedPerformanceRecord::DragSeas},
    {19, &SpeedPerformanceRecord::DragChannel},
    {20, &SpeedPerformanceRecord::DragMargin},
    {21, &SpeedPerformanceRecord::DragTotal},
    {22, &SpeedPerformanceRecord::PowerEffectiveBareHull},
    {23, &SpeedPerformanceRecord::PowerEffectiveTotal},
    {24, &SpeedPerformanceRecord::CoefDragBareHullResiduaryTelfer},
    {25, &SpeedPerformanceRecord::CoefDragBareHullTelfer},
    {26, &SpeedPerformanceRecord::CoefDragBareHullWeightRatio},
    {27, &SpeedPerformanceRecord::CoefDragBareHullResiduaryAlignmentMultiplier},
    {-1, nullptr},
    {28, nullptr},
};

const CodeCase kPropulsionCodes[] = {
    {0, &SpeedPerformanceRecord::Speed},
    {3, &SpeedPerformanceRecord::CoefFroudeChineBeam},
    {4, &SpeedPerformanceRecord::PowerEffectiveTotal},
    {5, &SpeedPerformanceRecord::WakeFraction},
    {6, &SpeedPerformanceRecord::ThrustDeduction},
    {7, &SpeedPerformanceRecord::RelRotEfficiency},
    {8, &SpeedPerformanceRecord::EngineRPM},
    {9, &SpeedPerformanceRecord::PowerBrakePerProp},
    {10, &SpeedPerformanceRecord::FuelRatePerEngine},
    {11, &SpeedPerformanceRecord::PercentEngineLoadFactor},
    {12, &SpeedPerformanceRecord::PropulsorEfficiency},
    {13, &SpeedPerformanceRecord::OverallPropulsiveEfficiency},
    {14, &SpeedPerformanceRecord::PropulsorThrust},
    {15, &SpeedPerformanceRecord::TotalDeliveredThrust},
    {16, &SpeedPerformanceRecord::TotalNetTowpull},
    {17, &SpeedPerformanceRecord::PropulsorRPM},
    {18, &SpeedPerformanceRecord::PropulsorTorque},
    {19, &SpeedPerformanceRecord::PowerDeliveredPerProp},
    {20, &SpeedPerformanceRecord::PowerShaftPerProp},
    {21, &SpeedPerformanceRecord::PowerShaftTotal},
    {22, &SpeedPerformanceRecord::PowerBrakeTotal},
    {23, &SpeedPerformanceRecord::TransportFactor},
    {24, &SpeedPerformanceRecord::CPMeanPitch},
    {25, &SpeedPerformanceRecord::SigmaV},
    {26, &SpeedPerformanceRecord::SigmaN},
    {27, &SpeedPerformanceRecord::Sigma07R},
    {28, &SpeedPerformanceRecord::MinPitchFaceCav},
    {29, &SpeedPerformanceRecord::TipSpeed},
    {30, &SpeedPerformanceRecord::RecommendedEAR},
    {31, &SpeedPerformanceRecord::MeanBladePressure},
    {32, &SpeedPerformanceRecord::PercentCavAverage},
    {33, &SpeedPerformanceRecord::PercentCavPeak},
    {34, &SpeedPerformanceRecord::CoefPropulsorJ},
    {35, &SpeedPerformanceRecord::CoefPropulsorKT},
    {36, &SpeedPerformanceRecord::CoefPropulsorKQ},
    {37, nullptr},
    {38, &SpeedPerformanceRecord::CoefPropulsorKTJ2},
    {39, &SpeedPerformanceRecord::CoefPropulsorKQJ3},
    {40, &SpeedPerformanceRecord::CoefPropulsorCTH},
    {41, &SpeedPerformanceRecord::CoefPropulsorCP},
    {42, &SpeedPerformanceRecord::CoefPropulsorReynolds},
    {43, &SpeedPerformanceRecord::AccelGravities},
    {44, &SpeedPerformanceRecord::AccelTimeSecs},
    {45, &SpeedPerformanceRecord::AccelDistance},
    {46, &SpeedPerformanceRecord::WakeFractionAlignmentMultiplier},
    {47, &SpeedPerformanceRecord::ThrustDeductionAlignmentMultiplier},
    {48, &SpeedPerformanceRecord::RelRotEfficiencyAlignmentMultiplier},
    {-1, nullptr},
    {49, nullptr},
};

// Checks a fill against the records: the field's value at every speed, or
// `count` zeros and result 0 for a code without data.
void ExpectFill(const clsMVSpeedPerformance& results, const CodeCase& c, int32_t result,
                const std::vector<double>& values) {
  SCOPED_TRACE("code " + std::to_string(c.code));
  ASSERT_EQ(values.size(), size_t(results.count()));
  EXPECT_EQ(result, c.field ? 1 : 0);
  for (int16_t i = 0; i < results.count(); ++i)
    EXPECT_EQ(values[size_t(i)], c.field ? results.Record(i).*c.field : 0.0);
}

TEST(GraphVariableCodes, EachResistanceCodeReadsItsResultAtEverySpeed) {
  test::ResultsGraphFixture f;
  FillDistinctResults(*f.p.speedPerformance, 3);
  f.p.speedPerformance->LetSpeedIndex(2);
  for (const CodeCase& c : kResistanceCodes) {
    std::vector<double> values{99};
    ExpectFill(*f.p.speedPerformance, c, GetResistanceGraphData(*f.p.speedPerformance, c.code, values),
               values);
  }
  EXPECT_EQ(f.p.speedPerformance->SpeedIndex(), 2);  // the cursor is neither read nor moved
}

TEST(GraphVariableCodes, EachPropulsionCodeReadsItsResultAtEverySpeed) {
  test::ResultsGraphFixture f;
  FillDistinctResults(*f.p.speedPerformance, 3);
  for (const CodeCase& c : kPropulsionCodes) {
    std::vector<double> values;
    ExpectFill(*f.p.speedPerformance, c, GetPropulsionGraphData(*f.p.speedPerformance, c.code, values),
               values);
  }
}

TEST(GraphVariableCodes, FormFactorIsViscousOverFrictionAndZeroWithoutFriction) {
  test::ResultsGraphFixture f;
  clsMVSpeedPerformance& r = *f.p.speedPerformance;
  r.LetCount(3);
  const double friction[] = {0.002, 0, -0.001}, viscous[] = {0.0025, 0.003, 0.003};
  for (int16_t i = 0; i < 3; ++i) {
    r.LetCoefDragBareHullFriction(friction[i], i);
    r.LetCoefDragBareHullViscous(viscous[i], i);
  }
  std::vector<double> values;
  EXPECT_EQ(GetResistanceGraphData(r, 6, values), 1);
  EXPECT_DOUBLE_EQ(values[0], 1.25);
  EXPECT_EQ(values[1], 0);
  EXPECT_EQ(values[2], 0);
}

TEST(GraphVariableCodes, EmptyResultsGiveZeroAndLeaveTheArray) {
  test::ResultsGraphFixture f;
  std::vector<double> values{1, 2};
  EXPECT_EQ(GetResistanceGraphData(*f.p.speedPerformance, 0, values), 0);
  EXPECT_EQ(GetPropulsionGraphData(*f.p.speedPerformance, 0, values), 0);
  EXPECT_EQ(GetCustomGraphResistanceData(f.p, *f.p.units, 0, values), 0);
  EXPECT_EQ(values, (std::vector<double>{1, 2}));
}

// An overlay set of its own, as a compare file is read.
ProjectObjects MakeOverlay(int16_t count) {
  ProjectObjects overlay = MakeProjectObjects();
  FillDistinctResults(*overlay.speedPerformance, count);
  return overlay;
}

TEST(GraphVariableCodes, OverlayCodesLeaveOutWhatOnlyTheProjectDelivers) {
  test::ResultsGraphFixture f;
  const ProjectObjects overlay = MakeOverlay(2);
  const clsMVSpeedPerformance& r = *overlay.speedPerformance;
  for (CodeCase c : kResistanceCodes) {
    if (c.code == 26 || c.code == 27) c.field = nullptr;
    std::vector<double> values;
    ExpectFill(r, c, GetCustomGraphResistanceData(overlay, *f.p.units, c.code, values), values);
  }
  for (CodeCase c : kPropulsionCodes) {
    if (c.code == 26 || c.code == 27 || c.code >= 46) c.field = nullptr;
    std::vector<double> values;
    ExpectFill(r, c, GetCustomGraphPropulsionData(overlay, *f.p.units, c.code, values), values);
  }
}

TEST(GraphVariableCodes, OverlayOfAnotherSpeedCountKeepsItsOwnCount) {
  test::ResultsGraphFixture f;
  FillDistinctResults(*f.p.speedPerformance, 3);
  const ProjectObjects overlay = MakeOverlay(5);
  std::vector<double> values;
  EXPECT_EQ(GetCustomGraphResistanceData(overlay, *f.p.units, 21, values), 1);
  EXPECT_EQ(values.size(), 5u);
}

TEST(GraphVariableCodes, MetricOverlayArrivesInTheImperialProjectsUnits) {
  test::ResultsGraphFixture f;  // imperial: kt, lbf, hp, ft
  ProjectObjects overlay = MakeOverlay(1);
  clsMVUnits& metric = *overlay.units;
  metric.LetIndex(UnitQuantity::Speed, 2);     // m/s
  metric.LetIndex(UnitQuantity::Force, 3);     // kN
  metric.LetIndex(UnitQuantity::Power, 1);     // kW
  metric.LetIndex(UnitQuantity::Length, 1);    // m
  clsMVSpeedPerformance& r = *overlay.speedPerformance;
  r.LetSpeed(5, 0);
  r.LetDragTotal(100, 0);
  r.LetPowerEffectiveTotal(1000, 0);
  r.LetAccelDistance(1000, 0);
  r.LetCoefPropulsorKT(0.2, 0);
  struct {
    int32_t code;
    bool propulsion;
    double expected;
  } const cases[] = {
      {0, false, 5 / (1852.0 / 3600.0)},           // knots
      {21, false, 100 / 0.00444822161526},          // lbf
      {23, false, 1000 / 0.745699871582},           // hp
      {45, true, 1000 / 0.3048},                    // ft
      {35, true, 0.2},                              // a coefficient, unchanged
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    std::vector<double> values;
    c.propulsion ? GetCustomGraphPropulsionData(overlay, *f.p.units, c.code, values)
                 : GetCustomGraphResistanceData(overlay, *f.p.units, c.code, values);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_NEAR(values[0], c.expected, 1e-6 * c.expected);
  }
}

TEST(GraphVariableCodes, ProjectsCustomUnitIsTheOverlaysOwnCustomUnit) {
  test::ResultsGraphFixture f;
  f.p.units->SetUnitCustomData(UnitQuantity::Force, "tonf", 1.0 / 2240);
  f.p.units->LetIndex(UnitQuantity::Force, 4);
  ProjectObjects overlay = MakeOverlay(1);
  overlay.units->SetUnitCustomData(UnitQuantity::Force, "dekapound", 0.1);
  overlay.speedPerformance->LetDragTotal(2240, 0);  // lbf in the overlay
  std::vector<double> values;
  GetCustomGraphResistanceData(overlay, *f.p.units, 21, values);
  EXPECT_NEAR(values[0], 224, 1e-9);  // the overlay's custom unit, not the project's (1 tonf)
}

}  // namespace
}  // namespace varnel
