// The set-up and apply pairs of the vertical and angle reference windows.
// Heights below the waterline and angles to the waterline are often known
// from the baseline instead; the windows convert with the hull's waterline
// reference point and trim. A set-up procedure hands a window a working copy
// of the project's hull, the value's current state and a caption; after the
// window's OK the apply procedure takes the working hull's values into the
// project's hull (its waterline reference may have been changed in the
// window) and stores the window's result. On Cancel nothing is applied.
//
// The windows work in the project's current length unit and in degrees.
#pragma once

#include <memory>
#include <string>

namespace varnel {

class clsMVHull;
struct ProjectObjects;

// What the procedures need of the vertical reference window.
class IVerticalReferenceWindow {
 public:
  virtual ~IVerticalReferenceWindow() = default;
  // The working hull (held as Hull()), the point's height below the
  // waterline, its position forward of the transom and the caption.
  virtual void SetSourceData(std::shared_ptr<clsMVHull> hull, double heightBelowWL,
                             double positionFwdTr, const std::string& caption) = 0;
  // The point's height below the waterline from the window's data and hull.
  virtual double GetCalculatedHeightBelowWL() = 0;
  virtual std::shared_ptr<clsMVHull> Hull() const = 0;
};

// What the procedures need of the angle reference window.
class IAngleReferenceWindow {
 public:
  virtual ~IAngleReferenceWindow() = default;
  virtual void SetSourceData(std::shared_ptr<clsMVHull> hull, double angleToWLDeg,
                             const std::string& caption) = 0;
  // The angle to the waterline from the window's data.
  virtual double GetCalculatedShaftAngleToWL() = 0;
  virtual std::shared_ptr<clsMVHull> Hull() const = 0;
};

// The window's captions.
inline constexpr const char* kBulbCenterCaption = "Bulb ctr below WL";
inline constexpr const char* kVCGCaption = "VCG below WL";
inline constexpr const char* kTransomImmersionCaption = "Transom immersion";
inline constexpr const char* kPropulsorPositionCaption = "Position below WL";
inline constexpr const char* kAppendageVCECaption = "VCE below WL";
inline constexpr const char* kHubImmersionCaption = "Hub immersion";
inline constexpr const char* kShaftAngleCaption = "Shaft angle to WL";
inline constexpr const char* kRiseOfRunAngleCaption = "Added rise of run angle";

// Hull ZBulbAreaSectBelowWL at XBulbNoseFwdTr.
void SetupBulbCenterReference(IVerticalReferenceWindow& window, ProjectObjects& project);
void ApplyBulbCenterReference(IVerticalReferenceWindow& window, ProjectObjects& project);
// Hull ZGravityBelowWL at XGravityFwdTr.
void SetupVCGReference(IVerticalReferenceWindow& window, ProjectObjects& project);
void ApplyVCGReference(IVerticalReferenceWindow& window, ProjectObjects& project);
// Hull ImmersionDraftAtTr, always at the transom (position 0).
void SetupTransomImmersionReference(IVerticalReferenceWindow& window, ProjectObjects& project);
void ApplyTransomImmersionReference(IVerticalReferenceWindow& window, ProjectObjects& project);
// Hull ZPropulsorBelowWL at XPropulsorFwdTr.
void SetupPropulsorPositionReference(IVerticalReferenceWindow& window, ProjectObjects& project);
void ApplyPropulsorPositionReference(IVerticalReferenceWindow& window, ProjectObjects& project);
// Appendage ZAppendageBelowWL at XAppendageFwdTr.
void SetupAppendageVCEReference(IVerticalReferenceWindow& window, ProjectObjects& project);
void ApplyAppendageVCEReference(IVerticalReferenceWindow& window, ProjectObjects& project);
// Propeller HubImmersion, at the hull's XPropulsorFwdTr for a planing hull
// type of the expansion settings, else at the transom. The immersion is kept
// in the propeller-length unit and converted to and from the length unit the
// window works in.
void SetupHubImmersionReference(IVerticalReferenceWindow& window, ProjectObjects& project);
void ApplyHubImmersionReference(IVerticalReferenceWindow& window, ProjectObjects& project);
// Propulsion AngleShaftDeg.
void SetupShaftAngleReference(IAngleReferenceWindow& window, ProjectObjects& project);
void ApplyShaftAngleReference(IAngleReferenceWindow& window, ProjectObjects& project);
// Propulsion AngleRiseOfRunDeg (the window's shaft-angle result).
void SetupRiseOfRunAngleReference(IAngleReferenceWindow& window, ProjectObjects& project);
void ApplyRiseOfRunAngleReference(IAngleReferenceWindow& window, ProjectObjects& project);

}  // namespace varnel
