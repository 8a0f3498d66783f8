#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/VbError.h"
#include "platform/DataGrid.h"
#include "platform/DataGridClipboard.h"
#include "GridTestRecorder.h"

namespace varnel {
namespace {

using test::GridRecorder;
using test::TypeText;
using Log = std::vector<std::string>;

// A 3 x 3 grid whose cells read "r,c", current cell (1, 1).
struct GridFixture : ::testing::Test {
  DataGrid grid{"dtbTest", 3, 3};
  GridRecorder recorder{grid};

  void SetUp() override {
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) grid.Cell(r, c).LetText(GridRecorder::Pos(r, c));
    grid.CurCell().LetRow(1);
    grid.CurCell().LetColumn(1);
    recorder.log.clear();
  }

  // The middle of a cell, as the mouse notifications give it.
  static float X(int column) { return static_cast<float>(column * 1200 + 600); }
  static float Y(int row) { return static_cast<float>(255 + row * 255 + 127); }
};

using GridEditing = GridFixture;

TEST_F(GridEditing, TypedTextIsCommittedByEnterInOrder) {
  TypeText(grid, "42\r");
  EXPECT_EQ(recorder.log, (Log{"KeyPress 52", "EditKeyPress 52", "EditKeyPress 50", "EditKeyPress 13",
                               "EndEdit 1,1 \"42\"", "CellChange 1,1 \"42\""}));
  EXPECT_EQ(grid.Cell(1, 1).Text(), "42");
  EXPECT_FALSE(grid.CurCell().Editing());
  EXPECT_EQ(grid.CurCell().EditValue(), "");
}

TEST_F(GridEditing, TheEndOfEditHandlerDecidesWhatTheCellKeeps) {
  struct Case {
    const char* name;
    std::function<void(DataGrid&, bool&)> handler;
    const char* typed;
    const char* text;
    bool cellChange;
  };
  const Case cases[] = {
      {"as typed", [](DataGrid&, bool&) {}, "42", "42", true},
      {"edit value replaced", [](DataGrid& g, bool&) { g.CurCell().LetEditValue("0"); }, ".", "0", true},
      {"cell rewritten", [](DataGrid& g, bool&) { g.Cell(1, 1).LetText("42.00"); }, "42", "42.00", true},
      {"cancelled", [](DataGrid&, bool& cancel) { cancel = true; }, "42", "1,1", false},
      {"same text again", [](DataGrid&, bool&) {}, "1,1", "1,1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid.Cell(1, 1).LetText("1,1");
    std::string cellDuringEndEdit;
    recorder.onEndEdit = [&](bool& cancel) {
      cellDuringEndEdit = grid.Cell(1, 1).Text();
      c.handler(grid, cancel);
    };
    recorder.log.clear();
    TypeText(grid, c.typed);
    grid.CurCell().EndEdit();
    EXPECT_EQ(cellDuringEndEdit, c.typed);  // the cell shows the new text while the handler runs
    EXPECT_EQ(grid.Cell(1, 1).Text(), c.text);
    EXPECT_EQ(recorder.log.back().rfind("CellChange", 0) == 0, c.cellChange);
  }
}

TEST_F(GridEditing, MovingCommitsTheEditBeforeTheCurrentCellChanges) {
  TypeText(grid, "7");
  recorder.log.clear();
  grid.UserKeyDown(kVkTab);
  EXPECT_EQ(recorder.log, (Log{"EndEdit 1,1 \"7\"", "CellChange 1,1 \"7\"", "CurrentCellChange 1,1 -> 1,2"}));
  recorder.log.clear();
  grid.UserKeyDown(kVkTab);  // on to the next row
  grid.UserKeyDown(kVkTab, kShiftShift);
  EXPECT_EQ(recorder.log, (Log{"CurrentCellChange 1,2 -> 2,0", "CurrentCellChange 2,0 -> 1,2"}));
}

TEST_F(GridEditing, EscapeClosesTheEditorWithoutCommitting) {
  TypeText(grid, "9\x1b");
  EXPECT_EQ(recorder.log, (Log{"KeyPress 57", "EditKeyPress 57", "EditKeyPress 27"}));
  EXPECT_EQ(grid.Cell(1, 1).Text(), "1,1");
  EXPECT_FALSE(grid.CurCell().Editing());
}

TEST_F(GridEditing, LockedCellsAndReadOnlyColumnsTakeNoTyping) {
  for (const bool lockCell : {true, false}) {
    SCOPED_TRACE(lockCell ? "locked cell" : "read-only column");
    grid.Cell(1, 1).LetLocked(lockCell);
    grid.Column(1).LetEditState(lockCell ? kEditStateDefault : kEditStateReadOnly);
    recorder.log.clear();
    TypeText(grid, "3");
    grid.CurCell().BeginEdit();
    EXPECT_EQ(recorder.log, (Log{"KeyPress 51"}));
    EXPECT_FALSE(grid.CurCell().Editing());
    EXPECT_EQ(grid.Cell(1, 1).Text(), "1,1");
  }
}

TEST_F(GridEditing, KeyHandlersChangeOrDropTheKey) {
  recorder.onEditKeyPress = [](int16_t& key) {
    if (key == 'E') key = 'e';
    if (key == 'x') key = 0;
  };
  TypeText(grid, "1xE2");
  EXPECT_EQ(grid.CurCell().EditValue(), "1e2");
  EXPECT_EQ(grid.CurCell().SelStart(), 3);
}

TEST_F(GridEditing, KeyDownComesFirstAndCanDropTheKey) {
  DataGridCallbacks handler;
  std::vector<int32_t> seen;
  handler.onKeyDown = [&](DataGrid&, int32_t& key, int16_t) {
    seen.push_back(key);
    if (key == kVkDown) key = 0;
  };
  grid.AddEvents(&handler);
  grid.UserKeyDown(kVkDown);  // dropped: the cell stays
  EXPECT_EQ(grid.CurCell().Row(), 1);
  grid.UserKeyDown(kVkTab);
  EXPECT_EQ(grid.CurCell().Column(), 2);
  grid.RemoveEvents(&handler);
  EXPECT_EQ(seen, (std::vector<int32_t>{kVkDown, kVkTab}));
}

TEST_F(GridEditing, TheEditorReplacesTheSelectionAndMovesItsCaret) {
  TypeText(grid, "abc");
  grid.UserKeyDown(kVkLeft);
  grid.UserKeyPress(8);  // Backspace: "ac"
  grid.UserKeyDown(kVkHome);
  TypeText(grid, "-");
  EXPECT_EQ(grid.CurCell().EditValue(), "-ac");
  grid.UserSetSelection(1, 2);
  TypeText(grid, "Z");
  EXPECT_EQ(grid.CurCell().EditValue(), "-Z");
  grid.UserKeyDown(kVkHome);
  grid.UserKeyDown(kVkDelete);
  EXPECT_EQ(grid.CurCell().EditValue(), "Z");
  grid.CurCell().LetEditValue("12345");
  EXPECT_EQ(grid.CurCell().SelStart(), 5);
  grid.CurCell().LetSelStart(99);
  EXPECT_EQ(grid.CurCell().SelStart(), 5);
  // Half of a surrogate pair is no character: the text stays valid UTF-8.
  grid.UserKeyPress(static_cast<int16_t>(0xD83D));
  grid.UserKeyPress(static_cast<int16_t>(0x00E9));
  EXPECT_EQ(grid.CurCell().EditValue(), "12345\xC3\xA9");
}

// Ctrl+X copies the editor's selection and removes it as Backspace does;
// with nothing selected, or outside an edit, it changes nothing.
TEST_F(GridEditing, CtrlXCutsTheEditorsSelectionOnly) {
  SetClipboardText("kept");
  grid.UserKeyPress(kAsciiCtrlX);
  EXPECT_FALSE(grid.CurCell().Editing());
  EXPECT_EQ(grid.Cell(1, 1).Text(), "1,1");
  EXPECT_EQ(ClipboardText(), "kept");
  TypeText(grid, "12345");
  grid.UserKeyPress(kAsciiCtrlX);
  EXPECT_EQ(grid.CurCell().EditValue(), "12345");
  EXPECT_EQ(ClipboardText(), "kept");
  grid.UserSetSelection(1, 2);
  grid.UserKeyPress(kAsciiCtrlX);
  EXPECT_EQ(grid.CurCell().EditValue(), "145");
  EXPECT_EQ(grid.CurCell().SelStart(), 1);
  EXPECT_EQ(ClipboardText(), "23");
  TypeText(grid, "9\r");
  EXPECT_EQ(grid.Cell(1, 1).Text(), "1945");
}

TEST_F(GridEditing, AKeyStrokePostedDuringAKeyPressArrivesAfterIt) {
  DataGridCurrentCell current = grid.CurCell();
  int32_t columnWhenPosted = -1;
  recorder.onEditKeyPress = [&](int16_t& key) {
    if (key != 13) return;
    key = 0;
    grid.PostKeyDown(kVkTab);
    columnWhenPosted = current.Column();
  };
  TypeText(grid, "8\r");
  EXPECT_EQ(columnWhenPosted, 1);
  EXPECT_EQ(recorder.log, (Log{"KeyPress 56", "EditKeyPress 56", "EditKeyPress 13", "EndEdit 1,1 \"8\"",
                               "CellChange 1,1 \"8\"", "CurrentCellChange 1,1 -> 1,2"}));
}

TEST_F(GridEditing, FocusNotificationsComeOnceAndLeaveTheEditToTheHandler) {
  grid.UserGotFocus();
  grid.UserGotFocus();
  EXPECT_EQ(DataGrid::Focused(), &grid);
  TypeText(grid, "5");
  DataGrid other("dtbOther", 1, 1);
  grid.UserLostFocus();
  EXPECT_TRUE(grid.CurCell().Editing());  // the grid does not commit by itself
  other.UserGotFocus();
  EXPECT_EQ(DataGrid::Focused(), &other);

  recorder.onLostFocus = [&] { grid.CurCell().EndEdit(); };
  grid.UserGotFocus();
  grid.UserLostFocus();
  EXPECT_EQ(recorder.log, (Log{"GotFocus", "KeyPress 53", "EditKeyPress 53", "LostFocus", "GotFocus",
                               "LostFocus", "EndEdit 1,1 \"5\"", "CellChange 1,1 \"5\""}));
  EXPECT_EQ(DataGrid::Focused(), nullptr);
}

TEST_F(GridEditing, PasteIntoTheEditorTakesTheFirstLine) {
  SetClipboardText("1.5\t2\r\n3\t4");
  recorder.onPaste = [&](bool&) {
    const std::string text = ClipboardText();
    SetClipboardText(text.substr(0, text.find_first_of("\t\r")));
    grid.CurCell().BeginEdit();
  };
  grid.UserKeyPress(22);
  EXPECT_EQ(recorder.log, (Log{"KeyPress 22", "Paste", "AfterPaste"}));
  EXPECT_EQ(grid.CurCell().EditValue(), "1.5");
  EXPECT_EQ(ClipboardText(), "1.5");
  grid.CurCell().EndEdit();
  EXPECT_EQ(grid.Cell(1, 1).Text(), "1.5");
}

TEST_F(GridEditing, ACancelledPasteChangesNothing) {
  SetClipboardText("77");
  recorder.onPaste = [](bool& cancel) { cancel = true; };
  grid.UserPaste();
  TypeText(grid, "5");
  grid.UserKeyPress(22);
  EXPECT_EQ(recorder.log, (Log{"Paste", "KeyPress 53", "EditKeyPress 53", "EditKeyPress 22", "Paste"}));
  EXPECT_EQ(grid.CurCell().EditValue(), "5");
  EXPECT_EQ(grid.Cell(1, 1).Text(), "1,1");
}

TEST_F(GridEditing, ABlockPastesDownAndRightIntoUnlockedCells) {
  grid.CurCell().LetRow(0);
  grid.Cell(1, 1).LetLocked(true);
  recorder.log.clear();
  SetClipboardText("a\tb\tc\td\r\ne\tf\r\n\tg\r\n");
  grid.UserPaste();
  EXPECT_EQ(recorder.log, (Log{"Paste", "CellChange 0,1 \"a\"", "CellChange 0,2 \"b\"", "CellChange 1,2 \"f\"",
                               "CellChange 2,1 \"\"",
                               "CellChange 2,2 \"g\"", "AfterPaste"}));
  EXPECT_EQ(grid.Cell(1, 1).Text(), "1,1");
  EXPECT_EQ(grid.Cell(1, 2).Text(), "f");
}

TEST_F(GridEditing, AListChoiceShowsBeforeItsNotificationAndCancelPutsBackTheText) {
  grid.Cell(1, 1).LetChoiceList("Off\tCalc\tLock");
  grid.Cell(1, 1).LetText("Off");
  std::string shown;
  bool refuse = false;
  recorder.onListSelect = [&](bool& cancel) {
    shown = grid.Cell(1, 1).Text();
    cancel = refuse;
  };
  recorder.log.clear();
  grid.UserSelectListItem(1);
  EXPECT_EQ(shown, "Calc");
  EXPECT_EQ(recorder.log, (Log{"ListSelect 1 \"Calc\"", "CellChange 1,1 \"Calc\""}));

  refuse = true;
  recorder.log.clear();
  grid.UserSelectListItem(2);
  grid.UserSelectListItem(3);  // no such entry
  EXPECT_EQ(recorder.log, (Log{"ListSelect 2 \"Lock\""}));
  EXPECT_EQ(grid.Cell(1, 1).Text(), "Calc");
  EXPECT_EQ(grid.Cell(1, 1).Choices(), (std::vector<std::string>{"Off", "Calc", "Lock"}));
}

// A list cell takes only a choice from its list: F2 asks the view for the
// list (as F4 drops it), and neither F2, a typed letter nor an edit begun by
// code opens a text editor there. A "..." cell and a plain cell open theirs.
TEST_F(GridEditing, FTwoOnAListCellAsksForItsListAndNoKeyOpensAnEditorThere) {
  struct ListRequests final : DataGridObserver {
    void ListRequested() override { ++count; }
    int count = 0;
  };
  const struct {
    const char* choices;
    bool locked;
    int lists;
    bool editor;
  } cases[] = {
      {"Off\tCalc\tLock", false, 1, false},
      {"Off\tCalc\tLock", true, 0, false},
      {"...", false, 0, true},
      {"", false, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.choices + (c.locked ? "\", locked" : "\""));
    grid.Cell(1, 1).LetChoiceList(c.choices);
    grid.Cell(1, 1).LetLocked(c.locked);
    ListRequests requests;
    grid.AddObserver(&requests);
    grid.UserKeyDown(kVkF2);
    EXPECT_EQ(requests.count, c.lists);
    EXPECT_EQ(grid.CurCell().Editing(), c.editor);
    grid.CurCell().CancelEdit();
    for (const auto& open : {std::function<void()>([&] { grid.UserKeyPress('x'); }),
                             std::function<void()>([&] { grid.CurCell().BeginEdit(); })}) {
      open();
      EXPECT_EQ(grid.CurCell().Editing(), c.editor && !c.locked);
      grid.CurCell().CancelEdit();
    }
    grid.RemoveObserver(&requests);
    EXPECT_EQ(grid.Cell(1, 1).Text(), "1,1");
  }
}

TEST_F(GridEditing, ClicksCanBeRefusedBeforeTheyMoveTheCurrentCell) {
  bool refuse = true;
  recorder.onClick = [&](const GridClick&, bool& cancel) { cancel = refuse; };
  grid.UserMouseDown(kMouseLeft, 0, X(0), Y(2));
  refuse = false;
  grid.UserMouseDown(kMouseRight, 0, X(0), Y(2));
  grid.UserMouseDown(kMouseLeft, 0, X(2), 100);  // column heading
  grid.UserMouseDown(kMouseLeft, 0, X(0), Y(2));
  grid.UserMouseUp(kMouseLeft, 0, X(0), Y(2));
  EXPECT_EQ(recorder.log,
            (Log{"MouseDown 1", "Click 2,0 area 3", "MouseDown 2", "Click 2,0 area 3", "MouseDown 1",
                 "Click -1,2 area 1", "MouseDown 1", "Click 2,0 area 3", "CurrentCellChange 1,1 -> 2,0",
                 "MouseUp 1"}));
}

TEST_F(GridEditing, TheButtonOfAnEllipsisCellIsPressedByItsOwnArea) {
  grid.Cell(2, 1).LetChoiceList("...");
  TypeText(grid, "6");
  grid.UserMouseDown(kMouseLeft, 0, X(1), Y(2));          // the text part: only moves
  grid.UserMouseDown(kMouseLeft, 0, 2 * 1200 - 50, Y(2));  // the button
  EXPECT_EQ(recorder.log,
            (Log{"KeyPress 54", "EditKeyPress 54", "MouseDown 1", "Click 2,1 area 3", "EndEdit 1,1 \"6\"",
                 "CellChange 1,1 \"6\"", "CurrentCellChange 1,1 -> 2,1", "MouseDown 1", "Click 2,1 area 3",
                 "CellButtonClick 2,1"}));
}

TEST_F(GridEditing, ADoubleClickOpensTheEditorWithTheCaretAtTheEnd) {
  grid.UserDoubleClick(kMouseLeft, 0, X(1), Y(1));
  EXPECT_EQ(recorder.log, (Log{"DoubleClick 1,1"}));
  ASSERT_TRUE(grid.CurCell().Editing());
  EXPECT_EQ(grid.CurCell().SelStart(), 3);
  EXPECT_EQ(grid.CurCell().SelLength(), 0);
}

TEST_F(GridEditing, SettingThePositionRaisesTheNotificationOnlyWhenItMoves) {
  grid.CurCell().LetRow(1);
  grid.CurCell().LetColumn(0);
  grid.CurCell().LetColumn(0);
  EXPECT_EQ(recorder.log, (Log{"CurrentCellChange 1,1 -> 1,0"}));
  EXPECT_THROW(grid.CurCell().LetRow(3), VbError);
  EXPECT_THROW(grid.Cell(0, 3).Text(), VbError);
}

TEST_F(GridEditing, ShrinkingTheGridKeepsTheCurrentCellInsideIt) {
  TypeText(grid, "5");
  grid.LetRowCount(1);
  EXPECT_FALSE(grid.CurCell().Editing());
  EXPECT_EQ(grid.CurCell().Row(), 0);
  grid.LetNewCellsLocked(true);
  grid.LetRowCount(2);
  EXPECT_TRUE(grid.Cell(1, 0).Locked());
  EXPECT_FALSE(grid.Cell(0, 0).Locked());
  EXPECT_EQ(grid.Cell(1, 0).Text(), "");
}

}  // namespace
}  // namespace varnel
