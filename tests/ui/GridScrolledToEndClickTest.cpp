// Every table of both mode windows that scrolls at the window's usual sizes
// (the task list and the results table sideways, the entry table with ten
// speeds down), scrolled fully down and fully right: a click on a cell the
// view shows reaches the grid as a click on that same cell, so the current
// cell, tool tips and cell buttons follow what the user sees.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "model/ProjectObjects.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/DataGrid.h"
#include "platform/qt/GridView.h"
#include "support/qt/GridClickOnScreen.h"
#include "ui/ShownModeWindowFixture.h"

namespace varnel {
namespace {

struct WindowSize {
  const char* name;
  int16_t mode;  // 0 resistance, 1 propulsion
  QSize size;
  std::function<void(ProjectObjects&)> setup;
};

void PrintTo(const WindowSize& size, std::ostream* out) { *out << size.name; }

// Clicks the shown part of the first column's heading and checks the grid
// took it for the heading the view shows there.
void ExpectAHeadingClickLandsWhereTheViewShows(GridView& view, DataGrid& grid) {
  const int column = view.columnAt(0);
  ASSERT_GE(column, 0);
  const QHeaderView& headings = *view.horizontalHeader();
  const QRect heading =
      QRect(headings.sectionViewportPosition(column), 0, headings.sectionSize(column), headings.height())
          .intersected(headings.viewport()->rect());
  const GridClick clicked = test::ClickOnGrid(grid, *headings.viewport(), heading.center());
  EXPECT_EQ(clicked.area, GridArea::ColumnHeading);
  EXPECT_EQ(clicked.column, column) << "the view shows the heading of column " << column << " at x "
                                    << heading.center().x();
}

// Ten speeds: more results rows than the table shows.
void TenSpeeds(ProjectObjects& project) {
  clsMVSpeedPerformance& speeds = *project.speedPerformance;
  speeds.LetCount(10);
  for (int16_t i = 0; i < 10; ++i) speeds.LetSpeed(10 + i, i, 0);
}

const WindowSize kSizes[] = {
    {"Resistance1024", 0, QSize(1024, 684), {}},
    {"Resistance1280", 0, QSize(1280, 800), {}},
    {"Propulsion1024", 1, QSize(1024, 684), {}},
    {"Propulsion1280", 1, QSize(1280, 800), {}},
    {"ResistanceTenSpeeds1024", 0, QSize(1024, 684), TenSpeeds},
    {"PropulsionTenSpeeds1280", 1, QSize(1280, 800), TenSpeeds},
};

class ModeWindowTablesScrolledToTheEnd : public testing::TestWithParam<WindowSize> {};

TEST_P(ModeWindowTablesScrolledToTheEnd, TakeAClickOnTheCellTheyShow) {
  test::ShownModeWindow f(GetParam().mode, GetParam().setup, GetParam().size);
  int scrolled = 0;
  for (GridView* view : f.window->Widget().findChildren<GridView*>()) {
    DataGrid& grid = view->Grid();
    for (const bool down : {true, false}) {
      QScrollBar& bar = down ? *view->verticalScrollBar() : *view->horizontalScrollBar();
      if (bar.maximum() <= 0) continue;
      SCOPED_TRACE(view->objectName().toStdString() + (down ? " scrolled fully down" : " scrolled fully right"));
      ++scrolled;
      EXPECT_TRUE(test::ScrolledToTheEndTakesAClickWhereItShows(*view, down ? test::ScrollEnd::Down
                                                                            : test::ScrollEnd::Right));
      if (grid.HeadingsVisible()) ExpectAHeadingClickLandsWhereTheViewShows(*view, grid);
      test::SaveScreenshot(f.window->Widget(), QStringLiteral("ScrolledToTheEnd%1_%2_%3.png")
                                                   .arg(QLatin1String(GetParam().name), view->objectName(),
                                                        QLatin1String(down ? "down" : "right")));
      bar.setValue(0);
      QApplication::processEvents();
    }
  }
  // The window's tables do scroll at this size: the check above did run.
  EXPECT_GT(scrolled, 0);
}

INSTANTIATE_TEST_SUITE_P(BothModeWindows, ModeWindowTablesScrolledToTheEnd, testing::ValuesIn(kSizes),
                         [](const testing::TestParamInfo<WindowSize>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace varnel
