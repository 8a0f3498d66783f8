// The main window's sensitivity, graph-kind and report commands, and the
// fade of the graph before a Calculate.
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QMenu>
#include <QToolBar>

#include <optional>

#include "app/ProgramGraphs.h"
#include "app/ReportCommands.h"
#include "app/frmVarnel.h"
#include "core/UserMessages.h"
#include "graphs/GraphState.h"
#include "graphs/qt/QImageGraphSurface.h"
#include "graphs/results/modGraphs.h"
#include "graphs/results/ResultsGraphContext.h"
#include "graphs/results/qt/SaveGraphToFile.h"
#include "model/ProjectLifeCycle.h"
#include "model/clsMVResistance.h"
#include "platform/DataGridTypes.h"
#include "platform/qt/QtEntryGuard.h"
#include "platform/qt/clsMVFileDialog.h"
#include "reports/IReportControl.h"
#include "reports/modReports.h"
#include "shell/GraphBlend.h"
#include "shell/ModeWindow.h"
#include "shell/ProgramIcons.h"
#include "ui/frmSensitivity.h"

namespace varnel {
namespace {

// What a graph kind or report type shows on the toolbar and in the menu.
struct CommandLook {
  const char* imageKey;
  const char* toolTip;
  int menuIcon;
};

constexpr CommandLook kGraphKinds[] = {{"GraphSingle", "Graph: Standard", 19}, {"GraphMultiple", "Graph: Custom", 20}};
constexpr CommandLook kReportTypes[] = {
    {"ReportShort", "Report: Results", 16}, {"ReportLong", "Report: Data & Results", 17}, {"ReportGraph", "Report: Graph", 18}};

void ShowLook(QAction* button, QMenu* menu, const CommandLook& look) {
  button->setIcon(ProgramIcon(look.imageKey));
  button->setProperty("imageKey", QString::fromLatin1(look.imageKey));
  button->setToolTip(QString::fromUtf8(look.toolTip));
  menu->menuAction()->setIcon(MenuIcon(look.menuIcon));
}

}  // namespace

void frmVarnel::ConnectReportCommands() {
  const std::pair<QAction*, void (frmVarnel::*)()> commands[] = {
      {mnuAnalysisResistanceSensitivity, &frmVarnel::mnuAnalysisResistanceSensitivity_Click},
      {mnuToolsGraphSingle, &frmVarnel::mnuToolsGraphSingle_Click},
      {mnuToolsGraphMultiple, &frmVarnel::mnuToolsGraphMultiple_Click},
      {mnuToolsGraphOptions, &frmVarnel::mnuToolsGraphOptions_Click},
      {mnuGraphPopupOptions, &frmVarnel::mnuGraphPopupOptions_Click},
      {mnuGraphPopUpMultiple, &frmVarnel::mnuGraphPopUpMultiple_Click},
      {mnuToolsReportShort, &frmVarnel::mnuToolsReportShort_Click},
      {mnuToolsReportLong, &frmVarnel::mnuToolsReportLong_Click},
      {mnuToolsReportGraph, &frmVarnel::mnuToolsReportGraph_Click},
      {mnuToolsReportSaveAs, &frmVarnel::mnuToolsReportSaveAs_Click},
  };
  for (const auto& [action, command] : commands) {
    connect(action, &QAction::triggered, this, CommandSlot([this, command = command] { (this->*command)(); }));
  }
  for (QAction* action : {mnuToolsGraphSingle, mnuToolsGraphMultiple, mnuGraphPopUpMultiple, mnuToolsReportShort,
                          mnuToolsReportLong, mnuToolsReportGraph}) {
    action->setEnabled(true);
  }
  for (const char* key : {"GraphType", "ReportType"}) Button(tlbMainProcess, key)->setEnabled(true);
  // The graph view is shown first: Save graph is on offer, Save report not.
  OfferSaveCommands(false);
}

// ---- Sensitivity -------------------------------------------------------------------

void frmVarnel::mnuAnalysisResistanceSensitivity_Click() {
  // The toolbar button decides, for the menu item too.
  if (!Button(tlbMainProcess, "Sensitivity")->isEnabled() || !lifeCycle_.HasProject()) return;
  const char* technique = nullptr;
  switch (lifeCycle_.Objects().resistance->HullDragTechnique()) {
    case 3:
      technique = "Defined";
      break;
    case 2:
      technique = "Scaled from test";
      break;
    default:
      ShowSensitivityWindow(lifeCycle_.Open(), this);
      return;
  }
  ShowMessage("Sensitivity analysis",
              std::string("Sensitivity analysis is not available for ") + technique + " resistance techniques.",
              MessageButtons::Ok, MessageIcon::Information);
}

// ---- Graph kinds ---------------------------------------------------------------------

ProjectGraphs* frmVarnel::CurrentProjectGraphs() { return OpenProjectGraphs(lifeCycle_); }

void frmVarnel::OfferSaveCommands(bool report) {
  Button(tlbMainProcess, "SaveReport")->setEnabled(report);
  mnuToolsReportSaveAs->setEnabled(report);
  Button(tlbMainProcess, "SaveGraph")->setEnabled(!report);
  mnuToolsGraphSaveAs->setEnabled(!report);
}

void frmVarnel::SetSaveGraphEnabled(bool enabled) {
  Button(tlbMainProcess, "SaveGraph")->setEnabled(enabled);
  mnuToolsGraphSaveAs->setEnabled(enabled);
}

void frmVarnel::SetSaveReportEnabled(bool enabled) {
  Button(tlbMainProcess, "SaveReport")->setEnabled(enabled);
  mnuToolsReportSaveAs->setEnabled(enabled);
}

void frmVarnel::ShowGraphKind(int32_t kind) {
  ShowLook(Button(tlbMainProcess, "GraphType"), mnuToolsGraph, kGraphKinds[kind == 1 ? 1 : 0]);
}

void frmVarnel::ChooseGraphKind(int32_t kind) {
  IModeWindow* window = activeModeWindow_;
  if (window == nullptr || graphState_ == nullptr) return;
  const int32_t mode = CurrentMode();
  const auto modeIndex = static_cast<size_t>(mode);
  graphState_->GraphKind[modeIndex] = kind;
  graphState_->SetCustomGraphType(mode, 0, -1);
  if (window->enmDisplayType != 0) {
    window->enmDisplayType = 0;
    window->ResizeResultsGraph(false, false);
    OfferSaveCommands(false);
  }
  ShowLook(Button(tlbMainProcess, "GraphType"), mnuToolsGraph, kGraphKinds[kind == 1 ? 1 : 0]);
  // The custom graph's first use in a project asks for its options; the
  // window's OK comes back here with the options confirmed.
  const bool confirmed = kind == 0 || graphState_->OverlaysLoaded;
  if (!confirmed && customGraphOptions_) customGraphOptions_();
  if (ProjectGraphs* graphs = CurrentProjectGraphs()) graphs->SelectGraph(*graphState_, mode);
  if (kind == 1) graphState_->ActiveGraphSlots = graphState_->CustomGraphSlots[modeIndex];
  if (confirmed) window->ResizeResultsGraph(false, false);
  SetCustomGraphOptionsButtonEnabled();
}

void frmVarnel::mnuToolsGraphOptions_Click() {
  if (customGraphOptions_) customGraphOptions_();
}

void frmVarnel::mnuGraphPopUpMultiple_Click() {
  if (GraphKind(CurrentMode()) == 1) {
    mnuToolsGraphOptions_Click();
  } else {
    mnuToolsGraphMultiple_Click();
  }
}

void frmVarnel::FadeOutGraph(int32_t mode) {
  QLabel* picture = ModeWindow(mode).ShownGraph();
  ProjectGraphs* graphs = CurrentProjectGraphs();
  if (picture == nullptr || graphs == nullptr || graphState_ == nullptr) return;
  QImage shown = picture->pixmap().toImage();
  if (shown.isNull()) return;
  // The frame, axes and titles of the selection the mode shows, without curves.
  const auto modeIndex = static_cast<size_t>(mode);
  const GraphSelection& selection = GraphKind(mode) == 1 ? graphState_->MultipleGraphSelection[modeIndex]
                                                         : graphState_->SingleGraphSelection[modeIndex];
  graphs->SelectGraph(*graphState_, mode);
  const GridScreenMetrics& metrics = CurrentGridScreenMetrics();
  QImageGraphSurface frame(shown.width() * metrics.twipsPerPixelX, shown.height() * metrics.twipsPerPixelY,
                           metrics.twipsPerPixelX);
  DataGrid* table = ModeWindow(mode).ResultsTable();
  std::optional<GridHeadingSource> headings;
  if (table != nullptr) headings.emplace(*table);
  ResultsGraphContext context{lifeCycle_.Objects(), *graphState_, *graphs->CoordinateGraph, mode,
                              headings ? &*headings : nullptr};
  if (mode == 1) {
    PlotPropulsionResultsGraph(context, frame, selection.XCode, selection.YCode, true, true);
  } else {
    PlotResistanceResultsGraph(context, frame, selection.XCode, selection.YCode, true, true);
  }
  AnimateGraphBlend(shown, frame.Image(), false, [&] {
    picture->setPixmap(QPixmap::fromImage(shown));
    picture->repaint();
  });
}

void frmVarnel::mnuToolsGraphSaveAs_Click() {
  if (graphState_ == nullptr) return;
  ProjectGraphs* graphs = CurrentProjectGraphs();
  if (graphs == nullptr) return;
  const int32_t mode = CurrentMode();
  graphs->SelectGraph(*graphState_, mode);
  // The axis titles are the active window's results headings.
  DataGrid* table = activeModeWindow_ != nullptr ? activeModeWindow_->ResultsTable() : nullptr;
  std::optional<GridHeadingSource> headings;
  if (table != nullptr) headings.emplace(*table);
  ResultsGraphContext context{lifeCycle_.Objects(), *graphState_, *graphs->CoordinateGraph, mode,
                              headings ? &*headings : nullptr};
  SaveGraphToFile(context, this);
}

// ---- Reports ---------------------------------------------------------------------------

void frmVarnel::ChooseReportType(int32_t reportType) {
  IModeWindow* window = activeModeWindow_;
  // A window without a report control keeps its graph view.
  if (window == nullptr || window->MyReports() == nullptr || reportType < 0 || reportType > 2) return;
  window->enmReportType = reportType;
  if (window->enmDisplayType != 1) {
    window->enmDisplayType = 1;
    window->ResizeResultsGraph(false, false);
    OfferSaveCommands(true);
    SetCustomGraphOptionsButtonEnabled();
  }
  ShowLook(Button(tlbMainProcess, "ReportType"), mnuToolsReport, kReportTypes[reportType]);
  ShowReport();
}

void frmVarnel::ShowReport() {
  IReportControl* control = activeModeWindow_ != nullptr ? activeModeWindow_->MyReports() : nullptr;
  if (control == nullptr || !lifeCycle_.HasProject()) return;
  const int32_t mode = CurrentMode();
  const int32_t reportType = activeModeWindow_->enmReportType;
  const auto build = [this, control, mode, reportType] {
    // The results the mode window marks for calculating are never shown as current.
    const bool current =
        !ResultsNeedCalculating(lifeCycle_.NeedCalcResistance(), lifeCycle_.NeedCalcPropulsion(), mode);
    BuildAndShowReport(mode, reportType, *control, lifeCycle_.Objects(), current, reportBuilder_);
  };
  build();
  RebuildOnPageSetup(*control, build);
}

void frmVarnel::BuildSizingReport(const std::string& title) {
  IReportControl* control = modePropulsion_ ? modePropulsion_->MyReports() : nullptr;
  if (control == nullptr || !sizingReportBuilder_) return;
  sizingReportBuilder_(*control, lifeCycle_.Objects(), title);
  RebuildOnPageSetup(*control, [this, control, title] {
    sizingReportBuilder_(*control, lifeCycle_.Objects(), title);
    ShowReportPreview(*control);
  });
}

void frmVarnel::RebuildOnPageSetup(IReportControl& control, std::function<void()> build) {
  // The report pages are laid out for their page (text wrapped to its
  // columns, pictures fitted to it): a page setup that only moved them
  // would print them over each other or across the margins.
  control.SetPageLayoutChangedHandler([&control, build = std::move(build)](const PLPageLayoutGroup& layout) {
    control.UseLayoutForNextDocument(layout);
    build();
  });
}

void frmVarnel::mnuToolsReportSaveAs_Click() {
  IReportControl* control = activeModeWindow_ != nullptr ? activeModeWindow_->MyReports() : nullptr;
  if (control == nullptr) return;
  std::string path;
  clsMVFileDialog dialog;
  const int16_t filterIndex = dialog.ShowSave(path, this, ReportSaveFilter(), "pdf", "Save file...", "", "", 0);
  if (path.empty() || filterIndex < 0) return;
  SaveReportAs(*control, path, filterIndex);
}

}  // namespace varnel
