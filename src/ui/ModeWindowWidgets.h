// The widget parts both mode windows are made of: the page that lays
// itself out on every resize, the graph picture that reports a right click,
// the heading picture of the parameter and entry tables, and the placing of
// widgets and grids at rectangles given in twips.
#pragma once

#include <QIcon>
#include <QLabel>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <utility>

#include "ui/entry/ModePageLayout.h"

class QMouseEvent;
class QPaintEvent;
class QPushButton;
class QResizeEvent;

namespace varnel {

class DataGrid;
class EntryTableDispatcher;
class GridView;
class ProjectLifeCycle;
class TaskListTable;

// The widget, named for lookups and style sheets.
template <typename W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// A mode window's page: lays itself out on every resize.
class ModePage final : public QWidget {
 public:
  std::function<void()> onResize;

 protected:
  void resizeEvent(QResizeEvent* event) override;
};

// The visible results area: shows the drawn graph; a right click reports
// the pointer's screen position. A window not shown draws no graph: it
// leaves the drawing here, to be done when the picture is first painted
// (or its graph is asked for).
class GraphPicture final : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void(QPoint)> onRightClick;

  // Replaces the drawing put off (empty: none).
  void DrawWhenPainted(std::function<void()> draw) { pendingDraw_ = std::move(draw); }
  // Does the drawing put off, if any.
  void DrawPending();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  std::function<void()> pendingDraw_;
};

// Twips to pixels at `twipsPerPixel`, halves away from zero (the page layout).
int PagePixels(int32_t twips, double twipsPerPixel);
// Moves and sizes `widget` to `rect` (twips) at the current screen metrics.
void PlaceWidget(QWidget& widget, const PageRect& rect);
// A grid takes its size in twips (its view follows); then the view moves.
void PlaceGridView(GridView& view, const PageRect& rect);
// The theme's heading picture of the parameter and entry tables.
QIcon EntryHeadingIcon();

// The panels of a mode window's page and the results table's buttons.
struct ModePagePanels {
  QWidget* page = nullptr;
  GridView* params = nullptr;
  GridView* taskList = nullptr;
  GridView* entry = nullptr;
  QWidget* graph = nullptr;
  GridView* results = nullptr;  // its grid is the results table
  QWidget* sizeButton = nullptr;
  QWidget* nextButton = nullptr;
  QWidget* previousButton = nullptr;
};

// The speeds of the open project's results: 0 without a project, and for
// the one empty record its results table holds when no speed is entered.
int32_t ProjectSpeedCount(ProjectLifeCycle& life);

// The results table's buttons of a mode window: the small size button
// ("+" normal, "-" enlarged) at the table's top right corner and Next and
// Previous, which page the table by its column groups. Each gives the
// table the focus; the size button enlarges the table only while there are
// speeds (`speedCount`), and `layOut` places the page for the new size.
struct ViewEditButtons {
  QPushButton* size = nullptr;
  QPushButton* next = nullptr;
  QPushButton* previous = nullptr;
};
ViewEditButtons MakeViewEditButtons(QWidget& page, GridView& results, bool& enlarged,
                                    std::function<int32_t()> speedCount, std::function<void()> layOut);

// Ends a mode window's pending edits for a command: the entry table's
// (through the dispatcher, which stores the value), then the parameter and
// results tables' current cells, in this order, each as Return ends it. An
// edit refused stays open on its text, and the tables after it wait.
void EndModeTableEdits(EntryTableDispatcher& entry, DataGrid& entryTable, DataGrid& params,
                       DataGrid& results);

// Lays a mode window's page out for its size: measures the tables, computes
// the places and, unless the main window is minimised, moves every panel
// and button there. `enlarged` is the size button's state, updated (with
// its caption) after a layout.
ModePageLayout LayOutModePage(const ModePagePanels& panels, const TaskListTable& tasks, int32_t paramsRows,
                              int32_t speedCount, bool& enlarged);

}  // namespace varnel
