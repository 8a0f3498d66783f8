// The main window: an MDI frame whose own content is the strip at its top
// (three toolbars and the mode and edit labels) above the area in which the
// two mode windows live. It starts the program (MDIForm_Load), runs the
// file commands, the recent-file list, the mode switches and the
// edit-results toggle, and gives the windows inside it the small
// main-window interface. The project itself is the life cycle's.
//
// Import, export, Calculate, Clear results, Units, Options, the propeller
// CAD export, help, sensitivity, the graph kinds and custom graph options,
// Save graph, the report commands and the task pop-up commands run here.
#pragma once

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "app/ReportCommands.h"
#include "platform/qt/QtEntryGuard.h"
#include "shell/MainWindowInterface.h"
#include "ui/GraphOverlays.h"
#include "ui/entry/EntryTableShell.h"

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPoint;
class QToolBar;

namespace varnel {

class ErrorTrap;
class GraphState;
class MainEntryTables;
class IModeWindow;
struct ProjectGraphs;
class ProjectLifeCycle;
struct ProjectObjects;

// Makes the two mode windows (resistance, then propulsion); the program's
// default makes the placeholders.
using ModeWindowFactory = std::function<std::unique_ptr<IModeWindow>(int32_t mode)>;

class frmVarnel final : public QMainWindow, public IMainWindow, public IEntryTableShell {
 public:
  static constexpr int32_t kWindowWidth = 15360;   // twips, also the minimum
  static constexpr int32_t kWindowHeight = 10260;
  static constexpr int32_t kStripHeight = 435;
  static constexpr const char* kProjectFilter = "Marivolta Varnel (*.mvvl)";

  explicit frmVarnel(ProjectLifeCycle& lifeCycle, ModeWindowFactory factory = {});
  ~frmVarnel() override;

  // ---- Start-up ----
  // The start-up sequence; `commandLine` is the program's arguments joined
  // by one blank.
  void MDIForm_Load(const std::string& commandLine);

  // ---- File commands ----
  void mnuFileNew_Click();
  void mnuFileOpen_Click();
  // True when the whole project was saved.
  bool mnuFileSave_Click();
  bool mnuFileSaveAs_Click();
  void mnuFileExit_Click();
  void mnuRecentFile_Click(int index);  // 1 to 4
  // The closing question: 6 Yes, 7 No, 2 Cancel, 0 nothing asked. A Yes
  // whose save did not happen answers 2.
  int16_t QuerySave();
  // Ends the cell edit still open in the active mode window as Enter ends
  // it, with its checks and messages, so that a command reads, saves,
  // converts or discards the value typed. False when an edit stays open
  // (its checks refused it): the command does not run.
  bool EndOpenEdit();

  // ---- Modes and edit commands ----
  void mnuViewResistance_Click();
  void mnuViewPropulsion_Click();
  void mnuAnalysisEditResultsMode_Click();
  void EditKindCommand(int32_t entryKind);
  void tlbMainEdit_ButtonClick(const QString& key);
  void tlbMainMode_ButtonClick(const QString& key);
  void tlbMainProcess_ButtonClick(const QString& key);
  void tlbMainProcess_ButtonDropDown(const QString& key);

  // ---- Sensitivity, graph and report commands ----
  void mnuAnalysisResistanceSensitivity_Click();
  void mnuToolsGraphSingle_Click() { ChooseGraphKind(0); }
  void mnuToolsGraphMultiple_Click() { ChooseGraphKind(1); }
  void mnuToolsGraphOptions_Click();
  void mnuGraphPopupOptions_Click() { mnuToolsGraphSingle_Click(); }
  void mnuGraphPopUpMultiple_Click();
  void mnuToolsReportShort_Click() { ChooseReportType(0); }
  void mnuToolsReportLong_Click() { ChooseReportType(1); }
  void mnuToolsReportGraph_Click() { ChooseReportType(2); }
  // Builds the active mode window's report of its report type and shows it.
  void ShowReport();
  void mnuToolsReportSaveAs_Click();
  // The sizing window's "Save report": the sizing report under `title` in
  // the propulsion window's report control.
  void BuildSizingReport(const std::string& title);
  // The report just built into `control` is built again by `build` when the
  // user changes its page setup in the control, for the new page.
  static void RebuildOnPageSetup(IReportControl& control, std::function<void()> build);
  // The report builders (the program's report assembly; tests give fakes).
  // Until one is given, the stand-ins of ReportCommands.h report that none is.
  void SetReportBuilder(ReportBuilder builder) { reportBuilder_ = std::move(builder); }
  void SetSizingReportBuilder(SizingReportBuilder builder) { sizingReportBuilder_ = std::move(builder); }
  // Shows the custom graph options window modally; its OK reads the compare
  // files, marks the options confirmed and applies the graph kind again.
  // Empty: no window opens.
  void SetCustomGraphOptionsWindow(std::function<void()> show) { customGraphOptions_ = std::move(show); }
  // Reads the compare file of custom graph slot 1 to 4 into its overlay set
  // in the project's units; returns the file when it was left out or drawn
  // with values lost. Empty: nothing is read.
  using GraphOverlayReader = std::function<std::optional<CompareFileFault>(int32_t slot)>;
  void SetGraphOverlayReader(GraphOverlayReader reader) { graphOverlayReader_ = std::move(reader); }

  // ---- Import, export, Calculate, results, units, CAD export, help ----
  void mnuFileImport_Click();
  void mnuFileExport_Click();
  void mnuAnalysisCalculate_Click();
  void mnuAnalysisClearResults_Click();
  void mnuEditUnits_Click();
  void mnuToolsUtilitiesExportRotavelShape_Click();
  void mnuHelpContents_Click();
  void mnuHelpSearch_Click();
  void mnuHelpAbout_Click();
  void mnuHelpTutorial_Click() {}
  void mnuHelpCheckForUpdate_Click() {}
  void mnuToolsVesselAnalysisStationDistribution_Click();
  // Saves the current mode's graph as a picture file (needs the graph state).
  void mnuToolsGraphSaveAs_Click();
  // The drivers Calculate runs (tests replace them); empty: the program's.
  void SetPredictionDrivers(std::function<int32_t(ProjectObjects&)> resistance,
                            std::function<int32_t(ProjectObjects&)> propulsion);
  // The units editor the Units command opens on the open set; empty: the
  // program's "Units and formatting" window. Returns 1 for OK, 2 for Cancel.
  void SetUnitsEditor(std::function<int32_t(ProjectObjects&, QWidget*)> editor);

  // ---- Task pop-up, options and custom graph options ----
  void mnuTaskListPopupNew_Click();
  void mnuTaskListPopupAdd_Click();
  void mnuTaskListPopupEdit_Click();
  void mnuTaskListPopupDelete_Click();
  void mnuToolsOptions_Click();
  // While the current mode shows the custom graph: the compare files of
  // slots 1 to 4 read again into it, in the project's present units
  // (ReadGraphOverlays).
  void ReloadGraphOverlays();
  // The compare files of slots 1 to 4 read through the overlay reader, and
  // those left out or drawn with values lost named in one message.
  void ReadGraphOverlays();
  // The program's custom graph options window and overlay reader, the
  // defaults of SetCustomGraphOptionsWindow and SetGraphOverlayReader.
  void ShowCustomGraphOptionsWindow();
  std::optional<CompareFileFault> ReadGraphOverlay(int32_t slot);

  // ---- Layout and theme (11.102) ----
  void ResizeScreenElements();
  void SetInterfaceTheme(int32_t themeIndex);
  void SetCustomGraphOptionsButtonEnabled() override;
  // The pop-up menus and the single-graph command, as the mode windows ask for them.
  void ShowGraphPopupMenu(int32_t x, int32_t y) override;
  void ShowTaskListPopupMenu(int32_t x, int32_t y) override;
  void ShowSingleGraph() override { mnuToolsGraphSingle_Click(); }
  // The save commands and the graph kind's look, as the mode windows' results pane asks.
  void SetSaveGraphEnabled(bool enabled) override;
  void SetSaveReportEnabled(bool enabled) override;
  void ShowGraphKind(int32_t kind) override;

  // ---- State ----
  ProjectLifeCycle& LifeCycle() { return lifeCycle_; }
  IModeWindow& ModeResistance() { return *modeResistance_; }
  IModeWindow& ModePropulsion() { return *modePropulsion_; }
  bool ProgramClosing() const { return programClosing_; }
  // The program's graph state (not owned; none: every mode shows the
  // standard graph).
  void SetGraphState(GraphState* state) { graphState_ = state; }
  // The graph kind of a mode: 0 standard, 1 custom.
  int32_t GraphKind(int32_t mode) const;
  // The caption: the program title, " - [", the file name and "]".
  void UpdateCaption();
  // A toolbar button by its key (nullptr when the toolbar has none).
  static QAction* Button(QToolBar* toolbar, const QString& key);

  // ---- IMainWindow ----
  int32_t EntryDataType() const override { return entryDataType_; }
  void SetEntryDataType(int32_t entryKind) override { entryDataType_ = entryKind; }
  void SetEditCaption(const std::string& caption) override;
  void PressEditButton(int32_t entryKind) override;
  void SetShowAsCoefsButton(bool pressed, bool enabled) override;
  void SetCalculateImage(const std::string& imageKey) override;
  void SetSensitivityEnabled(bool buttonEnabled, bool menuItemEnabled) override;
  void SetEditResultsEnabled(bool enabled) override;
  int32_t CurrentMode() const override;
  IModeWindow* ActiveModeWindow() override { return activeModeWindow_; }
  EntryTableDispatcher* EntryDispatcher() override;
  ToolTipTables DataTableToolTips() override;

  // ---- IEntryTableShell (the caption, edit button and Calculate image are
  // the IMainWindow members above) ----
  void EnableShowAsCoefs() override;
  void EnableSensitivityButton(bool enabled) override;
  void EnableSensitivityMenuItem(bool enabled) override;
  DataGrid* ActiveResultsTable() override;
  void FillActiveResultsTable() override;
  void RefillResistanceParamsIfVisible() override;

  // ---- Controls, by their names ----
  QWidget* picMainToolbar = nullptr;
  QToolBar* tlbMainMode = nullptr;
  QToolBar* tlbMainEdit = nullptr;
  QToolBar* tlbMainProcess = nullptr;
  QLabel* lblMainMode = nullptr;
  QLabel* lblMainEdit = nullptr;
  QFrame* linGrey = nullptr;
  QFrame* linWhite = nullptr;
  QMdiArea* mdiArea = nullptr;

  QMenu* mnuFile = nullptr;
  QAction* mnuFileNew = nullptr;
  QAction* mnuFileOpen = nullptr;
  QAction* mnuFileSave = nullptr;
  QAction* mnuFileSaveAs = nullptr;
  QAction* mnuFileImport = nullptr;
  QAction* mnuFileExport = nullptr;
  QAction* mnuFileExit = nullptr;
  std::array<QAction*, 5> mnuRecentFile{};  // 0 the separator, 1 to 4 the files
  QAction* mnuEditUnits = nullptr;
  QAction* mnuEditCondition = nullptr;
  QAction* mnuEditHull = nullptr;
  QAction* mnuEditAppendage = nullptr;
  QAction* mnuEditEnvironment = nullptr;
  QAction* mnuEditMargin = nullptr;
  QAction* mnuEditPropulsor = nullptr;
  QAction* mnuViewResistance = nullptr;
  QAction* mnuViewPropulsion = nullptr;
  QAction* mnuAnalysisCalculate = nullptr;
  QAction* mnuAnalysisClearResults = nullptr;
  QAction* mnuAnalysisEditResultsMode = nullptr;
  QAction* mnuAnalysisResistanceSensitivity = nullptr;
  QMenu* mnuToolsGraph = nullptr;
  QAction* mnuToolsGraphSingle = nullptr;
  QAction* mnuToolsGraphMultiple = nullptr;
  QAction* mnuToolsGraphOptions = nullptr;
  QAction* mnuToolsGraphSaveAs = nullptr;
  QMenu* mnuToolsReport = nullptr;
  QAction* mnuToolsReportShort = nullptr;
  QAction* mnuToolsReportLong = nullptr;
  QAction* mnuToolsReportGraph = nullptr;
  QAction* mnuToolsReportSaveAs = nullptr;
  QAction* mnuToolsUtilitiesExportRotavelShape = nullptr;
  QAction* mnuToolsVesselAnalysisStationDistribution = nullptr;
  QAction* mnuToolsOptions = nullptr;
  QAction* mnuHelpContents = nullptr;
  QAction* mnuHelpSearch = nullptr;
  QAction* mnuHelpTutorial = nullptr;
  QAction* mnuHelpCheckForUpdate = nullptr;
  QAction* mnuHelpAbout = nullptr;
  QMenu* mnuGraphPopup = nullptr;
  QAction* mnuGraphPopupSaveGraphAs = nullptr;
  QAction* mnuGraphPopupOptions = nullptr;
  QAction* mnuGraphPopUpMultiple = nullptr;
  QMenu* mnuTaskListPopup = nullptr;
  QAction* mnuTaskListPopupNew = nullptr;
  QAction* mnuTaskListPopupAdd = nullptr;
  QAction* mnuTaskListPopupEdit = nullptr;
  QAction* mnuTaskListPopupDelete = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void FillModeWindows();

 private:
  // The slot of a command of the menus and toolbars: an open cell edit
  // ends first (EndOpenEdit); refused, the command does not run. The body
  // takes the signal's arguments or none (Qt may also try the slot with
  // fewer arguments than the signal has; such a call is never made).
  template <class Body>
  auto CommandSlot(Body body) {
    return GuardedSlot([this, body = std::move(body)](auto&&... args) mutable {
      if (!EndOpenEdit()) return;
      if constexpr (std::is_invocable_v<Body&, decltype(args)...>)
        body(std::forward<decltype(args)>(args)...);
      else if constexpr (std::is_invocable_v<Body&>)
        body();
    });
  }
  void CreateMenus();
  void CreateToolbars();
  void CreateModeWindows();
  // The start-up step that makes the mode windows, whole or not at all: a
  // window an error stops half-made goes before the error window shows.
  // After an error the program goes on with a new project; when the windows
  // cannot be made even so, it ends. False when the start-up ends here.
  bool MakeModeWindowsOrEnd(ErrorTrap& trap);
  void DiscardModeWindows();
  void ConnectProjectCommands();
  void ConnectTaskAndOptionCommands();
  void ConnectReportCommands();
  // Lets the windows repaint without letting the user start anything.
  static void PumpEvents();
  void ChooseGraphKind(int32_t kind);
  void ChooseReportType(int32_t reportType);
  // Save report (true) or Save graph (false) is the save command on offer.
  void OfferSaveCommands(bool report);
  // The open project's graph objects (nullptr when none were made).
  ProjectGraphs* CurrentProjectGraphs();
  // The active mode window shows its new results: rebuilt, graph view.
  void ShowCalculatedResults(int32_t mode);
  // Before a Calculate: the mode's graph fades into its empty frame.
  void FadeOutGraph(int32_t mode);
  void picMainToolbar_Resize();
  void SwitchMode(int32_t mode);
  // The save question of New, Open, Import and a recent file: true when the
  // command goes on (unchanged, No, or Yes with the project saved).
  bool SaveChangesBeforeReplacing(
      const std::string& question = "Do you want to save changes before closing this file?");
  // After a new or opened project was installed: caption, both mode
  // windows filled from the project, resistance mode, the standard graph, the
  // condition entry table.
  void ShowOpenedProject();
  // Both mode windows show a project that replaced another: the task tables
  // filled from its list, shown from their first row, and the parameter,
  // entry and results tables filled as choosing the mode fills them.
  void ShowNewProjectInModeWindows();
  void LoadRecentFileMenu();
  void UpdateRecentFileList(const std::string& path);
  void OpenRecentFile(const std::string& path);
  IModeWindow& ModeWindow(int32_t mode);

  ProjectLifeCycle& lifeCycle_;
  std::unique_ptr<MainEntryTables> entryTables_;
  ModeWindowFactory factory_;
  std::unique_ptr<IModeWindow> modeResistance_;
  std::unique_ptr<IModeWindow> modePropulsion_;
  QMdiSubWindow* subResistance_ = nullptr;
  QMdiSubWindow* subPropulsion_ = nullptr;
  IModeWindow* activeModeWindow_ = nullptr;
  QActionGroup* modeGroup_ = nullptr;
  QActionGroup* editGroup_ = nullptr;
  int32_t entryDataType_ = kEntryCondition;
  GraphState* graphState_ = nullptr;
  bool programClosing_ = false;
  bool activationSeen_ = false;
  bool restoringModeWindow_ = false;  // the mode's window is being activated again
  std::function<int32_t(ProjectObjects&)> resistanceDriver_;
  std::function<int32_t(ProjectObjects&)> propulsionDriver_;
  std::function<int32_t(ProjectObjects&, QWidget*)> unitsEditor_;
  ReportBuilder reportBuilder_ = ReportBuilderNotInstalled;
  SizingReportBuilder sizingReportBuilder_ = SizingReportBuilderNotInstalled;
  std::function<void()> customGraphOptions_;
  GraphOverlayReader graphOverlayReader_;
};

}  // namespace varnel
