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
#include "ui/entry/ModePageLayout.h"
#include "ui/entry/ResistanceParamsTable.h"
#include "ui/entry/modModeResistance.h"
#include "ui/frmModeResistance.h"

namespace varnel {
namespace {

using WindowFixture = test::ModeResistanceFixture;

TEST(ModeResistanceWindowTest, AreasStandWhereTheLayoutPutsThem) {
  WindowFixture f;
  const QRect params = f.Child("dtbParams").geometry();
  EXPECT_EQ(params.topLeft(), QPoint(7, 7));  // 105 twips
  EXPECT_EQ(params.height(), (21 * f.window->ParamsGrid().DefaultRowHeight() + 30) / 15);
  const QRect results = f.Child("dtbViewEdit").geometry();
  EXPECT_EQ(results.left(), 7);
  EXPECT_EQ(results.width(), 1280 - 14);
  EXPECT_NEAR(results.bottom() + 1, 800 - 7, 1);
  const QRect tasks = f.Child("dtbTaskList").geometry();
  EXPECT_NEAR(tasks.bottom() + 1, results.top() - 7, 1);
  EXPECT_GE(tasks.height(), 550 / 15);
  const QRect entry = f.Child("dtbEntryTable").geometry();
  const QRect graph = f.Child("picGraphShow").geometry();
  EXPECT_EQ(entry.top(), graph.top());
  EXPECT_EQ(entry.height(), graph.height());
  EXPECT_NEAR(graph.right() + 1, 1280 - 7, 1);
  // One speed in a new project: the size button stays "+".
  EXPECT_EQ(static_cast<QPushButton&>(f.Child("cmdViewEditSize")).text(), "+");
}

TEST(ModeResistanceWindowTest, LayoutEdgeCases) {
  ModePageInput input;
  input.innerWidth = 1280 * 15;
  input.innerHeight = 800 * 15;
  input.paramsRowHeight = 255;
  input.resultsRowHeight = 255;
  EXPECT_TRUE(ComputeModePageLayout(input).placed);
  ModePageInput tooShort = input;
  tooShort.innerHeight = 300 * 15;
  EXPECT_FALSE(ComputeModePageLayout(tooShort).placed);
  ModePageInput narrow = input;
  narrow.innerWidth = 600 * 15;
  EXPECT_FALSE(ComputeModePageLayout(narrow).placed);
  ModePageInput noRows = input;
  noRows.paramsRowHeight = 0;
  EXPECT_FALSE(ComputeModePageLayout(noRows).placed);
  ModePageInput minimized = input;
  minimized.minimized = true;
  EXPECT_FALSE(ComputeModePageLayout(minimized).placed);
  // Three speeds fit at 800 px; a shorter window takes fewer rows.
  EXPECT_EQ(ResultsRowsThatFit(input, 3), 3);
  ModePageInput shorter = input;
  shorter.innerHeight = 21 * 255 + 30 + 105 * 4 + 550 + 900 + 30 + 255 + 2 * 255;
  EXPECT_EQ(ResultsRowsThatFit(shorter, 3), 2);
}

TEST(ModeResistanceWindowTest, CalculateMatchesThePredictionRunDirectly) {
  WindowFixture f;
  test::SetCargoShip(f.life.Objects());
  f.window->Rebuild();
  // Technique "Prediction" and standard expansion through the parameter table.
  ResistanceParamsTable& params = f.window->Params();
  const auto choose = [&](int32_t row, int32_t column, int32_t index) {
    f.window->ParamsGrid().CurCell().LetColumn(column);
    f.window->ParamsGrid().CurCell().LetRow(row);
    ASSERT_EQ(f.window->ParamsGrid().CurCell().Row(), row);
    ASSERT_EQ(f.window->ParamsGrid().CurCell().Column(), column);
    params.ListSelection(index);
  };
  choose(1, 2, 0);
  choose(6, 2, 1);
  choose(8, 1, 1);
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
  EXPECT_EQ(shown.CurCell().Row(), 1);  // the design speed
  EXPECT_EQ(static_cast<QPushButton&>(f.Child("cmdViewEditSize")).text(), "-");

  const QImage shot = test::SaveScreenshot(f.window->Widget(), "mode_resistance_window.png");
  EXPECT_EQ(shot.size(), QSize(1280, 800));
}

}  // namespace
}  // namespace varnel
