#include "model/ProjectObjects.h"

namespace varnel {

ProjectObjects MakeProjectObjects() {
  ProjectObjects set;
  set.project = std::make_shared<clsMVProject>(std::string());
  set.units = std::make_shared<clsMVUnits>();
  set.units->LetSigDigits(kProjectSignificantDigits);
  set.waterProperties = std::make_shared<clsMVWaterProperties>();
  set.hull = std::make_shared<clsMVHull>();
  set.appendage = std::make_shared<clsMVAppendage>();
  set.environment = std::make_shared<clsMVEnvironment>();
  set.propeller = std::make_shared<clsMVPropeller>();
  set.ittc78Expansion = std::make_shared<clsMVITTC78Expansion>();
  set.resistance = std::make_shared<clsMVResistance>();
  set.propulsion = std::make_shared<clsMVPropulsion>();
  set.propellerSeries = std::make_shared<clsMVPropellerSeries>();
  set.propellerSizing = std::make_shared<clsMVPropellerSizing>();
  set.engine = std::make_shared<clsMVEngine>();
  set.waterjet = std::make_shared<clsMVWaterjet>();
  set.speedPerformance = std::make_shared<clsMVSpeedPerformance>();

  set.waterProperties->SetLinkedClasses(set.units);
  set.hull->SetLinkedClasses(set.units, set.waterProperties);
  set.appendage->SetLinkedClasses(set.units, set.waterProperties, set.hull);
  set.environment->SetLinkedClasses(set.units, set.waterProperties);
  set.propeller->SetLinkedClasses(set.units);
  set.ittc78Expansion->SetLinkedClasses(set.units);
  set.propulsion->SetLinkedClasses(set.units, set.waterProperties, set.propeller, set.hull);
  set.propellerSeries->SetLinkedClasses(set.units, set.waterProperties, set.propeller);
  set.propellerSizing->SetLinkedClasses(set.units);
  set.engine->SetLinkedClasses(set.units);
  set.waterjet->SetLinkedClasses(set.units);
  set.speedPerformance->SetLinkedClasses(set.units, set.waterProperties);
  return set;
}

void ProjectObjects::ClearErrorStacks() {
  waterProperties->ClearErrorStack();
  hull->ClearErrorStack();
  appendage->ClearErrorStack();
  environment->ClearErrorStack();
  propeller->ClearErrorStack();
  ittc78Expansion->ClearErrorStack();
  resistance->ClearErrorStack();
  propulsion->ClearErrorStack();
  propellerSeries->ClearErrorStack();
  propellerSizing->ClearErrorStack();
  engine->ClearErrorStack();
  waterjet->ClearErrorStack();
  speedPerformance->ClearErrorStack();
}

void ProjectObjects::LetImportedEngineRatedPower(double power) {
  propulsion->LetEngineRatedPower(power);
  if (engine) engine->LetMaxRatedPower(power);
}

void ProjectObjects::LetImportedEngineRatedRPM(double rpm) {
  propulsion->LetEngineRatedRPM(rpm);
  if (engine) engine->LetMaxRatedRPM(rpm);
}

}  // namespace varnel
