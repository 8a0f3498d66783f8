// One set of the project's data objects, created and linked together. The
// open project is one such set (the application shell owns it); reference
// ships, overlays and tests make sets of their own, so a routine that can
// serve any set takes the set (or its objects) as arguments.
#pragma once

#include <memory>

#include "dataobjects/clsMVUnits.h"
#include "dataobjects/clsMVWaterProperties.h"
#include "model/clsMVAppendage.h"
#include "model/clsMVEngine.h"
#include "model/clsMVEnvironment.h"
#include "model/clsMVHull.h"
#include "model/clsMVITTC78Expansion.h"
#include "model/clsMVProject.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVPropellerSeries.h"
#include "model/clsMVPropellerSizing.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVResistance.h"
#include "model/clsMVSpeedPerformance.h"
#include "model/clsMVWaterjet.h"

namespace varnel {

struct ProjectObjects {
  std::shared_ptr<clsMVProject> project;
  std::shared_ptr<clsMVUnits> units;
  std::shared_ptr<clsMVWaterProperties> waterProperties;
  std::shared_ptr<clsMVHull> hull;
  std::shared_ptr<clsMVAppendage> appendage;
  std::shared_ptr<clsMVEnvironment> environment;
  std::shared_ptr<clsMVPropeller> propeller;
  std::shared_ptr<clsMVITTC78Expansion> ittc78Expansion;
  std::shared_ptr<clsMVResistance> resistance;
  std::shared_ptr<clsMVPropulsion> propulsion;
  std::shared_ptr<clsMVPropellerSeries> propellerSeries;
  std::shared_ptr<clsMVPropellerSizing> propellerSizing;
  std::shared_ptr<clsMVEngine> engine;
  std::shared_ptr<clsMVWaterjet> waterjet;
  std::shared_ptr<clsMVSpeedPerformance> speedPerformance;

  // Clears the error stack of every object, as a calculation does first.
  void ClearErrorStacks();
  // An engine rating read from an imported file (current units): the
  // propulsion's, and the engine's maximum rating, which the project file
  // keeps, so that it comes back when the saved project is opened again.
  void LetImportedEngineRatedPower(double power);
  void LetImportedEngineRatedRPM(double rpm);
};

// A new set: every object created and linked once; the units round every
// conversion to 10 significant digits. The project object is made without
// touching the project tracker log (the shell's new-project routine does that).
ProjectObjects MakeProjectObjects();

}  // namespace varnel
