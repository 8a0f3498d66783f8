#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ResistanceTestSupport.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "model/ResistanceMethodCatalogues.h"
#include "prediction/ComputedMethods.h"
#include "prediction/modMVResistance.h"
#include "prediction/modMVResistanceAppendage.h"
#include "prediction/modMVResistanceCtBased.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

using test::Close;
using test::HoltropReference;

constexpr double g = 32.174;

// The full-scale values of one speed, written out from the expansion's
// formulas (standard correlation allowance, no roughness, form-factor
// multiplier off) on the independent Holtrop evaluation.
struct Expected {
  double fn, fnVolume, rn, cf, cv, ca, cr, ct, qs, individual, power;
  int check;
};

Expected ExpectedAt(ProjectObjects& p, const HoltropReference& ref, double v, double k) {
  const double rho = p.waterProperties->Density(0);
  const double nu = p.waterProperties->Viscosity(0);
  const double L = ref.L;
  const double lengthM = p.hull->LengthWL(1);
  Expected e{};
  e.fn = v / std::sqrt(g * L);
  e.fnVolume = v / std::sqrt(g * std::cbrt(ref.vol));
  e.rn = v * L / nu;
  e.cf = test::Ittc57(e.rn);
  e.cv = k * e.cf;
  const double standardRoughness =
      0.044 * (std::pow(0.00015 / lengthM, 1.0 / 3.0) - 10.0 * std::pow(e.rn, -1.0 / 3.0)) +
      0.000125;
  e.ca = (5.68 - 0.6 * std::log10(e.rn)) * 0.001 + standardRoughness;
  const HoltropReference::Point model = ref.At(e.fn);
  const double rnm = e.fn * std::sqrt(g) * std::pow(20.0, 1.5) / 1.22603e-5;
  const double cvm = k * test::Ittc57(rnm);
  e.cr = std::max(model.ctm - cvm, 1e-6);
  e.check = model.check;
  e.ct = e.cv + e.cr + e.ca;
  e.qs = 0.5 * rho * ref.S * v * v;
  e.individual = e.qs * e.ct;
  e.power = e.individual * v / 550.0;
  return e;
}

class ResistancePrediction : public ::testing::Test {
 protected:
  ResistancePrediction() : p(test::MakeResistanceProject()) { SetCalcTask("test"); }

  int32_t Run() {
    p.ClearErrorStacks();
    return CalcITTC78Drag(*p.waterProperties, *p.hull, *p.appendage, *p.environment,
                          *p.ittc78Expansion, *p.resistance, *p.speedPerformance, reference);
  }
  // The report of the calculation errors, "" when none was recorded.
  static std::string Report() { return CompileCalcErrorMessage() ? GetCalcErrorMessage() : ""; }
  // Speeds at these Froude numbers of the ship, ft/s.
  std::vector<double> SpeedsAt(std::initializer_list<double> froudeNumbers) const {
    std::vector<double> speeds;
    for (const double fn : froudeNumbers) speeds.push_back(fn * std::sqrt(g * 400.0));
    return speeds;
  }

  test::ScopedTestServices services;
  ProjectObjects p;
  clsMVHull* reference = nullptr;
};

TEST_F(ResistancePrediction, WritesEveryBareHullResultBelowInAndAboveTheBridge) {
  const std::vector<double> speeds = SpeedsAt({0.03, 0.25, 0.4, 0.47, 0.55, 0.6, 0.85});
  test::SetSpeeds(*p.speedPerformance, speeds);
  ASSERT_EQ(Run(), 1) << Report();
  EXPECT_EQ(Report(), "");

  const HoltropReference ref(*p.hull);
  const double telfer = 0.5 * ref.S * ref.L / ref.vol;
  const double weightN = p.hull->Displacement(3) * 9.80665;
  const clsMVSpeedPerformance& r = *p.speedPerformance;
  for (int16_t i = 0; i < static_cast<int16_t>(speeds.size()); ++i) {
    const Expected e = ExpectedAt(p, ref, speeds[i], 1.2);
    SCOPED_TRACE("FN " + std::to_string(e.fn));
    EXPECT_TRUE(Close(r.CoefFroudeLength(i), e.fn));
    EXPECT_TRUE(Close(r.CoefFroudeVolume(i), e.fnVolume));
    EXPECT_TRUE(Close(r.CoefReynoldsLength(i), e.rn));
    EXPECT_TRUE(Close(r.CoefDragBareHullFriction(i), e.cf));
    EXPECT_TRUE(Close(r.CoefDragBareHullViscous(i), e.cv));
    EXPECT_TRUE(Close(r.CoefDragBareHullCorrAllowance(i), e.ca));
    EXPECT_EQ(r.CoefDragBareHullRoughness(i), 0.0);
    EXPECT_TRUE(Close(r.CoefDragBareHullResiduary(i), e.cr, 1e-8));
    EXPECT_TRUE(Close(r.CoefDragBareHull(i), e.ct, 1e-9));
    EXPECT_EQ(r.DragBareHullSpeedCheck(i), e.check);
    EXPECT_TRUE(Close(r.DragBareHullResiduary(i), e.qs * e.cr, 1e-8));
    EXPECT_TRUE(Close(r.DragBareHullIndividual(i), e.individual, 1e-9));
    EXPECT_TRUE(Close(r.DragBareHull(i), e.individual, 1e-9));
    EXPECT_TRUE(Close(r.PowerEffectiveBareHull(i), e.power, 1e-9));
    EXPECT_TRUE(Close(r.CoefDragBareHullResiduaryTelfer(i), e.cr * telfer, 1e-8));
    EXPECT_TRUE(Close(r.CoefDragBareHullTelfer(i), e.ct * telfer, 1e-9));
    EXPECT_TRUE(
        Close(r.CoefDragBareHullWeightRatio(i), e.individual * 4.44822161526 / weightN, 1e-9));
    EXPECT_TRUE(Close(r.DragTotal(i), e.individual, 1e-9));
    EXPECT_TRUE(Close(r.PowerEffectiveTotal(i), e.power, 1e-9));
  }
  EXPECT_EQ(r.SpeedIndex(), speeds.size() - 1);
}

TEST_F(ResistancePrediction, EffectivePowerOfTheTotalDragInImperialUnits) {
  p.units->LetSpeedIndex(0);  // knots
  p.resistance->LetAppendageDragEnabled(clsMVResistance::kCalc);
  p.resistance->LetAppendageDragMethod(0);
  p.appendage->LetPercentageHullDrag(10);
  test::SetSpeeds(*p.speedPerformance, {8.0, 15.0, 22.0});
  ASSERT_EQ(Run(), 1) << Report();
  const clsMVSpeedPerformance& r = *p.speedPerformance;
  for (int16_t i = 0; i < 3; ++i) {
    const double vFeet = r.Speed(i) * 6076.11549 / 3600.0;
    EXPECT_TRUE(Close(r.DragAppendages(i), 0.1 * r.DragBareHullIndividual(i), 1e-9));
    EXPECT_TRUE(Close(r.DragTotal(i), 1.1 * r.DragBareHull(i), 1e-9));
    EXPECT_TRUE(Close(r.PowerEffectiveTotal(i), r.DragTotal(i) * vFeet / 550.0, 1e-8));
  }
}

TEST_F(ResistancePrediction, CatamaranDoublesTheDragsOfOneDemihull) {
  test::SetSpeeds(*p.speedPerformance, SpeedsAt({0.3}));
  p.resistance->LetAppendageDragEnabled(clsMVResistance::kCalc);
  p.appendage->LetPercentageHullDrag(10);
  ASSERT_EQ(Run(), 1);
  const SpeedPerformanceRecord mono = p.speedPerformance->Record(0);

  p.hull->LetHullConfigType(clsMVHull::kCatamaran);
  ASSERT_EQ(Run(), 1) << Report();
  const SpeedPerformanceRecord cat = p.speedPerformance->Record(0);
  EXPECT_EQ(cat.CoefDragBareHull, mono.CoefDragBareHull);
  EXPECT_EQ(cat.DragBareHullIndividual, mono.DragBareHullIndividual);
  EXPECT_EQ(cat.CoefDragBareHullWeightRatio, mono.CoefDragBareHullWeightRatio);
  EXPECT_TRUE(Close(cat.DragBareHull, 2 * mono.DragBareHull));
  EXPECT_TRUE(Close(cat.DragAppendages, 2 * mono.DragAppendages));
  EXPECT_TRUE(Close(cat.PowerEffectiveTotal, 2 * mono.PowerEffectiveTotal));
}

TEST_F(ResistancePrediction, ChoicesWithoutComputationFailNamingThem) {
  struct Case {
    const char* name;
    void (*set)(ProjectObjects&);
    std::string message;
  };
  const Case cases[] = {
      {"friction line", [](ProjectObjects& q) { q.ittc78Expansion->LetHullFrictionLine(2); },
       "Friction line Hughes is not available"},
      {"bare-hull method", [](ProjectObjects& q) { q.resistance->LetHullDragMethod(23); },
       "Bare-hull method Swift is not available"},
      {"appendage method",
       [](ProjectObjects& q) {
         q.resistance->LetAppendageDragEnabled(clsMVResistance::kCalc);
         q.resistance->LetAppendageDragMethod(6);
       },
       "Appendage method Kirkman (Component) is not available"},
      {"catamaran interference",
       [](ProjectObjects& q) {
         q.hull->LetHullConfigType(clsMVHull::kCatamaran);
         q.hull->LetDemihullSpacing(100, 0);
         q.resistance->LetHullDragCatamaranInterferenceEnabled(1);
       },
       "Catamaran interference is not available"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p = test::MakeResistanceProject();
    test::SetSpeeds(*p.speedPerformance, SpeedsAt({0.2, 0.3}));
    c.set(p);
    SetCalcTask("test");
    EXPECT_EQ(Run(), 0);
    const std::string report = Report();
    EXPECT_NE(report.find(c.message), std::string::npos) << report;
    EXPECT_EQ(p.speedPerformance->SpeedIndex(), 0);
    EXPECT_EQ(p.speedPerformance->DragTotal(1), 0.0);  // the later speed is not reached
  }
}

// The one rule of what is computed, which the Method Expert shows too: the
// prediction refuses exactly the positions it names as not computed.
TEST_F(ResistancePrediction, EveryCataloguePositionIsRefusedExactlyWhenNotComputed) {
  struct Case {
    MethodCatalogue catalogue;
    size_t count;
    void (*choose)(clsMVResistance&, int32_t);
  };
  const Case cases[] = {
      {MethodCatalogue::BareHull, BareHullMethodCatalogue().labels.size(),
       [](clsMVResistance& r, int32_t m) { r.LetHullDragMethod(m); }},
      {MethodCatalogue::Appendage, AppendageMethodCatalogue().labels.size(),
       [](clsMVResistance& r, int32_t m) {
         r.LetAppendageDragEnabled(clsMVResistance::kCalc);
         r.LetAppendageDragMethod(m);
       }},
      {MethodCatalogue::Wind, WindMethodCatalogue().labels.size(),
       [](clsMVResistance& r, int32_t m) {
         r.LetWindDragEnabled(clsMVResistance::kCalc);
         r.LetWindDragMethod(m);
       }},
      {MethodCatalogue::Seas, SeasMethodCatalogue().labels.size(),
       [](clsMVResistance& r, int32_t m) {
         r.LetSeasDragEnabled(clsMVResistance::kCalc);
         r.LetSeasDragMethod(m);
       }},
      {MethodCatalogue::Channel, ChannelMethodCatalogue().labels.size(),
       [](clsMVResistance& r, int32_t m) {
         r.LetChannelDragEnabled(clsMVResistance::kCalc);
         r.LetChannelDragMethod(m);
       }},
  };
  int32_t computed = 0;
  for (const Case& c : cases) {
    for (int32_t position = 0; position < static_cast<int32_t>(c.count); ++position) {
      SCOPED_TRACE(std::to_string(static_cast<int>(c.catalogue)) + " position " + std::to_string(position));
      p = test::MakeResistanceProject();
      test::SetSpeeds(*p.speedPerformance, SpeedsAt({0.2}));
      c.choose(*p.resistance, position);
      SetCalcTask("test");
      Run();
      const bool refused = Report().find("is not available") != std::string::npos;
      EXPECT_EQ(refused, !MethodComputed(c.catalogue, position)) << Report();
      if (!refused) ++computed;
    }
  }
  EXPECT_EQ(computed, 3);  // Holtrop, and the Percentage and Holtrop component appendage methods
}

TEST_F(ResistancePrediction, FrictionLineIsNotNeededWithoutTheBareHull) {
  p.ittc78Expansion->LetHullFrictionLine(3);
  p.resistance->LetHullDragEnabled(clsMVResistance::kLock);
  test::SetSpeeds(*p.speedPerformance, SpeedsAt({0.2}));
  EXPECT_EQ(Run(), 1) << Report();
}

TEST_F(ResistancePrediction, HydrodynamicTypeDecidesThePrediction) {
  test::SetSpeeds(*p.speedPerformance, SpeedsAt({0.2}));
  struct Case {
    int32_t type;
    int32_t result;
    const char* message;
  };
  for (const Case c : {Case{0, 0, "Hydrodynamic hull type is undefined"},
                       Case{2, 0, "Hydrodynamic hull type Planing is not available"},
                       Case{7, 0, "Hydrodynamic hull type 7 is not available"}, Case{1, 1, ""}}) {
    p.ittc78Expansion->LetHullHydrodynamicType(c.type);
    p.ClearErrorStacks();
    EXPECT_EQ(BuildResistancePrediction(p), c.result) << c.type;
    const std::string report = Report();
    EXPECT_NE(report.find(c.message), std::string::npos) << report;
    if (c.result == 1) {
      EXPECT_EQ(report, "");
    }
  }
}

TEST_F(ResistancePrediction, FormFactorThatIsNotPositiveBecomesOne) {
  test::SetSpeeds(*p.speedPerformance, SpeedsAt({0.25}));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const double stored : {0.0, -0.3, nan}) {
    p.ittc78Expansion->LetHullFormFactor(stored);
    ASSERT_EQ(BuildResistancePrediction(p), 1) << Report();
    EXPECT_EQ(p.ittc78Expansion->HullFormFactor(), 1.0);
    EXPECT_TRUE(Close(p.speedPerformance->CoefDragBareHullViscous(0),
                      p.speedPerformance->CoefDragBareHullFriction(0)));
  }
  // With the expansion's form factor switched off the stored one is not used.
  p.ittc78Expansion->LetHullFormFactor(1.3);
  p.resistance->LetHullDragITTC78ExpansionEnabled(0);
  ASSERT_EQ(Run(), 1);
  EXPECT_TRUE(Close(p.speedPerformance->CoefDragBareHullViscous(0),
                    p.speedPerformance->CoefDragBareHullFriction(0)));
}

TEST_F(ResistancePrediction, VesselDragOffZeroesTheBareHull) {
  test::SetSpeeds(*p.speedPerformance, SpeedsAt({0.25}));
  ASSERT_EQ(Run(), 1);  // fills every bare-hull field
  p.resistance->LetHullDragEnabled(clsMVResistance::kOff);
  p.resistance->LetAppendageDragEnabled(clsMVResistance::kEnter);
  p.speedPerformance->LetDragAppendages(50, 0);
  p.speedPerformance->LetDragBareHullSpeedCheck(2, 0);
  p.speedPerformance->LetCoefDragBareHullResiduaryAlignmentMultiplier(1.1, 0);
  ASSERT_EQ(Run(), 1);
  const SpeedPerformanceRecord& r = p.speedPerformance->Record(0);
  EXPECT_EQ(r.DragBareHullSpeedCheck, 1);
  for (const double value :
       {r.CoefDragBareHullFriction, r.CoefDragBareHullViscous, r.CoefDragBareHullResiduary,
        r.CoefDragBareHullRoughness, r.CoefDragBareHullCorrAllowance, r.CoefDragBareHull,
        r.CoefDragBareHullResiduaryTelfer, r.CoefDragBareHullTelfer, r.CoefDragBareHullWeightRatio,
        r.DragBareHullResiduary, r.DragBareHullIndividual, r.DragBareHull,
        r.CoefDragBareHullResiduaryAlignmentMultiplier, r.PowerEffectiveBareHull}) {
    EXPECT_EQ(value, 0.0);
  }
  EXPECT_EQ(r.DragTotal, 50.0);
  EXPECT_TRUE(Close(r.PowerEffectiveTotal, 50.0 * r.Speed / 550.0));
}

TEST_F(ResistancePrediction, VesselDragLockKeepsTheStoredBareHull) {
  test::SetSpeeds(*p.speedPerformance, SpeedsAt({0.25}));
  p.resistance->LetHullDragEnabled(clsMVResistance::kLock);
  p.speedPerformance->LetDragBareHull(40000, 0);
  p.speedPerformance->LetCoefDragBareHull(0.0031, 0);
  ASSERT_EQ(Run(), 1);
  EXPECT_EQ(p.speedPerformance->DragBareHull(0), 40000.0);
  EXPECT_EQ(p.speedPerformance->CoefDragBareHull(0), 0.0031);
  EXPECT_EQ(p.speedPerformance->DragTotal(0), 40000.0);
  EXPECT_TRUE(Close(p.speedPerformance->PowerEffectiveTotal(0),
                    40000.0 * p.speedPerformance->Speed(0) / 550.0));
}

TEST_F(ResistancePrediction, DefinedBareHullDragSurvivesAndTheCoefficientsFollowIt) {
  const std::vector<double> speeds = SpeedsAt({0.25});
  test::SetSpeeds(*p.speedPerformance, speeds);
  p.resistance->LetHullDragTechnique(kTechniqueDefined);
  for (const int32_t config : {clsMVHull::kMonohull, clsMVHull::kCatamaran}) {
    SCOPED_TRACE(config);
    p.hull->LetHullConfigType(config);
    p.speedPerformance->LetDragBareHull(60000, 0);  // typed by the user
    ASSERT_EQ(Run(), 1) << Report();
    const clsMVSpeedPerformance& r = *p.speedPerformance;
    const double hulls = config == clsMVHull::kMonohull ? 1 : 2;
    const double qs = 0.5 * p.waterProperties->Density(0) * 34000 * speeds[0] * speeds[0];
    EXPECT_EQ(r.DragBareHull(0), 60000.0);
    EXPECT_TRUE(Close(r.DragBareHullIndividual(0), 60000 / hulls));
    EXPECT_TRUE(Close(r.CoefDragBareHull(0), 60000 / hulls / qs));
    EXPECT_TRUE(Close(r.CoefDragBareHull(0),
                      r.CoefDragBareHullViscous(0) + r.CoefDragBareHullResiduary(0) +
                          r.CoefDragBareHullRoughness(0) + r.CoefDragBareHullCorrAllowance(0)));
    EXPECT_TRUE(Close(r.DragBareHullResiduary(0), qs * r.CoefDragBareHullResiduary(0)));
    EXPECT_TRUE(Close(r.PowerEffectiveBareHull(0), 60000 * speeds[0] / 550.0));
    EXPECT_EQ(r.DragTotal(0), 60000.0);
    // A second Calculate keeps it.
    ASSERT_EQ(Run(), 1);
    EXPECT_EQ(r.DragBareHull(0), 60000.0);
  }
}

TEST_F(ResistancePrediction, AlignedAndScaledTechniquesUseTheStoredResiduary) {
  test::SetSpeeds(*p.speedPerformance, SpeedsAt({0.25}));
  p.speedPerformance->LetCoefDragBareHullResiduary(0.0011, 0);
  for (const int32_t technique : {kTechniqueAlignedPrediction, kTechniqueScaleFromTest}) {
    SCOPED_TRACE(technique);
    p.resistance->LetHullDragTechnique(technique);
    reference = nullptr;
    SetCalcTask("test");
    EXPECT_EQ(Run(), 0);
    EXPECT_NE(Report().find("Reference ship hull is not loaded"), std::string::npos);

    ProjectObjects emptyReference = MakeProjectObjects();
    reference = emptyReference.hull.get();
    EXPECT_EQ(Run(), 0);
    EXPECT_NE(Report().find("Length on waterline"), std::string::npos);

    ProjectObjects shipReference = test::MakeResistanceProject();
    reference = shipReference.hull.get();
    ASSERT_EQ(Run(), 1) << Report();
    const clsMVSpeedPerformance& r = *p.speedPerformance;
    EXPECT_EQ(r.CoefDragBareHullResiduary(0), 0.0011);
    EXPECT_TRUE(Close(r.CoefDragBareHull(0),
                      r.CoefDragBareHullViscous(0) + 0.0011 + r.CoefDragBareHullCorrAllowance(0)));
  }
}

TEST_F(ResistancePrediction, AddedDragsByTheirState) {
  test::SetSpeeds(*p.speedPerformance, SpeedsAt({0.2, 0.3}));
  p.resistance->LetWindDragEnabled(clsMVResistance::kCalc);
  p.resistance->LetSeasDragEnabled(clsMVResistance::kLock);
  p.resistance->LetSeasDragMethod(1);
  p.resistance->LetChannelDragEnabled(clsMVResistance::kEnter);
  p.resistance->LetMarginDragEnabled(clsMVResistance::kOff);
  for (int16_t i = 0; i < 2; ++i) {
    p.speedPerformance->LetDragWind(11, i);
    p.speedPerformance->LetDragSeas(77, i);
    p.speedPerformance->LetDragChannel(55, i);
    p.speedPerformance->LetDragMargin(9, i);
  }
  ASSERT_EQ(Run(), 1);
  for (int16_t i = 0; i < 2; ++i) {
    const SpeedPerformanceRecord& r = p.speedPerformance->Record(i);
    EXPECT_EQ(r.DragWind, 0.0);
    EXPECT_EQ(r.DragSeas, 77.0);
    EXPECT_EQ(r.DragChannel, 55.0);
    EXPECT_EQ(r.DragMargin, 0.0);
    EXPECT_TRUE(Close(r.DragTotal, r.DragBareHull + 77 + 55));
  }
  const std::string report = Report();
  EXPECT_NE(report.find("Wind drag Taylor is not available: taken as 0"), std::string::npos)
      << report;
  EXPECT_EQ(report.find("Seas drag"), std::string::npos);

  p.resistance->LetWindDragEnabled(clsMVResistance::kOff);
  p.resistance->LetChannelDragEnabled(clsMVResistance::kCalc);
  p.resistance->LetMarginDragEnabled(clsMVResistance::kCalc);
  ASSERT_EQ(Run(), 1);
  const std::string second = Report();
  EXPECT_NE(second.find("Channel drag Landweber is not available: taken as 0"), std::string::npos);
  EXPECT_NE(second.find("Margin drag is not available: taken as 0"), std::string::npos);
  EXPECT_EQ(second.find("Wind drag"), std::string::npos);
  EXPECT_EQ(p.speedPerformance->DragChannel(1), 0.0);
}

TEST_F(ResistancePrediction, HullRoughnessIsTheIncrementOverTheStandardHull) {
  test::SetSpeeds(*p.speedPerformance, SpeedsAt({0.25}));
  p.resistance->LetHullDragRoughnessEnabled(1);
  struct Case {
    double mm;
    bool increment;
  };
  for (const Case c : {Case{0.15, false}, Case{0.0, false}, Case{-1.0, false}, Case{0.5, true}}) {
    p.ittc78Expansion->LetHullRoughnessMM(c.mm);
    ASSERT_EQ(Run(), 1);
    const double rn = p.speedPerformance->CoefReynoldsLength(0);
    const double lengthM = 400 * 0.3048;
    const double expected =
        c.increment ? 0.044 * (std::cbrt(0.0005 / lengthM) - std::cbrt(0.00015 / lengthM)) : 0.0;
    EXPECT_NEAR(p.speedPerformance->CoefDragBareHullRoughness(0), expected, 1e-15) << c.mm;
    EXPECT_TRUE(Close(p.speedPerformance->CoefDragBareHull(0),
                      p.speedPerformance->CoefDragBareHullViscous(0) +
                          p.speedPerformance->CoefDragBareHullResiduary(0) +
                          p.speedPerformance->CoefDragBareHullRoughness(0) +
                          p.speedPerformance->CoefDragBareHullCorrAllowance(0)));
    (void)rn;
  }
}

TEST_F(ResistancePrediction, CustomCorrelationAllowanceIsTakenAsStored) {
  test::SetSpeeds(*p.speedPerformance, SpeedsAt({0.25}));
  p.resistance->LetHullDragExpansionDetail(1);
  p.ittc78Expansion->LetCorrelationAllowance(0.00035);
  ASSERT_EQ(Run(), 1);
  EXPECT_EQ(p.speedPerformance->CoefDragBareHullCorrAllowance(0), 0.00035);
}

TEST_F(ResistancePrediction, FormFactorMultiplierAtShipAndModelScale) {
  // Switched on, the ship's viscous coefficient takes (k - 1) / (1 + 140 FN^5)
  // and the model's takes the dynamic multiplier of its own Froude band.
  const std::vector<double> speeds = SpeedsAt({0.08, 0.3, 0.6});
  test::SetSpeeds(*p.speedPerformance, speeds);
  p.resistance->LetHullDragFormFactorKMultEnabled(1);
  ASSERT_EQ(Run(), 1) << Report();
  const HoltropReference ref(*p.hull);
  const clsMVSpeedPerformance& r = *p.speedPerformance;
  for (int16_t i = 0; i < static_cast<int16_t>(speeds.size()); ++i) {
    const double fn = speeds[i] / std::sqrt(g * 400.0);
    SCOPED_TRACE("FN " + std::to_string(fn));
    const double cf = r.CoefDragBareHullFriction(i);
    EXPECT_TRUE(Close(r.CoefDragBareHullViscous(i),
                      (1.0 + 0.2 / (1.0 + 140.0 * std::pow(fn, 5))) * cf));
    const double modelMultiplier =
        fn < 0.1 ? 0.93
                 : 1.0 / (1.073 + 101.6 * std::pow(fn, 4.6)) +
                       (fn < 0.5 ? 0.0377 * (1 + std::cos(18.84 * std::cbrt(fn) - 11.78)) : 0.0);
    const double rnm = fn * std::sqrt(g) * std::pow(20.0, 1.5) / 1.22603e-5;
    const double cvm = (1.0 + 0.2 * modelMultiplier) * test::Ittc57(rnm);
    EXPECT_TRUE(Close(r.CoefDragBareHullResiduary(i), std::max(ref.At(fn).ctm - cvm, 1e-6), 1e-8));
  }
}

TEST_F(ResistancePrediction, BadSpeedStopsTheLoopThere) {
  const std::vector<double> speeds = SpeedsAt({0.2, 0.0, 0.3});
  test::SetSpeeds(*p.speedPerformance, speeds);
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(p.speedPerformance->SpeedIndex(), 1);
  EXPECT_GT(p.speedPerformance->DragTotal(0), 0.0);
  EXPECT_EQ(p.speedPerformance->DragTotal(2), 0.0);
  const std::string report = Report();
  EXPECT_EQ(report.rfind("\tITTC-78 (CT) drag prediction\r\n", 0), 0u) << report;
  EXPECT_NE(report.find("Speed"), std::string::npos);
}

// The report compiled after the prediction names the speed it failed at,
// in the current speed unit.
TEST_F(ResistancePrediction, ReportNamesTheSpeedTheErrorWasMetAt) {
  std::vector<double> speeds = SpeedsAt({0.1, 0.2, 0.3, 0.4, 0.5});
  speeds[2] = 1e200;
  test::SetSpeeds(*p.speedPerformance, speeds);
  EXPECT_EQ(BuildResistancePrediction(p), 0);
  const std::string report = Report();
  EXPECT_NE(report.find("is not a finite number"), std::string::npos) << report;
  EXPECT_NE(report.find("\r\nSpeed: 1E+200\r\n"), std::string::npos) << report;
}

// Speeds at the ends of the number range: whatever the prediction gets to,
// nothing it stores is an infinity or not a number.
TEST_F(ResistancePrediction, ExtremeSpeedsLeaveNoNonFiniteValueInTheTable) {
  p.resistance->LetAppendageDragEnabled(clsMVResistance::kCalc);
  p.resistance->LetAppendageDragMethod(kAppendageHoltropComponent);
  p.appendage->LetRudderCount(1);
  p.appendage->LetRudderWettedSurface(120, 0);
  for (const double extreme : {1e308, -1e308, 1e200, 1e155}) {
    for (const int32_t technique : {0, 3}) {
      SCOPED_TRACE(std::to_string(extreme) + " technique " + std::to_string(technique));
      p.resistance->LetHullDragTechnique(technique);
      test::SetSpeeds(*p.speedPerformance, {SpeedsAt({0.3})[0], extreme});
      if (technique == 3) p.speedPerformance->LetDragBareHull(1e300, 1);
      Run();
      Report();
      for (int16_t i = 0; i < 2; ++i) {
        const SpeedPerformanceRecord& record = p.speedPerformance->Record(i);
        for (const ResultItem* item : clsMVSpeedPerformance::NumberItems()) {
          EXPECT_TRUE(std::isfinite(record.*(item->field))) << item->key << " at " << i;
        }
      }
    }
  }
}

// A hull far outside the regression (a draft of an inch on 400 ft) overflows
// the wave term; the speed fails by name and nothing infinite is stored.
TEST_F(ResistancePrediction, CoefficientThatIsNotFiniteStopsBeforeTheTable) {
  test::ShipData wafer;
  wafer.draft = 0.08;
  wafer.displacementLT = 30;
  wafer.areaSectMax = 4.5;
  wafer.bulbArea = 0;
  wafer.transomArea = 0;
  wafer.ApplyTo(*p.hull);
  test::SetSpeeds(*p.speedPerformance, SpeedsAt({0.05}));
  EXPECT_EQ(Run(), 0);
  const std::string report = Report();
  EXPECT_NE(report.find("is not a finite number"), std::string::npos) << report;
  EXPECT_EQ(p.speedPerformance->CoefDragBareHull(0), 0.0);
  EXPECT_EQ(p.speedPerformance->DragTotal(0), 0.0);
}

TEST_F(ResistancePrediction, NoSpeedsOnlyChecksTheData) {
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(p.speedPerformance->count(), 0);
  p.hull->LetWettedSurface(0, 0);
  EXPECT_EQ(Run(), 0);
  EXPECT_NE(Report().find("Wetted surface"), std::string::npos);
}

TEST_F(ResistancePrediction, SecondRunGivesIdenticalResults) {
  test::SetSpeeds(*p.speedPerformance, SpeedsAt({0.1, 0.3, 0.45, 0.5, 0.7}));
  p.resistance->LetAppendageDragEnabled(clsMVResistance::kCalc);
  p.resistance->LetAppendageDragMethod(kAppendageHoltropComponent);
  p.appendage->LetRudderCount(1);
  p.appendage->LetRudderWettedSurface(120, 0);
  // No propulsor: the appendage method's read of the count records on the
  // hull, which must not fail the next run.
  ASSERT_EQ(BuildResistancePrediction(p), 1) << Report();
  const std::shared_ptr<clsMVSpeedPerformance> first = p.speedPerformance->CopyClass();
  ASSERT_EQ(BuildResistancePrediction(p), 1) << Report();
  for (int16_t i = 0; i < first->count(); ++i) {
    EXPECT_TRUE(first->Record(i) == p.speedPerformance->Record(i)) << i;
  }
}

TEST(FormFactorDynamicMultiplier, SwitchAndHump) {
  EXPECT_EQ(CalcFormFactorDynamicMultiplier(0.3, 0), 1.0);
  EXPECT_EQ(CalcFormFactorDynamicMultiplier(0.3, 2), 1.0);
  EXPECT_EQ(CalcFormFactorDynamicMultiplier(0.09, 1), 0.93);
  EXPECT_DOUBLE_EQ(CalcFormFactorDynamicMultiplier(0.6, 1),
                   1.0 / (1.073 + 101.6 * std::pow(0.6, 4.6)));
  EXPECT_DOUBLE_EQ(CalcFormFactorDynamicMultiplier(0.3, 1),
                   1.0 / (1.073 + 101.6 * std::pow(0.3, 4.6)) +
                       0.0377 * (1 + std::cos(18.84 * std::pow(0.3, 1.0 / 3.0) - 11.78)));
  // The hump closes at both ends.
  EXPECT_NEAR(CalcFormFactorDynamicMultiplier(0.1, 1), 1.0 / (1.073 + 101.6 * std::pow(0.1, 4.6)),
              1e-3);
  EXPECT_NEAR(CalcFormFactorDynamicMultiplier(0.4999999, 1),
              1.0 / (1.073 + 101.6 * std::pow(0.5, 4.6)), 1e-3);
}

class ModelCtCr : public ::testing::Test {
 protected:
  ModelCtCr() : p(test::MakeResistanceProject()) { SetCalcTask("test"); }
  test::ScopedTestServices services;
  ProjectObjects p;
};

TEST_F(ModelCtCr, ResiduaryIsModelTotalLessModelViscous) {
  const HoltropReference ref(*p.hull);
  const HoltropReference::Point model = ref.At(0.3);
  const double rnm = 0.3 * std::sqrt(g) * std::pow(20.0, 1.5) / 1.22603e-5;
  double ctm = 0, cr = 0;
  int32_t check = -1;
  ASSERT_EQ(CalcModelCtCr(ctm, cr, check, 0.3, *p.hull, *p.ittc78Expansion, *p.resistance, 1, 1),
            1);
  EXPECT_TRUE(Close(ctm, model.ctm));
  EXPECT_TRUE(Close(cr, model.ctm - 1.2 * test::Ittc57(rnm), 1e-8));
  EXPECT_EQ(check, 1);

  // Interference factors not above 0 count as 1.
  double ctm2 = 0, cr2 = 0;
  ASSERT_EQ(CalcModelCtCr(ctm2, cr2, check, 0.3, *p.hull, *p.ittc78Expansion, *p.resistance, 0, -2),
            1);
  EXPECT_EQ(cr2, cr);
  // A residuary factor scales CR.
  ASSERT_EQ(
      CalcModelCtCr(ctm2, cr2, check, 0.3, *p.hull, *p.ittc78Expansion, *p.resistance, 1.5, 1), 1);
  EXPECT_TRUE(Close(cr2, 1.5 * cr));
}

TEST_F(ModelCtCr, ResiduaryHasAFloor) {
  p.ittc78Expansion->LetHullFormFactor(3.0);  // model viscous above the model total
  double ctm = 0, cr = 0;
  int32_t check = -1;
  ASSERT_EQ(CalcModelCtCr(ctm, cr, check, 0.2, *p.hull, *p.ittc78Expansion, *p.resistance, 1, 1),
            1);
  EXPECT_EQ(cr, 1e-6);
  const double rnm = 0.2 * std::sqrt(g) * std::pow(20.0, 1.5) / 1.22603e-5;
  EXPECT_TRUE(Close(ctm, 3.0 * test::Ittc57(rnm) + 1e-6));
}

TEST_F(ModelCtCr, OtherFrictionLineLeavesTheModelTotal) {
  p.ittc78Expansion->LetHullFrictionLine(1);
  double ctm = 0, cr = 0;
  int32_t check = -1;
  ASSERT_EQ(CalcModelCtCr(ctm, cr, check, 0.3, *p.hull, *p.ittc78Expansion, *p.resistance, 1, 1),
            1);
  EXPECT_EQ(cr, ctm);
}

}  // namespace
}  // namespace varnel
