// A menu opened while a cell is being typed into, on the real X server: by
// its Alt key or by a click on its title, then left with Escape (the menu,
// then the menu bar). The menu took the keyboard only for a while: the edit
// is still open, has the keys again and goes on from the text typed.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <functional>
#include <string>

#include "display/DisplayTestSupport.h"
#include "model/clsMVHull.h"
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
