// The main window's import, export, Calculate, Clear results, Units,
// propeller CAD export and help commands: the window part around the
// headless command logic of ProjectCommands.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolBar>

#include <optional>

#include "app/ProjectCommands.h"
#include "app/frmAbout.h"
#include "app/frmVarnel.h"
#include "core/ErrorTrap.h"
#include "core/FileWriteCheck.h"
#include "core/UserMessages.h"
#include "core/modMVAllData.h"
#include "files/modMVIGESPropeller.h"
#include "model/ProjectLifeCycle.h"
#include "model/clsMVResistance.h"
#include "platform/ProgramHelp.h"
#include "platform/modMVSystemUtilities.h"
#include "platform/modMVWarningHandler.h"
#include "platform/qt/ModalRunner.h"
#include "platform/qt/QtEntryGuard.h"
#include "platform/qt/WaitCursor.h"
#include "platform/qt/clsMVFileDialog.h"
#include "shell/ModeWindow.h"
#include "shell/TaskListTable.h"
#include "ui/entry/NeedCalculate.h"
#include "ui/frmMVUnits.h"

namespace varnel {

void frmVarnel::ConnectProjectCommands() {
  const std::pair<QAction*, void (frmVarnel::*)()> commands[] = {
      {mnuFileImport, &frmVarnel::mnuFileImport_Click},
      {mnuFileExport, &frmVarnel::mnuFileExport_Click},
      {mnuAnalysisCalculate, &frmVarnel::mnuAnalysisCalculate_Click},
      {mnuAnalysisClearResults, &frmVarnel::mnuAnalysisClearResults_Click},
      {mnuEditUnits, &frmVarnel::mnuEditUnits_Click},
      {mnuToolsUtilitiesExportRotavelShape, &frmVarnel::mnuToolsUtilitiesExportRotavelShape_Click},
      {mnuHelpContents, &frmVarnel::mnuHelpContents_Click},
      {mnuHelpSearch, &frmVarnel::mnuHelpSearch_Click},
      {mnuHelpTutorial, &frmVarnel::mnuHelpTutorial_Click},
      {mnuHelpCheckForUpdate, &frmVarnel::mnuHelpCheckForUpdate_Click},
      {mnuHelpAbout, &frmVarnel::mnuHelpAbout_Click},
      {mnuToolsVesselAnalysisStationDistribution, &frmVarnel::mnuToolsVesselAnalysisStationDistribution_Click},
      {mnuToolsGraphSaveAs, &frmVarnel::mnuToolsGraphSaveAs_Click},
      {mnuGraphPopupSaveGraphAs, &frmVarnel::mnuToolsGraphSaveAs_Click},
  };
  for (const auto& [action, command] : commands) {
    action->setEnabled(true);
    connect(action, &QAction::triggered, this, CommandSlot([this, command = command] { (this->*command)(); }));
  }
  for (const auto& [toolbar, key] : {std::pair{tlbMainProcess, "Calculate"}, std::pair{tlbMainEdit, "Units"},
                                     std::pair{tlbMainProcess, "Help"}, std::pair{tlbMainProcess, "SaveGraph"}}) {
    Button(toolbar, key)->setEnabled(true);
  }
}

void frmVarnel::SetPredictionDrivers(std::function<int32_t(ProjectObjects&)> resistance,
                                     std::function<int32_t(ProjectObjects&)> propulsion) {
  resistanceDriver_ = std::move(resistance);
  propulsionDriver_ = std::move(propulsion);
}

void frmVarnel::SetUnitsEditor(std::function<int32_t(ProjectObjects&, QWidget*)> editor) {
  unitsEditor_ = std::move(editor);
}

// ---- Import and export ----------------------------------------------------------

void frmVarnel::mnuFileImport_Click() {
  PumpEvents();
  std::string path;
  clsMVFileDialog dialog;
  const int16_t type = dialog.ShowOpen(path, this, ImportFilter(), "Open file...", "", 0);
  if (path.empty() || type < kImportLegacyProject || type > kImportOstrana) return;
  PumpEvents();
  if (!SaveChangesBeforeReplacing(ImportSaveQuestion(type))) return;
  PumpEvents();
  const ImportCommandResult result = ImportProjectFile(lifeCycle_, path, type);
  if (result == ImportCommandResult::Failed) return;  // the open project stays as it was
  if (type != kImportLegacyHullOnly) {
    UpdateCaption();
    PumpEvents();
    ShowNewProjectInModeWindows();
  }
  mnuViewResistance_Click();
  EditKindCommand(kEntryCondition);
}

void frmVarnel::mnuFileExport_Click() {
  PumpEvents();
  std::string path;
  clsMVFileDialog dialog;
  const int16_t type = dialog.ShowSave(path, this, ExportFilter(), "vl5", "Save file...", "", "", 0);
  if (path.empty() || type < 0) return;
  // The legacy file holds the task list as its table shows it.
  if (activeModeWindow_ != nullptr) activeModeWindow_->TaskTable().UpdateTaskListFromTable(lifeCycle_.TaskList());
  ExportProjectFile(lifeCycle_, path, type == 1 ? 1 : 0);
}

// ---- Calculate and Clear results -------------------------------------------------

void frmVarnel::mnuAnalysisCalculate_Click() {
  if (CalculationRunning() || !modeResistance_ || !modePropulsion_) return;
  // The toolbars take no clicks while the prediction runs.
  tlbMainProcess->setEnabled(false);
  tlbMainMode->setEnabled(false);
  {
    WaitCursor wait;
    CalculateHooks hooks;
    hooks.commitEdits = [this] {
      if (activeModeWindow_ != nullptr) activeModeWindow_->SetEndEditAndLostFocus();
    };
    hooks.switchToPropulsion = [this] { mnuViewPropulsion_Click(); };
    hooks.pumpEvents = [] { QCoreApplication::processEvents(); };
    hooks.fadeOut = [this](int32_t mode) { FadeOutGraph(mode); };
    hooks.showResults = [this](int32_t mode) { ShowCalculatedResults(mode); };
    hooks.resistanceDriver = resistanceDriver_;
    hooks.propulsionDriver = propulsionDriver_;
    RunStep("calculating analysis", [&] { RunCalculate(lifeCycle_, hooks); });
    // The run has settled the flags: the sensitivity tool is offered only
    // for current resistance results, so a failed run leaves it disabled.
    if (lifeCycle_.CurrentMode() == 0) RefreshCalculateButtons(lifeCycle_, *this);
  }
  tlbMainProcess->setEnabled(true);
  tlbMainMode->setEnabled(true);
}

void frmVarnel::ShowCalculatedResults(int32_t mode) {
  IModeWindow& window = ModeWindow(mode);
  window.Rebuild();
  window.enmDisplayType = 0;
  window.ResizeResultsGraph(true, false);
  // The sensitivity command after the run: never from the propulsion
  // window's toolbar button, nor for a hull drag that is not predicted
  // (scaled or defined). A predicted one is offered once the flags say
  // whether the run succeeded (mnuAnalysisCalculate_Click).
  if (mode == 1) {
    Button(tlbMainProcess, "Sensitivity")->setEnabled(false);
  } else {
    const int32_t technique = lifeCycle_.Objects().resistance->HullDragTechnique();
    if (technique != 0 && technique != 1) SetSensitivityEnabled(false, false);
  }
}

void frmVarnel::mnuAnalysisClearResults_Click() {
  ErrorTrap trap("clearing analysis results");
  if (!trap.Run([&] { ClearAllResults(lifeCycle_); })) return;
  if (!trap.Run([&] {
        modeResistance_->Rebuild();
        modePropulsion_->Rebuild();
      }))
    return;
  trap.Run([&] {
    if (activeModeWindow_ == nullptr) return;
    activeModeWindow_->enmDisplayType = 0;
    activeModeWindow_->ResizeResultsGraph(true, false);
  });
}

// ---- Units -------------------------------------------------------------------------

void frmVarnel::mnuEditUnits_Click() {
  const int32_t answer = unitsEditor_ ? unitsEditor_(lifeCycle_.Objects(), this)
                                      : EditProjectUnits(lifeCycle_.Objects(), this);
  if (answer != 1) return;
  // The converted project differs from the file on disk.
  lifeCycle_.SetProjectChanged(true);
  // The compare files of a custom graph on show are read again in the new units.
  ReloadGraphOverlays();
  if (activeModeWindow_ == nullptr) return;
  activeModeWindow_->Rebuild();
  activeModeWindow_->ResizeResultsGraph(false, false);
}

// ---- Propeller CAD export ------------------------------------------------------------

void frmVarnel::mnuToolsUtilitiesExportRotavelShape_Click() {
  const IGESPropellerExportCheck check = CheckIGESPropellerExport(lifeCycle_.Objects());
  if (!check.arguments) {
    ShowWarningMessage(WarningKind::DataError, check.dataError, std::string(kIGESPropellerCheckLocation), -1, -1);
    return;
  }
  // The project's own name (an untitled project has no path yet).
  const std::string fileName = GetFileBaseName(lifeCycle_.Objects().project->FileName()) + ".igs";
  std::string path;
  clsMVFileDialog dialog;
  dialog.ShowSave(path, this, std::string("IGES (*.igs)") + '\0' + "*.igs" + '\0', "igs",
                  "Export propeller CAD shape", fileName, "", 0);
  if (path.empty() || RefuseUnwritableFile("propeller shape", path)) return;
  WaitCursor wait;
  const IGESPropellerArguments& a = *check.arguments;
  std::optional<std::string> bytes;
  RunStep("exporting propeller CAD shape",
          [&] { bytes = BuildIGESPropellerFile(path, a.propellerKind, a.bladeCount, a.unitsIndex, a.diameter); });
  if (bytes) WriteWholeFileOrTell("propeller shape", path, *bytes);
}

// ---- Help ------------------------------------------------------------------------------

void frmVarnel::mnuHelpContents_Click() {
  if (ProgramHelpFile().empty()) return;
  ShowHelpTopic(0);
}

void frmVarnel::mnuHelpSearch_Click() {
  // The desktop's viewer opens the file; its own search is one click away.
  if (ProgramHelpFile().empty()) return;
  ShowHelpTopic(0);
}

void frmVarnel::mnuHelpAbout_Click() {
  frmAbout about(this);
  RunModal(about);
}

void frmVarnel::mnuToolsVesselAnalysisStationDistribution_Click() {
  ShowMessage(ProgramTitle(), "Not yet released for distribution.");
}

}  // namespace varnel
