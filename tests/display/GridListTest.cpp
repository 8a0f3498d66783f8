// The drop-down lists of the tables on a real X server: each opens by a
// click on its arrow, by F4, by Alt+Down and by F2, stays open, and the entry
// chosen by mouse or by keys reaches the project.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "display/DisplayTestSupport.h"
#include "model/ProjectObjects.h"
#include "dataobjects/clsMVUnits.h"
#include "dataobjects/clsMVWaterProperties.h"
#include "model/clsMVPropellerSizing.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVResistance.h"
#include "model/clsMVSpeedPerformance.h"
#include "ui/entry/EntryKind.h"
#include "ui/entry/ModeTableGuards.h"
#include "ui/UnitsEditor.h"
#include "ui/entry/PropellerSizingWindow.h"
#include "ui/entry/PropulsionParamsTable.h"
#include "ui/entry/modEntryDataCondition.h"
#include "ui/entry/modEntryDataPropulsor.h"

namespace varnel {
namespace {

using test::ListChoosing;
using test::ListOpening;

// The first column of `row` whose cell offers a list the user may open.
int ListColumn(DataGrid& grid, int row) {
  for (int c = 0; c < grid.ColumnCount(); ++c)
    if (grid.Cell(row, c).HasList() && grid.CellEditable(row, c)) return c;
  ADD_FAILURE() << grid.Name() << " row " << row << " has no open list cell";
  return 0;
}

// The position of the cell's text in its list; the count of entries when
// the text is none of them.
int32_t ShownIndex(DataGrid& grid, int row, int column) {
  const std::vector<std::string> choices = grid.Cell(row, column).Choices();
  return static_cast<int32_t>(std::find(choices.begin(), choices.end(), grid.Cell(row, column).Text()) -
                              choices.begin());
}

// Opens the list of (row, column) once per entry of `indices`, in turn by
// arrow click, F4, Alt+Down and F2, chooses the entry at that index by mouse and
// by keys alternately, and checks the cell and what `stored` reads after
// each choice. The first open list is saved as `shot` (a screen grab, so the
// pop-up is in it). The caller stops on a failure here:
// ASSERT_NO_FATAL_FAILURE(ExpectEveryWayOfChoosing(...)).
void ExpectEveryWayOfChoosing(GridView& view, int row, int column, const std::vector<int32_t>& indices,
                              const std::function<int32_t()>& stored, const QString& shot) {
  static constexpr ListOpening kOpenings[] = {ListOpening::ArrowClick, ListOpening::F4, ListOpening::AltDown,
                                              ListOpening::F2};
  static constexpr ListChoosing kChoosings[] = {ListChoosing::Mouse, ListChoosing::Keys};
  for (size_t i = 0; i < indices.size(); ++i) {
    const std::vector<std::string> choices = view.Grid().Cell(row, column).Choices();
    ASSERT_LT(static_cast<size_t>(indices[i]), choices.size());
    const QString text = QString::fromStdString(choices[static_cast<size_t>(indices[i])]);
    const ListOpening open = kOpenings[i % std::size(kOpenings)];
    const ListChoosing choose = kChoosings[i % 2];
    SCOPED_TRACE(view.Grid().Name() + " row " + std::to_string(row) + ", " + test::ListOpeningName(open) +
                 ", chosen by " + test::ListChoosingName(choose) + ": " + text.toStdString());
    ASSERT_TRUE(test::OpenListBy(view, row, column, open));
    QComboBox* list = test::WaitForOpenList(view);
    ASSERT_NE(list, nullptr) << "the list did not open and stay open";
    EXPECT_EQ(list->count(), static_cast<int>(choices.size()));
    if (i == 0 && !shot.isEmpty()) test::SaveScreenShot(view, shot);
    ASSERT_TRUE(test::ChooseFromOpenList(view, text, choose));
    EXPECT_TRUE(test::WaitForNoPopup());
    EXPECT_EQ(QString::fromStdString(view.Grid().Cell(row, column).Text()), text);
    EXPECT_EQ(stored(), indices[i]);
  }
}

// Every list cell of the table that the user may enter, clicked: F2 drops
// its list as F4 does, and Escape closes it with the cell as it was; a typed
// letter opens no text editor there. A failure names each cell that did
// otherwise.
testing::AssertionResult F2DropsEveryList(GridView& view, const std::string& table) {
  DataGrid& grid = view.Grid();
  std::string faults;
  int lists = 0;
  for (int row = 0; row < grid.RowCount(); ++row) {
    for (int column = 0; column < grid.ColumnCount(); ++column) {
      if (grid.Column(column).Hidden() || !grid.Cell(row, column).HasList() || !grid.CellEditable(row, column) ||
          ClickRefused(grid, row, column))
        continue;
      ++lists;
      const std::string cell = " (" + std::to_string(row) + "," + std::to_string(column) + ")";
      const std::string text = grid.Cell(row, column).Text();
      if (testing::AssertionResult opened = test::OpenListBy(view, row, column, ListOpening::F2); !opened)
        return opened << " (" << table << cell << ")";
      if (grid.CurCell().Editing()) faults += cell + " F2 opened a text editor;";
      if (test::WaitForOpenList(view) == nullptr) {
        faults += cell + " F2 opened no list;";
      } else {
        if (testing::AssertionResult pressed = test::PressKey(Qt::Key_Escape); !pressed) return pressed;
        if (!test::WaitUntil([&] { return !view.ListOpen(); })) faults += cell + " Escape left the list open;";
      }
      if (testing::AssertionResult typed = test::TypeText(QStringLiteral("x"), Qt::Key_unknown); !typed)
        return typed;
      if (grid.CurCell().Editing()) faults += cell + " a typed letter opened a text editor;";
      grid.CurCell().CancelEdit();  // so a fault here is not carried to the next cell
      if (grid.Cell(row, column).Text() != text) faults += cell + " changed to \"" + grid.Cell(row, column).Text() + "\";";
    }
  }
  if (lists == 0) return testing::AssertionFailure() << table << ": no list cell to try";
  if (faults.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << table << ":" << faults;
}

using GridListsOnScreen = test::DisplayMainWindow;

TEST_F(GridListsOnScreen, ConditionTable) {
  ASSERT_TRUE(Open());
  window->mnuEditCondition->trigger();
  GridView* const found = ModeGrid(Resistance(), "dtbEntryTable");
  ASSERT_NE(found, nullptr);
  GridView& view = *found;
  clsMVWaterProperties& water = *life.Objects().waterProperties;
  const int row = ConditionEntryTable::kRowWaterType;
  ASSERT_NO_FATAL_FAILURE(ExpectEveryWayOfChoosing(
      view, row, 1, {3, 0, 2, 1}, [&] { return life.Objects().waterProperties->WaterDefinitionIndex(); },
      "ConditionTableList.png"));

  // Escape closes the list and changes nothing; the grid keeps the focus.
  ASSERT_TRUE(test::OpenListBy(view, row, 1, ListOpening::F4));
  ASSERT_NE(test::WaitForOpenList(view), nullptr);
  ASSERT_TRUE(test::PressKey(Qt::Key_Escape));
  EXPECT_TRUE(test::WaitUntil([&] { return !view.ListOpen(); }));
  EXPECT_EQ(water.WaterDefinitionIndex(), 1);
  EXPECT_TRUE(test::WaitUntil([&] { return view.hasFocus(); }));
  // A click elsewhere closes it too.
  ASSERT_TRUE(test::OpenListBy(view, row, 1, ListOpening::ArrowClick));
  ASSERT_NE(test::WaitForOpenList(view), nullptr);
  ASSERT_TRUE(test::Click(*window, QPoint(window->width() - 20, window->height() / 2)));
  EXPECT_TRUE(test::WaitUntil([&] { return !view.ListOpen(); }));
  EXPECT_EQ(water.WaterDefinitionIndex(), 1);
}

TEST_F(GridListsOnScreen, ResistanceParameterTable) {
  ASSERT_TRUE(Open());
  GridView* const found = ModeGrid(Resistance(), "dtbParams");
  ASSERT_NE(found, nullptr);
  GridView& view = *found;
  // The vessel drag: locked (as a legacy import leaves it), and back to Calc.
  const int row = 0;
  ASSERT_NO_FATAL_FAILURE(ExpectEveryWayOfChoosing(view, row, ListColumn(view.Grid(), row), {2, 1, 2, 1},
                                                   [&] { return life.Objects().resistance->HullDragEnabled(); },
                                                   "ResistanceParameterList.png"));
  // The appendage method's switch.
  const int appendage = 16;
  ASSERT_NO_FATAL_FAILURE(
      ExpectEveryWayOfChoosing(view, appendage, ListColumn(view.Grid(), appendage), {0, 1},
                               [&] { return life.Objects().resistance->AppendageDragEnabled(); }, {}));
}

TEST_F(GridListsOnScreen, PropulsionParameterTable) {
  ASSERT_TRUE(Open());
  window->mnuViewPropulsion->trigger();
  ASSERT_TRUE(test::ShowAndActivate(*window));
  GridView* const found = ModeGrid(Propulsion(), "dtbParams");
  ASSERT_NE(found, nullptr);
  GridView& view = *found;
  const int row = PropulsionParamsTable::kRowCavitation;
  ASSERT_NO_FATAL_FAILURE(ExpectEveryWayOfChoosing(view, row, ListColumn(view.Grid(), row), {1, 0, 1},
                                                   [&] { return life.Objects().propulsion->CavCriteriaMethod(); },
                                                   "PropulsionParameterList.png"));
}

TEST_F(GridListsOnScreen, PropulsorTableAndThePropellerSizingWindow) {
  ASSERT_TRUE(Open());
  window->mnuViewPropulsion->trigger();
  window->mnuEditPropulsor->trigger();
  ASSERT_TRUE(test::ShowAndActivate(*window));
  GridView* const found = ModeGrid(Propulsion(), "dtbEntryTable");
  ASSERT_NE(found, nullptr);
  GridView& view = *found;
  const int row = PropulsorEntryTable::kRowSizing;
  ASSERT_NO_FATAL_FAILURE(
      ExpectEveryWayOfChoosing(view, row, ListColumn(view.Grid(), row),
                               {clsMVPropellerSizing::kByThrust, clsMVPropellerSizing::kNoSizing,
                                clsMVPropellerSizing::kByPower},
                               [&] { return life.Objects().propellerSizing->PropellerSizingIdentity(); },
                               "PropulsorTableList.png"));

  // Calculate with a sizing task shows the sizing window: its design speed
  // and diameter lists, then OK hands them to the project.
  int32_t diameterChoice = -1;
  Modals().Then([&](QDialog& dialog) {
    ASSERT_TRUE(test::ShowAndActivate(dialog));
    GridView* sizing = test::DialogGrid(dialog);
    ASSERT_NE(sizing, nullptr);
    DataGrid& grid = sizing->Grid();
    const int speed = PropellerSizingWindow::kRowDesignSpeed;
    const int speedColumn = ListColumn(grid, speed);
    ASSERT_NO_FATAL_FAILURE(ExpectEveryWayOfChoosing(*sizing, speed, speedColumn, {1, 2},
                                                     [&] { return ShownIndex(grid, speed, speedColumn); },
                                                     "PropellerSizingList.png"));
    const int diameter = PropellerSizingWindow::kRowDiameter;
    const int column = ListColumn(grid, diameter);
    const auto choices = grid.Cell(diameter, column).Choices();
    diameterChoice = ShownIndex(grid, diameter, column) == 0 ? 1 : 0;
    ASSERT_TRUE(test::OpenListBy(*sizing, diameter, column, ListOpening::AltDown));
    ASSERT_NE(test::WaitForOpenList(*sizing), nullptr);
    ASSERT_TRUE(test::ChooseFromOpenList(
        *sizing, QString::fromStdString(choices[static_cast<size_t>(diameterChoice)]), ListChoosing::Mouse));
    QPushButton* ok = dialog.findChild<QPushButton*>(QStringLiteral("OK"));
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(test::Click(*ok, ok->rect().center()));
  });
  window->mnuAnalysisCalculate->trigger();
  ASSERT_EQ(Modals().shown.size(), 1u);
  EXPECT_EQ(Modals().shown[0].title, "Propeller sizing");
  EXPECT_EQ(life.Objects().speedPerformance->DesignSpeedIndex(), 2);
  EXPECT_EQ(life.Objects().propellerSizing->DiameterSolution(), diameterChoice);
}

TEST_F(GridListsOnScreen, UnitsEditor) {
  ASSERT_TRUE(Open());
  const int row = UnitsTableRowOf(UnitQuantity::Length);
  const int32_t before = life.Objects().units->LengthIndex();
  const int32_t chosen = before == 0 ? 1 : 0;
  Modals().Then([&](QDialog& dialog) {
    ASSERT_TRUE(test::ShowAndActivate(dialog));
    GridView* units = test::DialogGrid(dialog, "dtbNewUnits");
    ASSERT_NE(units, nullptr);
    ASSERT_NO_FATAL_FAILURE(ExpectEveryWayOfChoosing(*units, row, 1, {chosen == 0 ? 1 : 0, chosen},
                                                     [&] { return ShownIndex(units->Grid(), row, 1); },
                                                     "UnitsEditorList.png"));
    QPushButton* ok = dialog.findChild<QPushButton*>(QStringLiteral("OK"));
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(test::Click(*ok, ok->rect().center()));
  });
  window->mnuEditUnits->trigger();
  ASSERT_EQ(Modals().shown.size(), 1u);
  EXPECT_EQ(life.Objects().units->LengthIndex(), chosen);
}

TEST_F(GridListsOnScreen, TheEngineEditorOpensFromTheEngineRowsList) {
  ASSERT_TRUE(Open());
  window->mnuViewPropulsion->trigger();
  window->mnuEditPropulsor->trigger();
  ASSERT_TRUE(test::ShowAndActivate(*window));
  GridView* const found = ModeGrid(Propulsion(), "dtbEntryTable");
  ASSERT_NE(found, nullptr);
  GridView& view = *found;
  bool shown = false;
  Modals().Then([&](QDialog& dialog) {
    shown = true;
    ASSERT_TRUE(test::ShowAndActivate(dialog));
    GridView* entry = test::DialogGrid(dialog, "dtbEngineEntryTable");
    ASSERT_NE(entry, nullptr);
    // The power unit: its list converts the engine's data.
    const int row = 4;
    const int column = 2;
    const auto choices = entry->Grid().Cell(row, column).Choices();
    ASSERT_GE(choices.size(), 2u);
    const int32_t chosen = ShownIndex(entry->Grid(), row, column) == 0 ? 1 : 0;
    ASSERT_TRUE(test::OpenListBy(*entry, row, column, ListOpening::F4));
    ASSERT_NE(test::WaitForOpenList(*entry), nullptr);
    test::SaveScreenShot(dialog, "EngineEditorList.png");
    ASSERT_TRUE(test::ChooseFromOpenList(*entry, QString::fromStdString(choices[static_cast<size_t>(chosen)]),
                                         ListChoosing::Keys));
    EXPECT_EQ(entry->Grid().Cell(row, column).Text(), choices[static_cast<size_t>(chosen)]);
  });
  const int row = PropulsorEntryTable::kRowEngine;
  ASSERT_TRUE(test::OpenListBy(view, row, ListColumn(view.Grid(), row), ListOpening::ArrowClick));
  ASSERT_NE(test::WaitForOpenList(view), nullptr);
  const auto choices = view.Grid().Cell(row, ListColumn(view.Grid(), row)).Choices();
  ASSERT_TRUE(test::ChooseFromOpenList(view, QString::fromStdString(choices.at(1)), ListChoosing::Mouse));
  EXPECT_TRUE(test::WaitUntil([&] { return shown; }));
  ASSERT_EQ(Modals().shown.size(), 1u);
  EXPECT_EQ(life.Objects().propulsion->EngineFileIndex(), 1);
}

// F2 on a list cell drops its list, as F4 does, in every table of the mode
// windows and in the units and engine editors: a list cell takes only a
// choice, and a text editor there would take no key, not even Return.
TEST_F(GridListsOnScreen, F2DropsTheListOfEveryListCell) {
  ASSERT_TRUE(Open());
  std::string failures;
  for (const test::ModeWindowTable& table : test::EditableModeWindowTables(*window)) {
    SCOPED_TRACE(table.name);
    GridView* view = test::ShowModeWindowTable(*window, table);
    ASSERT_TRUE(test::ShowAndActivate(*window));
    ASSERT_NE(view, nullptr);
    if (testing::AssertionResult result = F2DropsEveryList(*view, table.name); !result)
      failures += std::string(result.message()) + "\n";
  }
  struct Editor {
    const char* name;
    const char* grid;
    std::function<void()> open;
  };
  const Editor editors[] = {
      {"units editor", "dtbNewUnits", [&] { window->mnuEditUnits->trigger(); }},
      {"engine editor", "dtbEngineEntryTable",
       [&] {
         window->mnuViewPropulsion->trigger();
         window->mnuEditPropulsor->trigger();
         GridView* propulsor = ModeGrid(Propulsion(), "dtbEntryTable");
         ASSERT_NE(propulsor, nullptr);
         const int row = PropulsorEntryTable::kRowEngine;
         const int column = ListColumn(propulsor->Grid(), row);
         ASSERT_TRUE(test::OpenListBy(*propulsor, row, column, ListOpening::F2));
         ASSERT_NE(test::WaitForOpenList(*propulsor), nullptr);
         const auto choices = propulsor->Grid().Cell(row, column).Choices();
         ASSERT_TRUE(test::ChooseFromOpenList(*propulsor, QString::fromStdString(choices.at(1)), ListChoosing::Keys));
       }},
  };
  for (const Editor& editor : editors) {
    SCOPED_TRACE(editor.name);
    bool shown = false;
    Modals().Then([&](QDialog& dialog) {
      shown = true;
      ASSERT_TRUE(test::ShowAndActivate(dialog));
      GridView* view = test::DialogGrid(dialog, editor.grid);
      ASSERT_NE(view, nullptr);
      if (testing::AssertionResult result = F2DropsEveryList(*view, editor.name); !result)
        failures += std::string(result.message()) + "\n";
      dialog.reject();
    });
    services.messages.answers = {MessageAnswer::No, MessageAnswer::No};  // questions on Cancel: keep nothing
    editor.open();
    EXPECT_TRUE(test::WaitUntil([&] { return shown; }));
  }
  EXPECT_EQ(failures, "");
}

}  // namespace
}  // namespace varnel
