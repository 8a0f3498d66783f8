// An edit of a number cell is judged whole when it ends, however its text
// was changed (typed, pasted into an open editor, cut or deleted) and
// however it ended (Return, Tab, a click in another cell): the number of the
// whole text is stored, or the box says why nothing was stored and the
// stored value stays. Never the text's leading number. A number too large
// for a double reaches the cell and is refused the same way, never with the
// critical error window.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "graphs/RecordingSurface.h"
#include "model/clsMVHull.h"
#include "model/clsMVResistance.h"
#include "model/clsMVSpeedPerformance.h"
#include "dataobjects/clsMVUnits.h"
#include "dataobjects/clsMVWaterProperties.h"
#include "platform/DataGridClipboard.h"
#include "support/qt/ScopedUserLocale.h"
#include "ui/CargoShip.h"
#include "ui/EngineEditor.h"
#include "ui/ModeResistanceFixture.h"
#include "ui/PreciseEngine.h"
#include "ui/PreciseEngineWindow.h"
#include "ui/entry/EntryKind.h"
#include "ui/entry/NumberCellEdits.h"
#include "ui/entry/modEntryDataCondition.h"

namespace varnel {
namespace {

enum class Table { Entry, Results, EngineCurve };
enum class Opened { ByTyping, ByF2, ByDoubleClick };
enum class Change { None, Paste, Delete, Cut };
enum class Ending { Return, Tab, Click, ThePaste };

constexpr int32_t kLength = ConditionEntryTable::kRowLengthWL;
constexpr int32_t kDisplacement = ConditionEntryTable::kRowDisplacement;
constexpr int32_t kViscosity = ConditionEntryTable::kRowViscosity;
constexpr int32_t kAppendageDrag = 15;  // the results table's column
constexpr double kViscosityStored = 1.1892e-6;

struct Case {
  const char* locale;
  Table table;
  int32_t row;
  const char* typed;      // keys typed, before any change
  Opened opened;
  Change change;
  const char* clipboard;  // what Change::Paste pastes
  int32_t at;             // Delete: Home, Right `at` times, Delete; Cut: the selection's start
  int32_t length;         // Cut: the selection's length
  Ending ending;
  std::optional<double> stored;  // none: refused, the value stored before kept
};

const Case kCases[] = {
    // The entry table's paste ends the edit at once: the field takes the whole text.
    {"de_DE", Table::Entry, kDisplacement, "", Opened::ByDoubleClick, Change::Paste, "6500,5", 0, 0,
     Ending::ThePaste, 6500.5},
    {"de_DE", Table::Entry, kLength, "", Opened::ByF2, Change::Paste, "130,5", 0, 0, Ending::ThePaste, 130.5},
    {"fr_FR", Table::Entry, kDisplacement, "5579700", Opened::ByTyping, Change::Paste, "6500,5", 0, 0,
     Ending::ThePaste, 6500.5},
    {"de_DE", Table::Entry, kDisplacement, "7000,5", Opened::ByTyping, Change::None, "", 0, 0, Ending::Click,
     7000.5},
    // "1.18920e-6" without its "e".
    {"en_US", Table::Entry, kViscosity, "", Opened::ByF2, Change::Delete, "", 7, 0, Ending::Tab, std::nullopt},
    {"en_US", Table::Entry, kViscosity, "", Opened::ByF2, Change::Delete, "", 7, 0, Ending::Return, std::nullopt},
    {"en_US", Table::Entry, kViscosity, "", Opened::ByDoubleClick, Change::Delete, "", 7, 0, Ending::Click,
     std::nullopt},
    {"en_US", Table::Entry, kViscosity, "", Opened::ByF2, Change::Cut, "", 7, 1, Ending::Click, std::nullopt},
    {"en_US", Table::Entry, kLength, "", Opened::ByF2, Change::Delete, "", 0, 0, Ending::Tab, 20},
    {"de_DE", Table::Entry, kLength, "", Opened::ByF2, Change::Cut, "", 0, 1, Ending::Click, 20},
    // The results table's editor stays open after a paste: the field goes in
    // at the caret (the drag shown "12.50").
    {"en_US", Table::Results, 1, "", Opened::ByF2, Change::Paste, "1.5", 0, 0, Ending::Tab, std::nullopt},
    {"en_US", Table::Results, 1, "", Opened::ByDoubleClick, Change::Paste, "1.5", 0, 0, Ending::Click,
     std::nullopt},
    {"de_DE", Table::Results, 1, "", Opened::ByF2, Change::Paste, "5", 0, 0, Ending::Return, 12.505},
    {"en_US", Table::Results, 1, "", Opened::ByF2, Change::Delete, "", 0, 0, Ending::Click, 2.5},
    {"en_US", Table::Results, 1, "", Opened::ByF2, Change::Cut, "", 2, 1, Ending::Tab, 1250},
    {"en_US", Table::Results, 1, "3.5x", Opened::ByTyping, Change::None, "", 0, 0, Ending::Return, 3.5},
    // So does the engine curves' (power "4200.568"); there Delete removes the point.
    {"C", Table::EngineCurve, 1, "", Opened::ByF2, Change::Paste, "1.5", 0, 0, Ending::Tab, std::nullopt},
    {"C", Table::EngineCurve, 1, "", Opened::ByF2, Change::Paste, "1.5", 0, 0, Ending::Return, std::nullopt},
    {"de_DE", Table::EngineCurve, 1, "", Opened::ByDoubleClick, Change::Paste, "1,5", 0, 0, Ending::Click,
     std::nullopt},
    {"C", Table::EngineCurve, 1, "", Opened::ByF2, Change::Paste, "9", 0, 0, Ending::Click, 4200.5689},
    {"C", Table::EngineCurve, 1, "", Opened::ByF2, Change::Cut, "", 0, 5, Ending::Tab, 568},
};

std::string Describe(const Case& c) {
  const char* tables[] = {"entry", "results", "engine curve"};
  const char* openings[] = {"typing", "F2", "a double-click"};
  const char* changes[] = {"nothing more", "a paste", "Delete", "a cut"};
  const char* endings[] = {"Return", "Tab", "a click", "the paste"};
  return std::string(c.locale) + ", " + tables[int(c.table)] + " row " + std::to_string(c.row) + ", typed \"" +
         c.typed + "\", opened by " + openings[int(c.opened)] + ", changed by " + changes[int(c.change)] +
         ", ended by " + endings[int(c.ending)];
}

// Makes the edit of `c` on (c.row, column) the way a user makes it.
void Edit(DataGrid& grid, int32_t column, int32_t otherRow, const Case& c) {
  grid.UserGotFocus();
  test::ClickCellAt(grid, c.row, column, c.opened == Opened::ByDoubleClick);
  if (c.opened == Opened::ByF2) grid.UserKeyDown(kVkF2, 0);
  for (const char* key = c.typed; *key != 0; ++key) grid.UserKeyPress(static_cast<int16_t>(*key));
  switch (c.change) {
    case Change::None:
      break;
    case Change::Paste:
      SetClipboardText(c.clipboard);
      grid.UserKeyPress(kAsciiCtrlV);
      break;
    case Change::Delete:
      grid.UserKeyDown(kVkHome, 0);
      for (int32_t i = 0; i < c.at; ++i) grid.UserKeyDown(kVkRight, 0);
      grid.UserKeyDown(kVkDelete, 0);
      break;
    case Change::Cut:
      grid.UserSetSelection(c.at, c.length);
      grid.UserKeyPress(kAsciiCtrlX);
      break;
  }
  switch (c.ending) {
    case Ending::Return: grid.UserKeyPress(kAsciiEnter); break;
    case Ending::Tab: grid.UserKeyDown(kVkTab, 0); break;
    case Ending::Click: test::ClickCellAt(grid, otherRow, column, false); break;
    case Ending::ThePaste: break;
  }
}

// The edit's outcome: the value stored, or the box and the value from before,
// the editor left open on the text, whether a key or a click ended the edit.
void ExpectOutcome(const Case& c, DataGrid& grid, const test::ScopedTestServices& services, double before,
                   const std::function<double()>& stored) {
  EXPECT_TRUE(services.errors.errors.empty()) << services.errors.errors.front().location;
  if (c.stored) {
    EXPECT_DOUBLE_EQ(stored(), *c.stored);
    EXPECT_TRUE(services.messages.warnings.empty()) << services.messages.warnings.front().message;
    return;
  }
  EXPECT_TRUE(grid.CurCell().Editing()) << "the editor closed on the refused text";
  ASSERT_EQ(services.messages.warnings.size(), 1u);
  EXPECT_NE(services.messages.warnings[0].message.find("is not a number"), std::string::npos)
      << services.messages.warnings[0].message;
  EXPECT_DOUBLE_EQ(stored(), before) << "the stored value changed";
}

struct ResistanceWindow : test::ModeResistanceFixture {
  ResistanceWindow() {
    test::SetCargoShip(life.Objects());
    life.Objects().speedPerformance->LetCount(4);
    window->Rebuild();
  }
};

// The results table in edit mode, its appendage drag shown with two
// decimals, `typed` typed into row `row`.
void ShowResult(ResistanceWindow& f, int32_t row, const std::string& typed) {
  ProjectObjects& o = f.life.Objects();
  o.units->LetForceFormat("0.00");
  o.resistance->LetAppendageDragEnabled(3);
  f.window->blnViewEditModeEnabled = true;
  f.window->SetViewEditColumns();
  DataGrid& grid = f.window->ResultsGrid();
  grid.CurCell().LetRow(row);
  grid.CurCell().LetColumn(kAppendageDrag);
  for (const char key : typed) grid.UserKeyPress(static_cast<int16_t>(key));
  grid.UserKeyPress(kAsciiEnter);
  f.services.messages.warnings.clear();
}

void RunInModeWindow(const Case& c) {
  ResistanceWindow f;
  test::ScopedUserLocale locale{c.locale};  // after the theme, which starts from "."
  ProjectObjects& o = f.life.Objects();
  DataGrid* grid = nullptr;
  std::function<double()> stored;
  int32_t column = 1;
  if (c.table == Table::Entry) {
    o.hull->LetLengthWL(120, -1);
    o.hull->LetDisplacement(7000, -1);
    o.waterProperties->LetWaterDefinitionIndex(clsMVWaterProperties::kCustom);
    o.waterProperties->LetViscosity(kViscosityStored, -1);
    f.window->FillDataEntryTables(kEntryCondition);
    grid = &f.window->EntryGrid();
    stored = [&o, row = c.row] {
      return row == kLength ? o.hull->LengthWL(-1)
             : row == kDisplacement ? o.hull->Displacement(-1)
                                    : o.waterProperties->Viscosity(-1);
    };
  } else {
    grid = &f.window->ResultsGrid();
    column = kAppendageDrag;
    ShowResult(f, c.row, "12.5");
    stored = [&o, row = c.row] { return o.speedPerformance->DragAppendages(row, -1); };
  }
  const double before = stored();
  Edit(*grid, column, c.row == 2 ? 3 : 2, c);
  ExpectOutcome(c, *grid, f.services, before, stored);
}

void RunInEngineEditor(const Case& c) {
  test::PreciseEngineWindow window{c.locale};
  const std::shared_ptr<clsMVEngine>& engine = window.engine;
  DataGrid& grid = window.editor.dtbMaxPowerCurveTable;
  const double before = engine->MaxPowerPower(int16_t(c.row), -1);
  Edit(grid, 1, 0, c);
  // What the curve holds once the table is left, the edit given up.
  const auto stored = [&] {
    if (grid.CurCell().Editing()) grid.UserKeyPress(kAsciiEscape);
    grid.UserLostFocus();
    return engine->MaxPowerPower(int16_t(c.row), -1);
  };
  ExpectOutcome(c, grid, window.services, before, stored);
}

TEST(NumberEditEnd, TheWholeTextIsStoredOrRefusedHoweverItChangedAndEnded) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(Describe(c));
    if (c.table == Table::EngineCurve)
      RunInEngineEditor(c);
    else
      RunInModeWindow(c);
  }
}

// A number too large for a double, typed or pasted into an open editor,
// reaches the cell whole and is refused at the end of the edit: the box
// says so, the stored value stays and the editor stays open on the text,
// selected. No key is dropped and no critical error window comes.
TEST(NumberEditEnd, ANumberBeyondTheRangeOfADoubleIsRefusedWithTheBox) {
  struct TooLarge {
    const char* locale;
    Table table;
    const char* typed;
    int32_t deleteAt;        // Home, Right `deleteAt` times, Delete; -1 none
    const char* clipboard;   // pasted into the editor after the typing; "" none
    const char* text;        // the text refused
  };
  const TooLarge cases[] = {
      {"C", Table::Entry, "1e400", -1, "", "1e400"},
      {"de_DE", Table::Entry, "2e308", -1, "", "2e308"},
      {"C", Table::Entry, "1.5e308", 1, "", "15e308"},
      {"en_US", Table::Results, "1e400", -1, "", "1e400"},
      {"fr_FR", Table::Results, "2e30", -1, "8", "2e308"},
      {"C", Table::EngineCurve, "2e308", -1, "", "2e308"},
  };
  for (const TooLarge& t : cases) {
    const Case c{t.locale, t.table, t.table == Table::Entry ? kDisplacement : 1, t.typed, Opened::ByTyping,
                 Change::None, "", 0, 0, Ending::Return, std::nullopt};
    SCOPED_TRACE(Describe(c) + ", text \"" + t.text + "\"");
    const auto check = [&](DataGrid& grid, const test::ScopedTestServices& services, double before,
                           const std::function<double()>& stored) {
      grid.UserGotFocus();
      test::ClickCellAt(grid, c.row, c.table == Table::Results ? kAppendageDrag : 1, false);
      for (const char* key = t.typed; *key != 0; ++key) grid.UserKeyPress(static_cast<int16_t>(*key));
      if (t.deleteAt >= 0) {
        grid.UserKeyDown(kVkHome, 0);
        for (int32_t i = 0; i < t.deleteAt; ++i) grid.UserKeyDown(kVkRight, 0);
        grid.UserKeyDown(kVkDelete, 0);
      }
      if (*t.clipboard != 0) {
        SetClipboardText(t.clipboard);
        grid.UserKeyPress(kAsciiCtrlV);
      }
      ASSERT_EQ(grid.CurCell().EditValue(), t.text) << "a key was dropped";
      grid.UserKeyPress(kAsciiEnter);
      EXPECT_TRUE(services.errors.errors.empty()) << services.errors.errors.front().location;
      ASSERT_EQ(services.messages.warnings.size(), 1u);
      EXPECT_NE(services.messages.warnings[0].message.find("[" + std::string(t.text) + "] exceeds allowable range."),
                std::string::npos)
          << services.messages.warnings[0].message;
      ASSERT_TRUE(grid.CurCell().Editing());
      EXPECT_EQ(grid.CurCell().EditValue(), t.text);
      EXPECT_EQ(grid.CurCell().SelLength(), static_cast<int32_t>(std::string(t.text).size()));
      EXPECT_DOUBLE_EQ(stored(), before);
    };
    if (t.table == Table::EngineCurve) {
      test::PreciseEngineWindow window{t.locale};
      const clsMVEngine& engine = *window.engine;
      check(window.editor.dtbMaxPowerCurveTable, window.services, engine.MaxPowerPower(1, -1),
            [&] { return engine.MaxPowerPower(1, -1); });
      continue;
    }
    ResistanceWindow f;
    test::ScopedUserLocale locale{t.locale};
    ProjectObjects& o = f.life.Objects();
    if (t.table == Table::Entry) {
      o.hull->LetDisplacement(7000, -1);
      f.window->FillDataEntryTables(kEntryCondition);
      check(f.window->EntryGrid(), f.services, 7000, [&] { return o.hull->Displacement(-1); });
    } else {
      ShowResult(f, 1, "12.5");
      check(f.window->ResultsGrid(), f.services, 12.5, [&] { return o.speedPerformance->DragAppendages(1, -1); });
    }
  }
}

}  // namespace
}  // namespace varnel
