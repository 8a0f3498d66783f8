#include "ui/entry/ModePageLayout.h"

#include <algorithm>
#include <cmath>

namespace varnel {
namespace {

int32_t Borders(const GridScreenMetrics& metrics) {
  return static_cast<int32_t>(std::lround(2 * metrics.borderHeight * metrics.twipsPerPixelY));
}

int32_t ResultsHeight(const ModePageInput& input, int32_t rows, const GridScreenMetrics& metrics) {
  return input.resultsHeadingsHeight + rows * input.resultsRowHeight + Borders(metrics);
}

}  // namespace

ModePageLayout ComputeModePageLayout(const ModePageInput& input, const GridScreenMetrics& metrics) {
  ModePageLayout layout;
  if (input.minimized || input.paramsRowHeight <= 0 || input.resultsRowHeight <= 0) return layout;
  const int32_t m = kPageMargin;
  PageRect& params = layout.params;
  params = {m, m, input.entryTableWidth, input.paramsRows * input.paramsRowHeight + Borders(metrics)};
  PageRect& results = layout.results;
  results.height = ResultsHeight(input, std::max(1, input.resultsRowsShown), metrics);
  results.left = m;
  results.width = input.innerWidth - 2 * m;
  results.top = input.innerHeight - m - results.height;
  PageRect& tasks = layout.taskList;
  tasks = {m, params.Bottom() + m, params.width, 0};
  tasks.height = results.top - m - tasks.top;
  PageRect& entry = layout.entry;
  entry = {params.Right() + m, m, input.entryTableWidth, results.top - 2 * m};
  PageRect& graph = layout.graph;
  graph = {entry.Right() + m, m, 0, entry.height};
  graph.width = input.innerWidth - m - graph.left;
  // A window too short for the task table's minimum or too narrow for the
  // graph keeps its old placement.
  if (tasks.height < kMinTaskListHeight || graph.width <= 0 || results.width <= 0) return layout;
  layout.placed = true;
  return layout;
}

int32_t ResultsRowsThatFit(const ModePageInput& input, int32_t wanted, const GridScreenMetrics& metrics) {
  int32_t rows = std::max(1, wanted);
  for (; rows > 1; --rows) {
    ModePageInput trial = input;
    trial.resultsRowsShown = rows;
    if (ComputeModePageLayout(trial, metrics).placed) break;
  }
  return rows;
}

}  // namespace varnel
