// The program as the one routine assembles it for main() and for the window
// tests: its graph reports draw the open project's graph, the end of the run
// goes through the wiring, and taking it apart leaves none of the hooks it
// installed in place.
#include <gtest/gtest.h>

#include <QAction>

#include <algorithm>

#include <filesystem>
#include <functional>
#include <string>
#include <typeinfo>
#include <type_traits>
#include <utility>
#include <vector>

#include "ProgramWindowFixture.h"
#include "app/ProgramAssembly.h"
#include "app/ProgramHooks.h"
#include "app/frmVarnel.h"
#include "graphs/GraphState.h"
#include "model/ProjectLifeCycle.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "platform/modAppErrorHandler.h"
#include "platform/qt/ThemeDecoration.h"
#include "prediction/modEstimateWindow.h"
#include "prediction/modMVPropellerSizingWindow.h"
#include "reports/ReportAssembly.h"
#include "reports/ReportTools.h"
#include "shell/MainWindowInterface.h"
#include "shell/TaskPriorityFunction.h"
#include "support/TestServices.h"
#include "ui/OptionsWindow.h"
#include "ui/UiTestSupport.h"
#include "ui/entry/EntryWindowPresenter.h"
#include "ui/entry/PropellerSizingWindow.h"
#include "ui/entry/PropulsorTableLinks.h"
#include "ui/frmModePropulsion.h"
#include "viewer/library/Pellora.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

const std::string kFixture = std::string(VARNEL_TEST_DATA_DIR) + "/app/CoastalShipPropulsion.mvvl";

std::string ErrorNumbers(const std::vector<test::RecordedCriticalError>& errors) {
  std::string text;
  for (const auto& error : errors) text += std::to_string(error.number) + " at " + error.location + "\n";
  return text;
}

using ProgramAssemblyTest = test::ProgramWindowTest;

// The graph report of each mode draws the open project's graph as a picture
// of the saved PDF (without the program's report graph surfaces it fails
// with error 91).
TEST_F(ProgramAssemblyTest, TheGraphReportsDrawTheOpenProjectsGraphs) {
  fs::copy_file(kFixture, Path("coastal.mvvl"));
  OpenProject(Path("coastal.mvvl"));
  for (const int32_t mode : {0, 1}) {
    SCOPED_TRACE(mode);
    if (mode == 1) window->mnuViewPropulsion->trigger();
    window->mnuAnalysisCalculate->trigger();
    window->mnuToolsReportGraph->trigger();
    EXPECT_TRUE(services.errors.errors.empty()) << ErrorNumbers(services.errors.errors);
    const std::string pdf = Path("graph" + std::to_string(mode) + ".pdf");
    dialogs.Choose(pdf, 0);
    window->mnuToolsReportSaveAs->trigger();
    const auto [images, status] = test::RunTool("pdfimages -list '" + pdf + "'");
    ASSERT_EQ(status, 0) << "pdfimages (package poppler-utils): " << images;
    // A heading of two lines, then one line per picture.
    EXPECT_GE(std::count(images.begin(), images.end(), '\n'), 3) << images;
  }
  ASSERT_NE(propulsion, nullptr);
  EXPECT_GE(propulsion->ReportViewer().PageCount(), 1);
}

// Assigning an assembled program over another would take the old one apart
// after the new one was assembled, removing the new one's hooks.
static_assert(!std::is_move_assignable_v<AssembledProgram>);

// A program-wide hook point, read where the windows and the engine read
// it: `held` tells whether anything is installed there.
struct HookPoint {
  std::string name;
  std::function<bool()> held;
};

// Every point the assembly fills, in the order it fills them; what the points
// hold while nothing is installed is read when the table is made.
std::vector<HookPoint> ProgramHookPoints(const ProjectLifeCycle& life) {
  const IMainWindow* noMainWindow = &MainWindowInterface();
  const IThemeDecoration* plainDecoration = &ThemeDecoration();
  const std::type_info* storedPageSetup = &OptionsPageSetup().read.target_type();
  return {
      {"project graph hook", [&life] { return life.GraphHook() != nullptr; }},
      {"report graph environment",
       [] { return CurrentReportGraphEnvironment().state != nullptr || CurrentReportGraphEnvironment().graph; }},
      {"main window interface", [noMainWindow] { return &MainWindowInterface() != noMainWindow; }},
      {"task priority function", [] { return static_cast<bool>(CurrentTaskPriorityFunction()); }},
      {"calculate image observer", [&life] { return life.HasCalculateImageObserver(); }},
      {"theme decoration", [plainDecoration] { return &ThemeDecoration() != plainDecoration; }},
      {"propulsor table presenter", [] { return PropulsorTablePresenter() != nullptr; }},
      {"KT-KQ data of each installed project", [&life] { return life.InstallObserverCount() > 0; }},
      {"estimate window services",
       [] {
         const EstimateWindowServices& services = CurrentEstimateWindowServices();
         return services.clearAllErrorStacks || services.checkMethod || services.showAsCoefsToggled;
       }},
      {"propeller sizing window", [] { return InstalledPropellerSizingWindow() != nullptr; }},
      {"propeller sizing report hook",
       [] { return CurrentPropellerSizingReportHook().buildReport || CurrentPropellerSizingReportHook().saveReport; }},
      {"entry window presenter", [] { return EntryWindowPresenter() != nullptr; }},
      {"options page setup store",
       [storedPageSetup] { return OptionsPageSetup().read.target_type() != *storedPageSetup; }},
      {"page setup launcher", [] { return static_cast<bool>(CurrentPageSetupLauncher()); }},
      {"end of the program", [&life] { return life.HasEndProgram(); }},
  };
}

testing::AssertionResult NoneHeld(const std::vector<HookPoint>& points) {
  std::string held;
  for (const HookPoint& point : points)
    if (point.held()) held += " [" + point.name + "]";
  if (held.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "still installed:" << held;
}

std::vector<std::string> Names(const std::vector<ProgramHook>& hooks) {
  std::vector<std::string> names;
  for (const ProgramHook& hook : hooks) names.push_back(hook.name);
  return names;
}

// Each point is filled by the assembly and listed with a check that sees it,
// and nothing stays once the program is taken apart; a main window made
// outside the assembly fills none of them.
TEST(AssembledProgram, EveryHookItInstallsIsListedAndInPlaceUntilTheProgramIsTakenApart) {
  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  ProjectLifeCycle life;
  GraphState graphState;
  const std::vector<HookPoint> points = ProgramHookPoints(life);
  ASSERT_TRUE(NoneHeld(points));
  std::vector<ProgramHook> hooks;
  {
    ProgramWiring wiring;
    wiring.endProgram = [] {};
    AssembledProgram program = AssembleProgram(life, graphState, std::move(wiring));
    hooks = program.hooks.List();
    std::vector<std::string> pointNames;
    for (const HookPoint& point : points) {
      pointNames.push_back(point.name);
      EXPECT_TRUE(point.held()) << "not installed: " << point.name;
    }
    EXPECT_EQ(Names(hooks), pointNames);
    for (const ProgramHook& hook : hooks) EXPECT_TRUE(hook.installed()) << hook.name;
    // Moved into a new object, the program keeps them all.
    AssembledProgram moved(std::move(program));
    EXPECT_TRUE(program.hooks.List().empty());
    for (const ProgramHook& hook : hooks) EXPECT_TRUE(hook.installed()) << hook.name;
  }
  EXPECT_TRUE(NoneHeld(points));
  for (const ProgramHook& hook : hooks) EXPECT_FALSE(hook.installed()) << hook.name;

  frmVarnel window(life);
  EXPECT_TRUE(NoneHeld(points)) << "made with the window alone";
}

// An installation that fails, wherever it comes in the order, takes the
// hooks installed before it out again and fails the assembly.
TEST(AssembledProgram, AnAssemblyThatFailsHalfwayLeavesNoHookInstalled) {
  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  ProjectLifeCycle life;
  GraphState graphState;
  const std::vector<HookPoint> points = ProgramHookPoints(life);
  struct InstallFailed {};
  for (size_t failing = 1; failing <= points.size(); ++failing) {
    SCOPED_TRACE(testing::Message() << "installation " << failing << " fails");
    size_t installed = 0;
    ProgramWiring wiring;
    wiring.endProgram = [] {};
    wiring.afterHookInstalled = [&installed, failing](const ProgramHook& hook) {
      EXPECT_TRUE(hook.installed()) << hook.name;
      if (++installed == failing) throw InstallFailed{};
    };
    EXPECT_THROW(AssembleProgram(life, graphState, std::move(wiring)), InstallFailed);
    EXPECT_EQ(installed, failing);
    EXPECT_TRUE(NoneHeld(points));
  }
}

TEST(AssembledProgram, TheEndOfTheRunGoesThroughTheWiringUntilTheProgramIsTakenApart) {
  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  ProjectLifeCycle life;
  GraphState graphState;
  int ends = 0;
  ProgramWiring wiring;
  wiring.endProgram = [&ends] { ++ends; };
  {
    AssembledProgram program = AssembleProgram(life, graphState, std::move(wiring));
    ASSERT_NE(program.window, nullptr);
    EXPECT_EQ(program.window->windowTitle(), "VarnelDesk - [untitled.mvvl]");
    EXPECT_EQ(CurrentReportGraphEnvironment().state, &graphState);
    ExitApplication();
    EXPECT_EQ(ends, 1);
  }
  // Nothing points at the run's graph state or ends a run that is over.
  EXPECT_EQ(CurrentReportGraphEnvironment().state, nullptr);
  EXPECT_FALSE(CurrentReportGraphEnvironment().graph);
  ExitApplication();
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace varnel
