// Where the areas of a mode window stand: the parameter table top left, the
// task table under it, the entry table beside them, the graph to the right
// and the results table along the bottom. Everything in twips from the
// window's inner size, the tables' row heights and the screen metrics, so
// the placement is computed (and tested) without a window.
#pragma once

#include <cstdint>

#include "platform/DataGridTypes.h"

namespace varnel {

struct PageRect {
  int32_t left = 0, top = 0, width = 0, height = 0;
  int32_t Right() const { return left + width; }
  int32_t Bottom() const { return top + height; }
};

struct ModePageInput {
  int32_t innerWidth = 0;   // twips
  int32_t innerHeight = 0;  // twips
  int32_t paramsRowHeight = 0;
  int32_t paramsRows = 21;
  int32_t resultsRowHeight = 0;
  int32_t resultsHeadingsHeight = 900;
  int32_t resultsRowsShown = 1;     // rows of the results table on show
  int32_t entryTableWidth = 4875;
  bool minimized = false;
};

struct ModePageLayout {
  bool placed = false;  // false: the window is minimised or too small; nothing moves
  PageRect params, taskList, entry, graph, results;
};

inline constexpr int32_t kPageMargin = 105;
inline constexpr int32_t kMinTaskListHeight = 550;

ModePageLayout ComputeModePageLayout(const ModePageInput& input,
                                     const GridScreenMetrics& metrics = CurrentGridScreenMetrics());

// The results rows the window can show: every speed up to `wanted`, fewer
// when the task table's minimum height leaves less room; at least one.
int32_t ResultsRowsThatFit(const ModePageInput& input, int32_t wanted,
                           const GridScreenMetrics& metrics = CurrentGridScreenMetrics());

class DataGrid;

// Group paging of a results table: the current cell walks over every
// visible column of the next (previous) column group, scrolling each into
// view, and ends on its last (first) one. At the last (first) group nothing
// moves. The window gives the table the focus afterwards.
void ShowNextViewEditGroup(DataGrid& table);
void ShowPreviousViewEditGroup(DataGrid& table);

}  // namespace varnel
