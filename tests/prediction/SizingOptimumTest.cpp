// The sizing run's answer is the most efficient propeller of its problem:
// the rate of rotation or the diameter sized with the pitch, the area ratio
// kept or sized to each cavitation criterion, by thrust and by power,
// against an independent brute-force search over the series polynomials.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "core/modMVAllData.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "model/ProjectObjects.h"
#include "prediction/BestPropellerAtDiameter.h"
#include "prediction/PropulsionTestProject.h"
#include "prediction/modMVPropellerSizing.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

std::string TakeCalcErrorReport() {
  return CompileCalcErrorMessage() ? GetCalcErrorMessage() : std::string();
}

struct SizingCase {
  const char* name;
  bool byPower;
  double load;  // lbf per propeller, or hp
  double advanceSpeed;
  double relRotEfficiency;
  bool diameterKept;  // the rate of rotation sized; else the diameter sized
  double rps;         // kept, when the diameter is sized
  double diameter;    // kept, or the maximum when sized
  int criterion;      // -1: the area ratio kept at 0.55
  int16_t bladeCount;
  double hubImmersion;
  int16_t propulsorCount;
};

void PrintTo(const SizingCase& c, std::ostream* out) { *out << c.name; }

class SizingOptimumTest : public ::testing::TestWithParam<SizingCase> {
 protected:
  void SetUp() override {
    SetGlobalConstants();
    set_ = MakeProjectObjects();
    set_.waterProperties->SetWaterPropertiesToStandardValues(clsMVWaterProperties::kSalt);
    TakeCalcErrorReport();
  }

  test::ScopedTestServices services_;
  ProjectObjects set_;
};

TEST_P(SizingOptimumTest, IsTheMostEfficientPropellerMeetingTheBalanceAndTheCriterion) {
  const SizingCase& c = GetParam();
  set_.hull->LetPropulsorCountPerHull(c.propulsorCount);
  set_.propeller->LetBladeCount(c.bladeCount);
  set_.propeller->LetHubImmersion(c.hubImmersion, 0);
  const bool areaRatioSized = c.criterion >= 0;
  set_.propulsion->LetCavCriteriaMethod(areaRatioSized ? c.criterion : 0);
  const double density = set_.waterProperties->Density(0);

  test::SizingProblem problem;
  problem.load = {c.byPower, c.load, c.advanceSpeed, c.relRotEfficiency, density};
  problem.bladeCount = c.bladeCount;
  problem.diameterKept = c.diameterKept;
  problem.rps = c.rps;
  problem.diameter = c.diameter;
  problem.maxDiameter = c.diameter;
  problem.criterion = c.criterion;
  problem.areaRatio = 0.55;
  problem.hubImmersion = c.hubImmersion;
  problem.propulsorCount = c.propulsorCount;
  const test::SizedBestPropeller best = test::BestSizedPropeller(problem);
  ASSERT_GT(best.efficiency, 0.3);

  PropellerDesignCondition design;
  design.maxDiameter = c.diameter;
  design.advanceSpeed = c.advanceSpeed;
  design.relRotEfficiency = c.relRotEfficiency;
  design.designThrust = c.byPower ? 0 : c.load;
  design.designPower = c.byPower ? c.load : 0;
  design.sizingBasis = c.byPower ? clsMVPropellerSizing::kByPower : clsMVPropellerSizing::kByThrust;
  const PropellerSizingSwitches switches{c.diameterKept ? 1 : 0, c.diameterKept ? 0 : 1, 1,
                                         areaRatioSized ? 1 : 0};
  SizedPropeller sized;
  sized.rps = c.diameterKept ? 0 : c.rps;
  sized.diameter = c.diameterKept ? c.diameter : 0;
  sized.areaRatio = areaRatioSized ? 0 : 0.55;
  ASSERT_EQ(RunPropellerSizing(*set_.waterProperties, *set_.propulsion, *set_.propeller,
                               *set_.propellerSeries, design, switches, sized, false),
            kSizingConverged)
      << TakeCalcErrorReport();

  const double J = c.advanceSpeed / (sized.rps * sized.diameter);
  const double pitchRatio = sized.pitch / sized.diameter;
  test::SizingProblem at = problem;
  at.diameterKept = true;
  at.diameter = sized.diameter;
  const test::detail::SizingPoint point = test::detail::PointAt(at, J, pitchRatio, sized.areaRatio);
  const double efficiency = test::detail::EfficiencyAt(point);
  EXPECT_GE(efficiency, best.efficiency - 0.0005)
      << "best: D " << best.diameter << " n " << best.rps << " P/D " << best.pitchRatio
      << " EAR " << best.areaRatio << "; sized: D " << sized.diameter << " n " << sized.rps
      << " P/D " << pitchRatio << " EAR " << sized.areaRatio << " eta0 " << efficiency;
  EXPECT_LE(sized.diameter, c.diameter * (1 + 1e-9));
  EXPECT_LT(std::abs(test::detail::Excess(at, point)), 0.01);
  if (areaRatioSized) {
    EXPECT_NEAR(sized.areaRatio, test::detail::RequiredAreaRatio(at, point, pitchRatio), 0.002);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Problems, SizingOptimumTest,
    ::testing::Values(
        // The thrust of a slow single-screw ship with Keller's criterion:
        // the best propeller is on the maximum diameter.
        SizingCase{"KellerThrustDiameterSized", false, 110294, 28.130057, 1.03711, false, 3.930774,
                   12.363086, 0, 3, 13.045063, 1},
        // Two blades by power with Burrill's 5 % line.
        SizingCase{"Burrill5PowerDiameterSized", true, 3557.9, 23.900231, 1.010362, false, 2.290582,
                   14.690796, 3, 2, 10.02092, 1},
        SizingCase{"VanManenPowerDiameterSized", true, 6000, 22, 1.0, false, 2.0, 18, 1, 4, 12, 1},
        SizingCase{"VanManenThrustDiameterSized", false, 60000, 22, 1.0, false, 2.0, 18, 1, 5, 12,
                   1},
        SizingCase{"Burrill10ThrustDiameterSized", false, 45000, 25, 1.0, false, 3.0, 14, 2, 4, 9, 2},
        SizingCase{"KellerPowerTwinDiameterSized", true, 4000, 25, 1.0, false, 3.0, 14, 0, 4, 9, 2},
        SizingCase{"KeptAreaRatioThrustDiameterSized", false, 25000, 20, 1.0, false, 4.0, 14, -1, 4,
                   8, 1},
        SizingCase{"KeptAreaRatioPowerDiameterSized", true, 2000, 20, 1.0, false, 4.0, 14, -1, 4, 8,
                   1},
        SizingCase{"KellerThrustRpmSized", false, 100000, 24, 1.0, true, 0, 13, 0, 4, 11, 1},
        SizingCase{"VanManenPowerRpmSized", true, 5000, 24, 1.0, true, 0, 13, 1, 5, 11, 1},
        SizingCase{"Burrill5PowerRpmSized", true, 3000, 20, 1.02, true, 0, 11, 3, 3, 9, 1},
        SizingCase{"Burrill10ThrustRpmSized", false, 30000, 20, 1.02, true, 0, 11, 2, 6, 9, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- A cupped or contra-rotating propeller of a kept diameter ----

struct KeptDiameterCase {
  const char* name;
  int32_t propellerType;
  double cup;  // ft
  bool quiet;  // the free run's optimum within the series' pitch range; else the sizing window's
  double thrust;
  double advanceSpeed;
};

void PrintTo(const KeptDiameterCase& c, std::ostream* out) { *out << c.name; }

class KeptDiameterOptimumTest : public ::testing::TestWithParam<KeptDiameterCase> {
 protected:
  void SetUp() override {
    set_ = test::MakeSizingSet(14);
    TakeCalcErrorReport();
  }

  int32_t Size(const PropellerSizingSwitches& switches, SizedPropeller& sized, bool quiet) {
    return RunPropellerSizing(*set_.waterProperties, *set_.propulsion, *set_.propeller,
                              *set_.propellerSeries, design_, switches, sized, quiet);
  }

  test::ScopedTestServices services_;
  ProjectObjects set_;
  PropellerDesignCondition design_;
};

// The rate of rotation and the pitch sized for a 20 ft B4-70: the open-water
// efficiency of the propeller as evaluated, cup increments and the pair's
// interaction included, is the best of the program's own pitch sizings at
// a fixed rate of rotation, scanned.
TEST_P(KeptDiameterOptimumTest, ReachesTheBestOfAFixedRpmScan) {
  const KeptDiameterCase& c = GetParam();
  set_.propeller->LetPropellerType(c.propellerType);
  set_.propeller->LetCupDrop(c.cup, 0);
  design_.maxDiameter = 20;
  design_.advanceSpeed = c.advanceSpeed;
  design_.relRotEfficiency = 1.0;
  design_.designThrust = c.thrust;
  design_.sizingBasis = clsMVPropellerSizing::kByThrust;
  design_.pitchWithinSeriesRange = c.quiet;

  double scanned = 0;
  for (double n = 0.8; n <= 4.0; n += 0.01) {
    SizedPropeller fixed{n, 20, 20, 0.7, 0, 0, false};
    if (Size({0, 0, 1, 0}, fixed, true) == kSizingConverged && !fixed.pitchOnSeriesLimit) {
      scanned = std::max(scanned, fixed.efficiency);
    }
    TakeCalcErrorReport();
  }
  ASSERT_GT(scanned, 0.4);

  SizedPropeller sized{0, 20, 0, 0.7, 0, 0, false};
  ASSERT_EQ(Size({1, 0, 1, 0}, sized, c.quiet), kSizingConverged) << TakeCalcErrorReport();
  EXPECT_FALSE(sized.pitchOnSeriesLimit);
  EXPECT_GE(sized.efficiency, scanned - 0.0005)
      << "n " << sized.rps << " P/D " << sized.pitch / sized.diameter;
}

INSTANTIATE_TEST_SUITE_P(
    Propellers, KeptDiameterOptimumTest,
    ::testing::Values(
        KeptDiameterCase{"CupFreeRun", clsMVPropeller::kCPP, 0.05, true, 150000, 20},
        KeptDiameterCase{"CupSizingWindow", clsMVPropeller::kFPP, 0.05, false, 150000, 20},
        KeptDiameterCase{"LargeCupSizingWindow", clsMVPropeller::kFPP, 0.1, false, 150000, 20},
        KeptDiameterCase{"ContraRotatingFreeRun", clsMVPropeller::kCRPSimple, 0, true, 250000, 20},
        KeptDiameterCase{"ContraRotatingSizingWindow", clsMVPropeller::kCRPSimple, 0, false, 250000,
                         20}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Every Keep/Size combination that sizes the gear ratio, the diameter or the pitch ----

struct LoadCase {
  const char* name;
  bool byPower;
  double load;         // lbf per propeller, or hp
  double maxDiameter;  // ft; the kept diameter as well
  double rps;          // kept
  double pitch;        // ft, kept
  // The failure of the sizing with only the diameter sized ("": it succeeds).
  const char* diameterOnlyCause;
};

void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }

class SizingSwitchesTest : public ::testing::TestWithParam<LoadCase> {
 protected:
  void SetUp() override {
    set_ = test::MakeSizingSet(12);
    set_.propulsion->LetCavCriteriaMethod(0);  // Keller
    TakeCalcErrorReport();
  }

  test::ScopedTestServices services_;
  ProjectObjects set_;
};

// A B4 open propeller at Va 20 ft/s: whatever the switches leave to the
// sizing after its diameter decisions, a success delivers the thrust (or
// absorbs the power) and has the area ratio its criterion requires; the
// sizing that cannot meet the load at the maximum diameter says why.
TEST_P(SizingSwitchesTest, EverySuccessMeetsTheLoad) {
  const LoadCase& c = GetParam();
  constexpr double kVa = 20;
  PropellerDesignCondition design;
  design.maxDiameter = c.maxDiameter;
  design.advanceSpeed = kVa;
  design.relRotEfficiency = 1.0;
  design.designThrust = c.byPower ? 0 : c.load;
  design.designPower = c.byPower ? c.load : 0;
  design.sizingBasis = c.byPower ? clsMVPropellerSizing::kByPower : clsMVPropellerSizing::kByThrust;
  test::SizingProblem problem;
  problem.load = {c.byPower, c.load, kVa, 1.0, set_.waterProperties->Density(0)};
  problem.bladeCount = 4;
  problem.diameterKept = true;
  problem.criterion = 0;
  problem.hubImmersion = 12;

  int successes = 0;
  for (int bits = 0; bits < 16; ++bits) {
    const PropellerSizingSwitches switches{bits & 1, (bits >> 1) & 1, (bits >> 2) & 1,
                                           (bits >> 3) & 1};
    if (!(switches.gearRatio || switches.diameter || switches.pitch)) continue;
    SCOPED_TRACE("gear ratio, diameter, pitch, area ratio sized: " +
                 std::to_string(switches.gearRatio) + std::to_string(switches.diameter) +
                 std::to_string(switches.pitch) + std::to_string(switches.areaRatio));
    SizedPropeller sized{c.rps, c.maxDiameter, c.pitch, 0.6, 0, 0, false};
    const int32_t result =
        RunPropellerSizing(*set_.waterProperties, *set_.propulsion, *set_.propeller,
                           *set_.propellerSeries, design, switches, sized, false);
    const std::string report = TakeCalcErrorReport();
    if (switches.diameter && !switches.gearRatio && !switches.pitch && !switches.areaRatio) {
      EXPECT_EQ(result, *c.diameterOnlyCause == '\0' ? kSizingConverged : kSizingFailed) << report;
      EXPECT_NE(report.find(c.diameterOnlyCause), std::string::npos) << report;
    }
    if (result != kSizingConverged) {
      EXPECT_EQ(report.find("[design thrust not met]"), std::string::npos) << report;
      EXPECT_EQ(report.find("[design power not met]"), std::string::npos) << report;
      continue;
    }
    ++successes;
    const double J = kVa / (sized.rps * sized.diameter);
    const double pitchRatio = sized.pitch / sized.diameter;
    test::SizingProblem at = problem;
    at.diameter = sized.diameter;
    const test::detail::SizingPoint point =
        test::detail::PointAt(at, J, pitchRatio, sized.areaRatio);
    EXPECT_LT(std::abs(test::detail::Excess(at, point)), 0.01)
        << "D " << sized.diameter << " n " << sized.rps << " P/D " << pitchRatio;
    EXPECT_LE(sized.diameter, c.maxDiameter * (1 + 1e-9));
    if (switches.areaRatio) {
      EXPECT_NEAR(sized.areaRatio, test::detail::RequiredAreaRatio(at, point, pitchRatio), 0.01);
    }
  }
  EXPECT_GT(successes, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Loads, SizingSwitchesTest,
    ::testing::Values(
        // The kept pitch needs a diameter above the maximum.
        LoadCase{"ThrustAboveTheMaximumDiameter", false, 100000, 14, 2, 12,
                 "The design thrust needs a propeller diameter of 20.45 ft; the maximum is "
                 "14.00 ft."},
        // Above 100 hp per square foot of the maximum diameter squared.
        LoadCase{"PowerOnAHeavilyLoadedMaximum", true, 15000, 12, 2, 12,
                 "The design power needs a propeller diameter of "},
        // A load the kept pitch and rate meet within the maximum.
        LoadCase{"ThrustWithinTheMaximum", false, 30000, 14, 2, 12, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varnel
