#include "app/ProgramHooks.h"

#include <cstdint>
#include <typeinfo>
#include <utility>

#include "app/ProgramGraphs.h"
#include "app/TaskPriority.h"
#include "app/frmVarnel.h"
#include "graphs/results/ProjectGraphsHolder.h"
#include "model/ProjectLifeCycle.h"
#include "platform/qt/ThemeDecoration.h"
#include "prediction/OpenProjectHooks.h"
#include "prediction/modEstimate.h"
#include "prediction/modEstimateWindow.h"
#include "prediction/modMethodExpert.h"
#include "prediction/modMVPropellerSizingWindow.h"
#include "reports/ReportAssembly.h"
#include "reports/modMVPellora.h"
#include "reports/qt/ReportGraphSurfaces.h"
#include "shell/MainWindowInterface.h"
#include "shell/ModeWindow.h"
#include "shell/ShellThemeDecoration.h"
#include "shell/TaskPriorityFunction.h"
#include "ui/ModeWindowHooks.h"
#include "ui/OptionsWindow.h"
#include "ui/PropulsorTablePresenter.h"
#include "ui/entry/EntryWindowPresenter.h"
#include "ui/entry/PropellerSizingWindow.h"
#include "ui/frmPropellerSizing.h"
#include "ui/qt/frmReference.h"
#include "viewer/library/Pellora.h"

namespace varnel {
namespace {

void Add(ProgramHooks& hooks, std::string name, std::function<bool()> installed, std::function<void()> remove) {
  hooks.push_back({std::move(name), std::move(installed), std::move(remove)});
}

}  // namespace

ProgramHooks InstallProgramHooks(ProgramHookTargets targets) {
  ProjectLifeCycle& lifeCycle = targets.lifeCycle;
  GraphState& graphState = targets.graphState;
  frmVarnel& window = targets.window;
  ProgramHooks hooks;

  // Every new project's graph objects are made, and installed with it, by the program's graphs.
  IProjectGraphHook* graphHook = &targets.graphHook;
  lifeCycle.SetGraphHook(graphHook);
  Add(hooks, "project graph hook", [&lifeCycle, graphHook] { return lifeCycle.GraphHook() == graphHook; },
      [&lifeCycle] { lifeCycle.SetGraphHook(nullptr); });

  // The mode windows draw by the run's graph selections.
  SetModeWindowGraphState(&graphState);
  Add(hooks, "mode windows' graph state", [&graphState] { return ModeWindowGraphState() == &graphState; },
      [] { SetModeWindowGraphState(nullptr); });

  // Graph reports draw the open project's graph of the mode, selected as the window shows it.
  InstallQtReportGraphEnvironment(graphState, [&lifeCycle, &graphState](int32_t mode) -> clsMVCoordinateGraph* {
    ProjectGraphs* graphs = OpenProjectGraphs(lifeCycle);
    if (graphs == nullptr) return nullptr;
    graphs->SelectGraph(graphState, mode);
    return graphs->CoordinateGraph.get();
  });
  Add(hooks, "report graph environment",
      [&graphState] { return CurrentReportGraphEnvironment().state == &graphState; },
      [] { SetReportGraphEnvironment({}); });

  // The windows inside the main window reach it through its small interface.
  IMainWindow* mainWindow = &window;
  SetMainWindowInterface(mainWindow);
  Add(hooks, "main window interface", [mainWindow] { return &MainWindowInterface() == mainWindow; },
      [] { SetMainWindowInterface(nullptr); });

  // A heading click of a task table reorders it by the main window's priorities.
  SetTaskPriorityFunction(RecalcTaskPriority);
  Add(hooks, "task priority function", [] { return static_cast<bool>(CurrentTaskPriorityFunction()); },
      [] { SetTaskPriorityFunction({}); });

  // The Calculate button shows what the need-calculate flags ask for.
  lifeCycle.SetCalculateImageObserver([&window](const char* key) { window.SetCalculateImage(key); });
  Add(hooks, "calculate image observer", [&lifeCycle] { return lifeCycle.HasCalculateImageObserver(); },
      [&lifeCycle] { lifeCycle.SetCalculateImageObserver({}); });

  // Windows below the shell (the Method Expert) take the theme's panels and shadows.
  static ShellThemeDecoration decoration;
  SetThemeDecoration(&decoration);
  Add(hooks, "theme decoration", [] { return &ThemeDecoration() == &decoration; },
      [] { SetThemeDecoration(nullptr); });

  // The propulsor table's engine editor, KT-KQ window and waterjet file dialog.
  static QtPropulsorTablePresenter propulsorWindows;
  SetPropulsorTablePresenter(&propulsorWindows);
  Add(hooks, "propulsor table presenter", [] { return PropulsorTablePresenter() == &propulsorWindows; },
      [] { SetPropulsorTablePresenter(nullptr); });

  // Every project installed brings its KT-KQ points; the estimate window's
  // range checks run over the open set in the current mode.
  OpenProjectPredictionServices services;
  services.checkMethod = [](ProjectObjects& set, int32_t mode, int32_t methodCheckId, DataGrid& parameters) {
    return MakeEstimateMethodCheck(set, [mode] { return mode; })(methodCheckId, parameters);
  };
  services.showAsCoefsToggled = [&window] {
    window.SetShowAsCoefsButton(ShowAsCoefs(), true);
    if (IModeWindow* active = window.ActiveModeWindow()) active->FillDataEntryTables(window.EntryDataType());
  };
  const int32_t ktkqObserver = InstallOpenProjectPredictionHooks(lifeCycle, std::move(services));
  Add(hooks, "KT-KQ data of each installed project",
      [&lifeCycle, ktkqObserver] { return lifeCycle.HasInstallObserver(ktkqObserver); },
      [&lifeCycle, ktkqObserver] { lifeCycle.RemoveInstallObserver(ktkqObserver); });
  Add(hooks, "estimate window services",
      [] { return static_cast<bool>(CurrentEstimateWindowServices().clearAllErrorStacks); },
      [] { SetEstimateWindowServices({}); });

  // A propulsion Calculate with a sizing task shows the sizing window; its
  // "Save report" builds the sizing report in the propulsion window's report
  // control and then runs the save-report command.
  static QtPropellerSizingWindow sizingWindow;
  SetPropellerSizingWindow(&sizingWindow);
  Add(hooks, "propeller sizing window", [] { return InstalledPropellerSizingWindow() == &sizingWindow; },
      [] { SetPropellerSizingWindow(nullptr); });
  SetPropellerSizingReportHook({
      [&window](const std::string& title) { window.BuildSizingReport(title); },
      [&window] { window.mnuToolsReportSaveAs_Click(); },
  });
  Add(hooks, "propeller sizing report hook",
      [] { return static_cast<bool>(CurrentPropellerSizingReportHook().buildReport); },
      [] { SetPropellerSizingReportHook({}); });

  // The reference windows of the entry tables (hub immersion, shaft angle, ...).
  static QtEntryWindowPresenter entryWindows;
  SetEntryWindowPresenter(&entryWindows);
  Add(hooks, "entry window presenter", [] { return EntryWindowPresenter() == &entryWindows; },
      [] { SetEntryWindowPresenter(nullptr); });

  // The page setup the options window edits (through a viewer control of its own).
  const auto readPageSetup = [](int32_t messagingIndex, bool resolveName) {
    PLPageLayoutGroup layout;
    GetPageSetupSettings(layout, 1, messagingIndex, resolveName);
    return layout;
  };
  OptionsPageSetupStore pageSetup;
  pageSetup.read = readPageSetup;
  pageSetup.save = [](const PLPageLayoutGroup& layout, const PLPageLayoutGroup& asRead) {
    SavePageSetupSettings(layout, &asRead);
  };
  SetOptionsPageSetupStore(std::move(pageSetup));
  // Without the program's store the options window's own defaults stand in.
  Add(hooks, "options page setup store",
      [] { return OptionsPageSetup().read.target_type() == typeid(decltype(readPageSetup)); },
      [] { SetOptionsPageSetupStore({}); });
  SetPageSetupLauncher([](PLPageLayoutGroup& layout) {
    Pellora control;
    control.PL_LaunchPageSetup(layout);
  });
  Add(hooks, "page setup launcher", [] { return static_cast<bool>(CurrentPageSetupLauncher()); },
      [] { SetPageSetupLauncher(nullptr); });

  // The critical error window's "end the program".
  if (targets.endProgram) {
    lifeCycle.SetEndProgram(std::move(targets.endProgram));
    Add(hooks, "end of the program", [&lifeCycle] { return lifeCycle.HasEndProgram(); },
        [&lifeCycle] { lifeCycle.SetEndProgram({}); });
  }
  return hooks;
}

void RemoveProgramHooks(ProgramHooks& hooks) {
  for (auto hook = hooks.rbegin(); hook != hooks.rend(); ++hook) hook->remove();
  hooks.clear();
}

}  // namespace varnel
