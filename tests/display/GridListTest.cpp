// The drop-down lists of the tables on a real X server: each opens by a
// click on its arrow, by F4 and by Alt+Down, stays open, and the entry
// chosen by mouse or by keys reaches the project.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "display/DisplayTestSupport.h"
#include "model/ProjectObjects.h"
#include "dataobjects/clsMVWaterProperties.h"
#include "ui/entry/EntryKind.h"
#include "ui/entry/modEntryDataCondition.h"

namespace varnel {
namespace {

using test::ListChoosing;
using test::ListOpening;

// One choice of a list: the entry's text and what the project then holds.
struct Choice {
  QString text;
  int32_t stored;
};

// Opens the list of (row, column) once per choice, in turn by arrow click,
// F4 and Alt+Down, chooses by mouse and by keys alternately, and checks what
// `stored` reads after each choice. The first open list is saved as `shot`.
void ExpectEveryWayOfChoosing(GridView& view, int row, int column, const std::vector<Choice>& choices,
                              const std::function<int32_t()>& stored, const QString& shot) {
  static constexpr ListOpening kOpenings[] = {ListOpening::ArrowClick, ListOpening::F4, ListOpening::AltDown};
  static constexpr ListChoosing kChoosings[] = {ListChoosing::Mouse, ListChoosing::Keys};
  for (size_t i = 0; i < choices.size(); ++i) {
    const ListOpening open = kOpenings[i % 3];
    const ListChoosing choose = kChoosings[i % 2];
    SCOPED_TRACE(std::string(test::ListOpeningName(open)) + ", chosen by " + test::ListChoosingName(choose) +
                 ": " + choices[i].text.toStdString());
    test::OpenListBy(view, row, column, open);
    QComboBox* list = test::WaitForOpenList(view);
    ASSERT_NE(list, nullptr) << "the list did not open and stay open";
    if (i == 0 && !shot.isEmpty()) test::SaveScreenShot(view, shot);
    ASSERT_TRUE(test::ChooseFromOpenList(view, choices[i].text, choose));
    EXPECT_TRUE(test::WaitForNoPopup());
    EXPECT_EQ(QString::fromStdString(view.Grid().Cell(row, column).Text()), choices[i].text);
    EXPECT_EQ(stored(), choices[i].stored);
  }
}

using GridListsOnScreen = test::DisplayMainWindow;

TEST_F(GridListsOnScreen, ConditionTable) {
  Open();
  window->mnuEditCondition->trigger();
  GridView& view = ModeGrid(Resistance(), "dtbEntryTable");
  clsMVWaterProperties& water = *life.Objects().waterProperties;
  const int row = ConditionEntryTable::kRowWaterType;
  std::vector<Choice> choices;
  for (const int32_t index : {3, 0, 2, 1})
    choices.push_back({QString::fromStdString(water.WaterDefinitionLabel(index)), index});
  ExpectEveryWayOfChoosing(view, row, 1, choices,
                           [&] { return life.Objects().waterProperties->WaterDefinitionIndex(); },
                           "ConditionTableList.png");

  // Escape closes the list and changes nothing; the grid keeps the focus.
  test::OpenListBy(view, row, 1, ListOpening::F4);
  ASSERT_NE(test::WaitForOpenList(view), nullptr);
  test::PressKey(Qt::Key_Escape);
  EXPECT_TRUE(test::WaitUntil([&] { return !view.ListOpen(); }));
  EXPECT_EQ(water.WaterDefinitionIndex(), 1);
  EXPECT_TRUE(test::WaitUntil([&] { return view.hasFocus(); }));
  // A click elsewhere closes it too.
  test::OpenListBy(view, row, 1, ListOpening::ArrowClick);
  ASSERT_NE(test::WaitForOpenList(view), nullptr);
  test::Click(*window, QPoint(window->width() - 20, window->height() / 2));
  EXPECT_TRUE(test::WaitUntil([&] { return !view.ListOpen(); }));
  EXPECT_EQ(water.WaterDefinitionIndex(), 1);
}

}  // namespace
}  // namespace varnel
