// The hull-shape estimates: half angle of entrance and waterplane in the
// estimate window, centres of buoyancy and flotation and the maximum section
// as pop-up entries, against the published formulas evaluated by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "prediction/EstimateWindowTexts.h"
#include "prediction/HullEstimatesTestHull.h"
#include "prediction/modEstimate.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

using test::Column;
using test::HullForm;
using test::NotesWithoutValue;

std::vector<std::string> Values(const std::vector<PopupListItem>& entries) {
  std::vector<std::string> texts;
  for (const PopupListItem& e : entries) texts.push_back(e.Value);
  return texts;
}
std::vector<std::string> Labels(const std::vector<PopupListItem>& entries) {
  std::vector<std::string> texts;
  for (const PopupListItem& e : entries) texts.push_back(e.Label);
  return texts;
}

// An area as the hull's converters give it: square metres rounded to six
// significant digits, in the metric area format.
std::string Area(double squareMetres) {
  std::string ignored;
  return FormatNumber(SetSignificantDigits(squareMetres, 6, ignored), "0.000");
}

// Resets the program-wide coefficient setting around a test.
struct CoefsSetting {
  explicit CoefsSetting(bool on) { LetShowAsCoefs(on); }
  ~CoefsSetting() { LetShowAsCoefs(false); }
};

// ---- Half angle of entrance ----

double FungHsts(const HullForm& f) {
  const double m = f.L / std::cbrt(f.Volume());
  const double d = 1e6 / (34.977 * m * m * m), x = 1 - f.lcbRatio, bt = f.B / f.T, cp = f.Cp();
  const double btbx = f.beamAtTransom / f.B;
  return 0.053566 * d + 117.489882 - 80.468772 / d + 0.791414 * bt - 12.27892 / bt - 12.479831 * cp -
         14.081197 / cp - 44.350682 * f.cx - 23.264155 / f.cx + 2.926158 * btbx * btbx - 27.487596 * x;
}

double FungCrts(const HullForm& f) {
  const double m = f.L / std::cbrt(f.Volume());
  const double d = 1e6 / (34.977 * m * m * m), x = 1 - f.lcbRatio, lb = f.L / f.B, cp = f.Cp();
  return 69.2808 / d + 120.0192 + 0.1131 * lb + 104.864 / lb - 28.5611 * cp - 26.5287 / cp - 24.8166 * f.cx -
         16.2033 / f.cx + 2.6398 * f.beamAtTransom / f.B - 49.657 * x;
}

TEST(HalfEntranceAngleEstimate, ThreeMethodsInDegrees) {
  for (const double lcbRatio : {0.5, 0.48}) {
    test::ScopedTestServices services;
    HullForm f;
    f.L = 60, f.B = 10, f.T = 10.0 / 3, f.cb = 0.57, f.cx = 0.95, f.cw = 0.72;
    f.lcbRatio = lcbRatio, f.beamAtTransom = 8;
    ProjectObjects p = test::MakeMetricProject(f);
    EstimateWindow window;
    window.Load();
    EstimateHalfEntranceAngle(window, *p.hull);
    EXPECT_EQ(Column(window, EstimateWindow::kColLabel),
              (std::vector<std::string>{"Holtrop (1982)", "Fung (HSTS)", "Fung (CRTS)"}));
    EXPECT_EQ(Column(window, EstimateWindow::kColCoefText),
              (std::vector<std::string>{FormatNumber(test::HandHalfEntranceAngle(f), "0.00"),
                                        FormatNumber(FungHsts(f), "0.00"), FormatNumber(FungCrts(f), "0.00")}))
        << "LCB/L " << lcbRatio;
    EXPECT_EQ(Column(window, EstimateWindow::kColCheckId), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_FALSE(window.stbEstimate.Panel(EstimateWindow::kPanelShowAsCoefs).Enabled);
  }
}

TEST(HalfEntranceAngleEstimate, WithoutAMaxSectionNoRowHasAValue) {
  test::ScopedTestServices services;
  HullForm f;
  f.cx = 0;  // no maximum section: CP and CX are missing
  ProjectObjects p = test::MakeMetricProject(f);
  EstimateWindow window;
  window.Load();
  EstimateHalfEntranceAngle(window, *p.hull);
  EXPECT_EQ(Column(window, EstimateWindow::kColShown), (std::vector<std::string>{"", "", ""}));
  const std::string missing = "Not computed: missing Max section area.";
  EXPECT_EQ(NotesWithoutValue(window), (std::vector<std::string>{missing, missing, missing}));
}

// Holtrop's half angle where its regression has no value: CP at 0.25 or
// below, CW at 1 or above. The row names the value; Fung's rows are there.
TEST(HalfEntranceAngleEstimate, HoltropNamesTheValueOutsideIt) {
  struct Case {
    double cb, cx, cw;
    const char* note;
  };
  for (const Case& c : {Case{0.24, 1.0, 0.75, "Not computed: Cp 0.240 is outside the method."},
                        Case{0.25, 1.0, 0.75, "Not computed: Cp 0.250 is outside the method."},
                        Case{0.6, 0.97, 1.0, "Not computed: Cw 1.000 is outside the method."}}) {
    SCOPED_TRACE(c.note);
    test::ScopedTestServices services;
    HullForm f;
    f.cb = c.cb, f.cx = c.cx, f.cw = c.cw, f.beamAtTransom = 8;
    ProjectObjects p = test::MakeMetricProject(f);
    EstimateWindow window;
    window.Load();
    EstimateHalfEntranceAngle(window, *p.hull);
    EXPECT_EQ(Column(window, EstimateWindow::kColShown),
              (std::vector<std::string>{"", FormatNumber(FungHsts(f), "0.00"), FormatNumber(FungCrts(f), "0.00")}));
    EXPECT_EQ(NotesWithoutValue(window), (std::vector<std::string>{c.note, "", ""}));
    // Opened, it offers Fung (HSTS) first.
    window.Activate();
    EXPECT_EQ(window.dtbMethods.CurCell().Row(), 1);
  }
}

// ---- Waterplane ----

TEST(WaterplaneEstimate, FiveMethodsAsCoefficientAndArea) {
  test::ScopedTestServices services;
  HullForm f;
  f.cb = 0.55, f.cx = 0.55 / 0.6;  // CP 0.6
  ProjectObjects p = test::MakeMetricProject(f);
  EstimateWindow window;
  window.Load();
  EstimateWaterplaneArea(window, *p.hull);
  const std::vector<double> cw{0.86 * 0.6 + 0.18, 0.81 * 0.6 + 0.26, 0.88 * 0.6 + 0.17, 0.75 * 0.6 + 0.27,
                               0.967059 * std::pow(0.55, 0.52085)};
  EXPECT_EQ(Column(window, EstimateWindow::kColLabel),
            (std::vector<std::string>{"Series 60", "Webb small ship", "Webb cargo ship", "Webb twin-screw",
                                      "Doust trawler"}));
  EXPECT_EQ(Column(window, EstimateWindow::kColCoefText),
            (std::vector<std::string>{"0.696", "0.746", "0.698", "0.720", "0.708"}));
  std::vector<std::string> areas;
  for (const double c : cw) areas.push_back(Area(c * f.L * f.B));
  EXPECT_EQ(Column(window, EstimateWindow::kColDimText), areas);
  EXPECT_TRUE(window.stbEstimate.Panel(EstimateWindow::kPanelShowAsCoefs).Enabled);
}

// Without a maximum section there is no CP: only Doust's row, on CB, has a value.
TEST(WaterplaneEstimate, WithoutAMaxSectionOnlyTheBlockRowHasAValue) {
  test::ScopedTestServices services;
  HullForm f;
  f.cb = 0.55;
  ProjectObjects p = test::MakeMetricProject(f);
  p.hull->LetAreaSectMax(0);
  EstimateWindow window;
  window.Load();
  EstimateWaterplaneArea(window, *p.hull);
  EXPECT_EQ(Column(window, EstimateWindow::kColCoefText),
            (std::vector<std::string>{"", "", "", "", FormatNumber(0.967059 * std::pow(0.55, 0.52085), "0.000")}));
  const std::string missing = "Not computed: missing Max section area.";
  EXPECT_EQ(NotesWithoutValue(window), (std::vector<std::string>{missing, missing, missing, missing, ""}));
  window.Activate();
  EXPECT_EQ(window.dtbMethods.CurCell().Row(), 4);
}

// ---- Centres of buoyancy and flotation ----

TEST(CentreEstimates, LcbListFromSixPercentAftToSixForward) {
  test::ScopedTestServices services;
  ProjectObjects p = test::MakeMetricProject(HullForm{});
  const std::vector<std::string> labels{"6% aft of mid-LWL", "4% aft of mid-LWL", "2% aft of mid-LWL", "Mid-LWL",
                                        "2% fwd of mid-LWL", "4% fwd of mid-LWL", "6% fwd of mid-LWL"};
  std::vector<PopupListItem> entries{{"stale", "stale"}};
  {
    CoefsSetting coefs(true);
    EstimateLCBPosition(entries, *p.hull);
    EXPECT_EQ(Labels(entries), labels);
    EXPECT_EQ(Values(entries),
              (std::vector<std::string>{"0.440", "0.460", "0.480", "0.500", "0.520", "0.540", "0.560"}));
  }
  EstimateLCBPosition(entries, *p.hull);
  EXPECT_EQ(Values(entries), (std::vector<std::string>{"44.000", "46.000", "48.000", "50.000", "52.000",
                                                       "54.000", "56.000"}));

  // Without a waterline length no position can be stored, in either form.
  p.hull->LetLengthWL(0);
  std::vector<std::string> noValue;
  for (const std::string& label : labels) noValue.push_back(label + " ---");
  for (const bool on : {true, false}) {
    CoefsSetting coefs(on);
    EstimateLCBPosition(entries, *p.hull);
    EXPECT_EQ(Labels(entries), noValue) << "coefficients " << on;
    EXPECT_EQ(Values(entries), std::vector<std::string>(7, "")) << "coefficients " << on;
  }
  EXPECT_TRUE(services.errors.errors.empty());
}

// The LCF lies forward of the transom at the LCB's fraction, drawn aft by
// the transom's share t of the waterplane: 1 - (1 - t)(1 - LCB/L) - 5/6 t.
// Without a transom it is the LCB's position; with one it lies aft of it.
TEST(CentreEstimates, LcfFromWaterplaneAndTransom) {
  test::ScopedTestServices services;
  struct Case {
    const char* name;
    double beamAtTransom;
    const char* ratioText;     // LCF/L, "0.000"
    const char* positionText;  // m forward of the transom, L = 100 m
  };
  // t = 0.25 / 0.8 * 12 / 16 = 0.234375: 1 - 0.765625 * 0.52 - 0.1953125.
  const Case cases[] = {{"transom stern", 12, "0.407", "40.656"}, {"no transom", 0, "0.480", "48.000"}};
  for (const Case& c : cases) {
    HullForm f;
    f.beamAtTransom = c.beamAtTransom, f.cw = 0.8, f.lcbRatio = 0.48;
    ProjectObjects p = test::MakeMetricProject(f);
    const double t = 0.25 / f.cw * (f.beamAtTransom / f.B);
    const double ratio = 1 - (1 - t) * (1 - f.lcbRatio) - 5.0 / 6.0 * t;
    EXPECT_LE(ratio, f.lcbRatio) << c.name;
    std::vector<PopupListItem> entries;
    {
      CoefsSetting coefs(true);
      EstimateLCFPosition(entries, *p.hull);
      ASSERT_EQ(entries.size(), 1u);
      EXPECT_EQ(entries[0].Label, "Average");
      EXPECT_EQ(entries[0].Value, FormatNumber(ratio, "0.000")) << c.name;
      EXPECT_EQ(entries[0].Value, c.ratioText) << c.name;
    }
    EstimateLCFPosition(entries, *p.hull);
    EXPECT_EQ(entries[0].Value, FormatNumber(ratio * f.L, "0.000")) << c.name;
    EXPECT_EQ(entries[0].Value, c.positionText) << c.name;

    p.hull->LetAreaWaterplane(0);  // without a waterplane: no value
    EstimateLCFPosition(entries, *p.hull);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Label, "Average ---");
    EXPECT_EQ(entries[0].Value, "");
  }
}

// ---- Maximum section ----

double LaneFroude(double fn) {
  fn = std::clamp(fn, 0.1, 0.56);
  return fn <= 0.34 ? 0.646 + 5.163 * fn - 33.8 * fn * fn + 52.931 * fn * fn * fn
                    : 0.756 - 2.149 * fn + 6.76 * fn * fn - 5.931 * fn * fn * fn;
}
double LaneSlenderness(double m) {
  m = std::min(m, 9.0);
  return 10.15 - 3.739 * m + 0.4805 * m * m - 0.0203 * m * m * m;
}

struct SectionCase {
  double cb;
  double fn;
};
void PrintTo(const SectionCase& c, std::ostream* os) { *os << "CB " << c.cb << " FN " << c.fn; }

class MaxSectionEstimate : public ::testing::TestWithParam<SectionCase> {};

// The design speed, in knots, of the length Froude number `fn` for the
// waterline length `lengthM`, and back.
constexpr double kKnot = 1852.0 / 3600.0;  // m/s
constexpr double kGravity = 9.80665;       // m/s2
double KnotsOfFroude(double fn, double lengthM) { return fn * std::sqrt(kGravity * lengthM) / kKnot; }
double FroudeOfKnots(double knots, double lengthM) { return knots * kKnot / std::sqrt(kGravity * lengthM); }

TEST_P(MaxSectionEstimate, ThreeEntriesLimitedTo0999) {
  test::ScopedTestServices services;
  HullForm f;
  f.cb = GetParam().cb;
  ProjectObjects p = test::MakeMetricProject(f);
  p.speedPerformance->LetCount(3);
  p.speedPerformance->LetDesignSpeedIndex(1);
  const double knots = KnotsOfFroude(GetParam().fn, f.L);
  p.speedPerformance->LetSpeed(knots, 1, 0);
  // A Froude number left in the results by an earlier check is not read.
  p.speedPerformance->LetCoefFroudeLength(0.3, 1);
  const double cb = GetParam().cb, m = f.L / std::cbrt(f.Volume());
  const auto limit = [](double cx) { return std::min(cx, 0.999); };
  const std::vector<double> cx{limit(1 / (1 + std::pow(1 - cb, 3.5))), limit(cb / LaneFroude(FroudeOfKnots(knots, f.L))),
                               limit(cb / LaneSlenderness(m))};
  std::vector<PopupListItem> entries;
  {
    CoefsSetting coefs(true);
    EstimateMaxSectionArea(entries, *p.hull, *p.speedPerformance);
    EXPECT_EQ(Labels(entries),
              (std::vector<std::string>{"Typical large ship", "Design lane [FN]", "Design lane [CVOL]"}));
    EXPECT_EQ(Values(entries), (std::vector<std::string>{FormatNumber(cx[0], "0.000"), FormatNumber(cx[1], "0.000"),
                                                         FormatNumber(cx[2], "0.000")}));
  }
  EstimateMaxSectionArea(entries, *p.hull, *p.speedPerformance);
  EXPECT_EQ(Values(entries), (std::vector<std::string>{Area(cx[0] * f.B * f.T), Area(cx[1] * f.B * f.T),
                                                       Area(cx[2] * f.B * f.T)}));
}

// FN below 0.1 and above 0.56 taken at the limits; either side of 0.34,
// where the cubics meet; CB 0.999 limited to 0.999.
INSTANTIATE_TEST_SUITE_P(Cases, MaxSectionEstimate,
                         ::testing::Values(SectionCase{0.6, 0.05}, SectionCase{0.6, 0.7}, SectionCase{0.6, 0.3399},
                                           SectionCase{0.6, 0.3401}, SectionCase{0.55, 0.45},
                                           SectionCase{0.999, 0.2}));

TEST(MaxSectionLanes, FroudeLimitsAndTheJoinOfTheCubics) {
  EXPECT_NEAR(LaneFroude(0.05), 0.88, 0.005);
  EXPECT_NEAR(LaneFroude(0.7), 0.63, 0.005);
  const double second = 0.756 - 2.149 * 0.34 + 6.76 * 0.34 * 0.34 - 5.931 * 0.34 * 0.34 * 0.34;
  EXPECT_NEAR(LaneFroude(0.34) - second, 0.001, 0.0005);
}

// Every entry is formed from CB: without a displacement none has a value.
TEST(MaxSectionLanes, WithoutDisplacementNoEntryHasAValue) {
  test::ScopedTestServices services;
  ProjectObjects p = test::MakeMetricProject(HullForm{});
  p.hull->LetDisplacement(0);
  p.speedPerformance->LetCount(1);
  p.speedPerformance->LetDesignSpeedIndex(0);
  p.speedPerformance->LetSpeed(16, 0, 0);
  for (const bool on : {true, false}) {
    CoefsSetting coefs(on);
    std::vector<PopupListItem> entries;
    EstimateMaxSectionArea(entries, *p.hull, *p.speedPerformance);
    EXPECT_EQ(Values(entries), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(Labels(entries), (std::vector<std::string>{"Typical large ship ---", "Design lane [FN] ---",
                                                         "Design lane [CVOL] ---"}));
  }
  EXPECT_TRUE(services.errors.errors.empty());
}

// CB of 1 or more: the typical ship's section has no value; the lanes keep theirs.
TEST(MaxSectionLanes, ABlockCoefficientOfOneGivesNoTypicalSection) {
  test::ScopedTestServices services;
  CoefsSetting coefs(true);
  HullForm f;
  f.cb = 1.05;
  ProjectObjects p = test::MakeMetricProject(f);
  p.speedPerformance->LetCount(1);
  p.speedPerformance->LetDesignSpeedIndex(0);
  p.speedPerformance->LetSpeed(16, 0, 0);
  std::vector<PopupListItem> entries;
  EstimateMaxSectionArea(entries, *p.hull, *p.speedPerformance);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].Label, "Typical large ship ---");
  EXPECT_EQ(entries[0].Value, "");
  EXPECT_EQ(entries[1].Value, FormatNumber(std::min(1.05 / LaneFroude(FroudeOfKnots(16, f.L)), 0.999), "0.000"));
  EXPECT_EQ(entries[2].Value,
            FormatNumber(std::min(1.05 / LaneSlenderness(f.L / std::cbrt(f.Volume())), 0.999), "0.000"));
}

// No design speed to take the Froude number from (an index past the list,
// no speed at all, or a speed of 0): that entry shows "---" and has no value
// (picking it stores nothing), the others are listed as usual, and no error
// is raised.
TEST(MaxSectionLanes, WithoutADesignSpeedTheFroudeLaneHasNoValue) {
  test::ScopedTestServices services;
  CoefsSetting coefs(true);
  ProjectObjects p = test::MakeMetricProject(HullForm{});
  // The index past the list, no speed at all, a design speed of 0.
  for (const int16_t count : {int16_t{1}, int16_t{0}, int16_t{2}}) {
    p.speedPerformance->LetCount(count);
    p.speedPerformance->LetDesignSpeedIndex(count == 0 ? -1 : count == 1 ? 7 : 1);
    if (count == 2) {
      p.speedPerformance->LetSpeed(12, 0, 0);
      p.speedPerformance->LetSpeed(0, 1, 0);
      p.speedPerformance->LetCoefFroudeLength(0.3, 1);
    }
    std::vector<PopupListItem> entries;
    EstimateMaxSectionArea(entries, *p.hull, *p.speedPerformance);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].Label, "Design lane [FN] ---");
    EXPECT_EQ(entries[1].Value, "");
    EXPECT_EQ(entries[0].Label, "Typical large ship");
    EXPECT_NE(entries[0].Value, "");
    EXPECT_EQ(entries[2].Label, "Design lane [CVOL]");
    EXPECT_NE(entries[2].Value, "");
  }
  EXPECT_TRUE(services.errors.errors.empty());
}

}  // namespace
}  // namespace varnel
