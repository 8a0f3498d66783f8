// The program's scrolling tables on the real screen, each scrolled to its
// end with the mouse wheel and then given more room (or fewer rows): the
// table moves its top row back so it is filled, with no blank space below
// the last row while rows are hidden above, and a click on the last row
// shown lands on that row.
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>

#include <functional>
#include <ostream>
#include <string>

#include "display/DisplayTestSupport.h"
#include "display/ModeWindowDisplayFixture.h"
#include "platform/DataGridEvents.h"
#include "prediction/modMethodExpert.h"
#include "prediction/modParameterCheck.h"
#include "prediction/qt/frmMethodExpert.h"
#include "support/qt/GridClickOnScreen.h"
#include "ui/entry/KTKQDataWindow.h"
#include "ui/qt/frmKTKQData.h"

namespace varnel::test {
namespace {

// The table made roomier (or shorter) while it is scrolled to its end.
using GiveRoom = std::function<void()>;
using Check = std::function<void(GridView& view, const GiveRoom& giveRoom)>;

// The part of the view's rows below the last one.
int BlankBelowLastRow(const GridView& view) {
  const QHeaderView& rows = *view.verticalHeader();
  const int last = rows.count() - 1;
  return view.viewport()->height() - (rows.sectionViewportPosition(last) + rows.sectionSize(last));
}

void ExpectFilledOnceGivenRoom(GridView& view, const GiveRoom& giveRoom, const QString& name) {
  DataGrid& grid = view.Grid();
  const QScrollBar& bar = *view.verticalScrollBar();
  ASSERT_GT(bar.maximum(), 0) << "the table shows all its rows: nothing to scroll";
  const QPoint middle = view.viewport()->rect().center();
  ASSERT_TRUE(TurnWheel(*view.viewport(), middle, bar.maximum()));
  ASSERT_TRUE(WaitUntil([&] { return bar.value() == bar.maximum(); }));
  ASSERT_GT(grid.TopRow(), 0);

  giveRoom();
  // The layout the room brought, and the scrolling it set going, done.
  ASSERT_TRUE(HandleEverythingInFlight());
  const int top = grid.TopRow();
  EXPECT_EQ(view.rowAt(0), top) << "the grid's top row is not the one the view shows first";
  EXPECT_EQ(view.verticalHeader()->sectionViewportPosition(top), 0);
  const int blank = BlankBelowLastRow(view);
  EXPECT_GE(blank, 0) << "the last row is cut";
  if (top > 0) {
    EXPECT_LT(blank, view.rowHeight(top - 1))
        << blank << " pixels blank below the last row while row " << top - 1 << " is hidden above";
  }
  // After the checks: the grab lays the view out afresh.
  SaveWidgetShot(view, QStringLiteral("ScrolledEndGivenRoom-%1.png").arg(name));

  const int last = grid.RowCount() - 1;
  const QRect shown = view.visualRect(view.model()->index(last, view.columnAt(0)));
  testing::AssertionResult click = testing::AssertionSuccess();
  const GridClick clicked =
      RecordClick(grid, [&] { click = Click(*view.viewport(), QPoint(shown.left() + 4, shown.center().y())); });
  ASSERT_TRUE(click);
  EXPECT_EQ(clicked.area, GridArea::Cell);
  EXPECT_EQ(clicked.row, last) << "the view shows the last row at y " << shown.center().y();
}

class GridScrolledEndGivenRoom;

struct TableCase {
  const char* name;
  // Shows the table in its window, scrolls nothing, and runs the check on
  // it with the way the table is given room.
  std::function<void(GridScrolledEndGivenRoom&, const Check&)> run;
};

void PrintTo(const TableCase& c, std::ostream* out) { *out << c.name; }

class GridScrolledEndGivenRoom : public ModeWindowDisplayTest, public testing::WithParamInterface<TableCase> {
 public:
  IModeWindow& ModeWithResults(int16_t mode) {
    window->resize(1024, 684);
    window->mnuAnalysisCalculate->trigger();  // resistance results
    if (mode == 1) {
      window->mnuViewPropulsion->trigger();
      window->mnuAnalysisCalculate->trigger();
    }
    return mode == 1 ? Propulsion() : Resistance();
  }
  // The results table's size button clicked until it reads `caption`
  // ("-": the table enlarged, "+": small).
  void SizeResults(IModeWindow& mode, const char* caption) {
    auto* size = mode.Widget().findChild<QPushButton*>(QStringLiteral("cmdViewEditSize"));
    ASSERT_NE(size, nullptr);
    if (size->text() != QLatin1String(caption)) {
      ASSERT_TRUE(Click(*size, size->rect().center()));
    }
    ASSERT_EQ(size->text(), QLatin1String(caption));
  }
  // The task table, small under the enlarged results table, given the room
  // back as the results table is made small.
  void TaskTable(int16_t mode, const Check& check) {
    IModeWindow& shown = ModeWithResults(mode);
    ASSERT_NO_FATAL_FAILURE(SizeResults(shown, "-"));
    GridView* const view = ModeGrid(shown, "dtbTaskList");
    ASSERT_NE(view, nullptr);
    check(*view, [&] { SizeResults(shown, "+"); });
  }
  void ResultsTable(int16_t mode, const Check& check) {
    IModeWindow& shown = ModeWithResults(mode);
    ASSERT_NO_FATAL_FAILURE(SizeResults(shown, "+"));
    GridView* const view = ModeGrid(shown, "dtbViewEdit");
    ASSERT_NE(view, nullptr);
    check(*view, [&] { SizeResults(shown, "-"); });
  }
  void HullEntryTable(const Check& check) {
    window->resize(1024, 684);
    window->mnuEditHull->trigger();
    GridView* const view = ModeGrid(Resistance(), "dtbEntryTable");
    ASSERT_NE(view, nullptr);
    check(*view, [&] {
      window->resize(1600, 1100);
      ASSERT_TRUE(WaitUntil([&] { return window->size() == QSize(1600, 1100); }));
    });
  }
  // A window of its own: the check runs inside its modal loop.
  template <class Dialog>
  void InDialog(const std::function<GridView&(Dialog&)>& table, const std::function<void(DataGrid&)>& giveRoom,
                const std::function<void()>& show, const Check& check) {
    const ModalAction user([&](QWidget& box) {
      auto* dialog = qobject_cast<Dialog*>(&box);
      ASSERT_NE(dialog, nullptr);
      GridView& view = table(*dialog);
      check(view, [&] { giveRoom(view.Grid()); });
      dialog->reject();
    });
    show();
    EXPECT_TRUE(user.Done());
  }
  void MethodExpertList(const Check& check) {
    MethodExpertWindow expert(life.Objects(), kCheckModeResistance, 0);
    EvaluateHullMethods(expert);
    // The list made anew with fewer methods.
    InDialog<frmMethodExpert>([](frmMethodExpert& d) -> GridView& { return d.Methods(); },
                              [](DataGrid& list) { list.LetRowCount(list.RowCount() - 3); },
                              [&] { ShowMethodExpert(expert, window.get()); }, check);
  }
  void KTKQPoints(const Check& check) {
    KTKQDataWindow points;
    points.Load(life.Open().referencePropeller);
    // The table made anew with fewer rows.
    InDialog<frmKTKQData>([](frmKTKQData& d) -> GridView& { return d.PointsTable(); },
                          [](DataGrid& table) { table.LetRowCount(table.RowCount() - 5); },
                          [&] { ShowKTKQDataWindow(points, window.get()); }, check);
  }
};

TEST_P(GridScrolledEndGivenRoom, ShowsNoBlankSpaceBelowTheLastRow) {
  ASSERT_TRUE(Open());
  GetParam().run(*this, [&](GridView& view, const GiveRoom& giveRoom) {
    ExpectFilledOnceGivenRoom(view, giveRoom, QString::fromLatin1(GetParam().name));
  });
}

INSTANTIATE_TEST_SUITE_P(
    EveryScrollingTable, GridScrolledEndGivenRoom,
    testing::Values(
        TableCase{"ResistanceTaskTable", [](GridScrolledEndGivenRoom& t, const Check& c) { t.TaskTable(0, c); }},
        TableCase{"PropulsionTaskTable", [](GridScrolledEndGivenRoom& t, const Check& c) { t.TaskTable(1, c); }},
        TableCase{"ResistanceResultsTable",
                  [](GridScrolledEndGivenRoom& t, const Check& c) { t.ResultsTable(0, c); }},
        TableCase{"PropulsionResultsTable",
                  [](GridScrolledEndGivenRoom& t, const Check& c) { t.ResultsTable(1, c); }},
        TableCase{"HullEntryTable", [](GridScrolledEndGivenRoom& t, const Check& c) { t.HullEntryTable(c); }},
        TableCase{"MethodExpertList", [](GridScrolledEndGivenRoom& t, const Check& c) { t.MethodExpertList(c); }},
        TableCase{"KTKQPoints", [](GridScrolledEndGivenRoom& t, const Check& c) { t.KTKQPoints(c); }}),
    [](const testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varnel::test
