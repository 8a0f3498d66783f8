// The propulsion report's own pages: the propulsor results tables, the
// symbols and values page, and the two graph pages.
#pragma once

#include <cstdint>
#include <string>

#include "reports/modReports.h"

namespace varnel {

// The propulsor coefficients (and, for a propeller, the cavitation
// criteria) at every speed, the design speed marked "+ ... +".
void BuildReportGroupPropulsionResultsPropulsor(ReportState& state);

// "Symbols and values": every result symbol and mark of the propulsion
// report with its description, in two frames.
void BuildReportGroupPropulsionSymbols(ReportState& state);

// The speed cell of a results table: the formatted speed, between "+ " and
// " +" at the design speed.
std::string ReportSpeedCell(const clsMVSpeedPerformance& results, int16_t speedIndex);

}  // namespace varnel
