// The shared vocabulary of the method checks and the dispatcher: row
// tests, ratings, status texts, help topics, the critical Froude number,
// the inline checks, the design-speed Froude numbers and the list mappings.
#include <gtest/gtest.h>

#include "MethodCheckTestSupport.h"
#include "core/VbFormat.h"
#include "platform/DataGrid.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

using S = CheckStatus;
using test::HullCase;
using test::RunCheck;

struct ScopedLocale {
  NumberLocale saved = CurrentLocale();
  explicit ScopedLocale(std::string decimal) {
    NumberLocale l = saved;
    l.decimalSeparator = std::move(decimal);
    l.groupSeparator = ".";
    SetCurrentLocale(l);
  }
  ~ScopedLocale() { SetCurrentLocale(saved); }
};

TEST(AddParameterCheck, RangeEndsZerosAndFactors) {
  struct Case {
    double value, min, max, fmin, fmax;
    bool zeroIsValue;
    S status;
  };
  const Case cases[] = {
      {0.55 * 0.95, 0.55, 0.80, 0.95, 1.05, false, S::OK},  // the lower limit itself
      {0.80 * 1.05, 0.55, 0.80, 0.95, 1.05, false, S::OK},  // the upper limit itself
      {0.5, 0.55, 0.80, 0.95, 1.05, false, S::Fail},
      {0.9, 0.55, 0.80, 0.95, 1.05, false, S::Fail},
      {0, 0.55, 0.80, 1, 1, false, S::Missing},
      {0, 0.55, 0.80, 1, 1, true, S::Fail},
      {0, 0, 0.54, 1, 1, false, S::OK},
      {0, 0, 0.54, 1, 1, true, S::OK},
      {0.61, 0.50, 0.60, 0.95, 1.05, false, S::OK},
  };
  for (const Case& c : cases) {
    std::vector<ParameterCheckRow> rows;
    int16_t count = 0, inRange = 0;
    EXPECT_EQ(AddParameterCheck("X", c.value, "0.00", c.min, c.max, c.fmin, c.fmax, rows, count, inRange,
                                c.zeroIsValue),
              c.status)
        << c.value << " in " << c.min << ".." << c.max;
    EXPECT_EQ(count, 1);
    EXPECT_EQ(inRange, c.status == S::OK ? 1 : 0);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Status, c.status);
  }
}

TEST(AddParameterCheck, RowShowsTheRangeAsGivenInTheLocale) {
  std::vector<ParameterCheckRow> rows;
  int16_t count = 0, inRange = 0;
  AddParameterCheck("CP", 0.6, "0.00", 0.55, 0.8, 1, 1, rows, count, inRange, false);
  AddParameterCheck("X", 0.61, "0.00", 0.5, 0.6, 0.95, 1.05, rows, count, inRange, false);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Name, "CP");
  EXPECT_EQ(rows[0].Range, "0.55\u00B7\u00B70.80");
  EXPECT_EQ(rows[0].Value, "0.60");
  EXPECT_EQ(rows[1].Range, "0.50\u00B7\u00B70.60");
  EXPECT_EQ(inRange, 2);

  ScopedLocale comma(",");
  AddParameterCheck("CP", 0.6, "0.00", 0.55, 0.8, 1, 1, rows, count, inRange, false);
  EXPECT_EQ(rows[2].Range, "0,55\u00B7\u00B70,80");
  EXPECT_EQ(rows[2].Value, "0,60");
}

TEST(RateMethodApplicability, PointsByStatus) {
  struct Case {
    S speed, params, notes;
    int16_t rating;
  };
  const Case cases[] = {{S::OK, S::OK, S::OK, 6},           {S::Uncertain, S::Uncertain, S::Uncertain, 3},
                        {S::Fail, S::Fail, S::Fail, 0},     {S::Missing, S::Missing, S::Missing, 4},
                        {S::OK, S::Fail, S::OK, 4},         {static_cast<S>(7), S::OK, S::OK, 4}};
  for (const Case& c : cases) EXPECT_EQ(RateMethodApplicability(c.speed, c.params, c.notes), c.rating);
}

TEST(MethodCheckVocabulary, StatusTextsAndHelpTopics) {
  EXPECT_EQ(GetCheckStatusText(S::Uncertain), "Uncertain");
  EXPECT_EQ(GetCheckStatusText(3), "Missing");
  EXPECT_EQ(GetCheckStatusText(4), "");
  EXPECT_EQ(GetCheckStatusText(-1), "");
  for (const int32_t id : {-1, 42, 68, -2}) EXPECT_EQ(GetMethodHelpContextID(id), 1000) << id;
  EXPECT_EQ(GetMethodHelpContextID(65), 1207);
  EXPECT_EQ(GetMethodHelpContextID(66), 1207);
  EXPECT_EQ(GetMethodHelpContextID(0), 1151);
  EXPECT_EQ(GetMethodHelpContextID(28), 1055);
}

TEST(CalcCriticalFroudeNumber, SmallestOfTheThreeLimits) {
  struct Case {
    double cwp, cp, atax, expected;
  };
  const double fn1 = 0.02346 / (0.7481 - 0.70);
  const double fn2Clamped = 1 / (40 - 114.1 * 0.527 + 81.52 * 0.527 * 0.527);
  const Case cases[] = {{0.70, 0.55, 0.0, 0.401}, {0.70, 0.55, 0.1, fn1}, {0.60, 0.50, 0.2, fn2Clamped}};
  for (const Case& c : cases) {
    ProjectObjects p = test::MakeCheckProject({.cp = c.cp, .cwp = c.cwp, .atax = c.atax});
    EXPECT_NEAR(p.hull->CoefWaterplane(), c.cwp, 1e-12);
    EXPECT_NEAR(CalcCriticalFroudeNumber(*p.hull), c.expected, 1e-9) << c.cwp << " " << c.cp << " " << c.atax;
  }
}

TEST(CheckMethodParameters, InlineChecks) {
  ProjectObjects p = test::MakeCheckProject();
  struct Case {
    int32_t id;
    const char* row;
    S s, pa, n;
    int16_t rating;
    const char* notes;
  };
  const Case cases[] = {
      {-1, "None given", S::Uncertain, S::Uncertain, S::Uncertain, 3, ""},
      {68, "Not coded", S::Fail, S::Fail, S::Fail, 0, ""},
      {-2, "Not coded", S::Fail, S::Fail, S::Fail, 0, ""},
      {50, "None given", S::OK, S::OK, S::OK, 6, "General use."},
      {51, "None given", S::OK, S::OK, S::OK, 6, "Based on tanker, cargo and passenger ships."},
      {54, "None given", S::OK, S::Uncertain, S::OK, 5, "Container ships."},
  };
  for (const Case& c : cases) {
    const test::CheckOutcome o = RunCheck(p, c.id);
    ASSERT_EQ(o.rows.size(), 1u) << c.id;
    EXPECT_EQ(o.rows[0].Name, c.row);
    EXPECT_EQ(o.rows[0].Range, "");
    EXPECT_EQ(o.rows[0].Value, "");
    EXPECT_EQ(o.speed, c.s);
    EXPECT_EQ(o.params, c.pa);
    EXPECT_EQ(o.notesStatus, c.n);
    EXPECT_EQ(o.rating, c.rating) << c.id;
    EXPECT_EQ(o.notes, c.notes);
  }
}

TEST(CheckMethodParameters, EstimateRowsShowTheirRangesWithoutStatuses) {
  // LWL/BWL 5.0, BWL/T 2.8, CB 0.55 (CP 0.6 with CX 0.55/0.6).
  ProjectObjects p = test::MakeCheckProject({.lb = 5.0, .bt = 2.8, .cx = 0.55 / 0.6, .cp = 0.6});
  const test::CheckOutcome o = RunCheck(p, 41);
  ASSERT_EQ(o.Names(), (std::vector<std::string>{"LWL/BWL", "BWL/T", "CB"}));
  EXPECT_EQ(o.rows[0].Status, S::OK);
  EXPECT_EQ(o.rows[1].Status, S::Fail);
  EXPECT_EQ(o.rows[2].Status, S::OK);
  EXPECT_EQ(o.rows[2].Value, "0.550");
  EXPECT_EQ(o.rating, 6);
  const test::CheckOutcome webb = RunCheck(p, 39);
  ASSERT_EQ(webb.rows.size(), 1u);
  EXPECT_EQ(webb.rows[0].Range, "0.600\u00B7\u00B70.850");
}

TEST(CheckMethodParameters, WithoutDesignSpeedEverythingStaysAsPassed) {
  ProjectObjects p = test::MakeCheckProject();
  p.speedPerformance->LetCount(0);  // no speed, so no design speed
  std::vector<ParameterCheckRow> rows{{"kept", "", "", S::OK}};
  S s = S::Missing, pa = S::Uncertain, n = S::Fail;
  std::string notes = "earlier";
  EXPECT_EQ(CheckMethodParameters(p, 0, 0, rows, s, pa, n, notes, true), 0);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Name, "kept");
  EXPECT_EQ(s, S::Missing);
  EXPECT_EQ(pa, S::Uncertain);
  EXPECT_EQ(n, S::Fail);
  EXPECT_EQ(notes, "earlier");

  std::vector<ParameterCheckRow> empty;
  EXPECT_EQ(CheckMethodParameters(p, 0, -1, empty, s, pa, n, notes, true), 0);
  EXPECT_TRUE(empty.empty());
  DataGrid table("t", 3, 4);
  FillParameterCheckTable(empty, table);
  EXPECT_EQ(table.RowCount(), 0);
}

TEST(CheckMethodParameters, RefreshesTheDesignFroudeNumbersWhoseLengthsAreKnown) {
  ProjectObjects p = test::MakeCheckProject({.fn = 0.3});
  clsMVHull& hull = *p.hull;
  hull.LetLengthProjPlaningBottom(80);
  hull.LetFwdStationChineBeam(12);
  hull.LetXGravityFwdTr(45);
  clsMVSpeedPerformance& r = *p.speedPerformance;
  const double v = r.Speed(0, 2);
  const double g = GravitySI();
  RunCheck(p, -1);
  EXPECT_NEAR(r.CoefFroudeLength(0), 0.3, 1e-12);
  EXPECT_NEAR(r.CoefFroudeVolume(0), v / std::sqrt(g * std::cbrt(hull.DisplacementVolume(1))), 1e-12);
  EXPECT_NEAR(r.CoefFroudeChineBeam(0), v / std::sqrt(g * 12), 1e-12);
  EXPECT_NEAR(r.CoefFroudeChineLength(0), v / std::sqrt(g * 80), 1e-12);

  // Without a waterline length the stored FN stays and is judged.
  r.LetCoefFroudeLength(0.123, 0);
  r.LetCoefFroudeVolume(0, 0);
  hull.LetLengthWL(0);
  RunCheck(p, -1);
  EXPECT_EQ(r.CoefFroudeLength(0), 0.123);
  EXPECT_GT(r.CoefFroudeVolume(0), 0);

  // A length that vanishes in metres gives no number: the stored FN stays.
  p.units->LetLengthIndex(0);
  hull.LetLengthWL(4.9e-324);
  ASSERT_GT(hull.LengthWL(-1), 0);
  RunCheck(p, -1);
  EXPECT_EQ(r.CoefFroudeLength(0), 0.123);
}

TEST(FillParameterCheckTable, FourColumnsWithRemarks) {
  const std::vector<ParameterCheckRow> rows{{"A", "1··2", "1.5", S::OK},
                                            {"B", "1··2", "3.0", S::Fail},
                                            {"C", "1··2", "0.0", S::Missing}};
  DataGrid table("t", 7, 4);
  FillParameterCheckTable(rows, table);
  ASSERT_EQ(table.RowCount(), 3);
  EXPECT_EQ(table.Cell(1, 0).Text(), "B");
  EXPECT_EQ(table.Cell(1, 1).Text(), "1··2");
  EXPECT_EQ(table.Cell(1, 2).Text(), "3.0");
  EXPECT_EQ(table.Cell(0, 3).Text(), "");
  EXPECT_EQ(table.Cell(1, 3).Text(), "Range");
  EXPECT_EQ(table.Cell(2, 3).Text(), "Missing");
}

TEST(MethodCheckLists, MappingsAndPositionsOutsideTheLists) {
  EXPECT_EQ(GetHullMethodCheckID(14), 15);
  EXPECT_EQ(GetHullMethodCheckID(13), 26);
  EXPECT_EQ(GetInteractionMethodCheckID(6), 0);
  ProjectObjects p = test::MakeCheckProject();
  for (const int32_t id : {GetHullMethodCheckID(36), GetHullMethodCheckID(-1), GetInteractionMethodCheckID(12),
                           GetInteractionMethodCheckID(-5)}) {
    const test::CheckOutcome o = RunCheck(p, id);
    ASSERT_EQ(o.rows.size(), 1u);
    EXPECT_EQ(o.rows[0].Name, "Not coded");
  }
}

// The coastal ship of the test data, judged by Holtrop.
TEST(CheckMethodParameters, HoltropOnTheCoastalShip) {
  test::ScopedTestServices services;
  ProjectObjects p = test::LoadCoastalShip();
  ASSERT_GE(p.speedPerformance->DesignSpeedIndex(), 0);
  const test::CheckOutcome resistance = RunCheck(p, 0, kCheckModeResistance);
  EXPECT_EQ(resistance.Names(), (std::vector<std::string>{"FN [design]", "CP", "LWL/BWL", "BWL/T", "Lambda"}));
  EXPECT_EQ(resistance.Row("CP")->Range, "0.55\u00B7\u00B70.85");

  const test::CheckOutcome propulsion = RunCheck(p, 0, kCheckModePropulsion);
  EXPECT_EQ(propulsion.Names(), (std::vector<std::string>{"FN [design]", "CP", "LWL/BWL", "BWL/T"}));
  EXPECT_EQ(propulsion.rows[0].Range, "0.06\u00B7\u00B70.80");

  {
    ScopedLocale comma(",");
    EXPECT_EQ(RunCheck(p, 0).Row("CP")->Range, "0,55\u00B7\u00B70,85");
  }
  const std::pair<int32_t, int16_t> ratings[] = {{-1, 3}, {50, 6}, {54, 5}, {68, 0}};
  for (const auto& [id, rating] : ratings) EXPECT_EQ(RunCheck(p, id).rating, rating) << id;
}

}  // namespace
}  // namespace varnel
