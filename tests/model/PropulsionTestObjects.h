// A linked object set for the propulsion data tests: units rounding to ten
// significant digits as the project's do, water, hull and propeller.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "dataobjects/clsMVUnits.h"
#include "dataobjects/clsMVWaterProperties.h"
#include "files/dialect/clsMVFileJSON.h"
#include "model/clsMVHull.h"
#include "model/clsMVPropeller.h"

namespace varnel::test {

struct PropulsionObjects {
  PropulsionObjects() {
    units->LetSigDigits(10);
    water->SetLinkedClasses(units);
    hull->SetLinkedClasses(units, water);
    propeller->SetLinkedClasses(units);
  }
  std::shared_ptr<clsMVUnits> units = std::make_shared<clsMVUnits>();
  std::shared_ptr<clsMVWaterProperties> water = std::make_shared<clsMVWaterProperties>();
  std::shared_ptr<clsMVHull> hull = std::make_shared<clsMVHull>();
  std::shared_ptr<clsMVPropeller> propeller = std::make_shared<clsMVPropeller>();
};

// Metric indices for the quantities the propulsion objects convert.
inline void MakeMetric(clsMVUnits& units) {
  units.LetLengthIndex(1);
  units.LetSpeedIndex(2);
  units.LetForceIndex(3);
  units.LetPowerIndex(1);
  units.LetFuelRateIndex(1);
  units.LetPressureIndex(1);
  units.LetDensityIndex(1);
  units.LetPropLengthIndex(1);
}

// The keys of a block of the document, in order.
inline std::vector<std::string> BlockKeys(const clsMVFileJSON& file, const std::string& block) {
  return file.ParsedTable()->Item(block).AsTable()->Keys();
}

inline clsMVHashTable& Block(const clsMVFileJSON& file, const std::string& block) {
  return *file.ParsedTable()->Item(block).AsTable();
}

// Agreement to ten significant digits, the rounding of a unit conversion.
inline bool SameToTenDigits(double a, double b) {
  const double scale = std::max(std::abs(a), std::abs(b));
  return std::abs(a - b) <= scale * 1e-9;
}

}  // namespace varnel::test
