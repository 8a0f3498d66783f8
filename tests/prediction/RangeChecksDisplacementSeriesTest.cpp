// The range-check template (the count rule) and the checks of Holtrop, the
// merchant series, the fast displacement hulls and the Delft series.
#include <gtest/gtest.h>

#include "RangeCheckCases.h"
#include "core/VbFormat.h"
#include "prediction/modRangeCheck.h"

namespace varnel {
namespace {

using S = CheckStatus;
using test::HullCase;
using test::RangeCheckCase;
using test::RowStatus;

TEST(RangeCheckTemplate, CountRuleBands) {
  // Fail below CInt(0.5 * (n + 1)), halves to even; OK with all n in range.
  const std::pair<int16_t, int16_t> failBelow[] = {{3, 2}, {4, 2}, {5, 3}, {6, 4}, {7, 4}, {8, 4}, {9, 5}, {10, 6}};
  ProjectObjects p = test::MakeCheckProject();
  for (const auto& [n, uncertainFrom] : failBelow) {
    for (int16_t k = 0; k <= n; ++k) {
      std::vector<ParameterCheckRow> rows;
      S s = S::OK, pa = S::OK, no = S::OK;
      std::string notes;
      CheckContext c{p, 0, rows, s, pa, no, notes, true};
      c.paramRows = n;
      c.paramInRange = k;
      CountRule(c);
      const S expected = k == n ? S::OK : k < uncertainFrom ? S::Fail : S::Uncertain;
      EXPECT_EQ(pa, expected) << k << " of " << n;
    }
  }
}

// A hull inside Holtrop's ranges.
constexpr HullCase kHoltropHull{.lb = 6, .bt = 3, .cp = 0.6, .cwp = 0.75, .ie = 20, .fn = 0.25};

TEST(RangeChecks, Holtrop) {
  HullCase heavyTransom = kHoltropHull;
  heavyTransom.atax = 0.5;
  HullCase outOfRange = heavyTransom;
  outOfRange.lb = 20;
  outOfRange.bt = 8;
  outOfRange.cp = 0.95;
  HullCase shortTransomHull = kHoltropHull;
  shortTransomHull.atax = 0.9;
  shortTransomHull.cvol = 4.0;
  shortTransomHull.fn = 0.3;
  shortTransomHull.cwp = 0;
  HullCase waterjet = kHoltropHull;
  waterjet.calcType = 3;
  const auto at = [](double fn) {
    HullCase h = kHoltropHull;
    h.fn = fn;
    return h;
  };
  const auto speedRange = [](std::string range) {
    return [range](const test::CheckOutcome& o) { EXPECT_EQ(o.rows[0].Range, range); };
  };
  test::RunRangeCheckCases({
      {.what = "FN up to 1.1 FNmax", .id = 0, .hull = at(0.88 - 1e-9), .mode = 1, .speed = S::OK},
      {.what = "FN above 1.1 FNmax", .id = 0, .hull = at(0.89), .mode = 1, .speed = S::Fail},
      {.what = "FN down to 0.95 x 0.06", .id = 0, .hull = at(0.057 + 1e-9), .mode = 1, .speed = S::OK},
      {.what = "FN below 0.057", .id = 0, .hull = at(0.056), .mode = 1, .speed = S::Fail},
      {.what = "λmax below FN 0.25 is that of 0.25",
       .id = 0,
       .hull = at(0.2),
       .rows =
           [](const test::CheckOutcome& o) {
             const double lambdaMax = 0.08 + std::pow(79 * 0.25 - 18.6, -0.0807);
             EXPECT_EQ(o.Row("Lambda")->Range, "0.01\u00B7\u00B7" + FormatNumber(lambdaMax, "0.00"));
           }},
      {.what = "transom note without status",
       .id = 0,
       .hull = heavyTransom,
       .speed = S::OK,
       .params = S::OK,
       .notesStatus = S::OK,
       .notes = "Note: May underpredict for hulls with significant immersed transom area."},
      {.what = "counts already Fail: no unreliability or transom note, missing data still",
       .id = 0,
       .hull = outOfRange,
       .tweak = [](ProjectObjects& p) { p.hull->LetAngleHalfEntDeg(0); },
       .params = S::Fail,
       .notesStatus = S::Missing,
       .notes = "Warning: Required hull data is missing."},
      {.what = "missing waterplane replaces the unreliability text",
       .id = 0,
       .hull = shortTransomHull,
       .params = S::Fail,
       .notesStatus = S::Missing,
       .notes = "Warning: Required hull data is missing."},
      {.what = "propulsion mode with waterjet data",
       .id = 0,
       .hull = waterjet,
       .mode = 1,
       .notesStatus = S::Fail,
       .notes = "Fail: Method is for propellers only.",
       .rows = speedRange("0.06\u00B7\u00B70.80")},
      {.what = "entrance angle far above the estimate at FN 0.4",
       .id = 0,
       .hull = at(0.4),
       .tweak = [](ProjectObjects& p) { p.hull->LetAngleHalfEntDeg(60); },
       .notesStatus = S::Uncertain,
       .notes = "Warning: May overpredict at FN 0.35-0.55 if IE greatly exceeds Holtrop estimate."},
  });
}

TEST(RangeChecks, HoltropHonoursEvaluateStatusAndRebuildsTheRows) {
  test::ScopedTestServices services;
  ProjectObjects p = test::MakeCheckProject(kHoltropHull);
  std::vector<ParameterCheckRow> rows;
  S speed = S::OK, params = S::Uncertain, notesStatus = S::Missing;
  std::string notes;
  CheckMethodParameters(p, 0, 0, rows, speed, params, notesStatus, notes, false);
  EXPECT_EQ(rows.size(), 5u);
  EXPECT_EQ(params, S::Uncertain);
  EXPECT_EQ(notesStatus, S::Missing);
  EXPECT_EQ(notes, "");
  S s2 = S::OK, p2 = S::OK, n2 = S::OK;
  CheckMethodParameters(p, 0, 31, rows, s2, p2, n2, notes, true);
  EXPECT_EQ(rows.size(), 2u);
}

// Inside the Kostov ranges.
constexpr HullCase kKostovHull{.lb = 6.5, .bt = 2.7, .cx = 0.98, .cp = 0.8, .lcb = 0.53, .ie = 30, .abtax = 0.05,
                               .fn = 0.15};
// Inside the BSRA (Full) ranges.
constexpr HullCase kBsraHull{.lb = 6.5, .bt = 3, .cx = 0.98, .cp = 0.72, .lcb = 0.52, .fn = 0.2};

TEST(RangeChecks, MerchantSeries) {
  const auto with = [](HullCase h, auto change) {
    change(h);
    return h;
  };
  test::RunRangeCheckCases({
      {.what = "Kostov FN 0.2 with factor 1.0",
       .id = 3,
       .hull = with(kKostovHull, [](HullCase& h) { h.fn = 0.2 - 1e-9; }),
       .speed = S::OK},
      {.what = "Kostov FN above 0.2",
       .id = 3,
       .hull = with(kKostovHull, [](HullCase& h) { h.fn = 0.2 + 1e-6; }),
       .speed = S::Fail},
      {.what = "Kostov FN down to 0.095",
       .id = 3,
       .hull = with(kKostovHull, [](HullCase& h) { h.fn = 0.095 + 1e-9; }),
       .speed = S::OK},
      {.what = "Kostov twin screw",
       .id = 3,
       .hull = with(kKostovHull, [](HullCase& h) { h.shafts = 2; }),
       .params = S::Uncertain,
       .notesStatus = S::OK,
       .notes = "Note: Based on single-screw hulls."},
      {.what = "BSRA bulb before twin screw",
       .id = 4,
       .hull = with(kBsraHull, [](HullCase& h) { h.abtax = 0.1; h.shafts = 2; }),
       .params = S::Uncertain,
       .notes = "Warning: Cannot evaluate bulbs."},
      {.what = "BSRA transom 0.25",
       .id = 4,
       .hull = with(kBsraHull, [](HullCase& h) { h.atax = 0.25; }),
       .notesStatus = S::Fail,
       .notes = "Fail: Cannot evaluate transom sterns."},
      {.what = "BSRA transom 0.2",
       .id = 5,
       .hull = with(kBsraHull, [](HullCase& h) { h.atax = 0.2; }),
       .notesStatus = S::Uncertain,
       .notes = "Warning: Cannot evaluate transom sterns."},
      {.what = "BSRA no transom keeps the earlier text",
       .id = 6,
       .hull = with(kBsraHull, [](HullCase& h) { h.shafts = 2; }),
       .notesStatus = S::OK,
       .notes = "Note: Based on single-screw hulls."},
      {.what = "Series 60 waterjet in propulsion mode",
       .id = 20,
       .hull = with(kBsraHull, [](HullCase& h) { h.atax = 0.25; h.calcType = 3; h.abtax = 0.1; }),
       .mode = 1,
       .notesStatus = S::Fail,
       .notes = "Fail: Method is for propellers only."},
      {.what = "Series 60 twin propellers",
       .id = 20,
       .hull = with(kBsraHull, [](HullCase& h) { h.shafts = 2; }),
       .mode = 1,
       .notesStatus = S::Uncertain,
       .notes = "Warning: Method is for single-screw propellers."},
      {.what = "SSPA bulb in resistance mode only",
       .id = 21,
       .hull = with(kBsraHull, [](HullCase& h) { h.abtax = 0.1; }),
       .mode = 1,
       .notes = ""},
      {.what = "Andersen, nothing to note",
       .id = 33,
       .hull = kBsraHull,
       .notesStatus = S::OK,
       .notes = "Note: For merchant cargo vessels."},
      {.what = "Andersen without midship coefficient",
       .id = 33,
       .hull = kBsraHull,
       .tweak = [](ProjectObjects& p) { p.hull->LetAreaSectMax(0); },
       .notesStatus = S::Missing,
       .notes = "Warning: Required hull data is missing."},
      {.what = "Andersen light draft",
       .id = 33,
       .hull = with(kBsraHull, [](HullCase& h) { h.bt = 4.5; }),
       .params = S::Uncertain,
       .notes = "Warning: Inconsistent at light drafts."},
      {.what = "Andersen light draft in propulsion mode",
       .id = 33,
       .hull = with(kBsraHull, [](HullCase& h) { h.bt = 4.5; }),
       .mode = 1,
       .notes = "Note: For merchant cargo vessels."},
      {.what = "Swift never notes",
       .id = 22,
       .hull = with(kBsraHull, [](HullCase& h) { h.atax = 0.5; h.ie = 0; }),
       .notesStatus = S::OK},
  });
}

// Inside the Fung (HSTS) ranges, without a transom.
constexpr HullCase kFungHull{.lb = 6, .bt = 3, .cx = 0.8, .cp = 0.62, .lcb = 0.47, .ie = 15, .fn = 0.3};

TEST(RangeChecks, FastDisplacementHulls) {
  const auto with = [](HullCase h, auto change) {
    change(h);
    return h;
  };
  test::RunRangeCheckCases({
      {.what = "Fung (HSTS) capped by the critical Froude number",
       .id = 1,
       .hull = kFungHull,
       .rows =
           [](const test::CheckOutcome& o) {
             EXPECT_EQ(o.rows[0].Range, "0.15\u00B7\u00B70.40");
             EXPECT_EQ(o.Names().size(), 11u);
           }},
      {.what = "Fung (HSTS) in propulsion mode",
       .id = 1,
       .hull = kFungHull,
       .mode = 1,
       .rows = [](const test::CheckOutcome& o) { EXPECT_EQ(o.rows[0].Range, "0.15\u00B7\u00B70.90"); }},
      {.what = "Fung (HSTS) low CVOL",
       .id = 1,
       .hull = with(kFungHull, [](HullCase& h) { h.cvol = 4.45; }),
       .params = S::Uncertain,
       .notes = "Warning: Considered unreliable for very low CVOL."},
      {.what = "Fung (HSTS) bulb",
       .id = 1,
       .hull = with(kFungHull, [](HullCase& h) { h.cvol = 4.45; h.abtax = 0.05; }),
       .params = S::Fail,
       .notes = "Fail: Cannot evaluate bulbs."},
      {.what = "Fung no transom: transom ratios from 0",
       .id = 1,
       .hull = kFungHull,
       .notesStatus = S::OK,
       .rows =
           [](const test::CheckOutcome& o) {
             EXPECT_EQ(RowStatus(o, "BTR/BWL"), S::OK);
             EXPECT_EQ(RowStatus(o, "TTR/T"), S::OK);
           }},
      {.what = "Fung transom without its beam",
       .id = 1,
       .hull = with(kFungHull, [](HullCase& h) { h.atax = 0.2; h.ttr = 0.3; }),
       .notesStatus = S::Missing,
       .rows = [](const test::CheckOutcome& o) { EXPECT_EQ(RowStatus(o, "BTR/BWL"), S::Missing); }},
      {.what = "Fung (CRTS) single chine",
       .id = 2,
       .hull = with(kFungHull, [](HullCase& h) { h.chine = 1; }),
       .notesStatus = S::Uncertain,
       .notes = "Warning: Method developed from round bilge hulls."},
      {.what = "DeGroot (HC) without transom",
       .id = 8,
       .hull = kFungHull,
       .tweak = [](ProjectObjects& p) { p.hull->LetAreaSectMax(0); },
       .notesStatus = S::Fail,
       .notes = "Fail: Method data set has significant immersed transom area.",
       .rows = [](const test::CheckOutcome& o) { EXPECT_EQ(RowStatus(o, "ATR/AX"), S::Fail); }},
      {.what = "DeGroot (RB) on a hard chine",
       .id = 7,
       .hull = with(kFungHull, [](HullCase& h) { h.chine = 1; h.cvol = 6; h.bt = 3; }),
       .notes = "Warning: Method developed from round bilge hulls."},
      {.what = "USNA YP (RB) single chine",
       .id = 24,
       .hull = with(kFungHull, [](HullCase& h) { h.chine = 1; h.atax = 0.5; h.lb = 4.5; h.cvol = 6.2; h.lcb = 0.45; }),
       .params = S::Uncertain,
       .notesStatus = S::OK,
       .notes = "Warning: Method developed from round bilge hulls."},
      {.what = "USNA YP (HC) round bilge",
       .id = 25,
       .hull = with(kFungHull, [](HullCase& h) { h.atax = 0.5; h.lb = 4.5; h.cvol = 6.2; h.lcb = 0.45; }),
       .params = S::Uncertain,
       .notes = "Warning: Method developed from hard chine hulls."},
      {.what = "USNA YP transom 0.35",
       .id = 24,
       .hull = with(kFungHull, [](HullCase& h) { h.atax = 0.35; }),
       .notesStatus = S::OK,
       .rows = [](const test::CheckOutcome& o) { EXPECT_EQ(RowStatus(o, "ATR/AX"), S::Fail); }},
      {.what = "UBC without midship coefficient",
       .id = 32,
       .hull = kFungHull,
       .tweak = [](ProjectObjects& p) { p.hull->LetAreaSectMax(0); },
       .notesStatus = S::Missing,
       .notes = "Warning: Required hull data is missing.",
       .rows = [](const test::CheckOutcome& o) { EXPECT_TRUE(o.Row("BWL/T")); }},
  });
}

// Inside Delft Series (1/2/3), CP/CWP 0.6/0.72 = 0.833.
constexpr HullCase kDelftHull{.lb = 4, .bt = 4, .cx = 0.7, .cp = 0.6, .cwp = 0.72, .lcb = 0.47, .fn = 0.35};

TEST(RangeChecks, DelftSeries) {
  const auto cwpFor = [](double ratio) {
    HullCase h = kDelftHull;
    h.cwp = h.cp / ratio;
    return h;
  };
  test::RunRangeCheckCases({
      {.what = "missing waterplane",
       .id = 9,
       .hull = kDelftHull,
       .tweak = [](ProjectObjects& p) { p.hull->LetAreaWaterplane(0); },
       .params = S::Fail,
       .notes = "Fail: Outside of critical CP/CWP valid range.",
       .rows = [](const test::CheckOutcome& o) { EXPECT_EQ(RowStatus(o, "CP/CWP"), S::Missing); }},
      {.what = "CP/CWP 0.842 in its row",
       .id = 9,
       .hull = cwpFor(0.842 - 1e-9),
       .rows = [](const test::CheckOutcome& o) { EXPECT_EQ(RowStatus(o, "CP/CWP"), S::OK); }},
      {.what = "CP/CWP 0.845: row out, critical band passes",
       .id = 12,
       .hull = cwpFor(0.845),
       .notes = "",
       .rows = [](const test::CheckOutcome& o) { EXPECT_EQ(RowStatus(o, "CP/CWP"), S::Fail); }},
      {.what = "Delft (2) CP/CWP 0.83",
       .id = 11,
       .hull = cwpFor(0.83),
       .params = S::Fail,
       .notes = "Fail: Outside of critical CP/CWP valid range.",
       .rows = [](const test::CheckOutcome& o) { EXPECT_EQ(RowStatus(o, "CP/CWP"), S::OK); }},
      {.what = "Delft (2) CP 0.53",
       .id = 11,
       .hull = [] {
         HullCase h = kDelftHull;
         h.cp = 0.53;
         h.cwp = 0.53 / 0.81;
         return h;
       }(),
       .rows = [](const test::CheckOutcome& o) { EXPECT_EQ(RowStatus(o, "CP"), S::OK); }},
      {.what = "transom decides alone",
       .id = 13,
       .hull = [] {
         HullCase h = kDelftHull;
         h.atax = 0.1;
         h.chine = 1;
         return h;
       }(),
       .tweak = [](ProjectObjects& p) { p.hull->LetAreaSectAtTr(0.1 * p.hull->AreaSectMax()); },
       .notesStatus = S::Uncertain,
       .notes = "Warning: Cannot evaluate transom sterns."},
      {.what = "single chine without transom",
       .id = 10,
       .hull = [] {
         HullCase h = kDelftHull;
         h.chine = 1;
         return h;
       }(),
       .notesStatus = S::Uncertain,
       .notes = "Warning: Method developed from round bilge hulls."},
  });
}

}  // namespace
}  // namespace varnel
