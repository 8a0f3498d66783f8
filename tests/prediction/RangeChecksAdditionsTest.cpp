// The range checks of the appendage, seas, channel and interaction-only
// methods, and of the IDs no list gives.
#include <gtest/gtest.h>

#include <cmath>

#include "RangeCheckCases.h"

namespace varnel {
namespace {

using S = CheckStatus;
using test::HullCase;
using test::RowStatus;

// Propeller, diameter given, ITTC-78 data set, twin shafts, a transom.
void Appendages(ProjectObjects& p, int32_t definition) {
  p.appendage->LetAppendageDefinition(definition);
  p.appendage->LetPropellerDiameterMax(2.0);
  p.hull->LetHullHydrodynamicDataSet(clsMVHull::kITTC78CT);
  p.hull->LetPropulsorCountPerHull(2);
  p.hull->LetAreaSectAtTr(5);
}

// The design speed in knots.
std::function<void(ProjectObjects&)> Knots(double knots) {
  return [knots](ProjectObjects& p) {
    Appendages(p, 1);
    p.units->LetSpeedIndex(0);
    p.speedPerformance->LetSpeed(knots, 0);
  };
}

TEST(RangeChecks, Appendages) {
  test::RunRangeCheckCases({
      {.what = "Percentage with components",
       .id = 42,
       .tweak = [](ProjectObjects& p) { Appendages(p, 2); },
       .speed = S::OK,
       .params = S::Uncertain,
       .notesStatus = S::OK,
       .rows = [](const test::CheckOutcome& o) { EXPECT_EQ(o.Names(), std::vector<std::string>{"None given"}); }},
      {.what = "Radojcic 36 knots", .id = 43, .tweak = Knots(36), .speed = S::OK, .params = S::OK,
       .notesStatus = S::Uncertain, .notes = "Warning: Method developed for planing craft."},
      {.what = "Radojcic 37 knots", .id = 43, .tweak = Knots(37), .speed = S::Fail},
      {.what = "Radojcic 0 knots", .id = 43, .tweak = Knots(0), .speed = S::OK},
      {.what = "Radojcic 36 knots in m/s",
       .id = 43,
       .tweak =
           [](ProjectObjects& p) {
             Appendages(p, 1);
             p.speedPerformance->LetSpeed(36 * 1852.0 / 3600, 0);
           },
       .speed = S::OK,
       .rows = [](const test::CheckOutcome& o) { EXPECT_EQ(o.rows[0].Name, "SPEED [des]"); }},
      {.what = "Radojcic without diameter, waterjet",
       .id = 43,
       .tweak =
           [](ProjectObjects& p) {
             Appendages(p, 1);
             p.appendage->LetPropellerDiameterMax(0);
             p.hull->LetHullPropulsorType(clsMVHull::kWaterjet);
           },
       .notesStatus = S::Fail,
       .notes = "Error: Propeller diameter required."},
      {.what = "Blount on an ITTC data set",
       .id = 44,
       .tweak = [](ProjectObjects& p) { Appendages(p, 0); },
       .params = S::Fail,
       .notesStatus = S::Uncertain,
       .notes = "Warning: Method developed for planing craft."},
      {.what = "Fung, one shaft, no transom",
       .id = 45,
       .tweak =
           [](ProjectObjects& p) {
             Appendages(p, 1);
             p.hull->LetPropulsorCountPerHull(1);
             p.hull->LetAreaSectAtTr(0);
           },
       .notesStatus = S::Uncertain,
       .notes = "Note: Based on twin-screw hulls."},
      {.what = "Holtrop component, keel bulb without size",
       .id = 46,
       .tweak = [](ProjectObjects& p) { Appendages(p, 2); },
       .params = S::OK,
       .notesStatus = S::OK},
      {.what = "Holtrop component, keel bulb length only",
       .id = 46,
       .tweak =
           [](ProjectObjects& p) {
             Appendages(p, 2);
             p.appendage->LetKeelBulbLength(1.5);
           },
       .notesStatus = S::Uncertain,
       .notes = "Warning: Method developed without keel bulb."},
      {.what = "Kirkman sonar dome",
       .id = 47,
       .tweak =
           [](ProjectObjects& p) {
             Appendages(p, 2);
             p.appendage->LetSonarDomeCount(1);
           },
       .notesStatus = S::Uncertain,
       .notes = "Warning: Method developed without sonar dome."},
      {.what = "Teeters planing with percentages",
       .id = 49,
       .tweak =
           [](ProjectObjects& p) {
             Appendages(p, 0);
             p.hull->LetHullHydrodynamicDataSet(clsMVHull::kPlaning);
           },
       .params = S::Uncertain,
       .notesStatus = S::OK,
       .notes = "Warning: Method is not suitable for planing craft."},
      {.what = "Teeters without section coefficient",
       .id = 49,
       .tweak =
           [](ProjectObjects& p) {
             Appendages(p, 1);
             p.hull->LetAreaSectMax(0);
           },
       .params = S::Uncertain,
       .notesStatus = S::Missing},
  });
}

void Seas(ProjectObjects& p, double waveHeight) { p.environment->LetSeasSignificantWaveHeight(waveHeight); }
void Channel(ProjectObjects& p, double depth, double width) {
  p.environment->LetShallowWaterDepth(depth);
  p.environment->LetShallowWaterChannelWidth(width);
  p.environment->LetShallowWaterChannelSideSlopeAngleDeg(90);
}

TEST(RangeChecks, SeasAndChannel) {
  test::RunRangeCheckCases({
      {.what = "Small Naval Series without wave height",
       .id = 53,
       .hull = {.atax = 0.05},
       .notesStatus = S::Fail,
       .notes = "Fail: Significant wave height required.",
       .rows = [](const test::CheckOutcome& o) { EXPECT_EQ(RowStatus(o, "HS/LWL"), S::Missing); }},
      {.what = "Small Naval Series without transom",
       .id = 53,
       .tweak = [](ProjectObjects& p) { Seas(p, 4); },
       .notesStatus = S::Uncertain,
       .notes = "Warning: Method data set has immersed transom area."},
      {.what = "Hoggard, not planing, no transom",
       .id = 55,
       .tweak = [](ProjectObjects& p) { Seas(p, 2); },
       .notesStatus = S::OK,
       .notes = "Note: For general use.",
       .rows =
           [](const test::CheckOutcome& o) {
             EXPECT_EQ(o.Names(), (std::vector<std::string>{"FV [design]", "VOLB", "LWL/BWL", "ATR/AX", "HS/BWL"}));
             EXPECT_EQ(RowStatus(o, "ATR/AX"), S::Fail);
           }},
      {.what = "Hoggard planing type",
       .id = 55,
       .tweak =
           [](ProjectObjects& p) {
             p.ittc78Expansion->LetHullHydrodynamicType(2);
             p.hull->LetFwdStationChineBeam(8);
             p.hull->LetXGravityFwdTr(40);
           },
       .notesStatus = S::Fail,
       .notes = "Fail: Significant wave height required.",
       .rows =
           [](const test::CheckOutcome& o) {
             EXPECT_EQ(o.Names(),
                       (std::vector<std::string>{"FV [design]", "VOLBp", "LP/BPX", "Deadrise", "HS/BPX"}));
           }},
      {.what = "Fridsma with wave height",
       .id = 56,
       .tweak = [](ProjectObjects& p) { Seas(p, 1); },
       .notesStatus = S::OK,
       .notes = "Note: For general use."},
      {.what = "Workboat without wave height", .id = 57, .notesStatus = S::Fail},
      {.what = "Landweber, channel not larger than the hull section",
       .id = 58,
       .tweak = [](ProjectObjects& p) { Channel(p, 2, 1); },
       .params = S::OK,
       .notesStatus = S::OK,
       .rows = [](const test::CheckOutcome& o) { EXPECT_EQ(RowStatus(o, "AX/RH"), S::OK); }},
      {.what = "Schlichting without depth",
       .id = 59,
       .speed = S::Missing,
       .notesStatus = S::Missing,
       .notes = "Missing: Channel depth required.",
       .rows = [](const test::CheckOutcome& o) { EXPECT_EQ(o.rows[0].Value, "0.000"); }},
      {.what = "Sturtzel-Graff without transom",
       .id = 60,
       .tweak = [](ProjectObjects& p) { Channel(p, 20, 200); },
       .notesStatus = S::Uncertain,
       .notes = "Warning: Method based on transom stern vessels."},
  });
}

// The design speed as a volumetric Froude number.
std::function<void(ProjectObjects&)> AtFV(double fv) {
  return [fv](ProjectObjects& p) {
    const double v = fv * std::sqrt(GravitySI() * std::cbrt(p.hull->DisplacementVolume(1)));
    p.speedPerformance->LetSpeed(v, 0);
  };
}

TEST(RangeChecks, InteractionOnly) {
  test::RunRangeCheckCases({
      {.what = "Waterjet check on a propeller", .id = 61, .notesStatus = S::Fail,
       .notes = "Fail: For waterjets only."},
      {.what = "Waterjet FV 5.2", .id = 61, .hull = {.calcType = 3}, .tweak = AtFV(5.2), .speed = S::Fail,
       .params = S::OK, .notesStatus = S::OK},
      {.what = "Blount/Fox FV 5.2", .id = 64, .tweak = AtFV(5.2), .speed = S::OK},
      {.what = "Towboat out of range", .id = 62, .hull = {.bt = 2, .cx = 0.75, .cp = 0.4}, .params = S::Uncertain,
       .notes = "Note: Based on barge train towboats."},
      {.what = "Sailboat waterjet, resistance", .id = 63, .hull = {.calcType = 3}, .notesStatus = S::OK,
       .notes = "Note: Based on sailboats."},
      {.what = "Sailboat waterjet, propulsion", .id = 63, .hull = {.calcType = 3}, .mode = 1,
       .notesStatus = S::Fail, .notes = "Fail: Method is for propellers only."},
      {.what = "Sailboat twin screw", .id = 63, .hull = {.shafts = 2}, .mode = 1, .notesStatus = S::Uncertain,
       .notes = "Warning: Method is for single-screw propellers."},
      {.what = "Blount/Fox twin screw", .id = 64, .hull = {.shafts = 2}, .mode = 1, .notesStatus = S::OK,
       .notes = "Note: Based on twin-screw planing hulls."},
  });
}

TEST(RangeChecks, UnlistedIDs) {
  test::RunRangeCheckCases({
      {.what = "65 without depth",
       .id = 65,
       .speed = S::Missing,
       .notesStatus = S::Missing,
       .notes = "Missing: Channel depth required.",
       .rows =
           [](const test::CheckOutcome& o) {
             EXPECT_EQ(RowStatus(o, "H/T"), S::Missing);
             EXPECT_EQ(RowStatus(o, "LWL/H"), S::Missing);
           }},
      {.what = "65 with 3 of 5 in range",
       .id = 65,
       .hull = {.lb = 9, .bt = 5},
       .tweak = [](ProjectObjects& p) { Channel(p, 10, 100); },
       .params = S::Uncertain,
       .notesStatus = S::OK},
      {.what = "66 whatever the hull", .id = 66, .hull = {.lb = 40, .cp = 0.1}, .params = S::OK},
      {.what = "67 at speed 0",
       .id = 67,
       .tweak = [](ProjectObjects& p) { p.speedPerformance->LetSpeed(0, 0); },
       .speed = S::OK,
       .params = S::OK,
       .notesStatus = S::OK,
       .notes = ""},
      {.what = "67 ratio out", .id = 67, .hull = {.bt = 1}, .params = S::Fail},
      {.what = "67 without length",
       .id = 67,
       .tweak = [](ProjectObjects& p) { p.hull->LetLengthWL(0); },
       .params = S::Fail},
      {.what = "28 bulb, transom 0.5",
       .id = 28,
       .hull = {.atax = 0.5, .abtax = 0.1, .fn = 0.5},
       .params = S::Uncertain,
       .notesStatus = S::OK,
       .notes = "Warning: Cannot evaluate bulbs."},
      {.what = "28 without transom", .id = 28, .hull = {.abtax = 0.1}, .notesStatus = S::Fail,
       .notes = "Fail: Method data set has incompatible immersed transom area."},
      {.what = "28 transom at 0.3", .id = 28, .hull = {.atax = 0.3 + 1e-12}, .notesStatus = S::OK},
      {.what = "28 transom at 0.7", .id = 28, .hull = {.atax = 0.7 - 1e-12}, .notesStatus = S::OK},
  });
}

}  // namespace
}  // namespace varnel
