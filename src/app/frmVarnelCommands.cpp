// The main window's start-up, file commands, recent-file list and mode
// switches.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>

#include <cctype>
#include <cmath>

#include "app/CommandLine.h"
#include "app/frmVarnel.h"
#include "core/Clock.h"
#include "core/ErrorTrap.h"
#include "core/FileWriteCheck.h"
#include "core/UserMessages.h"
#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "model/ProjectFile.h"
#include "model/ProjectLifeCycle.h"
#include "platform/AsciiText.h"
#include "platform/ProgramHelp.h"
#include "platform/ProgramSettings.h"
#include "platform/ReportSettings.h"
#include "platform/modMVSystemUtilities.h"
#include "platform/modMVWarningHandler.h"
#include "platform/qt/QtEntryGuard.h"
#include "platform/qt/clsMVFileDialog.h"
#include "platform/qt/ScreenMetrics.h"
#include "platform/qt/WaitCursor.h"
#include "platform/qt/modMVMinMaxFormSize.h"
#include "prediction/modEstimate.h"
#include "reports/modMVPellora.h"
#include "shell/ModeWindow.h"
#include "shell/TaskListTable.h"
#include "shell/modMVInterfaceTheme.h"
#include "ui/entry/modEntryDataCommon.h"

namespace varnel {
namespace {

constexpr const char* kUntitled = "untitled.mvvl";
constexpr const char* kProjectReadOnlyText = "The project could not be saved. The selected file is Read-only.";

std::string ProjectFilter() { return std::string(frmVarnel::kProjectFilter) + '\0' + "*.mvvl" + '\0'; }

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

void frmVarnel::PumpEvents() {
  // The windows repaint; the user cannot start anything meanwhile.
  CalculationGuard guard;
  QCoreApplication::processEvents();
}

// ---- Start-up -----------------------------------------------------------------

void frmVarnel::MDIForm_Load(const std::string& commandLine) {
  ErrorTrap trap("loading main form");
  const auto step = [&trap](auto&& body) { return trap.Run(body); };
  if (!step([&] { lifeCycle_.SetPropulsionSizingChanged(false); })) return;
  if (!step([&] {
        SetCurrentThemeIndex(1);
        SetCurrentThemeIndex(ReadThemeIndexSetting(1));
      }))
    return;
  // The program folder, file name and title are set by the program before
  // the window is made; the theme load is this step's part.
  if (!step([&] { LoadInterfaceTheme(CurrentThemeIndex()); })) return;
  if (!step([&] {
        lifeCycle_.SetTemplateEnabled(ReadTemplateEnabledSetting() ? 1 : 0);
        lifeCycle_.SetTemplateFile(ReadTemplateFileSetting());
      }))
    return;
  if (!step([&] { SetGlobalConstants(); })) return;
  if (!step([&] { InitializeProgramHelp(); })) return;
  if (!step([&] {
        entryDataType_ = kEntryCondition;
        lifeCycle_.SetCurrentMode(0);
        programClosing_ = false;
      }))
    return;
  if (!step([&] { lifeCycle_.CreateNewProject(); })) return;
  if (!step([&] {
        // The whole command line is one path, without blanks around it and
        // without double quotes.
        std::string path(TrimBlanks(commandLine));
        std::erase(path, '"');
        if (path.empty() || Lower(GetFileExtension(path)) != "mvvl") return;
        path = AbsoluteFromStartFolder(path);
        WaitCursor wait;
        if (!lifeCycle_.OpenProject(path)) return;  // nothing replaced; the message was shown
        lifeCycle_.SetDefaultGraphSelections();
        StoreRecentFile(path);
      }))
    return;
  if (!step([&] { lifeCycle_.Objects().project->WriteProjectTrackerLog(); })) return;
  if (!step([&] { UpdateCaption(); })) return;
  if (!step([&] { LoadRecentFileMenu(); })) return;
  if (!step([&] {
        setWindowState(Qt::WindowNoState);
        resize(static_cast<int>(std::nearbyint(kWindowWidth / TwipsPerPixelX(this))),
               static_cast<int>(std::nearbyint(kWindowHeight / TwipsPerPixelY(this))));
        CenterFormInWorkArea(*this);
        SetFormMinMaxSize(*this, kWindowWidth, kWindowHeight, -1, -1);
      }))
    return;
  if (!step([&] { ResizeScreenElements(); })) return;
  if (!MakeModeWindowsOrEnd(trap)) return;
  if (!step([&] { mnuViewResistance_Click(); })) return;
  if (!step([&] { SetCustomGraphOptionsButtonEnabled(); })) return;
  if (!step([&] {
        for (IModeWindow* mode : {modeResistance_.get(), modePropulsion_.get()}) {
          if (mode != nullptr) mode->blnViewEditModeEnabled = false;
        }
        SetEditResultsEnabled(false);
        SetSensitivityEnabled(false, false);
      }))
    return;
  if (!step([&] {
        SetQueryReportSettings();
        LoadReportPageLayout();  // the page layout every report starts from
      }))
    return;
  step([&] {
    QFont font(QString::fromStdString(InterfaceTheme().interfaceFontName));
    font.setPointSizeF(InterfaceTheme().interfaceFontSize);
    lblMainMode->setFont(font);
    lblMainEdit->setFont(font);
    lblMainMode->adjustSize();
    lblMainEdit->adjustSize();
  });
}

void frmVarnel::FillModeWindows() {
  const QRect area = mdiArea->viewport()->rect();
  for (QMdiSubWindow* sub : {subPropulsion_, subResistance_}) {
    if (sub != nullptr) sub->setGeometry(area);
  }
}

void frmVarnel::CreateModeWindows() {
  // Propulsion first, then resistance, which is then the active child.
  modePropulsion_ = factory_(1);
  SetTaskSortMode(2);
  modePropulsion_->TaskTable().InitializeTaskListTable(lifeCycle_.TaskList());
  subPropulsion_ = mdiArea->addSubWindow(&modePropulsion_->Widget());
  subPropulsion_->setWindowTitle(QStringLiteral("Propulsion"));
  subPropulsion_->show();
  modeResistance_ = factory_(0);
  modeResistance_->TaskTable().InitializeTaskListTable(lifeCycle_.TaskList());
  subResistance_ = mdiArea->addSubWindow(&modeResistance_->Widget());
  subResistance_->setWindowTitle(QStringLiteral("Resistance"));
  subResistance_->show();
  // Each mode window fills the work area, like a maximised child, without a
  // frame of its own; the active one is on top.
  for (QMdiSubWindow* sub : {subPropulsion_, subResistance_}) sub->setWindowFlags(Qt::FramelessWindowHint);
  mdiArea->viewport()->installEventFilter(this);
  FillModeWindows();
  activeModeWindow_ = modeResistance_.get();
  connect(mdiArea, &QMdiArea::subWindowActivated, this, GuardedSlot([this](QMdiSubWindow* window) {
    if (window == nullptr) return;
    // The area also activates a child of its own accord (the first one made,
    // when the main window gets the focus back from a modal box). The active
    // mode window follows the mode only: once the area has finished that
    // activation, the mode's window is put back.
    if (window != (CurrentMode() == 1 ? subPropulsion_ : subResistance_)) {
      QMetaObject::invokeMethod(
          this,
          [this] {
            QMdiSubWindow* modeWindow = CurrentMode() == 1 ? subPropulsion_ : subResistance_;
            modeWindow->raise();
            if (mdiArea->activeSubWindow() == modeWindow) return;
            restoringModeWindow_ = true;
            mdiArea->setActiveSubWindow(modeWindow);
            restoringModeWindow_ = false;
          },
          Qt::QueuedConnection);
      return;
    }
    // Back as it was: nothing of the window changed.
    if (restoringModeWindow_) return;
    IModeWindow* activated = window == subResistance_ ? modeResistance_.get() : modePropulsion_.get();
    activeModeWindow_ = activated;
    activationSeen_ = true;
    activated->Activated();
  }));
}

void frmVarnel::UpdateCaption() {
  setWindowTitle(QString::fromStdString(ProgramTitle() + " - [" + lifeCycle_.Objects().project->FileName() + "]"));
}

IModeWindow& frmVarnel::ModeWindow(int32_t mode) { return mode == 1 ? *modePropulsion_ : *modeResistance_; }

// ---- File commands --------------------------------------------------------------

bool frmVarnel::SaveChangesBeforeReplacing(const std::string& question) {
  if (!lifeCycle_.ProjectChanged()) return true;
  switch (ShowMessage("Warning", question, MessageButtons::YesNoCancel, MessageIcon::Question)) {
    case MessageAnswer::Yes:
      // A Yes whose save did not happen ends the command as Cancel does.
      return mnuFileSave_Click();
    case MessageAnswer::No:
      return true;
    default:
      return false;
  }
}

void frmVarnel::mnuFileNew_Click() {
  PumpEvents();
  if (!SaveChangesBeforeReplacing()) return;
  lifeCycle_.CreateNewProject();
  lifeCycle_.Objects().project->WriteProjectTrackerLog();
  UpdateCaption();
  if (!lifeCycle_.TemplateFileExists()) {
    // Both task tables end with the prompt row (the list itself is emptied,
    // so the mode switch below cannot carry old tasks back).
    lifeCycle_.TaskList().Count = 0;
    lifeCycle_.SetDefaultGraphSelections();
  }
  ShowNewProjectInModeWindows();
  mnuViewResistance_Click();
  mnuToolsGraphSingle_Click();
}

void frmVarnel::mnuFileOpen_Click() {
  if (!SaveChangesBeforeReplacing()) return;
  std::string path;
  clsMVFileDialog dialog;
  const int16_t filterIndex = dialog.ShowOpen(path, this, ProjectFilter(), "Open file...", "", 0);
  if (path.empty() || filterIndex != 0) return;
  WaitCursor wait;
  if (!lifeCycle_.OpenProject(path)) return;  // nothing replaced; the message was shown
  lifeCycle_.SetDefaultGraphSelections();
  UpdateRecentFileList(path);
  ShowOpenedProject();
  lifeCycle_.ClearAllErrorStacks();
}

void frmVarnel::ShowOpenedProject() {
  lifeCycle_.Objects().project->WriteProjectTrackerLog();
  UpdateCaption();
  ShowNewProjectInModeWindows();
  mnuViewResistance_Click();
  mnuToolsGraphSingle_Click();
  EditKindCommand(kEntryCondition);
}

void frmVarnel::ShowNewProjectInModeWindows() {
  for (IModeWindow* mode : {modePropulsion_.get(), modeResistance_.get()}) {
    TaskListTable& table = mode->TaskTable();
    table.RefreshTaskListTable(lifeCycle_.TaskList());
    table.dtbTaskList.LetTopRow(0);
    // The window in front keeps showing until the mode switch that follows,
    // and the other one is shown later: neither may hold the replaced
    // project's tables meanwhile.
    mode->Rebuild();
  }
}

bool frmVarnel::mnuFileSave_Click() {
  const std::string& fileName = lifeCycle_.Objects().project->FileName();
  if (fileName == kUntitled || fileName.empty()) return mnuFileSaveAs_Click();
  const std::string path = lifeCycle_.Objects().project->FilePath();
  WaitCursor wait;
  if (RefuseUnwritableFile("project", path, kProjectReadOnlyText)) return false;
  if (activeModeWindow_ != nullptr) activeModeWindow_->TaskTable().UpdateTaskListFromTable(lifeCycle_.TaskList());
  const SaveProjectResult result = lifeCycle_.SaveProject();
  lifeCycle_.Objects().project->WriteProjectTrackerLog();
  return result.Saved();
}

bool frmVarnel::mnuFileSaveAs_Click() {
  std::string path;
  clsMVFileDialog dialog;
  dialog.ShowSave(path, this, ProjectFilter(), "mvvl", "Save file...", "", "", 0);
  if (path.empty()) return false;
  WaitCursor wait;
  if (RefuseUnwritableFile("project", path, kProjectReadOnlyText)) return false;
  lifeCycle_.Objects().project->WriteProjectTrackerLog();
  const DateTime now = Now();
  const std::string lastModified = FormatDateTime(now, "Medium Date") + " " + FormatDateTime(now, "Short Time");
  if (activeModeWindow_ != nullptr) activeModeWindow_->TaskTable().UpdateTaskListFromTable(lifeCycle_.TaskList());
  const SaveProjectResult result = lifeCycle_.SaveProjectAs(path, lastModified);
  // A save that did not write the whole project keeps the old name, caption
  // and recent list.
  if (!result.Saved()) return false;
  UpdateCaption();
  UpdateRecentFileList(path);
  // A compare file may be the file just written: its curves are read again.
  ReadGraphOverlays();
  if (activeModeWindow_ != nullptr) activeModeWindow_->ResizeResultsGraph(false, true);
  lifeCycle_.Objects().project->WriteProjectTrackerLog();
  return true;
}

void frmVarnel::mnuFileExit_Click() {
  PumpEvents();
  close();
}

int16_t frmVarnel::QuerySave() {
  if (!lifeCycle_.ProjectChanged()) return 0;
  const std::string text = "The design " + lifeCycle_.Objects().project->FileName() +
                           " has been changed.\rWould you like to save the design?";
  const MessageAnswer answer =
      ShowMessage("Save Project?", text, MessageButtons::YesNoCancel, MessageIcon::Question);
  if (answer == MessageAnswer::Yes) return mnuFileSave_Click() ? 6 : 2;
  return answer == MessageAnswer::No ? 7 : 2;
}

// ---- Recent files ---------------------------------------------------------------

void frmVarnel::LoadRecentFileMenu() {
  const std::vector<std::string> files = ReadRecentFiles();
  for (size_t n = 1; n <= 4; ++n) {
    QAction* item = mnuRecentFile[n];
    if (n <= files.size()) {
      mnuRecentFile[0]->setVisible(true);
      const QString path = QString::fromStdString(files[n - 1]);
      // The number is the access key; an "&" of the path shows as itself.
      item->setText(QStringLiteral("&%1 %2").arg(n).arg(QString(path).replace(u'&', QStringLiteral("&&"))));
      item->setData(path);
      item->setVisible(true);
    }
  }
}

void frmVarnel::UpdateRecentFileList(const std::string& path) {
  StoreRecentFile(path);
  LoadRecentFileMenu();
}

void frmVarnel::mnuRecentFile_Click(int index) {
  if (index < 1 || index > 4) return;
  const std::string path = mnuRecentFile[static_cast<size_t>(index)]->data().toString().toStdString();
  RunStep("opening recent job file", [&] {
    PumpEvents();
    if (!SaveChangesBeforeReplacing()) return;
    OpenRecentFile(path);
  });
}

void frmVarnel::OpenRecentFile(const std::string& path) {
  std::string found;
  if (!FindFileInFolder(GetFileNameFromPath(path), GetFolderFromPath(path), found)) {
    ShowMessage("File opening recent job error", "The file path has been altered or it no longer exists.",
                MessageButtons::Ok, MessageIcon::Information);
    return;
  }
  if (Lower(GetFileExtension(path)) != "mvvl") {
    ShowMessage("File opening recent job error",
                "Only *.mvvl file types can be opened. Other file types can be imported.",
                MessageButtons::Ok, MessageIcon::Information);
    return;
  }
  WaitCursor wait;
  if (!lifeCycle_.OpenProject(path)) return;  // nothing replaced; the message was shown
  // Like Open, a recent file starts with the default custom graph selections.
  lifeCycle_.SetDefaultGraphSelections();
  ShowOpenedProject();
  UpdateRecentFileList(lifeCycle_.Objects().project->FilePath());
  lifeCycle_.ClearAllErrorStacks();
}

// ---- Modes, edit kinds and the toolbars -----------------------------------------

void frmVarnel::mnuViewResistance_Click() { SwitchMode(0); }
void frmVarnel::mnuViewPropulsion_Click() { SwitchMode(1); }

void frmVarnel::SwitchMode(int32_t mode) {
  if (!modeResistance_ || !modePropulsion_) return;
  mnuViewResistance->setChecked(mode == 0);
  mnuViewPropulsion->setChecked(mode == 1);
  mnuAnalysisCalculate->setText(mode == 1 ? QStringLiteral("&Calculate: Propulsion")
                                          : QStringLiteral("&Calculate: Resistance"));
  // Edit-results mode ends in the window being left, while it is still active.
  if (mnuAnalysisEditResultsMode->isChecked()) mnuAnalysisEditResultsMode_Click();
  IModeWindow* leaving = activeModeWindow_ != nullptr ? activeModeWindow_ : &ModeWindow(mode);
  lifeCycle_.SetCurrentMode(mode);
  lblMainMode->setText(mode == 1 ? QStringLiteral("Mode: Propulsion") : QStringLiteral("Mode: Resistance"));
  lblMainMode->adjustSize();
  Button(tlbMainMode, mode == 1 ? "ModePropulsion" : "ModeResistance")->setChecked(true);
  PumpEvents();
  IModeWindow& entering = ModeWindow(mode);
  leaving->TaskTable().UpdateTaskListFromTable(lifeCycle_.TaskList());
  entering.TaskTable().RefreshTaskListTable(lifeCycle_.TaskList());
  entering.ResizePageComponentHeights();
  activeModeWindow_ = &entering;
  QMdiSubWindow* sub = mode == 1 ? subPropulsion_ : subResistance_;
  // Its activation refreshes the Calculate image; a window that is already
  // the active child (or a frame not shown) gets no activation from the
  // area, so it is told here.
  activationSeen_ = false;
  sub->raise();
  mdiArea->setActiveSubWindow(sub);
  if (!activationSeen_) entering.Activated();
  entering.Rebuild();
  SetCustomGraphOptionsButtonEnabled();
}

void frmVarnel::mnuAnalysisEditResultsMode_Click() {
  const bool checked = !mnuAnalysisEditResultsMode->isChecked();
  mnuAnalysisEditResultsMode->setChecked(checked);
  if (activeModeWindow_ == nullptr) return;
  activeModeWindow_->blnViewEditModeEnabled = checked;
  Button(tlbMainProcess, "EditResults")->setChecked(checked);
  activeModeWindow_->SetViewEditColumns();
}

void frmVarnel::EditKindCommand(int32_t entryKind) {
  if (activeModeWindow_ != nullptr) {
    activeModeWindow_->FillDataEntryTables(entryKind);
  } else {
    SetEntryDataType(entryKind);
    SetEditCaption(EntryKindCaption(entryKind));
    PressEditButton(entryKind);
  }
  const std::pair<QAction*, int32_t> items[] = {
      {mnuEditAppendage, kEntryAppendage}, {mnuEditCondition, kEntryCondition},
      {mnuEditEnvironment, kEntryEnvironment}, {mnuEditHull, kEntryHull},
      {mnuEditMargin, kEntryMargin},       {mnuEditPropulsor, kEntryPropulsor}};
  for (const auto& [item, kind] : items) item->setChecked(kind == entryKind);
}

void frmVarnel::tlbMainEdit_ButtonClick(const QString& key) {
  if (key == "Units") {
    mnuEditUnits_Click();
    return;
  }
  if (key == "ShowAsCoefs") {
    LetShowAsCoefs(!ShowAsCoefs());
    Button(tlbMainEdit, "ShowAsCoefs")->setChecked(ShowAsCoefs());
    if (activeModeWindow_ != nullptr) activeModeWindow_->FillDataEntryTables(entryDataType_);
    return;
  }
  const std::pair<const char*, int32_t> kinds[] = {
      {"EditCondition", kEntryCondition},     {"EditHull", kEntryHull},     {"EditAppendages", kEntryAppendage},
      {"EditEnvironment", kEntryEnvironment}, {"EditMargin", kEntryMargin}, {"EditPropulsor", kEntryPropulsor}};
  for (const auto& [name, kind] : kinds) {
    if (key == QLatin1String(name)) EditKindCommand(kind);
  }
}

void frmVarnel::tlbMainMode_ButtonClick(const QString& key) {
  if (key == "New") mnuFileNew_Click();
  if (key == "Open") mnuFileOpen_Click();
  if (key == "Save") mnuFileSave_Click();
  if (key == "ModeResistance") mnuViewResistance_Click();
  if (key == "ModePropulsion") mnuViewPropulsion_Click();
}

void frmVarnel::tlbMainProcess_ButtonClick(const QString& key) {
  if (key == "EditResults") {
    // The button's own check state follows the command.
    Button(tlbMainProcess, "EditResults")->setChecked(mnuAnalysisEditResultsMode->isChecked());
    mnuAnalysisEditResultsMode_Click();
  }
  if (key == "Calculate") mnuAnalysisCalculate_Click();
  if (key == "Sensitivity") mnuAnalysisResistanceSensitivity_Click();
  if (key == "GraphType") GraphKind(CurrentMode()) == 1 ? mnuToolsGraphMultiple_Click() : mnuToolsGraphSingle_Click();
  if (key == "GraphOptions") mnuToolsGraphOptions_Click();
  if (key == "SaveGraph") mnuToolsGraphSaveAs_Click();
  if (key == "ReportType" && activeModeWindow_ != nullptr) {
    const int32_t type = activeModeWindow_->enmReportType;
    if (type >= 0 && type <= 2) ChooseReportType(type);
  }
  if (key == "SaveReport") mnuToolsReportSaveAs_Click();
  if (key == "Help") mnuHelpContents_Click();
}

void frmVarnel::tlbMainProcess_ButtonDropDown(const QString& key) {
  QMenu* menu = key == "GraphType" ? mnuToolsGraph : key == "ReportType" ? mnuToolsReport : nullptr;
  QAction* button = Button(tlbMainProcess, key);
  if (menu == nullptr || button == nullptr) return;
  QWidget* widget = tlbMainProcess->widgetForAction(button);
  menu->popup(tlbMainProcess->mapToGlobal(QPoint(widget->x(), tlbMainProcess->height())));
}

}  // namespace varnel
