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
  int32_t paramsWidth = 4875;
  int32_t entryTableWidth = 4875;
  int32_t taskRowHeight = 0;
  int32_t taskHeadingsHeight = 0;
  int32_t resultsRowHeight = 0;      // 0 or less: 207 stands for it
  int32_t resultsFirstColumnWidth = 0;
  int32_t speedCount = 0;            // rows of the results table
  bool enlarged = false;             // the size button shows "-"
  int32_t sizeButtonWidth = 0;
  bool minimized = false;            // the main window is minimised
};

struct ModePageLayout {
  bool placed = false;  // false: the main window is minimised; nothing moves
  bool enlarged = false;  // the size button's caption after the layout ("-")
  PageRect params, taskList, entry, graph, results;
  PageRect sizeButton, nextButton, previousButton;
};

inline constexpr int32_t kPageMargin = 105;
inline constexpr int32_t kMinTaskListHeight = 550;
inline constexpr int32_t kResultsHeadingsHeight = 900;
inline constexpr int32_t kFallbackRowHeight = 207;

// The places of a mode window's panels and the results table's buttons.
// The results table takes its headings, a scroll allowance and one row, or
// when enlarged every speed's row as far as the task table keeps its
// headings and one row; the task table never gets less than 550 twips, the
// graph 1 twip high and 100 wide, even where a short or narrow window
// makes them overlap.
ModePageLayout ComputeModePageLayout(const ModePageInput& input,
                                     const GridScreenMetrics& metrics = CurrentGridScreenMetrics());

class DataGrid;

// Group paging of a results table: the current cell walks over every
// visible column of the next (previous) column group, scrolling each into
// view, and ends on its last (first) one. At the last (first) group nothing
// moves. The window gives the table the focus afterwards.
void ShowNextViewEditGroup(DataGrid& table);
void ShowPreviousViewEditGroup(DataGrid& table);

}  // namespace varnel
