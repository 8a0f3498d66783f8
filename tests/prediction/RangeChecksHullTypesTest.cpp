// The range checks of displacement, semi-displacement and planing hull methods.
#include <gtest/gtest.h>

#include "RangeCheckCases.h"
#include "prediction/modRangeCheck.h"

namespace varnel {
namespace {

using S = CheckStatus;
using test::HullCase;
using test::RowStatus;

HullCase With(HullCase h, const std::function<void(HullCase&)>& change) {
  change(h);
  return h;
}

// Inside the Hamburg EWB ranges (CVOL 4.5 from the volume, CP 0.77, CX 0.99).
constexpr HullCase kBargeHull{.lb = 4, .bt = 5, .cx = 0.99, .cp = 0.77, .cwp = 0.86, .ie = 20, .fn = 0.15};
// A complete round-bilge hull for the notes.
constexpr HullCase kPlainHull{.lb = 6, .bt = 3, .cx = 0.8, .cp = 0.62, .lcb = 0.47, .ie = 15, .fn = 0.45};

TEST(RangeChecks, DisplacementHulls) {
  test::RunRangeCheckCases({
      {.what = "Hamburg CX 0.92: row out, no note",
       .id = 14,
       .hull = With(kBargeHull, [](HullCase& h) { h.cx = 0.92; }),
       .notes = "",
       .rows = [](const test::CheckOutcome& o) { EXPECT_EQ(RowStatus(o, "CX"), S::Fail); }},
      {.what = "Hamburg CX 0.89",
       .id = 14,
       .hull = With(kBargeHull, [](HullCase& h) { h.cx = 0.89; }),
       .params = S::Fail,
       .notes = "Fail: Max section area is too low for the method."},
      {.what = "Hamburg CX 0.89 with the counts at Fail",
       .id = 14,
       .hull = With(kBargeHull, [](HullCase& h) { h.cx = 0.89; h.lb = 9; h.bt = 1; h.cwp = 0.5; }),
       .params = S::Fail,
       .notes = ""},
      {.what = "Hamburg bulb",
       .id = 14,
       .hull = With(kBargeHull, [](HullCase& h) { h.abtax = 0.05; }),
       .params = S::Uncertain,
       .notes = "Warning: Cannot evaluate bulbs."},
      {.what = "Jin (1980) complete round bilge",
       .id = 26,
       .hull = kPlainHull,
       .notesStatus = S::Uncertain,
       .notes = "Warning: Method is typically less reliable than other methods."},
      {.what = "Jin (1980) bulb: Fail, the chine note replaces the text",
       .id = 26,
       .hull = With(kPlainHull, [](HullCase& h) { h.abtax = 0.05; h.chine = 1; }),
       .params = S::Fail,
       .notesStatus = S::Uncertain,
       .notes = "Warning: Method developed from round bilge hulls."},
      {.what = "Jin (1988) propulsion range to 1.0",
       .id = 15,
       .hull = kPlainHull,
       .mode = 1,
       .rows = [](const test::CheckOutcome& o) { EXPECT_EQ(o.rows[0].Range, "0.40\u00B7\u00B71.00"); }},
      {.what = "Jin (1988) resistance range capped",
       .id = 15,
       .hull = kPlainHull,
       .rows = [](const test::CheckOutcome& o) { EXPECT_EQ(o.rows[0].Range, "0.40\u00B7\u00B70.40"); }},
      {.what = "Jin (1988) bulb", .id = 15, .hull = With(kPlainHull, [](HullCase& h) { h.abtax = 0.05; }),
       .params = S::Fail, .notes = "Fail: Cannot evaluate bulbs."},
      {.what = "NTUA without transom",
       .id = 18,
       .hull = kPlainHull,
       .notesStatus = S::Fail,
       .notes = "Fail: Method data set has significant immersed transom area.",
       .rows = [](const test::CheckOutcome& o) { EXPECT_EQ(RowStatus(o, "ATR/AX"), S::Fail); }},
      {.what = "Roach transom 0.2",
       .id = 23,
       .hull = With(kPlainHull, [](HullCase& h) { h.atax = 0.2; }),
       .notesStatus = S::Uncertain,
       .notes = "Warning: Cannot evaluate transom sterns."},
      {.what = "Roach transom 0.21",
       .id = 23,
       .hull = With(kPlainHull, [](HullCase& h) { h.atax = 0.21; }),
       .notesStatus = S::Fail,
       .notes = "Fail: Cannot evaluate transom sterns."},
      {.what = "Roach transom without section coefficient",
       .id = 23,
       .hull = With(kPlainHull, [](HullCase& h) { h.atax = 0.1; }),
       .tweak = [](ProjectObjects& p) { p.hull->LetBeamWLMax(0); },
       .notesStatus = S::Uncertain},
      {.what = "Roach bulb",
       .id = 23,
       .hull = With(kPlainHull, [](HullCase& h) { h.abtax = 0.05; h.lb = 3.8; h.bt = 2.8; h.cvol = 4.5; }),
       .params = S::Uncertain,
       .notes = "Warning: Cannot evaluate bulbs."},
      {.what = "Oortmerssen propulsion, one propeller",
       .id = 19,
       .hull = With(kPlainHull, [](HullCase& h) { h.abtax = 0.05; h.atax = 0.6; }),
       .mode = 1,
       .notesStatus = S::OK,
       .notes = ""},
      {.what = "Oortmerssen IE 41",
       .id = 19,
       .hull = With(kPlainHull, [](HullCase& h) { h.ie = 41; }),
       .params = S::Fail,
       .notesStatus = S::OK,
       .notes = "Fail: Prediction is unreliable at very high half entrance angles."},
      {.what = "Oortmerssen bulb",
       .id = 19,
       .hull = With(kPlainHull, [](HullCase& h) { h.abtax = 0.05; h.fn = 0.3; }),
       .params = S::Uncertain,
       .notes = "Warning: Cannot evaluate bulbs."},
      {.what = "Simple Ship in range",
       .id = 31,
       .hull = kPlainHull,
       .params = S::Uncertain,
       .notesStatus = S::Uncertain,
       .notes = "Warning: Method is very simplistic."},
      {.what = "Simple Ship bulb, propulsion",
       .id = 31,
       .hull = With(kPlainHull, [](HullCase& h) { h.abtax = 0.05; }),
       .mode = 1,
       .notes = "Warning: Method is very simplistic."},
      {.what = "Simple Ship waterjet",
       .id = 31,
       .hull = With(kPlainHull, [](HullCase& h) { h.calcType = 3; }),
       .mode = 1,
       .notesStatus = S::Fail,
       .notes = "Fail: Method is for propellers only."},
      {.what = "MARAD in range",
       .id = 16,
       .hull = {.lb = 6, .bt = 4, .cx = 0.99, .cp = 0.81},
       .speed = S::OK,
       .params = S::OK,
       .notesStatus = S::Uncertain,
       .notes = "",
       .rows = [](const test::CheckOutcome& o) {
         EXPECT_EQ(o.Names(), (std::vector<std::string>{"CB", "LWL/BWL", "BWL/T"}));
       }},
  });
}

// Inside the NPL ranges apart from the transom: CVOL 6, LWL/BWL 5.
constexpr HullCase kNplHull{.lb = 5, .bt = 4, .cp = 0.45, .cvol = 6, .lcb = 0.45, .ie = 20, .atax = 0.52,
                            .fn = 0.6};

TEST(RangeChecks, SemiDisplacementHulls) {
  test::RunRangeCheckCases({
      {.what = "NPL CVOL 6, LWL/BWL 5",
       .id = 27,
       .hull = kNplHull,
       .rows =
           [](const test::CheckOutcome& o) {
             EXPECT_EQ(o.rows[0].Range, "0.80\u00B7\u00B72.90");
             EXPECT_EQ(o.Row("CVOL")->Range, "5.26\u00B7\u00B77.10");
           }},
      {.what = "NPL LWL/BWL 3.5",
       .id = 27,
       .hull = With(kNplHull, [](HullCase& h) { h.lb = 3.5; }),
       .rows = [](const test::CheckOutcome& o) { EXPECT_EQ(o.Row("CVOL")->Range, "4.50\u00B7\u00B76.79"); }},
      {.what = "NPL slender hull",
       .id = 27,
       .hull = With(kNplHull, [](HullCase& h) { h.lb = 7.5; }),
       .rows = [](const test::CheckOutcome& o) { EXPECT_EQ(o.Row("CVOL")->Range, "7.18\u00B7\u00B78.30"); }},
      {.what = "NPL full hull",
       .id = 27,
       .hull = With(kNplHull, [](HullCase& h) { h.cvol = 9; h.lb = 3; }),
       .rows = [](const test::CheckOutcome& o) { EXPECT_EQ(o.rows[0].Range, "0.80\u00B7\u00B73.00"); }},
      {.what = "NPL without transom",
       .id = 27,
       .hull = With(kNplHull, [](HullCase& h) { h.atax = 0; }),
       .notesStatus = S::Fail,
       .notes = "Fail: Method data set has incompatible immersed transom area.",
       .rows = [](const test::CheckOutcome& o) { EXPECT_EQ(RowStatus(o, "ATR/AX"), S::Fail); }},
      {.what = "Lahtiharju (RB) transom 0.75 before missing data",
       .id = 29,
       .hull = With(kNplHull, [](HullCase& h) { h.atax = 0.75; }),
       .tweak = [](ProjectObjects& p) { p.hull->LetBeamWLMax(0); },
       .notesStatus = S::Fail,
       .notes = "Fail: Method data set has incompatible immersed transom area."},
      {.what = "NPL single chine",
       .id = 27,
       .hull = With(kNplHull, [](HullCase& h) { h.chine = 1; }),
       .notesStatus = S::Uncertain,
       .notes = "Warning: Method developed from round bilge hulls."},
      {.what = "Lahtiharju (HC) transom at 0.3, round bilge",
       .id = 30,
       .hull = With(kNplHull, [](HullCase& h) { h.atax = 0.3 + 1e-12; }),
       .notesStatus = S::Uncertain,
       .notes = "Warning: Method developed from hard chine hulls."},
      {.what = "Mercier propulsion",
       .id = 17,
       .hull = kNplHull,
       .mode = 1,
       .rows = [](const test::CheckOutcome& o) { EXPECT_EQ(o.rows[0].Range, "1.00\u00B7\u00B72.00"); }},
      {.what = "Mercier capped in resistance mode: 0.398 (CP clamped to 0.527) times √6",
       .id = 17,
       .hull = kNplHull,
       .rows = [](const test::CheckOutcome& o) { EXPECT_EQ(o.rows[0].Range, "1.00\u00B7\u00B70.98"); }},
      {.what = "Mercier bulb",
       .id = 17,
       .hull = With(kNplHull, [](HullCase& h) { h.abtax = 0.1; h.chine = 1; h.fn = 0.5; }),
       .params = S::Fail,
       .notes = "Fail: Cannot evaluate bulbs."},
      {.what = "Mercier hard chine",
       .id = 17,
       .hull = With(kNplHull, [](HullCase& h) { h.chine = 1; h.fn = 0.5; }),
       .params = S::Uncertain,
       .notes = "Warning: Known errors with hard chine hulls."},
  });
}

// A planing hull in feet-free terms: chine beam, centre of gravity and
// deadrise at one station, planing bottom length and area.
void MakePlaning(ProjectObjects& p, double deadrise = 15) {
  clsMVHull& h = *p.hull;
  h.LetFwdStationChineBeam(8);
  h.LetFwdStationXPositionFwdTr(20);
  h.LetFwdStationAngleDeadriseDeg(deadrise);
  h.LetXGravityFwdTr(12);
  h.LetLengthProjPlaningBottom(30);
  h.LetAreaProjPlaningBottom(200);
  h.LetChineType(1);
}

TEST(RangeChecks, PlaningHulls) {
  test::RunRangeCheckCases({
      {.what = "Savitsky deadrise 0",
       .id = 34,
       .tweak = [](ProjectObjects& p) { MakePlaning(p, 0); },
       .notesStatus = S::OK,
       .notes = "",
       .rows = [](const test::CheckOutcome& o) { EXPECT_EQ(RowStatus(o, "Deadrise"), S::OK); }},
      {.what = "Savitsky negative deadrise",
       .id = 34,
       .tweak = [](ProjectObjects& p) { MakePlaning(p, -3); },
       .rows = [](const test::CheckOutcome& o) { EXPECT_EQ(RowStatus(o, "Deadrise"), S::Fail); }},
      {.what = "Savitsky round bilge",
       .id = 34,
       .tweak = [](ProjectObjects& p) { MakePlaning(p); p.hull->LetChineType(0); },
       .notesStatus = S::Uncertain,
       .notes = "Warning: Method developed for prismatic hard chine hulls."},
      {.what = "Savitsky without centre of gravity",
       .id = 34,
       .tweak = [](ProjectObjects& p) { MakePlaning(p); p.hull->LetXGravityFwdTr(0); },
       .notesStatus = S::Missing},
      {.what = "Simple Planing resistance",
       .id = 35,
       .params = S::Uncertain,
       .notesStatus = S::Uncertain,
       .notes = "Warning: Method is very simplistic."},
      {.what = "Simple Planing single propeller",
       .id = 35,
       .mode = 1,
       .notesStatus = S::Uncertain,
       .notes = "Warning: Method is for multi-screw propellers."},
      {.what = "Simple Planing waterjet",
       .id = 35,
       .hull = {.calcType = 3},
       .mode = 1,
       .notesStatus = S::Fail},
      {.what = "Series 62 propulsion, two propellers",
       .id = 36,
       .hull = {.abtax = 0.1, .shafts = 2},
       .mode = 1,
       .tweak = [](ProjectObjects& p) { MakePlaning(p); p.hull->LetChineType(0); },
       .notesStatus = S::OK,
       .notes = ""},
      {.what = "Series 65B round bilge",
       .id = 37,
       .tweak = [](ProjectObjects& p) { MakePlaning(p); p.hull->LetChineType(0); },
       .notesStatus = S::Uncertain,
       .notes = "Warning: Method developed for prismatic hard chine hulls."},
      {.what = "Series 65B without planing area",
       .id = 37,
       .tweak = [](ProjectObjects& p) { MakePlaning(p); p.hull->LetAreaProjPlaningBottom(0); },
       .notesStatus = S::Missing,
       .notes = "Warning: Required hull data is missing."},
  });
}

// Savitsky's lower speed limit by the load coefficient CL0.
TEST(RangeChecks, SavitskyLoadedSpeedLimit) {
  const std::pair<double, double> cases[] = {{0.4, 0.6}, {0.6, 0.6}, {1.0, 0.749}, {2.0, 1.1}};
  for (const auto& [cl0, fnbMin] : cases) {
    ProjectObjects p = test::MakeCheckProject();
    MakePlaning(p);
    clsMVHull& hull = *p.hull;
    const double bpxFt = hull.CalcEffectiveChineBeam(hull.XGravityFwdTr(0), 0);
    const double vFt = p.speedPerformance->Speed(0, 3);
    const double volumeFt3 = cl0 * vFt * vFt * bpxFt * bpxFt / (2 * GravityImperial());
    hull.LetDisplacement(volumeFt3 * std::pow(0.3048, 3));
    std::vector<ParameterCheckRow> rows;
    S s = S::OK, pa = S::OK, n = S::OK;
    std::string notes;
    CheckContext c{p, 0, rows, s, pa, n, notes, true};
    FindRangeCheck(34)->limits(c);
    EXPECT_NEAR(c.speedMin, fnbMin, 1e-9) << cl0;
  }
}

}  // namespace
}  // namespace varnel
