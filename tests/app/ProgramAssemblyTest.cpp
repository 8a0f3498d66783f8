// The program as the one routine assembles it for main() and for the window
// tests: its graph reports draw the open project's graph, the end of the run
// goes through the wiring, and taking it apart leaves none of the hooks it
// installed in place.
#include <gtest/gtest.h>

#include <QAction>

#include <algorithm>

#include <filesystem>
#include <string>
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
#include "reports/ReportAssembly.h"
#include "reports/ReportTools.h"
#include "support/TestServices.h"
#include "ui/ModeWindowHooks.h"
#include "ui/UiTestSupport.h"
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

// Each hook the assembly installs is in place while the program is assembled
// and gone once it is taken apart; a main window made outside the assembly
// installs none of them.
TEST(AssembledProgram, EveryHookItInstallsIsInPlaceUntilTheProgramIsTakenApart) {
  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  ProjectLifeCycle life;
  GraphState graphState;
  ProgramHooks hooks;
  {
    ProgramWiring wiring;
    wiring.endProgram = [] {};
    AssembledProgram program = AssembleProgram(life, graphState, std::move(wiring));
    hooks = program.hooks;
    ASSERT_FALSE(hooks.empty());
    for (const ProgramHook& hook : hooks) EXPECT_TRUE(hook.installed()) << hook.name;
    // Moved into a new object, the program keeps them all.
    AssembledProgram moved(std::move(program));
    for (const ProgramHook& hook : hooks) EXPECT_TRUE(hook.installed()) << hook.name;
  }
  for (const ProgramHook& hook : hooks) EXPECT_FALSE(hook.installed()) << hook.name;

  frmVarnel window(life);
  for (const ProgramHook& hook : hooks) EXPECT_FALSE(hook.installed()) << "made with the window alone: " << hook.name;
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
    EXPECT_EQ(ModeWindowGraphState(), &graphState);
    EXPECT_EQ(CurrentReportGraphEnvironment().state, &graphState);
    ExitApplication();
    EXPECT_EQ(ends, 1);
  }
  // Nothing points at the run's graph state or ends a run that is over.
  EXPECT_EQ(ModeWindowGraphState(), nullptr);
  EXPECT_EQ(CurrentReportGraphEnvironment().state, nullptr);
  EXPECT_FALSE(CurrentReportGraphEnvironment().graph);
  ExitApplication();
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace varnel
