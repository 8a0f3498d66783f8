#include "ui/ModeWindowWidgets.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/ProjectLifeCycle.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/DataGrid.h"
#include "platform/modMVDataTable.h"
#include "platform/qt/GridTableModel.h"
#include "platform/qt/GridView.h"
#include "platform/qt/QtEntryGuard.h"
#include "shell/TaskListTable.h"
#include "ui/entry/modEntryDataCommon.h"

namespace varnel {

void ModePage::resizeEvent(QResizeEvent* event) try {
  QWidget::resizeEvent(event);
  if (onResize) onResize();
} catch (...) {
  ReportEventError(this, event);
}

void GraphPicture::mouseReleaseEvent(QMouseEvent* event) try {
  if (event->button() == Qt::RightButton && onRightClick) onRightClick(event->globalPosition().toPoint());
  QLabel::mouseReleaseEvent(event);
} catch (...) {
  ReportEventError(this, event);
}

void GraphPicture::DrawPending() {
  if (!pendingDraw_) return;
  const std::function<void()> draw = std::exchange(pendingDraw_, {});
  draw();
}

void GraphPicture::paintEvent(QPaintEvent* event) try {
  DrawPending();
  QLabel::paintEvent(event);
} catch (...) {
  ReportEventError(this, event);
}

int PagePixels(int32_t twips, double twipsPerPixel) {
  return static_cast<int>(std::lround(twips / twipsPerPixel));
}

void PlaceWidget(QWidget& widget, const PageRect& r) {
  const GridScreenMetrics& m = CurrentGridScreenMetrics();
  widget.setGeometry(PagePixels(r.left, m.twipsPerPixelX), PagePixels(r.top, m.twipsPerPixelY),
                     PagePixels(r.width, m.twipsPerPixelX), PagePixels(r.height, m.twipsPerPixelY));
}

void PlaceGridView(GridView& view, const PageRect& r) {
  view.Grid().LetWidth(r.width);
  view.Grid().LetHeight(r.height);
  PlaceWidget(view, r);
}

ModePageLayout LayOutModePage(const ModePagePanels& panels, const TaskListTable& tasks, int32_t paramsRows,
                              int32_t speedCount, bool& enlarged) {
  const GridScreenMetrics& m = CurrentGridScreenMetrics();
  DataGrid& results = panels.results->Grid();
  ModePageInput input;
  input.innerWidth = static_cast<int32_t>(std::lround(panels.page->width() * m.twipsPerPixelX));
  input.innerHeight = static_cast<int32_t>(std::lround(panels.page->height() * m.twipsPerPixelY));
  input.paramsRowHeight = panels.params->Grid().DefaultRowHeight();
  input.paramsRows = paramsRows;
  input.taskRowHeight = tasks.dtbTaskList.DefaultRowHeight();
  input.taskHeadingsHeight = tasks.dtbTaskList.HeadingsHeight();
  input.resultsRowHeight = results.DefaultRowHeight();
  input.resultsFirstColumnWidth = results.ColumnCount() > 0 ? results.Column(0).Width() : 0;
  input.speedCount = speedCount;
  input.enlarged = enlarged;
  input.sizeButtonWidth = static_cast<int32_t>(std::lround(panels.sizeButton->width() * m.twipsPerPixelX));
  input.minimized = panels.page->window()->isMinimized();
  const ModePageLayout layout = ComputeModePageLayout(input, m);
  if (!layout.placed) return layout;
  enlarged = layout.enlarged;
  if (auto* button = qobject_cast<QAbstractButton*>(panels.sizeButton))
    button->setText(enlarged ? QStringLiteral("-") : QStringLiteral("+"));
  PlaceGridView(*panels.params, layout.params);
  PlaceGridView(*panels.taskList, layout.taskList);
  PlaceGridView(*panels.entry, layout.entry);
  PlaceWidget(*panels.graph, layout.graph);
  PlaceGridView(*panels.results, layout.results);
  results.LetHeadingsHeight(kResultsHeadingsHeight);
  // Scrolled fully right, the last column's heading comes out from under
  // the size button.
  results.LetScrollEndRoom(layout.sizeButton.width);
  PlaceWidget(*panels.sizeButton, layout.sizeButton);
  PlaceWidget(*panels.nextButton, layout.nextButton);
  PlaceWidget(*panels.previousButton, layout.previousButton);
  for (QWidget* button : {panels.sizeButton, panels.nextButton, panels.previousButton}) button->raise();
  return layout;
}

int32_t ProjectSpeedCount(ProjectLifeCycle& life) {
  if (!life.HasProject()) return 0;
  const clsMVSpeedPerformance& speeds = *life.Objects().speedPerformance;
  // The results table keeps one empty record for a project without speeds.
  if (speeds.count() == 1 && !(speeds.Record(0).Speed > 0)) return 0;
  return std::max<int32_t>(speeds.count(), 0);
}

ViewEditButtons MakeViewEditButtons(QWidget& page, GridView& results, bool& enlarged,
                                    std::function<int32_t()> speedCount, std::function<void()> layOut) {
  ViewEditButtons buttons;
  buttons.size = Named(new QPushButton(QStringLiteral("+"), &page), "cmdViewEditSize");
  // The layout keeps the button's width; it sits over the headings' corner.
  buttons.size->resize(24, 24);
  buttons.next = Named(new QPushButton(QStringLiteral("Next"), &page), "cmdViewEditNext");
  buttons.previous = Named(new QPushButton(QStringLiteral("Previous"), &page), "cmdViewEditPrevious");
  QObject::connect(buttons.size, &QPushButton::clicked, &page,
                   GuardedSlot([&results, &enlarged, speedCount = std::move(speedCount), layOut] {
                     enlarged = !enlarged && speedCount() > 0;
                     if (enlarged) results.setFocus();
                     layOut();
                   }));
  QObject::connect(buttons.next, &QPushButton::clicked, &page, GuardedSlot([&results] {
    ShowNextViewEditGroup(results.Grid());
    results.setFocus();
  }));
  QObject::connect(buttons.previous, &QPushButton::clicked, &page, GuardedSlot([&results] {
    ShowPreviousViewEditGroup(results.Grid());
    results.setFocus();
  }));
  return buttons;
}

QIcon EntryHeadingIcon() {
  QPixmap pixmap(16, 16);
  pixmap.fill(ToQColor(CurrentDataTableTheme().headingBackColor));
  return QIcon(pixmap);
}

void EndModeTableEdits(EntryTableDispatcher& entry, DataGrid& entryTable, DataGrid& params,
                       DataGrid& results) {
  if (!entryTable.CurCell().EndEditOrStayOpen()) return;
  entry.ProcessEntryTableLostFocus(entryTable);
  if (!params.CurCell().EndEditOrStayOpen()) return;
  results.CurCell().EndEditOrStayOpen();
}

}  // namespace varnel
