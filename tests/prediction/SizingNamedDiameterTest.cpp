// The diameters a sizing refusal names, typed back as the maximum diameter
// in the units and digits they are shown with, succeed; fewer digits would
// not; and a kept pitch is held to the band of pitch ratios a sized pitch
// takes wherever the run chooses the diameter.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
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

// The first line of a report's cause, without its TAB.
std::string FirstCause(const std::string& report) {
  const std::string head = "Cause: \r\n\t";
  const size_t at = report.find(head);
  if (at == std::string::npos) return {};
  const size_t from = at + head.size();
  return report.substr(from, report.find("\r\n", from) - from);
}

constexpr int32_t kFeet = 0;
constexpr int32_t kMetres = 1;

// The diameter sized at a kept rate of rotation and pitch, the area ratio
// kept at 0.6 or sized to Keller's criterion.
struct KeptPitchProblem {
  bool byPower = false;
  double load = 0;  // lbf or hp
  double rps = 0;
  double pitch = 0;        // ft
  double hubImmersion = 0;  // ft
  bool areaRatioSized = false;
};

class SizingUnits : public ::testing::Test {
 protected:
  void SetUp() override { set_ = test::MakeSizingSet(12); }

  // Sizes the diameter up to `maximum`, given in the current units with
  // the digits the user typed, as the window passes it on: in feet.
  int32_t Size(const KeptPitchProblem& p, double maximum, SizedPropeller& sized,
               bool rateSized = false) {
    set_.propeller->LetHubImmersion(p.hubImmersion, 0);
    set_.propulsion->LetCavCriteriaMethod(0);
    PropellerDesignCondition design;
    design.maxDiameter = set_.units->ConvertUnitPropLength(maximum, kFeet, -1);
    design.advanceSpeed = kVa;
    design.relRotEfficiency = 1.0;
    design.designThrust = p.byPower ? 0 : p.load;
    design.designPower = p.byPower ? p.load : 0;
    design.sizingBasis =
        p.byPower ? clsMVPropellerSizing::kByPower : clsMVPropellerSizing::kByThrust;
    sized = {rateSized ? 0 : p.rps, 0, p.pitch, p.areaRatioSized ? 0 : 0.6, 0, 0, false};
    return RunPropellerSizing(*set_.waterProperties, *set_.propulsion, *set_.propeller,
                              *set_.propellerSeries, design,
                              {rateSized ? 1 : 0, 1, 0, p.areaRatioSized ? 1 : 0}, sized, false);
  }

  // The propeller of the problem for the brute force.
  test::SizingProblem Brute(const KeptPitchProblem& p) const {
    test::SizingProblem problem;
    problem.load = {p.byPower, p.load, kVa, 1.0, set_.waterProperties->Density(0)};
    problem.bladeCount = 4;
    problem.rps = p.rps;
    problem.criterion = p.areaRatioSized ? 0 : -1;
    problem.areaRatio = 0.6;
    problem.hubImmersion = p.hubImmersion;
    return problem;
  }

  static constexpr double kVa = 20;
  test::ScopedTestServices services_;
  ProjectObjects set_;
};

// A fixed table of problems from about 0.5 m to 8 m: two of the load rule
// (above 100 hp per square foot of the maximum diameter squared, the
// maximum kept whole, the load met within 0.1 %) and one sized below it,
// scaled at a constant advance coefficient and pitch ratio (the load with
// the square of the scale), each with a maximum a little short of the
// diameter its load needs; the hub as deep at every scale.
struct ScaledRow {
  double scale;
  double shortBy;  // the maximum as a share of the needed diameter
};

TEST_F(SizingUnits, ANamedDiameterTypedAsTheMaximumSucceeds) {
  const KeptPitchProblem bases[] = {
      {true, 15000, 5.7, 9, 12, false},
      {true, 15000, 5.7, 9, 60, true},
      {false, 150000, 6, 9, 12, false},
      {false, 31738, 2, 12, 12, false},
  };
  const ScaledRow rows[] = {{0.17, 0.9931}, {0.26, 0.9874}, {0.39, 0.9978}, {0.561, 0.9412},
                            {0.83, 0.9902}, {1.0, 0.9967}, {1.66, 0.9819}, {2.66, 0.9957}};
  int named = 0, beyondTwoDecimals = 0;
  for (const int32_t unit : {kFeet, kMetres}) {
    set_.units->LetPropLengthIndex(unit);
    const std::string label = set_.units->GetUnitPropLengthLabel();
    for (const KeptPitchProblem& base : bases) {
      for (const ScaledRow& row : rows) {
        KeptPitchProblem p = base;
        p.load = base.load * row.scale * row.scale;
        p.rps = base.rps / row.scale;
        p.pitch = base.pitch * row.scale;
        const double needed =
            test::DiameterForTheLoad(Brute(p), p.pitch, 0.5 * p.pitch, 3 * p.pitch);
        ASSERT_GT(needed, 0);
        // The maximum as typed: three decimals of the user's unit.
        const double maximum =
            std::round(set_.units->ConvertUnitPropLength(row.shortBy * needed, -1, kFeet) * 1000) /
            1000;
        SCOPED_TRACE(label + " " + std::to_string(base.load) + " scaled " +
                     std::to_string(row.scale) + ", maximum " + std::to_string(maximum));
        SizedPropeller sized;
        if (Size(p, maximum, sized) == kSizingConverged) {
          // Within the 1 % the solver meets a load to, the maximum serves.
          EXPECT_GT(row.shortBy, 0.99);
          continue;
        }
        const std::string cause = FirstCause(TakeCalcErrorReport());
        const std::string says = std::string(p.byPower ? "The design power" : "The design thrust") +
                                 " needs a propeller diameter of ";
        const std::string ends = " " + label + "; the maximum is " +
                                 FormatNumber(maximum, "0.00#") + " " + label + ".";
        ASSERT_TRUE(cause.starts_with(says)) << cause;
        ASSERT_TRUE(cause.ends_with(ends)) << cause;
        const std::string shown = cause.substr(says.size(), cause.size() - says.size() - ends.size());
        ++named;
        const double typed = std::stod(shown);
        EXPECT_GE(set_.units->ConvertUnitPropLength(typed, kFeet, -1), needed * (1 - 1e-4));
        ASSERT_EQ(Size(p, typed, sized), kSizingConverged)
            << shown << ": " << TakeCalcErrorReport();
        // With one decimal fewer the diameter rounded up fails as the maximum.
        const size_t decimals = shown.size() - shown.find('.') - 1;
        if (decimals > 2) {
          ++beyondTwoDecimals;
          const double step = std::pow(10.0, 1 - static_cast<int>(decimals));
          const double shorter =
              std::ceil(set_.units->ConvertUnitPropLength(needed, -1, kFeet) / step - 1e-9) * step;
          EXPECT_EQ(Size(p, shorter, sized), kSizingFailed) << shorter;
          TakeCalcErrorReport();
        }
      }
    }
  }
  // The table reaches the rule's narrow band: some diameters need more than
  // two decimals.
  EXPECT_GT(named, 30);
  EXPECT_GT(beyondTwoDecimals, 3);
}

// A kept pitch at a diameter the run chooses: the sized one, the maximum
// the load rule or a sized rate of rotation keeps, or the one a refusal
// would name. Its ratio there is held to the band a sized pitch takes,
// 0.45 to 1.54 (0.9 and 1.1 times the series' own 0.50 to 1.40), on both
// sides of it; the brute force gives the diameter that meets the power.
TEST_F(SizingUnits, AKeptPitchRatioOutsideTheBandIsRefusedWhereverTheDiameterIsChosen) {
  enum class Answer { kSized, kMeetsOutside, kMaximumOutside };
  const struct {
    const char* name;
    double pitch;    // ft
    double maximum;  // ft
    bool rateSized;
    Answer answer;
  } rows[] = {
      {"sized below the band", 5.5, 26, false, Answer::kMeetsOutside},
      {"sized just within the band's low end", 6.1, 26, false, Answer::kSized},
      {"sized just within the band's high end", 11.6, 26, false, Answer::kSized},
      {"sized above the band", 13, 26, false, Answer::kMeetsOutside},
      // Above 100 hp per square foot: the maximum is kept whole.
      {"the load needs a diameter below the band", 5.5, 12, false, Answer::kMeetsOutside},
      {"below the band at the maximum", 4.8, 11, false, Answer::kMaximumOutside},
      {"above the band at the maximum", 13, 7.5, false, Answer::kMaximumOutside},
      {"the rate sized at a maximum above the band", 20, 12, true, Answer::kMaximumOutside},
  };
  const KeptPitchProblem base{true, 15000, 5.7, 0, 12, false};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    KeptPitchProblem p = base;
    p.pitch = row.pitch;
    SizedPropeller sized;
    const int32_t result = Size(p, row.maximum, sized, row.rateSized);
    const std::string cause = FirstCause(TakeCalcErrorReport());
    if (row.answer == Answer::kSized) {
      ASSERT_EQ(result, kSizingConverged) << cause;
      const double pitchRatio = sized.pitch / sized.diameter;
      EXPECT_TRUE(pitchRatio >= 0.45 && pitchRatio <= 1.54) << pitchRatio;
      EXPECT_TRUE(pitchRatio < 0.5 || pitchRatio > 1.4) << pitchRatio;
      continue;
    }
    EXPECT_EQ(result, kSizingFailed);
    const double needed = test::DiameterForTheLoad(Brute(p), p.pitch, 0.3 * p.pitch, 10 * p.pitch);
    const std::string kept =
        row.rateSized ? "With the pitch kept, " : "With the pitch and the gear ratio kept, ";
    const std::string band = ", outside the series' 0.45 \u2026 1.54.";
    if (row.answer == Answer::kMeetsOutside) {
      ASSERT_GT(needed, 0);
      EXPECT_EQ(cause, kept + "the propeller that meets the design power has a pitch ratio of " +
                           FormatNumber(p.pitch / needed, "0.00") + band);
    } else {
      EXPECT_EQ(cause, kept + "the pitch ratio at the maximum diameter of " +
                           FormatNumber(row.maximum, "0.00") + " ft is " +
                           FormatNumber(p.pitch / row.maximum, "0.00") + band);
    }
  }
}

}  // namespace
}  // namespace varnel
