// The "Parameter influence" window shown through the modal seam.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QTest>

#include "model/ProjectLifeCycle.h"
#include "model/ProjectSet.h"
#include "platform/qt/GridView.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "shell/modMVInterfaceTheme.h"
#include "support/TestServices.h"
#include "ui/CargoShip.h"
#include "ui/UiTestSupport.h"
#include "ui/frmSensitivity.h"

namespace varnel {
namespace {

TEST(SensitivityWindowTest, ShowsTheInfluencesReadOnlyAndLeavesTheProjectAlone) {
  test::ThemeLoaded theme;
  test::ScopedTestServices services;
  SetGlobalConstants();
  ProjectLifeCycle life;
  life.CreateNewProject();
  test::SetCargoShip(life.Objects());
  life.Objects().ittc78Expansion->LetHullHydrodynamicType(clsMVITTC78Expansion::kITTC78CT);
  life.Objects().resistance->LetHullDragITTC78ExpansionEnabled(1);
  const double length = life.Objects().hull->LengthWL();
  ScriptedModalRunner runner;
  int rows = 0;
  std::string displacement, method;
  QImage shot;
  const auto look = [&](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Parameter influence");
    auto* view = dialog.findChild<GridView*>("dtbEntryTable");
    ASSERT_NE(view, nullptr);
    rows = view->Grid().RowCount();
    displacement = view->Grid().Cell(1, 1).Text();
    EXPECT_FALSE(view->Grid().CellEditable(1, 1));
    method = dialog.findChild<QLabel*>("lblMethodName")->text().toStdString();
    shot = test::SaveScreenshot(dialog, "sensitivity_window.png");
    dialog.accept();
  };
  // The program's font throughout, and Return closes the window as OK.
  const auto keys = [&](QDialog& dialog) {
    const QString family = QString::fromStdString(InterfaceTheme().interfaceFontName);
    EXPECT_EQ(dialog.font().family(), family);
    EXPECT_EQ(dialog.findChild<GridView*>("dtbEntryTable")->font().family(), family);
    EXPECT_EQ(dialog.findChild<QLabel*>("lblNotes")->font().family(), family);
    EXPECT_DOUBLE_EQ(dialog.font().pointSizeF(), InterfaceTheme().interfaceFontSize);
    // Return where the keyboard is, as a user presses it.
    QWidget* focused = dialog.focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(qobject_cast<GridView*>(focused), nullptr);
    QTest::keyClick(focused, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
  };
  runner.Then(look).Then(keys);
  ShowSensitivityWindow(life.Open());
  EXPECT_EQ(rows, 14);
  EXPECT_NE(displacement, "---");
  EXPECT_EQ(method, "Holtrop");
  EXPECT_FALSE(shot.isNull());
  ShowSensitivityWindow(life.Open());
  EXPECT_EQ(life.Objects().hull->LengthWL(), length);
  EXPECT_EQ(runner.shown.size(), 2u);
}

}  // namespace
}  // namespace varnel
