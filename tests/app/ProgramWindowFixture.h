// The main window as the program makes it, for tests through its commands:
// the real mode windows, the program's graph state and report assembly, the
// test services and scripted file dialogs, a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <QAction>

#include <memory>
#include <string>

#include "app/ProgramGraphs.h"
#include "app/frmVarnel.h"
#include "graphs/GraphState.h"
#include "model/ProjectLifeCycle.h"
#include "platform/ScopedPlatformEnvironment.h"
#include "reports/ReportAssembly.h"
#include "shell/ModeWindow.h"
#include "shell/modMVInterfaceTheme.h"
#include "support/TestServices.h"
#include "ui/UiTestSupport.h"
#include "ui/frmModePropulsion.h"
#include "ui/frmModeResistance.h"

namespace varnel::test {

class ProgramWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    SetThemeFontQueries({[](const std::string&) { return false; }, [] { return false; }});
    window = std::make_unique<frmVarnel>(life, [this](int32_t mode) -> std::unique_ptr<IModeWindow> {
      if (mode == 0) {
        auto made = MakeModeResistanceWindow(life);
        resistance = made.get();
        return made;
      }
      auto made = MakeModePropulsionWindow(life, &graphState);
      propulsion = made.get();
      return made;
    });
    window->SetGraphState(&graphState);
    window->SetReportBuilder(BuildReportForMode);
    window->MDIForm_Load("");
    window->show();
  }
  void TearDown() override {
    window.reset();
    SetThemeFontQueries({});
  }
  std::string Path(const std::string& name) const { return (dir.path() / name).string(); }
  // File > Open of `path`; the messages shown so far are dropped.
  void OpenProject(const std::string& path) {
    dialogs.Choose(path, 0);
    window->mnuFileOpen->trigger();
    services.messages.messages.clear();
  }

  ScopedPlatformEnvironment env;
  ScopedTestServices services;
  TempDir dir;
  ScriptedFileDialogs dialogs;
  GraphState graphState;
  ProjectLifeCycle life;
  ProgramGraphHook graphHook{graphState, life};
  std::unique_ptr<frmVarnel> window;
  IModeResistanceWindow* resistance = nullptr;
  IModePropulsionWindow* propulsion = nullptr;
};

}  // namespace varnel::test
