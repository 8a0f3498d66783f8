#include "app/ProgramHooks.h"

#include <QMenu>

#include "app/TaskPriority.h"
#include "app/frmVarnel.h"
#include "model/ProjectLifeCycle.h"
#include "platform/qt/ThemeDecoration.h"
#include "prediction/OpenProjectHooks.h"
#include "prediction/modEstimate.h"
#include "prediction/modMethodExpert.h"
#include "shell/ModeWindow.h"
#include "shell/ShellThemeDecoration.h"
#include "ui/ModeTaskTable.h"
#include "ui/ModeWindowHooks.h"

namespace varnel {

void InstallProgramHooks(ProjectLifeCycle& lifeCycle, frmVarnel& window) {
  // Windows below the shell (the Method Expert) take the theme's panels and shadows.
  static ShellThemeDecoration decoration;
  SetThemeDecoration(&decoration);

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

  // The mode windows' graph and task menus, the Single graph command and the task priorities.
  ModeWindowHooks modeHooks;
  modeHooks.showGraphMenu = [&window](QPoint position) { window.mnuGraphPopup->popup(position); };
  modeHooks.showTaskMenu = [&window](QPoint position) { window.mnuTaskListPopup->popup(position); };
  modeHooks.graphSingle = [&window] { window.mnuToolsGraphSingle_Click(); };
  SetModeWindowHooks(std::move(modeHooks));
  SetTaskPriorityRoutine(RecalcTaskPriority);
}

}  // namespace varnel
