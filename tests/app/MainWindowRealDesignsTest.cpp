// Real ships and boats through the main window's propulsion Calculate, from
// a 5.5 m workboat to a 320 m tanker: each through its resistance and every
// propeller kind and mode that fits it, single and twin screw, low-speed
// direct drive, medium- and high-speed geared, gas-turbine gears, cupped
// fast craft and propellers known by their own KT-KQ data. Every design
// computes (a note may name what it ran on) or is refused only where no
// prediction can read it, in its own words.
//
// Particulars (hull and propeller) as published:
//   KCS, the KRISO container ship: SIMMAN 2008 and Tokyo 2015 CFD workshop
//     (Lpp 230 m, B 32.2 m, T 10.8 m, CB 0.651, CM 0.985, LCB -1.48 %,
//     S 9424 m2; propeller D 7.9 m, 5 blades, P/D 0.997, AE/A0 0.8; 24 kn).
//   KVLCC2: SIMMAN 2008 (Lpp 320 m, B 58 m, T 20.8 m, CB 0.8098, CM 0.998,
//     LCB +3.48 %, S 27194 m2; D 9.86 m, 4 blades, P/D 0.721, AE/A0 0.431;
//     15.5 kn).
//   DTMB 5415: SIMMAN 2008 (Lpp 142 m, B 19.06 m, T 6.15 m, CB 0.507,
//     CM 0.821, LCB -0.68 %, S 2973 m2; twin screw, D 6.15 m; 30 kn).
//   The Holtrop-Mennen example ship: Holtrop and Mennen, "An approximate
//     power prediction method", ISP 1982 (L 205 m, B 32 m, T 10 m,
//     volume 37500 m3, LCB -0.75 %, ABT 20 m2, CM 0.98, CWP 0.75, AT 16 m2,
//     S 7381.45 m2, Cstern 10; D 8 m, 4 blades; 25 kn).
// The tug, the patrol boat, the fast ferry and the workboat are typical
// craft of their kind, their particulars those of such craft. What a source
// leaves out (a waterplane coefficient, a pitch ratio, an area ratio, a
// wetted surface, the entrance angle) is the estimate named beside it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "PropulsionCalculateFixture.h"
#include "core/VbFormat.h"
#include "model/KTKQData.h"
#include "model/ProjectSet.h"
#include "model/clsMVAppendage.h"
#include "model/clsMVEngine.h"
#include "model/clsMVHull.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVPropellerSeries.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/DataGrid.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/modEntryDataPropulsor.h"

namespace varnel {
namespace {

constexpr double kSeaWaterTonnesPerCubicMetre = 1.026;  // the fixture's water

struct Ship {
  const char* name;
  double L, B, T, CB, CM, CWP;
  double lcbPercent;  // forward of midships, % of L
  double S;           // wetted surface, m2; 0: Holtrop and Mennen's estimate
  double ABT, AT;     // bulb and immersed transom areas, m2
  double sternShape;  // Cstern / 10
  int16_t screws;     // per hull
  std::vector<double> speeds;  // kt
};

const Ship kKCS{"KCS", 230, 32.2, 10.8, 0.651, 0.985, 0.82, -1.48, 9424, 0, 0, 0, 1, {14, 19, 24}};
const Ship kKVLCC2{"KVLCC2", 320, 58, 20.8, 0.8098, 0.998, 0.90, 3.48, 27194, 0, 0, 1, 1, {10, 13, 15.5}};
const Ship kDTMB5415{"DTMB 5415", 142, 19.06, 6.15, 0.507, 0.821, 0.75, -0.68, 2973, 0, 5, 0, 2, {15, 22, 30}};
const Ship kHoltropMennen{"Holtrop-Mennen example", 205, 32, 10, 37500.0 / (205 * 32 * 10), 0.98, 0.75, -0.75,
                          7381.45, 20, 16, 1, 1, {15, 20, 25}};
// A 32 m harbour tug, twin screw.
const Ship kTug{"tug", 30, 11.5, 4.4, 0.52, 0.85, 0.82, -2.0, 0, 0, 2, 0, 2, {6, 9, 12}};
// A 40 m patrol boat, twin screw, high-speed diesels.
const Ship kPatrolBoat{"patrol boat", 40, 7.6, 2.1, 0.44, 0.76, 0.75, -4.0, 0, 0, 6, 0, 2, {12, 18, 25}};
// A 45 m monohull fast ferry, twin screw, cupped propellers.
const Ship kFastFerry{"fast ferry", 45, 8.8, 1.7, 0.42, 0.74, 0.76, -5.0, 0, 0, 5, 0, 2, {20, 28, 35}};
// A 5.5 m workboat, one propeller.
const Ship kWorkboat{"workboat", 5.5, 2.1, 0.45, 0.45, 0.75, 0.78, -2.5, 0, 0, 0.12, 0, 1, {4, 6, 8}};

enum class Kind { kFPP, kCPPFixedRPM, kCPPVariableRPM, kCPPDefinedLoad, kCRP, kKTKQData };

// A propeller known by its own open-water test: straight KT and KQ lines
// of a fast craft's high-pitch propeller, P/D as given (0: none given).
struct TestData {
  bool given = false;
  double pitchRatio = 0;
};

struct Design {
  const char* name;
  const Ship* ship;
  Kind kind;
  double D, pitchRatio, areaRatio;
  int16_t blades;
  double cupMM;
  double gearRatio;
  double engineRPM;  // fixed
  TestData data;
  // Empty: every speed computes. Else a text of the Calculate's message:
  // with `refused`, the refusal; else a note beside the results.
  std::string told;
  bool refused = false;
  // A series without a computation here, or the aligned series.
  int32_t series = clsMVPropellerSeries::kBSeries;
  bool aligned = false;
};

// Holtrop and Mennen's estimate of the wetted surface (1982).
double EstimatedWettedSurface(const Ship& s) {
  return s.L * (2 * s.T + s.B) * std::sqrt(s.CM) *
             (0.453 + 0.4425 * s.CB - 0.2862 * s.CM - 0.003467 * s.B / s.T + 0.3696 * s.CWP) +
         2.38 * s.ABT / s.CB;
}

// Holtrop's estimate of the half angle of entrance (1984), degrees.
double EstimatedHalfEntrance(const Ship& s) {
  const double CP = s.CB / s.CM, lcb = s.lcbPercent;
  const double volume = s.CB * s.L * s.B * s.T;
  const double LR = s.L * (1 - CP + 0.06 * CP * lcb / (4 * CP - 1));
  const double exponent = -std::pow(s.L / s.B, 0.80856) * std::pow(1 - s.CWP, 0.30484) *
                          std::pow(1 - CP - 0.0225 * lcb, 0.6367) * std::pow(LR / s.B, 0.34574) *
                          std::pow(100 * volume / std::pow(s.L, 3), 0.16302);
  return 1 + 89 * std::exp(exponent);
}

void GiveShip(ProjectSet& set, const Ship& s) {
  clsMVHull& h = *set.objects.hull;
  h.LetLengthWL(s.L);
  h.LetBeamWLMax(s.B);
  h.LetDraftSubmergedMax(s.T);
  h.LetDisplacement(s.CB * s.L * s.B * s.T * kSeaWaterTonnesPerCubicMetre);
  h.LetWettedSurface(s.S > 0 ? s.S : EstimatedWettedSurface(s));
  h.LetAreaSectMax(s.CM * s.B * s.T);
  h.LetAreaWaterplane(s.CWP * s.L * s.B);
  h.LetXBuoyancyFwdTr(s.L * (0.5 + s.lcbPercent / 100));
  h.LetBulbAreaSect(s.ABT);
  h.LetZBulbAreaSectBelowWL(s.ABT > 0 ? 0.6 * s.T : 0);
  h.LetXBulbNoseFwdTr(s.ABT > 0 ? 1.02 * s.L : s.L);
  h.LetAreaSectAtTr(s.AT);
  h.LetBeamWLAtTr(s.AT > 0 ? 0.8 * s.B : 0);
  h.LetImmersionDraftAtTr(s.AT > 0 ? s.AT / (0.8 * s.B) : 0);
  h.LetAngleHalfEntDeg(EstimatedHalfEntrance(s));
  h.LetSternShapeFactor(s.sternShape);
  h.LetPropulsorCountPerHull(s.screws);
  h.LetAngleShaftDeg(0);
  clsMVAppendage& a = *set.objects.appendage;
  a.LetAppendageDefinition(clsMVAppendage::kPercentage);
  a.LetPercentageHullDrag(5);
  clsMVSpeedPerformance& speeds = *set.objects.speedPerformance;
  speeds.LetCount(static_cast<int16_t>(s.speeds.size()));
  for (size_t i = 0; i < s.speeds.size(); ++i) speeds.LetSpeed(s.speeds[i], static_cast<int16_t>(i), -1);
  speeds.LetDesignSpeedIndex(static_cast<int16_t>(s.speeds.size() - 1));
}

void GiveDesign(ProjectSet& set, const Design& d) {
  GiveShip(set, *d.ship);
  clsMVPropeller& p = *set.objects.propeller;
  clsMVPropulsion& w = *set.objects.propulsion;
  p.LetDiameter(d.D);
  p.LetPitchMean(d.pitchRatio * d.D);
  p.LetExpAreaRatio(d.areaRatio);
  p.LetBladeCount(d.blades);
  p.LetCupDrop(d.cupMM / 1000);
  p.LetHubImmersion(std::max(0.6 * d.D, d.ship->T - 0.55 * d.D));
  set.objects.hull->LetPropellerDiameterMax(d.D);
  w.LetGearRatio(d.gearRatio);
  w.LetEngineFileIndex(0);
  p.LetPropellerType(clsMVPropeller::kFPP);
  switch (d.kind) {
    case Kind::kFPP:
      break;
    case Kind::kCRP:
      p.LetPropellerType(clsMVPropeller::kCRPSimple);
      break;
    case Kind::kCPPFixedRPM:
    case Kind::kCPPVariableRPM:
    case Kind::kCPPDefinedLoad:
      p.LetPropellerType(clsMVPropeller::kCPP);
      w.LetCPPMethod(d.kind == Kind::kCPPFixedRPM     ? test::kCPPFixedRPM
                     : d.kind == Kind::kCPPVariableRPM ? test::kCPPVariableRPM
                                                       : test::kCPPDefinedLoad);
      w.LetFixedEngineRPM(d.engineRPM);
      // The sample's 1,000-RPM, 6,000-kW diesel on the propeller law.
      if (d.kind == Kind::kCPPDefinedLoad) {
        test::GiveSampleEnginePropellerLaw(set);
        w.LetEngineFileIndex(1);
      }
      break;
    case Kind::kKTKQData:
      break;
  }
  set.objects.propellerSeries->LetSeries(d.series);
  if (d.aligned) w.LetPropulsorCalcType(clsMVPropulsion::kAlignedSeries);
  if (d.data.given) {
    // The stored propeller keeps the series' own pitch ratio; the data are
    // a high-pitch test: KT falls to 0 at J 1.875.
    w.LetPropulsorCalcType(clsMVPropulsion::kKTKQData);
    w.LetKTKQFileIndex(1);
    clsMVPropeller& reference = *set.referencePropeller.propeller;
    reference.LetDescription("Fast craft test");
    reference.LetBladeCount(d.blades);
    reference.LetExpAreaRatio(d.areaRatio);
    KTKQData& data = set.referencePropeller.ktkq;
    data = {};
    data.pitchRatio = d.data.pitchRatio;
    for (double J = 0.2; J < 1.85; J += 0.2) {
      data.J.push_back(J);
      data.KT.push_back(0.75 - 0.4 * J);
      data.KQ.push_back(0.17 - 0.075 * J);
    }
  }
}

// The rows. A KT-KQ data propeller's stored pitch ratio stands where the
// data give none.
const std::vector<Design>& Designs() {
  static const std::vector<Design> designs{
      // Low-speed direct drive.
      {"KCS FPP direct drive", &kKCS, Kind::kFPP, 7.9, 0.997, 0.8, 5, 0, 1, 0, {}, ""},
      {"KCS CPP variable RPM", &kKCS, Kind::kCPPVariableRPM, 7.9, 0.997, 0.8, 5, 0, 1, 0, {}, ""},
      {"KVLCC2 FPP direct drive", &kKVLCC2, Kind::kFPP, 9.86, 0.721, 0.431, 4, 0, 1, 0, {}, ""},
      {"KVLCC2 CPP fixed 58 RPM", &kKVLCC2, Kind::kCPPFixedRPM, 9.86, 0.721, 0.431, 4, 0, 1, 58, {}, ""},
      {"KVLCC2 CPP fixed 50 RPM", &kKVLCC2, Kind::kCPPFixedRPM, 9.86, 0.721, 0.431, 4, 0, 1, 50, {}, ""},
      {"Holtrop-Mennen FPP", &kHoltropMennen, Kind::kFPP, 8, 0.9, 0.6, 4, 0, 1, 0, {}, ""},
      {"Holtrop-Mennen contra-rotating", &kHoltropMennen, Kind::kCRP, 8, 0.9, 0.6, 4, 0, 1, 0, {}, ""},
      // Gas-turbine gears, twin screw.
      {"DTMB 5415 FPP geared", &kDTMB5415, Kind::kFPP, 6.15, 1.2, 0.6, 5, 0, 25, 0, {}, ""},
      {"DTMB 5415 CPP variable RPM", &kDTMB5415, Kind::kCPPVariableRPM, 6.15, 1.2, 0.6, 5, 0, 25, 0, {}, ""},
      // Medium-speed geared: a tug's controllable pitch in every mode.
      {"tug CPP fixed RPM", &kTug, Kind::kCPPFixedRPM, 2.4, 0.8, 0.65, 4, 0, 5, 900, {}, ""},
      {"tug CPP defined load", &kTug, Kind::kCPPDefinedLoad, 2.4, 0.8, 0.65, 4, 0, 5, 1000, {}, ""},
      {"tug FPP", &kTug, Kind::kFPP, 2.4, 0.8, 0.65, 4, 0, 5, 0, {}, ""},
      // High-speed diesels, cups.
      {"patrol boat FPP", &kPatrolBoat, Kind::kFPP, 1.3, 1.1, 0.8, 5, 0, 2.2, 0, {}, ""},
      {"fast ferry cupped FPP", &kFastFerry, Kind::kFPP, 1.35, 1.2, 1.0, 5, 10, 2.5, 0, {}, ""},
      {"fast ferry cupped CPP variable RPM", &kFastFerry, Kind::kCPPVariableRPM, 1.35, 1.2, 1.0, 5, 10, 2.5, 0,
       {}, ""},
      {"workboat FPP", &kWorkboat, Kind::kFPP, 0.36, 0.9, 0.55, 3, 0, 2, 0, {}, ""},
      // Propellers known by their own test.
      {"patrol boat KT-KQ data P/D 1.9", &kPatrolBoat, Kind::kKTKQData, 1.3, 1.9, 0.8, 5, 0, 2.2, 0, {true, 1.9},
       ""},
      {"patrol boat KT-KQ data, stored pitch 0", &kPatrolBoat, Kind::kKTKQData, 1.3, 0, 0.8, 5, 0, 2.2, 0,
       {true, 1.9}, ""},
      {"patrol boat KT-KQ data without P/D", &kPatrolBoat, Kind::kKTKQData, 1.3, 1.9, 0.8, 5, 0, 2.2, 0,
       {true, 0}, "KT-KQ data \"Fast craft test\" give no P/D: the propeller's mean pitch to diameter, 1.9"},
      {"patrol boat KT-KQ data with a CPP kept", &kPatrolBoat, Kind::kCPPFixedRPM, 1.3, 1.1, 0.8, 5, 0, 2.2, 2000,
       {true, 1.9}, "CPP method \"Fixed RPM\" is not applied to KT-KQ data"},
      // The refusals kept: no P/D anywhere where a step reads one; the
      // slowest propeller RPM the ranges allow, which no pitch turns into
      // the thrust.
      {"patrol boat KT-KQ data, no P/D anywhere", &kPatrolBoat, Kind::kKTKQData, 1.3, 0, 0.8, 5, 0, 2.2, 0,
       {true, 0}, "KT-KQ data \"Fast craft test\" P/D [0]: the data give none", true},
      {"KVLCC2 CPP fixed 10 RPM over gear 1000", &kKVLCC2, Kind::kCPPFixedRPM, 9.86, 0.721, 0.431, 4, 0, 1000, 10,
       {}, "Computed from:", true},
      // Series this system has no data of are named so, before any bound of
      // the B-series.
      {"patrol boat cycloidal P/D 2.0", &kPatrolBoat, Kind::kFPP, 1.3, 2.0, 0.8, 5, 0, 2.2, 0, {},
       "Cycloidal series is not available", true, clsMVPropellerSeries::kCycloidal},
      {"patrol boat aligned series P/D 2.0", &kPatrolBoat, Kind::kFPP, 1.3, 2.0, 0.8, 5, 0, 2.2, 0, {},
       "Aligned series is not available", true, clsMVPropellerSeries::kBSeries, true},
  };
  return designs;
}

class MainWindowRealDesigns : public test::PropulsionCalculateTest {
 protected:
  std::string Message() const {
    std::string text;
    for (const std::string& line : ReportLines()) text += line + "\n";
    return text;
  }
};

TEST_F(MainWindowRealDesigns, EveryDesignComputesOrIsRefusedOnlyWhereNothingCanReadIt) {
  for (const Design& d : Designs()) {
    SCOPED_TRACE(d.name);
    CalculateChanged([&](ProjectSet& set) { GiveDesign(set, d); });
    const std::string message = Message();
    EXPECT_TRUE(services.errors.errors.empty()) << services.errors.errors.front().location;
    services.errors.errors.clear();
    if (d.refused) {
      EXPECT_FALSE(EverySpeedComputed());
      EXPECT_NE(message.find(d.told), std::string::npos) << message;
      // A cause of the whole Calculate names no speed.
      if (d.data.given) {
        EXPECT_EQ(message.find("Speed"), std::string::npos) << message;
      }
      continue;
    }
    EXPECT_TRUE(EverySpeedComputed()) << message;
    if (!d.told.empty()) {
      EXPECT_NE(message.find(d.told), std::string::npos) << message;
      // Told once.
      EXPECT_EQ(message.find(d.told), message.rfind(d.told)) << message;
    }
  }
}

// One measured propeller, one answer: whatever pitch and area ratio the
// propeller kept from the series before its KT-KQ data were chosen, the
// interaction (a twin screw's etaR reads the pitch ratio, a single screw's
// the area ratio), the blade loading and the powers are the data's.
TEST_F(MainWindowRealDesigns, AMeasuredPropellerGivesOneAnswerWhateverTheSeriesKept) {
  for (const Ship* ship : {&kPatrolBoat, &kWorkboat}) {
    SCOPED_TRACE(ship->name);
    std::vector<double> powers;
    for (const std::pair<double, double>& hidden : {std::pair{1.0, 0.5}, std::pair{1.8, 1.1}}) {
      const double areaRatio = hidden.second;
      Design d{"hidden pitch", ship, Kind::kKTKQData, ship == &kWorkboat ? 0.36 : 1.3, hidden.first, 0.8, 5, 0, 2.2,
               0, {true, 1.4}, ""};
      CalculateChanged([&](ProjectSet& set) {
        GiveDesign(set, d);
        set.objects.propeller->LetExpAreaRatio(areaRatio);
      });
      ASSERT_TRUE(EverySpeedComputed()) << Message();
      const clsMVSpeedPerformance& speeds = *life.Objects().speedPerformance;
      powers.push_back(speeds.PowerBrakeTotal(speeds.count() - 1));
      EXPECT_NEAR(speeds.MeanBladePressure(0, 0),
                  speeds.PropulsorThrust(0, 0) / (144 * 0.8 * 3.14159265358979 * std::pow(d.D / 0.3048, 2) / 4),
                  1e-3 * speeds.MeanBladePressure(0, 0));
      // The propulsor table shows the propeller the Calculate computed.
      window->mnuEditPropulsor->trigger();
      DataGrid& table = propulsion->EntryGrid();
      EXPECT_EQ(table.Cell(PropulsorEntryTable::kRowPitch, kEntryValueColumn).Text(),
                FormatNumber(1.4 * d.D, "0.00000"));
      EXPECT_EQ(table.Cell(PropulsorEntryTable::kRowAreaRatio, kEntryValueColumn).Text(), "0.8000");
    }
    EXPECT_EQ(powers[0], powers[1]);
  }
}

}  // namespace
}  // namespace varnel
