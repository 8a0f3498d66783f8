// The input data groups of the long reports: hull, appendage, environment
// and propulsor data, each appended to the current page below its rows.
#pragma once

#include <string>

#include "reports/modReports.h"

namespace varnel {

void BuildReportGroupHullData(ReportState& state);
void BuildReportGroupAppendageData(ReportState& state);
void BuildReportGroupEnvironmentData(ReportState& state);

// The flow class of a bow or stern shape factor, as its bracket text.
std::string BowFlowLabel(double bowShapeFactor);
std::string SternFlowLabel(double sternShapeFactor);

}  // namespace varnel
