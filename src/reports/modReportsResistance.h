// The resistance report's own groups: the analysis parameters, the method
// check summary, the results tables (displacement and planing hulls), the
// graph page and the symbols and values page.
#pragma once

#include <string>

#include "reports/modReports.h"

namespace varnel {

struct ReportGraphServices;

// "Analysis parameters": the vessel drag settings left, the added drag and
// the water right.
void BuildReportGroupResistance(ReportState& state);
// "Prediction method check [method]" of the bare-hull method.
void BuildReportGroupResistanceParameterSummary(ReportState& state);
// "Prediction results": coefficients, resistance and effective power, other.
void BuildReportGroupResistanceResults(ReportState& state);
// The planing hull's "Prediction results".
void BuildReportGroupResistanceResultsPlaning(ReportState& state);
// "Predicted resistance": the resistance mode's current graph as a picture.
void BuildReportGroupResistanceGraph(ReportState& state, ReportGraphServices& services);
// "Symbols and values" of the resistance results, then the marks.
void BuildReportGroupResistanceSymbols(ReportState& state);
// Reads the defined hull drag source and prints nothing.
void BuildReportGroupHullDragDefinedSource(ReportState& state);

}  // namespace varnel
