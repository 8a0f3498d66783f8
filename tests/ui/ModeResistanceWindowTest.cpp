// The resistance mode window offscreen: where its areas stand, and a
// resistance Calculate through the window whose results table matches the
// prediction run directly on a set built with the same numbers.
#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>

#include <functional>

#include "model/ProjectLifeCycle.h"
#include "model/ProjectSet.h"
#include "model/clsMVHull.h"
#include "model/clsMVITTC78Expansion.h"
#include "model/clsMVResistance.h"
#include "model/clsMVSpeedPerformance.h"
#include "dataobjects/clsMVWaterProperties.h"
#include "prediction/modMVResistance.h"
#include "support/TestServices.h"
#include "ui/CargoShip.h"
#include "ui/ModeResistanceFixture.h"
#include "ui/UiTestSupport.h"
#include "core/modMVBasicDataFunctions.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "platform/qt/GridView.h"
#include "prediction/modMethodExpert.h"
#include "prediction/qt/frmMethodExpert.h"
#include "ui/entry/ModePageLayout.h"
#include "ui/entry/modEntryDataCondition.h"
#include "ui/entry/modEntryDataCommon.h"
#include "ui/entry/ResistanceParamsTable.h"
#include "ui/entry/modModeResistance.h"
#include "ui/frmModeResistance.h"

namespace varnel {
namespace {

using WindowFixture = test::ModeResistanceFixture;

TEST(ModeResistanceWindowTest, AreasStandWhereTheLayoutPutsThem) {
  WindowFixture f;
  auto& size = f.Child<QPushButton>("cmdViewEditSize");
  // A new project opens at the normal size, "+"; one press enlarges the
  // table ("-"), the next brings it back.
  EXPECT_EQ(size.text(), "+");
  size.click();
  EXPECT_EQ(size.text(), "-");
  size.click();
  EXPECT_EQ(size.text(), "+");
  const QRect params = f.Child("dtbParams").geometry();
  EXPECT_EQ(params.topLeft(), QPoint(7, 7));  // 105 twips
  EXPECT_EQ(params.height(), (21 * f.window->ParamsGrid().DefaultRowHeight() + 30) / 15);
  const QRect results = f.Child("dtbViewEdit").geometry();
  EXPECT_EQ(results.left(), 7);
  EXPECT_EQ(results.width(), 1280 - 14);
  EXPECT_NEAR(results.bottom() + 1, 800 - 7, 1);
  // Headings, the scroll allowance (17 + 4 - 1 px) and one row.
  EXPECT_NEAR(results.height(), (900 + 20 * 15 + f.window->ResultsGrid().DefaultRowHeight()) / 15.0, 1);
  const QRect tasks = f.Child("dtbTaskList").geometry();
  EXPECT_NEAR(tasks.bottom() + 1, results.top() - 7, 1);
  EXPECT_GE(tasks.height(), 550 / 15);
  const QRect entry = f.Child("dtbEntryTable").geometry();
  const QRect graph = f.Child("picGraphShow").geometry();
  EXPECT_EQ(entry.top(), graph.top());
  EXPECT_EQ(entry.height(), graph.height());
  EXPECT_EQ(entry.left(), params.right() + 1 + 7);
  EXPECT_NEAR(graph.right() + 1, 1280 - 7, 1);
  // The size button over the headings' right end, Next and Previous over
  // the left end of the bottom edge.
  EXPECT_NEAR(size.geometry().right() + 1, results.right() + 1 - 1, 1);
  EXPECT_NEAR(size.geometry().top(), results.top() + 1, 1);
  const QRect next = f.Child("cmdViewEditNext").geometry();
  const QRect previous = f.Child("cmdViewEditPrevious").geometry();
  EXPECT_EQ(previous.left(), results.left() + 1);
  EXPECT_NEAR(next.left(), previous.right() + 2, 1);
  EXPECT_NEAR(next.bottom() + 1, results.bottom() + 1, 1);
  EXPECT_EQ(next.height(), 17);
  // The theme's shadows beneath the five panels, offset down and right.
  for (int i = 0; i < 5; ++i) {
    QWidget* shape = f.window->Widget().findChild<QWidget*>(QStringLiteral("MVThemeShape%1").arg(i));
    ASSERT_NE(shape, nullptr) << i;
    EXPECT_FALSE(shape->isHidden()) << i;
  }
  const QWidget* paramsShadow = f.window->Widget().findChild<QWidget*>(QStringLiteral("MVThemeShape0"));
  EXPECT_EQ(paramsShadow->geometry().topLeft(), params.topLeft() + QPoint(4, 4));
}

TEST(ModeResistanceWindowTest, LayoutEdgeCases) {
  ModePageInput base;
  base.innerWidth = 1280 * 15;
  base.innerHeight = 800 * 15;
  base.paramsRowHeight = 255;
  base.taskRowHeight = 255;
  base.taskHeadingsHeight = 255;
  base.resultsRowHeight = 255;
  base.resultsFirstColumnWidth = 960;
  base.sizeButtonWidth = 360;
  base.speedCount = 3;
  constexpr int32_t kScroll = 20 * 15;  // 17 px scroll bar + 4 px frame - 1
  const int32_t taskTop = 105 + 21 * 255 + 30 + 105;
  struct Case {
    const char* what;
    std::function<void(ModePageInput&)> change;
    std::function<void(const ModePageLayout&)> check;
  };
  const Case cases[] = {
      {"normal size", [](ModePageInput&) {},
       [&](const ModePageLayout& l) {
         EXPECT_FALSE(l.enlarged);
         EXPECT_EQ(l.results.height, 900 + kScroll + 255);
         EXPECT_EQ(l.results.Bottom(), 800 * 15 - 105);
         EXPECT_EQ(l.taskList.Bottom(), l.results.top - 105);
         EXPECT_EQ(l.nextButton.width, 1440);
         EXPECT_EQ(l.sizeButton.Right(), l.results.Right() - 15);
       }},
      {"enlarged, three speeds fit", [](ModePageInput& i) { i.enlarged = true; },
       [&](const ModePageLayout& l) {
         EXPECT_TRUE(l.enlarged);
         EXPECT_EQ(l.results.height, 900 + kScroll + 3 * 255);
       }},
      {"enlarged, more speeds than fit",
       [](ModePageInput& i) {
         i.enlarged = true;
         i.speedCount = 40;
       },
       [&](const ModePageLayout& l) {
         EXPECT_EQ(l.results.top, taskTop + 255 + 255 + 105);
         EXPECT_EQ(l.taskList.height, 550);  // headings and one row would be less
       }},
      {"enlarged without speeds", [](ModePageInput& i) { i.enlarged = true; i.speedCount = 0; },
       [&](const ModePageLayout& l) {
         EXPECT_FALSE(l.enlarged);
         EXPECT_EQ(l.results.height, 900 + kScroll + 255);
       }},
      {"short window", [](ModePageInput& i) { i.innerHeight = 80 * 15; },
       [&](const ModePageLayout& l) {
         EXPECT_TRUE(l.placed);
         EXPECT_EQ(l.taskList.height, 550);
         EXPECT_EQ(l.graph.height, 1);
       }},
      {"narrow window", [](ModePageInput& i) { i.innerWidth = 600 * 15; },
       [&](const ModePageLayout& l) { EXPECT_EQ(l.graph.width, 100); }},
      {"row height 0", [](ModePageInput& i) { i.resultsRowHeight = 0; i.enlarged = true; },
       [&](const ModePageLayout& l) { EXPECT_EQ(l.results.height, 900 + kScroll + 207); }},
      {"main window minimised", [](ModePageInput& i) { i.minimized = true; },
       [&](const ModePageLayout& l) { EXPECT_FALSE(l.placed); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ModePageInput input = base;
    c.change(input);
    c.check(ComputeModePageLayout(input, GridScreenMetrics{}));
  }
}

// Types `text` into cell (row, column) key by key and commits it with Enter.
void Type(DataGrid& grid, int32_t row, int32_t column, const std::string& text) {
  grid.CurCell().LetColumn(column);
  grid.CurCell().LetRow(row);
  ASSERT_EQ(grid.CurCell().Row(), row) << "row " << row << " cannot be entered";
  ASSERT_EQ(grid.CurCell().Column(), column);
  for (char c : text) grid.UserKeyPress(static_cast<int16_t>(c));
  grid.UserKeyPress(13);
}

// Chooses the entry `label` of the list in cell (row, column).
void Choose(DataGrid& grid, int32_t row, int32_t column, const std::string& label) {
  grid.CurCell().LetColumn(column);
  grid.CurCell().LetRow(row);
  const std::string& choices = grid.Cell(row, column).ChoiceList();
  int32_t index = 0;
  for (size_t start = 0;; ++index) {
    const size_t end = choices.find('\t', start);
    if (choices.substr(start, end - start) == label) break;
    ASSERT_NE(end, std::string::npos) << label << " is not offered in row " << row << ": " << choices;
    start = end + 1;
  }
  grid.UserSelectListItem(index);
}

TEST(ModeResistanceWindowTest, AFailedCalculateLeavesTheResultsStale) {
  WindowFixture f;
  // A new project has no hull: its prediction cannot succeed.
  f.life.SetNeedCalcResistance(true);
  f.life.SetNeedCalcPropulsion(false);
  EXPECT_FALSE(f.window->CalculateResistance());
  EXPECT_TRUE(f.life.NeedCalcResistance());
  EXPECT_TRUE(f.life.NeedCalcPropulsion());
}

TEST(ModeResistanceWindowTest, CalculateMatchesThePredictionRunDirectly) {
  WindowFixture f;
  ScriptedModalRunner runner;
  // Everything through the window's tables: the condition table ...
  f.window->FillDataEntryTables(kEntryCondition);
  DataGrid& entry = f.window->EntryGrid();
  Choose(entry, ConditionEntryTable::kRowScope, 1, "ITTC-78 (CT)");
  const char* knots[] = {"12", "14", "16"};
  for (int32_t i = 0; i < 3; ++i) Type(entry, ConditionEntryTable::kRowFirstSpeed + i, 1, knots[i]);
  Choose(entry, ConditionEntryTable::kRowDesignSpeed, 1, "14.00");
  // ... the hull table ...
  f.window->FillDataEntryTables(kEntryHull);
  const std::pair<int32_t, std::string> hullRows[] = {
      {4, "672.57"}, {5, "104.99"}, {6, "32.81"}, {7, "37800"}, {8, "79453"},
      {11, FormatNumberDecimalPoint(0.5 * 672.57 - 0.0075 * 672.57, "General Number")},
      {12, FormatNumberDecimalPoint(0.5 * 672.57 - 0.02 * 672.57, "General Number")},
      {13, FormatNumberDecimalPoint(0.98 * 104.99 * 32.81, "General Number")},
      {14, FormatNumberDecimalPoint(0.75 * 672.57 * 104.99, "General Number")},
      {18, "16"}, {21, "12"}, {23, "1"}};
  for (const auto& row : hullRows) Type(entry, row.first, 1, row.second);
  // ... and the parameter table: Holtrop through the Method Expert, the
  // technique, standard expansion and the form factor.
  DataGrid& params = f.window->ParamsGrid();
  Choose(params, 0, 1, "Calc");
  Choose(params, 1, 2, "Prediction");
  int expertShown = 0;
  runner.Then([&](QDialog& dialog) {
    ++expertShown;
    auto& expert = static_cast<frmMethodExpert&>(dialog);
    DataGrid& methods = expert.Methods().Grid();
    for (int32_t row = 0; row < methods.RowCount(); ++row)
      if (methods.Cell(row, 0).Text() == "Holtrop") methods.CurCell().LetRow(row);
    expert.PanelButton(MethodExpertWindow::kPanelOK)->click();
  });
  f.window->Params().Table().CurCell().LetRow(2);
  f.window->Params().Table().CurCell().LetColumn(2);
  params.UserClickCellButton();
  EXPECT_EQ(expertShown, 1);
  EXPECT_EQ(f.life.Objects().resistance->HullDragMethod(), 0);
  Choose(params, 6, 2, f.life.Objects().resistance->HullDragExpansionDetailLabel(1));
  Choose(params, 8, 1, "On");
  Type(params, 8, 2, "1.18");
  ASSERT_TRUE(f.life.NeedCalcResistance());

  ProjectObjects direct = MakeUntitledProjectSet()->objects;
  test::SetCargoShip(direct);
  direct.resistance->LetHullDragExpansionDetail(1);
  direct.resistance->LetHullDragITTC78ExpansionEnabled(1);
  direct.ittc78Expansion->LetHullHydrodynamicType(clsMVITTC78Expansion::kITTC78CT);
  // The condition table sets the water from its type and temperature.
  direct.waterProperties->LetDensity(f.life.Objects().waterProperties->Density());
  direct.waterProperties->LetViscosity(f.life.Objects().waterProperties->Viscosity());
  ASSERT_EQ(BuildResistancePrediction(direct), 1);

  EXPECT_TRUE(f.window->CalculateResistance());
  EXPECT_FALSE(f.life.NeedCalcResistance());
  EXPECT_TRUE(f.life.NeedCalcPropulsion());

  DataGrid expected("expected", 0, kResistanceResultColumns);
  SetupResistanceResultsTable(expected, direct);
  FillResistanceResultsTable(expected, direct);
  DataGrid& shown = f.window->ResultsGrid();
  ASSERT_EQ(shown.RowCount(), 3);
  for (int32_t row = 0; row < 3; ++row)
    for (int32_t column = 0; column < kResistanceResultColumns; ++column)
      EXPECT_EQ(shown.Cell(row, column).Text(), expected.Cell(row, column).Text()) << row << "," << column;
  EXPECT_FALSE(shown.Cell(0, 21).Text().empty());
  // The stored results are the same numbers, not only the same texts.
  const clsMVSpeedPerformance& mine = *f.life.Objects().speedPerformance;
  const clsMVSpeedPerformance& theirs = *direct.speedPerformance;
  for (int16_t i = 0; i < 3; ++i) {
    EXPECT_EQ(mine.DragTotal(i), theirs.DragTotal(i)) << i;
    EXPECT_EQ(mine.DragBareHull(i), theirs.DragBareHull(i)) << i;
    EXPECT_EQ(mine.CoefDragBareHull(i), theirs.CoefDragBareHull(i)) << i;
    EXPECT_EQ(mine.CoefFroudeLength(i), theirs.CoefFroudeLength(i)) << i;
  }
  EXPECT_EQ(shown.CurCell().Row(), 1);  // the design speed
  auto& size = f.Child<QPushButton>("cmdViewEditSize");
  EXPECT_EQ(size.text(), "+");
  size.click();
  ASSERT_EQ(size.text(), "-");
  // Enlarged, three rows on show: headings, the scroll allowance and every speed.
  EXPECT_NEAR(f.Child("dtbViewEdit").height(), (900 + 300 + 3 * shown.DefaultRowHeight()) / 15.0, 1);

  const QImage shot = test::SaveScreenshot(f.window->Widget(), "mode_resistance_window.png");
  EXPECT_EQ(shot.size(), QSize(1280, 800));
}

}  // namespace
}  // namespace varnel
