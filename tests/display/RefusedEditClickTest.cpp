// The end of a cell edit on the real X server, typed as a user types, under
// a decimal point and under a decimal comma. A text the grid refuses and a
// click ends (on another cell of the table, on another table, on a button
// of the same window) keeps the editor open on the typed text, with one
// box, and the click goes no further: no current cell moves, no button
// acts. A text it takes is stored, and the click goes on. Under a decimal
// comma the "0" the key filter puts before a comma typed first is no digit
// of the user's only while the editor holds just that "0,": a 0 typed after
// it was deleted is a number.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <string>

#include "display/DisplayTestSupport.h"
#include "display/ModeWindowDisplayFixture.h"
#include "model/clsMVHull.h"
#include "support/qt/ScopedUserLocale.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/modEntryDataCondition.h"

namespace varnel::test {
namespace {

constexpr int kLength = ConditionEntryTable::kRowLengthWL;
constexpr int kDisplacement = ConditionEntryTable::kRowDisplacement;
constexpr int kDescription = ConditionEntryTable::kRowDescription;

class RefusedEditClick : public ModeWindowDisplayTest {
 protected:
  // The condition table shown in the active window, with resistance results
  // (so that the results table and its buttons are on show); nullptr (a
  // failure) when there is none.
  GridView* ConditionTable() {
    if (!Open()) return nullptr;
    window->mnuAnalysisCalculate->trigger();
    window->mnuEditCondition->trigger();
    GridView* table = ModeGrid(Resistance(), "dtbEntryTable");
    if (table == nullptr || !ShowAndActivate(*window)) return nullptr;
    return table;
  }
  clsMVHull& Hull() { return *life.Objects().hull; }
  std::string Warnings() const {
    std::string all;
    for (const auto& w : services.messages.warnings) all += w.message + " | " + w.location + "\n";
    return all;
  }
  // The editor open on `row` with the whole of `typed` selected, the
  // keyboard in it.
  void ExpectOpenOn(GridView& table, int row, const std::string& typed) {
    DataGrid& grid = table.Grid();
    EXPECT_EQ(grid.CurCell().Row(), row) << "the current cell moved";
    ASSERT_TRUE(grid.CurCell().Editing()) << "the editor closed";
    EXPECT_EQ(grid.CurCell().EditValue(), typed);
    EXPECT_EQ(grid.CurCell().SelLength(), static_cast<int32_t>(QString::fromStdString(typed).size()));
    ASSERT_TRUE(WaitUntil([] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr; }))
        << "the keyboard is not in the cell's editor";
  }
};

// Where a click ends the edit of the Length on WL, and what it would do
// there: what must stay as it was while the edit is refused.
struct ClickPlace {
  const char* name;
  std::function<testing::AssertionResult(RefusedEditClick&, GridView& entry)> click;
  // A state the click changes when it goes on.
  std::function<std::string(RefusedEditClick&, GridView& entry)> state;
};

TEST_F(RefusedEditClick, ARefusedEditEndedByAClickStaysOpenAndTheClickGoesNowhere) {
  GridView* const found = ConditionTable();
  ASSERT_NE(found, nullptr);
  GridView& entry = *found;
  GridView* const params = ModeGrid(Resistance(), "dtbParams");
  GridView* const results = ModeGrid(Resistance(), "dtbViewEdit");
  auto* const next = Resistance().Widget().findChild<QPushButton*>(QStringLiteral("cmdViewEditNext"));
  ASSERT_NE(params, nullptr);
  ASSERT_NE(results, nullptr);
  ASSERT_NE(next, nullptr);
  ASSERT_TRUE(next->isVisible());
  ASSERT_GT(results->Grid().RowCount(), 2);
  // The current cell of a table, and whether the keyboard is in it.
  const auto cellOf = [](GridView& view) {
    const QWidget* focus = QApplication::focusWidget();
    const bool focused = focus == &view || view.isAncestorOf(focus);
    return std::to_string(view.Grid().CurCell().Row()) + "," + std::to_string(view.Grid().CurCell().Column()) +
           (focused ? " focused" : "");
  };
  const ClickPlace places[] = {
      {"the Description cell", [](RefusedEditClick&, GridView& e) { return ClickCell(e, kDescription, kEntryValueColumn); },
       [&](RefusedEditClick&, GridView& e) { return cellOf(e); }},
      {"a cell of the parameter table",
       [&](RefusedEditClick&, GridView&) { return ClickCell(*params, params->Grid().RowCount() - 1, 2); },
       [&](RefusedEditClick&, GridView&) { return cellOf(*params); }},
      {"a cell of the results table", [&](RefusedEditClick&, GridView&) { return ClickCell(*results, 2, 1); },
       [&](RefusedEditClick&, GridView&) { return cellOf(*results); }},
      {"the results' Next button", [&](RefusedEditClick&, GridView&) { return Click(*next, next->rect().center()); },
       [&](RefusedEditClick&, GridView&) { return cellOf(*results); }},
  };
  struct Typed {
    const char* locale;
    const char* text;
    const char* refusal;  // the box's message starts so
  };
  const Typed typings[] = {
      {"en_US", "0,5", "\"0,5\" is not a number as it stands."},
      {"en_US", "-", "\"-\" is not a number as it stands."},
      {"de_DE", "1,5.", "\"1,5.\" is not a number as it stands."},
      {"de_DE", "-", "\"-\" is not a number as it stands."},
  };
  for (const Typed& typed : typings) {
    const ScopedUserLocale locale(typed.locale);
    for (const ClickPlace& place : places) {
      SCOPED_TRACE(std::string(typed.locale) + ", \"" + typed.text + "\", then a click on " + place.name);
      window->mnuEditCondition->trigger();
      const double length = Hull().LengthWL(-1);
      const std::string shown = entry.Grid().Cell(kLength, kEntryValueColumn).Text();
      ASSERT_TRUE(ClickCell(entry, kLength, kEntryValueColumn));
      ASSERT_TRUE(TypeText(QString::fromUtf8(typed.text), Qt::Key_unknown));
      const std::string before = place.state(*this, entry);
      services.messages.warnings.clear();
      ASSERT_TRUE(place.click(*this, entry));
      ASSERT_TRUE(HandleEverythingInFlight());
      ASSERT_EQ(services.messages.warnings.size(), 1u) << Warnings();
      EXPECT_EQ(services.messages.warnings[0].message.rfind(typed.refusal, 0), 0u) << Warnings();
      ExpectOpenOn(entry, kLength, typed.text);
      EXPECT_EQ(place.state(*this, entry), before) << "the click went on";
      if (&place == &places[2])
        SaveScreenShot(*window, QStringLiteral("RefusedEditClick-%1-%2.png")
                                    .arg(QString::fromLatin1(typed.locale), QString::fromUtf8(typed.text)));
      EXPECT_EQ(Hull().LengthWL(-1), length);
      EXPECT_EQ(entry.Grid().Cell(kLength, kEntryValueColumn).Text(), shown);
      // Escape leaves the value held; a number typed then goes in, and the click goes on.
      ASSERT_TRUE(PressKey(Qt::Key_Escape));
      EXPECT_FALSE(entry.Grid().CurCell().Editing());
      ASSERT_TRUE(ClickCell(entry, kLength, kEntryValueColumn));
      ASSERT_TRUE(TypeText(QStringLiteral("125"), Qt::Key_unknown));
      const std::string reached = place.state(*this, entry);
      services.messages.warnings.clear();
      ASSERT_TRUE(place.click(*this, entry));
      ASSERT_TRUE(HandleEverythingInFlight());
      EXPECT_TRUE(services.messages.warnings.empty()) << Warnings();
      EXPECT_FALSE(entry.Grid().CurCell().Editing());
      EXPECT_DOUBLE_EQ(Hull().LengthWL(-1), 125);
      EXPECT_NE(place.state(*this, entry), reached) << "the click did not go on";
      Hull().LetLengthWL(length, -1);
    }
  }
}

// With the real box: after it the editor is open on the typed text, the
// keyboard in it, and the text typed next replaces it.
TEST_F(RefusedEditClick, AfterTheBoxOfAClickTheTypedTextCanBeCorrected) {
  const ScopedUserLocale locale("en_US");
  GridView* const found = ConditionTable();
  ASSERT_NE(found, nullptr);
  GridView& entry = *found;
  ASSERT_TRUE(ClickCell(entry, kLength, kEntryValueColumn));
  ASSERT_TRUE(TypeText(QStringLiteral("0,5"), Qt::Key_unknown));
  {
    const RealBoxes boxes(services.messages);
    const ModalAction answer(PressKeyIn(Qt::Key_Return));
    const QRect rect = CellRect(entry, kDescription, kEntryValueColumn);
    ASSERT_TRUE(Click(*entry.viewport(), rect.center()));
    ASSERT_TRUE(WaitUntil([&] { return answer.Done() && QApplication::activeModalWidget() == nullptr; }))
        << "no box was shown and closed";
    ASSERT_FALSE(answer.Forced()) << "the key did not reach the box";
  }
  ASSERT_TRUE(WaitUntilActive(*window));
  ExpectOpenOn(entry, kLength, "0,5");
  ASSERT_TRUE(TypeText(QStringLiteral("0.5"), Qt::Key_Return));
  EXPECT_TRUE(WaitUntil([&] { return !entry.Grid().CurCell().Editing(); }));
  EXPECT_DOUBLE_EQ(Hull().LengthWL(-1), 0.5);
}

// Under a decimal comma, typed into the Displacement and the Length on WL
// and ended by Return: the "0," the key filter made alone is refused; any
// other text is read as it stands, a 0 typed after the "0," was deleted
// included.
TEST_F(RefusedEditClick, TheSuppliedZeroCountsOnlyInTheTextTheKeyFilterMade) {
  const ScopedUserLocale locale("de_DE");
  GridView* const found = ConditionTable();
  ASSERT_NE(found, nullptr);
  GridView& entry = *found;
  struct Key {
    Qt::Key key;  // Qt::Key_unknown: type `text`
    const char* text;
  };
  struct Case {
    const char* name;
    std::vector<Key> keys;
    const char* shown;     // the editor's text before Return
    bool refused;
    double stored;         // when taken
  };
  const Case cases[] = {
      {"a comma alone", {{Qt::Key_unknown, ","}}, "0,", true, 0},
      {"a comma, then 5", {{Qt::Key_unknown, ",5"}}, "0,5", false, 0.5},
      {"a comma deleted with its 0, then 0",
       {{Qt::Key_unknown, ","}, {Qt::Key_Backspace, ""}, {Qt::Key_Backspace, ""}, {Qt::Key_unknown, "0"}}, "0", false,
       0},
      {"a comma deleted with its 0, then 7",
       {{Qt::Key_unknown, ","}, {Qt::Key_Backspace, ""}, {Qt::Key_Backspace, ""}, {Qt::Key_unknown, "7"}}, "7", false,
       7},
      {"a comma deleted, then 0", {{Qt::Key_unknown, ","}, {Qt::Key_Backspace, ""}, {Qt::Key_unknown, "0"}}, "00",
       false, 0},
      {"0 and a comma typed", {{Qt::Key_unknown, "0,"}}, "0,", false, 0},
  };
  struct Row {
    const char* name;
    int row;
    std::function<double()> held;
  };
  const Row rows[] = {
      {"Displacement", kDisplacement, [&] { return Hull().Displacement(-1); }},
      {"Length on WL", kLength, [&] { return Hull().LengthWL(-1); }},
  };
  const double length = Hull().LengthWL(-1);
  const double displacement = Hull().Displacement(-1);
  for (const Row& row : rows) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(row.name) + ": " + c.name);
      Hull().LetLengthWL(length, -1);
      Hull().LetDisplacement(displacement, -1);
      window->mnuEditCondition->trigger();
      const double before = row.held();
      ASSERT_NE(before, 0);
      services.messages.warnings.clear();
      ASSERT_TRUE(ClickCell(entry, row.row, kEntryValueColumn));
      for (const Key& k : c.keys) {
        if (k.key == Qt::Key_unknown)
          ASSERT_TRUE(TypeText(QString::fromUtf8(k.text), Qt::Key_unknown));
        else
          ASSERT_TRUE(PressKey(k.key));
      }
      EXPECT_EQ(entry.Grid().CurCell().EditValue(), c.shown);
      if (&c == &cases[2] && row.row == kDisplacement)
        SaveScreenShot(*window, QStringLiteral("SuppliedZeroTypedAgain-de_DE.png"));
      ASSERT_TRUE(PressKey(Qt::Key_Return));
      ASSERT_TRUE(HandleEverythingInFlight());
      if (c.refused) {
        ASSERT_EQ(services.messages.warnings.size(), 1u) << Warnings();
        EXPECT_EQ(services.messages.warnings[0].message.rfind("\"0,\" is not a number as it stands.", 0), 0u)
            << Warnings();
        ExpectOpenOn(entry, row.row, c.shown);
        EXPECT_EQ(row.held(), before);
        ASSERT_TRUE(PressKey(Qt::Key_Escape));
      } else {
        EXPECT_TRUE(services.messages.warnings.empty()) << Warnings();
        EXPECT_FALSE(entry.Grid().CurCell().Editing());
        EXPECT_DOUBLE_EQ(row.held(), c.stored);
      }
    }
  }
}

}  // namespace
}  // namespace varnel::test
