// The program started on the real X server with a project whose fuel rate
// format shows numbers as texts beyond the largest double ("1e400"): the
// format is read as the unit's default and named among the open's reading
// lines, with no error window. And when an error stops the making of the
// mode windows all the same, no grid of the half-made window is left while
// the error window waits, and after it the program goes on with a new
// project. Each start runs twenty times: a grid left behind is laid out by
// its timer only now and then.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include <filesystem>
#include <string>

#include "app/CommandLine.h"
#include "app/ProgramAssembly.h"
#include "dataobjects/clsMVUnits.h"
#include "display/DisplayTestSupport.h"
#include "display/ModeWindowDisplayFixture.h"
#include "platform/modMVCriticalErrorHandler.h"
#include "platform/qt/QtCriticalErrorForm.h"
#include "platform/qt/frmMVCriticalErrorHandler.h"
#include "ui/frmModePropulsion.h"
#include "ui/frmModeResistance.h"

namespace varnel::test {
namespace {

namespace fs = std::filesystem;

constexpr int kStarts = 20;
const fs::path kFixture = fs::path(VARNEL_TEST_DATA_DIR) / "app" / "CoastalShipPropulsion.mvvl";

int GridViewsAlive() {
  int count = 0;
  for (QWidget* widget : QApplication::allWidgets()) count += qobject_cast<GridView*>(widget) != nullptr ? 1 : 0;
  return count;
}

class StartUpDamagedFile : public testing::Test {
 protected:
  // The program started as `VarnelDesk <path>`, shown and active.
  void Start(const std::string& path, ModeWindowFactory factory = {}) {
    ProgramWiring wiring;
    const char* argv[] = {"VarnelDesk", path.c_str()};
    wiring.commandLine = CommandLineText(2, argv);
    wiring.modeWindows = std::move(factory);
    window.Assemble(life, graphState, std::move(wiring));
    ASSERT_TRUE(ShowAndActivate(*window));
  }
  // The project with its fuel rate format replaced by `format`.
  std::string Damaged(const std::string& format) {
    std::string text = ReadFileText(kFixture.string());
    const std::string kept = "\"FuelRateFormat\": \"0.0\"";
    const size_t at = text.find(kept);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) text.replace(at, kept.size(), "\"FuelRateFormat\": \"" + format + "\"");
    const std::string path = (dir.path() / "Damaged.mvvl").string();
    WriteFileText(path, text);
    return path;
  }

  ScopedPlatformEnvironment env;
  ScopedTestServices services;
  TempDir dir;
  GridQtServices grids;
  GraphState graphState;
  ProjectLifeCycle life;
  AssembledMainWindow window;
};

TEST_F(StartUpDamagedFile, AFormatThatCannotShowNumbersIsReadAsTheDefaultAndNamed) {
  const std::string path = Damaged("1e400");
  const std::string defaultFormat = clsMVUnits().Format(UnitQuantity::FuelRate);
  for (int start = 0; start < kStarts; ++start) {
    SCOPED_TRACE("start " + std::to_string(start + 1));
    services.messages.messages.clear();
    services.messages.warnings.clear();
    Start(path);
    EXPECT_TRUE(services.errors.errors.empty()) << services.errors.errors.front().description;
    ASSERT_EQ(life.Objects().project->FileName(), "Damaged.mvvl");
    EXPECT_EQ(life.Objects().units->Format(UnitQuantity::FuelRate), defaultFormat);
    ASSERT_EQ(services.messages.warnings.size(), 1u);
    EXPECT_NE(services.messages.warnings[0].location.find(
                  "Units \"FuelRateFormat\" [String: not a display format: 1e400]"),
              std::string::npos)
        << services.messages.warnings[0].location;
    // Usable: the mode buttons switch the modes.
    window->mnuViewPropulsion->trigger();
    EXPECT_EQ(window->ActiveModeWindow(), &window->ModePropulsion());
    if (start == 0) SaveScreenShot(*window, QStringLiteral("StartUpDamagedFormat.png"));
    window.TakeApart();
  }
}

TEST_F(StartUpDamagedFile, AnErrorMakingTheModeWindowsLeavesNoGridWhileTheErrorWindowWaits) {
  const std::string path = (dir.path() / "Project.mvvl").string();
  fs::copy_file(kFixture, path);
  CriticalErrorHandler handler(true, true);
  SetCriticalErrorHandler(&handler);
  QtCriticalErrorForm form;
  SetCriticalErrorForm(&form);
  for (int start = 0; start < kStarts; ++start) {
    SCOPED_TRACE("start " + std::to_string(start + 1));
    int gridsWhileWaiting = -1;
    const ModalAction answer([&](QWidget& box) {
      gridsWhileWaiting = GridViewsAlive();
      auto& errorWindow = dynamic_cast<frmMVCriticalErrorHandler&>(box);
      if (start == 0) SaveScreenShot(errorWindow, QStringLiteral("StartUpModeWindowsError.png"));
      EXPECT_TRUE(Click(*errorWindow.cmdOK, errorWindow.cmdOK->rect().center()));
    });
    // The opened project's units hold a format the propulsion window
    // cannot show its results with: making it fails half-way.
    Start(path, [this](int32_t mode) -> std::unique_ptr<IModeWindow> {
      if (mode == 0) return MakeModeResistanceWindow(life, &graphState);
      if (life.Objects().project->FileName() == "Project.mvvl") {
        life.Objects().units->LetFuelRateFormat("1e400");
        // A speed with its drags and a computed operating point, whose fuel
        // rate the table shows.
        life.Objects().speedPerformance->LetDragBareHull(1, 0);
        life.Objects().speedPerformance->LetDragTotal(1, 0);
        life.Objects().speedPerformance->LetPowerBrakePerProp(100, 0);
      }
      return MakeModePropulsionWindow(life, &graphState);
    });
    EXPECT_TRUE(answer.Done()) << "no error window";
    EXPECT_FALSE(answer.Forced());
    EXPECT_EQ(gridsWhileWaiting, 0);
    // The program went on with a new project, its mode windows whole.
    EXPECT_EQ(life.Objects().project->FileName(), "untitled.mvvl");
    window->mnuViewPropulsion->trigger();
    EXPECT_EQ(window->ActiveModeWindow(), &window->ModePropulsion());
    window->mnuViewResistance->trigger();
    EXPECT_EQ(window->ActiveModeWindow(), &window->ModeResistance());
    window.TakeApart();
  }
  SetCriticalErrorForm(nullptr);
  SetCriticalErrorHandler(&services.errors);
}

}  // namespace
}  // namespace varnel::test
