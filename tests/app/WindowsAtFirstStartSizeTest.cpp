// Every grid window at the program's first-start size, with the fonts the
// program draws with: no caption, heading or other cell text is cut short.
// Each window is saved as a screenshot (<build>/display-screenshots/).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>

#include <filesystem>

#include "app/GridTextFit.h"
#include "app/frmVarnel.h"
#include "graphs/GraphState.h"
#include "model/ProjectLifeCycle.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "platform/qt/GridQtServices.h"
#include "platform/qt/GridView.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "platform/qt/ThemeDecoration.h"
#include "prediction/modEstimate.h"
#include "shell/ModeWindow.h"
#include "shell/modMVInterfaceTheme.h"
#include "support/TestServices.h"
#include "support/qt/ProgramMainWindowAssembly.h"
#include "ui/UiTestSupport.h"
#include "model/clsMVPropellerSizing.h"
#include "model/clsMVResistance.h"
#include "ui/entry/PropulsionParamsTable.h"
#include "ui/entry/ResistanceParamsTable.h"
#include "ui/entry/modEntryDataPropulsor.h"
#include "ui/frmMVUnits.h"
#include "ui/frmModePropulsion.h"
#include "ui/frmModeResistance.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

// The program's main window as start-up makes it (no settings, so at its
// first-start size), with the fixture project open.
class WindowsAtFirstStartSize : public testing::Test {
 protected:
  void SetUp() override {
    window.Assemble(life, graphState);
    window->show();
    const fs::path source = fs::path(VARNEL_TEST_DATA_DIR) / "app" / "CoastalShipPropulsion.mvvl";
    fs::copy_file(source, dir.path() / "coastal.mvvl");
    dialogs.Choose((dir.path() / "coastal.mvvl").string(), 0);
    window->mnuFileOpen->trigger();
    services.messages.messages.clear();
    QApplication::processEvents();
  }
  void TearDown() override { window.TakeApart(); }

  // Saves the window's screenshot and expects no text of its grids cut.
  static void ExpectNothingCut(QWidget& shown, const QString& shot) {
    QApplication::processEvents();
    test::SaveWindowShot(shown, shot);
    const std::vector<test::CutText> cuts = test::CutTextsIn(shown);
    EXPECT_TRUE(cuts.empty()) << shot.toStdString() << ":\n" << test::Describe(cuts);
  }
  // Runs `open` with the dialog it shows checked and closed (cancelled).
  void ExpectDialogNothingCut(const std::function<void()>& open, const QString& shot) {
    bool shown = false;
    modals.Then([&](QDialog& dialog) {
      shown = true;
      ExpectNothingCut(dialog, shot);
    });
    open();
    EXPECT_TRUE(shown) << shot.toStdString();
  }
  IModeWindow& ActiveMode() {
    return life.CurrentMode() == 0 ? window->ModeResistance() : window->ModePropulsion();
  }

  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  GridQtServices grids;  // as the program installs them: text measure, metrics
  test::TempDir dir;
  test::ScriptedFileDialogs dialogs;
  GraphState graphState;
  ProjectLifeCycle life;
  test::AssembledMainWindow window;
  ScriptedModalRunner modals;
};

TEST_F(WindowsAtFirstStartSize, TheMainWindowOpensAtItsFirstStartSize) {
  EXPECT_EQ(window->size(), QSize(1024, 684));
}

TEST_F(WindowsAtFirstStartSize, EveryEntryKindInBothModeWindows) {
  struct Kind {
    QAction* action;
    const char* name;
  };
  const Kind kinds[] = {{window->mnuEditCondition, "Condition"}, {window->mnuEditHull, "Hull"},
                        {window->mnuEditAppendage, "Appendage"}, {window->mnuEditEnvironment, "Environment"},
                        {window->mnuEditMargin, "Margin"},       {window->mnuEditPropulsor, "Propulsor"}};
  for (QAction* mode : {window->mnuViewResistance, window->mnuViewPropulsion}) {
    mode->trigger();
    const QString modeName = mode == window->mnuViewResistance ? "Resistance" : "Propulsion";
    for (const Kind& kind : kinds) {
      if (!kind.action->isEnabled()) continue;
      kind.action->trigger();
      ExpectNothingCut(ActiveMode().Widget(), QStringLiteral("FirstStart%1%2.png").arg(modeName, kind.name));
    }
  }
  test::SaveWindowShot(*window, QStringLiteral("FirstStartMainWindow.png"));
}

TEST_F(WindowsAtFirstStartSize, TheEditorsAndOptionsWindows) {
  ExpectDialogNothingCut([&] { window->mnuEditUnits->trigger(); }, "FirstStartUnitsEditor.png");
  ExpectDialogNothingCut([&] { window->mnuToolsOptions->trigger(); }, "FirstStartOptions.png");
  ExpectDialogNothingCut([&] { window->mnuTaskListPopupEdit->trigger(); }, "FirstStartTaskEdit.png");
}

TEST_F(WindowsAtFirstStartSize, TheMethodExpertAndTheEstimateWindows) {
  auto* resistance = dynamic_cast<IModeResistanceWindow*>(&window->ModeResistance());
  ASSERT_NE(resistance, nullptr);
  // Rows 2 and 16 to 19 open the Method Expert, rows 8 and 11 the estimates;
  // their buttons are offered while the expansion and the added drags are on.
  clsMVResistance& settings = *life.Objects().resistance;
  settings.LetHullDragExpansionDetail(1);
  settings.LetHullDragITTC78ExpansionEnabled(1);
  settings.LetWindDragEnabled(1);
  settings.LetSeasDragEnabled(1);
  settings.LetChannelDragEnabled(1);
  resistance->Params().FillParamsTable();
  for (int row : {2, 16, 17, 18, 19, 8, 11}) {
    test::ClickGridCell(resistance->ParamsGrid(), row, 2);
    ASSERT_EQ(resistance->ParamsGrid().CurCell().Row(), row) << "row " << row << " cannot be entered";
    ExpectDialogNothingCut([&] { resistance->Params().CellButtonClick(); },
                           QStringLiteral("FirstStartResistanceParamsRow%1.png").arg(row));
  }
  window->mnuViewPropulsion->trigger();
  auto* propulsion = dynamic_cast<IModePropulsionWindow*>(&window->ModePropulsion());
  ASSERT_NE(propulsion, nullptr);
  propulsion->ParamsGrid().CurCell().LetRow(PropulsionParamsTable::kRowMethod);
  ExpectDialogNothingCut([&] { propulsion->Params().CellButton(); }, "FirstStartPropulsionMethodExpert.png");
}

TEST_F(WindowsAtFirstStartSize, TheSensitivityWindow) {
  window->mnuAnalysisCalculate->trigger();
  ExpectDialogNothingCut([&] { window->mnuAnalysisResistanceSensitivity->trigger(); },
                         "FirstStartSensitivity.png");
}

TEST_F(WindowsAtFirstStartSize, TheCustomGraphOptions) {
  window->mnuToolsGraphMultiple->trigger();
  ExpectDialogNothingCut([&] { window->mnuToolsGraphOptions->trigger(); }, "FirstStartCustomGraphOptions.png");
}

TEST_F(WindowsAtFirstStartSize, ThePropellerSizingAndEngineWindows) {
  window->mnuViewPropulsion->trigger();
  window->mnuEditPropulsor->trigger();
  life.Objects().propellerSizing->LetPropellerSizingIdentity(clsMVPropellerSizing::kByThrust);
  ExpectDialogNothingCut([&] { window->mnuAnalysisCalculate->trigger(); }, "FirstStartPropellerSizing.png");

  auto* propulsion = dynamic_cast<IModePropulsionWindow*>(&window->ModePropulsion());
  ASSERT_NE(propulsion, nullptr);
  DataGrid& entry = propulsion->EntryGrid();
  entry.CurCell().LetRow(PropulsorEntryTable::kRowEngine);
  entry.CurCell().LetColumn(1);
  ExpectDialogNothingCut([&] { entry.UserSelectListItem(1); }, "FirstStartEngineEditor.png");

  // The buttons of the propulsor rows: a reference window and a preset list.
  struct Button {
    int32_t row;
    const char* shot;
  };
  for (const Button& button : {Button{PropulsorEntryTable::kRowHubImmersion, "FirstStartVerticalReference.png"},
                               Button{PropulsorEntryTable::kRowGearEfficiency, "FirstStartPresetList.png"}}) {
    entry.CurCell().LetRow(button.row);
    entry.CurCell().LetColumn(1);
    ExpectDialogNothingCut([&] { entry.UserClickCellButton(); }, button.shot);
  }
}

// The caption columns follow what the tables show: after the units change
// (a unit label in a caption) and in the other mode window.
TEST_F(WindowsAtFirstStartSize, TheEntryTablesAfterAUnitsChangeAndAModeChange) {
  window->mnuEditHull->trigger();
  modals.Then([](QDialog& dialog) {
    auto& units = dynamic_cast<frmMVUnits&>(dialog);
    units.Button("Imperial")->click();
    units.Button("OK")->click();
  });
  window->mnuEditUnits->trigger();
  ASSERT_EQ(modals.shown.size(), 1u);
  ExpectNothingCut(ActiveMode().Widget(), "FirstStartResistanceHullImperial.png");
  window->mnuViewPropulsion->trigger();
  ExpectNothingCut(ActiveMode().Widget(), "FirstStartPropulsionHullImperial.png");
}

}  // namespace
}  // namespace varnel
