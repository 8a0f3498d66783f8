// Estimates of hull and prediction parameters that the user lacks, by
// published methods. The window estimates fill an EstimateWindow with one
// row per method; the list estimates fill the entries of the pop-up list.
// They only offer values: the caller stores the one the user picks.
//
// Every listed method is either computed or listed by name as not
// computed; none is shown as a silent 0 or a neutral 1.0. A method is not
// computed when a run-time fault stopped it, when a hull entry its formula
// takes is missing (its note names the entries) or when the hull lies
// outside what its formula can take (its note names the value). A list
// entry without a value shows its label followed by "---" and picking it
// stores nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/modMVControlsPopupList.h"
#include "prediction/modEstimateWindow.h"

namespace varnel {

class clsMVHull;
class clsMVITTC78Expansion;
class clsMVResistance;
class clsMVSpeedPerformance;

// ---- Program-wide results of the estimate and reference windows ----
enum EstimateDialogCode : int32_t { kEstimateOK = 1, kEstimateCancel = 2 };
// How the last estimate or reference window closed: 1 OK, 2 Cancel.
int32_t EstimateDialogResult();
void LetEstimateDialogResult(int32_t result);
// The value chosen by the last OK, in the form the window showed.
double EstimateDialogValue();
void LetEstimateDialogValue(double value);
// Whether hull values that have a non-dimensional form are shown as
// coefficients; false when the program starts.
bool ShowAsCoefs();
void LetShowAsCoefs(bool show);

// ---- Window estimates ----
// Fifteen wetted-surface regressions for the hull: each row as an area in
// the current area unit and as CS = S / sqrt(VOL L).
void EstimateWettedSurface(EstimateWindow& window, clsMVHull& hull);
// The correlation allowance: the Holtrop row when the ITTC-78 expansion
// uses a form factor (switched on and above 0), else four traditional
// rows; two rows for a planing hull; none for an undefined hull type.
void EstimateCorrelationAllowance(EstimateWindow& window, clsMVITTC78Expansion& ittc78Expansion,
                                  clsMVResistance& resistance, clsMVHull& hull);
// The form factor 1+k by six methods, led by "Scaled to model" when the
// technique aligns with or scales from a test and the reference ship's form
// factors allow it.
void EstimateFormFactor(EstimateWindow& window, clsMVHull& hull, clsMVResistance& resistance,
                        clsMVHull& referenceHull, clsMVITTC78Expansion& referenceITTC78Expansion);
// The half angle of entrance in degrees by three methods.
void EstimateHalfEntranceAngle(EstimateWindow& window, clsMVHull& hull);
// The waterplane coefficient (and area) by five methods.
void EstimateWaterplaneArea(EstimateWindow& window, clsMVHull& hull);

// ---- List estimates (value texts by ShowAsCoefs(): coefficient or dimension) ----
// Seven positions of the centre of buoyancy, 6 % aft to 6 % forward of mid-length.
void EstimateLCBPosition(std::vector<PopupListItem>& entries, clsMVHull& hull);
// The centre of flotation from the waterplane and transom.
void EstimateLCFPosition(std::vector<PopupListItem>& entries, clsMVHull& hull);
// The maximum section coefficient (and area) by three methods, the design
// lanes taking the length Froude number of the design speed (formed here
// from the speed and the waterline length) and the slenderness.
void EstimateMaxSectionArea(std::vector<PopupListItem>& entries, clsMVHull& hull,
                            const clsMVSpeedPerformance& speedPerformance);

}  // namespace varnel
