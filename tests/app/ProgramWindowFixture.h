// The program as main() assembles it, for tests through its commands: the
// real mode windows (remembered here), the program's graph state, hooks and
// report assembly, the test services and scripted file dialogs, a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CoastalShipFixture.h"
#include "app/frmVarnel.h"
#include "graphs/GraphState.h"
#include "graphs/results/ProjectGraphsHolder.h"
#include "model/ProjectFile.h"
#include "model/ProjectLifeCycle.h"
#include "model/ProjectSet.h"
#include "model/TaskList.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "platform/qt/ScriptedModalRunner.h"
#include "shell/ModeWindow.h"
#include "support/TestServices.h"
#include "support/qt/ProgramMainWindowAssembly.h"
#include "ui/UiTestSupport.h"
#include "ui/frmModePropulsion.h"
#include "ui/frmModeResistance.h"

namespace varnel::test {

class ProgramWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    ProgramWiring wiring;
    wiring.modeWindows = [this](int32_t mode) -> std::unique_ptr<IModeWindow> {
      if (mode == 0) {
        auto made = MakeModeResistanceWindow(life, &graphState);
        resistance = made.get();
        return made;
      }
      auto made = MakeModePropulsionWindow(life, &graphState);
      propulsion = made.get();
      return made;
    };
    window.Assemble(life, graphState, std::move(wiring));
    window->show();
  }
  void TearDown() override { window.TakeApart(); }
  std::string Path(const std::string& name) const { return (dir.path() / name).string(); }
  // The Calculate button of the main window's toolbar.
  void Calculate() { frmVarnel::Button(window->tlbMainProcess, "Calculate")->trigger(); }
  // The results of every speed, the numbers behind them.
  std::vector<SpeedPerformanceRecord> Records() const {
    const clsMVSpeedPerformance& speeds = *life.Objects().speedPerformance;
    std::vector<SpeedPerformanceRecord> records;
    for (int16_t n = 0; n < speeds.count(); ++n) records.push_back(speeds.Record(n));
    return records;
  }
  // Edit > Units..., the preset button, OK.
  void ConvertUnits(const char* preset) {
    ScriptedModalRunner runner;
    runner.Then([preset](QDialog& dialog) {
      ScriptedModalRunner::ClickButton(preset)(dialog);
      ScriptedModalRunner::ClickButton("OK")(dialog);
    });
    window->mnuEditUnits->trigger();
    ASSERT_EQ(runner.shown.size(), 1u);
  }
  // The propulsion mode's custom graph at a preset, as the options window
  // leaves it, drawn by the main window.
  clsMVCoordinateGraph& ShowCustomGraphPreset(int16_t preset, int16_t xCode, int16_t yCode) {
    graphState.MultipleGraphSelection[1] = {preset, xCode, yCode};
    graphState.OverlaysLoaded = true;
    window->mnuToolsGraphMultiple->trigger();
    QApplication::processEvents();
    return *OpenProjectGraphs(life)->MultipleGraphs[1];
  }
  // File > Open of `path`; the messages shown so far are dropped.
  void OpenProject(const std::string& path) {
    dialogs.Choose(path, 0);
    window->mnuFileOpen->trigger();
    services.messages.messages.clear();
  }
  // File > Open of the coastal ship as `change` leaves it, saved under a
  // name of its own; the messages and warnings shown so far are dropped.
  void OpenChangedSample(const std::function<void(ProjectSet&)>& change) {
    const std::string path = Path("coastal" + std::to_string(++changedSamples_) + ".mvvl");
    {
      auto set = MakeUntitledProjectSet();
      ASSERT_TRUE(OpenProjectFile(kCoastalShipFixture, *set).opened);
      change(*set);
      ASSERT_TRUE(SaveProjectFile(path, *set, TaskListData{}).Saved());
    }
    OpenProject(path);
    services.messages.warnings.clear();
  }

  ScopedPlatformEnvironment env;
  ScopedTestServices services;
  TempDir dir;
  ScriptedFileDialogs dialogs;
  GraphState graphState;
  ProjectLifeCycle life;
  AssembledMainWindow window;
  IModeResistanceWindow* resistance = nullptr;
  IModePropulsionWindow* propulsion = nullptr;

 private:
  int changedSamples_ = 0;
};

}  // namespace varnel::test
