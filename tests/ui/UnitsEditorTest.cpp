// The units editor: its table and presets on the grid model, and the window
// with the Units command's entry routine through the modal seam.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "model/ProjectObjects.h"
#include "platform/modMVDataTable.h"
#include "platform/qt/GridView.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "support/TestServices.h"
#include "ui/ThemeColors.h"
#include "ui/UiTestSupport.h"
#include "ui/UnitsEditor.h"
#include "ui/frmMVUnits.h"

namespace varnel {
namespace {

struct UnitsEditorTable : ::testing::Test {
  test::ThemeLoaded theme;
  std::shared_ptr<clsMVUnits> project = std::make_shared<clsMVUnits>();
  UnitsEditor editor;

  void Open() {
    editor.SetLinkedClass(project);
    std::array<bool, kUnitsTableRows> all;
    all.fill(true);
    editor.EnableTableRows(all);
    editor.Activate();
  }
  void Click(const std::string& key) { editor.PanelClick(editor.PanelNumber(key)); }
  std::string Text(int32_t row, int32_t column) { return editor.dtbNewUnits.Cell(row, column).Text(); }
};

TEST_F(UnitsEditorTable, SiThenOkStoresTheSiColumn) {
  Open();
  Click("SI");
  Click("SI");  // twice is the same as once
  Click("OK");
  struct Case {
    UnitQuantity quantity;
    int32_t index;
    const char* format;
    const char* label;
  };
  const Case cases[] = {
      {UnitQuantity::Length, 1, "0.000", "m"},       {UnitQuantity::Weight, 1, "0.00", "t"},
      {UnitQuantity::PropLength, 3, "0.0", "mm"},    {UnitQuantity::Force, 3, "0.00", "kN"},
      {UnitQuantity::Power, 1, "0.0", "kW"},         {UnitQuantity::Speed, 0, "0.00", "kt"},
      {UnitQuantity::Torque, 3, "0.00", "kN\xC2\xB7m"}, {UnitQuantity::Pressure, 1, "0.00", "kPa"},
      {UnitQuantity::TipSpeed, 1, "0.00", "m/s"},    {UnitQuantity::FuelRate, 1, "0.00", "L/h"},
      {UnitQuantity::Area, 1, "0.0", "m2"},          {UnitQuantity::Viscosity, 1, "0.00000e+0", "m2/s"},
      {UnitQuantity::Density, 1, "0.00", "kg/m3"},   {UnitQuantity::Temperature, 1, "0.0", "\xC2\xB0" "C"},
  };
  EXPECT_EQ(project->UnitsFormReturn(), 1);
  EXPECT_TRUE(editor.Unloaded());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(clsMVUnits::QuantityName(c.quantity)));
    EXPECT_EQ(project->Index(c.quantity), c.index);
    EXPECT_EQ(project->Format(c.quantity), c.format);
    const int32_t row = UnitsTableRowOf(c.quantity);
    EXPECT_EQ(Text(row, 1), c.label);
    EXPECT_EQ(Text(row, 2), std::string("[") + c.format + "]");
  }
}

TEST_F(UnitsEditorTable, ImperialOverwritesListChoicesAndCancelLeavesTheProject) {
  Open();
  DataGrid& grid = editor.dtbNewUnits;
  grid.CurCell().LetRow(UnitsTableRowOf(UnitQuantity::Length));
  grid.CurCell().LetColumn(1);
  grid.UserSelectListItem(3);  // mm
  grid.CurCell().LetColumn(2);
  grid.UserSelectListItem(5);
  EXPECT_EQ(editor.WorkingUnits().LengthIndex(), 3);
  EXPECT_EQ(editor.WorkingUnits().LengthFormat(), "0.00000");
  Click("Imperial");
  EXPECT_EQ(editor.WorkingUnits().LengthIndex(), 0);
  EXPECT_EQ(editor.WorkingUnits().LengthFormat(), "0.00");
  EXPECT_EQ(editor.WorkingUnits().DensityFormat(), "0.0000");
  EXPECT_EQ(Text(1, 1), "ft");
  Click("Spacer2a");  // a spacer does nothing
  EXPECT_FALSE(editor.Unloaded());
  project->LetLengthIndex(1);
  Click("Cancel");
  EXPECT_EQ(project->UnitsFormReturn(), 2);
  EXPECT_EQ(project->LengthIndex(), 1);
}

TEST_F(UnitsEditorTable, ListsFormatsAndUnusualStoredValues) {
  project->LetPowerIndex(3);          // the custom unit
  project->LetAreaFormat("#,##0.0");  // no list offers it
  Open();
  EXPECT_EQ(Text(6, 1), "CUSTOM");
  EXPECT_EQ(editor.dtbNewUnits.Cell(6, 1).Choices(), (std::vector<std::string>{"hp", "kW", "W"}));
  EXPECT_EQ(Text(3, 2), "[#,##0.0]");
  EXPECT_EQ(editor.dtbNewUnits.Cell(12, 2).Choices(),
            (std::vector<std::string>{"[0.000e+0]", "[0.0000e+0]", "[0.00000e+0]"}));
  EXPECT_EQ(editor.dtbNewUnits.Cell(0, 2).Choices().size(), 7u);
  const size_t unitCounts[kUnitsTableRows] = {4, 4, 4, 4, 4, 4, 3, 5, 2, 4, 2, 2, 2, 2};
  for (int32_t row = 0; row < kUnitsTableRows; ++row)
    EXPECT_EQ(editor.dtbNewUnits.Cell(row, 1).Choices().size(), unitCounts[row]) << row;
  EXPECT_EQ(editor.dtbNewUnits.CurCell().Row(), 0);
  EXPECT_EQ(editor.dtbNewUnits.CurCell().Column(), 1);

  // The viscosity row takes its format from the viscosity list.
  DataGrid& grid = editor.dtbNewUnits;
  grid.CurCell().LetRow(12);
  grid.CurCell().LetColumn(2);
  grid.UserSelectListItem(0);
  EXPECT_EQ(editor.WorkingUnits().ViscosityFormat(), "0.000e+0");
  grid.CurCell().LetRow(11);
  grid.UserSelectListItem(0);
  EXPECT_EQ(editor.WorkingUnits().DensityFormat(), "0");
}

TEST_F(UnitsEditorTable, DisabledRowIsGreyAndSkippedByTheCellWalk) {
  editor.SetLinkedClass(project);
  std::array<bool, kUnitsTableRows> enabled;
  enabled.fill(true);
  enabled[1] = false;
  editor.EnableTableRows(enabled);
  editor.Activate();
  Click("SI");  // neither a fill nor a preset un-greys it
  for (int32_t column = 0; column < 3; ++column)
    EXPECT_EQ(editor.dtbNewUnits.Cell(1, column).ForeColor(), ThemeColor(11));
  EXPECT_EQ(editor.dtbNewUnits.Cell(2, 1).ForeColor(), ThemeColor(7));
  DataGrid& grid = editor.dtbNewUnits;
  grid.CurCell().LetRow(0);
  grid.CurCell().LetColumn(2);
  grid.UserKeyDown(kVkTab);  // on past the greyed row
  EXPECT_EQ(grid.CurCell().Row(), 2);
  EXPECT_EQ(grid.CurCell().Column(), 1);
  // The caption column is refused by the colour guard.
  EXPECT_TRUE(IsLockedBackColor(grid.Cell(3, 0).BackColor()));
  EXPECT_FALSE(IsLockedBackColor(grid.Cell(3, 1).BackColor()));
}

// ---- The window and the Units command's routine ----------------------------

struct UnitsWindowOnScreen : ::testing::Test {
  test::ThemeLoaded theme;
  test::ScopedTestServices services;
  ScriptedModalRunner runner;
  ProjectObjects set = MakeProjectObjects();

  void SetUp() override {
    // An imperial project with a hull, one speed of results and a waterjet.
    ApplyUnitsPreset(*set.units, UnitsPreset::Imperial);
    set.hull->LetLengthWL(100, -1);
    set.speedPerformance->LetCount(1);
    set.speedPerformance->LetSpeed(12, 0, -1);
    set.waterjet->LetMaxRatedPower(1000, -1);
  }
  static ScriptedModalRunner::Action Press(const char* key) {
    return [key](QDialog& dialog) {
      auto& window = dynamic_cast<frmMVUnits&>(dialog);
      window.Button(key)->click();
    };
  }
};

TEST_F(UnitsWindowOnScreen, SiThroughTheRoutineConvertsTheWholeSet) {
  QImage shot;
  runner.Then([&](QDialog& dialog) {
    auto& window = dynamic_cast<frmMVUnits&>(dialog);
    window.Button("SI")->click();
    shot = test::SaveScreenshot(window, "units-editor.png");
    window.Button("OK")->click();
  });
  EXPECT_EQ(EditProjectUnits(set), 1);
  ASSERT_EQ(runner.shown.size(), 1u);
  EXPECT_EQ(runner.shown[0].title, "Units and formatting");
  EXPECT_FALSE(shot.isNull());
  EXPECT_GT(shot.width(), 250);
  EXPECT_NEAR(set.hull->LengthWL(-1), 30.48, 1e-9);
  EXPECT_NEAR(set.waterjet->MaxRatedPower(-1), 1000 * 0.745699871582, 1e-6);
  EXPECT_NEAR(set.speedPerformance->Speed(0, -1), 12, 1e-12);
  EXPECT_EQ(set.units->GetUnitLengthLabel(), "m");
}

TEST_F(UnitsWindowOnScreen, CancelAndTheTitleBarConvertNothing) {
  for (const bool titleBar : {false, true}) {
    runner.Then([titleBar](QDialog& dialog) {
      auto& window = dynamic_cast<frmMVUnits&>(dialog);
      window.Button("SI")->click();
      if (titleBar) {
        window.close();
      } else {
        window.Button("Cancel")->click();
      }
    });
    EXPECT_EQ(EditProjectUnits(set), 2) << titleBar;
    EXPECT_EQ(set.units->LengthIndex(), 0);
    EXPECT_DOUBLE_EQ(set.hull->LengthWL(-1), 100);
    EXPECT_DOUBLE_EQ(set.waterjet->MaxRatedPower(-1), 1000);
  }
}

TEST_F(UnitsWindowOnScreen, EscClosesAnOpenListFirstThenIsCancel) {
  bool listOpened = false, listClosedWindowOpen = false, closedByEsc = false;
  runner.Then([&](QDialog& dialog) {
    auto& window = dynamic_cast<frmMVUnits&>(dialog);
    window.Button("SI")->click();
    // The keys go where the user's go: to the widget with the keyboard focus.
    const auto key = [](Qt::Key k) {
      QTest::keyClick(QApplication::focusWidget(), k);
      QApplication::processEvents();
    };
    ASSERT_EQ(QApplication::focusWidget(), &window.UnitsTable());
    key(Qt::Key_F4);  // the current cell's list opens
    listOpened = QApplication::activePopupWidget() != nullptr;
    key(Qt::Key_Escape);
    listClosedWindowOpen = QApplication::activePopupWidget() == nullptr && window.isVisible();
    key(Qt::Key_Escape);
    closedByEsc = !window.isVisible();
  });
  EXPECT_EQ(EditProjectUnits(set), 2);
  EXPECT_TRUE(listOpened);
  EXPECT_TRUE(listClosedWindowOpen);
  EXPECT_TRUE(closedByEsc);
  EXPECT_EQ(set.units->LengthIndex(), 0);
  EXPECT_DOUBLE_EQ(set.hull->LengthWL(-1), 100);
}

}  // namespace
}  // namespace varnel
