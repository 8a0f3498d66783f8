#include <gtest/gtest.h>

#include <cmath>

#include "core/VbError.h"
#include "core/modMVAllData.h"
#include "prediction/modMVPropellerAnalysisCavitation.h"

namespace varnel {
namespace {

class CavitationCriteria : public ::testing::Test {
 protected:
  void SetUp() override { SetGlobalConstants(); }
  // Sea water, shaft line 10 ft deep, D 10 ft, n 2 rev/s, Va 10 ft/s.
  static constexpr double kRho = 1.9905;
};

TEST_F(CavitationCriteria, PressuresAndCavitationNumbers) {
  EXPECT_DOUBLE_EQ(CalcStaticPressure(kRho, 0), 14.45);
  EXPECT_DOUBLE_EQ(CalcStaticPressure(0, 10), 14.45);
  EXPECT_LT(CalcStaticPressure(kRho, -1), 14.45);
  EXPECT_NEAR(CalcStaticPressure(kRho, 10), 18.8973852083, 1e-9);
  EXPECT_NEAR(CalcDynamicPressure07R(kRho, 10, 2, 10), 14.0609643119, 1e-9);

  struct Case {
    const char* name;
    double value, expected;
  };
  const Case cases[] = {
      {"sigma V", CalcSigmaV(kRho, 10, 10), 27.3421097212},
      {"sigma V at V 0", CalcSigmaV(kRho, 0, 10), 0},
      {"sigma V at rho 0", CalcSigmaV(0, 10, 10), 0},
      {"sigma n", CalcSigmaN(kRho, 2, 10, 10), 6.83552743029},
      {"sigma n at n 0", CalcSigmaN(kRho, 0, 10, 10), 0},
      {"sigma 0.7R", CalcSigma07R(kRho, 10, 2, 10, 10), 1.34396082581},
      {"sigma 0.7R at Va 0", CalcSigma07R(kRho, 0, 2, 10, 10), 18.8973852083 / 13.3698184786},
      {"sigma 0.7R at rest", CalcSigma07R(kRho, 0, 0, 10, 10), 0},
      {"thrust loading", CalcThrustLoadingCoef(0.265249, 10, 2, 4, 0.55, 10, 10), 0.283243865477},
      {"thrust loading, KT 0", CalcThrustLoadingCoef(0, 10, 2, 4, 0.55, 10, 10), 0},
      {"thrust loading, D 0", CalcThrustLoadingCoef(0.265249, 10, 2, 4, 0.55, 0, 10), 0},
      {"thrust loading, n 0", CalcThrustLoadingCoef(0.265249, 10, 0, 4, 0.55, 10, 10), 0},
      {"thrust loading, no blades", CalcThrustLoadingCoef(0.265249, 10, 2, 0, 0.55, 10, 10), 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.value, c.expected, 1e-8) << c.name;
}

TEST_F(CavitationCriteria, MinimumAreaRatios) {
  const double p0 = CalcStaticPressure(kRho, 10);
  double K = -9;
  EXPECT_NEAR(CalcKellerMinEAR(10, 2, 10, 1, 4, 20000, p0, K), 0.383740881817, 1e-10);
  EXPECT_EQ(K, 0.2);
  EXPECT_NEAR(CalcKellerMinEAR(10, 2, 10, 2, 4, 20000, p0, K), 0.250407548484, 1e-10);
  EXPECT_NEAR(K, 0.1 - 0.5 / 15, 1e-15);
  CalcKellerMinEAR(10, 0.3, 10, 2, 4, 20000, p0, K);  // J = 3.33: K below 0
  EXPECT_LT(K, 0);
  K = -9;
  EXPECT_EQ(CalcKellerMinEAR(10, 2, 10, 0, 4, 20000, p0, K), 0);
  EXPECT_EQ(K, -9);  // untouched when invalid

  double c = -9;
  EXPECT_NEAR(CalcVanManenMinEAR(0, kRho, 2, 10, 1000, p0, c), 0.502019004821, 1e-10);
  EXPECT_EQ(c, 0);
  EXPECT_NEAR(CalcVanManenMinEAR(3, kRho, 2, 10, 1000, p0, c), 0.359222487894, 1e-10);
  EXPECT_EQ(CalcVanManenMinEAR(0, kRho, 2, 10, 0, p0, c), 0);
  // A pressure term of 0 is a division by zero for the caller's handler.
  try {
    CalcVanManenMinEAR(0, kRho, 2, 10, 1000, 12.87 * 10 * kRho / 144, c);
    ADD_FAILURE() << "no error";
  } catch (const VbError& e) {
    EXPECT_EQ(e.Number(), 11);
  }

  const double q07 = CalcDynamicPressure07R(kRho, 10, 2, 10);
  const double sigma = CalcSigma07R(kRho, 10, 2, 10, 10);
  c = -9;
  const double tenPercent = CalcBurrillMinEAR(2, 10, 10, 4, 20000, sigma, q07, c);
  const double fivePercent = CalcBurrillMinEAR(3, 10, 10, 4, 20000, sigma, q07, c);
  EXPECT_NEAR(tenPercent, 0.348880024195, 1e-10);
  EXPECT_NEAR(fivePercent, 0.44739360202, 1e-10);
  EXPECT_NEAR(CalcBurrillMinEAR(0, 10, 10, 4, 20000, sigma, q07, c), fivePercent, 1e-15);
  EXPECT_EQ(c, 0);
  EXPECT_EQ(CalcBurrillMinEAR(2, 10, 10, 4, 20000, 0, q07, c), 0);
  // A pitch ratio of 1.067 / 0.229 leaves no projected area: a division by
  // zero for the caller's handler, not an infinite area.
  try {
    CalcBurrillMinEAR(2, 10 * (1.067 / 0.229), 10, 4, 20000, sigma, q07, c);
    ADD_FAILURE() << "no error";
  } catch (const VbError& e) {
    EXPECT_EQ(e.Number(), 11);
  }
}

TEST_F(CavitationCriteria, NozzleBreakdownLimit) {
  for (double KQ : {0.0, 0.02, 0.1}) {
    EXPECT_NEAR(CalcNozzleBreakdownLimit(KQ, 8.4 / 20.4), 3.4, 1e-12);
  }
  EXPECT_NEAR(CalcNozzleBreakdownLimit(0, 0.7), 11.8 - 20.4 * 0.7, 1e-12);
  EXPECT_NEAR(CalcNozzleBreakdownLimit(0.05, 0.7), 3.4 - 5.88 * std::exp(-1.9), 1e-12);
}

TEST_F(CavitationCriteria, TipSpeedGrading) {
  struct Case {
    double tipSpeed;
    int32_t analysisType, series;
    int16_t bladeCount;
    int32_t status;
  };
  const Case cases[] = {
      {175, 0, 0, 4, 0}, {190, 0, 0, 4, 1}, {193, 0, 0, 4, 2}, {192.5, 0, 2, 4, 1},
      {150, 0, 1, 5, 0}, {151, 0, 1, 5, 1}, {166, 0, 1, 5, 2},
      {110, 1, 0, 4, 0}, {120, 1, 0, 4, 1}, {122, 1, 0, 4, 2},
      {100, 0, 3, 4, 0}, {109, 0, 10, 4, 1}, {111, 0, 7, 4, 2},
      {500, 0, 8, 4, 0}, {500, 0, 9, 4, 0}, {500, 0, 11, 4, 0}, {500, 0, -1, 4, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetTipSpeedLimit(c.tipSpeed, c.analysisType, c.series, c.bladeCount), c.status)
        << c.tipSpeed << " ft/s, series " << c.series;
  }
}

}  // namespace
}  // namespace varnel
