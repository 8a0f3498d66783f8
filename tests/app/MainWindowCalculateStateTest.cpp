// What the main window keeps between Calculates, played through its
// commands as the user gives them: a sizing task picked in one project asks
// nothing about the next one, and the parameter influence tool is offered
// only while the resistance results are current.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <string>

#include "ProgramWindowFixture.h"
#include "model/clsMVHull.h"
#include "model/clsMVPropellerSizing.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/qt/GridQtServices.h"
#include "platform/qt/GridView.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "ui/entry/modEntryDataPropulsor.h"
#include "ui/qt/frmReference.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

const fs::path kFixture = fs::path(VARNEL_TEST_DATA_DIR) / "app" / "CoastalShipPropulsion.mvvl";

class MainWindowCalculateState : public test::ProgramWindowTest {
 protected:
  void SetUp() override {
    ProgramWindowTest::SetUp();
    for (const char* name : {"first.mvvl", "second.mvvl"}) fs::copy_file(kFixture, dir.path() / name);
    Open("first.mvvl");
  }

  // File > Open; a changed project is not saved.
  void Open(const std::string& name) {
    services.messages.answers = {MessageAnswer::No};
    dialogs.Choose((dir.path() / name).string(), 0);
    window->mnuFileOpen->trigger();
    services.messages.answers.clear();
    services.messages.messages.clear();
    services.messages.warnings.clear();
  }
  bool Asked(const std::string& title) const {
    for (const test::RecordedMessage& message : services.messages.messages)
      if (message.title == title) return true;
    return false;
  }
  IModeResistanceWindow& Resistance() { return dynamic_cast<IModeResistanceWindow&>(window->ModeResistance()); }
  IModePropulsionWindow& Propulsion() { return dynamic_cast<IModePropulsionWindow&>(window->ModePropulsion()); }
  // The row of the hull entry table whose caption starts with `caption`.
  int32_t HullRow(const std::string& caption) {
    DataGrid& entry = Resistance().EntryGrid();
    for (int32_t row = 0; row < entry.RowCount(); ++row)
      if (entry.Cell(row, 0).Text().find(caption) != std::string::npos) return row;
    return -1;
  }

  GridQtServices grids;
  ScriptedModalRunner modals;
};

TEST_F(MainWindowCalculateState, ASizingTaskPickedInAnotherProjectAsksNothing) {
  for (const bool byOpen : {true, false}) {
    SCOPED_TRACE(byOpen ? "File > Open" : "File > New");
    Open("first.mvvl");
    window->mnuViewPropulsion->trigger();
    window->mnuEditPropulsor->trigger();
    DataGrid& entry = Propulsion().EntryGrid();
    entry.CurCell().LetRow(PropulsorEntryTable::kRowSizing);
    entry.CurCell().LetColumn(1);
    entry.UserSelectListItem(clsMVPropellerSizing::kByThrust);
    ASSERT_EQ(entry.Cell(PropulsorEntryTable::kRowSizing, 1).Text(), "By thrust");

    // Another project, the picked task not saved.
    services.messages.answers = {MessageAnswer::No};
    if (byOpen) {
      dialogs.Choose((dir.path() / "second.mvvl").string(), 0);
      window->mnuFileOpen->trigger();
    } else {
      window->mnuFileNew->trigger();
    }
    ASSERT_TRUE(services.messages.answers.empty()) << "the save question was not asked";
    services.messages.messages.clear();
    services.messages.warnings.clear();

    window->mnuViewResistance->trigger();
    Calculate();
    EXPECT_FALSE(Asked("Propulsion Sizing"));
    EXPECT_EQ(life.CurrentMode(), 0);
    if (byOpen) {
      // The resistance asked for is computed; the propulsion results stay stale.
      EXPECT_TRUE(services.messages.warnings.empty());
      EXPECT_FALSE(life.NeedCalcResistance());
      EXPECT_TRUE(life.NeedCalcPropulsion());
      EXPECT_GT(life.Objects().speedPerformance->DragTotal(0, -1), 0);
    }
  }
}

TEST_F(MainWindowCalculateState, ParameterInfluenceFollowsWhetherTheResistanceResultsAreCurrent) {
  QAction* button = frmVarnel::Button(window->tlbMainProcess, "Sensitivity");
  QAction* menu = window->mnuAnalysisResistanceSensitivity;
  ASSERT_EQ(button->toolTip(), "Parameter influence");
  ASSERT_EQ(menu->text().remove('&'), "Parameter influence...");
  Calculate();
  ASSERT_FALSE(life.NeedCalcResistance());
  EXPECT_TRUE(button->isEnabled());
  EXPECT_TRUE(menu->isEnabled());

  // The bulb centre put 0.472 m above the waterline through its reference
  // window: the height above the baseline is the waterline's there plus 0.472.
  window->mnuEditHull->trigger();
  const int32_t row = HullRow("Bulb ctr below WL");
  ASSERT_GE(row, 0);
  modals.Then([](QDialog& dialog) {
    auto& form = dynamic_cast<frmReference&>(dialog);
    DataGrid& table = form.Table().Grid();
    const double above = std::stod(table.Cell(ReferenceWindowBase::kRowSource, 1).Text());
    const double below = std::stod(table.Cell(ReferenceWindowBase::kRowResult, 1).Text());
    table.CurCell().LetRow(ReferenceWindowBase::kRowSource);
    table.CurCell().LetColumn(1);
    QTest::keyClicks(&form.Table(), QString::number(above + below + 0.472, 'f', 3));
    QTest::keyClick(&form.Table(), Qt::Key_Return);
    form.PanelButton(ReferenceWindowBase::kPanelOK)->click();
  });
  DataGrid& hull = Resistance().EntryGrid();
  hull.CurCell().LetRow(row);
  hull.CurCell().LetColumn(1);
  hull.UserClickCellButton();
  ASSERT_EQ(modals.shown.size(), 1u);
  ASSERT_NEAR(life.Objects().hull->ZBulbAreaSectBelowWL(-1), -0.472, 0.002);

  Calculate();
  ASSERT_EQ(services.messages.warnings.size(), 1u);
  ASSERT_TRUE(life.NeedCalcResistance());
  EXPECT_EQ(frmVarnel::Button(window->tlbMainProcess, "Calculate")->property("imageKey").toString(), "NeedCalculate");
  EXPECT_FALSE(button->isEnabled());
  EXPECT_FALSE(menu->isEnabled());

  // Back below the waterline: the next Calculate succeeds and offers it again.
  hull.CurCell().LetRow(row);
  hull.CurCell().LetColumn(1);
  for (const char c : std::string("1.2")) hull.UserKeyPress(c);
  hull.CurCell().EndEdit();
  ASSERT_NEAR(life.Objects().hull->ZBulbAreaSectBelowWL(-1), 1.2, 1e-9);
  Calculate();
  ASSERT_FALSE(life.NeedCalcResistance());
  EXPECT_TRUE(button->isEnabled());
  EXPECT_TRUE(menu->isEnabled());
}

}  // namespace
}  // namespace varnel
