// The cargo ship of the window tests: every value the Holtrop chain reads,
// at three speeds, the vessel drag calculated.
#pragma once

#include "dataobjects/clsMVWaterProperties.h"
#include "model/ProjectObjects.h"
#include "model/clsMVHull.h"
#include "model/clsMVITTC78Expansion.h"
#include "model/clsMVResistance.h"
#include "model/clsMVSpeedPerformance.h"

namespace varnel::test {

inline void SetCargoShip(ProjectObjects& p) {
  p.waterProperties->LetDensity(1.9905);
  p.waterProperties->LetViscosity(1.2791e-5);
  clsMVHull& h = *p.hull;
  h.LetLengthWL(672.57);
  h.LetBeamWLMax(104.99);
  h.LetDraftSubmergedMax(32.81);
  h.LetDisplacement(37800);
  h.LetAreaSectMax(0.98 * 104.99 * 32.81);
  h.LetAreaWaterplane(0.75 * 672.57 * 104.99);
  h.LetXBuoyancyFwdTr(0.5 * 672.57 - 0.0075 * 672.57);
  h.LetXAreaWaterplaneFwdTr(0.5 * 672.57 - 0.02 * 672.57);
  h.LetWettedSurface(79453);
  h.LetSternShapeFactor(1);
  h.LetAngleHalfEntDeg(12);
  h.LetAreaSectAtTr(16);
  p.ittc78Expansion->LetHullFormFactor(1.18);
  p.resistance->LetHullDragEnabled(clsMVResistance::kCalc);
  p.resistance->LetHullDragMethod(0);
  clsMVSpeedPerformance& s = *p.speedPerformance;
  s.LetCount(3);
  const double knots[] = {12, 14, 16};
  for (int16_t i = 0; i < 3; ++i) s.LetSpeed(knots[i], i, 0);
  s.LetDesignSpeedIndex(1);
}

}  // namespace varnel::test
