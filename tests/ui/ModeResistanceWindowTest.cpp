// The resistance mode window offscreen: where its areas stand.
#include <gtest/gtest.h>

#include <QPushButton>

#include <functional>

#include "model/ProjectLifeCycle.h"
#include "model/ProjectSet.h"
#include "model/clsMVHull.h"
#include "model/clsMVITTC78Expansion.h"
#include "model/clsMVResistance.h"
#include "model/clsMVSpeedPerformance.h"
#include "support/TestServices.h"
#include "ui/ModeResistanceFixture.h"
#include "ui/UiTestSupport.h"
#include "platform/qt/GridView.h"
#include "ui/entry/ModePageLayout.h"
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
  // A new project opens at the normal size, "+", and stays so: it has no
  // speed to show (its results hold one empty record). With a speed, one
  // press enlarges the table ("-"), the next brings it back.
  EXPECT_EQ(size.text(), "+");
  size.click();
  EXPECT_EQ(size.text(), "+");
  f.life.Objects().speedPerformance->LetSpeed(12, 0, -1);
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

}  // namespace
}  // namespace varnel
