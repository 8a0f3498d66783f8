// A project object set for the propulsion prediction tests: a single-screw
// cargo ship in sea water (imperial units, speeds in knots), a four-bladed
// B-series propeller, and helpers to fill the speed table.
#pragma once

#include <initializer_list>
#include <string>

#include "core/modMVAllData.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "model/ProjectObjects.h"

namespace varnel::test {

inline constexpr double kSeaDensity = 1.9905;       // slug/ft3
inline constexpr double kSeaViscosity = 1.2817e-5;  // ft2/s

// Standard salt water and one four-bladed propeller per hull with its hub
// at `hubImmersion` (ft): the set the sizing tests size on.
inline ProjectObjects MakeSizingSet(double hubImmersion) {
  SetGlobalConstants();
  ProjectObjects set = MakeProjectObjects();
  set.waterProperties->SetWaterPropertiesToStandardValues(clsMVWaterProperties::kSalt);
  set.hull->LetPropulsorCountPerHull(1);
  set.propeller->LetBladeCount(4);
  set.propeller->LetHubImmersion(hubImmersion, 0);
  return set;
}

// A 672.6 ft single-screw ship (Holtrop's worked example in feet): CB about
// 0.57, LCB 0.75 % L aft of midships, stern shape factor 1, a 26.25 ft
// largest propeller; and a fixed-pitch B-series propeller of 10 ft diameter
// and pitch, AE/A0 0.55, 4 blades, no cup, shaft line 15 ft deep.
inline ProjectObjects MakeShipProject() {
  SetGlobalConstants();
  ProjectObjects p = MakeProjectObjects();
  p.waterProperties->LetDensity(kSeaDensity);
  p.waterProperties->LetViscosity(kSeaViscosity);

  clsMVHull& h = *p.hull;
  h.LetLengthWL(672.57);
  h.LetBeamWLMax(104.99);
  h.LetDraftSubmergedMax(32.81);
  h.LetDisplacement(37800);  // long tons
  h.LetAreaSectMax(0.98 * 104.99 * 32.81);
  h.LetAreaWaterplane(0.75 * 672.57 * 104.99);
  h.LetXBuoyancyFwdTr(0.5 * 672.57 - 0.0075 * 672.57);
  h.LetXAreaWaterplaneFwdTr(0.5 * 672.57 - 0.02 * 672.57);
  h.LetWettedSurface(79453);
  h.LetSternShapeFactor(1);
  h.LetPropulsorCountPerHull(1);
  h.LetPropellerDiameterMax(26.25);

  clsMVPropeller& prop = *p.propeller;
  prop.LetBladeCount(4);
  prop.LetDiameter(10);
  prop.LetPitchMean(10);
  prop.LetExpAreaRatio(0.55);
  prop.LetHubImmersion(15);

  clsMVPropulsion& pr = *p.propulsion;
  pr.LetPropulsionInteractionEnabled(clsMVPropulsion::kCalc);
  pr.LetPropulsionInteractionTechnique(0);  // prediction
  pr.LetPropulsionInteractionMethod(6);     // Holtrop
  pr.LetGearRatio(1);
  pr.LetGearEfficiency(1);
  pr.LetShaftEfficiency(1);
  return p;
}

// A 1000 hp, 2000 RPM engine without a defined-load curve, selected for
// the project: maximum power 1000, 800, 500 hp at 2000, 1500, 1000 RPM with
// 50, 40, 25 gal/h.
// Holtrop's CT-based resistance of the ship: the ITTC-57 line, his form
// factor 1.18 and the hull inputs his method needs beyond the ship's.
inline void UseHoltropResistance(ProjectObjects& p) {
  p.hull->LetAngleHalfEntDeg(12);
  p.hull->LetAreaSectAtTr(16);
  p.ittc78Expansion->LetHullHydrodynamicType(clsMVITTC78Expansion::kITTC78CT);
  p.ittc78Expansion->LetHullFrictionLine(0);
  p.ittc78Expansion->LetHullFormFactor(1.18);
  p.resistance->LetHullDragEnabled(clsMVResistance::kCalc);
  p.resistance->LetHullDragTechnique(0);
  p.resistance->LetHullDragMethod(0);
  p.resistance->LetHullDragITTC78ExpansionEnabled(1);
}

// A propeller of the size the ship takes: 24 ft diameter, 20 ft pitch,
// AE/A0 0.7, hub 18 ft deep.
inline void UseShipSizedPropeller(ProjectObjects& p) {
  p.propeller->LetDiameter(24);
  p.propeller->LetPitchMean(20);
  p.propeller->LetExpAreaRatio(0.7);
  p.propeller->LetHubImmersion(18);
}

inline void InstallEngine(ProjectObjects& p) {
  clsMVEngine& e = *p.engine;
  e.LetDescription("Test engine");
  e.LetMaxRatedPower(1000);
  e.LetMaxRatedRPM(2000);
  e.LetMaxPowerCount(3);
  const double rpm[] = {2000, 1500, 1000}, power[] = {1000, 800, 500}, fuel[] = {50, 40, 25};
  for (int16_t i = 0; i < 3; ++i) {
    e.LetMaxPowerRPM(i, static_cast<int16_t>(rpm[i]));
    e.LetMaxPowerPower(i, -1, power[i]);
    e.LetMaxPowerFuelRate(i, -1, fuel[i]);
  }
  p.propulsion->LetEngineFileIndex(1);
}

// Fills the speed table with the given speeds in knots.
inline void SetSpeedsKnots(clsMVSpeedPerformance& speeds, std::initializer_list<double> knots) {
  speeds.LetCount(static_cast<int16_t>(knots.size()));
  int16_t i = 0;
  for (double v : knots) speeds.LetSpeed(v, i++, 0);
}

// The report of the calculation errors recorded since the last task began
// ("" when none).
inline std::string CalcErrorReport() {
  return CompileCalcErrorMessage() ? GetCalcErrorMessage() : std::string();
}

}  // namespace varnel::test
