#include "app/ProgramHooks.h"

#include <cstdint>
#include <memory>
#include <string>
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
#include "ui/OptionsWindow.h"
#include "ui/PropulsorTablePresenter.h"
#include "ui/entry/EntryWindowPresenter.h"
#include "ui/entry/PropellerSizingWindow.h"
#include "ui/frmPropellerSizing.h"
#include "ui/qt/frmReference.h"
#include "viewer/library/Pellora.h"

namespace varnel {

ProgramHooks::ProgramHooks(std::function<void(const ProgramHook&)> afterInstall)
    : afterInstall_(std::move(afterInstall)) {}

ProgramHooks::ProgramHooks(ProgramHooks&& other) noexcept
    : hooks_(std::exchange(other.hooks_, {})), afterInstall_(std::move(other.afterInstall_)) {}

ProgramHooks& ProgramHooks::operator=(ProgramHooks&& other) noexcept {
  if (this == &other) return *this;
  RemoveAll();
  hooks_ = std::exchange(other.hooks_, {});
  afterInstall_ = std::move(other.afterInstall_);
  return *this;
}

ProgramHooks::~ProgramHooks() { RemoveAll(); }

void ProgramHooks::Install(std::string name, const std::function<void()>& install, std::function<bool()> installed,
                           std::function<void()> remove) {
  // Listed first, so that no hook is ever in place without being listed.
  hooks_.push_back({std::move(name), std::move(installed), std::move(remove)});
  try {
    install();
  } catch (...) {
    hooks_.pop_back();
    throw;
  }
  if (afterInstall_) afterInstall_(hooks_.back());
}

void ProgramHooks::RemoveAll() {
  while (!hooks_.empty()) {
    const ProgramHook hook = std::move(hooks_.back());
    hooks_.pop_back();
    hook.remove();
  }
}

ProgramHooks InstallProgramHooks(ProgramHookTargets targets) {
  ProjectLifeCycle& lifeCycle = targets.lifeCycle;
  GraphState& graphState = targets.graphState;
  frmVarnel& window = targets.window;
  ProgramHooks hooks(std::move(targets.afterInstall));

  // Every new project's graph objects are made, and installed with it, by the program's graphs.
  IProjectGraphHook* graphHook = &targets.graphHook;
  hooks.Install(
      "project graph hook", [&lifeCycle, graphHook] { lifeCycle.SetGraphHook(graphHook); },
      [&lifeCycle, graphHook] { return lifeCycle.GraphHook() == graphHook; },
      [&lifeCycle] { lifeCycle.SetGraphHook(nullptr); });

  // Graph reports draw the open project's graph of the mode, selected as the window shows it.
  hooks.Install(
      "report graph environment",
      [&lifeCycle, &graphState] {
        InstallQtReportGraphEnvironment(graphState, [&lifeCycle, &graphState](int32_t mode) -> clsMVCoordinateGraph* {
          ProjectGraphs* graphs = OpenProjectGraphs(lifeCycle);
          if (graphs == nullptr) return nullptr;
          graphs->SelectGraph(graphState, mode);
          return graphs->CoordinateGraph.get();
        });
      },
      [&graphState] { return CurrentReportGraphEnvironment().state == &graphState; },
      [] { SetReportGraphEnvironment({}); });

  // The windows inside the main window reach it through its small interface.
  IMainWindow* mainWindow = &window;
  hooks.Install(
      "main window interface", [mainWindow] { SetMainWindowInterface(mainWindow); },
      [mainWindow] { return &MainWindowInterface() == mainWindow; }, [] { SetMainWindowInterface(nullptr); });

  // A heading click of a task table reorders it by the main window's priorities.
  hooks.Install(
      "task priority function", [] { SetTaskPriorityFunction(RecalcTaskPriority); },
      [] { return static_cast<bool>(CurrentTaskPriorityFunction()); }, [] { SetTaskPriorityFunction({}); });

  // The Calculate button shows what the need-calculate flags ask for.
  hooks.Install(
      "calculate image observer",
      [&lifeCycle, &window] {
        lifeCycle.SetCalculateImageObserver([&window](const char* key) { window.SetCalculateImage(key); });
      },
      [&lifeCycle] { return lifeCycle.HasCalculateImageObserver(); },
      [&lifeCycle] { lifeCycle.SetCalculateImageObserver({}); });

  // Windows below the shell (the Method Expert) take the theme's panels and shadows.
  static ShellThemeDecoration decoration;
  hooks.Install(
      "theme decoration", [] { SetThemeDecoration(&decoration); },
      [] { return &ThemeDecoration() == &decoration; }, [] { SetThemeDecoration(nullptr); });

  // The propulsor table's engine editor, KT-KQ window and waterjet file dialog.
  static QtPropulsorTablePresenter propulsorWindows;
  hooks.Install(
      "propulsor table presenter", [] { SetPropulsorTablePresenter(&propulsorWindows); },
      [] { return PropulsorTablePresenter() == &propulsorWindows; }, [] { SetPropulsorTablePresenter(nullptr); });

  // Every project installed brings its KT-KQ points.
  auto ktkqObserver = std::make_shared<int32_t>(0);
  hooks.Install(
      "KT-KQ data of each installed project",
      [&lifeCycle, ktkqObserver] { *ktkqObserver = AddKTKQPublisher(lifeCycle); },
      [&lifeCycle, ktkqObserver] { return lifeCycle.HasInstallObserver(*ktkqObserver); },
      [&lifeCycle, ktkqObserver] { lifeCycle.RemoveInstallObserver(*ktkqObserver); });

  // The estimate window's range checks run over the open set in the current
  // mode; its "A/B" button drives the main window's button and entry table.
  hooks.Install(
      "estimate window services",
      [&lifeCycle, &window] {
        OpenProjectPredictionServices services;
        services.checkMethod = [](ProjectObjects& set, int32_t mode, int32_t methodCheckId, DataGrid& parameters) {
          return MakeEstimateMethodCheck(set, [mode] { return mode; })(methodCheckId, parameters);
        };
        services.showAsCoefsToggled = [&window] {
          window.SetShowAsCoefsButton(ShowAsCoefs(), true);
          if (IModeWindow* active = window.ActiveModeWindow()) active->FillDataEntryTables(window.EntryDataType());
        };
        InstallEstimateWindowServices(lifeCycle, std::move(services));
      },
      [] { return static_cast<bool>(CurrentEstimateWindowServices().clearAllErrorStacks); },
      [] { SetEstimateWindowServices({}); });

  // A propulsion Calculate with a sizing task shows the sizing window; its
  // "Save report" builds the sizing report in the propulsion window's report
  // control and then runs the save-report command.
  static QtPropellerSizingWindow sizingWindow;
  hooks.Install(
      "propeller sizing window", [] { SetPropellerSizingWindow(&sizingWindow); },
      [] { return InstalledPropellerSizingWindow() == &sizingWindow; }, [] { SetPropellerSizingWindow(nullptr); });
  hooks.Install(
      "propeller sizing report hook",
      [&window] {
        SetPropellerSizingReportHook({
            [&window](const std::string& title) { window.BuildSizingReport(title); },
            [&window] { window.mnuToolsReportSaveAs_Click(); },
        });
      },
      [] { return static_cast<bool>(CurrentPropellerSizingReportHook().buildReport); },
      [] { SetPropellerSizingReportHook({}); });

  // The reference windows of the entry tables (hub immersion, shaft angle, ...).
  static QtEntryWindowPresenter entryWindows;
  hooks.Install(
      "entry window presenter", [] { SetEntryWindowPresenter(&entryWindows); },
      [] { return EntryWindowPresenter() == &entryWindows; }, [] { SetEntryWindowPresenter(nullptr); });

  // The page setup the options window edits (through a viewer control of its
  // own); without the program's store the options window's own defaults
  // stand in.
  const auto readPageSetup = [](int32_t messagingIndex, bool resolveName) {
    PLPageLayoutGroup layout;
    GetPageSetupSettings(layout, 1, messagingIndex, resolveName);
    return layout;
  };
  hooks.Install(
      "options page setup store",
      [readPageSetup] {
        OptionsPageSetupStore pageSetup;
        pageSetup.read = readPageSetup;
        pageSetup.save = [](int16_t layoutIndex, const PLPageLayoutGroup& layout) {
          SaveStandardLayoutSettings(layoutIndex, layout);
        };
        SetOptionsPageSetupStore(std::move(pageSetup));
      },
      [] { return OptionsPageSetup().read.target_type() == typeid(decltype(readPageSetup)); },
      [] { SetOptionsPageSetupStore({}); });
  hooks.Install(
      "page setup launcher",
      [] {
        SetPageSetupLauncher([](PLPageLayoutGroup& layout) {
          Pellora control;
          control.PL_LaunchPageSetup(layout);
        });
      },
      [] { return static_cast<bool>(CurrentPageSetupLauncher()); }, [] { SetPageSetupLauncher(nullptr); });

  // The critical error window's "end the program".
  if (targets.endProgram) {
    hooks.Install(
        "end of the program", [&lifeCycle, &targets] { lifeCycle.SetEndProgram(std::move(targets.endProgram)); },
        [&lifeCycle] { return lifeCycle.HasEndProgram(); }, [&lifeCycle] { lifeCycle.SetEndProgram({}); });
  }
  return hooks;
}

}  // namespace varnel
