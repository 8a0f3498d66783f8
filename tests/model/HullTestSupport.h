// A hull linked to units and water of the test's choosing.
#pragma once

#include <memory>

#include "dataobjects/clsMVUnits.h"
#include "dataobjects/clsMVWaterProperties.h"
#include "model/clsMVHull.h"

namespace varnel::test {

struct LinkedHull {
  std::shared_ptr<clsMVUnits> units = std::make_shared<clsMVUnits>();
  std::shared_ptr<clsMVWaterProperties> water = std::make_shared<clsMVWaterProperties>();
  std::shared_ptr<clsMVHull> hull = std::make_shared<clsMVHull>();

  // Feet, square feet, long tons and slug/ft3 until told otherwise; the
  // project's 10 significant digits.
  LinkedHull() {
    units->LetSigDigits(10);
    water->SetLinkedClasses(units);
    hull->SetLinkedClasses(units, water);
  }
  // Metres, square metres, tonnes, kg/m3 and metres for propellers; water of
  // the given density.
  static LinkedHull Metric(double densityKgM3 = 1025) {
    LinkedHull h;
    h.units->LetLengthIndex(1);
    h.units->LetAreaIndex(1);
    h.units->LetWeightIndex(1);
    h.units->LetDensityIndex(1);
    h.units->LetPropLengthIndex(1);
    h.water->LetDensity(densityKgM3);
    return h;
  }
};

}  // namespace varnel::test
