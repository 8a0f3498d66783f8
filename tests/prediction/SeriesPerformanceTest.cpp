#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "core/modMVAllData.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "model/ProjectObjects.h"
#include "prediction/modMVPropellerSeries.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

// Tolerance of a value given to six significant digits.
double SixDigits(double expected) {
  return 0.51 * std::pow(10.0, std::floor(std::log10(std::fabs(expected))) - 5.0);
}

void Install(UserKTKQData data) {
  SetUserKTKQData(std::make_shared<UserKTKQData>(std::move(data)));
}

// Linear KT and KQ from J 0 to 1.
UserKTKQData LinearData() { return UserKTKQData{{0, 1}, {0.4, 0.1}, {0.05, 0.02}, {}, 1, 0.55, 0, ""}; }

std::string CompiledReport() {
  CompileCalcErrorMessage();
  return GetCalcErrorMessage();
}

// A 4-bladed B-series propeller, D = P = 10 ft, AE/A0 0.55, hub 10 ft deep,
// in sea water; evaluated by default at n = 2 rev/s and Va = 10 ft/s (J = 0.5).
class SeriesPerformance : public ::testing::Test {
 protected:
  void SetUp() override {
    SetGlobalConstants();
    clsMVPropeller& p = *set.propeller;
    p.LetBladeCount(4);
    p.LetDiameter(10, 0);
    p.LetPitchMean(10, 0);
    p.LetExpAreaRatio(0.55);
    p.LetHubImmersion(10, 0);
    set.waterProperties->LetDensity(1.9905, 0);
    set.waterProperties->LetViscosity(1.2817e-5, 0);
  }
  void TearDown() override { SetUserKTKQData(nullptr); }

  int32_t Evaluate(double n = 2, double Va = 10, double D = 0, int32_t cupSwitch = 1,
                   DerivativeArray* dKT = nullptr, DerivativeArray* dKQ = nullptr) {
    return CalcPropellerSeriesPerformance(KT, KQ, *set.waterProperties, *set.propulsion,
                                          *set.propeller, *set.propellerSeries, n, Va, D, 0,
                                          cupSwitch, 0, sigma, tau, sigmaWorst, tauWorst, dKT,
                                          dKQ);
  }
  int32_t EvaluatePropulsor(double n = 2, double Va = 10) {
    return CalcPropulsorKTKQ(KT, KQ, *set.waterProperties, *set.propulsion, *set.propeller,
                             *set.propellerSeries, n, Va, 0, 0, 1, 0, sigma, tau, sigmaWorst,
                             tauWorst);
  }

  test::ScopedTestServices services;
  ProjectObjects set = MakeProjectObjects();
  double KT = 0, KQ = 0, sigma = 0, tau = 0, sigmaWorst = 0, tauWorst = 0;
};

TEST_F(SeriesPerformance, PublishedOperatingPointsAndTheirCorrections) {
  struct Case {
    const char* name;
    int32_t propellerType;
    int32_t rudder;
    double cup;
    double KTMultiplier, KQMultiplier;
    double KT, KQ;
  };
  const Case cases[] = {
      {"fixed pitch", 0, 0, 0, 1, 1, 0.265249, 0.0417838},
      {"controllable pitch", 1, 0, 0, 1, 1, 0.265249, 0.0417838},
      {"multipliers of 0 or less act as 1", 0, 0, 0, 0, -2, 0.265249, 0.0417838},
      {"multipliers", 0, 0, 0, 1.1, 0.9, 1.1 * 0.265249, 0.9 * 0.0417838},
      {"contra-rotating, rudder behind", 2, 0, 0, 1, 1, 0.441273, 0.0728138},
      {"contra-rotating, free stream", 2, 1, 0, 1, 1, 0.450923, 0.0728138},
      {"cup 0.05 ft", 0, 0, 0.05, 1, 1, 0.31746, 0.0513659},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    set.propeller->LetPropellerType(c.propellerType);
    set.propeller->LetCupDrop(c.cup, 0);
    set.propellerSeries->LetCRPRudderLocation(c.rudder);
    set.propellerSeries->LetKTMultiplier(c.KTMultiplier);
    set.propellerSeries->LetKQMultiplier(c.KQMultiplier);
    ASSERT_EQ(Evaluate(), kSeriesSuccess);
    EXPECT_NEAR(KT, c.KT, SixDigits(c.KT));
    EXPECT_NEAR(KQ, c.KQ, SixDigits(c.KQ));
    EXPECT_FALSE(CalcErrorsFound());
  }
}

TEST_F(SeriesPerformance, CupIncrementsOnlyWhenAskedAndOnlyForTheBSeries) {
  set.propeller->LetCupDrop(0.05, 0);
  ASSERT_EQ(Evaluate(2, 10, 0, 0), kSeriesSuccess);  // cup switch off
  EXPECT_NEAR(KT, 0.265249, 1e-6);
  set.propulsion->LetPropulsorCalcType(clsMVPropulsion::kKTKQData);
  Install(LinearData());
  ASSERT_EQ(Evaluate(), kSeriesSuccess);  // KT-KQ data: no cup increments
  EXPECT_NEAR(KT, 0.25, 1e-12);
  EXPECT_NEAR(KQ, 0.035, 1e-12);
}

TEST_F(SeriesPerformance, ContraRotatingDerivativesAreThoseOfThePairOfScaledPropellers) {
  DerivativeArray singleKT{}, singleKQ{}, pairKT{}, pairKQ{};
  ASSERT_EQ(Evaluate(2, 10, 0, 1, &singleKT, &singleKQ), kSeriesSuccess);
  set.propeller->LetPropellerType(clsMVPropeller::kCRPSimple);
  ASSERT_EQ(Evaluate(2, 10, 0, 1, &pairKT, &pairKQ), kSeriesSuccess);
  for (size_t s = 0; s < singleKT.size(); ++s) {
    EXPECT_NEAR(pairKT[s], 2 * 0.85 * singleKT[s], 1e-12) << s;
    EXPECT_NEAR(pairKQ[s], 2 * 0.85 * singleKQ[s], 1e-12) << s;
  }
}

TEST_F(SeriesPerformance, SpeedOfAdvanceOfZeroIsEvaluatedJustAboveTheBollardPoint) {
  ASSERT_EQ(Evaluate(2, 0), kSeriesSuccess);
  EXPECT_NEAR(KT, 0.424253, 1e-6);
  EXPECT_NEAR(KQ, 0.0612904, 1e-7);
  EXPECT_GT(sigma, 0);
}

TEST_F(SeriesPerformance, CavitationOutputsOfTheMeanInflow) {
  ASSERT_EQ(Evaluate(), kSeriesSuccess);
  EXPECT_NEAR(sigma, 1.34396082581, 1e-9);
  EXPECT_NEAR(tau, 0.283243606935, 1e-9);
  EXPECT_EQ(sigmaWorst, sigma);
  EXPECT_EQ(tauWorst, tau);
}

TEST_F(SeriesPerformance, ScaleCorrectionsOfTheBSeries) {
  struct Case {
    int32_t scaleCorrection;
    double thicknessChord, roughnessMM;
    double KT, KQ;
  };
  // B Series: Rn(0.75R) = 1.0713e7 from c = 2.073 AE/A0 D / Z. Full ITTC:
  // Rnco 2e6 against a 30 micrometre rough blade (t/c 0 counts as thin,
  // a roughness of 0 as the standard 30 micrometres).
  const Case cases[] = {
      {1, 0, 0, 0.265529337720, 0.0411179696625},
      {4, 0.04, 0.03, 0.264969277883, 0.0420167427461},
      {4, 0, 0, 0.264989980106, 0.0419994908942},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scaleCorrection);
    set.propellerSeries->LetScaleCorrection(c.scaleCorrection);
    set.propeller->LetTCRatio07R(c.thicknessChord);
    set.propeller->LetBladeRoughnessMM(c.roughnessMM);
    ASSERT_EQ(Evaluate(), kSeriesSuccess);
    EXPECT_NEAR(KT, c.KT, 1e-11);
    EXPECT_NEAR(KQ, c.KQ, 1e-11);
  }
  // Below the series' own Reynolds number the B-series correction adds nothing.
  set.propellerSeries->LetScaleCorrection(1);
  set.waterProperties->LetViscosity(1e-2, 0);
  ASSERT_EQ(Evaluate(), kSeriesSuccess);
  EXPECT_NEAR(KT, 0.265249, 1e-6);
}

TEST_F(SeriesPerformance, ObliqueFlowAveragesOverTheBladePositions) {
  set.propellerSeries->LetObliqueAngleCorrEnabled(1);
  set.propulsion->LetAngleShaftDeg(10);
  struct Case {
    double riseDeg;
    double KT, KQ, sigma, tau, sigmaWorst, tauWorst;
  };
  // With a rise of run, KT comes from the second pass (shaft angle alone)
  // and KQ from the first, the more severe of each.
  const Case cases[] = {
      {0, 0.262856603513, 0.0422093014670, 1.34595574740, 0.287258803825, 1.25010138578,
       0.295845902529},
      {5, 0.262856603513, 0.0426435657617, 1.34792592519, 0.291348445692, 1.20782550750,
       0.303406160115},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.riseDeg);
    set.propulsion->LetAngleRiseOfRunDeg(c.riseDeg);
    for (double D : {0.0, 10.0}) {  // 0: the propeller's diameter
      ASSERT_EQ(Evaluate(2, 10, D), kSeriesSuccess);
      EXPECT_NEAR(KT, c.KT, 1e-10);
      EXPECT_NEAR(KQ, c.KQ, 1e-10);
      EXPECT_NEAR(sigma, c.sigma, 1e-9);
      EXPECT_NEAR(tau, c.tau, 1e-9);
      EXPECT_NEAR(sigmaWorst, c.sigmaWorst, 1e-9);
      EXPECT_NEAR(tauWorst, c.tauWorst, 1e-9);
    }
  }
  // No angles, or the correction off: the plain evaluation.
  set.propulsion->LetAngleShaftDeg(0);
  set.propulsion->LetAngleRiseOfRunDeg(0);
  ASSERT_EQ(Evaluate(), kSeriesSuccess);
  EXPECT_NEAR(KT, 0.265249, 1e-6);
  set.propulsion->LetAngleShaftDeg(10);
  set.propellerSeries->LetObliqueAngleCorrEnabled(0);
  ASSERT_EQ(Evaluate(), kSeriesSuccess);
  EXPECT_NEAR(KT, 0.265249, 1e-6);
}

TEST_F(SeriesPerformance, ObliqueThrustOfZeroRaisesDivisionByZeroToTheHandler) {
  // The derivatives are scaled by KT / KTavg, which has no value here.
  set.propulsion->LetPropulsorCalcType(clsMVPropulsion::kKTKQData);
  Install(UserKTKQData{{0, 1.5}, {0, 0}, {0.05, 0.02}, {}, 1, 0.55, 0, ""});
  set.propellerSeries->LetObliqueAngleCorrEnabled(1);
  set.propulsion->LetAngleShaftDeg(10);
  DerivativeArray dKT{}, dKQ{};
  EXPECT_EQ(Evaluate(2, 10, 0, 1, &dKT, &dKQ), kSeriesFailed);
  ASSERT_EQ(services.errors.errors.size(), 1u);
  EXPECT_EQ(services.errors.errors[0].location, "calculating propeller performance");
  EXPECT_EQ(services.errors.errors[0].number, 11);
}

// Every computation the system does not have fails with its name, and the
// failure reaches the caller of the propulsor coefficients.
TEST_F(SeriesPerformance, MissingComputationsFailWithTheirName) {
  struct Case {
    const char* message;
    int32_t calcType, series, scaleCorrection, breakdown;
    double shaftDeg;
  };
  const Case cases[] = {
      {"Gawn AEW series is not available", 0, 1, 0, 0, 0},
      {"Gawn KCA series is not available", 0, 2, 0, 0, 10},
      {"Kaplan 33 series is not available", 0, 5, 0, 0, 10},
      {"Cycloidal series is not available", 0, 9, 0, 0, 0},
      {"SP Series is not available", 0, 8, 0, 0, 0},
      {"Aligned series is not available", 1, 0, 0, 0, 0},
      {"B Series cavitation breakdown correction is not available", 0, 0, 0, 1, 0},
      {"Equiv profile scale correction is not available", 0, 0, 2, 0, 0},
      {"Part ITTC scale correction is not available", 0, 0, 3, 0, 0},
      {"Full ITTC scale correction is not available for KT-KQ data", 2, 0, 4, 0, 0},
  };
  Install(LinearData());
  set.propellerSeries->LetObliqueAngleCorrEnabled(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    set.propulsion->LetPropulsorCalcType(c.calcType);
    set.propellerSeries->LetSeries(c.series);
    set.propellerSeries->LetScaleCorrection(c.scaleCorrection);
    set.propellerSeries->LetCavBreakdownEnabled(c.breakdown);
    set.propulsion->LetAngleShaftDeg(c.shaftDeg);
    EXPECT_EQ(EvaluatePropulsor(), kSeriesFailed);
    const std::string report = CompiledReport();
    EXPECT_NE(report.find(std::string(c.message) + "\r\n"), std::string::npos) << report;
    EXPECT_NE(report.find("\tpropeller series KTKQ calculation\r\n"), std::string::npos) << report;
  }
}

TEST_F(SeriesPerformance, FailuresOfTheInputs) {
  EXPECT_EQ(Evaluate(0), kSeriesFailed);
  EXPECT_NE(CompiledReport().find("Propulsor RPM\r\n"), std::string::npos);

  set.propulsion->LetPropulsorCalcType(clsMVPropulsion::kWaterjetData);
  EXPECT_EQ(Evaluate(), kSeriesFailed);
  EXPECT_FALSE(CalcErrorsFound());
  EXPECT_EQ(EvaluatePropulsor(), kSeriesFailed);
  EXPECT_NE(CompiledReport().find("Not valid for waterjets."), std::string::npos);
  set.propulsion->LetPropulsorCalcType(7);
  EXPECT_EQ(EvaluatePropulsor(), kSeriesFailed);
  EXPECT_FALSE(CalcErrorsFound());
  set.propulsion->LetPropulsorCalcType(clsMVPropulsion::kPropellerSeries);

  set.waterProperties->LetDensity(0, 0);
  EXPECT_EQ(Evaluate(), kSeriesFailed);
  EXPECT_NE(CompiledReport().find("Water density"), std::string::npos);
  set.waterProperties->LetDensity(1.9905, 0);

  set.propeller->LetDiameter(0, 0);
  EXPECT_EQ(Evaluate(), kSeriesFailed);
  EXPECT_NE(CompiledReport().find("Propeller diameter"), std::string::npos);

  SetUserKTKQData(nullptr);
  set.propeller->LetDiameter(10, 0);
  set.propulsion->LetPropulsorCalcType(clsMVPropulsion::kKTKQData);
  EXPECT_EQ(Evaluate(), kSeriesFailed);
  EXPECT_NE(CompiledReport().find("KT-KQ data are not defined"), std::string::npos);
  EXPECT_TRUE(services.errors.errors.empty());
}

TEST_F(SeriesPerformance, NozzleThrustOfOpenPropellersAndTheUsersData) {
  double KTN = -1;
  EXPECT_EQ(CalcPropellerSeriesNozzleKTN(KTN, *set.propeller, *set.propellerSeries, 0, 2, 10, 0,
                                         0, 0),
            1);
  EXPECT_EQ(KTN, 0);
  KTN = -1;
  EXPECT_EQ(CalcPropellerSeriesNozzleKTN(KTN, *set.propeller, *set.propellerSeries, 3, 2, 10, 0,
                                         0, 0),
            1);
  EXPECT_EQ(KTN, 0);

  set.propellerSeries->LetSeries(clsMVPropellerSeries::kKaplan19A);
  EXPECT_EQ(CalcPropellerSeriesNozzleKTN(KTN, *set.propeller, *set.propellerSeries, 0, 2, 10, 0,
                                         0, 0),
            0);
  EXPECT_NE(CompiledReport().find("Kaplan 19A series is not available"), std::string::npos);

  Install(UserKTKQData{{0.2, 0.8}, {0.4, 0.1}, {0.05, 0.02}, {0.1, 0.02}, 1, 0.55, 0, ""});
  EXPECT_EQ(CalcPropellerSeriesNozzleKTN(KTN, *set.propeller, *set.propellerSeries, 2, 2, 10, 0,
                                         0, 0),
            1);
  EXPECT_NEAR(KTN, 0.06, 1e-12);  // J = 0.5 halfway
}

TEST_F(SeriesPerformance, UsersDataSplineWithItsSlopeAndRanges) {
  // Points of KT = 0.5 - 0.4 J, given out of order: every spline through
  // points on a line is that line, also beyond the ends.
  Install(UserKTKQData{
      {0.9, 0.1, 0.5, 0.3}, {0.14, 0.46, 0.3, 0.38}, {0.03, 0.06, 0.05, 0.055}, {}, 1.1, 0.6, 0, ""});
  struct Case {
    double J, KT;
  };
  for (const Case& c : {Case{0.3, 0.38}, Case{0.42, 0.332}, Case{0.0, 0.5}, Case{1.2, 0.02}}) {
    SCOPED_TRACE(c.J);
    double KT = 0;
    DerivativeArray d;
    d.fill(7);
    ASSERT_EQ(CalcSeriesRoutine13(KT, UserKTKQCoefficient::KT, c.J, &d), 1);
    EXPECT_NEAR(KT, c.KT, 1e-12);
    EXPECT_NEAR(d[kDerivJ], -0.4, 1e-12);
    for (size_t s = 1; s < d.size(); ++s) EXPECT_NEAR(d[s], 0, 1e-12) << s;
  }
  double KQ = 0;
  ASSERT_EQ(CalcSeriesRoutine13(KQ, UserKTKQCoefficient::KQ, 0.5, nullptr), 1);
  EXPECT_DOUBLE_EQ(KQ, 0.05);

  double values[7];
  CalcUserKTKQ(values[0], values[1], values[2], values[3], values[4], values[5], values[6]);
  const double expected[7] = {0.1, 0.9, 1.1, 1.1, 0.6, 0.6, 0};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(values[i], expected[i]) << i;

  // A repeated J makes no curve.
  Install(UserKTKQData{{0.1, 0.1, 0.5}, {0.4, 0.3, 0.2}, {0.05, 0.04, 0.03}, {}, 1, 0.5, 0, ""});
  SetCalcTask("test");
  EXPECT_EQ(CalcSeriesRoutine13(KQ, UserKTKQCoefficient::KT, 0.3, nullptr), 0);
  EXPECT_TRUE(CalcErrorsFound());
  CalcUserKTKQ(values[0], values[1], values[2], values[3], values[4], values[5], values[6]);
  for (double v : values) EXPECT_EQ(v, 0);
}

}  // namespace
}  // namespace varnel
