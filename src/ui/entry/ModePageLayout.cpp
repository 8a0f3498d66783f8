#include "ui/entry/ModePageLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/DataGrid.h"

namespace varnel {
namespace {

int32_t Twips(double pixels, double twipsPerPixel) { return static_cast<int32_t>(std::lround(pixels * twipsPerPixel)); }

}  // namespace

ModePageLayout ComputeModePageLayout(const ModePageInput& input, const GridScreenMetrics& metrics) {
  ModePageLayout layout;
  if (input.minimized) return layout;
  layout.placed = true;
  const int32_t m = kPageMargin;
  const int32_t W = input.innerWidth, H = input.innerHeight;
  const int32_t border = Twips(metrics.borderHeight, metrics.twipsPerPixelY);
  const int32_t scroll = Twips(metrics.horizontalScrollHeight + metrics.frameHeight - 1, metrics.twipsPerPixelY);

  PageRect& results = layout.results;
  results.left = m;
  results.width = W - 2 * m;
  PageRect& params = layout.params;
  params = {m, m, input.paramsWidth, input.paramsRowHeight * input.paramsRows + 2 * border};
  PageRect& tasks = layout.taskList;
  tasks = {m, params.Bottom() + m, params.width, 0};

  const int32_t row = input.resultsRowHeight > 0 ? input.resultsRowHeight : kFallbackRowHeight;
  int32_t rows = input.speedCount * input.resultsRowHeight;
  if (rows <= 0) rows = kFallbackRowHeight;
  const int32_t small = kResultsHeadingsHeight + scroll + row;
  const int32_t full = kResultsHeadingsHeight + scroll + rows;
  layout.enlarged = input.enlarged && input.speedCount >= 1;
  if (layout.enlarged) {
    const int32_t taskMinimum = input.taskRowHeight + input.taskHeadingsHeight;
    const int32_t available = H - (tasks.top + taskMinimum + 2 * m);
    results.height = std::max(std::min(available, full), 1);
  } else {
    results.height = small;
  }
  results.top = H - results.height - m;

  layout.sizeButton = {results.Right() - input.sizeButtonWidth - border, results.top + 15, input.sizeButtonWidth,
                       kResultsHeadingsHeight};
  const int32_t buttonHeight = Twips(metrics.verticalScrollWidth, metrics.twipsPerPixelY);
  const int32_t buttonWidth = 3 * input.resultsFirstColumnWidth / 2;
  layout.previousButton = {results.left + 15, results.Bottom() - buttonHeight, buttonWidth, buttonHeight};
  layout.nextButton = {results.left + buttonWidth + 15, results.Bottom() - buttonHeight, buttonWidth, buttonHeight};

  tasks.height = std::max(results.top - tasks.top - m, kMinTaskListHeight);
  PageRect& graph = layout.graph;
  graph.top = params.top;
  graph.height = std::max(results.top - graph.top - m, 1);
  PageRect& entry = layout.entry;
  entry = {params.Right() + m, graph.top, input.entryTableWidth, graph.height};
  graph.left = entry.Right() + m;
  graph.width = std::max(W - graph.left - m, 100);
  return layout;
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
