// Fixtures of the method check tests: a hull builder that sets the
// dimensions from the coefficients a case names, the coastal-ship project
// file, and a runner that keeps the outputs of one check together.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/modMVAllData.h"
#include "files/dialect/clsMVFileJSON.h"
#include "model/ProjectObjects.h"
#include "prediction/modParameterCheck.h"

namespace varnel {
inline void PrintTo(CheckStatus status, std::ostream* os) { *os << GetCheckStatusText(status); }
}  // namespace varnel

namespace varnel::test {

// A metric hull (m, m2, t; fresh water of 1000 kg/m3, so tonnes are cubic
// metres) described by its coefficients and ratios.
struct HullCase {
  double lwl = 100;
  double lb = 6.0;     // LWL/BWL
  double bt = 3.0;     // BWL/T
  double cx = 0.9;     // AX/(BWL T)
  double cp = 0.6;     // VOL/(LWL AX)
  double cvol = 0;     // LWL/VOL^(1/3); when given it sets the volume and CP sets AX
  double cwp = 0.75;   // AWP/(LWL BWL)
  double lcb = 0.5;    // XCB/LWL
  double ie = 20;      // half angle of entrance, degrees
  double atax = 0;     // AT/AX
  double abtax = 0;    // ABT/AX (bulb)
  double btr = 0;      // BTR/BWL
  double ttr = 0;      // TTR/T
  int32_t chine = 0;   // 0 round bilge, 1 hard chine
  int16_t shafts = 1;
  int32_t calcType = 0;  // 3: waterjet data
  double fn = 0.25;    // the design speed as a length Froude number
};

inline void ApplyHullCase(ProjectObjects& p, const HullCase& h) {
  clsMVHull& hull = *p.hull;
  const double beam = h.lwl / h.lb;
  const double draft = beam / h.bt;
  double ax = h.cx * beam * draft;
  double volume = h.cp * h.lwl * ax;
  if (h.cvol > 0) {
    volume = std::pow(h.lwl / h.cvol, 3);
    ax = volume / (h.cp * h.lwl);
  }
  hull.LetLengthWL(h.lwl);
  hull.LetBeamWLMax(beam);
  hull.LetDraftSubmergedMax(draft);
  hull.LetDisplacement(volume);
  hull.LetAreaSectMax(ax);
  hull.LetAreaWaterplane(h.cwp * h.lwl * beam);
  hull.LetXBuoyancyFwdTr(h.lcb * h.lwl);
  hull.LetAngleHalfEntDeg(h.ie);
  hull.LetAreaSectAtTr(h.atax * ax);
  hull.LetBulbAreaSect(h.abtax * ax);
  hull.LetBeamWLAtTr(h.btr * beam);
  hull.LetImmersionDraftAtTr(h.ttr * draft);
  hull.LetChineType(h.chine);
  hull.LetPropulsorCountPerHull(h.shafts);
  p.propulsion->LetPropulsorCalcType(h.calcType);
  p.speedPerformance->LetCount(1);
  p.speedPerformance->LetDesignSpeedIndex(0);
  p.speedPerformance->LetSpeed(h.fn * std::sqrt(GravitySI() * h.lwl), 0);  // m/s
}

inline ProjectObjects MakeCheckProject(const HullCase& h = {}) {
  SetGlobalConstants();
  ProjectObjects p = MakeProjectObjects();
  clsMVUnits& u = *p.units;
  u.LetSigDigits(-1);
  u.LetLengthIndex(1);
  u.LetAreaIndex(1);
  u.LetIndex(UnitQuantity::Weight, 1);
  u.LetDensityIndex(1);
  u.LetSpeedIndex(2);
  p.waterProperties->LetDensity(1000);
  ApplyHullCase(p, h);
  return p;
}

// The project file of a metric coastal ship (tests/data/prediction/README.md).
inline ProjectObjects LoadCoastalShip() {
  SetGlobalConstants();
  ProjectObjects p = MakeProjectObjects();
  clsMVFileJSON file;
  file.ReadFile(std::string(VARNEL_TEST_DATA_DIR) + "/prediction/CoastalShip.mvvl");
  EXPECT_FALSE(file.ErrorsFound()) << file.GetParserErrors();
  p.project->ReadFileBlock(file);
  p.units->ReadFileBlock(file);
  p.waterProperties->ReadFileBlock(file);
  p.hull->ReadFileBlock(file);
  p.appendage->ReadFileBlock(file);
  p.environment->ReadFileBlock(file);
  p.ittc78Expansion->ReadFileBlock(file);
  p.resistance->ReadFileBlock(file);
  p.speedPerformance->ReadFileBlock(file, nullptr, 0);
  return p;
}

// The outputs of one check.
struct CheckOutcome {
  std::vector<ParameterCheckRow> rows;
  CheckStatus speed = CheckStatus::OK;
  CheckStatus params = CheckStatus::OK;
  CheckStatus notesStatus = CheckStatus::OK;
  std::string notes;
  int16_t rating = 0;

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& row : rows) names.push_back(row.Name);
    return names;
  }
  const ParameterCheckRow* Row(std::string_view name) const {
    for (const auto& row : rows)
      if (row.Name == name) return &row;
    return nullptr;
  }
};

inline CheckOutcome RunCheck(ProjectObjects& p, int32_t id, int32_t mode = kCheckModeResistance,
                             bool evaluate = true) {
  CheckOutcome o;
  o.rating = CheckMethodParameters(p, mode, id, o.rows, o.speed, o.params, o.notesStatus, o.notes, evaluate);
  return o;
}

}  // namespace varnel::test
