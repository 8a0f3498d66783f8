// An edit whose text is refused: by the EndEdit handler (RefuseEdit), or,
// in a number cell, by the grid itself when the text is not a number as it
// stands. The cell shows its stored text again and nothing follows the
// edit; an edit ended by Return, Tab or an arrow key stays open with the
// typed text selected, any other end goes on with the editor closed.
#include <gtest/gtest.h>

#include <functional>

#include "core/modMVAllData.h"
#include "platform/DataGrid.h"
#include "platform/modMVKeyPress.h"
#include "support/TestServices.h"
#include "GridTestRecorder.h"

namespace varnel {
namespace {

struct Ending {
  const char* name;
  std::function<void(DataGrid&)> end;
  bool staysOpen;
};

const Ending kEndings[] = {
    {"Return", [](DataGrid& g) { g.UserKeyPress(kAsciiEnter); }, true},
    {"Tab", [](DataGrid& g) { g.UserKeyDown(kVkTab); }, true},
    {"Shift+Tab", [](DataGrid& g) { g.UserKeyDown(kVkTab, kShiftShift); }, true},
    {"Down", [](DataGrid& g) { g.UserKeyDown(kVkDown); }, true},
    {"Up", [](DataGrid& g) { g.UserKeyDown(kVkUp); }, true},
    {"focus loss", [](DataGrid& g) { g.UserLostFocus(); }, false},
    {"EndEdit from code", [](DataGrid& g) { g.CurCell().EndEdit(); }, false},
    // A command that reads the value: refused, it does not run.
    {"a command", [](DataGrid& g) { g.CurCell().EndEditOrStayOpen(); }, true},
    {"a move from code", [](DataGrid& g) { g.CurCell().LetRow(2); }, false},
};

// A 3 x 2 grid, the cursor on (1, 1), which shows "7".
struct RefusingGrid {
  RefusingGrid() {
    grid.AddEvents(&events);
    for (int32_t r = 0; r < 3; ++r) grid.Cell(r, 1).LetText(std::to_string(r + 6));
    grid.CurCell().LetRow(1);
    grid.CurCell().LetColumn(1);
    grid.UserGotFocus();
    events.onEndEdit = [this](DataGrid& g, int32_t, int32_t, bool&) {
      ++endEdits;
      if (refuse) g.CurCell().RefuseEdit();
    };
    events.onCellChange = [this](DataGrid&, int32_t, int32_t) { ++cellChanges; };
    // As the tables do: leaving the grid commits the edit.
    events.onLostFocus = [](DataGrid& g) { g.CurCell().EndEdit(); };
  }
  ~RefusingGrid() { grid.UserLostFocus(); }
  DataGrid grid{"dtbEntryTable", 3, 2};
  DataGridCallbacks events;
  bool refuse = true;
  int endEdits = 0;
  int cellChanges = 0;
};

void ExpectRefused(RefusingGrid& t, const Ending& ending, const char* typed) {
  DataGrid& grid = t.grid;
  EXPECT_EQ(grid.Cell(1, 1).Text(), "7") << "the cell shows the stored text";
  EXPECT_EQ(t.cellChanges, 0);
  EXPECT_EQ(grid.CurCell().Editing(), ending.staysOpen);
  if (ending.staysOpen) {
    EXPECT_EQ(grid.CurCell().Row(), 1) << "the cursor stays on the refused cell";
    EXPECT_EQ(grid.CurCell().Column(), 1);
    EXPECT_EQ(grid.CurCell().EditValue(), typed);
    EXPECT_EQ(grid.CurCell().SelStart(), 0);
    EXPECT_EQ(grid.CurCell().SelLength(), static_cast<int32_t>(std::string(typed).size()));
  }
}

TEST(RefusedEdit, TheHandlersRefusalKeepsTheStoredTextAndOnlyAKeyKeepsTheEditorOpen) {
  for (const Ending& ending : kEndings) {
    SCOPED_TRACE(ending.name);
    RefusingGrid t;
    test::TypeText(t.grid, "42");
    ending.end(t.grid);
    EXPECT_EQ(t.endEdits, 1);
    ExpectRefused(t, ending, "42");
    if (!ending.staysOpen) continue;
    // Corrected, the same key ends the edit as any other.
    t.refuse = false;
    test::TypeText(t.grid, "5");
    ending.end(t.grid);
    EXPECT_FALSE(t.grid.CurCell().Editing());
    EXPECT_EQ(t.grid.Cell(1, 1).Text(), "5");
    EXPECT_EQ(t.cellChanges, 1);
  }
}

TEST(RefusedEdit, ACancelOfTheHandlerStillClosesTheEditorWithTheStoredText) {
  RefusingGrid t;
  t.refuse = false;
  t.events.onEndEdit = [](DataGrid&, int32_t, int32_t, bool& cancel) { cancel = true; };
  test::TypeText(t.grid, "42");
  t.grid.UserKeyPress(kAsciiEnter);
  EXPECT_FALSE(t.grid.CurCell().Editing());
  EXPECT_EQ(t.grid.Cell(1, 1).Text(), "7");
}

// Under a decimal point and under a decimal comma: what a number cell's
// finished text stores, as typed or as the locale writes it, or nothing.
TEST(RefusedEdit, ATypedNumberReadsWholeOrNot) {
  struct Case {
    const char* decimal;
    const char* text;
    const char* stored;  // nullptr: refused
  };
  const Case cases[] = {
      {".", "12.5", "12.5"},           {".", "12,500", "12,500"},    {".", "1,234,567.5", "1,234,567.5"},
      {".", "12,5", nullptr},          {".", "1,5", nullptr},        {".", "12,50", nullptr},
      {".", "", ""},                   {".", ".", nullptr},              {".", "-", nullptr},
      {".", "1e", nullptr},            {".", "2.5e-3", "2.5e-3"},    {".", "-12", "-12"},
      {".", "-.5", "-.5"},             {".", "-,5", nullptr},        {".", "1.000,5", nullptr},
      {",", "12,5", "12,5"},           {",", "12.345", "12.345"},    {",", "1.234.567,5", "1.234.567,5"},
      {",", "7000.5", "7000,5"},       {",", "12,345.6", "12345,6"}, {",", "-.5", "-0,5"},
      {",", "-,5", "-,5"},             {",", "12.345.6", nullptr},   {",", "1.000.5", nullptr},
      {",", "1.23,5", nullptr},        {",", "0,", "0,"},            {",", ",", nullptr},
      {",", "1,5.", nullptr},          {",", "12,5e3", "12,5e3"},  {",", ".", nullptr},
      {".", " . ", nullptr},           {",", " ", " "},
      {".", "1e400", nullptr},        {",", "2e308", nullptr},      {",", "1,5e308", "1,5e308"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "\"" << c.text << "\" under \"" << c.decimal << "\"");
    NumberLocale locale;
    locale.decimalSeparator = c.decimal;
    locale.groupSeparator = std::string(c.decimal) == "," ? "." : ",";
    InitializeAllData("/opt/varnel/VarnelDesk", "VarnelDesk", locale);
    const std::optional<std::string> stored = TypedNumberText(c.text);
    if (c.stored == nullptr)
      EXPECT_FALSE(stored.has_value()) << *stored;
    else
      EXPECT_EQ(stored.value_or("(refused)"), c.stored);
  }
  InitializeAllData("/opt/varnel/VarnelDesk", "VarnelDesk", NumberLocale{});
}

// A number cell (its keys through the numeric filter) refuses a text that is
// not a number as it stands before any EndEdit, with a box that says why.
TEST(RefusedEdit, ANumberCellRefusesATextThatIsNoNumberAsItStands) {
  test::ScopedTestServices services;
  for (const Ending& ending : kEndings) {
    SCOPED_TRACE(ending.name);
    RefusingGrid t;
    t.refuse = false;
    t.events.onNumberCell = [](DataGrid&, int32_t, int32_t) { return true; };
    t.events.onEditKeyPress = [](DataGrid& g, int16_t& key) { FilterNumericKeyPress(&g, key); };
    services.messages.warnings.clear();
    test::TypeText(t.grid, "12,5");
    ASSERT_EQ(t.grid.CurCell().EditValue(), "12,5");
    ending.end(t.grid);  // the filter turns Return into a Tab
    EXPECT_EQ(t.endEdits, 0);
    ExpectRefused(t, ending, "12,5");
    ASSERT_EQ(services.messages.warnings.size(), 1u);
    EXPECT_EQ(services.messages.warnings[0].kind, WarningKind::DataError);
    EXPECT_NE(services.messages.warnings[0].message.find("\"12,5\" is not a number"), std::string::npos)
        << services.messages.warnings[0].message;
  }
}

// A box a handler raises while a paste is judged (a refusal) takes the
// focus from the grid: the grid keeps it, no handler reads or settles the
// table, and the editor stays open on the text typed, which Escape drops.
TEST(RefusedEdit, ABoxOfARefusedPasteLeavesTheEditorAsItWas) {
  // Declared before the grid: the grid's destructor still runs its handlers.
  int lostFocus = 0;
  RefusingGrid t;
  t.refuse = false;
  t.events.onLostFocus = [&](DataGrid& g) {
    ++lostFocus;
    g.CurCell().EndEdit();
  };
  t.events.onPaste = [](DataGrid& g, bool& cancel) {
    g.UserLostFocus();  // the box is shown
    g.UserGotFocus();   // and answered
    cancel = true;
  };
  test::TypeText(t.grid, "9");
  t.grid.UserKeyPress(kAsciiCtrlV);
  EXPECT_EQ(lostFocus, 0);
  EXPECT_EQ(t.endEdits, 0);
  ASSERT_TRUE(t.grid.CurCell().Editing());
  EXPECT_EQ(t.grid.CurCell().EditValue(), "9");
  t.grid.UserKeyPress(kAsciiEscape);
  EXPECT_EQ(t.grid.Cell(1, 1).Text(), "7");
  EXPECT_EQ(t.cellChanges, 0);
}

}  // namespace
}  // namespace varnel
