#include "reports/ReportAssembly.h"

#include "core/VbError.h"
#include "platform/ReportSettings.h"
#include "reports/modReportsData.h"
#include "reports/modReportsPropulsion.h"
#include "reports/modReportsResistance.h"

namespace varnel {

namespace {

constexpr int32_t kPropellerCoefsPreset = 9;

ReportGraphEnvironment& Environment() {
  static ReportGraphEnvironment environment;
  return environment;
}

// One page: header, the groups, footer.
template <class Groups>
void ReportPage(ReportState& state, Groups&& groups) {
  CreateReportPage(state, 10);
  AddReportHeader(state);
  groups();
  AddReportFooter(state);
}

// Runs `page` with the graph services of the installed environment for
// the set the report prints.
template <class Page>
void WithGraphServices(ReportState& state, int32_t mode, Page&& page) {
  const ReportGraphEnvironment& e = Environment();
  clsMVCoordinateGraph* graph = e.graph ? e.graph(mode) : nullptr;
  if (e.state == nullptr || graph == nullptr) RaiseError(91, "report graph");
  ProjectObjects objects = *state.objects;
  ResultsGraphContext context{.objects = objects, .state = *e.state, .graph = *graph, .mode = mode,
                              .pictureReader = e.pictureReader};
  ReportGraphServices services{context, e.makeSurface};
  page(services);
}

bool SymbolsPageWanted() { return CurrentReportSettings().showSymbolsValuesPage; }

}  // namespace

void SetReportGraphEnvironment(ReportGraphEnvironment environment) {
  Environment() = std::move(environment);
}

const ReportGraphEnvironment& CurrentReportGraphEnvironment() { return Environment(); }

void CreateReportResistanceShort(ReportState& state) {
  ReportPage(state, [&] {
    BuildReportGroupResistance(state);
    BuildReportGroupResistanceParameterSummary(state);
    if (state.objects->ittc78Expansion->HullHydrodynamicType() == 2)
      BuildReportGroupResistanceResultsPlaning(state);
    else
      BuildReportGroupResistanceResults(state);
  });
}

void CreateReportResistanceLong(ReportState& state) {
  CreateReportResistanceShort(state);
  ReportPage(state, [&] {
    BuildReportGroupHullData(state);
    BuildReportGroupHullDragDefinedSource(state);
  });
  ReportPage(state, [&] {
    BuildReportGroupAppendageData(state);
    BuildReportGroupEnvironmentData(state);
  });
  if (SymbolsPageWanted()) ReportPage(state, [&] { BuildReportGroupResistanceSymbols(state); });
}

void CreateReportResistanceGraph(ReportState& state) {
  ReportPage(state, [&] {
    BuildReportGroupResistance(state);
    WithGraphServices(state, 0, [&](ReportGraphServices& services) {
      BuildReportGroupResistanceGraph(state, services);
    });
  });
}

bool PropulsionShortReportTakesTwoPages(int16_t speedCount, int32_t propulsorCalcType,
                                        int32_t interactionTechnique) {
  return speedCount > 4 &&
         (speedCount > 6 || propulsorCalcType != clsMVPropulsion::kWaterjetData) &&
         (speedCount > 6 || interactionTechnique == 3);
}

void CreateReportPropulsionShort(ReportState& state) {
  const clsMVPropulsion& p = *state.objects->propulsion;
  const bool twoPages = PropulsionShortReportTakesTwoPages(
      state.objects->speedPerformance->count(), p.PropulsorCalcType(),
      p.PropulsionInteractionTechnique());
  const auto system = [&] {
    BuildReportGroupPropulsion(state);
    if (p.PropulsionInteractionTechnique() != 3) BuildReportGroupPropulsionParameterSummary(state);
    BuildReportGroupPropulsionResultsSystem(state);
  };
  if (twoPages) {
    ReportPage(state, system);
    ReportPage(state, [&] { BuildReportGroupPropulsionResultsPropulsor(state); });
    return;
  }
  ReportPage(state, [&] {
    system();
    AddReportRow(state, 100);
    BuildReportGroupPropulsionResultsPropulsor(state);
  });
}

void CreateReportPropulsionLong(ReportState& state) {
  CreateReportPropulsionShort(state);
  ReportPage(state, [&] {
    BuildReportGroupHullData(state);
    BuildReportGroupPropulsorData(state, false);
  });
  if (SymbolsPageWanted()) ReportPage(state, [&] { BuildReportGroupPropulsionSymbols(state); });
}

void CreateReportPropulsionGraph(ReportState& state) {
  ReportPage(state, [&] {
    const bool waterjet =
        state.objects->propulsion->PropulsorCalcType() == clsMVPropulsion::kWaterjetData;
    const GraphState* graphs = Environment().state;
    const bool coefficients =
        !waterjet && graphs != nullptr &&
        graphs->MultipleGraphSelection[1].Preset == kPropellerCoefsPreset;
    if (coefficients) {
      BuildReportGroupPropulsorData(state, true);
      WithGraphServices(state, 1, [&](ReportGraphServices& services) {
        BuildReportGroupPropulsorCoefficientGraph(state, services);
      });
    } else {
      BuildReportGroupPropulsion(state);
      WithGraphServices(state, 1, [&](ReportGraphServices& services) {
        BuildReportGroupPropulsionGraph(state, services);
      });
    }
  });
}

void CreateReportPropellerSizing(ReportState& state) {
  ReportPage(state, [&] { BuildReportGroupPropellerSizing(state); });
}

void BuildReportForMode(int32_t mode, int32_t reportType, IReportControl& control,
                        const ProjectObjects& objects, bool resultsCurrent) {
  if (mode != 0 && mode != 1) return;
  ReportState state(control, objects);
  InitializeReportDocument(state, control, objects, mode == 0 ? "Resistance" : "Propulsion");
  state.resultsNotCalculated = !resultsCurrent;
  using Builder = void (*)(ReportState&);
  static constexpr Builder kResistance[] = {CreateReportResistanceShort, CreateReportResistanceLong,
                                            CreateReportResistanceGraph};
  static constexpr Builder kPropulsion[] = {CreateReportPropulsionShort, CreateReportPropulsionLong,
                                            CreateReportPropulsionGraph};
  if (reportType < 0 || reportType > 2) return;
  (mode == 0 ? kResistance : kPropulsion)[reportType](state);
}

void BuildPropellerSizingReport(IReportControl& control, const ProjectObjects& objects) {
  ReportState state(control, objects);
  InitializeReportDocument(state, control, objects, "Propeller sizing analysis");
  CreateReportPropellerSizing(state);
}

}  // namespace varnel
