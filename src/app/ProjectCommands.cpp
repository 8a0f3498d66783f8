#include "app/ProjectCommands.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/CriticalError.h"
#include "core/FileWriteCheck.h"
#include "core/UserMessages.h"
#include "core/modMVDataCalcErrorHandler.h"
#include "files/FailedImportBox.h"
#include "files/modFileExport.h"
#include "files/modFileImport.h"
#include "model/ProjectFile.h"
#include "model/UserEnteredResults.h"
#include "platform/modMVSystemUtilities.h"
#include "platform/modMVWarningHandler.h"
#include "prediction/modMVPropulsion.h"
#include "prediction/modMVResistance.h"

namespace varnel {
namespace {

void Call(const std::function<void()>& hook) {
  if (hook) hook();
}
void Call(const std::function<void(int32_t)>& hook, int32_t mode) {
  if (hook) hook(mode);
}

std::string JoinFilter(std::initializer_list<std::pair<const char*, const char*>> types) {
  std::string filter;
  for (const auto& [description, pattern] : types) {
    filter += description;
    filter += '\0';
    filter += pattern;
    filter += '\0';
  }
  return filter;
}

// Notes, while it lives, the first run-time error of a prediction on its way
// to the error report window (which still shows it) that was not answered
// with retry, so that the Calculate names the step that failed.
class FirstRunTimeError final : public ScopedCriticalErrorHandler {
 public:
  int16_t Handle(const std::string& location, const VbError& error, std::optional<bool> allowEmail,
                 std::optional<bool> allowAbort) override {
    const int16_t answer = PassOn(location, error, allowEmail, allowAbort);
    if (report_.empty() && answer != kHandlerRetry) {
      report_ = CalcErrorReport(location, "Run-time error " + std::to_string(error.Number()) + ": " +
                                              error.Description());
    }
    return answer;
  }
  // The step and the error, as a calculation error report ("" when none came).
  const std::string& Report() const { return report_; }

 private:
  std::string report_;
};

// Runs the driver of `mode` and shows what it recorded once; mode 0 is the
// resistance steps of a resistance Calculate and of a propulsion Calculate
// on stale resistance results alike.
bool RunDriver(ProjectLifeCycle& lifeCycle, const CalculateHooks& hooks, int32_t mode) {
  lifeCycle.ClearAllErrorStacks();
  // An earlier run's report must never stand for this one's.
  SetCalcErrorMessage("");
  SetCalcTask(mode == 1 ? "CalcPropulsion button" : "CalcResistance button");
  if (mode == 0) Call(hooks.pumpEvents);
  int32_t result = 0;
  FirstRunTimeError runTimeError;
  if (mode == 1) {
    result = hooks.propulsionDriver ? hooks.propulsionDriver(lifeCycle.Objects())
                                    : BuildPropulsionPrediction(lifeCycle.Objects());
  } else {
    result = hooks.resistanceDriver ? hooks.resistanceDriver(lifeCycle.Objects())
                                    : RunResistancePrediction(lifeCycle.Open());
  }
  Call(hooks.pumpEvents);
  const bool recorded = CompileCalcErrorMessage();  // also closes the error context
  // A step a run-time error stopped leaves results that cannot be trusted,
  // however the prediction went on after it: the Calculate fails, and its
  // one message names that first error and its place.
  const bool stopped = !runTimeError.Report().empty();
  if (recorded || result == 0 || stopped) {
    std::string report = stopped ? runTimeError.Report() : recorded ? GetCalcErrorMessage() : std::string();
    if (report.empty()) report = kFailedWithoutCause;
    ShowWarningMessage(WarningKind::Warning, mode == 1 ? "Propulsion prediction" : "Resistance prediction",
                       report, -1, -1);
  }
  return result != 0 && !stopped;
}

}  // namespace

void MarkNeedCalculate(ProjectLifeCycle& lifeCycle, bool needResistance, bool needPropulsion) {
  lifeCycle.SetNeedCalcResistance(needResistance);
  lifeCycle.SetNeedCalcPropulsion(needPropulsion);
  lifeCycle.SetProjectChanged(true);
  lifeCycle.RefreshCalculateImage();
}

CalculateResult RunCalculate(ProjectLifeCycle& lifeCycle, const CalculateHooks& hooks) {
  Call(hooks.commitEdits);
  int32_t mode = lifeCycle.CurrentMode() == 1 ? 1 : 0;
  if (mode == 0 && lifeCycle.PropulsionSizingChanged()) {
    const MessageAnswer answer = ShowMessage(
        "Propulsion Sizing",
        "The propulsion sizing has recently been changed, would you like to recalculate the Propulsion "
        "results instead of the Resistance results?",
        MessageButtons::YesNo, MessageIcon::None);
    lifeCycle.SetPropulsionSizingChanged(false);
    if (answer == MessageAnswer::Yes) {
      if (hooks.switchToPropulsion) {
        hooks.switchToPropulsion();
      } else {
        lifeCycle.SetCurrentMode(1);
      }
      mode = 1;
    }
  }
  lifeCycle.SetPropulsionSizingChanged(false);

  bool succeeded = false;
  bool resistanceCurrent = !lifeCycle.NeedCalcResistance();
  {
    // No command of the user's reaches the program until the results are shown.
    CalculationGuard guard;
    Call(hooks.fadeOut, mode);
    // Propulsion stands on the resistance results: stale ones are predicted
    // first, as a resistance Calculate does. When that fails, propulsion
    // still runs on the results the project holds (typed, imported or
    // saved), which stay marked as needing calculation.
    if (mode == 1 && !resistanceCurrent) {
      resistanceCurrent = RunDriver(lifeCycle, hooks, 0);
      // Current from here on, also should the propulsion run be cut short.
      if (resistanceCurrent) MarkNeedCalculate(lifeCycle, false, true);
    }
    succeeded = RunDriver(lifeCycle, hooks, mode);
    Call(hooks.showResults, mode);
  }
  if (mode == 1) {
    MarkNeedCalculate(lifeCycle, !resistanceCurrent, !succeeded);
  } else {
    MarkNeedCalculate(lifeCycle, !succeeded, true);
  }
  return {succeeded ? CalculateOutcome::Calculated : CalculateOutcome::Failed, mode};
}

void ClearAllResults(ProjectLifeCycle& lifeCycle) {
  ProjectObjects& objects = lifeCycle.Objects();
  clsMVSpeedPerformance& speeds = *objects.speedPerformance;
  std::vector<SpeedPerformanceRecord> before;
  for (int16_t n = 0; n < speeds.count(); ++n) before.push_back(speeds.Record(n));
  for (int16_t n = 0; n < speeds.count(); ++n) {
    speeds.LetCoefFroudeLength(0, n);
    speeds.LetCoefFroudeVolume(0, n);
    speeds.LetPowerEffectiveTotal(0, n);
    speeds.LetWakeFraction(0, n);
    speeds.LetThrustDeduction(0, n);
    speeds.LetRelRotEfficiency(0, n);
    speeds.LetEngineRPM(0, n);
    speeds.LetPowerBrakePerProp(0, n);
    speeds.LetPropulsorRPM(0, n);
    speeds.LetCPMeanPitch(0, n);
    speeds.LetCoefPropulsorJ(0, n);
    speeds.LetCoefPropulsorKT(0, n);
    speeds.LetCoefPropulsorKQ(0, n);
    speeds.LetPropulsorEfficiency(0, n);
    speeds.LetOverallPropulsiveEfficiency(0, n);
    speeds.LetPropulsorThrust(0, n);
    speeds.LetTotalDeliveredThrust(0, n);
    speeds.LetTotalNetTowpull(0, n);
    speeds.LetPropulsorTorque(0, n);
    speeds.LetPowerDeliveredPerProp(0, n);
    speeds.LetPowerShaftPerProp(0, n);
    speeds.LetPowerShaftTotal(0, n);
    speeds.LetPowerBrakeTotal(0, n);
    speeds.LetSigmaV(0, n);
    speeds.LetMinPitchFaceCav(0, n);
    speeds.LetTipSpeed(0, n);
    speeds.LetMeanBladePressure(0, n);
    speeds.LetRecommendedEAR(0, n);
    speeds.LetPercentCavAverage(0, n);
    speeds.LetPercentCavPeak(0, n);
    speeds.LetCoefPropulsorReynolds(0, n);
    speeds.LetCoefPropulsorKTJ2(0, n);
    speeds.LetCoefPropulsorKQJ3(0, n);
    speeds.LetCoefPropulsorCTH(0, n);
    speeds.LetCoefPropulsorCP(0, n);
    speeds.LetFuelRatePerEngine(0, n);
    speeds.LetTransportFactor(0, n);
    speeds.LetPercentEngineLoadFactor(0, n);
    speeds.LetAccelGravities(0, n);
    speeds.LetAccelTimeSecs(0, n);
    speeds.LetAccelDistance(0, n);
  }
  for (int16_t n = 0; n < speeds.count(); ++n) {
    speeds.LetCoefFroudeChineBeam(0, n);
    speeds.LetCoefReynoldsLength(0, n);
    speeds.LetCoefDragBareHullFriction(0, n);
    speeds.LetCoefDragBareHullViscous(0, n);
    speeds.LetCoefDragBareHullResiduary(0, n);
    speeds.LetCoefDragBareHullRoughness(0, n);
    speeds.LetCoefDragBareHullCorrAllowance(0, n);
    speeds.LetCoefDragBareHull(0, n);
    speeds.LetDynamicTrimDeg(0, n);
    speeds.LetCoefPlaningLkeelLpRatio(0, n);
    speeds.LetCoefPlaningHumpSpeedMultiplier(0, n);
    speeds.LetDragBareHull(0, n);
    speeds.LetDragAppendages(0, n);
    speeds.LetDragWind(0, n);
    speeds.LetDragEquilibriumPlaning(0, n);
    speeds.LetDragSeas(0, n);
    speeds.LetDragChannel(0, n);
    speeds.LetDragMargin(0, n);
    speeds.LetDragTotal(0, n);
    speeds.LetPowerEffectiveBareHull(0, n);
    speeds.LetCoefDragBareHullResiduaryTelfer(0, n);
    speeds.LetCoefDragBareHullTelfer(0, n);
    speeds.LetCoefDragBareHullWeightRatio(0, n);
    speeds.LetCoefDragBareHullResiduaryAlignmentMultiplier(0, n);
    speeds.LetWakeFractionAlignmentMultiplier(0, n);
    speeds.LetThrustDeductionAlignmentMultiplier(0, n);
    speeds.LetRelRotEfficiencyAlignmentMultiplier(0, n);
  }
  // What the user entered or locked is input data, not a result.
  const EnteredResults kept = KeptResultsOf(objects);
  for (int16_t n = 0; n < speeds.count(); ++n) {
    SpeedPerformanceRecord record = speeds.Record(n);
    CopyEnteredResults(before[static_cast<size_t>(n)], record, kept);
    speeds.LetRecord(std::move(record), n);
  }
  lifeCycle.SetNeedCalcResistance(true);
  lifeCycle.SetNeedCalcPropulsion(true);
  lifeCycle.RefreshCalculateImage();
}

// ---- Import and export ---------------------------------------------------------------

std::string ImportFilter() {
  return JoinFilter({{"Legacy Varnel project file (*.vl5)", "*.vl5"},
                     {"Legacy Varnel project [HULL] block only (*.vl5)", "*.vl5"},
                     {"Marivolta Common Ship Object (*.ship)", "*.ship"},
                     {"Legacy Varnel model file (*.mdl)", "*.mdl"},
                     {"Marivolta Ostrana (*.mvf)", "*.mvf"}});
}

std::string ExportFilter() {
  return JoinFilter({{"Legacy Varnel project file (*.vl5)", "*.vl5"},
                     {"Marivolta Common Ship Object (*.ship)", "*.ship"}});
}

std::string ImportSaveQuestion(int32_t importType) {
  if (importType == kImportLegacyHullOnly) {
    return "This will change the existing hull data. Do you want to save existing data before proceeding?";
  }
  return "Do you want to save changes before closing this file?";
}

namespace {

// `namedValues` names the values read as 0, one line each.
void ShowIncompleteImport(int32_t importType, const std::string& namedValues) {
  const char* format = importType == kImportLegacyModel ? "MDL" : "VL5";
  std::string text = std::string("The format of the file does not fully conform to the latest ") +
                     format +
                     " file specification. This generally means that the file is a subset of the "
                     "latest format, and that all data in the file was processed.";
  if (!namedValues.empty()) text += "\r\n\r\nThese values were read as 0:\r\n" + namedValues;
  ShowMessage("File Import Warning", text);
}

ImportFileKind KindOf(int32_t importType) {
  switch (importType) {
    case kImportShipObject:
      return ImportFileKind::ShipObject;
    case kImportLegacyModel:
      return ImportFileKind::LegacyModel;
    case kImportOstrana:
      return ImportFileKind::Ostrana;
    default:
      return ImportFileKind::LegacyProject;
  }
}

}  // namespace

ImportCommandResult ImportProjectFile(ProjectLifeCycle& lifeCycle, const std::string& path,
                                      int32_t importType) {
  if (importType == kImportLegacyHullOnly) {
    const ImportReport report = ImportLegacyHullFileReport(path, lifeCycle.Objects(), true);
    if (report.outcome == ImportOutcome::Failed) {
      ShowFailedImport(report);
      return ImportCommandResult::Failed;
    }
    // Results computed for the old hull are no longer current.
    MarkNeedCalculate(lifeCycle, true, true);
    if (report.result == 0) {
      ShowIncompleteImport(importType, report.namedValues);
      return ImportCommandResult::Incomplete;
    }
    return ImportCommandResult::Imported;
  }

  std::unique_ptr<ProjectSet> set = lifeCycle.MakeNewProjectSet(TemplateMessages::Silent);
  TaskListData tasks;
  const ImportReport report = ImportFileIntoNewSet(path, KindOf(importType), set->objects, tasks);
  if (report.outcome == ImportOutcome::Failed) {
    ShowFailedImport(report);
    return ImportCommandResult::Failed;
  }
  // An imported project starts with the file's task list, else an empty one.
  set->taskList = tasks;
  lifeCycle.InstallProject(std::move(set));
  lifeCycle.SetDefaultGraphSelections();
  clsMVProject& project = *lifeCycle.Objects().project;
  project.WriteProjectTrackerLog();
  project.LetFileName("untitled.mvvl");
  project.LetFileFolder(GetFolderFromPath(path));
  project.LetFilePath(project.FileFolder() + project.FileName());
  // The ship object file's result is not a format warning.
  if (report.result == 0 && importType != kImportShipObject) {
    ShowIncompleteImport(importType, report.namedValues);
    return ImportCommandResult::Incomplete;
  }
  return ImportCommandResult::Imported;
}

bool ExportProjectFile(ProjectLifeCycle& lifeCycle, const std::string& path, int32_t exportType) {
  if (RefuseUnwritableFile("exported file", path,
                           "The project could not be exported. The selected file is Read-only.")) {
    return false;
  }
  FileWriteWatch watch;
  int32_t result = 0;
  std::vector<LegacyBlockKey> questionMarked;
  std::vector<LegacyBlockKey> replaced;
  std::vector<LegacyBlockKey> leftOut;
  std::vector<LegacyKeptCharacter> keptCharacters;
  if (exportType == 1) {
    result = ExportShipObjectFile(path, lifeCycle.Objects());
  } else {
    LegacyExportReport report = ExportLegacyVL5FileReport(path, lifeCycle.Objects(), lifeCycle.TaskList());
    if (!report.unwritable.empty()) {
      ShowMessage("File Export Error", LegacyUnwritableValuesText(path, report.unwritable));
      return false;
    }
    if (!report.existingFileRefusal.empty()) {
      ShowMessage("File Export Error", LegacyExistingFileText(path, report.existingFileRefusal));
      return false;
    }
    result = report.result;
    questionMarked = std::move(report.questionMarked);
    replaced = std::move(report.replaced);
    leftOut = std::move(report.leftOut);
    keptCharacters = std::move(report.keptCharacters);
  }
  if (watch.Failed()) {
    ShowFileNotWritten("exported file", path, watch);
    return false;
  }
  if (!leftOut.empty()) ShowMessage("File Export Warning", LegacyLeftOutKeysText(path, leftOut));
  if (!questionMarked.empty() || !replaced.empty() || !keptCharacters.empty()) {
    ShowMessage("File Export Warning",
                LegacyCharactersText(path, questionMarked, replaced, keptCharacters));
  }
  if (result == 0) {
    ShowMessage("File Export Error",
                "A data error has occurred writing the file. The entire file was processed, but some data "
                "may not have been exported.");
    return false;
  }
  return true;
}

}  // namespace varnel
