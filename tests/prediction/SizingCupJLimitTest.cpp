// The J limit of the optimum propeller solver (J at most the series' factor
// times the pitch ratio) reads the pitch ratio the series evaluation reads:
// a cupped propeller's P/D + 21 cup / D. A 35-knot ferry's 1.35 m five-bladed
// propeller at a kept rate of rotation, its pitch sized as the sizing
// window's Size sizes it: its best pitch lies where J exceeds the nominal
// P/D, which the cup's pitch ratio covers.
#include <gtest/gtest.h>

#include <string>

#include "core/modMVDataCalcErrorHandler.h"
#include "model/ProjectObjects.h"
#include "prediction/PropulsionTestProject.h"
#include "prediction/modMVPropellerSizing.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

constexpr double kFeetPerMetre = 1 / 0.3048;
constexpr double kDiameter = 1.35 * kFeetPerMetre;
constexpr double kAdvanceSpeed = 35 * 1.68781 * 0.95;  // ft/s, wake 0.05
constexpr double kRps = 13.0;
constexpr double kJLimitFactor = 1.0;  // of the B-series

std::string TakeCalcErrorReport() { return CompileCalcErrorMessage() ? GetCalcErrorMessage() : std::string(); }

struct CupCase {
  double cupMM;
  double thrust;  // lbf
  // Whether a pitch delivers the thrust within the J limit; else so light
  // a load needs a pitch ratio below J - 21 cup / D, and the window is told.
  bool answered;
};

class SizingCupJLimitTest : public ::testing::TestWithParam<CupCase> {
 protected:
  void SetUp() override {
    set_ = test::MakeSizingSet(1.2 * kFeetPerMetre);
    set_.propeller->LetBladeCount(5);
    TakeCalcErrorReport();
  }
  test::ScopedTestServices services_;
  ProjectObjects set_;
};

TEST_P(SizingCupJLimitTest, ThePitchOfACuppedPropellerIsSizedWithinItsOwnJLimit) {
  const CupCase& c = GetParam();
  set_.propeller->LetCupDrop(c.cupMM / 1000 * kFeetPerMetre, 0);
  PropellerDesignCondition design;
  design.maxDiameter = kDiameter;
  design.advanceSpeed = kAdvanceSpeed;
  design.relRotEfficiency = 1.0;
  design.designThrust = c.thrust;
  design.sizingBasis = clsMVPropellerSizing::kByThrust;
  SizedPropeller sized{kRps, kDiameter, 0, 1.0, 0, 0, false};
  const int32_t result = RunPropellerSizing(*set_.waterProperties, *set_.propulsion, *set_.propeller,
                                            *set_.propellerSeries, design, {0, 0, 1, 0}, sized, false);
  const std::string told = TakeCalcErrorReport();
  if (!c.answered) {
    EXPECT_EQ(result, kSizingFailed);
    EXPECT_NE(told.find("Pitch is converging on a series limit"), std::string::npos) << told;
    return;
  }
  ASSERT_EQ(result, kSizingConverged) << told;
  const double J = kAdvanceSpeed / (kRps * kDiameter);
  const double pitchRatio = sized.pitch / kDiameter;
  const double cupRatio = 21 * c.cupMM / 1000 / 1.35;
  EXPECT_LE(J, kJLimitFactor * (pitchRatio + cupRatio) + 1e-9);
  EXPECT_GT(J, kJLimitFactor * pitchRatio) << "P/D " << pitchRatio;
  EXPECT_GT(sized.efficiency, 0.55);
}

INSTANTIATE_TEST_SUITE_P(Cups, SizingCupJLimitTest,
                         ::testing::Values(CupCase{10, 10000, true}, CupCase{8, 10000, true},
                                           CupCase{10, 2000, false}));

}  // namespace
}  // namespace varnel
