// The number cells of the mode windows' and the engine window's tables, as
// each table declares them: a key typed into one goes through the numeric
// key filter whatever keys came before it (Escape or Ctrl+C on the closed
// cell), and a changed edit of one is judged whole when it ends. The cell
// editor selects with Shift as a text field does; in the engine curves
// Delete edits the text of an open editor and removes the point of a closed
// cell.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dataobjects/clsMVUnits.h"
#include "graphs/RecordingSurface.h"
#include "model/clsMVHull.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVResistance.h"
#include "model/clsMVSpeedPerformance.h"
#include "graphs/GraphState.h"
#include "core/UserMessages.h"
#include "platform/DataGrid.h"
#include "platform/DataGridClipboard.h"
#include "shell/GraphBlend.h"
#include "support/qt/ScopedUserLocale.h"
#include "ui/CargoShip.h"
#include "ui/EngineEditor.h"
#include "ui/ModeResistanceFixture.h"
#include "ui/PreciseEngine.h"
#include "ui/PreciseEngineWindow.h"
#include "ui/entry/EntryKind.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/NumberCellEdits.h"
#include "ui/frmModePropulsion.h"

namespace varnel {
namespace {

using test::Opening;
using test::PriorKey;

constexpr int32_t kValue = kEntryValueColumn;
constexpr int32_t kAppendageDrag = 15;  // the resistance results' column

struct ResistanceWindow : test::ModeResistanceFixture {
  ResistanceWindow() {
    test::SetCargoShip(life.Objects());
    life.Objects().speedPerformance->LetCount(4);
    window->Rebuild();
  }
};

// The propulsion mode window with two speeds and the interaction
// coefficients typed, its results table in edit mode.
struct PropulsionWindow {
  PropulsionWindow() {
    SetGlobalConstants();
    SetGridScreenMetrics(GridScreenMetrics{});
    SetGraphBlendSleeper([](int32_t) {});
    life.CreateNewProject();
    life.SetCurrentMode(1);
    ProjectObjects& o = life.Objects();
    o.speedPerformance->LetCount(2);
    for (int16_t i = 0; i < 2; ++i) o.speedPerformance->LetSpeed(10 + 2 * i, i, 0);
    o.propulsion->LetPropulsionInteractionEnabled(1);
    o.propulsion->LetPropulsionInteractionTechnique(3);
    o.resistance->LetMarginDragPercentage(4.5);
    o.propulsion->LetPropulsorCountPerHull(1);
    o.propeller->LetDiameter(2.5);
    window = MakeModePropulsionWindow(life, &graphs);
    window->Widget().resize(1280, 800);
    window->Rebuild();
    window->blnViewEditModeEnabled = true;
    window->SetViewEditColumns();
  }
  ~PropulsionWindow() {
    window.reset();
    SetGraphBlendSleeper(nullptr);
  }
  test::ThemeLoaded theme;
  test::ScopedTestServices services;
  ProjectLifeCycle life;
  GraphState graphs;
  std::unique_ptr<IModePropulsionWindow> window;
};

// Under en_US and de_DE, in each entry table: Escape or Ctrl+C on a closed
// number cell, then the editor opened by F2 or a double click, Home, Right,
// a letter, and Tab or a click on another cell. The letter never reaches the
// cell, and the value stored stays: no box, and the table filled again shows
// what it showed.
TEST(NumberCellEdit, ALetterAfterAKeyThatOpenedNoEditorIsDroppedInEveryEntryTable) {
  struct Sequence {
    PriorKey prior;
    Opening opening;
    bool endByTab;
  };
  const Sequence sequences[] = {{PriorKey::Escape, Opening::F2, true},
                                {PriorKey::CtrlC, Opening::DoubleClick, false},
                                {PriorKey::Escape, Opening::DoubleClick, false},
                                {PriorKey::CtrlC, Opening::F2, true}};
  for (const char* localeName : {"en_US", "de_DE"}) {
    PropulsionWindow f;  // its entry table shows all six kinds
    test::ScopedUserLocale locale{localeName};  // after the theme, which starts from "."
    DataGrid& grid = f.window->EntryGrid();
    for (int32_t kind = kEntryCondition; kind <= kEntryPropulsor; ++kind) {
      for (const Sequence& s : sequences) {
        SCOPED_TRACE(std::string(localeName) + ", entry kind " + std::to_string(kind) + ", " +
                     (s.prior == PriorKey::Escape ? "Escape" : "Ctrl+C") + ", " +
                     (s.opening == Opening::F2 ? "F2" : "a double click") + ", " +
                     (s.endByTab ? "Tab" : "a click"));
        f.window->FillDataEntryTables(kind);
        const auto [row, other] = test::NumberCellAndAnother(grid, kValue);
        ASSERT_GE(row, 0) << "no number cell to type into";
        const std::string shown = grid.Cell(row, kValue).Text();
        f.services.messages.warnings.clear();
        ASSERT_NO_FATAL_FAILURE(test::TypeLetterAfterPriorKey(grid, row, kValue, s.prior, s.opening));
        if (s.endByTab)
          grid.UserKeyDown(kVkTab, 0);
        else
          test::ClickCellAt(grid, other, kValue);
        EXPECT_FALSE(grid.CurCell().Editing());
        EXPECT_TRUE(f.services.messages.warnings.empty()) << f.services.messages.warnings.front().message;
        EXPECT_TRUE(f.services.errors.errors.empty());
        f.window->FillDataEntryTables(kind);
        EXPECT_EQ(grid.Cell(row, kValue).Text(), shown) << "the value stored changed";
      }
    }
  }
}

// `text` typed into (row, column) and Return.
void TypeAndReturn(DataGrid& grid, int32_t row, int32_t column, const std::string& text) {
  grid.CurCell().LetRow(row);
  grid.CurCell().LetColumn(column);
  for (const char key : text) grid.UserKeyPress(static_cast<int16_t>(key));
  grid.UserKeyPress(kAsciiEnter);
}

// One row per table with number cells (the entry tables above): after
// Escape on a closed number cell, F2, Home, Right and a letter, which the
// filter drops, Delete takes a character and a click on another cell ends
// the edit, which is stored whole or refused. A table that does not
// declare its number cells lets the letter in.
TEST(NumberCellEdit, EveryTableOfTheModeAndEngineWindowsDeclaresItsNumberCells) {
  struct Row {
    const char* table;
    int32_t row, column, otherRow, otherColumn;
  };
  const auto run = [](DataGrid& grid, const Row& r, const test::ScopedTestServices& services) {
    SCOPED_TRACE(r.table);
    ASSERT_NO_FATAL_FAILURE(test::TypeLetterAfterPriorKey(grid, r.row, r.column, PriorKey::Escape, Opening::F2));
    test::ExpectDeleteEndedByAClickStoredWholeOrRefused(grid, r.row, r.column, r.otherRow, r.otherColumn, services);
  };
  {
    ResistanceWindow f;
    DataGrid& params = f.window->ParamsGrid();
    const auto [row, other] = test::NumberCellAndAnother(params, 2);
    ASSERT_GE(row, 0);
    run(params, {"resistance parameters", row, 2, other, 2}, f.services);
  }
  {
    ResistanceWindow f;
    f.life.Objects().units->LetForceFormat("0.00");
    f.life.Objects().resistance->LetAppendageDragEnabled(3);
    f.window->blnViewEditModeEnabled = true;
    f.window->SetViewEditColumns();
    DataGrid& results = f.window->ResultsGrid();
    TypeAndReturn(results, 1, kAppendageDrag, "12.5");
    f.services.messages.warnings.clear();
    run(results, {"resistance results", 1, kAppendageDrag, 2, kAppendageDrag}, f.services);
  }
  {
    PropulsionWindow f;
    DataGrid& params = f.window->ParamsGrid();
    const auto [row, other] = test::NumberCellAndAnother(params, 2);
    ASSERT_GE(row, 0);
    run(params, {"propulsion parameters", row, 2, other, 2}, f.services);
  }
  {
    PropulsionWindow f;
    DataGrid& results = f.window->ResultsGrid();
    TypeAndReturn(results, 1, 5, "0.31");  // the wake fraction
    f.services.messages.warnings.clear();
    run(results, {"propulsion results", 1, 5, 0, 5}, f.services);
  }
  {
    test::PreciseEngineWindow w{"en_US"};
    run(w.editor.dtbEngineEntryTable, {"engine entry", 7, 1, 9, 1}, w.services);
  }
  {
    test::PreciseEngineWindow w{"de_DE"};
    run(w.editor.dtbMaxPowerCurveTable, {"max power curve", 1, 1, 0, 1}, w.services);
  }
  {
    test::PreciseEngineWindow w{"en_US"};
    run(w.editor.dtbDefinedLoadCurveTable, {"defined load curve", 1, 2, 0, 2}, w.services);
  }
}

// Edit > Hull, Max beam on WL "18.00": F2, End and Shift+Left three times
// select ".00", which Delete takes; F2, Home, Shift+Right select "1",
// which a typed "2" replaces; F2, End, Shift+Home select the whole, which
// "25" replaces. The selection shows the caret at the end it moved.
TEST(NumberCellEdit, ShiftWithTheArrowsHomeAndEndSelectsInTheCellEditor) {
  ResistanceWindow f;
  f.life.Objects().hull->LetBeamWLMax(18);
  f.window->FillDataEntryTables(kEntryHull);
  DataGrid& grid = f.window->EntryGrid();
  constexpr int32_t kRowBeam = 5;
  ASSERT_EQ(grid.Cell(kRowBeam, kValue).Text(), "18.00");
  struct Selection {
    std::vector<int32_t> keys;  // F2 first, the keys with Shift after the first
    const char* typed;          // "" Delete
    int32_t selStart, selLength;  // -1: the whole text
    bool caretAtStart;
    double stored;
  };
  const Selection selections[] = {
      {{kVkEnd, kVkLeft, kVkLeft, kVkLeft}, "", 2, 3, true, 18},
      {{kVkHome, kVkRight}, "2", 0, 1, false, 28},
      {{kVkEnd, kVkHome}, "25", 0, -1, true, 25},
  };
  for (const Selection& s : selections) {
    SCOPED_TRACE(std::string("then \"") + s.typed + "\"");
    grid.UserGotFocus();
    test::ClickCellAt(grid, kRowBeam, kValue);
    grid.UserKeyDown(kVkF2, 0);
    grid.UserKeyDown(s.keys.front(), 0);
    for (size_t i = 1; i < s.keys.size(); ++i) grid.UserKeyDown(s.keys[i], kShiftShift);
    EXPECT_EQ(grid.CurCell().SelStart(), s.selStart);
    EXPECT_EQ(grid.CurCell().SelLength(),
              s.selLength >= 0 ? s.selLength : static_cast<int32_t>(grid.CurCell().EditValue().size()));
    EXPECT_EQ(grid.CurCell().CaretAtSelStart(), s.caretAtStart);
    if (*s.typed == 0) grid.UserKeyDown(kVkDelete, 0);
    for (const char* key = s.typed; *key != 0; ++key) grid.UserKeyPress(static_cast<int16_t>(*key));
    grid.UserKeyPress(kAsciiEnter);
    EXPECT_FALSE(grid.CurCell().Editing());
    EXPECT_DOUBLE_EQ(f.life.Objects().hull->BeamWLMax(-1), s.stored);
  }
  EXPECT_TRUE(f.services.messages.warnings.empty());
}

// Engine data, max power curve, the second point's fuel rate "880.000": F2,
// Home, Delete takes the "8", and Return stores 80 with the point whole. On
// a closed cell Delete still removes the row's point.
TEST(NumberCellEdit, DeleteInAnOpenEditorOfTheEngineCurvesDeletesACharacter) {
  test::PreciseEngineWindow w{"en_US"};
  DataGrid& grid = w.editor.dtbMaxPowerCurveTable;
  ASSERT_EQ(grid.Cell(1, 2).Text(), "880.000");
  grid.UserGotFocus();
  test::ClickCellAt(grid, 1, 2);
  grid.UserKeyDown(kVkF2, 0);
  grid.UserKeyDown(kVkHome, 0);
  grid.UserKeyDown(kVkDelete, 0);
  ASSERT_TRUE(grid.CurCell().Editing()) << "Delete ended the edit";
  EXPECT_EQ(grid.CurCell().EditValue(), "80.000");
  EXPECT_EQ(grid.Cell(1, 0).Text(), "1600");
  grid.UserKeyPress(kAsciiEnter);
  grid.UserLostFocus();
  ASSERT_EQ(w.engine->MaxPowerCount(), 3);
  EXPECT_EQ(w.engine->MaxPowerRPM(1), 1600);
  EXPECT_DOUBLE_EQ(w.engine->MaxPowerFuelRate(1, -1), 80);
  EXPECT_DOUBLE_EQ(w.engine->MaxPowerPower(1, -1), test::kPreciseMaxPower[1].power);

  grid.UserGotFocus();
  test::ClickCellAt(grid, 1, 0);
  grid.UserKeyDown(kVkDelete, 0);
  grid.UserLostFocus();
  EXPECT_EQ(w.engine->MaxPowerCount(), 2);
  EXPECT_TRUE(w.services.messages.warnings.empty());
}

// Boxes that take the focus from `grid` while they are up, as a box on the
// screen does, recorded in `recorded`.
class FocusTakingBoxes final : public IUserMessages {
 public:
  FocusTakingBoxes(DataGrid& grid, IUserMessages& recorded) : grid_(grid), recorded_(recorded) {
    SetUserMessages(this);
  }
  ~FocusTakingBoxes() override { SetUserMessages(&recorded_); }
  FocusTakingBoxes(const FocusTakingBoxes&) = delete;
  FocusTakingBoxes& operator=(const FocusTakingBoxes&) = delete;
  void ShowWarningMessage(WarningKind kind, const std::string& message, const std::string& location, double speed,
                          int32_t helpContext) override {
    grid_.UserLostFocus();
    recorded_.ShowWarningMessage(kind, message, location, speed, helpContext);
    grid_.UserGotFocus();
  }
  MessageAnswer ShowMessage(const std::string& title, const std::string& text, MessageButtons buttons,
                            MessageIcon icon) override {
    grid_.UserLostFocus();
    const MessageAnswer answer = recorded_.ShowMessage(title, text, buttons, icon);
    grid_.UserGotFocus();
    return answer;
  }

 private:
  DataGrid& grid_;
  IUserMessages& recorded_;
};

// Engine data under de_DE, clipboard "abc": "900" typed into the empty RPM
// cell of row 5, Ctrl+V. The box refuses the paste; behind it the curve and
// the table stay as they were, after it the editor is open on "900", and
// Escape leaves the curve as it was.
TEST(NumberCellEdit, ABoxOfARefusedPasteLeavesTheEngineCurveAsItWas) {
  test::PreciseEngineWindow w{"de_DE"};
  DataGrid& grid = w.editor.dtbMaxPowerCurveTable;
  const FocusTakingBoxes boxes(grid, w.services.messages);
  const auto texts = [&grid] {
    std::vector<std::string> all;
    for (int32_t r = 0; r < grid.RowCount(); ++r)
      for (int32_t c = 0; c < 3; ++c) all.push_back(grid.Cell(r, c).Text());
    return all;
  };
  const std::vector<std::string> before = texts();
  grid.UserGotFocus();
  test::ClickCellAt(grid, 4, 0);
  for (const char key : std::string("900")) grid.UserKeyPress(static_cast<int16_t>(key));
  SetClipboardText("abc");
  grid.UserKeyPress(kAsciiCtrlV);
  ASSERT_EQ(w.services.messages.warnings.size(), 1u);
  EXPECT_EQ(w.engine->MaxPowerCount(), 3) << "a point was stored behind the box";
  ASSERT_TRUE(grid.CurCell().Editing()) << "the edit was ended behind the box";
  EXPECT_EQ(grid.CurCell().EditValue(), "900");
  grid.UserKeyPress(kAsciiEscape);
  EXPECT_EQ(texts(), before);
  grid.UserLostFocus();
  EXPECT_EQ(texts(), before);
  ASSERT_EQ(w.engine->MaxPowerCount(), 3);
  for (int16_t i = 0; i < 3; ++i) EXPECT_EQ(w.engine->MaxPowerRPM(i), test::kPreciseMaxPower[size_t(i)].rpm);
}

}  // namespace
}  // namespace varnel
