// The input data groups of the long reports: hull, appendage, environment
// and propulsor data, each appended to the current page below its rows.
#pragma once

#include <string>

#include "model/HullFlowLabels.h"
#include "reports/modReports.h"

namespace varnel {

void BuildReportGroupHullData(ReportState& state);
void BuildReportGroupAppendageData(ReportState& state);
void BuildReportGroupEnvironmentData(ReportState& state);
// `graphReport` leaves out the engine and gearing and the design condition.
void BuildReportGroupPropulsorData(ReportState& state, bool graphReport);

// "[P/D 0.7500]" for a diameter above 0; else a single blank.
std::string PitchRatioText(double diameter, double pitchMean);

// BowFlowLabel and SternFlowLabel: model/HullFlowLabels.h.

}  // namespace varnel
