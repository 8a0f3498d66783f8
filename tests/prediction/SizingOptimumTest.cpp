// The sizing run's answer is the most efficient propeller of its problem:
// the rate of rotation or the diameter sized with the pitch, the area ratio
// kept or sized to each cavitation criterion, by thrust and by power,
// against an independent brute-force search over the series polynomials.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "core/VbFormat.h"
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

constexpr char kExcessiveCavitation[] =
    "Excessive cavitation is indicated. Thrust breakdown is likely.";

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


// ---- Refusals, each checked against the brute force ----

enum class Refusal {
  // Pitch and area ratio sized: the best propeller along the balance lies
  // beyond the maximum diameter and the solution at the maximum fails.
  kBestBeyondMaximum,
  // Rate of rotation and pitch kept: the load needs a larger diameter.
  kDiameterForTheLoad,
  // Rate of rotation and pitch kept: the pitch ratio at the maximum
  // diameter lies outside the series.
  kPitchRatioOutsideSeries,
};

struct RefusalCase {
  const char* name;
  Refusal refusal;
  bool byPower;
  double load;  // lbf or hp
  double advanceSpeed;
  double rps;  // kept
  double maxDiameter;
  double pitch;   // kept (ft) where the refusal keeps it
  int criterion;  // the area ratio sized to it; -1 kept at 0.6
  int16_t bladeCount;
  double hubImmersion;
  // kBestBeyondMaximum: whether the best propeller needs more area than 2.0.
  bool bestNeedsAboveTwo = false;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

// The lines of a report's cause.
std::vector<std::string> CauseLines(const std::string& report) {
  std::vector<std::string> lines;
  const std::string head = "Cause: \r\n";
  size_t at = report.find(head);
  if (at == std::string::npos) return lines;
  at += head.size();
  for (size_t end; (end = report.find("\r\n", at)) != std::string::npos && end > at; at = end + 2) {
    lines.push_back(report.substr(at, end - at));
  }
  return lines;
}

std::string Feet(double feet) { return FormatNumber(feet, "0.00") + " ft"; }

class SizingRefusalTest : public ::testing::TestWithParam<RefusalCase> {
 protected:
  void SetUp() override {
    const RefusalCase& c = GetParam();
    set_ = test::MakeSizingSet(c.hubImmersion);
    set_.propeller->LetBladeCount(c.bladeCount);
    set_.propulsion->LetCavCriteriaMethod(std::max(c.criterion, 0));
    design_.advanceSpeed = c.advanceSpeed;
    design_.relRotEfficiency = 1.0;
    design_.designThrust = c.byPower ? 0 : c.load;
    design_.designPower = c.byPower ? c.load : 0;
    design_.sizingBasis = c.byPower ? clsMVPropellerSizing::kByPower : clsMVPropellerSizing::kByThrust;
    problem_.load = {c.byPower, c.load, c.advanceSpeed, 1.0, set_.waterProperties->Density(0)};
    problem_.bladeCount = c.bladeCount;
    problem_.rps = c.rps;
    problem_.criterion = c.criterion;
    problem_.areaRatio = 0.6;
    problem_.hubImmersion = c.hubImmersion;
    TakeCalcErrorReport();
  }

  // Sizes the diameter up to `maxDiameter` at the kept rate; the pitch kept
  // or sized as the refusal has it, the area ratio sized to the criterion
  // or kept.
  int32_t Size(double maxDiameter, SizedPropeller& sized) {
    const RefusalCase& c = GetParam();
    const bool pitchSized = c.refusal == Refusal::kBestBeyondMaximum;
    design_.maxDiameter = maxDiameter;
    sized = {c.rps, 0, pitchSized ? 0 : c.pitch, c.criterion >= 0 ? 0 : 0.6, 0, 0, false};
    return RunPropellerSizing(*set_.waterProperties, *set_.propulsion, *set_.propeller,
                              *set_.propellerSeries, design_,
                              {0, 1, pitchSized ? 1 : 0, c.criterion >= 0 ? 1 : 0}, sized, false);
  }

  test::ScopedTestServices services_;
  ProjectObjects set_;
  PropellerDesignCondition design_;
  test::SizingProblem problem_;
};

TEST_P(SizingRefusalTest, NamesWhatIsTrueOfThePropellerItSpeaksOf) {
  const RefusalCase& c = GetParam();
  SizedPropeller sized;
  ASSERT_EQ(Size(c.maxDiameter, sized), kSizingFailed);
  const std::string report = TakeCalcErrorReport();
  EXPECT_TRUE(report.starts_with("\tsizing propeller\r\n")) << report;
  const std::vector<std::string> lines = CauseLines(report);
  const std::string load = c.byPower ? "design power" : "design thrust";
  const std::string maximum = Feet(c.maxDiameter);
  std::vector<std::string> expected;
  switch (c.refusal) {
    case Refusal::kBestBeyondMaximum: {
      test::SizingProblem unlimited = problem_;
      unlimited.maxDiameter = std::numeric_limits<double>::infinity();
      const test::SizedBestPropeller best = test::BestSizedPropeller(unlimited);
      ASSERT_GT(best.diameter, c.maxDiameter);
      ASSERT_EQ(best.criterionAreaRatio > 2.0, c.bestNeedsAboveTwo) << best.criterionAreaRatio;
      ASSERT_GT(std::abs(best.criterionAreaRatio - 2.0), 0.05);
      if (c.bestNeedsAboveTwo) expected.emplace_back("\t" + std::string(kExcessiveCavitation));
      const std::string named = "\tThe best propeller for the " + load + " has a diameter of ";
      const size_t line = expected.size();
      expected.push_back(named + Feet(best.diameter) + "; the maximum is " + maximum + ".");
      expected.emplace_back(
          "\tPitch is converging on a series limit. Manually set pitch to exceed the limit.");
      // The brute force's diameter to its own grid of pitch ratios.
      if (lines.size() == expected.size() && lines[line].starts_with(named)) {
        const double said = std::stod(lines[line].substr(named.size()));
        EXPECT_NEAR(said, best.diameter, 0.01 * best.diameter);
        expected[line] = lines[line];
      }
      break;
    }
    case Refusal::kDiameterForTheLoad: {
      const double needed = test::DiameterForTheLoad(problem_, c.pitch, c.maxDiameter, 3 * c.maxDiameter);
      ASSERT_GT(needed, c.maxDiameter);
      ASSERT_LE(test::detail::KeptPropellerAt(problem_, c.pitch, needed).criterionAreaRatio, 2.0);
      // Rounded up: a maximum set to it is not short of the load.
      const double shown = std::ceil(needed * 100) / 100;
      expected.push_back("\tThe " + load + " needs a propeller diameter of " + Feet(shown) +
                         "; the maximum is " + maximum + ".");
      EXPECT_EQ(lines, expected) << report;
      SizedPropeller atNamed;
      ASSERT_EQ(Size(shown, atNamed), kSizingConverged) << TakeCalcErrorReport();
      EXPECT_LE(atNamed.diameter, shown);
      EXPECT_NEAR(atNamed.diameter, needed, 0.002 * needed);
      return;
    }
    case Refusal::kPitchRatioOutsideSeries: {
      const double pitchRatio = c.pitch / c.maxDiameter;
      ASSERT_GT(pitchRatio, 1.4);
      // Beyond its pitch ratios the series' polynomial gives this propeller
      // a negative torque at the smallest area ratio and a positive one at
      // the largest: no load of it is worth quoting.
      test::SizingProblem kept = problem_;
      kept.criterion = -1;
      for (const double areaRatio : {0.3, 1.05}) {
        kept.areaRatio = areaRatio;
        EXPECT_EQ(test::detail::KeptPropellerExcess(kept, c.pitch, c.maxDiameter) < -1, areaRatio < 1);
      }
      expected.push_back("\tWith the pitch and the gear ratio kept, the pitch ratio at the maximum "
                         "diameter of " + maximum + " is " + FormatNumber(pitchRatio, "0.00") +
                         ", outside the series' 0.45 \u2026 1.54.");
      break;
    }
  }
  EXPECT_EQ(lines, expected) << report;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SizingRefusalTest,
    ::testing::Values(
        // Burrill's 5 % line: the best propeller asks for less than 2.0.
        RefusalCase{"BestBeyondTheMaximum", Refusal::kBestBeyondMaximum, true, 4117.5, 32.167, 1.5387,
                    13.743, 0, 3, 3, 7.478, false},
        // Van Manen's line with the hub 1.6 ft deep: the best propeller
        // asks for more than 2.0.
        RefusalCase{"BestBeyondTheMaximumCavitating", Refusal::kBestBeyondMaximum, true, 13620.6,
                    33.522, 1.9275, 13.73, 0, 1, 3, 1.595, true},
        // 0.8 % short at the maximum of 14 ft.
        RefusalCase{"KeptWholeJustShortOfTheThrust", Refusal::kDiameterForTheLoad, false, 31738, 20,
                    2, 14, 12, -1, 4, 12},
        // Kept at 12 ft by 100 hp per square foot; the area ratio re-sized
        // along with the diameter.
        RefusalCase{"HeavyPowerWithTheAreaRatioSized", Refusal::kDiameterForTheLoad, true, 15000, 20,
                    2, 12, 12, 0, 4, 12},
        // P/D 2.92, where the series' torque is negative.
        RefusalCase{"PitchFarOutsideTheSeries", Refusal::kPitchRatioOutsideSeries, true, 15000, 20, 2,
                    12, 35, 0, 4, 12}),
    [](const auto& info) { return std::string(info.param.name); });


// The diameter sized for a kept pitch and area ratio: the converged answer
// is 0.05 % short of the power, within the solver's convergence, and
// stands; only a propeller nothing was sized for is held to 0.1 %.
TEST(SizingConvergedAnswerTest, ShortOfTheLoadWithinTheConvergenceSucceeds) {
  test::ScopedTestServices services;
  ProjectObjects set = test::MakeSizingSet(6.003);
  set.propulsion->LetCavCriteriaMethod(0);
  const PropellerDesignCondition design{13.378, 26.964, 1.0, 0, 12355.4, clsMVPropellerSizing::kByPower};
  SizedPropeller sized{4.1651, 0, 10.474, 0.6, 0, 0, false};
  ASSERT_EQ(RunPropellerSizing(*set.waterProperties, *set.propulsion, *set.propeller,
                               *set.propellerSeries, design, {0, 1, 0, 0}, sized, false),
            kSizingConverged)
      << TakeCalcErrorReport();
  test::SizingProblem at;
  at.load = {true, 12355.4, 26.964, 1.0, set.waterProperties->Density(0)};
  at.diameterKept = true;
  at.diameter = sized.diameter;
  const double J = design.advanceSpeed / (sized.rps * sized.diameter);
  const double excess = test::detail::Excess(
      at, test::detail::PointAt(at, J, sized.pitch / sized.diameter, sized.areaRatio));
  EXPECT_LT(excess, -3e-4);
  EXPECT_GT(excess, -1e-3);
  EXPECT_LT(sized.diameter, design.maxDiameter);
}

}  // namespace
}  // namespace varnel
