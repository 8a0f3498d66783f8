#include "app/ProgramHooks.h"

#include "app/frmVarnel.h"
#include "model/ProjectLifeCycle.h"
#include "platform/qt/ThemeDecoration.h"
#include "prediction/OpenProjectHooks.h"
#include "prediction/modEstimate.h"
#include "prediction/modMethodExpert.h"
#include "shell/ModeWindow.h"
#include "shell/ShellThemeDecoration.h"
#include "ui/PropulsorTablePresenter.h"
#include "ui/frmPropellerSizing.h"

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
}

}  // namespace varnel
