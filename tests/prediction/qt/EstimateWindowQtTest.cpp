// The estimate window on screen (offscreen platform): filled by the
// wetted-surface estimates, driven by clicks and keys through the modal seam.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cmath>

#include "core/VbFormat.h"
#include "platform/modMVControlsStatusBar.h"
#include "platform/qt/GridView.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "prediction/HullEstimatesTestHull.h"
#include "prediction/modEstimate.h"
#include "prediction/qt/frmEstimate.h"
#include "support/TestServices.h"

namespace varnel {
namespace {

struct EstimateWindowOnScreen : ::testing::Test {
  test::ScopedTestServices services;
  ScriptedModalRunner runner;
  test::HullForm form;
  ProjectObjects project = test::MakeMetricProject(form);
  EstimateWindow window;

  void SetUp() override {
    LetShowAsCoefs(false);
    SetPanelPause([](const StatusBarPanel&, int32_t) {});
    EstimateWindowServices s;
    s.checkMethod = [](int32_t id, DataGrid& params) {
      params.LetRowCount(1);
      params.Cell(0, 0).LetText("Check " + std::to_string(id));
      return id == 22 ? std::string("Swift: outside its range") : std::string();
    };
    SetEstimateWindowServices(s);
    window.Load();
    EstimateWettedSurface(window, *project.hull);
  }
  void TearDown() override {
    SetEstimateWindowServices({});
    SetPanelPause(nullptr);
    LetShowAsCoefs(false);
  }

  // Denny and Mumford's estimate of the wetted surface, m2.
  double Denny() const { return 1.7 * form.L * form.T + form.Volume() / form.T; }
  static QString Text(const GridView& view, int row, int column) {
    return view.model()->data(view.model()->index(row, column)).toString();
  }
  // The centre of a cell of the view, in its viewport.
  static QPoint CellCentre(const GridView& view, int row, int column) {
    return view.visualRect(view.model()->index(row, column)).center();
  }
};

TEST_F(EstimateWindowOnScreen, OkReturnsTheSelectedMethodsArea) {
  const double denny = Denny();
  const double swift = 1.667 * form.L * form.T + 1.047 * form.Volume() / form.T;
  QString firstLabel, firstValue, notes;
  bool paramsFilled = false;
  runner.Then([&](QDialog& dialog) {
    auto& w = dynamic_cast<frmEstimate&>(dialog);
    EXPECT_EQ(w.windowTitle(), "Estimate value");
    firstLabel = Text(w.Methods(), 0, 0);
    firstValue = Text(w.Methods(), 0, 1);
    EXPECT_TRUE(w.Methods().isColumnHidden(EstimateWindow::kColDimText));
    // A click on the value of the second row selects that method.
    QTest::mouseClick(w.Methods().viewport(), Qt::LeftButton, {}, CellCentre(w.Methods(), 1, 1));
    notes = w.Notes().text();
    paramsFilled = Text(w.Params(), 0, 0) == "Check 22";
    w.PanelButton(EstimateWindow::kPanelOK)->click();
  });
  ShowEstimateWindow(window);

  ASSERT_EQ(runner.shown.size(), 1u);
  EXPECT_EQ(firstLabel, "Denny");
  EXPECT_EQ(firstValue, QString::fromStdString(FormatNumber(denny, "0.0")));
  EXPECT_EQ(notes, "Swift: outside its range");
  EXPECT_TRUE(paramsFilled);
  EXPECT_EQ(EstimateDialogResult(), kEstimateOK);
  EXPECT_NEAR(EstimateDialogValue(), swift, 0.05);
}

TEST_F(EstimateWindowOnScreen, CoefficientToggleThenOkReturnsTheCoefficient) {
  runner.Then([&](QDialog& dialog) {
    auto& w = dynamic_cast<frmEstimate&>(dialog);
    QPushButton* toggle = w.PanelButton(EstimateWindow::kPanelShowAsCoefs);
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->isEnabled());
    toggle->click();
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(Text(w.Methods(), 0, 1),
              QString::fromStdString(FormatNumber(Denny() / std::sqrt(form.Volume() * form.L), "0.000")));
    QTest::keyClick(&w.Methods(), Qt::Key_Return);
  });
  ShowEstimateWindow(window);
  EXPECT_TRUE(ShowAsCoefs());
  EXPECT_EQ(EstimateDialogResult(), kEstimateOK);
  EXPECT_NEAR(EstimateDialogValue(), Denny() / std::sqrt(form.Volume() * form.L), 0.0005);
}

TEST_F(EstimateWindowOnScreen, EscapeAndClosingAreCancel) {
  LetEstimateDialogValue(3);
  runner.Then([](QDialog& dialog) {
    QTest::keyClick(&dynamic_cast<frmEstimate&>(dialog).Methods(), Qt::Key_Escape);
  });
  ShowEstimateWindow(window);
  EXPECT_EQ(EstimateDialogResult(), kEstimateCancel);

  // A window closed by its frame after an earlier OK: still Cancel.
  LetEstimateDialogResult(kEstimateOK);
  EstimateWindow again;
  again.Load();
  EstimateWettedSurface(again, *project.hull);
  runner.Then([](QDialog& dialog) { dialog.close(); });
  ShowEstimateWindow(again);
  EXPECT_EQ(EstimateDialogResult(), kEstimateCancel);
  EXPECT_EQ(EstimateDialogValue(), 3);
}

}  // namespace
}  // namespace varnel
