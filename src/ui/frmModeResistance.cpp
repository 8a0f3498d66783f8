#include "ui/frmModeResistance.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolBar>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>

#include "core/UserMessages.h"
#include "core/modMVAllData.h"
#include "graphs/GraphState.h"
#include "graphs/qt/QImageGraphSurface.h"
#include "graphs/results/ResultsGraphContext.h"
#include "graphs/results/modGraphs.h"
#include "model/ProjectLifeCycle.h"
#include "model/ProjectSet.h"
#include "model/UserEnteredResults.h"
#include "model/clsMVResistance.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/DataGridEvents.h"
#include "platform/ProgramSettings.h"
#include "platform/modMVDataTable.h"
#include "platform/qt/GridTableModel.h"
#include "platform/qt/GridView.h"
#include "platform/qt/QtEntryGuard.h"
#include "platform/qt/clsMVFileDialog.h"
#include "prediction/modEstimate.h"
#include "prediction/qt/frmMethodExpert.h"
#include "reports/IReportControl.h"
#include "shell/GraphBlend.h"
#include "shell/ProgramIcons.h"
#include "shell/MainWindowInterface.h"
#include "shell/TaskListTable.h"
#include "shell/ThemeShadows.h"
#include "shell/modMVInterfaceTheme.h"
#include "ui/ModeReportArea.h"
#include "ui/ModeTaskTable.h"
#include "ui/MainWindowEntryShell.h"
#include "ui/ModeGraphObjects.h"
#include "ui/ModeWindowWidgets.h"
#include "ui/entry/EntryTableShell.h"
#include "ui/entry/ModePageLayout.h"
#include "ui/entry/ModeTableGuards.h"
#include "ui/entry/ResistanceParamsTable.h"
#include "ui/entry/ResistanceResultsEdit.h"
#include "ui/entry/modDataTableToolTips.h"
#include "ui/entry/modEntryDataCommon.h"
#include "ui/entry/modEntryDataCondition.h"
#include "ui/entry/modEntryDataHull.h"
#include "ui/entry/modEntryDataMargin.h"
#include "ui/entry/modEntryDataPropulsor.h"
#include "ui/entry/modModeResistance.h"
#include "viewer/library/Pellora.h"

namespace varnel {
namespace {

constexpr int32_t kHelpContext = 1116;

// The edit-results toolbar's buttons: key and tool tip.
constexpr std::pair<const char*, const char*> kEditResultsButtons[] = {
    {"BuildFrom", "Select data to recalc from "}, {"Percent", "Show as percent"},
    {"Sensitivity", "Show sensitivity analysis"}, {"Fill", "Fill selected column"},
    {"Zero", "Zero selected column"},           {"ClearAll", "Clear all results"},
};


class frmModeResistance final : public IModeResistanceWindow, public MainWindowEntryShell {
 public:
  frmModeResistance(ProjectLifeCycle& life, GraphState* programGraphs)
      : life_(life), programGraphs_(programGraphs), dispatcher_(life, *this), condition_(dispatcher_),
        margin_(dispatcher_), params_(dtbParams_, life, *this), viewEdit_(dtbViewEdit_, life, *this, graphState_),
        taskEvents_(taskTable_), page_(new ModePage) {
    // A window an error stops half-made leaves nothing behind: its grids
    // would be laid out and painted over tables that are gone.
    try {
      Make();
    } catch (...) {
      Release();
      throw;
    }
  }

  ~frmModeResistance() override { Release(); }
  frmModeResistance(const frmModeResistance&) = delete;
  frmModeResistance& operator=(const frmModeResistance&) = delete;

 private:
  void Make() {
    dispatcher_.SetEntryModule(kEntryCondition, &condition_);
    dispatcher_.SetEntryModule(kEntryHull, &hull_);
    dispatcher_.SetEntryModule(kEntryMargin, &margin_);
    dispatcher_.SetEntryModule(kEntryPropulsor, &propulsor_);
    // The guard comes first: a refused click reaches no entry table.
    RefuseLockedClicks(entryGuard_);
    dtbEntryTable_.AddEvents(&entryGuard_);
    dtbEntryTable_.AddEvents(&entryEvents_);
    BuildWidgets();
    WireParams();
    WireResults();
    WireTasks();
    graphState_.ResetForNewProject(0);
    enmDisplayType = 0;
    enmReportType = 0;
    dtbViewEdit_.LetColumnCount(kResistanceResultColumns);
    for (int32_t c = 0; c < kResistanceResultColumns; ++c) dtbViewEdit_.Column(c).LetEditState(kEditStateReadOnly);
    RefreshTheme();
  }

  void Release() {
    dtbEntryTable_.RemoveEvents(&entryGuard_);
    dtbEntryTable_.RemoveEvents(&entryEvents_);
    dtbParams_.RemoveEvents(&paramsEvents_);
    dtbViewEdit_.RemoveEvents(&viewEdit_);
    taskTable_.dtbTaskList.RemoveEvents(&taskEvents_);
    if (page_ != nullptr && picGraphShow_ != nullptr) picGraphShow_->DrawWhenPainted({});
    reportArea_.reset();
    if (page_ != nullptr && page_->parent() == nullptr) delete page_.data();
  }

 public:
  // ---- IModeWindow ----
  const char* Name() const override { return "frmModeResistance"; }
  QWidget& Widget() override { return *page_; }
  TaskListTable& TaskTable() override { return taskTable_; }

  void Rebuild() override {
    viewEdit_.SetGraphState(Graphs());
    if (!life_.HasProject()) return;
    params_.FillParamsTable();
    Entry().FillDataEntryTables(dtbEntryTable_, Entry().EntryDataType());
    SetupResistanceResultsTable(dtbViewEdit_, life_.Objects());
    FillResistanceResultsTable(dtbViewEdit_, life_.Objects());
    const clsMVResistance& r = *life_.Objects().resistance;
    if (r.HullDragEnabled() == 1 && (r.HullDragTechnique() == 0 || r.HullDragTechnique() == 1)) {
      const bool current = !life_.NeedCalcResistance();
      MainWindowInterface().SetSensitivityEnabled(current, current);
    } else {
      MainWindowInterface().SetSensitivityEnabled(false, false);
    }
    const bool entered = EnteredResultsOf(life_.Objects()).AnyResistance();
    blnViewEditModeEnabled = entered;
    MainWindowInterface().SetEditResultsEnabled(entered);
    viewEdit_.SetResistanceViewEditColumns();
    ResizePageComponentHeights();
  }

  void ResizeResultsGraph(bool animate, bool quiet) override {
    if (enmDisplayType == 1) {
      reportArea_->Show();
      return;
    }
    if (enmDisplayType != 0) return;
    reportArea_->Hide();
    MainWindowInterface().SetSaveGraphEnabled(true);
    MainWindowInterface().SetCustomGraphOptionsButtonEnabled();
    MainWindowInterface().SetSaveReportEnabled(false);
    if (!life_.HasProject()) return;
    const QSize size = picGraphShow_->contentsRect().size();
    if (size.width() < 2 || size.height() < 2) return;
    GraphState& graphs = Graphs();
    const int32_t kind = graphs.GraphKind[0];
    if (kind != 0 && kind != 1) return;
    const GraphSelection selection = kind == 0 ? graphs.SingleGraphSelection[0] : graphs.MultipleGraphSelection[0];
    if (!animate && !picGraphShow_->isVisible()) {
      picGraphShow_->DrawWhenPainted([this, selection, quiet] {
        const QSize now = picGraphShow_->contentsRect().size();
        if (enmDisplayType != 0 || !life_.HasProject() || now.width() < 2 || now.height() < 2) return;
        picGraphHidden_ = DrawGraph(now, selection, quiet);
        picGraphShown_ = picGraphHidden_;
        picGraphShow_->setPixmap(QPixmap::fromImage(picGraphShown_));
      });
      return;
    }
    // A fade starts from the picture shown, so one put off is drawn first.
    if (animate) picGraphShow_->DrawPending();
    picGraphShow_->DrawWhenPainted({});  // drawn now: what was put off is superseded
    picGraphHidden_ = DrawGraph(size, selection, quiet);
    if (animate && picGraphShown_.size() == picGraphHidden_.size()) {
      // The fade starts from the theme's heading colour. Every frame is
      // opaque: an opaque format spares the screen copy its search for
      // transparent pixels.
      picGraphShown_ = QImage(picGraphHidden_.size(), QImage::Format_RGB32);
      picGraphShown_.fill(ToQColor(InterfaceTheme().headingBackColor));
      AnimateGraphBlend(picGraphShown_, picGraphHidden_, true, [this] {
        picGraphShow_->setPixmap(QPixmap::fromImage(picGraphShown_));
        picGraphShow_->repaint();
      });
    }
    picGraphShown_ = picGraphHidden_;
    picGraphShow_->setPixmap(QPixmap::fromImage(picGraphShown_));
  }

  QImage DrawGraph(QSize size, const GraphSelection& selection, bool quiet) {
    const GridScreenMetrics& metrics = CurrentGridScreenMetrics();
    GraphState& graphs = Graphs();
    QImageGraphSurface surface(size.width() * metrics.twipsPerPixelX, size.height() * metrics.twipsPerPixelY,
                               metrics.twipsPerPixelX);
    GridHeadingSource headings(dtbViewEdit_);
    ResultsGraphContext context{.objects = life_.Objects(), .state = graphs,
                                .graph = graphs_.InUse(life_, graphs), .mode = 0, .headings = &headings};
    PlotResistanceResultsGraph(context, surface, selection.XCode, selection.YCode, false, quiet);
    return surface.Image();
  }

  void RefreshTheme() override {
    const InterfaceThemeState& theme = InterfaceTheme();
    page_->setStyleSheet(QStringLiteral("#frmModeResistance { background-color: %1; }")
                             .arg(ToQColor(theme.windowBackColor).name()));
    SetViewEditAppearance(dtbViewEdit_);
    ApplyThemeToTables();
    viewEdit_.SetResistanceViewEditColumns();
    if (life_.HasProject()) {
      params_.FillParamsTable();
      Entry().FillDataEntryTables(dtbEntryTable_, Entry().EntryDataType());
    }
  }

  ModePagePanels Panels() const {
    return {page_, paramsView_, taskView_, entryView_, picGraphShow_, resultsView_,
            cmdViewEditSize_, cmdViewEditNext_, cmdViewEditPrevious_};
  }

  void ResizePageComponentHeights() override {
    if (laying_out_) return;  // nested layouts are turned away
    laying_out_ = true;
    const int32_t speeds = ProjectSpeedCount(life_);
    const ModePageLayout layout =
        LayOutModePage(Panels(), taskTable_, kParamsRowCount, speeds, viewEditLarge_);
    if (layout.placed) {
      const int32_t design = life_.HasProject() ? life_.Objects().speedPerformance->DesignSpeedIndex() : -1;
      if (design >= 0 && dtbViewEdit_.RowCount() > design && dtbViewEdit_.ColumnCount() > 0) {
        dtbViewEdit_.Cell(0, 0).MakeVisible();
        dtbViewEdit_.Cell(design, 0).MakeVisible();
        dtbViewEdit_.CurCell().LetRow(design);
      }
      ResizeResultsGraph(false, true);
      SetPerformanceSummaryTableSpacing(dtbViewEdit_);
    }
    laying_out_ = false;
    if (layout.placed) RedrawSimpleShadows();
  }

  // The theme's flat shadows beneath the five panels, at their new places.
  void RedrawSimpleShadows() {
    RemoveSimpleShadows(*page_, shadowCount_);
    for (QWidget* panel : std::initializer_list<QWidget*>{paramsView_, taskView_, entryView_, picGraphShow_,
                                                          resultsView_})
      CreateSimpleShadows(*page_, *panel, shadowCount_);
  }

  void SetViewEditColumns() override { viewEdit_.SetResistanceViewEditColumns(); }

  void SetEndEditAndLostFocus() override {
    EndModeTableEdits(Entry(), dtbEntryTable_, dtbParams_, dtbViewEdit_);
  }
  bool EditOpen() override {
    return dtbEntryTable_.CurCell().Editing() || dtbParams_.CurCell().Editing() || dtbViewEdit_.CurCell().Editing();
  }

  void FillDataEntryTables(int32_t entryKind) override {
    Entry().FillDataEntryTables(dtbEntryTable_, entryKind);
    MainWindowInterface().SetEntryDataType(entryKind);
  }

  void Activated() override {
    viewEdit_.SetGraphState(Graphs());
    SetCurrentThemeIndex(ReadThemeIndexSetting(static_cast<int16_t>(CurrentThemeIndex())));
    MainWindowInterface().ShowGraphKind(Graphs().GraphKind[0] != 0 ? 1 : 0);
    graphs_.Activate(life_, Graphs());
    enmDisplayType = 0;
    ResizeResultsGraph(false, false);
    life_.RefreshCalculateImage();
  }

  // ---- IModeResistanceWindow ----
  DataGrid& ParamsGrid() override { return dtbParams_; }
  DataGrid& EntryGrid() override { return dtbEntryTable_; }
  DataGrid& ResultsGrid() override { return dtbViewEdit_; }
  ResistanceParamsTable& Params() override { return params_; }
  ResistanceViewEditTable& ViewEdit() override { return viewEdit_; }
  ModeTaskTableEvents& TaskEvents() override { return taskEvents_; }
  IReportControl* MyReports() override { return reportArea_ ? &reportArea_->Reports() : nullptr; }
  DataGrid* ResultsTable() override { return &dtbViewEdit_; }
  DataGrid* ParamsTable() override { return &dtbParams_; }
  DataGrid* EntryTable() override { return &dtbEntryTable_; }
  void RefillParams() override { params_.FillParamsTable(); }
  QLabel* ShownGraph() override {
    picGraphShow_->DrawPending();
    return picGraphShow_;
  }
  QWidget& ReportWidget() override;
  const QImage& GraphPicture() const override {
    picGraphShow_->DrawPending();
    return picGraphShown_;
  }

  // ---- IEntryTableShell ----
  DataGrid* ActiveResultsTable() override { return &dtbViewEdit_; }
  void FillActiveResultsTable() override { FillResistanceResultsTable(dtbViewEdit_, life_.Objects()); }
  void RefillResistanceParamsIfVisible() override {
    if (page_->isVisible()) params_.FillParamsTable();
  }

 private:
  void BuildWidgets() {
    page_->setObjectName(QStringLiteral("frmModeResistance"));
    page_->setWindowTitle(QStringLiteral("Resistance"));
    page_->setWhatsThis(QString::number(kHelpContext));
    paramsView_ = Named(new GridView(dtbParams_, page_), "dtbParams");
    paramsView_->SetImageList({QIcon(), EntryHeadingIcon()});
    entryView_ = Named(new GridView(dtbEntryTable_, page_), "dtbEntryTable");
    entryView_->SetImageList({QIcon(), EntryHeadingIcon()});
    taskView_ = Named(new GridView(taskTable_.dtbTaskList, page_), "dtbTaskList");
    taskView_->SetImageList(TaskListImages());
    resultsView_ = Named(new GridView(dtbViewEdit_, page_), "dtbViewEdit");
    auto* graph = Named(new varnel::GraphPicture(page_), "picGraphShow");
    graph->setFrameShape(QFrame::Box);
    graph->setAlignment(Qt::AlignCenter);
    graph->onRightClick = [](QPoint at) { MainWindowInterface().ShowGraphPopupMenu(at.x(), at.y()); };
    picGraphShow_ = graph;
    reportArea_ = std::make_unique<ModeReportArea>(*graph);
    tlbEditResults_ = Named(new QToolBar(page_), "tlbEditResults");
    for (const auto& button : kEditResultsButtons) {
      QAction* action = tlbEditResults_->addAction(QString::fromLatin1(button.first));
      action->setObjectName(QString::fromLatin1(button.first));
      action->setToolTip(QString::fromLatin1(button.second));
      QObject::connect(action, &QAction::triggered, GuardedSlot([] { ShowMessage(ProgramTitle(), "Manual edit of results"); }));
    }
    tlbEditResults_->hide();
    const ViewEditButtons buttons = MakeViewEditButtons(
        *page_, *resultsView_, viewEditLarge_, [this] { return ProjectSpeedCount(life_); },
        [this] { ResizePageComponentHeights(); });
    cmdViewEditSize_ = buttons.size;
    cmdViewEditNext_ = buttons.next;
    cmdViewEditPrevious_ = buttons.previous;
    dtbParams_.LetColumnCount(3);
    const int32_t paramsWidths[] = {1900, 1200, 1700};
    for (int32_t c = 0; c < 3; ++c) dtbParams_.Column(c).LetWidth(paramsWidths[c]);
    dtbParams_.Column(0).LetFitsText(true);
    dtbParams_.LetHeadingsVisible(false);
    dtbParams_.LetRowHeadingsVisible(false);
    dtbEntryTable_.LetHeadingsVisible(false);
    dtbEntryTable_.LetRowHeadingsVisible(false);
    dtbViewEdit_.LetRowHeadingsVisible(false);
    dtbViewEdit_.LetHeadingsHeight(kResultsHeadingsHeight);
    page_->resize(1280, 800);
    page_->onResize = [this] {
      if (life_.CurrentMode() == 0) ResizePageComponentHeights();
    };
  }


  EntryTableDispatcher& Entry() { return shared_ != nullptr ? *shared_ : dispatcher_; }

  void WireParams() {
    paramsEvents_.onClick = [this](DataGrid&, const GridClick& click, bool& cancel) {
      if (click.area == GridArea::Cell && !params_.CellEnterable(click.row, click.column)) cancel = true;
    };
    paramsEvents_.onDoubleClick = paramsEvents_.onClick;
    paramsEvents_.onEndEdit = [this](DataGrid& grid, int32_t, int32_t, bool&) {
      params_.EndEdit(grid.CurCell().EditValue());
    };
    paramsEvents_.onListSelect = [this](DataGrid&, int32_t index, const std::string&, bool&) {
      params_.ListSelection(index);
    };
    paramsEvents_.onEditKeyPress = [this](DataGrid&, int16_t& key) { params_.FilterKey(key); };
    paramsEvents_.onGotFocus = [this](DataGrid&) { page_->setWhatsThis(QString::number(kHelpContext)); };
    paramsEvents_.onCurrentCellChange = [](DataGrid& grid, int32_t row, int32_t column) {
      if (!MovingToEditableCell()) MoveToNextEditableCell(grid, row, column);
    };
    paramsEvents_.onPaste = [this](DataGrid&, bool& cancel) { params_.Paste(cancel); };
    paramsEvents_.onAfterPaste = [this](DataGrid&) { params_.AfterPaste(); };
    paramsEvents_.onCellButtonClick = [this](DataGrid&, int32_t, int32_t) { params_.CellButtonClick(); };
    paramsEvents_.onLostFocus = [](DataGrid& grid) {
      if (grid.CurCell().Editing()) grid.CurCell().EndEdit();
    };
    paramsEvents_.onMouseMove = [this](DataGrid& grid, int16_t, int16_t, float x, float y) {
      const GridHit hit = grid.HitTest(x, y);
      grid.LetToolTipText(params_.ToolTipAt(hit.row, hit.column));
    };
    dtbParams_.AddEvents(&paramsEvents_);
    params_.SetWindow({
        [this](bool on) { blnViewEditModeEnabled = on; },
        [](bool on) { MainWindowInterface().SetEditResultsEnabled(on); },
        [this] { SetViewEditColumns(); },
        [this] { FillResistanceResultsTable(dtbViewEdit_, life_.Objects()); },
        [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); },
        [this](MethodExpertWindow& window) { ShowMethodExpert(window, page_); },
        [this](std::string& path, const std::string& filter, const std::string& title, const std::string& folder) {
          return clsMVFileDialog().ShowOpen(path, page_, filter, title, folder, 0);
        },
        [this] { Rebuild(); },
    });
  }

  // Fonts and colours of the four tables; the parameter and entry tables'
  // cells blank and plain until they are filled again, the results and task
  // tables' cells keep their colours.
  void ApplyThemeToTables() {
    const DataTableTheme& theme = CurrentDataTableTheme();
    const GridFont font{theme.interfaceFontName, theme.interfaceFontSize, false};
    for (DataGrid* grid : {&dtbParams_, &dtbEntryTable_, &dtbViewEdit_, &taskTable_.dtbTaskList}) {
      grid->LetFont(font);
      grid->LetGridLineColor(theme.gridGrey);
    }
    for (DataGrid* grid : {&dtbParams_, &dtbEntryTable_}) {
      grid->LetBackColor(theme.tableBackColor);
      grid->LetOutsideBackColor(theme.tableBackColor);
      for (int32_t r = 0; r < grid->RowCount(); ++r) {
        for (int32_t c = 0; c < std::min<int32_t>(3, grid->ColumnCount()); ++c) {
          DataGridCell cell = grid->Cell(r, c);
          cell.LetText("");
          cell.LetBackColor(theme.tableBackColor);
          cell.LetLocked(true);
          cell.LetForeColor(theme.headingTextColor);
          cell.LetChoiceList("");
          cell.LetFont(font);
          cell.LetEditForeColor(theme.editableTextColor);
          cell.LetEditBackColor(theme.editableBackColor);
        }
      }
    }
    for (DataGrid* grid : {&dtbViewEdit_, &taskTable_.dtbTaskList}) {
      grid->LetHeadingsForeColor(theme.headingTextColor);
      grid->LetHeadingsBackColor(theme.tableBackColor);
      for (int32_t r = 0; r < grid->RowCount(); ++r)
        for (int32_t c = 0; c < grid->ColumnCount(); ++c) grid->Cell(r, c).LetFont(font);
    }
  }

  GraphState& Graphs() { return programGraphs_ != nullptr ? *programGraphs_ : graphState_; }

  ToolTipTables Tips() {
    ToolTipTables tables;
    tables.resistanceParams = &dtbParams_;
    tables.resistanceResults = &dtbViewEdit_;
    tables.activeEntryTable = &dtbEntryTable_;
    return tables;
  }

  void WireResults() {
    viewEdit_.SetGraphState(Graphs());
    viewEdit_.SetWindow({
        [this] { return blnViewEditModeEnabled; },
        [this] {
          params_.SetParamsMethodRows(1);
          params_.SetParamsValueRows(2);
        },
        [this] { enmDisplayType = 0; },
        [this] {
          reportArea_->Hide();
          MainWindowInterface().ShowSingleGraph();
          Graphs().GraphKind[0] = 0;
          ResizeResultsGraph(false, false);
        },
        [this](int32_t row, int32_t column) {
          if (column < 0)
            SetEntryTableToolTip(Tips(), 1);
          else
            SetViewEditToolTip(Tips(), life_, 1, row, column);
        },
    });
    resultsEvents_.onGotFocus = [this](DataGrid&) { page_->setWhatsThis(QString::number(kHelpContext)); };
    dtbViewEdit_.AddEvents(&viewEdit_);
    dtbViewEdit_.AddEvents(&resultsEvents_);
  }

  void WireTasks() {
    taskEvents_.SetWindow({
        [this] { life_.SetProjectChanged(true); },
        [this](float x, float y) {
          const GridScreenMetrics& m = CurrentGridScreenMetrics();
          const QPoint local(PagePixels(static_cast<int32_t>(x), m.twipsPerPixelX),
                             PagePixels(static_cast<int32_t>(y), m.twipsPerPixelY));
          const QPoint at = taskView_->mapToGlobal(local);
          MainWindowInterface().ShowTaskListPopupMenu(at.x(), at.y());
        },
        [this] { page_->setWhatsThis(QString::number(kTaskListHelpContext)); },
    });
    taskTable_.dtbTaskList.AddEvents(&taskEvents_);
  }


  ProjectLifeCycle& life_;
  // The program's graph selections; nullptr: the window's own (graphState_).
  GraphState* programGraphs_;
  DataGrid dtbParams_{"dtbParams", 0, 3};
  DataGrid dtbEntryTable_{"dtbEntryTable", 0, 3};
  DataGrid dtbViewEdit_{"dtbViewEdit", 0, kResistanceResultColumns};
  TaskListTable taskTable_;
  // The main window's dispatcher when there is one, so both mode windows
  // show the same entry kind; else the window's own.
  EntryTableDispatcher* shared_ = MainWindowInterface().EntryDispatcher();
  EntryTableDispatcher dispatcher_;
  DataGridCallbacks entryGuard_;
  EntryTableEvents entryEvents_{Entry()};
  ConditionEntryTable condition_;
  HullEntryTable hull_{dispatcher_};
  MarginEntryTable margin_;
  PropulsorEntryTable propulsor_{dispatcher_};
  ResistanceParamsTable params_;
  DataGridCallbacks paramsEvents_;
  GraphState graphState_;
  ResistanceViewEditTable viewEdit_;
  DataGridCallbacks resultsEvents_;
  ModeTaskTableEvents taskEvents_;
  std::unique_ptr<ModeReportArea> reportArea_;
  QToolBar* tlbEditResults_ = nullptr;
  QImage picGraphHidden_;
  QImage picGraphShown_;
  ModeGraphObjects graphs_{0};
  QPointer<ModePage> page_;
  GridView* paramsView_ = nullptr;
  GridView* entryView_ = nullptr;
  GridView* taskView_ = nullptr;
  GridView* resultsView_ = nullptr;
  varnel::GraphPicture* picGraphShow_ = nullptr;
  QPushButton* cmdViewEditSize_ = nullptr;
  QPushButton* cmdViewEditNext_ = nullptr;
  QPushButton* cmdViewEditPrevious_ = nullptr;
  bool viewEditLarge_ = false;
  int16_t shadowCount_ = 0;
  bool laying_out_ = false;
};

QWidget& frmModeResistance::ReportWidget() { return reportArea_->Control(); }

}  // namespace

std::unique_ptr<IModeResistanceWindow> MakeModeResistanceWindow(ProjectLifeCycle& lifeCycle, GraphState* graphState) {
  return std::make_unique<frmModeResistance>(lifeCycle, graphState);
}

}  // namespace varnel
