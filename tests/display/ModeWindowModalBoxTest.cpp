// A modal box in either mode, then typing: the box is a real one (its own
// modal loop, answered by a key once the window manager has activated it),
// and when it closes the window manager gives the main window the focus
// back. The user then types at once, without a click: the keys reach the
// grid that was edited, at the cell its cursor shows, and the project file
// saved afterwards differs from the one saved before in the members typed
// into and nowhere else. Every click and key goes through the X server.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include <fstream>

#include "core/UserMessages.h"
#include "display/DisplayTestSupport.h"
#include "display/ModeWindowDisplayFixture.h"
#include "model/clsMVHull.h"
#include "model/clsMVPropeller.h"
#include "model/clsMVPropulsion.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/PropulsionParamsTable.h"
#include "ui/entry/modEntryDataCommon.h"
#include "ui/entry/modEntryDataPropulsor.h"

namespace varnel::test {
namespace {

std::vector<std::string> Lines(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The lines of a saved project that differ from the same file saved before
// (one member a line); the time of saving is left out.
std::vector<std::string> ChangedLines(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  EXPECT_EQ(before.size(), after.size()) << "members were added or dropped";
  std::vector<std::string> changed;
  for (size_t i = 0; i < std::min(before.size(), after.size()); ++i)
    if (before[i] != after[i] && after[i].find("\"LastModified\"") == std::string::npos) changed.push_back(after[i]);
  return changed;
}

// The hull table's rows of the transom's section area and beam.
constexpr int kRowTransomArea = 18;
constexpr int kRowTransomBeam = 19;

// The line of a saved member with its value, as the file writes it.
std::string Member(const char* name, const char* value) {
  return std::string("\t\t\"") + name + "\": " + value + ",";
}

enum class Box { RangeWarning, About, AboutThenModeSwitch };

struct Case {
  int32_t mode;
  Box box;
  const char* name;
};

class TypingAfterABox : public ModeWindowDisplayTest {
 protected:
  // File, Save; the file's lines.
  std::vector<std::string> Saved() {
    window->mnuFileSave->trigger();
    return Lines(Path("CoastalShipPropulsion.mvvl"));
  }
  // A click on the value of `row`, `text` typed and Return: the edit's check
  // shows the box `title`, which Return closes, and the main window is
  // active again.
  testing::AssertionResult EditShowingABox(GridView& table, int row, const QString& text, const QString& title) {
    const RealBoxes boxes(services.messages);
    const ModalAction answer(PressKeyIn(Qt::Key_Return));
    if (testing::AssertionResult clicked = ClickCell(table, row, kEntryValueColumn); !clicked) return clicked;
    if (table.Grid().CurCell().Row() != row)
      return testing::AssertionFailure() << "the click took the cursor to row " << table.Grid().CurCell().Row();
    if (testing::AssertionResult typed = TypeText(text, Qt::Key_unknown); !typed) return typed;
    if (testing::AssertionResult sent = SendKey(Qt::Key_Return); !sent) return sent;
    if (!WaitUntil([&] { return answer.Done() && QApplication::activeModalWidget() == nullptr; }))
      return testing::AssertionFailure() << "no box was shown and closed";
    if (answer.Forced()) return testing::AssertionFailure() << "the key did not reach the box";
    if (answer.Title() != title)
      return testing::AssertionFailure() << "the box shown was \"" << answer.Title().toStdString() << "\"";
    if (!WaitUntilActive(*window))
      return testing::AssertionFailure() << "the main window was not active again after the box";
    return testing::AssertionSuccess();
  }
};

class ModeWindowModalBox : public TypingAfterABox, public testing::WithParamInterface<Case> {};

// The grid whose cell or editor has the keyboard focus.
GridView* FocusedGrid() {
  for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
    if (auto* grid = qobject_cast<GridView*>(w)) return grid;
  return nullptr;
}

TEST_P(ModeWindowModalBox, TypingAfterTheBoxReachesTheCellTheCursorShows) {
  const Case c = GetParam();
  ASSERT_TRUE(Open());
  if (c.mode == 1) window->mnuViewPropulsion->trigger();
  IModeWindow& mode = c.mode == 1 ? Propulsion() : Resistance();
  window->mnuEditPropulsor->trigger();
  GridView* const entryGrid = ModeGrid(mode, "dtbEntryTable");
  ASSERT_NE(entryGrid, nullptr);
  GridView& entry = *entryGrid;
  ASSERT_EQ(window->EntryDispatcher()->EntryDataType(), kEntryPropulsor);
  clsMVPropeller& propeller = *life.Objects().propeller;
  clsMVPropulsion& propulsion = *life.Objects().propulsion;
  // The propulsion window's parameter table with the largest diameter shown.
  GridView* const paramsGrid = ModeGrid(Propulsion(), "dtbParams");
  ASSERT_NE(paramsGrid, nullptr);
  GridView& params = *paramsGrid;
  propulsion.LetPropulsionInteractionEnabled(1);
  Propulsion().RefillParams();
  ASSERT_TRUE(ShowAndActivate(*window));
  const std::vector<std::string> before = Saved();
  const double diameter = propeller.Diameter(-1);
  const double largest = propulsion.PropellerDiameterMax(-1);

  if (c.box == Box::RangeWarning) {
    // Return ends the edit and the range check shows its box.
    ASSERT_TRUE(EditShowingABox(entry, PropulsorEntryTable::kRowAreaRatio, QStringLiteral("1.3"),
                                QStringLiteral("Warning!")));
  } else {
    ASSERT_TRUE(ClickCell(entry, PropulsorEntryTable::kRowDiameter, kEntryValueColumn));
    ASSERT_EQ(entry.Grid().CurCell().Row(), PropulsorEntryTable::kRowDiameter);
    const RealBoxes boxes(services.messages);
    const ModalAction answer(PressKeyIn(Qt::Key_Escape));
    ASSERT_TRUE(ChooseFromMenu(*window->menuBar(), *window->mnuHelpAbout));
    ASSERT_TRUE(WaitUntil([&] { return answer.Done() && QApplication::activeModalWidget() == nullptr; }))
        << "the About box was not shown and closed";
    ASSERT_FALSE(answer.Forced()) << "the key did not reach the box";
    ASSERT_TRUE(WaitUntilActive(*window));
  }
  IModeWindow& shown = c.box == Box::AboutThenModeSwitch ? Propulsion() : mode;
  if (c.box == Box::AboutThenModeSwitch) {
    ASSERT_TRUE(ChooseFromMenu(*window->menuBar(), *window->mnuViewPropulsion));
  }
  QApplication::processEvents();
  SaveScreenShot(*window, QStringLiteral("ModalBoxThenTyping-%1.png").arg(QLatin1String(c.name)));

  // The mode's window is the active child and the one on top.
  ASSERT_NE(window->mdiArea->activeSubWindow(), nullptr);
  EXPECT_EQ(window->mdiArea->activeSubWindow()->widget(), &shown.Widget());
  EXPECT_EQ(window->ActiveModeWindow(), &shown);
  const QList<QMdiSubWindow*> stacked = window->mdiArea->subWindowList(QMdiArea::StackingOrder);
  ASSERT_FALSE(stacked.isEmpty());
  EXPECT_EQ(stacked.last()->widget(), &shown.Widget());

  std::vector<std::string> expected;
  if (c.box == Box::AboutThenModeSwitch) {
    // The other mode's window gives the focus to its parameter table (filled
    // anew, its cursor on the first row); the arrow keys take the cursor to
    // the largest diameter.
    EXPECT_EQ(FocusedGrid(), &params);
    DataGrid& table = params.Grid();
    for (int guard = 0; table.CurCell().Row() < PropulsionParamsTable::kRowMaxDiameter && guard < 10; ++guard)
      ASSERT_TRUE(PressKey(Qt::Key_Down));
    for (int guard = 0; table.CurCell().Column() < 2 && guard < 3; ++guard) ASSERT_TRUE(PressKey(Qt::Key_Right));
    ASSERT_EQ(table.CurCell().Row(), PropulsionParamsTable::kRowMaxDiameter);
    ASSERT_EQ(table.CurCell().Column(), 2);
    ASSERT_TRUE(TypeText(QStringLiteral("5.2")));
    EXPECT_TRUE(WaitUntil([&] { return propulsion.PropellerDiameterMax(-1) != largest; }))
        << "the typed diameter went elsewhere";
    EXPECT_DOUBLE_EQ(propulsion.PropellerDiameterMax(-1), 5.2);
    expected.push_back(Member("PropellerDiameterMax", "5.2"));
  } else {
    // The cursor shows the propeller's diameter (after the ratio, the next
    // row); the keys reach it.
    EXPECT_EQ(FocusedGrid(), &entry);
    ASSERT_EQ(entry.Grid().CurCell().Row(), PropulsorEntryTable::kRowDiameter);
    EXPECT_EQ(entry.Grid().Cell(PropulsorEntryTable::kRowDiameter, 0).Text(), propeller.DiameterFieldName());
    ASSERT_TRUE(TypeText(QStringLiteral("4.1")));
    EXPECT_TRUE(WaitUntil([&] { return propeller.Diameter(-1) != diameter; })) << "the typed diameter went elsewhere";
    EXPECT_DOUBLE_EQ(propeller.Diameter(-1), 4.1);
    if (c.box == Box::RangeWarning) expected.push_back(Member("ExpAreaRatio", "1.3"));
    expected.push_back(Member("Diameter", "4.1"));
  }
  EXPECT_EQ(ChangedLines(before, Saved()), expected);
}

INSTANTIATE_TEST_SUITE_P(BothModes, ModeWindowModalBox,
                         testing::Values(Case{0, Box::RangeWarning, "ResistanceWarning"},
                                         Case{1, Box::RangeWarning, "PropulsionWarning"},
                                         Case{0, Box::About, "ResistanceAbout"},
                                         Case{1, Box::About, "PropulsionAbout"},
                                         Case{0, Box::AboutThenModeSwitch, "AboutThenPropulsion"}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Another table whose edit check shows a box: the hull table's transom
// section area larger than its beam times its immersion.
using TypingAfterAHullBox = TypingAfterABox;

TEST_F(TypingAfterAHullBox, ReachesTheTransomBeamTheCursorShows) {
  ASSERT_TRUE(Open());
  window->mnuEditHull->trigger();
  GridView* const found = ModeGrid(Resistance(), "dtbEntryTable");
  ASSERT_NE(found, nullptr);
  GridView& entry = *found;
  ASSERT_EQ(window->EntryDispatcher()->EntryDataType(), kEntryHull);
  ASSERT_TRUE(ShowAndActivate(*window));
  const std::vector<std::string> before = Saved();
  clsMVHull& hull = *life.Objects().hull;
  const double beam = hull.BeamWLAtTr(-1);

  ASSERT_TRUE(EditShowingABox(entry, kRowTransomArea, QStringLiteral("9"), QStringLiteral("Data warning")));
  ASSERT_EQ(entry.Grid().CurCell().Row(), kRowTransomBeam);
  EXPECT_EQ(entry.Grid().Cell(kRowTransomBeam, 0).Text(), hull.BeamWLAtTrFieldName());
  EXPECT_EQ(FocusedGrid(), &entry);
  ASSERT_TRUE(TypeText(QStringLiteral("16")));
  EXPECT_TRUE(WaitUntil([&] { return hull.BeamWLAtTr(-1) != beam; })) << "the typed beam went elsewhere";
  EXPECT_DOUBLE_EQ(hull.BeamWLAtTr(-1), 16);
  EXPECT_EQ(ChangedLines(before, Saved()),
            (std::vector<std::string>{Member("AreaSectAtTr", "9"), Member("BeamWLAtTr", "16")}));
}

// A click into another table while a cell is edited takes the focus there,
// also when the edit's check shows a box on the way.
using ClickDuringAnEdit = TypingAfterABox;

TEST_F(ClickDuringAnEdit, TakesTheFocusToTheTableClicked) {
  ASSERT_TRUE(Open());
  window->mnuViewPropulsion->trigger();
  window->mnuEditPropulsor->trigger();
  GridView* const entryGrid = ModeGrid(Propulsion(), "dtbEntryTable");
  GridView* const paramsGrid = ModeGrid(Propulsion(), "dtbParams");
  ASSERT_NE(entryGrid, nullptr);
  ASSERT_NE(paramsGrid, nullptr);
  GridView& entry = *entryGrid;
  GridView& params = *paramsGrid;
  clsMVPropulsion& propulsion = *life.Objects().propulsion;
  propulsion.LetPropulsionInteractionEnabled(1);
  Propulsion().RefillParams();
  ASSERT_TRUE(ShowAndActivate(*window));
  const std::vector<std::string> before = Saved();
  const double largest = propulsion.PropellerDiameterMax(-1);

  ASSERT_TRUE(ClickCell(entry, PropulsorEntryTable::kRowAreaRatio, kEntryValueColumn));
  ASSERT_TRUE(TypeText(QStringLiteral("1.3"), Qt::Key_unknown));
  ASSERT_TRUE(entry.Grid().CurCell().Editing());
  {
    const RealBoxes boxes(services.messages);
    const ModalAction answer(PressKeyIn(Qt::Key_Return));
    ASSERT_TRUE(ClickCell(params, PropulsionParamsTable::kRowMaxDiameter, 2));
    ASSERT_TRUE(WaitUntil([&] { return answer.Done() && QApplication::activeModalWidget() == nullptr; }))
        << "the range check showed no box";
    EXPECT_EQ(answer.Title(), QStringLiteral("Warning!"));
    ASSERT_TRUE(WaitUntilActive(*window));
  }
  EXPECT_TRUE(WaitUntil([&] { return FocusedGrid() == &params; }));
  ASSERT_EQ(params.Grid().CurCell().Row(), PropulsionParamsTable::kRowMaxDiameter);
  ASSERT_TRUE(TypeText(QStringLiteral("5.2")));
  EXPECT_TRUE(WaitUntil([&] { return propulsion.PropellerDiameterMax(-1) != largest; }))
      << "the typed diameter went elsewhere";
  EXPECT_EQ(ChangedLines(before, Saved()),
            (std::vector<std::string>{Member("PropellerDiameterMax", "5.2"), Member("ExpAreaRatio", "1.3")}));
}

}  // namespace
}  // namespace varnel::test
