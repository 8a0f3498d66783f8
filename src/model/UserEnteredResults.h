// The per-speed results the user enters rather than the predictions
// compute, under the project's current settings: the vessel drag (and, for
// a planing hull, its dynamic trim) while its technique is "Defined", an
// added drag switched to "Enter", the hull-propulsor interaction
// coefficients while their technique is "Defined", and the engine RPM and
// propeller pitch while the analysis type is "Defined".
#pragma once

#include "model/clsMVSpeedPerformanceRecord.h"

namespace varnel {

struct ProjectObjects;

// The record of a speed typed over with `speed`: what the user entered for
// it stays, every computed result and check code is 0 as in a new record.
SpeedPerformanceRecord RecordForChangedSpeed(const SpeedPerformanceRecord& record, double speed,
                                            const ProjectObjects& objects);

}  // namespace varnel
