// The derivative arrays of the axial series performance against central
// differences of the coefficients (first derivatives) and of the first
// derivatives themselves (second and mixed ones), with Va and D fixed.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "core/modMVAllData.h"
#include "model/ProjectObjects.h"
#include "prediction/modMVPropellerSeries.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

struct Point {
  double J, pitchRatio, areaRatio;
};

struct Evaluation {
  double KT = 0, KQ = 0;
  DerivativeArray dKT{}, dKQ{};
};

class SeriesDerivatives : public ::testing::Test {
 protected:
  void SetUp() override {
    SetGlobalConstants();
    set.propeller->LetBladeCount(4);
    set.propeller->LetDiameter(10, 0);
    set.propeller->LetPitchMean(10, 0);
    set.propeller->LetExpAreaRatio(0.55);
    set.propeller->LetHubImmersion(10, 0);
    set.propeller->LetTCRatio07R(0.04);
    set.propeller->LetBladeRoughnessMM(0.03);
    set.waterProperties->LetDensity(1.9905, 0);
    set.waterProperties->LetViscosity(1.2817e-5, 0);
  }
  void TearDown() override { SetUserKTKQData(nullptr); }

  Evaluation At(const Point& p) {
    Evaluation e;
    double sigma = 0, sigmaV = 0, tau = 0;
    const int32_t r = CalcPropellerSeriesAxialPerformance(
        e.KT, e.KQ, *set.waterProperties, *set.propeller, *set.propellerSeries, calcType, 2, 10,
        10, p.areaRatio, 1, 10, sigma, sigmaV, tau, &e.dKT, &e.dKQ, p.J, p.pitchRatio);
    EXPECT_EQ(r, kSeriesSuccess);
    return e;
  }

  // Checks all nine slots of KT and KQ at the point.
  void ExpectDerivativesMatchDifferences(const Point& p) {
    const Evaluation e = At(p);
    const std::array<double, 3> x{p.J, p.pitchRatio, p.areaRatio};
    auto shifted = [&](size_t i, double by) {
      std::array<double, 3> y = x;
      y[i] += by;
      return At({y[0], y[1], y[2]});
    };
    // Slots of the derivatives of slot i along variable k.
    const size_t secondSlot[3][3] = {{3, 6, 7}, {6, 4, 8}, {7, 8, 5}};
    for (size_t k = 0; k < 3; ++k) {
      const double h = 1e-5;
      const Evaluation up = shifted(k, h), down = shifted(k, -h);
      const double scale = 2 * h;
      SCOPED_TRACE("variable " + std::to_string(k));
      EXPECT_NEAR(e.dKT[k], (up.KT - down.KT) / scale, 1e-7 * (1 + std::fabs(e.dKT[k])));
      EXPECT_NEAR(e.dKQ[k], (up.KQ - down.KQ) / scale, 1e-7 * (1 + std::fabs(e.dKQ[k])));
      for (size_t i = 0; i < 3; ++i) {
        const size_t slot = secondSlot[i][k];
        EXPECT_NEAR(e.dKT[slot], (up.dKT[i] - down.dKT[i]) / scale,
                    2e-6 * (1 + std::fabs(e.dKT[slot])))
            << "slot " << slot;
        EXPECT_NEAR(e.dKQ[slot], (up.dKQ[i] - down.dKQ[i]) / scale,
                    2e-6 * (1 + std::fabs(e.dKQ[slot])))
            << "slot " << slot;
      }
    }
  }

  test::ScopedTestServices services;
  ProjectObjects set = MakeProjectObjects();
  int32_t calcType = 0;
};

TEST_F(SeriesDerivatives, BSeriesWithItsCorrectionsAndMultipliers) {
  struct Case {
    const char* name;
    int32_t scaleCorrection;
    double KTMultiplier, KQMultiplier;
  };
  const Case cases[] = {
      {"plain", 0, 1, 1},
      {"multipliers", 0, 1.2, 0.8},
      {"B Series Reynolds correction", 1, 1, 1},
      {"Reynolds correction with multipliers", 1, 1.2, 0.8},
      {"Full ITTC", 4, 1, 1},
      {"Full ITTC with multipliers", 4, 0.9, 1.15},
  };
  const Point points[] = {{0.5, 1.0, 0.55}, {0.25, 0.7, 0.4}, {0.9, 1.3, 0.9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    set.propellerSeries->LetScaleCorrection(c.scaleCorrection);
    set.propellerSeries->LetKTMultiplier(c.KTMultiplier);
    set.propellerSeries->LetKQMultiplier(c.KQMultiplier);
    for (const Point& p : points) {
      SCOPED_TRACE(p.J);
      ExpectDerivativesMatchDifferences(p);
    }
  }
}

TEST_F(SeriesDerivatives, UsersDataAlongTheirSpline) {
  calcType = clsMVPropulsion::kKTKQData;
  SetUserKTKQData(std::make_shared<UserKTKQData>(UserKTKQData{
      {0.0, 0.3, 0.6, 0.9, 1.2}, {0.42, 0.33, 0.22, 0.1, -0.03}, {0.061, 0.052, 0.04, 0.025, 0.008},
      {}, 1.0, 0.55, 0, ""}));
  for (const Point& p : {Point{0.45, 1.0, 0.55}, Point{0.1, 1.0, 0.55}, Point{1.05, 1.0, 0.55}}) {
    SCOPED_TRACE(p.J);
    ExpectDerivativesMatchDifferences(p);
  }
}

}  // namespace
}  // namespace varnel
