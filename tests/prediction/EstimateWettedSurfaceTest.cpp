// The wetted-surface estimates against the published regressions
// evaluated by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "core/VbFormat.h"
#include "prediction/HullEstimatesTestHull.h"
#include "prediction/modEstimate.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

using test::HullForm;

struct Row {
  const char* label;
  int32_t help;
  int32_t check;
  std::function<double(const HullForm&)> area;  // m2
  // The hull entries the formula and its CS = S / sqrt(VOL L) take: L
  // length, B beam, T draft, D displacement, X maximum section, W waterplane.
  const char* takes;
};

double Pow23(double v) { return std::pow(v, 2.0 / 3.0); }

// The fifteen methods in their order, S in square metres.
const std::array<Row, 15>& Methods() {
  static const std::array<Row, 15> rows{{
      // Denny and Mumford's estimate.
      {"Denny", 1272, -1, [](const HullForm& f) { return 1.7 * f.L * f.T + f.Volume() / f.T; }, "LTD"},
      {"Swift", 1283, 22, [](const HullForm& f) { return 1.667 * f.L * f.T + 1.047 * f.Volume() / f.T; }, "LTD"},
      {"MARAD", 1281, 16,
       [](const HullForm& f) {
         const double bt = f.B / f.T, cb = f.cb / 0.962, lb = 0.962 * f.L / f.B;
         const double cs = 3.15757 - 0.54846 * bt + 0.092 * bt * bt - (0.4189 - 0.588 * bt + 0.0816 * bt * bt) * cb -
                           (0.008414 - 0.0023 * bt + 0.0004888 * bt * bt) * lb + 0.002666 * cb * lb;
         return cs * std::sqrt(0.962 * f.L * f.Volume());
       }, "LBTD"},
      {"BSRA Series (Full)", 1263, 4,
       [](const HullForm& f) {
         return Pow23(f.Volume()) *
                (3.371 + 0.296 * 0.9726 * f.L / f.B + 0.437 * f.B / f.T - 0.599 * f.cb / 0.9726);
       }, "LBTD"},
      {"Series 60", 1291, 20,
       [](const HullForm& f) {
         return Pow23(f.Volume()) *
                (3.432 + 0.305 * 0.9835 * f.L / f.B + 0.443 * f.B / f.T - 0.643 * f.cb / 0.9835);
       }, "LBTD"},
      {"SSPA cargo", 1299, 21,
       [](const HullForm& f) {
         const double cb = f.cb / 0.97, c = cb < 0.65 ? 0.515 : 0.55;
         return Pow23(f.Volume()) *
                (3.85945 + c * f.L / std::cbrt(f.Volume()) - 1.05 * cb - 0.018 * f.B / f.T);
       }, "LBTD"},
      {"Oortmersen", 1287, 19,
       [](const HullForm& f) { return 3.223 * Pow23(f.Volume()) + 0.5402 * 0.97 * f.L * std::cbrt(f.Volume()); }, "LD"},
      {"Holtrop", 1151, 0,
       [](const HullForm& f) {
         const double x = 0.453 + 0.4425 * f.cb - 0.2862 * f.cx - 0.003467 * f.B / f.T + 0.3696 * f.cw;
         return f.L * (2 * f.T + f.B) * std::sqrt(f.cx) *
                    (0.615989 * x + 0.111439 * f.cx * f.cx * f.cx + 0.000571111 * 10 * f.sternShapeFactor +
                     0.245357 * x / f.cx) +
                3.45538 * f.transomArea + f.bulbArea * (1.4660538 + 0.5839497 / f.cx) / f.cb;
       }, "LBTDXW"},
      {"Hamburg EWB Series", 1212, 14,
       [](const HullForm& f) {
         return std::sqrt(f.Volume() * f.L) * (2.46 + f.B / f.T * (0.08 + 0.1 * f.B / f.L));
       }, "LBTD"},
      {"Jin 1980", 1279, 15,
       [](const HullForm& f) {
         const double bt = f.B / f.T, cp = f.Cp();
         return std::sqrt(f.Volume() * f.L) *
                (6.6912 - 6.674188 * std::sqrt(bt * cp) + 2.8909 * bt * cp -
                 0.1155977 * f.cb * std::pow(bt * cp, 2.5) - 0.1590808 * f.cb);
       }, "LBTDX"},
      {"Mercier", 1282, 17,
       [](const HullForm& f) {
         const double bt = f.B / f.T;
         return 2.262 * Pow23(f.Volume()) * std::sqrt(f.L / std::cbrt(f.Volume())) *
                (1 + 0.046 * bt + 0.00287 * bt * bt);
       }, "LBTD"},
      {"DeGroot RB", 1266, 7, [](const HullForm& f) { return 2.75 * std::sqrt(f.Volume() * f.L); }, "LD"},
      {"NTUA Series", 1286, 18,
       [](const HullForm& f) {
         const double bt = f.B / f.T, m = f.L / std::cbrt(f.Volume());
         return Pow23(f.Volume()) * (2.400678 + 0.68926 * m + 0.002326 * bt * m * m + 0.002326 * bt * bt * bt -
                                     0.00012 * std::pow(bt, 5) - 0.01838 * m * m);
       }, "LBTD"},
      {"Delft 1", 1267, 9,
       [](const HullForm& f) { return std::sqrt(f.Volume() * f.L) * (1.97 + 0.171 * f.B / f.T); }, "LBTD"},
      {"Delft 23", 1271, 13,
       [](const HullForm& f) {
         return std::sqrt(f.Volume() * f.L) * (1.97 + 0.171 * f.B / f.T) * std::cbrt(0.65 / f.cx);
       }, "LBTDX"},
  }};
  return rows;
}

std::string Cell(EstimateWindow& w, int row, int column) { return w.dtbMethods.Cell(row, column).Text(); }

struct FormCase {
  std::string name;
  HullForm form;
};
void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

class WettedSurface : public ::testing::TestWithParam<FormCase> {};

TEST_P(WettedSurface, EveryRowMatchesItsPublishedFormula) {
  test::ScopedTestServices services;
  const HullForm& f = GetParam().form;
  ProjectObjects p = test::MakeMetricProject(f);
  EstimateWindow window;
  window.Load();
  EstimateWettedSurface(window, *p.hull);

  ASSERT_EQ(window.dtbMethods.RowCount(), 15);
  const double root = std::sqrt(f.Volume() * f.L);
  for (int r = 0; r < 15; ++r) {
    const Row& m = Methods()[static_cast<size_t>(r)];
    const double s = m.area(f);
    SCOPED_TRACE(m.label);
    EXPECT_TRUE(window.MethodComputed(static_cast<int16_t>(r)));
    EXPECT_EQ(Cell(window, r, EstimateWindow::kColLabel), m.label);
    EXPECT_EQ(Cell(window, r, EstimateWindow::kColDimText), FormatNumber(s, "0.0"));
    EXPECT_EQ(Cell(window, r, EstimateWindow::kColCoefText), FormatNumber(s / root, "0.000"));
    EXPECT_EQ(Cell(window, r, EstimateWindow::kColHelpId), std::to_string(m.help));
    EXPECT_EQ(Cell(window, r, EstimateWindow::kColCheckId), std::to_string(m.check));
  }
  // Both forms are there: the coefficient toggle stays usable.
  EXPECT_TRUE(window.stbEstimate.Panel(EstimateWindow::kPanelShowAsCoefs).Enabled);
  EXPECT_TRUE(services.errors.errors.empty());
}

HullForm WithTransomAndBulb() {
  HullForm f;
  f.transomArea = 4, f.bulbArea = 6, f.bulbDepth = 3.5, f.sternShapeFactor = 1;
  return f;
}
// CB' = CB / 0.97 just either side of 0.65, where SSPA's factor changes.
HullForm SspaBelow() {
  HullForm f;
  f.cb = 0.62;
  return f;
}
HullForm SspaAbove() {
  HullForm f;
  f.cb = 0.64;
  return f;
}

INSTANTIATE_TEST_SUITE_P(Hulls, WettedSurface,
                         ::testing::Values(FormCase{"Cargo", HullForm{}},
                                           FormCase{"TransomAndBulb", WithTransomAndBulb()},
                                           FormCase{"SspaFactorBelow", SspaBelow()},
                                           FormCase{"SspaFactorAbove", SspaAbove()}),
                         [](const auto& info) { return info.param.name; });

TEST(WettedSurfaceRows, HundredMetreShipExamples) {
  test::ScopedTestServices services;
  HullForm f;
  f.L = 100, f.T = 5, f.B = 15;
  f.cb = 10000 / (100.0 * 15 * 5);  // VOL 10000 m3
  f.cx = 1.0;
  ProjectObjects p = test::MakeMetricProject(f);
  EstimateWindow window;
  window.Load();
  EstimateWettedSurface(window, *p.hull);
  const double denny = 1.7 * 100 * 5 + 10000.0 / 5;  // Denny and Mumford: 1.7 L T + VOL / T
  EXPECT_EQ(Cell(window, 0, EstimateWindow::kColDimText), FormatNumber(denny, "0.0"));
  EXPECT_EQ(Cell(window, 0, EstimateWindow::kColCoefText), FormatNumber(denny / std::sqrt(10000.0 * 100), "0.000"));
  EXPECT_EQ(Cell(window, 0, EstimateWindow::kColDimText), "2850.0");
  EXPECT_EQ(Cell(window, 11, EstimateWindow::kColDimText), "2750.0");
  EXPECT_EQ(Cell(window, 11, EstimateWindow::kColCoefText), "2.750");
  EXPECT_EQ(Cell(window, 13, EstimateWindow::kColDimText), "2483.0");

  // In square feet the area follows the unit, the coefficient does not.
  p.units->LetAreaIndex(0);
  EstimateWindow feet;
  feet.Load();
  EstimateWettedSurface(feet, *p.hull);
  EXPECT_EQ(Cell(feet, 11, EstimateWindow::kColDimText), FormatNumber(2750 / (0.3048 * 0.3048), "0.0"));
  EXPECT_EQ(Cell(feet, 11, EstimateWindow::kColCoefText), "2.750");
}

// A hull entry missing (0): every row whose formula takes it is listed
// without a value and its note names the entry by its caption in the hull
// table; the other rows keep their values. The window opens on the first
// row that offers a value, or on row 0 when none does.
TEST(WettedSurfaceRows, AMissingEntryStopsTheRowsThatTakeIt) {
  struct Case {
    char entry;  // as Row::takes names it
    const char* caption;
    std::function<void(ProjectObjects&)> remove;
  };
  const Case cases[] = {
      {'L', "Length on WL", [](ProjectObjects& p) { p.hull->LetLengthWL(0); }},
      {'B', "Max beam on WL", [](ProjectObjects& p) { p.hull->LetBeamWLMax(0); }},
      {'T', "Max molded draft", [](ProjectObjects& p) { p.hull->LetDraftSubmergedMax(0); }},
      {'D', "Displacement", [](ProjectObjects& p) { p.hull->LetDisplacement(0); }},
      {'D', "Water density", [](ProjectObjects& p) { p.waterProperties->LetDensity(0); }},
      {'X', "Max section area", [](ProjectObjects& p) { p.hull->LetAreaSectMax(0); }},
      {'W', "Waterplane area", [](ProjectObjects& p) { p.hull->LetAreaWaterplane(0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    test::ScopedTestServices services;
    const HullForm f;
    ProjectObjects p = test::MakeMetricProject(f);
    c.remove(p);
    EstimateWindow window;
    window.Load();
    EstimateWettedSurface(window, *p.hull);
    ASSERT_EQ(window.dtbMethods.RowCount(), 15);
    int firstWithValue = -1;
    for (int r = 0; r < 15; ++r) {
      const Row& m = Methods()[static_cast<size_t>(r)];
      SCOPED_TRACE(m.label);
      const bool takesIt = std::string(m.takes).find(c.entry) != std::string::npos;
      EXPECT_EQ(Cell(window, r, EstimateWindow::kColLabel), m.label);
      EXPECT_EQ(window.MethodComputed(static_cast<int16_t>(r)), !takesIt);
      EXPECT_EQ(Cell(window, r, EstimateWindow::kColDimText), takesIt ? "" : FormatNumber(m.area(f), "0.0"));
      if (!takesIt && firstWithValue < 0) firstWithValue = r;
    }
    window.Activate();
    EXPECT_EQ(window.dtbMethods.CurCell().Row(), std::max(firstWithValue, 0));
    for (int r = 0; r < 15; ++r) {
      if (window.MethodComputed(static_cast<int16_t>(r))) continue;
      window.dtbMethods.CurCell().LetRow(r);
      EXPECT_EQ(window.NotesCaption(), std::string("Not computed: missing ") + c.caption + ".")
          << Methods()[static_cast<size_t>(r)].label;
    }
    EXPECT_TRUE(services.errors.errors.empty());
  }
}

// Two entries missing: the note names both, in the order of the hull table.
TEST(WettedSurfaceRows, TheNoteNamesEveryMissingEntry) {
  test::ScopedTestServices services;
  ProjectObjects p = test::MakeMetricProject(HullForm{});
  p.hull->LetDisplacement(0);
  p.hull->LetBeamWLMax(0);
  EstimateWindow window;
  window.Load();
  EstimateWettedSurface(window, *p.hull);
  window.Activate();
  EXPECT_EQ(window.dtbMethods.CurCell().Row(), 0);
  EXPECT_EQ(window.NotesCaption(), "Not computed: missing Displacement.");
  window.dtbMethods.CurCell().LetRow(2);  // MARAD
  EXPECT_EQ(window.NotesCaption(), "Not computed: missing Max beam on WL, Displacement.");
  window.PanelClick(EstimateWindow::kPanelOK);
  EXPECT_FALSE(window.Unloaded());
}

// A hull linked to no water cannot give its volume: the handler is asked
// once, and every method stays listed by name without a value.
TEST(WettedSurfaceRows, AFaultListsEveryMethodAsNotComputed) {
  for (const int16_t answer : {int16_t{5}, int16_t{0}}) {
    test::ScopedTestServices services;
    services.errors.fallback = answer;
    ProjectObjects p = test::MakeMetricProject(HullForm{});
    clsMVHull hull;
    hull.SetLinkedClasses(p.units, nullptr);
    hull.LetLengthWL(100), hull.LetDraftSubmergedMax(5), hull.LetDisplacement(5000);
    EstimateWindow window;
    window.Load();
    EstimateWettedSurface(window, hull);
    ASSERT_EQ(services.errors.errors.size(), 1u) << "answer " << answer;
    EXPECT_EQ(services.errors.errors[0].location, "setting estimates for wetted surface");
    ASSERT_EQ(window.dtbMethods.RowCount(), 15);
    for (int r = 0; r < 15; ++r) {
      EXPECT_EQ(Cell(window, r, EstimateWindow::kColLabel), Methods()[static_cast<size_t>(r)].label);
      EXPECT_EQ(Cell(window, r, EstimateWindow::kColShown), "");
      EXPECT_FALSE(window.MethodComputed(static_cast<int16_t>(r)));
    }
  }
}

}  // namespace
}  // namespace varnel
