// A menu opened while a cell is being typed into, on the real X server: by
// its Alt key or by a click on its title, then left with Escape (the menu,
// then the menu bar). The menu took the keyboard only for a while: the edit
// is still open, has the keys again and goes on from the text typed, with
// the text selected before the menu still selected.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include <functional>
#include <string>

#include "display/DisplayTestSupport.h"
#include "model/clsMVHull.h"
#include "model/clsMVProject.h"
#include "support/qt/ScopedUserLocale.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/modEntryDataCondition.h"

namespace varnel::test {
namespace {

using MenuDuringEdit = DisplayMainWindow;

// The menu of the bar whose title is `title`.
QMenu* MenuTitled(QMenuBar& bar, const QString& title) {
  for (QAction* action : bar.actions())
    if (action->menu() != nullptr && action->menu()->title() == title) return action->menu();
  return nullptr;
}

TEST_F(MenuDuringEdit, AMenuLeftWithEscapeHandsTheKeyboardBackToTheEdit) {
  ASSERT_TRUE(Open());
  window->mnuEditCondition->trigger();
  GridView* entry = ModeGrid(Resistance(), "dtbEntryTable");
  ASSERT_NE(entry, nullptr);
  QMenuBar& bar = *window->menuBar();
  QMenu* view = MenuTitled(bar, QStringLiteral("&View"));
  ASSERT_NE(view, nullptr);
  struct Opening {
    const char* name;
    std::function<testing::AssertionResult()> open;
  };
  const Opening openings[] = {
      {"Alt+V", [] { return PressKey(Qt::Key_V, Qt::AltModifier); }},
      {"Alt+E", [] { return PressKey(Qt::Key_E, Qt::AltModifier); }},
      {"a click on View", [&] { return Click(bar, bar.actionGeometry(view->menuAction()).center()); }},
  };
  constexpr int kRow = ConditionEntryTable::kRowDisplacement;
  for (const Opening& opening : openings) {
    SCOPED_TRACE(opening.name);
    ASSERT_TRUE(ClickCell(*entry, kRow, kEntryValueColumn));
    ASSERT_TRUE(TypeText(QStringLiteral("3"), Qt::Key_unknown));
    ASSERT_TRUE(entry->Grid().CurCell().Editing());
    ASSERT_TRUE(opening.open());
    ASSERT_NE(WaitForPopup(), nullptr);
    ASSERT_TRUE(PressKey(Qt::Key_Escape));
    ASSERT_TRUE(WaitForNoPopup());
    ASSERT_TRUE(PressKey(Qt::Key_Escape));  // the menu bar lets go of the keyboard
    EXPECT_TRUE(entry->Grid().CurCell().Editing());
    ASSERT_TRUE(TypeText(QStringLiteral("5")));
    EXPECT_EQ(life.Objects().hull->Displacement(-1), 35);
  }
}

// A menu closed without a command gives the edit back as it was, its
// selection included, however it was opened: the keys typed next replace the
// selected text as they would have without the menu. A refused number stands
// selected (under a decimal point and under a decimal comma), and so does the
// text of a text cell the user selected with Ctrl+A.
TEST_F(MenuDuringEdit, AMenuClosedWithoutACommandKeepsTheEditsSelection) {
  ASSERT_TRUE(Open());
  window->mnuEditCondition->trigger();
  GridView* entry = ModeGrid(Resistance(), "dtbEntryTable");
  ASSERT_NE(entry, nullptr);
  QMenuBar& bar = *window->menuBar();
  QMenu* view = MenuTitled(bar, QStringLiteral("&View"));
  ASSERT_NE(view, nullptr);
  struct Opening {
    const char* name;
    std::function<testing::AssertionResult()> open;
  };
  const Opening openings[] = {
      {"Alt+V", [] { return PressKey(Qt::Key_V, Qt::AltModifier); }},
      {"F10", [] { return PressKey(Qt::Key_F10); }},
      {"a click on View", [&] { return Click(bar, bar.actionGeometry(view->menuAction()).center()); }},
  };
  struct Edit {
    const char* name;
    const char* locale;
    int row;
    const char* typed;  // refused after Return, or selected with Ctrl+A for a text cell
    const char* correction;
    std::function<bool()> stored;
  };
  const Edit edits[] = {
      {"a refused number", "C", ConditionEntryTable::kRowDisplacement, "12,5", "13",
       [&] { return life.Objects().hull->Displacement(-1) == 13; }},
      {"a refused number under a decimal comma", "de_DE", ConditionEntryTable::kRowDisplacement, "1.000.5", "72",
       [&] { return life.Objects().hull->Displacement(-1) == 72; }},
      {"a text selected", "C", ConditionEntryTable::kRowDescription, "abc", "x",
       [&] { return life.Objects().project->Description() == "x"; }},
  };
  for (const Edit& edit : edits) {
    ScopedUserLocale locale{edit.locale};
    window->mnuEditCondition->trigger();  // the rows as the locale writes them
    const bool text = edit.row == ConditionEntryTable::kRowDescription;
    const auto typed = static_cast<int32_t>(std::string(edit.typed).size());
    for (const Opening& opening : openings) {
      SCOPED_TRACE(testing::Message() << edit.name << ", the menu opened by " << opening.name);
      services.messages.warnings.clear();
      ASSERT_TRUE(ClickCell(*entry, edit.row, kEntryValueColumn));
      if (text) {
        ASSERT_TRUE(TypeText(QString::fromUtf8(edit.typed), Qt::Key_unknown));
        ASSERT_TRUE(PressKey(Qt::Key_A, Qt::ControlModifier));
      } else {
        ASSERT_TRUE(TypeText(QString::fromUtf8(edit.typed)));
        ASSERT_EQ(services.messages.warnings.size(), 1u) << "not refused";
      }
      DataGrid& grid = entry->Grid();
      ASSERT_TRUE(grid.CurCell().Editing());
      ASSERT_EQ(grid.CurCell().EditValue(), edit.typed);
      ASSERT_EQ(grid.CurCell().SelLength(), typed);

      ASSERT_TRUE(opening.open());
      // F10 may open no menu: whatever the opening set going has happened first.
      ASSERT_TRUE(HandleEverythingInFlight());
      if (QApplication::activePopupWidget() != nullptr) {
        ASSERT_TRUE(PressKey(Qt::Key_Escape));
        ASSERT_TRUE(WaitForNoPopup());
      }
      // The menu bar lets go of the keyboard (F10 may have left it with the editor).
      if (QApplication::focusWidget() == &bar) {
        ASSERT_TRUE(PressKey(Qt::Key_Escape));
      }

      ASSERT_TRUE(grid.CurCell().Editing());
      EXPECT_EQ(grid.CurCell().SelStart(), 0);
      EXPECT_EQ(grid.CurCell().SelLength(), typed);
      auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      ASSERT_NE(editor, nullptr) << "the keyboard is not in the cell's editor";
      EXPECT_EQ(editor->selectedText().toStdString(), edit.typed);
      ASSERT_TRUE(TypeText(QString::fromUtf8(edit.correction)));
      EXPECT_TRUE(edit.stored()) << "the correction did not replace the selected text: "
                                 << grid.Cell(edit.row, kEntryValueColumn).Text();
    }
  }
}

// A click elsewhere while the menu bar holds the keyboard is a loss of focus
// for the table: the edit ends with the text typed, as a click elsewhere
// ends it without a menu.
TEST_F(MenuDuringEdit, AClickElsewhereWhileTheMenuBarHoldsTheKeyboardEndsTheEdit) {
  ASSERT_TRUE(Open());
  window->mnuEditCondition->trigger();
  GridView* entry = ModeGrid(Resistance(), "dtbEntryTable");
  GridView* params = ModeGrid(Resistance(), "dtbParams");
  ASSERT_NE(entry, nullptr);
  ASSERT_NE(params, nullptr);
  constexpr int kRow = ConditionEntryTable::kRowDisplacement;
  ASSERT_TRUE(ClickCell(*entry, kRow, kEntryValueColumn));
  ASSERT_TRUE(TypeText(QStringLiteral("37"), Qt::Key_unknown));
  ASSERT_TRUE(PressKey(Qt::Key_V, Qt::AltModifier));
  ASSERT_NE(WaitForPopup(), nullptr);
  ASSERT_TRUE(PressKey(Qt::Key_Escape));
  ASSERT_TRUE(WaitForNoPopup());
  ASSERT_TRUE(Click(*params->viewport(), QPoint(4, 4)));

  EXPECT_TRUE(WaitUntil([&] { return !entry->Grid().CurCell().Editing(); }));
  EXPECT_EQ(life.Objects().hull->Displacement(-1), 37);
}

}  // namespace
}  // namespace varnel::test
