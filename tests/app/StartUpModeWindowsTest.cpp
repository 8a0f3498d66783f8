// The start-up's making of the mode windows when an error stops it: the
// half-made window is gone before the error window shows (none of its grids
// is left to be laid out or painted while the error window waits), and the
// program goes on with a new project, or ends when even that cannot make
// the windows.
#include <gtest/gtest.h>

#include <QApplication>

#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ProgramAssembly.h"
#include "core/CriticalError.h"
#include "core/VbError.h"
#include "dataobjects/clsMVUnits.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "platform/qt/GridView.h"
#include "support/TestServices.h"
#include "support/qt/ProgramMainWindowAssembly.h"
#include "ui/frmModePropulsion.h"
#include "ui/frmModeResistance.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

const fs::path kFixture = fs::path(VARNEL_TEST_DATA_DIR) / "app" / "CoastalShipPropulsion.mvvl";

// The grid views alive now, in any window.
int GridViewsAlive() {
  int count = 0;
  for (QWidget* widget : QApplication::allWidgets()) count += qobject_cast<GridView*>(widget) != nullptr ? 1 : 0;
  return count;
}

// The error window as the user meets it: while it waits, the program's
// events run; it counts the grids then alive, and is answered with OK.
struct WaitingErrorWindow final : ScopedCriticalErrorHandler {
  int16_t Handle(const std::string& location, const VbError& error, std::optional<bool>,
                 std::optional<bool>) override {
    locations.push_back(location + ": " + error.Description());
    gridsWhileWaiting.push_back(GridViewsAlive());
    QApplication::processEvents();
    return kHandlerContinue;
  }
  std::vector<std::string> locations;
  std::vector<int> gridsWhileWaiting;
};

class StartUpModeWindows : public testing::Test {
 protected:
  void Start(ModeWindowFactory factory) {
    ProgramWiring wiring;
    const std::string path = (dir.path() / "Start project.mvvl").string();
    fs::copy_file(kFixture, path);
    const char* argv[] = {"VarnelDesk", path.c_str()};
    wiring.commandLine = CommandLineText(2, argv);
    wiring.endProgram = [this] { ++ends; };
    wiring.modeWindows = std::move(factory);
    window.Assemble(life, graphState, std::move(wiring));
    QApplication::processEvents();
  }
  // The program's windows; the propulsion window's throws when it is made
  // for the opened project, its units holding a format whose numbers the
  // window cannot read back, at a speed with a result to show.
  ModeWindowFactory WindowsFailingFor(const std::string& fileName) {
    return [this, fileName](int32_t mode) -> std::unique_ptr<IModeWindow> {
      if (mode == 0) return MakeModeResistanceWindow(life, &graphState);
      if (life.Objects().project->FileName() == fileName) {
        life.Objects().units->LetFuelRateFormat("1e400");
        // A speed with its drags and a computed operating point, whose fuel
        // rate the table shows.
        life.Objects().speedPerformance->LetDragBareHull(1, 0);
        life.Objects().speedPerformance->LetDragTotal(1, 0);
        life.Objects().speedPerformance->LetPowerBrakePerProp(100, 0);
      }
      return MakeModePropulsionWindow(life, &graphState);
    };
  }

  test::ScopedPlatformEnvironment env;
  test::ScopedTestServices services;
  test::TempDir dir;
  GraphState graphState;
  ProjectLifeCycle life;
  test::AssembledMainWindow window;
  WaitingErrorWindow errorWindow;
  int ends = 0;
};

TEST_F(StartUpModeWindows, AWindowStoppedHalfMadeIsGoneAndTheProgramGoesOnWithANewProject) {
  Start(WindowsFailingFor("Start project.mvvl"));
  ASSERT_EQ(errorWindow.locations.size(), 1u);
  EXPECT_EQ(errorWindow.locations[0], "loading main form: Overflow");
  EXPECT_EQ(errorWindow.gridsWhileWaiting, std::vector<int>{0});
  // A usable window: both mode windows, a new project, the modes switch.
  EXPECT_EQ(life.Objects().project->FileName(), "untitled.mvvl");
  EXPECT_EQ(window->windowTitle().toStdString(), "VarnelDesk - [untitled.mvvl]");
  window->mnuViewPropulsion->trigger();
  EXPECT_EQ(window->ActiveModeWindow(), &window->ModePropulsion());
  window->mnuViewResistance->trigger();
  EXPECT_EQ(window->ActiveModeWindow(), &window->ModeResistance());
  EXPECT_EQ(ends, 0);
}

TEST_F(StartUpModeWindows, WhenNoProjectLetsTheWindowsBeMadeTheProgramEnds) {
  // The resistance window, made after the propulsion window, never comes.
  Start([this](int32_t mode) -> std::unique_ptr<IModeWindow> {
    if (mode == 1) return MakeModePropulsionWindow(life, &graphState);
    const std::unique_ptr<IModeWindow> made = MakeModeResistanceWindow(life, &graphState);
    RaiseError(kErrOutOfMemory);
  });
  EXPECT_EQ(errorWindow.locations.size(), 2u);
  EXPECT_EQ(errorWindow.gridsWhileWaiting, (std::vector<int>{0, 0}));
  EXPECT_EQ(GridViewsAlive(), 0);
  EXPECT_EQ(window->ActiveModeWindow(), nullptr);
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace varnel
