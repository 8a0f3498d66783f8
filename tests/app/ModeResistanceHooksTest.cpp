// The estimate window's three services as the program installs them, seen
// end to end through the main window and its real resistance mode window.
#include <gtest/gtest.h>

#include <QAction>

#include <string>
#include <vector>

#include "app/frmVarnel.h"
#include "core/modMVAllData.h"
#include "model/ProjectLifeCycle.h"
#include "model/clsMVHull.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "prediction/modEstimate.h"
#include "prediction/modEstimateWindow.h"
#include "shell/MainWindowInterface.h"
#include "shell/modMVInterfaceTheme.h"
#include "support/TestServices.h"
#include "support/qt/ProgramMainWindowAssembly.h"
#include "ui/ModeTaskTable.h"
#include "ui/frmModeResistance.h"

namespace varnel {
namespace {

class ModeResistanceHooks : public testing::Test {
 protected:
  void SetUp() override {
    window.Assemble(life, graphState);
  }
  void TearDown() override { window.TakeApart(); }
  IModeResistanceWindow& Resistance() { return dynamic_cast<IModeResistanceWindow&>(window->ModeResistance()); }
  std::vector<std::string> EntryTexts() {
    std::vector<std::string> texts;
    DataGrid& grid = Resistance().EntryGrid();
    for (int32_t r = 0; r < grid.RowCount(); ++r) texts.push_back(grid.Cell(r, 2).Text());
    return texts;
  }

  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  GraphState graphState;
  ProjectLifeCycle life;
  test::AssembledMainWindow window;
};

TEST_F(ModeResistanceHooks, AOverBPressesShowAsCoefsAndRefillsTheRealEntryTable) {
  life.Objects().hull->LetLengthWL(120, -1);
  life.Objects().hull->LetWettedSurface(3200, -1);
  window->EditKindCommand(kEntryHull);
  const std::vector<std::string> before = EntryTexts();
  const bool coefs = ShowAsCoefs();
  EstimateWindow estimate;
  estimate.Load();
  estimate.SetMethodCount(1);
  estimate.SetMethodRow(0, "Method", "0.75", "12.5", 0, -1);
  estimate.Activate();
  estimate.PanelClick(EstimateWindow::kPanelShowAsCoefs);
  EXPECT_NE(ShowAsCoefs(), coefs);
  EXPECT_EQ(frmVarnel::Button(window->tlbMainEdit, "ShowAsCoefs")->isChecked(), ShowAsCoefs());
  EXPECT_EQ(MainWindowInterface().EntryDataType(), kEntryHull);
  EXPECT_NE(EntryTexts(), before);
  estimate.PanelClick(EstimateWindow::kPanelShowAsCoefs);
  EXPECT_EQ(EntryTexts(), before);
  LetShowAsCoefs(coefs);
}

TEST_F(ModeResistanceHooks, LoadingEmptiesTheStacksAndACheckedMethodShowsItsRows) {
  clsMVHull& hull = *life.Objects().hull;
  hull.LetErrors("Length");
  EstimateWindow estimate;
  estimate.Load();
  EXPECT_FALSE(hull.ErrorsFound());
  estimate.SetMethodCount(2);
  estimate.SetMethodRow(0, "Without check", "0.75", "12.5", 0, -1);
  estimate.SetMethodRow(1, "Holtrop", "0.80", "13.0", 0, 1);
  estimate.Activate();
  estimate.dtbMethods.CurCell().LetRow(1);
  EXPECT_GT(estimate.dtbParams.RowCount(), 0);
}

}  // namespace
}  // namespace varnel
