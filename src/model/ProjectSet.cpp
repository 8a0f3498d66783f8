#include "model/ProjectSet.h"

#include "platform/ProgramVersion.h"

namespace varnel {

ReferenceShipSet MakeReferenceShipSet() {
  ReferenceShipSet set;
  set.project = std::make_shared<clsMVProject>(std::string());
  set.units = std::make_shared<clsMVUnits>();
  set.waterProperties = std::make_shared<clsMVWaterProperties>();
  set.hull = std::make_shared<clsMVHull>();
  set.appendage = std::make_shared<clsMVAppendage>();
  set.ittc78Expansion = std::make_shared<clsMVITTC78Expansion>();
  set.propeller = std::make_shared<clsMVPropeller>();
  set.speedPerformance = std::make_shared<clsMVSpeedPerformance>();

  set.waterProperties->SetLinkedClasses(set.units);
  set.hull->SetLinkedClasses(set.units, set.waterProperties);
  set.appendage->SetLinkedClasses(set.units, set.waterProperties, set.hull);
  set.ittc78Expansion->SetLinkedClasses(set.units);
  set.propeller->SetLinkedClasses(set.units);
  set.speedPerformance->SetLinkedClasses(set.units, set.waterProperties);
  set.speedPerformance->LetCount(0);
  return set;
}

std::string ProgramSourceStamp() { return "Varnel " + FormatProgramVersion(); }

std::unique_ptr<ProjectSet> MakeUntitledProjectSet() {
  auto set = std::make_unique<ProjectSet>();
  ProjectObjects& objects = set->objects;
  objects = MakeProjectObjects();
  // The open project keeps the project tracker log of the Common Files folder.
  objects.project = std::make_shared<clsMVProject>();
  objects.appendage->LetStabilizerDynamicMultiplier(1.0);
  objects.propeller->LetBladeCount(4);
  objects.speedPerformance->LetCount(1);
  objects.project->LetSource(ProgramSourceStamp());
  objects.project->LetFileName("untitled.mvvl");
  objects.units->LetSigDigits(kProjectSignificantDigits);
  // A new project's salt water holds its standard values from the start.
  objects.waterProperties->ApplyWaterDefinition();

  set->resistanceReference = MakeReferenceShipSet();
  set->propulsionReference = MakeReferenceShipSet();
  set->referencePropeller.units = std::make_shared<clsMVUnits>();
  set->referencePropeller.propeller = std::make_shared<clsMVPropeller>();
  set->referencePropeller.propeller->SetLinkedClasses(set->referencePropeller.units);
  return set;
}

void ClearProjectErrorStacks(ProjectObjects& objects) {
  objects.waterProperties->ClearErrorStack();
  objects.hull->ClearErrorStack();
  objects.appendage->ClearErrorStack();
  objects.environment->ClearErrorStack();
  objects.propeller->ClearErrorStack();
  objects.propulsion->ClearErrorStack();
  objects.propellerSeries->ClearErrorStack();
  objects.propellerSizing->ClearErrorStack();
  objects.speedPerformance->ClearErrorStack();
  objects.engine->ClearErrorStack();
}

}  // namespace varnel
