#include "app/ProgramHooks.h"

#include "app/frmVarnel.h"
#include "model/ProjectLifeCycle.h"
#include "platform/qt/ThemeDecoration.h"
#include "prediction/OpenProjectHooks.h"
#include "prediction/modEstimate.h"
#include "prediction/modEstimateWindow.h"
#include "prediction/modMethodExpert.h"
#include "reports/ReportAssembly.h"
#include "reports/modMVPellora.h"
#include "shell/ModeWindow.h"
#include "shell/ShellThemeDecoration.h"
#include "ui/OptionsWindow.h"
#include "ui/PropulsorTablePresenter.h"
#include "ui/entry/EntryWindowPresenter.h"
#include "ui/frmPropellerSizing.h"
#include "ui/qt/frmReference.h"
#include "viewer/library/Pellora.h"

namespace varnel {

void InstallProgramHooks(ProjectLifeCycle& lifeCycle, frmVarnel& window) {
  // Windows below the shell (the Method Expert) take the theme's panels and shadows.
  static ShellThemeDecoration decoration;
  SetThemeDecoration(&decoration);
  // The propulsor table's engine editor, KT-KQ window and waterjet file dialog.
  static QtPropulsorTablePresenter propulsorWindows;
  SetPropulsorTablePresenter(&propulsorWindows);

  OpenProjectPredictionServices services;
  // The estimate window's range checks run over the open set in the current mode.
  services.checkMethod = [](ProjectObjects& set, int32_t mode, int32_t methodCheckId, DataGrid& parameters) {
    return MakeEstimateMethodCheck(set, [mode] { return mode; })(methodCheckId, parameters);
  };
  services.showAsCoefsToggled = [&window] {
    window.SetShowAsCoefsButton(ShowAsCoefs(), true);
    if (IModeWindow* active = window.ActiveModeWindow()) active->FillDataEntryTables(window.EntryDataType());
  };
  InstallOpenProjectPredictionHooks(lifeCycle, std::move(services));

  // A propulsion Calculate with a sizing task shows the sizing window.
  static QtPropellerSizingWindow sizingWindow;
  SetPropellerSizingWindow(&sizingWindow);

  // The reference windows of the entry tables (hub immersion, shaft angle, ...).
  static QtEntryWindowPresenter entryWindows;
  SetEntryWindowPresenter(&entryWindows);

  // Reports: the assembly of every report, the sizing window's report, and the
  // page setup the options window edits (through a viewer control of its own).
  window.SetReportBuilder(BuildReportForMode);
  window.SetSizingReportBuilder([](IReportControl& control, const ProjectObjects& objects, const std::string&) {
    BuildPropellerSizingReport(control, objects);
  });
  OptionsPageSetupStore pageSetup;
  pageSetup.read = [](int32_t messagingIndex, bool resolveName) {
    PLPageLayoutGroup layout;
    GetPageSetupSettings(layout, 1, messagingIndex, resolveName);
    return layout;
  };
  pageSetup.save = [](const PLPageLayoutGroup& layout, const PLPageLayoutGroup& asRead) {
    SavePageSetupSettings(layout, &asRead);
  };
  SetOptionsPageSetupStore(std::move(pageSetup));
  SetPageSetupLauncher([](PLPageLayoutGroup& layout) {
    Pellora control;
    control.PL_LaunchPageSetup(layout);
  });
}

void RemoveProgramHooks() {
  SetPageSetupLauncher(nullptr);
  SetOptionsPageSetupStore({});
  SetEntryWindowPresenter(nullptr);
  SetPropellerSizingWindow(nullptr);
  SetEstimateWindowServices({});
  SetPropulsorTablePresenter(nullptr);
  SetThemeDecoration(nullptr);
}

}  // namespace varnel
