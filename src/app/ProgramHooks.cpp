#include "app/ProgramHooks.h"

#include "app/frmVarnel.h"
#include "model/ProjectLifeCycle.h"
#include "prediction/OpenProjectHooks.h"
#include "prediction/modEstimate.h"
#include "shell/ModeWindow.h"

namespace varnel {

void InstallProgramHooks(ProjectLifeCycle& lifeCycle, frmVarnel& window) {
  OpenProjectPredictionServices services;
  services.showAsCoefsToggled = [&window] {
    window.SetShowAsCoefsButton(ShowAsCoefs(), true);
    if (IModeWindow* active = window.ActiveModeWindow()) active->FillDataEntryTables(window.EntryDataType());
  };
  InstallOpenProjectPredictionHooks(lifeCycle, std::move(services));
}

}  // namespace varnel
