// The estimates the hull table's and the parameter table's "..." offer for
// the coastal ship (120 x 18 x 6 m, 7000 t in water of 1026 kg/m3, speeds
// 10 to 18 kt, the design speed 16 kt), as the user reaches them: the row
// the estimate window opens on, Enter, the list after the design speed is
// changed. Every value is checked against the published formula.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "ProgramWindowFixture.h"
#include "core/VbFormat.h"
#include "model/clsMVHull.h"
#include "model/clsMVITTC78Expansion.h"
#include "platform/DataGrid.h"
#include "platform/qt/GridQtServices.h"
#include "platform/qt/GridView.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "platform/qt/frmMVControlsPopupList.h"
#include "prediction/modEstimate.h"
#include "prediction/modEstimateWindow.h"
#include "prediction/qt/frmEstimate.h"
#include "ui/UiTestSupport.h"
#include "ui/entry/EntryKind.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/modEntryDataCondition.h"

namespace varnel {
namespace {

const std::string kFixture = std::string(VARNEL_TEST_DATA_DIR) + "/app/CoastalShipPropulsion.mvvl";

// The coastal ship, metres and cubic metres.
constexpr double kL = 120, kB = 18, kT = 6;
constexpr double kVolume = 7000 / 1.026;
constexpr double kLcb = 58;
constexpr double kKnot = 1852.0 / 3600.0;  // m/s
constexpr double kGravity = 9.80665;       // m/s2

// Rows of the hull table and of the resistance parameters table.
constexpr int32_t kDisplacementRow = 7;
constexpr int32_t kWettedSurfaceRow = 8;
constexpr int32_t kLcfRow = 12;
constexpr int32_t kMaxSectionAreaRow = 13;
constexpr int32_t kFormFactorRow = 8;

// The maximum section of a design lane at Froude number `fn`, m2: CB over
// the lane's CP, times B T.
double DesignLaneSection(double fn) {
  fn = std::clamp(fn, 0.1, 0.56);
  const double cp = fn <= 0.34 ? 0.646 + 5.163 * fn - 33.8 * fn * fn + 52.931 * fn * fn * fn
                               : 0.756 - 2.149 * fn + 6.76 * fn * fn - 5.931 * fn * fn * fn;
  const double cb = kVolume / (kL * kB * kT);
  return std::min(cb / cp, 0.999) * kB * kT;
}

struct EstimateWindowShown {
  QString label;  // of the row selected on opening
  QString notes;
  std::vector<QString> values;
};

class MainWindowHullEstimates : public test::ProgramWindowTest {
 protected:
  void SetUp() override {
    ProgramWindowTest::SetUp();
    LetShowAsCoefs(false);
    OpenProject(kFixture);
  }
  void TearDown() override {
    LetShowAsCoefs(false);
    ProgramWindowTest::TearDown();
  }
  clsMVHull& Hull() { return *life.Objects().hull; }
  void TypeInto(DataGrid& table, int32_t row, const std::string& text) {
    table.CurCell().LetRow(row);
    table.CurCell().LetColumn(kEntryValueColumn);
    table.CurCell().BeginEdit();
    table.CurCell().LetEditValue(text);
    table.CurCell().EndEdit();
  }
  // Presses the "..." of `row` (column `column`) and, in the estimate
  // window it opens, records what it shows on opening, then presses `key`
  // (Enter or Escape) in its methods table.
  EstimateWindowShown PressEstimate(DataGrid& table, int32_t row, int32_t column, Qt::Key key) {
    EstimateWindowShown shown;
    ScriptedModalRunner modals;
    modals.Then([&](QDialog& dialog) {
      auto& w = dynamic_cast<frmEstimate&>(dialog);
      DataGrid& methods = w.Methods().Grid();
      shown.label = QString::fromStdString(methods.Cell(methods.CurCell().Row(), EstimateWindow::kColLabel).Text());
      shown.notes = w.Notes().text();
      for (int32_t r = 0; r < methods.RowCount(); ++r)
        shown.values.push_back(QString::fromStdString(methods.Cell(r, EstimateWindow::kColShown).Text()));
      QTest::keyClick(&w.Methods(), key);
    });
    table.CurCell().LetRow(row);
    table.CurCell().LetColumn(column);
    table.UserClickCellButton();
    EXPECT_EQ(modals.shown.size(), 1u);
    return shown;
  }
  // Presses the "..." of the hull table's `row`, a list estimate, and picks
  // list entry `pick`; returns the list's (value text, label) entries.
  std::vector<std::pair<std::string, std::string>> PickListEstimate(int32_t row, int32_t pick) {
    GridQtServices grids;  // the program's pop-up list window
    std::vector<std::pair<std::string, std::string>> entries;
    ScriptedModalRunner modals;
    modals.Then([&](QDialog& dialog) {
      auto& list = dynamic_cast<frmMVControlsPopupList&>(dialog);
      DataGrid& table = list.List().Grid();
      for (int32_t row = 0; row < table.RowCount(); ++row)
        entries.emplace_back(table.Cell(row, 0).Text(), table.Cell(row, 1).Text());
      table.CurCell().LetRow(pick);
      list.PanelButton(2)->click();  // OK
    });
    DataGrid& hullTable = resistance->EntryGrid();
    hullTable.CurCell().LetRow(row);
    hullTable.CurCell().LetColumn(kEntryValueColumn);
    hullTable.UserClickCellButton();
    EXPECT_EQ(modals.shown.size(), 1u);
    return entries;
  }
};

// The window opens on "Denny", and Enter stores Denny and Mumford's
// 1.7 L T + VOL / T over the entered 2600 m2.
TEST_F(MainWindowHullEstimates, EnterOnOpeningStoresDennyAndMumfordsWettedSurface) {
  window->mnuEditHull->trigger();
  ASSERT_DOUBLE_EQ(Hull().WettedSurface(), 2600);
  const double denny = 1.7 * kL * kT + kVolume / kT;
  const EstimateWindowShown shown = PressEstimate(resistance->EntryGrid(), kWettedSurfaceRow, 1, Qt::Key_Return);
  EXPECT_EQ(shown.label, "Denny");
  ASSERT_FALSE(shown.values.empty());
  EXPECT_EQ(shown.values[0], QString::fromStdString(FormatNumber(denny, "0.0")));
  EXPECT_NEAR(Hull().WettedSurface(), denny, 0.05);
  EXPECT_EQ(FormatNumber(Hull().WettedSurface(), "0.0"), "2361.1");
  EXPECT_TRUE(services.errors.errors.empty());
}

// With the displacement 0 no wetted surface can be formed: no row offers a
// value, the window opens on the first and says why, and Enter stores nothing.
// The form factor window opens on Kostov's, the first that needs no
// displacement, and Enter stores it.
TEST_F(MainWindowHullEstimates, WithoutDisplacementOnlyEstimatesWithTheirInputsAreOffered) {
  window->mnuEditHull->trigger();
  TypeInto(resistance->EntryGrid(), kDisplacementRow, "0");
  ASSERT_EQ(Hull().Displacement(), 0);

  // Enter does not take a row without a value: the window stays, and closes as cancelled.
  const EstimateWindowShown surface = PressEstimate(resistance->EntryGrid(), kWettedSurfaceRow, 1, Qt::Key_Return);
  EXPECT_EQ(surface.label, "Denny");
  EXPECT_EQ(surface.notes, "Not computed: missing Displacement.");
  EXPECT_EQ(surface.values, std::vector<QString>(15, QString()));
  EXPECT_EQ(Hull().WettedSurface(), 2600);
  EXPECT_EQ(EstimateDialogResult(), kEstimateCancel);

  const double lb = kL / kB, bt = kB / kT, lcb = (kLcb / kL - 0.5) * 100;
  const double kostov = 0.436512 + 0.06021 * lb + 0.14681 * bt + 0.47704 * lcb - 0.047266 * lb * lcb -
                        0.062142 * bt * lcb;
  const EstimateWindowShown formFactor = PressEstimate(resistance->ParamsGrid(), kFormFactorRow, 2, Qt::Key_Return);
  EXPECT_EQ(formFactor.label, "Kostov");
  EXPECT_FALSE(formFactor.notes.contains("missing")) << formFactor.notes.toStdString();
  EXPECT_EQ(formFactor.values.size(), 6u);
  EXPECT_NEAR(life.Objects().ittc78Expansion->HullFormFactor(), kostov, 0.0005);
  EXPECT_EQ(FormatNumber(life.Objects().ittc78Expansion->HullFormFactor(), "0.000"), FormatNumber(kostov, "0.000"));
  EXPECT_TRUE(services.errors.errors.empty());
}

// "Design lane [FN]" takes the Froude number of the design speed as it
// stands, not one a check left in the results: 16 kt as the project opens,
// 10 kt once the design speed is changed. The entry picked is stored.
TEST_F(MainWindowHullEstimates, TheFroudeLaneFollowsTheDesignSpeed) {
  const auto froude = [](double knots) { return knots * kKnot / std::sqrt(kGravity * kL); };
  window->mnuEditHull->trigger();
  const auto atOpening = PickListEstimate(kMaxSectionAreaRow, 1);
  ASSERT_EQ(atOpening.size(), 3u);
  EXPECT_EQ(atOpening[1].second, "Design lane [FN]");
  EXPECT_EQ(atOpening[1].first, FormatNumber(DesignLaneSection(froude(16)), "0.000"));
  EXPECT_EQ(atOpening[1].first, "84.850");
  EXPECT_NEAR(Hull().AreaSectMax(), DesignLaneSection(froude(16)), 0.0005);

  window->EditKindCommand(kEntryCondition);
  DataGrid& condition = resistance->EntryGrid();
  test::ClickGridCell(condition, ConditionEntryTable::kRowDesignSpeed, kEntryValueColumn);
  condition.UserSelectListItem(0);  // 10 kt
  ASSERT_EQ(life.Objects().speedPerformance->DesignSpeedIndex(), 0);
  window->mnuEditHull->trigger();
  const auto atTenKnots = PickListEstimate(kMaxSectionAreaRow, 1);
  ASSERT_EQ(atTenKnots.size(), 3u);
  EXPECT_EQ(atTenKnots[1].first, FormatNumber(DesignLaneSection(froude(10)), "0.000"));
  EXPECT_EQ(atTenKnots[1].first, "67.794");
  EXPECT_NEAR(Hull().AreaSectMax(), DesignLaneSection(froude(10)), 0.0005);
  EXPECT_TRUE(services.errors.errors.empty());
}

// The LCF's "Average" lies aft of the LCB (58 m forward of the transom):
// t = 0.25 / CW * BT / BX with CW = 1555 / (120 * 18) and the transom 12 m
// wide, LCF/L = 1 - (1 - t)(1 - LCB/L) - 5/6 t. The entry picked is stored.
TEST_F(MainWindowHullEstimates, TheLcfAverageLiesAftOfTheLcb) {
  const double t = 0.25 / (1555 / (kL * kB)) * (12 / kB);
  const double ratio = 1 - (1 - t) * (1 - kLcb / kL) - 5.0 / 6.0 * t;
  window->mnuEditHull->trigger();
  const auto entries = PickListEstimate(kLcfRow, 0);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].second, "Average");
  EXPECT_EQ(entries[0].first, FormatNumber(ratio * kL, "0.000"));
  EXPECT_EQ(entries[0].first, "49.203");
  EXPECT_NEAR(Hull().XAreaWaterplaneFwdTr(), ratio * kL, 0.0005);
  EXPECT_TRUE(services.errors.errors.empty());
}

}  // namespace
}  // namespace varnel
