#include "ui/entry/ModePageLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/DataGrid.h"

namespace varnel {
namespace {

int32_t Borders(const GridScreenMetrics& metrics) {
  return static_cast<int32_t>(std::lround(2 * metrics.borderHeight * metrics.twipsPerPixelY));
}

int32_t ResultsHeight(const ModePageInput& input, int32_t rows, const GridScreenMetrics& metrics) {
  // The results table always keeps room for its horizontal scroll bar.
  const int32_t scrollBar = static_cast<int32_t>(std::lround(metrics.horizontalScrollHeight * metrics.twipsPerPixelY));
  return input.resultsHeadingsHeight + rows * input.resultsRowHeight + Borders(metrics) + scrollBar;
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

namespace {

void MakeCurrent(DataGrid& table, int32_t row, int32_t column) {
  table.CurCell().LetColumn(column);
  if (row >= 0 && row < table.RowCount()) table.Cell(row, column).MakeVisible();
}

void ShowViewEditGroup(DataGrid& table, int32_t step) {
  const int32_t count = table.ColumnCount();
  const int32_t column = table.CurCell().Column();
  if (column < 0 || column >= count) return;
  const std::string group = table.Column(column).Group();
  int32_t target = -1;
  for (int32_t c = column; c >= 0 && c < count; c += step) {
    if (!table.Column(c).Hidden() && table.Column(c).Group() != group) {
      target = c;
      break;
    }
  }
  if (target < 0) return;
  const int32_t row = table.CurCell().Row();
  const std::string next = table.Column(target).Group();
  for (int32_t c = target; c >= 0 && c < count; c += step)
    if (!table.Column(c).Hidden() && table.Column(c).Group() == next) MakeCurrent(table, row, c);
}

}  // namespace

void ShowNextViewEditGroup(DataGrid& table) { ShowViewEditGroup(table, 1); }
void ShowPreviousViewEditGroup(DataGrid& table) { ShowViewEditGroup(table, -1); }

}  // namespace varnel
