#include "prediction/modMVReferenceSetup.h"

#include "core/VbError.h"
#include "model/ProjectObjects.h"

namespace varnel {

namespace {

// The hub immersion is a propeller length (mm, in) while the window works in
// the hull's length unit (m, ft): one current hull length unit per current
// propeller length unit, from the units of each per foot, the base unit both
// quantities share. The value is converted with this one factor and rounded
// once; a value beyond the largest number raises the overflow error, as a
// conversion does.
double HullLengthsPerPropellerLength(const clsMVUnits& units) {
  constexpr int32_t kFeet = 0;
  return units.ConvertUnitLength(1.0, -1, kFeet) / units.ConvertUnitPropLength(1.0, -1, kFeet);
}

// The working copy a window gets: it shares the project's units and water.
// The units are marked as not confirmed by a window of their own.
std::shared_ptr<clsMVHull> WorkingHull(ProjectObjects& project) {
  std::shared_ptr<clsMVHull> copy = project.hull->CopyClass();
  if (copy->Units()) copy->Units()->LetUnitsFormReturn(2);
  return copy;
}

// The window's hull becomes the project's. Its values are copied into the
// project's hull object, so the appendage, propulsion and every other object
// linked to that hull keep their link and see the change.
template <class Window>
void TakeWorkingHull(Window& window, ProjectObjects& project) {
  const std::shared_ptr<clsMVHull> working = window.Hull();
  if (working && working != project.hull) project.hull->CopyValuesFrom(*working);
}

void SetupVertical(IVerticalReferenceWindow& window, ProjectObjects& project, double height,
                   double position, const char* caption) {
  window.SetSourceData(WorkingHull(project), height, position, caption);
}

}  // namespace

void SetupBulbCenterReference(IVerticalReferenceWindow& window, ProjectObjects& project) {
  const clsMVHull& hull = *project.hull;
  SetupVertical(window, project, hull.ZBulbAreaSectBelowWL(-1), hull.XBulbNoseFwdTr(-1),
                kBulbCenterCaption);
}

void ApplyBulbCenterReference(IVerticalReferenceWindow& window, ProjectObjects& project) {
  TakeWorkingHull(window, project);
  project.hull->LetZBulbAreaSectBelowWL(window.GetCalculatedHeightBelowWL(), -1);
}

void SetupVCGReference(IVerticalReferenceWindow& window, ProjectObjects& project) {
  const clsMVHull& hull = *project.hull;
  SetupVertical(window, project, hull.ZGravityBelowWL(-1), hull.XGravityFwdTr(-1), kVCGCaption);
}

void ApplyVCGReference(IVerticalReferenceWindow& window, ProjectObjects& project) {
  TakeWorkingHull(window, project);
  project.hull->LetZGravityBelowWL(window.GetCalculatedHeightBelowWL(), -1);
}

void SetupTransomImmersionReference(IVerticalReferenceWindow& window, ProjectObjects& project) {
  SetupVertical(window, project, project.hull->ImmersionDraftAtTr(-1), 0.0,
                kTransomImmersionCaption);
}

void ApplyTransomImmersionReference(IVerticalReferenceWindow& window, ProjectObjects& project) {
  TakeWorkingHull(window, project);
  project.hull->LetImmersionDraftAtTr(window.GetCalculatedHeightBelowWL(), -1);
}

void SetupPropulsorPositionReference(IVerticalReferenceWindow& window, ProjectObjects& project) {
  const clsMVHull& hull = *project.hull;
  SetupVertical(window, project, hull.ZPropulsorBelowWL(-1), hull.XPropulsorFwdTr(-1),
                kPropulsorPositionCaption);
}

void ApplyPropulsorPositionReference(IVerticalReferenceWindow& window, ProjectObjects& project) {
  TakeWorkingHull(window, project);
  project.hull->LetZPropulsorBelowWL(window.GetCalculatedHeightBelowWL(), -1);
}

void SetupAppendageVCEReference(IVerticalReferenceWindow& window, ProjectObjects& project) {
  const clsMVAppendage& appendage = *project.appendage;
  SetupVertical(window, project, appendage.ZAppendageBelowWL(-1), appendage.XAppendageFwdTr(-1),
                kAppendageVCECaption);
}

void ApplyAppendageVCEReference(IVerticalReferenceWindow& window, ProjectObjects& project) {
  TakeWorkingHull(window, project);
  project.appendage->LetZAppendageBelowWL(window.GetCalculatedHeightBelowWL(), -1);
}

void SetupHubImmersionReference(IVerticalReferenceWindow& window, ProjectObjects& project) {
  const double position =
      project.ittc78Expansion->HullHydrodynamicType() == clsMVITTC78Expansion::kPlaning
          ? project.hull->XPropulsorFwdTr(-1)
          : 0.0;
  const clsMVUnits& units = *project.units;
  const double immersion = CheckedFinite(
      units.RoundToSigDigits(project.propeller->HubImmersion(-1) * HullLengthsPerPropellerLength(units)));
  SetupVertical(window, project, immersion, position, kHubImmersionCaption);
}

void ApplyHubImmersionReference(IVerticalReferenceWindow& window, ProjectObjects& project) {
  TakeWorkingHull(window, project);
  const clsMVUnits& units = *project.units;
  const double immersion = CheckedFinite(
      units.RoundToSigDigits(window.GetCalculatedHeightBelowWL() / HullLengthsPerPropellerLength(units)));
  project.propeller->LetHubImmersion(immersion, -1);
}

void SetupShaftAngleReference(IAngleReferenceWindow& window, ProjectObjects& project) {
  window.SetSourceData(WorkingHull(project), project.propulsion->AngleShaftDeg(),
                       kShaftAngleCaption);
}

void ApplyShaftAngleReference(IAngleReferenceWindow& window, ProjectObjects& project) {
  TakeWorkingHull(window, project);
  project.propulsion->LetAngleShaftDeg(window.GetCalculatedShaftAngleToWL());
}

void SetupRiseOfRunAngleReference(IAngleReferenceWindow& window, ProjectObjects& project) {
  window.SetSourceData(WorkingHull(project), project.propulsion->AngleRiseOfRunDeg(),
                       kRiseOfRunAngleCaption);
}

void ApplyRiseOfRunAngleReference(IAngleReferenceWindow& window, ProjectObjects& project) {
  TakeWorkingHull(window, project);
  project.propulsion->LetAngleRiseOfRunDeg(window.GetCalculatedShaftAngleToWL());
}

}  // namespace varnel
