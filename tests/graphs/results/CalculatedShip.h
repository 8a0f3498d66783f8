// The calculated ship of the results-graph tests and benchmarks: the
// prediction tests' cargo ship with an engine (no test framework needed).
#pragma once

#include <vector>

#include "prediction/PropulsionTestProject.h"
#include "prediction/modMVPropulsion.h"
#include "prediction/modMVResistance.h"

namespace varnel::test {

// The prediction tests' ship with the speeds given, Holtrop's CT-based
// resistance, a propeller of the size the ship takes, an engine with a
// maximum-power curve and a parasitic load, and the design speed at the
// second speed, ready for both predictions.
inline ProjectObjects MakeShipWithEngine(const std::vector<double>& knots) {
  ProjectObjects p = MakeShipProject();
  p.project->LetFileName("Cargo ship.mvvl");
  UseHoltropResistance(p);
  UseShipSizedPropeller(p);
  clsMVEngine& e = *p.engine;
  e.LetDescription("/engines/Slow speed diesel.engn");
  e.LetMaxRatedPower(30000);
  e.LetMaxRatedRPM(140);
  e.LetMaxPowerCount(4);
  const double rpm[] = {50, 80, 110, 140}, power[] = {2000, 9000, 19000, 30000};
  for (int16_t i = 0; i < 4; ++i) {
    e.LetMaxPowerRPM(i, static_cast<int16_t>(rpm[i]));
    e.LetMaxPowerPower(i, -1, power[i]);
    e.LetMaxPowerFuelRate(i, -1, power[i] / 20);
  }
  e.LetParasiticLoad(3000);
  p.propulsion->LetEngineFileIndex(1);
  clsMVSpeedPerformance& s = *p.speedPerformance;
  s.LetCount(static_cast<int16_t>(knots.size()));
  for (int16_t i = 0; i < s.count(); ++i) s.LetSpeed(knots[size_t(i)], i, 0);
  s.LetDesignSpeedIndex(1);
  return p;
}

}  // namespace varnel::test
