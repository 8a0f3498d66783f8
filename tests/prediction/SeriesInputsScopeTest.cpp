#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/modMVAllData.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "model/ProjectObjects.h"
#include "prediction/modMVPropellerSeries.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

// KT, KQ, sigma 0.7R and thrust loading of one evaluation, and its result code.
struct Point {
  int32_t result = -1;
  std::array<double, 4> values{};
  bool operator==(const Point&) const = default;
};

// A 4-bladed B-series propeller with a cup, multipliers and a scale
// correction, in sea water with metric project units, so that every value
// the routines read goes through a unit conversion.
ProjectObjects MakePropeller(int16_t bladeCount, double diameterFt) {
  SetGlobalConstants();
  ProjectObjects set = MakeProjectObjects();
  set.units->LetLengthIndex(1);
  set.units->LetPropLengthIndex(1);
  set.units->LetDensityIndex(1);
  set.units->LetViscosityIndex(1);
  clsMVPropeller& p = *set.propeller;
  p.LetBladeCount(bladeCount);
  p.LetDiameter(diameterFt, 0);
  p.LetPitchMean(0.9 * diameterFt, 0);
  p.LetExpAreaRatio(0.55);
  p.LetHubImmersion(12, 0);
  p.LetCupDrop(0.01, 0);
  set.propellerSeries->LetKTMultiplier(0.98);
  set.propellerSeries->LetKQMultiplier(1.02);
  set.waterProperties->LetDensity(1.9905, 0);
  set.waterProperties->LetViscosity(1.2817e-5, 0);
  return set;
}

Point Evaluate(ProjectObjects& set, double n, double Va) {
  const double D = set.propeller->Diameter(0);
  const double P = set.propeller->PitchMean(0);
  Point point;
  double sigmaWorst = 0, tauWorst = 0;
  point.result = CalcPropellerSeriesPerformance(
      point.values[0], point.values[1], *set.waterProperties, *set.propulsion, *set.propeller,
      *set.propellerSeries, n, Va, D, 0.55, 1, P, point.values[2], point.values[3], sigmaWorst,
      tauWorst);
  return point;
}

class SeriesInputsScope : public ::testing::Test {
 protected:
  test::ScopedTestServices services;
};

TEST_F(SeriesInputsScope, KeptInputsGiveWhatFreshReadsGive) {
  ProjectObjects set = MakePropeller(4, 12);
  std::array<Point, 5> fresh;
  for (int i = 0; i < 5; ++i) fresh[i] = Evaluate(set, 1.5 + 0.25 * i, 8 + i);
  const ScopedSeriesInputs keep;
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(Evaluate(set, 1.5 + 0.25 * i, 8 + i), fresh[i]) << "point " << i;
    }
  }
  EXPECT_EQ(fresh[0].result, kSeriesSuccess);
  EXPECT_NE(fresh[0].values[0], fresh[1].values[0]);
}

TEST_F(SeriesInputsScope, WhatIsKeptBelongsToTheObjectsItWasReadFrom) {
  ProjectObjects four = MakePropeller(4, 12);
  ProjectObjects five = MakePropeller(5, 9);
  const Point fourFresh = Evaluate(four, 2, 10);
  const Point fiveFresh = Evaluate(five, 2, 10);
  ASSERT_NE(fourFresh, fiveFresh);
  const ScopedSeriesInputs keep;
  EXPECT_EQ(Evaluate(four, 2, 10), fourFresh);
  EXPECT_EQ(Evaluate(five, 2, 10), fiveFresh);
  EXPECT_EQ(Evaluate(four, 2, 10), fourFresh);
}

TEST_F(SeriesInputsScope, AFailedReadIsNotKept) {
  ProjectObjects set = MakePropeller(4, 12);
  const Point fresh = Evaluate(set, 2, 10);
  const ScopedSeriesInputs keep;
  set.waterProperties->LetDensity(0, 0);
  SetCalcTask("test");
  EXPECT_EQ(Evaluate(set, 2, 10).result, kSeriesFailed);
  set.waterProperties->LetDensity(1.9905, 0);
  EXPECT_EQ(Evaluate(set, 2, 10), fresh);
}

TEST_F(SeriesInputsScope, ScopesNestAndTheOuterOneComesBack) {
  ProjectObjects set = MakePropeller(4, 12);
  const Point fresh = Evaluate(set, 2, 10);
  const ScopedSeriesInputs outer;
  EXPECT_EQ(Evaluate(set, 2, 10), fresh);
  {
    const ScopedSeriesInputs inner;
    EXPECT_EQ(Evaluate(set, 2, 10), fresh);
  }
  EXPECT_EQ(Evaluate(set, 2, 10), fresh);
}


// The reads happen once: a value changed while the scope lives is not seen
// (which is why the objects must not change then), and is after it.
TEST_F(SeriesInputsScope, TheObjectsAreReadOnceWhileItLives) {
  ProjectObjects set = MakePropeller(4, 12);
  const Point before = Evaluate(set, 2, 10);
  {
    const ScopedSeriesInputs keep;
    EXPECT_EQ(Evaluate(set, 2, 10), before);
    set.propeller->LetHubImmersion(20, 0);
    set.propellerSeries->LetKTMultiplier(0.5);
    EXPECT_EQ(Evaluate(set, 2, 10), before);
  }
  const Point after = Evaluate(set, 2, 10);
  EXPECT_NE(after.values[0], before.values[0]);
  EXPECT_NE(after.values[2], before.values[2]);
}

}  // namespace
}  // namespace varnel
