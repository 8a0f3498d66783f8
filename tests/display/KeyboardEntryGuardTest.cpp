// Every editable table of every window walked with the keys as a user walks
// it, through the X server: Down, Up, Tab and Shift+Tab never make a cell
// current that the entry guard refuses (a heading, caption, empty or greyed
// cell), and F2 with typing after a click on a caption changes no caption.
// Esc in the propeller sizing window first ends a cell edit, then cancels.
#include <QAction>
#include <QDialog>
#include <QPushButton>

#include <string>
#include <utility>
#include <vector>

#include "display/DisplayTestSupport.h"
#include "display/ModeWindowDisplayFixture.h"
#include "model/clsMVEngine.h"
#include "model/clsMVProject.h"
#include "model/clsMVPropeller.h"
#include "prediction/modMVPropellerSizingWindow.h"
#include "prediction/modMVReferenceSetup.h"
#include "ui/entry/ModeTableGuards.h"
#include "ui/entry/PropellerSizingWindow.h"
#include "ui/entry/ReferenceWindows.h"
#include "ui/frmMVEngine.h"
#include "ui/frmPropellerSizing.h"
#include "ui/qt/frmReference.h"

namespace varnel::test {
namespace {

using KeyboardEntryGuard = ModeWindowDisplayTest;

bool Refused(DataGrid& grid, int32_t row, int32_t column) {
  return grid.Cell(row, column).Locked() || ClickRefused(grid, row, column);
}

std::string CellText(int32_t row, int32_t column) {
  return "(" + std::to_string(row) + "," + std::to_string(column) + ")";
}

struct Walk {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  bool byRow;
};
const Walk kWalks[] = {{"Down", Qt::Key_Down, Qt::NoModifier, true},
                       {"Up", Qt::Key_Up, Qt::NoModifier, true},
                       {"Tab", Qt::Key_Tab, Qt::NoModifier, false},
                       {"Shift+Tab", Qt::Key_Tab, Qt::ShiftModifier, false}};

// Clicks the first cell the guard lets in, then walks the table with each
// key until the current cell stops moving; a failure names every refused
// cell a key made current. A table without such a cell is not walked.
testing::AssertionResult KeysKeepToEnterableCells(GridView& view, const std::string& table) {
  DataGrid& grid = view.Grid();
  std::vector<std::pair<int32_t, int32_t>> enterable;
  for (int32_t row = 0; row < grid.RowCount(); ++row)
    for (int32_t column = 0; column < grid.ColumnCount(); ++column)
      if (!grid.Column(column).Hidden() && !Refused(grid, row, column)) enterable.emplace_back(row, column);
  if (enterable.empty()) return testing::AssertionSuccess();
  if (testing::AssertionResult clicked = ClickCell(view, enterable[0].first, enterable[0].second); !clicked)
    return clicked;
  std::string refused;
  for (const Walk& walk : kWalks) {
    const int presses = walk.byRow ? grid.RowCount() : static_cast<int>(enterable.size()) + 1;
    for (int i = 0; i < presses; ++i) {
      const std::pair<int32_t, int32_t> before{grid.CurCell().Row(), grid.CurCell().Column()};
      if (testing::AssertionResult pressed = PressKey(walk.key, walk.modifiers); !pressed)
        return pressed << " (" << table << ", " << walk.name << ")";
      const std::pair<int32_t, int32_t> after{grid.CurCell().Row(), grid.CurCell().Column()};
      if (Refused(grid, after.first, after.second))
        refused += std::string(" ") + walk.name + CellText(after.first, after.second);
      if (after == before) break;  // the end of the table
    }
  }
  if (refused.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << table << ": the keys made refused cells current:" << refused;
}

// A click on a caption, then F2, select all, "0.5" and Return, as the user
// who wants to change the value beside it: no caption changes.
testing::AssertionResult CaptionsTakeNoTyping(GridView& view, const std::string& table) {
  DataGrid& grid = view.Grid();
  std::vector<std::pair<int32_t, std::string>> captions;
  for (int32_t row = 0; row < grid.RowCount(); ++row)
    if (Refused(grid, row, 0) && !grid.Cell(row, 0).Text().empty()) captions.emplace_back(row, grid.Cell(row, 0).Text());
  if (captions.empty()) return testing::AssertionSuccess();
  const int32_t row = captions[captions.size() / 2].first;
  testing::AssertionResult done = ClickCell(view, row, 0);
  if (done) done = PressKey(Qt::Key_F2);
  if (done) done = PressKey(Qt::Key_A, Qt::ControlModifier);
  if (done) done = TypeText(QStringLiteral("0.5"));
  if (!done) return done << " (" << table << ")";
  std::string changed;
  for (const auto& [captionRow, text] : captions)
    if (grid.Cell(captionRow, 0).Text() != text)
      changed += " \"" + text + "\" became \"" + grid.Cell(captionRow, 0).Text() + "\"";
  if (changed.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << table << ": typing after a click on " << CellText(row, 0) << changed;
}

testing::AssertionResult WalkAndType(GridView& view, const std::string& table) {
  if (testing::AssertionResult walked = KeysKeepToEnterableCells(view, table); !walked) return walked;
  return CaptionsTakeNoTyping(view, table);
}

// Every grid view of a modal window, walked; the window is then cancelled.
std::function<void(QWidget&)> WalkEveryTableThenCancel(const std::string& window, std::string& failures) {
  return [&failures, window](QWidget& box) {
    for (GridView* view : box.findChildren<GridView*>()) {
      if (!view->isVisible()) continue;
      const std::string name = window + "/" + view->objectName().toStdString();
      if (testing::AssertionResult result = WalkAndType(*view, name); !result) failures += std::string(result.message()) + "\n";
      SaveScreenShot(*box.window(), QString::fromStdString("KeyboardEntryGuard-" + window + ".png"));
    }
    static_cast<QDialog&>(box).reject();
  };
}

TEST_F(KeyboardEntryGuard, TheModeWindowsTablesKeepTheKeysOffRefusedCells) {
  ASSERT_TRUE(Open());
  std::string failures;
  for (const ModeWindowTable& table : EditableModeWindowTables(*window)) {
    SCOPED_TRACE(table.name);
    GridView* view = ShowModeWindowTable(*window, table);
    ASSERT_NE(view, nullptr);
    if (testing::AssertionResult result = WalkAndType(*view, table.name); !result) failures += std::string(result.message()) + "\n";
  }
  SaveScreenShot(*window, QStringLiteral("KeyboardEntryGuard-ModeWindows.png"));
  EXPECT_EQ(failures, "");
}

TEST_F(KeyboardEntryGuard, TheDialogsTablesKeepTheKeysOffRefusedCells) {
  ASSERT_TRUE(Open());
  // An engine with a max power curve of three points, so its tables have rows to walk.
  auto engine = std::make_shared<clsMVEngine>();
  const int16_t rpm[] = {1200, 1600, 2000};
  const double power[] = {700, 1100, 1500};
  engine->LetMaxPowerCount(3);
  for (int16_t point = 0; point < 3; ++point) {
    engine->LetMaxPowerRPM(point, rpm[point]);
    engine->LetMaxPowerPower(point, -1, power[point]);
  }
  struct Dialog {
    const char* name;
    std::function<void()> open;
  };
  const Dialog dialogs[] = {
      {"Units", [&] { window->mnuEditUnits->trigger(); }},
      {"Options", [&] { window->mnuToolsOptions->trigger(); }},
      {"CustomGraphOptions", [&] { window->mnuToolsGraphMultiple->trigger(); }},
      {"Engine", [&] { EditEngineCopy(std::make_shared<clsMVProject>(), engine, window.get()); }},
      {"PropellerSizing", [&] { ShowPropellerSizingWindow(life.Objects()); }},
      {"TaskEdit", [&] { window->mnuTaskListPopupEdit->trigger(); }},
      {"VerticalReference",
       [&] {
         VerticalReferenceWindow reference;
         reference.Load();
         SetupVCGReference(reference, life.Objects());
         QtEntryWindowPresenter().ShowVerticalReference(reference);
       }},
      {"AngleReference",
       [&] {
         AngleReferenceWindow reference;
         reference.Load();
         SetupShaftAngleReference(reference, life.Objects());
         QtEntryWindowPresenter().ShowAngleReference(reference);
       }},
  };
  std::string failures;
  for (const Dialog& dialog : dialogs) {
    SCOPED_TRACE(dialog.name);
    services.messages.answers = {MessageAnswer::No, MessageAnswer::No};  // questions on Cancel: keep nothing
    const ModalAction play(WalkEveryTableThenCancel(dialog.name, failures));
    dialog.open();
    ASSERT_TRUE(WaitUntil([&] { return play.Done() && QApplication::activeModalWidget() == nullptr; }))
        << "the window did not open, or did not close";
    EXPECT_FALSE(play.Forced());
  }
  EXPECT_EQ(failures, "");
}

// Esc in the sizing window's table: in an open cell editor it only ends the
// edit, the typed value dropped; the next Esc is Cancel (the window's sized
// values are not applied).
TEST_F(KeyboardEntryGuard, EscInThePropellerSizingWindowEndsAnEditThenCancels) {
  ASSERT_TRUE(Open());
  const double diameter = life.Objects().propeller->Diameter();
  bool editing = false, editEnded = false, closed = false;
  std::string before, after;
  {
    const ModalAction play([&](QWidget& box) {
      auto& form = dynamic_cast<frmPropellerSizing&>(box);
      GridView& table = form.Table();
      DataGrid& grid = table.Grid();
      int32_t row = -1;
      for (int32_t r = 0; r < grid.RowCount() && row < 0; ++r)
        if (!Refused(grid, r, PropellerSizingWindow::kColValue)) row = r;
      ASSERT_GE(row, 0) << "no value cell to type into";
      ASSERT_TRUE(ClickCell(table, row, PropellerSizingWindow::kColValue));
      before = grid.Cell(row, PropellerSizingWindow::kColValue).Text();
      ASSERT_TRUE(TypeText(QStringLiteral("7"), Qt::Key_unknown));
      editing = grid.CurCell().Editing();
      ASSERT_TRUE(PressKeyThroughServer(Qt::Key_Escape));
      editEnded = WaitUntil([&] { return !grid.CurCell().Editing(); }) && form.isVisible();
      after = grid.Cell(row, PropellerSizingWindow::kColValue).Text();
      ASSERT_TRUE(PressKeyThroughServer(Qt::Key_Escape));
      closed = WaitUntil([&] { return !form.isVisible(); });
    });
    ShowPropellerSizingWindow(life.Objects());
    ASSERT_TRUE(play.Done());
    EXPECT_FALSE(play.Forced());
  }
  EXPECT_TRUE(editing);
  EXPECT_TRUE(editEnded);
  EXPECT_EQ(after, before);
  EXPECT_TRUE(closed);
  EXPECT_DOUBLE_EQ(life.Objects().propeller->Diameter(), diameter);
}

}  // namespace
}  // namespace varnel::test
