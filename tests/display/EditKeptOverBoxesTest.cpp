// An open cell edit on the real X server that a box or a command meets. A
// box the table raises while a paste is judged takes the focus without
// ending the edit: after it the editor is open on the text it held, which
// Escape drops. A command of the main window (the toolbar's Calculate,
// Ctrl+S, the window's close) over a text the table refuses leaves the
// editor open on that text, and the command does not run.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QToolBar>

#include <fstream>
#include <iterator>
#include <string>

#include "display/DisplayTestSupport.h"
#include "display/MessageBoxPlay.h"
#include "display/ModeWindowDisplayFixture.h"
#include "model/clsMVHull.h"
#include "model/clsMVProject.h"
#include "support/qt/ScopedUserLocale.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/modEntryDataCondition.h"

namespace varnel::test {
namespace {

constexpr int kDisplacement = ConditionEntryTable::kRowDisplacement;

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class EditKeptOverBoxes : public ModeWindowDisplayTest {
 protected:
  // The condition table shown in the active window; nullptr (a failure) when
  // there is none.
  GridView* ConditionTable() {
    if (!Open()) return nullptr;
    window->mnuEditCondition->trigger();
    GridView* table = ModeGrid(Resistance(), "dtbEntryTable");
    if (table == nullptr || !ShowAndActivate(*window)) return nullptr;
    return table;
  }
  double Displacement() { return life.Objects().hull->Displacement(-1); }
  // The editor open on the Displacement value with `text`, the keyboard in it.
  void ExpectEditorOpenOn(GridView& table, const std::string& text) {
    DataGrid& grid = table.Grid();
    EXPECT_EQ(grid.CurCell().Row(), kDisplacement);
    ASSERT_TRUE(grid.CurCell().Editing()) << "the editor closed";
    EXPECT_EQ(grid.CurCell().EditValue(), text);
    ASSERT_TRUE(WaitUntil([] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr; }))
        << "the keyboard did not come back to the cell's editor";
  }
};

// Clipboard "15e308": the Displacement clicked, "9" typed, Ctrl+V. The box
// refuses the paste; after it the editor is open on "9", and Escape leaves
// the value stored before.
TEST_F(EditKeptOverBoxes, ABoxOfARefusedPasteLeavesTheEditorOpenOnItsText) {
  const ScopedUserLocale locale("en_US");
  GridView* const found = ConditionTable();
  ASSERT_NE(found, nullptr);
  GridView& table = *found;
  const double stored = Displacement();
  const std::string shown = table.Grid().Cell(kDisplacement, kEntryValueColumn).Text();
  ASSERT_TRUE(ClickCell(table, kDisplacement, kEntryValueColumn));
  ASSERT_TRUE(TypeText(QStringLiteral("9"), Qt::Key_unknown));
  ASSERT_TRUE(PutOnClipboard(QStringLiteral("15e308")));
  {
    const RealBoxes boxes(services.messages);
    QString text;
    const ModalAction answer([&](QWidget& box) {
      EXPECT_EQ(Displacement(), stored) << "the edit was stored behind the box";
      EXPECT_TRUE(table.Grid().CurCell().Editing()) << "the edit was ended behind the box";
      PressKeyIn(Qt::Key_Return)(box);
    });
    ASSERT_TRUE(SendKey(Qt::Key_V, Qt::ControlModifier));
    ASSERT_TRUE(WaitUntil([&] { return answer.Done() && QApplication::activeModalWidget() == nullptr; }))
        << "no box was shown and closed";
    ASSERT_FALSE(answer.Forced()) << "the key did not reach the box";
  }
  ASSERT_TRUE(WaitUntilActive(*window));
  ASSERT_TRUE(HandleEverythingInFlight());
  ExpectEditorOpenOn(table, "9");
  EXPECT_EQ(Displacement(), stored);
  ASSERT_TRUE(PressKey(Qt::Key_Escape));
  EXPECT_FALSE(table.Grid().CurCell().Editing());
  EXPECT_EQ(Displacement(), stored);
  EXPECT_EQ(table.Grid().Cell(kDisplacement, kEntryValueColumn).Text(), shown);
}

// Under de_DE "12,5,5" typed into the Displacement, then the toolbar's
// Calculate, Ctrl+S and the window's close: each time the box says why, the
// editor stays open on "12,5,5", and nothing is calculated, saved or closed.
TEST_F(EditKeptOverBoxes, ACommandOverARefusedEditDoesNotRun) {
  const ScopedUserLocale locale("de_DE");
  GridView* const found = ConditionTable();
  ASSERT_NE(found, nullptr);
  GridView& table = *found;
  const std::string path = life.Objects().project->FilePath();
  const std::string file = FileText(path);
  const double stored = Displacement();
  life.SetNeedCalcResistance(true);
  life.SetProjectChanged(true);
  ASSERT_TRUE(ClickCell(table, kDisplacement, kEntryValueColumn));
  ASSERT_TRUE(TypeText(QStringLiteral("12,5,5"), Qt::Key_unknown));
  QAction* calculate = frmVarnel::Button(window->tlbMainProcess, QStringLiteral("Calculate"));
  ASSERT_NE(calculate, nullptr);
  QWidget* button = window->tlbMainProcess->widgetForAction(calculate);
  ASSERT_NE(button, nullptr);
  struct Command {
    const char* name;
    std::function<testing::AssertionResult()> give;
  };
  const Command commands[] = {
      {"Calculate", [&] { return Click(*button, button->rect().center()); }},
      {"Ctrl+S", [] { return PressKey(Qt::Key_S, Qt::ControlModifier); }},
      {"the window's close", [] { return SendKey(Qt::Key_F4, Qt::AltModifier); }},
  };
  for (const Command& command : commands) {
    SCOPED_TRACE(command.name);
    services.messages.warnings.clear();
    services.messages.messages.clear();
    ASSERT_TRUE(command.give());
    ASSERT_TRUE(WaitUntil([&] { return !services.messages.warnings.empty(); })) << "no box came";
    EXPECT_NE(services.messages.warnings[0].message.find("\"12,5,5\" is not a number"), std::string::npos)
        << services.messages.warnings[0].message;
    ExpectEditorOpenOn(table, "12,5,5");
    EXPECT_EQ(Displacement(), stored);
    EXPECT_TRUE(services.messages.messages.empty()) << services.messages.messages.front().title;
    EXPECT_TRUE(life.NeedCalcResistance()) << "the calculation ran";
    EXPECT_EQ(FileText(path), file) << "the project was saved";
    EXPECT_TRUE(window->isVisible());
  }
  ASSERT_TRUE(PressKey(Qt::Key_Escape));
  EXPECT_FALSE(table.Grid().CurCell().Editing());
}

}  // namespace
}  // namespace varnel::test
