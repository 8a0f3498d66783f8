// Which pages each report has and which groups fill them, by mode (0
// resistance, 1 propulsion) and report type (0 results, 1 data and results,
// 2 graph), and the propeller sizing report. Every page is a 10-column page
// with the header, its groups and the footer. No window is needed: the
// caller hands the report control and the object set printed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "graphs/results/ResultsGraphContext.h"
#include "reports/modReports.h"

namespace varnel {

// What the graph reports draw with, installed by the program: the graph
// state of the run, the graph object in use for a mode, off-screen surfaces
// of a size in twips (15 twips a pixel) and their picture reader.
struct ReportGraphEnvironment {
  GraphState* state = nullptr;
  std::function<clsMVCoordinateGraph*(int32_t mode)> graph;
  std::function<std::unique_ptr<GraphSurface>(double widthTwips, double heightTwips)> makeSurface;
  GraphPictureReader* pictureReader = nullptr;
};
void SetReportGraphEnvironment(ReportGraphEnvironment environment);
const ReportGraphEnvironment& CurrentReportGraphEnvironment();

// The builders: each appends its pages to the document `state` started.
// A graph report raises error 91 when no graph environment is installed.
void CreateReportResistanceShort(ReportState& state);
void CreateReportResistanceLong(ReportState& state);
void CreateReportResistanceGraph(ReportState& state);
void CreateReportPropulsionShort(ReportState& state);
void CreateReportPropulsionLong(ReportState& state);
void CreateReportPropulsionGraph(ReportState& state);
void CreateReportPropellerSizing(ReportState& state);

// Whether the short propulsion report puts the propulsor results on a page
// of their own: more than 4 speeds, and more than 6 unless the propulsor is
// not a waterjet and the interaction is defined.
bool PropulsionShortReportTakesTwoPages(int16_t speedCount, int32_t propulsorCalcType,
                                        int32_t interactionTechnique);

// Starts the document ("Resistance" for mode 0, "Propulsion" for mode 1)
// and runs the builder of `reportType` (none outside 0 to 2); any other
// mode starts nothing. The long reports end with the symbols page unless
// the report settings omit it. It handles no error: the caller runs it as
// ONE step of its error handler ("showing report"), initialisation and
// builder together, so that a retry starts again from an empty document
// instead of appending a second copy of the pages; going on keeps the
// pages built so far. The caller then shows the preview
// (`ShowReportPreview`). Results that are not calculated for the current
// data (`resultsCurrent` false) are printed under a line saying so.
void BuildReportForMode(int32_t mode, int32_t reportType, IReportControl& control,
                        const ProjectObjects& objects, bool resultsCurrent = true);

// The propeller sizing report ("Propeller sizing analysis"): one page with
// the header and the footer only, shown without a preview (the sizing
// window saves it at once).
void BuildPropellerSizingReport(IReportControl& control, const ProjectObjects& objects);

}  // namespace varnel
