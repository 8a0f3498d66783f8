// The correlation-allowance and form-factor estimates: which methods are
// offered for which settings, and their values against the published
// formulas evaluated by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/VbFormat.h"
#include "prediction/EstimateWindowTexts.h"
#include "prediction/HullEstimatesTestHull.h"
#include "prediction/modEstimate.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

using test::Column;
using test::HullForm;
using test::NotesWithoutValue;

constexpr double kFoot = 0.3048;

std::string Ca(double v) { return FormatNumber(v, "0.000000"); }
std::string Ff(double v) { return FormatNumber(v, "0.000"); }

// ---- Correlation allowance ----

struct AllowanceCase {
  double lengthFt;
  std::string basic, keller, navsea;
};
void PrintTo(const AllowanceCase& c, std::ostream* os) { *os << c.lengthFt << " ft"; }

class TraditionalAllowances : public ::testing::TestWithParam<AllowanceCase> {};

TEST_P(TraditionalAllowances, FollowTheShipLength) {
  test::ScopedTestServices services;
  HullForm f;
  f.L = GetParam().lengthFt * kFoot;
  ProjectObjects p = test::MakeMetricProject(f);
  p.hull->LetDisplacement(10000);  // tonnes
  p.ittc78Expansion->LetHullHydrodynamicType(1);
  p.resistance->LetHullDragITTC78ExpansionEnabled(0);
  p.ittc78Expansion->LetHullFormFactor(1.15);
  EstimateWindow window;
  window.Load();
  EstimateCorrelationAllowance(window, *p.ittc78Expansion, *p.resistance, *p.hull);

  EXPECT_EQ(Column(window, EstimateWindow::kColLabel),
            (std::vector<std::string>{"Basic", "Keller", "Guldhammer", "NavSea"}));
  EXPECT_EQ(Column(window, EstimateWindow::kColCoefText),
            (std::vector<std::string>{GetParam().basic, GetParam().keller, "0.000400", GetParam().navsea}));
  EXPECT_EQ(Column(window, EstimateWindow::kColHelpId),
            (std::vector<std::string>{"1261", "1280", "1351", "1284"}));
  // Dimensionless: one form only, so the toggle is off.
  EXPECT_EQ(Column(window, EstimateWindow::kColDimText), Column(window, EstimateWindow::kColCoefText));
  EXPECT_FALSE(window.stbEstimate.Panel(EstimateWindow::kPanelShowAsCoefs).Enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, TraditionalAllowances,
    ::testing::Values(
        AllowanceCase{150, "0.000400", Ca(0.00071 - 150 / 1400000.0), "0.000800"},
        AllowanceCase{400, "0.000400", Ca(0.00071 - 400 / 1400000.0), Ca(0.008289 / std::cbrt(400.0) - 0.00064)},
        AllowanceCase{650, Ca((7.2 - 650 / 125.0) / 10000), Ca(0.00071 - 650 / 1400000.0),
                      Ca(0.008289 / std::cbrt(650.0) - 0.00064)},
        AllowanceCase{900, "0.000000", Ca(0.00071 - 900 / 1400000.0), Ca(0.008289 / std::cbrt(900.0) - 0.00064)},
        AllowanceCase{1000, "0.000000", "-0.000004", "0.000200"}));

TEST(AllowanceAt400Feet, KellerAndNavSeaExceedBasic) {
  EXPECT_EQ(Ca(0.00071 - 400 / 1400000.0), "0.000424");
  EXPECT_EQ(Ca(0.008289 / std::cbrt(400.0) - 0.00064), "0.000485");
}

struct SetCase {
  std::string name;
  int32_t type;
  int32_t formFactorSwitch;
  double formFactor;
  std::vector<std::string> labels;
};
void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }

class AllowanceSets : public ::testing::TestWithParam<SetCase> {};

TEST_P(AllowanceSets, FollowTheHullTypeAndFormFactor) {
  test::ScopedTestServices services;
  HullForm f;
  f.bulbArea = 6, f.bulbDepth = 3.5;
  ProjectObjects p = test::MakeMetricProject(f);
  p.ittc78Expansion->LetHullHydrodynamicType(GetParam().type);
  p.resistance->LetHullDragITTC78ExpansionEnabled(GetParam().formFactorSwitch);
  p.ittc78Expansion->LetHullFormFactor(GetParam().formFactor);
  EstimateWindow window;
  window.Load();
  EstimateCorrelationAllowance(window, *p.ittc78Expansion, *p.resistance, *p.hull);
  EXPECT_EQ(Column(window, EstimateWindow::kColLabel), GetParam().labels);
  if (GetParam().labels == std::vector<std::string>{"Holtrop"}) {
    EXPECT_EQ(window.dtbMethods.Cell(0, EstimateWindow::kColCoefText).Text(), Ca(test::HandCorrelationAllowance(f)));
    EXPECT_EQ(window.dtbMethods.Cell(0, EstimateWindow::kColCheckId).Text(), "0");
  }
  if (GetParam().type == 2) {
    EXPECT_EQ(Column(window, EstimateWindow::kColCoefText), (std::vector<std::string>{"0.000000", "0.000250"}));
  }
}

const std::vector<std::string> kTraditional{"Basic", "Keller", "Guldhammer", "NavSea"};

INSTANTIATE_TEST_SUITE_P(
    Settings, AllowanceSets,
    ::testing::Values(SetCase{"FormFactorOn", 1, 1, 1.15, {"Holtrop"}},
                      SetCase{"FormFactorOnButZero", 1, 1, 0, kTraditional},
                      SetCase{"FormFactorOff", 1, 0, 1.15, kTraditional},
                      SetCase{"Planing", 2, 1, 1.15, {"Planing [minimum]", "Planing [typical]"}},
                      SetCase{"Undefined", 0, 1, 1.15, {}}),
    [](const auto& info) { return info.param.name; });

// ---- Form factor ----

TEST(FormFactorEstimate, SixMethodsForAPrediction) {
  test::ScopedTestServices services;
  HullForm f;
  ProjectObjects p = test::MakeMetricProject(f);
  ProjectObjects reference = test::MakeMetricProject(HullForm{});
  reference.ittc78Expansion->LetHullFormFactor(1.2);
  p.resistance->LetHullDragTechnique(0);
  EstimateWindow window;
  window.Load();
  EstimateFormFactor(window, *p.hull, *p.resistance, *reference.hull, *reference.ittc78Expansion);

  EXPECT_EQ(Column(window, EstimateWindow::kColLabel),
            (std::vector<std::string>{"Holtrop [ITTC57]", "MARIN [Grigson]", "Kostov", "Hamburg EWB Series",
                                      "BSRA Series", "Granville"}));
  const double granville = 1 + 18.7 * std::pow(f.cb / (f.L / f.B), 2);
  EXPECT_EQ(Column(window, EstimateWindow::kColCoefText),
            (std::vector<std::string>{Ff(test::HandHoltropFormFactor(f)), Ff(test::HandMarinGrigson(f)),
                                      Ff(test::HandKostov(f)), Ff(test::HandHamburgEWB(f)), Ff(test::HandBsra(f)),
                                      Ff(granville)}));
  EXPECT_EQ(Column(window, EstimateWindow::kColCheckId),
            (std::vector<std::string>{"0", "-1", "3", "14", "-1", "-1"}));
}

TEST(FormFactorEstimate, GranvilleForBlock06AndLengthBeam6) {
  test::ScopedTestServices services;
  HullForm f;
  f.L = 96, f.B = 16, f.cb = 0.6;
  ProjectObjects p = test::MakeMetricProject(f);
  ProjectObjects reference = test::MakeMetricProject(HullForm{});
  EstimateWindow window;
  window.Load();
  EstimateFormFactor(window, *p.hull, *p.resistance, *reference.hull, *reference.ittc78Expansion);
  EXPECT_EQ(window.dtbMethods.Cell(5, EstimateWindow::kColCoefText).Text(), "1.187");
}

struct ScaledCase {
  std::string name;
  int32_t technique;
  double referenceFormFactor;
  bool offered;
};
void PrintTo(const ScaledCase& c, std::ostream* os) { *os << c.name; }

class ScaledToModel : public ::testing::TestWithParam<ScaledCase> {};

TEST_P(ScaledToModel, LeadsWhenTheTestCanBeScaled) {
  test::ScopedTestServices services;
  HullForm ship;
  HullForm model;
  model.L = 120, model.B = 17, model.T = 6.5, model.cb = 0.7, model.lcbRatio = 0.51;
  ProjectObjects p = test::MakeMetricProject(ship);
  ProjectObjects reference = test::MakeMetricProject(model);
  reference.ittc78Expansion->LetHullFormFactor(GetParam().referenceFormFactor);
  p.resistance->LetHullDragTechnique(GetParam().technique);
  EstimateWindow window;
  window.Load();
  EstimateFormFactor(window, *p.hull, *p.resistance, *reference.hull, *reference.ittc78Expansion);

  const std::vector<std::string> labels = Column(window, EstimateWindow::kColLabel);
  ASSERT_EQ(labels.size(), GetParam().offered ? 7u : 6u);
  if (!GetParam().offered) {
    EXPECT_EQ(labels[0], "Holtrop [ITTC57]");
    return;
  }
  const double ko = test::HandHoltropFormFactor(ship), kr = test::HandHoltropFormFactor(model);
  ASSERT_GT(ko, 1);
  ASSERT_GT(kr, 1);
  EXPECT_EQ(labels[0], "Scaled to model");
  EXPECT_EQ(labels[1], "Holtrop [ITTC57]");
  EXPECT_EQ(window.dtbMethods.Cell(0, EstimateWindow::kColCoefText).Text(),
            Ff(1 + (GetParam().referenceFormFactor - 1) * (ko - 1) / (kr - 1)));
  EXPECT_EQ(window.dtbMethods.Cell(0, EstimateWindow::kColHelpId).Text(), "1000");
}

INSTANTIATE_TEST_SUITE_P(Techniques, ScaledToModel,
                         ::testing::Values(ScaledCase{"Prediction", 0, 1.2, false},
                                           ScaledCase{"AlignedPrediction", 1, 1.2, true},
                                           ScaledCase{"ScaleFromTest", 2, 1.2, true},
                                           ScaledCase{"ScaleFromTestWithoutTestFormFactor", 2, 1.0, false},
                                           ScaledCase{"Defined", 3, 1.2, false}),
                         [](const auto& info) { return info.param.name; });

// MARIN [Grigson] where its powers or its length of run have no value: no
// value, and the note names the value; CW of 1 is within it.
TEST(FormFactorEstimate, MarinGrigsonGuards) {
  struct Case {
    const char* name;
    double cb, cx, cw;
    std::string shown;
    std::string note;
  };
  for (const Case& c : {Case{"CW above 1", 0.6, 0.97, 1.05, "", "Not computed: Cw 1.050 is outside the method."},
                        Case{"CW of 1", 0.6, 0.97, 1.0, "1.010", ""},
                        Case{"CP above 1", 0.98, 0.95, 0.9, "", "Not computed: Cp 1.032 is outside the method."},
                        Case{"CP of a quarter", 0.24, 0.96, 0.5, "", "Not computed: Cp 0.250 is outside the method."}}) {
    test::ScopedTestServices services;
    HullForm f;
    f.cb = c.cb, f.cx = c.cx, f.cw = c.cw;
    ProjectObjects p = test::MakeMetricProject(f);
    ProjectObjects reference = test::MakeMetricProject(HullForm{});
    EstimateWindow window;
    window.Load();
    EstimateFormFactor(window, *p.hull, *p.resistance, *reference.hull, *reference.ittc78Expansion);
    EXPECT_EQ(window.dtbMethods.Cell(1, EstimateWindow::kColShown).Text(), c.shown) << c.name;
    EXPECT_EQ(window.MethodComputed(1), c.note.empty()) << c.name;
    EXPECT_EQ(NotesWithoutValue(window)[1], c.note) << c.name;
    EXPECT_TRUE(services.errors.errors.empty()) << c.name;
  }
}

// A form factor formed from a missing entry or from values its regression
// cannot take has no value, and its note says which; the rows whose inputs
// are there keep their published values. The window opens on the first row
// with a value.
TEST(FormFactorEstimate, RowsWithoutAValueSayWhy) {
  struct Case {
    const char* name;
    HullForm form;
    std::function<void(clsMVHull&)> change;
    std::vector<std::string> notes;  // per row, "" for a value
  };
  HullForm shortRun;  // CP 0.3 with the centre of buoyancy far aft: LR/L = 0.7 - 2.7
  shortRun.cb = 0.291, shortRun.cx = 0.97, shortRun.lcbRatio = 0.2;
  HullForm overFull;  // CB 1.2 and CP 1.237, above the hull's accepted 1.1
  overFull.cb = 1.2;
  const std::string noDisplacement = "Not computed: missing Displacement.";
  const std::string noLcb = "Not computed: missing LCB fwd TR.";
  const std::string runOutside = "Not computed: LR/L -2.000 is outside the method.";
  const Case cases[] = {
      {"without displacement", HullForm{}, [](clsMVHull& h) { h.LetDisplacement(0); },
       {noDisplacement, noDisplacement, "", noDisplacement, noDisplacement, noDisplacement}},
      {"without LCB", HullForm{}, [](clsMVHull& h) { h.LetXBuoyancyFwdTr(0); }, {noLcb, noLcb, noLcb, "", "", ""}},
      {"without waterplane", HullForm{}, [](clsMVHull& h) { h.LetAreaWaterplane(0); },
       {"", "Not computed: missing Waterplane area.", "", "", "", ""}},
      {"a run not above 0", shortRun, [](clsMVHull&) {}, {runOutside, runOutside, "", "", "", ""}},
      {"coefficients above the accepted range", overFull, [](clsMVHull&) {},
       {"Not computed: LR/L " + Ff(test::HandLengthOfRun(overFull)) + " is outside the method.",
        "Not computed: Cp " + Ff(overFull.Cp()) + " is outside the method.", "",
        "Not computed: outside the accepted range: CB coefficient, CP coefficient.",
        "Not computed: outside the accepted range: CB coefficient.", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::ScopedTestServices services;
    const HullForm& f = c.form;
    ProjectObjects p = test::MakeMetricProject(f);
    c.change(*p.hull);
    ProjectObjects reference = test::MakeMetricProject(HullForm{});
    EstimateWindow window;
    window.Load();
    EstimateFormFactor(window, *p.hull, *p.resistance, *reference.hull, *reference.ittc78Expansion);
    const std::function<double()> published[] = {
        [&] { return test::HandHoltropFormFactor(f); }, [&] { return test::HandMarinGrigson(f); },
        [&] { return test::HandKostov(f); },            [&] { return test::HandHamburgEWB(f); },
        [&] { return test::HandBsra(f); },              [&] { return 1 + 18.7 * std::pow(f.cb / (f.L / f.B), 2); }};
    std::vector<std::string> shown(6);
    for (size_t r = 0; r < 6; ++r) shown[r] = c.notes[r].empty() ? Ff(published[r]()) : "";
    EXPECT_EQ(Column(window, EstimateWindow::kColShown), shown);
    EXPECT_EQ(NotesWithoutValue(window), c.notes);
    window.Activate();
    const auto first = std::find(c.notes.begin(), c.notes.end(), "");
    EXPECT_EQ(window.dtbMethods.CurCell().Row(), first - c.notes.begin());
    EXPECT_TRUE(services.errors.errors.empty());
  }
}

// ---- Correlation allowance without its inputs ----

TEST(CorrelationAllowanceEstimate, RowsWithoutTheirInputsHaveNoValue) {
  const std::string noLength = "Not computed: missing Length on WL.";
  const std::string noDisplacement = "Not computed: missing Displacement.";
  struct Case {
    const char* name;
    int32_t formFactorSwitch;
    std::function<void(clsMVHull&)> change;
    std::vector<std::string> notes;
  };
  const Case cases[] = {
      {"traditional without length", 0, [](clsMVHull& h) { h.LetLengthWL(0); }, {noLength, noLength, "", noLength}},
      {"traditional without displacement", 0, [](clsMVHull& h) { h.LetDisplacement(0); },
       {"", "", noDisplacement, ""}},
      {"Holtrop without displacement", 1, [](clsMVHull& h) { h.LetDisplacement(0); }, {noDisplacement}},
      {"Holtrop without beam", 1, [](clsMVHull& h) { h.LetBeamWLMax(0); },
       {"Not computed: missing Max beam on WL."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::ScopedTestServices services;
    HullForm f;
    f.L = 400 * kFoot;
    ProjectObjects p = test::MakeMetricProject(f);
    p.hull->LetDisplacement(10000);  // tonnes
    c.change(*p.hull);
    p.ittc78Expansion->LetHullHydrodynamicType(1);
    p.resistance->LetHullDragITTC78ExpansionEnabled(c.formFactorSwitch);
    p.ittc78Expansion->LetHullFormFactor(1.15);
    EstimateWindow window;
    window.Load();
    EstimateCorrelationAllowance(window, *p.ittc78Expansion, *p.resistance, *p.hull);
    EXPECT_EQ(NotesWithoutValue(window), c.notes);
    if (c.notes.size() == 4) {
      // What is there keeps its published value: 0.0004 for 10000 t, Keller at 400 ft.
      const std::vector<std::string> shown = Column(window, EstimateWindow::kColShown);
      EXPECT_EQ(shown[2], c.notes[2].empty() ? "0.000400" : "");
      EXPECT_EQ(shown[1], c.notes[1].empty() ? Ca(0.00071 - 400 / 1400000.0) : "");
    }
  }
}

}  // namespace
}  // namespace varnel
