#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <functional>
#include <vector>

#include "core/ShownText.h"
#include "platform/modMVControlsPopupList.h"
#include "platform/qt/GridQtServices.h"
#include "platform/qt/GridView.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "platform/qt/frmMVControlsPopupList.h"
#include "platform/GridTestRecorder.h"
#include "support/HeapInUse.h"
#include "support/qt/EventWait.h"

namespace varnel {
namespace {

// Three columns of 1200 twips (80 pixels) and rows of 255 twips (17 pixels).
struct ViewFixture : ::testing::Test {
  DataGrid grid{"dtbEntryTable", 20, 3};
  test::GridRecorder recorder{grid};

  void SetUp() override {
    grid.LetWidth(30 + 3 * 1200);
    grid.LetHeight(30 + 255 + 6 * 255);
    for (int r = 0; r < 20; ++r) {
      grid.Cell(r, 0).LetText("  Row " + std::to_string(r));
      grid.Cell(r, 0).LetLocked(true);
    }
    grid.Cell(0, 1).LetChoiceList("...");
    grid.Cell(2, 1).LetChoiceList("Off\tCalc\tLock");
    grid.Cell(2, 1).LetText("Off");
    grid.Column(1).LetHeading("Value\r\n[kn]");
    grid.CurCell().LetRow(1);
    grid.CurCell().LetColumn(1);
    recorder.log.clear();
  }

  static QPoint CellCentre(int row, int column) { return QPoint(column * 80 + 40, row * 17 + 8); }
};

using GridViewSmoke = ViewFixture;

TEST_F(GridViewSmoke, ShowsTheGridAndFollowsIt) {
  GridView view(grid);
  view.show();
  EXPECT_EQ(view.size(), QSize(242, 121));
  EXPECT_EQ(view.columnWidth(1), 80);
  EXPECT_EQ(view.rowHeight(3), 17);
  EXPECT_EQ(view.horizontalHeader()->height(), 17);
  EXPECT_EQ(view.model()->headerData(1, Qt::Horizontal).toString(), "Value\n[kn]");
  EXPECT_EQ(view.currentIndex(), view.model()->index(1, 1));
  EXPECT_EQ(view.model()->data(view.model()->index(2, 1)).toString(), "Off");

  grid.Column(2).LetHidden(true);
  grid.Cell(4, 1).LetText("7.5");
  grid.CurCell().LetRow(4);
  grid.Cell(19, 1).MakeVisible();
  EXPECT_TRUE(view.isColumnHidden(2));
  EXPECT_EQ(view.model()->data(view.model()->index(4, 1)).toString(), "7.5");
  EXPECT_EQ(view.currentIndex(), view.model()->index(4, 1));
  EXPECT_EQ(view.verticalScrollBar()->value(), grid.TopRow());
  EXPECT_GT(grid.TopRow(), 0);
  EXPECT_FALSE(view.grab().isNull());
}

// A cell lays out one line: of a text of megabytes the view is handed only
// what a line can show; editing still gets the whole text.
TEST_F(GridViewSmoke, ACellOfMegabytesHandsItsViewOneLine) {
  std::string description = "Trial condition ";
  description.resize(50'000'000, 'x');
  grid.Cell(3, 1).LetText(description);
  GridView view(grid);
  view.show();
  view.repaint();
  const QModelIndex cell = view.model()->index(3, 1);
  const QString shown = view.model()->data(cell, Qt::DisplayRole).toString();
  EXPECT_EQ(shown.size(), static_cast<qsizetype>(kLongestShownText));
  EXPECT_TRUE(shown.startsWith(QStringLiteral("Trial condition xxx")));
  EXPECT_EQ(view.model()->data(cell, Qt::EditRole).toString().size(), 50'000'000);
}

TEST_F(GridViewSmoke, KeysAndClicksReachTheGrid) {
  GridView view(grid);
  view.show();
  QTest::keyClicks(&view, "42");
  auto* editor = qobject_cast<QLineEdit*>(view.indexWidget(view.model()->index(1, 1)));
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "42");
  QTest::keyClick(&view, Qt::Key_Return);
  EXPECT_EQ(grid.Cell(1, 1).Text(), "42");
  EXPECT_EQ(view.indexWidget(view.model()->index(1, 1)), nullptr);

  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, CellCentre(3, 2));
  QTest::mouseClick(view.horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(120, 8));
  QTest::keyClick(&view, Qt::Key_Tab);
  EXPECT_EQ(grid.CurCell().Row(), 4);
  EXPECT_EQ(grid.CurCell().Column(), 0);
  const std::vector<std::string> expected = {
      "KeyPress 52", "EditKeyPress 52", "EditKeyPress 50", "EditKeyPress 13", "EndEdit 1,1 \"42\"",
      "CellChange 1,1 \"42\"", "MouseDown 1", "Click 3,2 area 3", "CurrentCellChange 1,1 -> 3,2",
      "MouseUp 1", "MouseDown 1", "Click -1,1 area 1", "MouseUp 1", "CurrentCellChange 3,2 -> 4,0"};
  EXPECT_EQ(recorder.log, expected);
}

TEST_F(GridViewSmoke, ListsAndButtonsOfTheCells) {
  GridView view(grid);
  view.show();
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(2 * 80 - 4, 0 * 17 + 8));  // "..." of (0, 1)
  grid.CurCell().LetRow(2);
  view.OpenList();
  auto* list = qobject_cast<QComboBox*>(view.indexWidget(view.model()->index(2, 1)));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count(), 3);
  emit list->activated(1);
  EXPECT_EQ(grid.Cell(2, 1).Text(), "Calc");
  EXPECT_FALSE(view.ListOpen());
  EXPECT_NE(std::find(recorder.log.begin(), recorder.log.end(), "CellButtonClick 0,1"), recorder.log.end());
  EXPECT_EQ(recorder.log.back(), "CellChange 2,1 \"Calc\"");

  grid.Cell(2, 1).LetLocked(true);
  view.OpenList();
  EXPECT_FALSE(view.ListOpen());
}

// The columns' group heading is drawn once, centred across its columns, on
// the upper half of the heading band; the headings fill the lower half.
TEST(GridViewGroupHeadings, DrawnOnceAcrossTheirColumnsAboveTheHeadings) {
  DataGrid grid("dtbCurve", 3, 3);
  grid.LetWidth(30 + 3 * 1200);
  grid.LetHeight(30 + 600 + 3 * 255);
  grid.LetHeadingsHeight(600);  // 40 pixels
  grid.LetHeadingsBackColor(kColorWhite);
  grid.LetHeadingsForeColor(kColorBlack);
  grid.LetGridLineColor(kColorWhite);
  for (int32_t c = 0; c < 3; ++c) {
    grid.Column(c).LetGroup("CURVE");
    grid.Column(c).LetHeading("RPM");
  }
  grid.LetGroupHeadingsVisible(true);
  GridView view(grid);
  view.show();
  const QImage band = view.horizontalHeader()->grab().toImage();
  ASSERT_EQ(band.height(), 40);
  // The dark pixels' columns in the rows from `top` to `bottom`.
  const auto ink = [&](int top, int bottom) {
    std::vector<int> xs;
    for (int x = 0; x < band.width(); ++x)
      for (int y = top; y < bottom; ++y)
        if (qGray(band.pixel(x, y)) < 96) {
          xs.push_back(x);
          break;
        }
    return xs;
  };
  const std::vector<int> group = ink(0, 20);
  ASSERT_FALSE(group.empty());
  EXPECT_GT(group.front(), 80);  // one text across the middle column, not one per column
  EXPECT_LT(group.back(), 160);
  EXPECT_NEAR((group.front() + group.back()) / 2.0, 120, 3);
  const std::vector<int> headings = ink(20, 40);
  for (int column = 0; column < 3; ++column)
    EXPECT_TRUE(std::any_of(headings.begin(), headings.end(),
                            [&](int x) { return x > column * 80 + 20 && x < column * 80 + 60; }))
        << "no heading under column " << column;
}

TEST(GridViewEndRoom, ScrolledFullyRightTheLastColumnClearsTheRoom) {
  struct Case {
    const char* name;
    int32_t width;  // twips, border included
    int rangeEnd;
  };
  const Case cases[] = {
      {"three of six columns fit", 30 + 3 * 1200, 4},
      {"all six fit, with less than the room to spare", 30 + 6 * 1200 + 150, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataGrid grid("dtbViewEdit", 2, 6);
    grid.LetWidth(c.width);
    for (int column = 0; column < 6; ++column) grid.Column(column).LetHeading("C" + std::to_string(column));
    grid.LetScrollEndRoom(360);
    GridView view(grid);
    view.show();
    QApplication::processEvents();
    QScrollBar& bar = *view.horizontalScrollBar();
    EXPECT_EQ(bar.maximum(), c.rangeEnd);
    bar.setValue(bar.maximum());
    const QHeaderView& header = *view.horizontalHeader();
    EXPECT_LE(header.sectionViewportPosition(5) + header.sectionSize(5) + 24, view.viewport()->width());
    EXPECT_EQ(header.sectionViewportPosition(c.rangeEnd), 0);
    EXPECT_EQ(grid.LeftColumn(), c.rangeEnd);
    const QPointF middle = view.PixelsToGrid(QPointF(header.sectionViewportPosition(5) + 40, 8));
    EXPECT_EQ(grid.HitTest(static_cast<float>(middle.x()), static_cast<float>(middle.y())).column, 5);
    // Made visible by the grid (the End key, group paging): the same place.
    bar.setValue(0);
    grid.Cell(0, 5).MakeVisible();
    EXPECT_EQ(bar.value(), c.rangeEnd);
    EXPECT_LE(header.sectionViewportPosition(5) + header.sectionSize(5) + 24, view.viewport()->width());
  }
}

// A grid without room whose rows and columns do not fill the viewport
// evenly (6.4 rows of 17 pixels, 3.4 columns of 80), scrolled fully down or
// fully right: the top row and left column start at the near edge, where the
// grid's hit test and cell rectangles have them, so a click on the part of
// a cell the view shows lands on that cell and its editor opens over it.
TEST(GridViewScrollEnd, ScrolledToTheEndTheViewShowsTheCellsWhereTheGridHasThem) {
  const auto scrolledToTheEnd = [](const bool down) {
    SCOPED_TRACE(down ? "scrolled fully down" : "scrolled fully right");
    DataGrid grid("dtbEntryTable", 20, 6);
    grid.LetWidth(30 + 3 * 1200 + 480 + 255);       // with a vertical scroll bar of 17 pixels
    grid.LetHeight(30 + 255 + 6 * 255 + 100 + 255);  // with a horizontal one
    GridView view(grid);
    view.show();
    QApplication::processEvents();
    QScrollBar& bar = down ? *view.verticalScrollBar() : *view.horizontalScrollBar();
    ASSERT_GT(bar.maximum(), 0);
    bar.setValue(bar.maximum());
    QApplication::processEvents();
    const int first = bar.maximum();
    const QHeaderView& header = down ? *view.verticalHeader() : *view.horizontalHeader();
    EXPECT_EQ(header.sectionViewportPosition(first), 0);
    EXPECT_EQ(down ? grid.TopRow() : grid.LeftColumn(), first);

    const int row = view.rowAt(0);
    const int column = view.columnAt(0);
    EXPECT_EQ(down ? row : column, first);
    const QRect shown = view.visualRect(view.model()->index(row, column)).intersected(view.viewport()->rect());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, shown.center());
    EXPECT_EQ(grid.CurCell().Row(), row);
    EXPECT_EQ(grid.CurCell().Column(), column);

    const auto rect = grid.CellRect(row, column);
    ASSERT_TRUE(rect.has_value());
    const QPointF corner = view.PixelsToGrid(QPointF(view.visualRect(view.model()->index(row, column)).topLeft()));
    EXPECT_NEAR(rect->left, corner.x(), 1);
    EXPECT_NEAR(rect->top, corner.y() + grid.HeadingsHeight(), 1);
    grid.CurCell().BeginEdit();
    QApplication::processEvents();
    QWidget* editor = view.indexWidget(view.model()->index(row, column));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->geometry().topLeft(), QPoint(0, 0));
  };
  scrolledToTheEnd(true);
  scrolledToTheEnd(false);
}

// A grid scrolled past where the view's range now ends: the grid moves its
// top row and left column back to the end of the range, so the view shows
// no blank space of a whole row or column past the last one while others
// are hidden above or to the left, and a click on the last row shown lands
// on it.
struct PastTheRange {
  const char* name;
  std::function<void(DataGrid&, GridView&)> change;
};

TEST(GridViewScrollEnd, ScrolledPastTheRangeTheGridMovesBackSoTheViewIsFilled) {
  const PastTheRange cases[] = {
      {"scrolled from code", [](DataGrid& grid, GridView&) {
         grid.LetTopRow(18);
         grid.LetLeftColumn(5);
       }},
      {"scrolled from code while hidden, then shown", [](DataGrid& grid, GridView& view) {
         view.hide();
         grid.LetTopRow(18);
         grid.LetLeftColumn(5);
         EXPECT_EQ(grid.TopRow(), 18) << "a hidden view keeps the grid's place";
         view.show();
       }},
      {"scrolled to the end, then given more room", [](DataGrid& grid, GridView&) {
         grid.LetTopRow(19);
         grid.LetLeftColumn(5);
         grid.LetWidth(grid.Width() + 2 * 1200);
         grid.LetHeight(grid.Height() + 5 * 255);
       }},
      {"scrolled to the end, then rows removed", [](DataGrid& grid, GridView&) {
         grid.LetTopRow(19);
         grid.LetRowCount(10);
       }},
  };
  for (const PastTheRange& c : cases) {
    SCOPED_TRACE(c.name);
    DataGrid grid("dtbEntryTable", 20, 6);
    grid.LetWidth(30 + 3 * 1200 + 480 + 255);
    grid.LetHeight(30 + 255 + 6 * 255 + 100 + 255);
    GridView view(grid);
    view.show();
    QApplication::processEvents();
    c.change(grid, view);
    QApplication::processEvents();
    for (const bool down : {true, false}) {
      SCOPED_TRACE(down ? "rows" : "columns");
      const QHeaderView& header = down ? *view.verticalHeader() : *view.horizontalHeader();
      const QScrollBar& bar = down ? *view.verticalScrollBar() : *view.horizontalScrollBar();
      const int first = down ? grid.TopRow() : grid.LeftColumn();
      EXPECT_EQ(first, bar.value());
      EXPECT_EQ(first, down ? view.rowAt(0) : view.columnAt(0));
      EXPECT_EQ(header.sectionViewportPosition(first), 0);
      if (first == 0) continue;
      const int last = header.count() - 1;
      const int blank = (down ? view.viewport()->height() : view.viewport()->width()) -
                        (header.sectionViewportPosition(last) + header.sectionSize(last));
      EXPECT_GE(blank, 0) << "the last one is cut";
      EXPECT_LT(blank, header.sectionSize(first - 1)) << "the one before the first would fit";
    }
    const int last = grid.RowCount() - 1;
    const QRect shown = view.visualRect(view.model()->index(last, grid.LeftColumn()));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, shown.center());
    EXPECT_EQ(grid.CurCell().Row(), last);
    EXPECT_EQ(grid.CurCell().Column(), grid.LeftColumn());
  }
}

// The style keeps a picture of each heading section it draws, keyed by the
// palette the section is drawn with. Headings repainted, also after their
// colours were set again to the same values (as every Calculate does), and
// those of a table made anew draw from the pictures kept the first time:
// the heap does not grow with each repaint (it grew by a picture per
// section, some 20 KB, until the style's cache was full at 10 MB).
TEST(GridViewHeadings, RepaintedTheyKeepNoNewPictures) {
  DataGrid grid("dtbViewEdit", 3, 6);
  grid.LetWidth(30 + 6 * 1200);
  grid.LetHeight(900 + 30 + 3 * 255);
  grid.LetHeadingsHeight(900);
  grid.LetRowHeadingsVisible(true);
  GridView view(grid);
  view.show();
  const auto repaint = [&](int times) {
    for (int i = 0; i < times; ++i) {
      grid.LetHeadingsBackColor(RGBColor(212, 208, 200));
      grid.LetHeadingsForeColor(RGBColor(0, 0, 96));
      grid.LetRowHeadingsBackColor(RGBColor(212, 208, 200));
      (void)view.horizontalHeader()->grab();
      (void)view.verticalHeader()->grab();
    }
  };
  repaint(3);  // the pictures of the first paints
  const double before = test::HeapBytesInUse();
  repaint(40);
  EXPECT_LT(test::HeapBytesInUse() - before, 64 * 1024);

  // Nor does a table of the same colours made anew (a window shown again),
  // beyond the little each new window leaves with Qt.
  const double beforeNew = test::HeapBytesInUse();
  for (int i = 0; i < 40; ++i) {
    GridView again(grid);
    again.show();
    (void)again.horizontalHeader()->grab();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_LT(test::HeapBytesInUse() - beforeNew, 256 * 1024);
}

// A view destroyed while its cell editor has the focus: the base classes'
// destructors take the focus from the editor, and none of that reaches the
// grid through the view, which is gone by then.
TEST(GridViewDestroyed, ItsEditorLosingTheFocusSendsTheGridNothing) {
  DataGrid grid("dtbEntryTable", 3, 2);
  test::GridRecorder recorder{grid};
  QWidget window;
  auto* view = new GridView(grid, &window);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(test::WaitUntilActive(window));
  view->setFocus();
  grid.CurCell().BeginEdit();
  QApplication::processEvents();
  QWidget* editor = view->indexWidget(view->model()->index(0, 0));
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->hasFocus());
  recorder.log.clear();
  delete view;
  EXPECT_EQ(recorder.log, std::vector<std::string>{});
}

TEST(GridPopupListWindow, ReturnsThePresetChosenInTheWindow) {
  GridQtServices services;
  ScriptedModalRunner runner;
  SetPanelPause([](const StatusBarPanel&, int32_t) {});
  const std::vector<PopupListItem> presets = {{"3.00", "Final"}, {"5.00", "Contract"}, {"8.00", "Preliminary"}};
  QSize shownSize;
  runner.Then([&](QDialog& dialog) {
    auto& window = dynamic_cast<frmMVControlsPopupList&>(dialog);
    shownSize = window.size();
    QTest::keyClick(&window.List(), Qt::Key_Down);
    window.PanelButton(2)->click();
  });
  runner.Then([](QDialog& dialog) {
    auto& window = dynamic_cast<frmMVControlsPopupList&>(dialog);
    QTest::keyClick(&window.List(), Qt::Key_Down);
    QTest::keyClick(&window.List(), Qt::Key_Escape);
  });
  EXPECT_EQ(ShowPopupList(presets), "5.00");
  EXPECT_EQ(shownSize, QSize(3495 / 15, (3 * 255 + 30 + 75 + 375 + 210) / 15));
  EXPECT_EQ(ShowPopupList(presets), "");
  EXPECT_EQ(runner.shown.size(), 2u);
  SetPanelPause(nullptr);
}

}  // namespace
}  // namespace varnel
