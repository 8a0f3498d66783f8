// What the prediction side reads of the open project once the hooks are installed.
#include "prediction/OpenProjectHooks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ScopedPlatformEnvironment.h"
#include "platform/modMVControlsStatusBar.h"
#include "prediction/modEstimate.h"
#include "prediction/modEstimateWindow.h"
#include "prediction/modMVPropellerSeries.h"

namespace varnel {
namespace {

struct OpenProjectHooksTest : ::testing::Test {
  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  ProjectLifeCycle life;
  void TearDown() override { SetEstimateWindowServices({}); }
};

TEST_F(OpenProjectHooksTest, NoProjectInheritsTheUserKTKQDataOfAnother) {
  AddKTKQPublisher(life);
  life.CreateNewProject();
  SetUserKTKQData(std::make_shared<UserKTKQData>());
  ASSERT_NE(CurrentUserKTKQData(), nullptr);
  life.CreateNewProject();
  EXPECT_EQ(CurrentUserKTKQData(), nullptr);
}

TEST_F(OpenProjectHooksTest, TheEstimateWindowWorksOnTheOpenProjectAndMode) {
  life.CreateNewProject();
  ProjectObjects* checkedSet = nullptr;
  int32_t checkedMode = -1;
  int toggles = 0;
  OpenProjectPredictionServices hooks;
  hooks.checkMethod = [&](ProjectObjects& set, int32_t mode, int32_t id, DataGrid&) {
    checkedSet = &set;
    checkedMode = mode;
    return "checked " + std::to_string(id);
  };
  hooks.showAsCoefsToggled = [&] { ++toggles; };
  InstallEstimateWindowServices(life, hooks);
  life.SetCurrentMode(1);
  life.Objects().hull->LetErrors("stale");

  SetPanelPause([](const StatusBarPanel&, int32_t) {});
  EstimateWindow window;
  window.Load();
  EXPECT_FALSE(life.Objects().hull->ErrorsFound());  // the window starts clean
  window.SetMethodCount(1);
  window.SetMethodRow(0, "Denny", "2.500", "2500.0", 1272, 22);
  window.Activate();
  EXPECT_EQ(checkedSet, &life.Objects());
  EXPECT_EQ(checkedMode, 1);
  EXPECT_EQ(window.NotesCaption(), "checked 22");
  window.PanelClick(EstimateWindow::kPanelShowAsCoefs);
  EXPECT_EQ(toggles, 1);
  SetPanelPause(nullptr);
  LetShowAsCoefs(false);
}

}  // namespace
}  // namespace varnel
