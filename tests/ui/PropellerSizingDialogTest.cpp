// The propeller sizing window as the propulsion prediction shows it, played
// by a scripted runner under the offscreen platform.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

#include "platform/qt/GridView.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "platform/qt/ThemeDecoration.h"
#include "shell/ShellThemeDecoration.h"
#include "support/TestServices.h"
#include "ui/UiTestSupport.h"
#include "ui/frmPropellerSizing.h"

namespace varnel {
namespace {

ProjectObjects SizingObjects() {
  ProjectObjects objects = MakeProjectObjects();
  objects.speedPerformance->LetCount(2);
  objects.speedPerformance->LetSpeed(20, 0);
  objects.speedPerformance->LetSpeed(25, 1);
  objects.speedPerformance->LetDesignSpeedIndex(1);
  // Interaction coefficients and a gear ratio the sizing can run on.
  for (int16_t i = 0; i < 2; ++i) {
    objects.speedPerformance->LetWakeFraction(0.2, i);
    objects.speedPerformance->LetThrustDeduction(0.15, i);
    objects.speedPerformance->LetRelRotEfficiency(1.0, i);
  }
  objects.propulsion->LetGearRatio(2);
  objects.propulsion->LetGearEfficiency(0.97);
  objects.propulsion->LetShaftEfficiency(0.98);
  objects.propellerSizing->LetPropellerSizingIdentity(2);
  objects.propellerSizing->LetDiameterSolution(1);
  objects.propellerSizing->LetReferenceThrustPerPropeller(1000);
  objects.propellerSizing->LetReferenceThrustDesignPoint(1);
  objects.propellerSizing->LetReferenceEngineRPMDesignPoint(1);
  return objects;
}

// A solver that sizes D = 3 ft at 19.1 rev/s.
PropellerSizingSolver SizesThreeFeet() {
  return [](auto&, auto&, auto&, auto&, double, double, double, double, double, int32_t, int32_t, int32_t, int32_t,
            int32_t, double& rps, double& d, double&, double&, double&, bool, const DesignConditionFollows&) {
    rps = 19.1;
    d = 3;
    return 1;
  };
}

TEST(PropellerSizingDialogTest, ShownThroughThePredictionsSeam) {
  test::ScopedTestServices services;
  test::ThemeLoaded theme;
  PropellerSizingWindow::ResetLastRun();
  ProjectObjects objects = SizingObjects();

  QtPropellerSizingWindow installed(SizesThreeFeet());
  SetPropellerSizingWindow(&installed);
  ScriptedModalRunner runner;
  ShellThemeDecoration decoration;
  SetThemeDecoration(&decoration);
  QRect shadow, table;
  int16_t shadows = 0;
  QImage shot;
  QString tipSpeed;
  bool busyWhileOpen = true;
  runner.Then([&](QDialog& dialog) {
    auto& form = static_cast<frmPropellerSizing&>(dialog);
    shadows = form.ShadowCount();
    if (QWidget* shape = form.findChild<QWidget*>(QStringLiteral("MVThemeShape0"))) shadow = shape->geometry();
    table = form.Table().geometry();
    const QCursor* cursor = QGuiApplication::overrideCursor();
    busyWhileOpen = cursor != nullptr && cursor->shape() == Qt::WaitCursor;
    form.PanelButton(PropellerSizingWindow::kPanelSize)->click();
    tipSpeed = QString::fromStdString(form.Table().Grid().Cell(PropellerSizingWindow::kRowTipSpeed, 2).Text());
    shot = test::SaveScreenshot(dialog, QStringLiteral("propeller_sizing_window.png"));
    form.PanelButton(PropellerSizingWindow::kPanelOK)->click();
  });
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);  // the Calculate's
  ShowPropellerSizingWindow(objects);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  QGuiApplication::restoreOverrideCursor();
  SetPropellerSizingWindow(nullptr);
  SetThemeDecoration(nullptr);

  ASSERT_EQ(runner.shown.size(), 1u);
  // The theme's shadow behind the table, 60 twips (4 pixels) down and right.
  EXPECT_EQ(shadows, 1);
  EXPECT_EQ(shadow, table.translated(4, 4));
  EXPECT_EQ(runner.shown[0].title, "Propeller sizing");
  EXPECT_FALSE(busyWhileOpen);
  EXPECT_EQ(tipSpeed, "180.0 !");
  EXPECT_DOUBLE_EQ(objects.propeller->Diameter(), 3);  // OK applied the sized diameter
  ASSERT_FALSE(shot.isNull());
  EXPECT_EQ(shot.width(), 5325 / 15);
}

// Esc in the window's table is Cancel: the sized diameter is not applied.
TEST(PropellerSizingDialogTest, EscInTheTableIsCancel) {
  test::ScopedTestServices services;
  test::ThemeLoaded theme;
  PropellerSizingWindow::ResetLastRun();
  ProjectObjects objects = SizingObjects();
  const double diameter = objects.propeller->Diameter();
  QtPropellerSizingWindow installed(SizesThreeFeet());
  SetPropellerSizingWindow(&installed);
  ScriptedModalRunner runner;
  bool closedByEsc = false;
  runner.Then([&](QDialog& dialog) {
    auto& form = static_cast<frmPropellerSizing&>(dialog);
    form.PanelButton(PropellerSizingWindow::kPanelSize)->click();
    QTest::keyClick(&form.Table(), Qt::Key_Escape);
    closedByEsc = form.isHidden();
  });
  ShowPropellerSizingWindow(objects);
  SetPropellerSizingWindow(nullptr);
  ASSERT_EQ(runner.shown.size(), 1u);
  EXPECT_TRUE(closedByEsc);
  EXPECT_DOUBLE_EQ(objects.propeller->Diameter(), diameter);
}

}  // namespace
}  // namespace varnel
