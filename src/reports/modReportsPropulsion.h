// The propulsion report's own pages: the propulsor results tables, the
// symbols and values page, and the two graph pages.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "graphs/results/ResultsGraphContext.h"
#include "reports/modReports.h"

namespace varnel {

// "Analysis parameters": the interaction and corrections left, the system
// analysis and the water right; 18 rows.
void BuildReportGroupPropulsion(ReportState& state);
// "Prediction method check [method]" of the interaction method.
void BuildReportGroupPropulsionParameterSummary(ReportState& state);
// "Prediction results [System]": hull-propulsor and engine, power delivery,
// efficiency, thrust, acceleration and multipliers.
void BuildReportGroupPropulsionResultsSystem(ReportState& state);
// The body of the propeller sizing report: nothing.
void BuildReportGroupPropellerSizing(ReportState& state);

// The propulsor coefficients (and, for a propeller, the cavitation
// criteria) at every speed, the design speed marked "+ ... +".
void BuildReportGroupPropulsionResultsPropulsor(ReportState& state);

// "Symbols and values": every result symbol and mark of the propulsion
// report with its description, in two frames.
void BuildReportGroupPropulsionSymbols(ReportState& state);

// What the graph pages draw with: the results graph context of the report's
// object set (graph state, graph object, the propulsion results table's
// headings and hidden columns, the picture reader) and a maker of off-screen
// surfaces of a size in twips (at 15 twips a pixel).
struct ReportGraphServices {
  ResultsGraphContext& context;
  std::function<std::unique_ptr<GraphSurface>(double widthTwips, double heightTwips)> makeSurface;
};

// "Propeller coefficients curve": the open-water curves as a table (KTN
// where the results table shows it) beside the graph picture.
void BuildReportGroupPropulsorCoefficientGraph(ReportState& state, ReportGraphServices& services);
// "Predicted propulsion": the graph picture across the page.
void BuildReportGroupPropulsionGraph(ReportState& state, ReportGraphServices& services);

}  // namespace varnel
