#include "ui/frmModePropulsion.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>
#include <QWidget>

#include <cmath>

#include "graphs/GraphState.h"
#include "graphs/qt/QImageGraphSurface.h"
#include "graphs/results/ResultsGraphContext.h"
#include "graphs/results/modGraphs.h"
#include "model/ProjectLifeCycle.h"
#include "model/ProjectSet.h"
#include "model/UserEnteredResults.h"
#include "model/clsMVPropulsion.h"
#include "model/clsMVResistance.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/DataGridEvents.h"
#include "platform/ProgramSettings.h"
#include "platform/modMVDataTable.h"
#include "platform/qt/FileDialogService.h"
#include "platform/qt/GridTableModel.h"
#include "platform/qt/GridView.h"
#include "prediction/modEstimate.h"
#include "prediction/qt/frmMethodExpert.h"
#include "shell/GraphBlend.h"
#include "shell/MainWindowInterface.h"
#include "shell/ProgramIcons.h"
#include "shell/TaskListTable.h"
#include "shell/ThemeShadows.h"
#include "shell/modMVInterfaceTheme.h"
#include "ui/MainWindowEntryShell.h"
#include "ui/ModeReportArea.h"
#include "ui/ModeGraphObjects.h"
#include "ui/ModeWindowWidgets.h"
#include "ui/ModeTaskTable.h"
#include "ui/entry/EntryTableShell.h"
#include "ui/entry/ModePageLayout.h"
#include "ui/entry/ModeTableGuards.h"
#include "ui/entry/PropulsionParamsTable.h"
#include "ui/entry/PropulsionResultsEditing.h"
#include "ui/entry/modEntryDataAppendage.h"
#include "ui/entry/modEntryDataCommon.h"
#include "ui/entry/modEntryDataCondition.h"
#include "ui/entry/modEntryDataEnvironment.h"
#include "ui/entry/modEntryDataHull.h"
#include "ui/entry/modEntryDataMargin.h"
#include "ui/entry/modEntryDataPropulsor.h"
#include "ui/entry/PropulsorTableLinks.h"
#include "ui/entry/modModePropulsion.h"
#include "ui/entry/modModeResistance.h"
#include "viewer/library/Pellora.h"

namespace varnel {
namespace {

constexpr int32_t kHelpContext = 1115;
constexpr int32_t kMode = 1;
constexpr int16_t kSingleGraphX = 0;  // speed
constexpr int16_t kSingleGraphY = 9;  // brake power per propeller

// The entry toolbar's buttons and the edit-results toolbar's keys and tips;
// the window handles none of their events.
const char* const kEntryButtons[] = {"Condition", "Hull", "Appendage", "Environment", "Misc", "Propulsor",
                                     "Show coefs", "Units", "Help", "Show sizing", "Done", "Holder"};
struct ToolDesign {
  const char* key;
  const char* toolTip;
};
const ToolDesign kEditResultsButtons[] = {
    {"SolveFor", "Select data to solve for"}, {"Fill", "Fill selected column"}, {"Zero", "Zero selected column"}};

class frmModePropulsion final : public IModePropulsionWindow,
                                public MainWindowEntryShell,
                                public IPropulsionWindowLink {
 public:
  frmModePropulsion(ProjectLifeCycle& life, GraphState* sharedState)
      : life_(life), state_(sharedState != nullptr ? *sharedState : ownState_), dispatcher_(life, *this),
        condition_(dispatcher_), hull_(dispatcher_), appendage_(dispatcher_), environment_(dispatcher_),
        margin_(dispatcher_), params_(dtbParams_, life, *this), editing_(dtbViewEdit_, life, *this),
        paramsPaste_([this] { params_.RefreshParamsRows(); }), taskEvents_(taskTable_),
        page_(new ModePage) {
    // A window an error stops half-made leaves nothing behind: its grids
    // would be laid out and painted over tables that are gone.
    try {
      Make();
    } catch (...) {
      Release();
      throw;
    }
  }

  ~frmModePropulsion() override { Release(); }
  frmModePropulsion(const frmModePropulsion&) = delete;
  frmModePropulsion& operator=(const frmModePropulsion&) = delete;

 private:
  void Make() {
    dispatcher_.SetEntryModule(kEntryCondition, &condition_);
    dispatcher_.SetEntryModule(kEntryHull, &hull_);
    dispatcher_.SetEntryModule(kEntryAppendage, &appendage_);
    dispatcher_.SetEntryModule(kEntryEnvironment, &environment_);
    dispatcher_.SetEntryModule(kEntryMargin, &margin_);
    dispatcher_.SetEntryModule(kEntryPropulsor, &propulsor_);
    // The propulsor table re-lays this window's results out after a change of type.
    SetPropulsionWindowLink(this);
    BuildWidgets();
    WireEntryTable();
    WireParams();
    WireResults();
    WireTaskList();
    Load();
  }

  void Release() {
    if (PropulsionWindowLink() == this) SetPropulsionWindowLink(nullptr);
    if (page_ != nullptr && picGraphShow_ != nullptr) picGraphShow_->DrawWhenPainted({});
    dtbEntryTable_.RemoveEvents(&entryGuard_);
    dtbEntryTable_.RemoveEvents(&entryEvents_);
    dtbParams_.RemoveEvents(&paramsEvents_);
    dtbViewEdit_.RemoveEvents(&resultsEvents_);
    taskTable_.dtbTaskList.RemoveEvents(&taskEvents_);
    reportArea_.reset();
    if (page_ != nullptr && page_->parent() == nullptr) delete page_.data();
  }

 public:
  // ---- IPropulsionWindowLink ----
  bool PropulsionWindowExists() override { return true; }
  void FillParamsTable() override { params_.FillParamsTable(); }
  void SetupResultsTable() override {
    if (!life_.HasProject()) return;
    SetupPropulsionResultsTable(dtbViewEdit_, life_.Objects());
    FillPropulsionResultsTable(dtbViewEdit_, life_.Objects());
    SetViewEditColumns();
  }

  // ---- IModeWindow ----
  const char* Name() const override { return "frmModePropulsion"; }
  QWidget& Widget() override { return *page_; }
  TaskListTable& TaskTable() override { return taskTable_; }

  // RebuildModePropulsion.
  void Rebuild() override {
    if (!life_.HasProject()) return;
    params_.FillParamsTable();
    Entry().FillDataEntryTables(dtbEntryTable_, Entry().EntryDataType());
    SetupPropulsionResultsTable(dtbViewEdit_, life_.Objects());
    FillPropulsionResultsTable(dtbViewEdit_, life_.Objects());
    if (life_.Objects().resistance->HullDragEnabled() == 1) MainWindowInterface().SetSensitivityEnabled(false, false);
    const bool defined = EnteredResultsOf(life_.Objects()).AnyPropulsion();
    blnViewEditModeEnabled = defined;
    MainWindowInterface().SetEditResultsEnabled(defined);
    SetViewEditColumns();
    const int32_t design = life_.Objects().speedPerformance->DesignSpeedIndex();
    if (design >= 0 && design < dtbViewEdit_.RowCount()) dtbViewEdit_.CurCell().LetRow(design);
    ResizePageComponentHeights();
  }

  void ResizeResultsGraph(bool wipe, bool errorHidden) override {
    if (enmDisplayType == 1) {
      reportArea_->Show();
      return;
    }
    if (enmDisplayType != 0) return;
    MainWindowInterface().SetSaveGraphEnabled(true);
    MainWindowInterface().SetCustomGraphOptionsButtonEnabled();
    reportArea_->Hide();
    MainWindowInterface().SetSaveReportEnabled(false);
    const int32_t kind = state_.GraphKind[kMode];
    if (!wipe && !picGraphShow_->isVisible()) {
      MainWindowInterface().SetTransitionColor(CurrentDataTableTheme().headingBackColor);
      if (kind != 0 && kind != 1) return;
      const GraphSelection selection =
          kind == 0 ? state_.SingleGraphSelection[kMode] : state_.MultipleGraphSelection[kMode];
      picGraphShow_->DrawWhenPainted([this, selection, errorHidden] {
        const QSize size = picGraphShow_->contentsRect().size();
        if (enmDisplayType != 0 || !life_.HasProject() || size.width() < 2 || size.height() < 2) return;
        shown_ = DrawGraph(size, selection.XCode, selection.YCode, errorHidden);
        ShowPicture();
      });
      return;
    }
    const QSize size = picGraphShow_->contentsRect().size();
    hidden_ = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    MainWindowInterface().SetTransitionColor(CurrentDataTableTheme().headingBackColor);
    hidden_.fill(Qt::white);
    if (kind != 0 && kind != 1) return;
    if (!life_.HasProject() || size.width() < 2 || size.height() < 2) return;
    const GraphSelection& selection =
        kind == 0 ? state_.SingleGraphSelection[kMode] : state_.MultipleGraphSelection[kMode];
    // A wipe starts from the picture shown, so one put off is drawn first.
    if (wipe) picGraphShow_->DrawPending();
    picGraphShow_->DrawWhenPainted({});  // drawn now: what was put off is superseded
    QImage drawn = DrawGraph(size, selection.XCode, selection.YCode, errorHidden);
    if (!wipe) {
      shown_ = drawn;
      ShowPicture();
    } else {
      hidden_ = drawn;
      if (shown_.size() != size) {
        shown_ = QImage(size, QImage::Format_RGB32);
        shown_.fill(ToQColor(CurrentDataTableTheme().headingBackColor));
      }
      AnimateGraphBlend(shown_, hidden_, true, [this] { ShowPicture(); });
      ShowPicture();
    }
  }

  // RefreshPropulsionTheme.
  void RefreshTheme() override {
    page_->setStyleSheet(QStringLiteral("#frmModePropulsion { background-color: %1; }")
                             .arg(ToQColor(InterfaceTheme().windowBackColor).name()));
    SetViewEditAppearance();
    ApplyThemeToTables();
    SetViewEditColumns();
    if (life_.HasProject()) {
      params_.FillParamsTable();
      Entry().FillDataEntryTables(dtbEntryTable_, Entry().EntryDataType());
    }
    paramsView_->SetImageList({QIcon(), EntryHeadingIcon()});
    entryView_->SetImageList({QIcon(), EntryHeadingIcon()});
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
        LayOutModePage(Panels(), taskTable_, kPropulsionParamsRowCount, speeds, viewEditLarge_);
    if (layout.placed) {
      SetPerformanceSummaryTableSpacing(dtbViewEdit_);
      ResizeResultsGraph(false, true);
    }
    laying_out_ = false;
    if (layout.placed) RedrawSimpleShadows();
  }

  // SetPropulsionViewEditColumns.
  void SetViewEditColumns() override {
    SetViewEditAppearance();
    editing_.SetPropulsionViewEditColumns(blnViewEditModeEnabled);
  }

  // SetPropulsionEndEditAndLostFocus: entry, parameters, results, in this order.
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
    SetCurrentThemeIndex(ReadThemeIndexSetting(static_cast<int16_t>(CurrentThemeIndex())));
    MainWindowInterface().ShowGraphKind(state_.GraphKind[kMode] != 0 ? 1 : 0);
    graphs_.Activate(life_, state_);
    enmDisplayType = 0;
    ResizeResultsGraph(false, false);
    life_.RefreshCalculateImage();
  }

  // ---- IModePropulsionWindow ----
  DataGrid& ParamsGrid() override { return dtbParams_; }
  DataGrid& EntryGrid() override { return dtbEntryTable_; }
  DataGrid& ResultsGrid() override { return dtbViewEdit_; }
  PropulsionParamsTable& Params() override { return params_; }
  PropulsionResultsEditing& ResultsEditing() override { return editing_; }
  GraphState& Graphs() override { return state_; }
  Pellora& ReportViewer() override { return reportArea_->Control(); }
  IReportControl* MyReports() override { return &reportArea_->Reports(); }
  const QImage& ShownGraphImage() const override {
    picGraphShow_->DrawPending();
    return shown_;
  }
  QLabel* ShownGraph() override {
    picGraphShow_->DrawPending();
    return picGraphShow_;
  }
  DataGrid* ResultsTable() override { return &dtbViewEdit_; }
  DataGrid* ParamsTable() override { return &dtbParams_; }
  DataGrid* EntryTable() override { return &dtbEntryTable_; }
  void RefillParams() override { params_.FillParamsTable(); }

  void RedrawSimpleShadows() override {
    RemoveSimpleShadows(*page_, intShadowCount_);
    for (QWidget* control : std::initializer_list<QWidget*>{paramsView_, entryView_, taskView_, picGraphShow_,
                                                           resultsView_})
      CreateSimpleShadows(*page_, *control, intShadowCount_, kThemeShadowOffset);
    for (QWidget* control : std::initializer_list<QWidget*>{paramsView_, entryView_, taskView_, picGraphShow_,
                                                           resultsView_, cmdViewEditSize_, cmdViewEditNext_,
                                                           cmdViewEditPrevious_})
      control->raise();
  }

  // ---- IEntryTableShell ----
  DataGrid* ActiveResultsTable() override { return &dtbViewEdit_; }
  void FillActiveResultsTable() override { FillPropulsionResultsTable(dtbViewEdit_, life_.Objects()); }
  void RefillResistanceParamsIfVisible() override {}

 private:
  void BuildWidgets() {
    page_->setObjectName(QStringLiteral("frmModePropulsion"));
    page_->setWindowTitle(QStringLiteral("Propulsion"));
    paramsView_ = Named(new GridView(dtbParams_, page_), "dtbParams");
    entryView_ = Named(new GridView(dtbEntryTable_, page_), "dtbEntryTable");
    taskView_ = Named(new GridView(taskTable_.dtbTaskList, page_), "dtbTaskList");
    taskView_->SetImageList(TaskListImages());
    resultsView_ = Named(new GridView(dtbViewEdit_, page_), "dtbViewEdit");
    auto* graph = Named(new GraphPicture(page_), "picGraphShow");
    graph->setFrameShape(QFrame::Box);
    graph->setAlignment(Qt::AlignCenter);
    graph->onRightClick = [](QPoint at) { MainWindowInterface().ShowGraphPopupMenu(at.x(), at.y()); };
    picGraphShow_ = graph;
    reportArea_ = std::make_unique<ModeReportArea>(*graph);
    const ViewEditButtons buttons = MakeViewEditButtons(
        *page_, *resultsView_, viewEditLarge_, [this] { return ProjectSpeedCount(life_); },
        [this] { ResizePageComponentHeights(); });
    cmdViewEditSize_ = buttons.size;
    cmdViewEditNext_ = buttons.next;
    cmdViewEditPrevious_ = buttons.previous;
    auto* entryBar = Named(new QToolBar(page_), "tlbEntryToolbar");
    for (const char* key : kEntryButtons) Named(entryBar->addAction(QString::fromLatin1(key)), key);
    entryBar->hide();
    auto* editBar = Named(new QToolBar(page_), "tlbEditResults");
    for (const ToolDesign& design : kEditResultsButtons) {
      QAction* action = Named(editBar->addAction(QString::fromLatin1(design.key)), design.key);
      action->setToolTip(QString::fromLatin1(design.toolTip));
    }
    editBar->hide();
    auto* note = Named(new QLineEdit(QStringLiteral("Change in PEtotal alters resistance"), page_), "txtNote");
    note->hide();
    dtbParams_.LetColumnCount(3);
    const int32_t paramsWidths[] = {1900, 1200, 1700};
    for (int32_t c = 0; c < 3; ++c) dtbParams_.Column(c).LetWidth(paramsWidths[c]);
    dtbParams_.Column(0).LetFitsText(true);
    dtbParams_.LetHeadingsVisible(false);
    dtbParams_.LetRowHeadingsVisible(false);
    dtbEntryTable_.LetHeadingsVisible(false);
    dtbEntryTable_.LetRowHeadingsVisible(false);
    dtbViewEdit_.LetRowHeadingsVisible(false);
    dtbViewEdit_.LetHeadingsHeight(900);
    page_->resize(1280, 800);
    page_->onResize = [this] {
      if (life_.CurrentMode() == kMode) ResizePageComponentHeights();
    };
  }

  // What the window does when it is made (its Load).
  void Load() {
    state_.SingleGraphSelection[kMode].XCode = kSingleGraphX;
    state_.SingleGraphSelection[kMode].YCode = kSingleGraphY;
    state_.MultipleGraphSelection[kMode] = GraphSelection{0, kSingleGraphX, kSingleGraphY};
    enmDisplayType = 0;
    state_.GraphKind[kMode] = 0;
    state_.SetCustomGraphType(kMode, 0, -1);  // the Single graph's line and markers
    enmReportType = 0;
    dtbViewEdit_.LetColumnCount(kPropulsionResultColumns);
    for (int32_t c = 0; c < kPropulsionResultColumns; ++c) dtbViewEdit_.Column(c).LetEditState(kEditStateReadOnly);
    RefreshTheme();
    Rebuild();
    SetHelpContext(kHelpContext);
  }

  void SetHelpContext(int32_t id) { page_->setWhatsThis(QString::number(id)); }

  void SetViewEditAppearance() {
    const DataTableTheme& theme = CurrentDataTableTheme();
    dtbViewEdit_.LetBackColor(theme.lockedBackColor);
    dtbViewEdit_.LetOutsideBackColor(theme.lockedBackColor);
    dtbViewEdit_.LetEditBackColor(theme.editableBackColor);
    dtbViewEdit_.LetEditForeColor(theme.editableTextColor);
    dtbViewEdit_.LetForeColor(theme.lockedTextColor);
  }

  void ApplyThemeToTables() {
    for (DataGrid* grid : {&dtbParams_, &dtbEntryTable_, &dtbViewEdit_, &taskTable_.dtbTaskList})
      SetDataTableAppearance(*grid);
    const DataTableTheme& theme = CurrentDataTableTheme();
    for (DataGrid* grid : {&dtbViewEdit_, &taskTable_.dtbTaskList}) {
      grid->LetHeadingsForeColor(theme.headingTextColor);
      grid->LetHeadingsBackColor(theme.tableBackColor);
    }
    SetViewEditAppearance();
  }

  QImage DrawGraph(QSize size, int16_t x, int16_t y, bool errorHidden) {
    const GridScreenMetrics& metrics = CurrentGridScreenMetrics();
    QImageGraphSurface surface(size.width() * metrics.twipsPerPixelX, size.height() * metrics.twipsPerPixelY,
                               metrics.twipsPerPixelX);
    GridHeadingSource headings(dtbViewEdit_);
    ResultsGraphContext context{.objects = life_.Objects(), .state = state_,
                                .graph = graphs_.InUse(life_, state_), .mode = kMode, .headings = &headings};
    PlotPropulsionResultsGraph(context, surface, x, y, false, errorHidden);
    return surface.Image().copy();
  }

  void ShowPicture() { picGraphShow_->setPixmap(QPixmap::fromImage(shown_)); }

  // ---- The tables' notifications ----
  EntryTableDispatcher& Entry() { return shared_ != nullptr ? *shared_ : dispatcher_; }

  void WireEntryTable() {
    RefuseLockedClicks(entryGuard_);
    dtbEntryTable_.AddEvents(&entryGuard_);
    dtbEntryTable_.AddEvents(&entryEvents_);
  }

  void WireParams() {
    RefuseLockedClicks(paramsEvents_);
    paramsEvents_.onEndEdit = [this](DataGrid& grid, int32_t, int32_t, bool&) {
      params_.EndEdit(grid.CurCell().EditValue());
    };
    paramsEvents_.onListSelect = [this](DataGrid&, int32_t index, const std::string&, bool& cancel) {
      params_.ListSelection(index, cancel);
    };
    paramsEvents_.onCellButtonClick = [this](DataGrid&, int32_t, int32_t) { params_.CellButton(); };
    paramsEvents_.onEditKeyPress = [this](DataGrid&, int16_t& key) { params_.FilterKey(key); };
    paramsEvents_.onGotFocus = [this](DataGrid&) { SetHelpContext(kHelpContext); };
    paramsEvents_.onLostFocus = [](DataGrid& grid) {
      if (grid.CurCell().Editing()) grid.CurCell().EndEdit();
    };
    paramsEvents_.onCurrentCellChange = [](DataGrid& grid, int32_t row, int32_t column) {
      if (!MovingToEditableCell()) MoveToNextEditableCell(grid, row, column);
    };
    paramsEvents_.onPaste = [this](DataGrid& grid, bool& cancel) { paramsPaste_.Paste(grid, cancel); };
    paramsEvents_.onAfterPaste = [this](DataGrid& grid) { paramsPaste_.AfterPaste(grid); };
    paramsEvents_.onMouseMove = [this](DataGrid& grid, int16_t, int16_t, float x, float y) {
      const GridHit hit = grid.HitTest(x, y);
      grid.LetToolTipText(hit.area == GridArea::Cell ? params_.ToolTipAt(hit.row, hit.column) : std::string());
    };
    dtbParams_.AddEvents(&paramsEvents_);
    params_.SetWindow({
        [this](bool on) { blnViewEditModeEnabled = on; },
        [](bool on) { MainWindowInterface().SetEditResultsEnabled(on); },
        [this] { SetViewEditColumns(); },
        [this] { SetupPropulsionResultsTable(dtbViewEdit_, life_.Objects()); },
        [this](MethodExpertWindow& window) { ShowMethodExpert(window, page_); },
        [this](const std::string& title, const std::string& description, const std::string& pattern,
               const std::string& folder) {
          FileDialogRequest request;
          request.kind = FileDialogKind::Open;
          request.owner = page_;
          request.title = title;
          request.filters = {{description, pattern}};
          request.initialDirectory = folder;
          const FileDialogAnswer answer = FileDialogService().ShowFileDialog(request);
          return answer.accepted ? answer.path : std::string();
        },
    });
  }

  void WireResults() {
    editing_.SetRewriteMethodRow([this] { params_.SetParamsValueRows(PropulsionParamsTable::kRowMethod); });
    editing_.SetPumpEvents([] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    resultsEvents_.onEndEdit = [this](DataGrid& grid, int32_t, int32_t, bool&) {
      editing_.EndEdit(grid.CurCell().EditValue());
    };
    resultsEvents_.onPaste = [this](DataGrid&, bool& cancel) { editing_.Paste(cancel); };
    resultsEvents_.onKeyPress = [this](DataGrid&, int16_t& key) { editing_.FilterKey(key); };
    resultsEvents_.onEditKeyPress = resultsEvents_.onKeyPress;
    resultsEvents_.onGotFocus = [this](DataGrid&) { SetHelpContext(kHelpContext); };
    resultsEvents_.onLostFocus = [](DataGrid& grid) {
      if (grid.CurCell().Editing()) grid.CurCell().EndEdit();
    };
    resultsEvents_.onClick = [this](DataGrid&, const GridClick& click, bool&) { HeadingClick(click); };
    resultsEvents_.onMouseMove = [this](DataGrid&, int16_t, int16_t, float x, float y) {
      editing_.ShowHeadingToolTip(x, y);
    };
    dtbViewEdit_.AddEvents(&resultsEvents_);
  }

  // A click on a results heading plots that column in the Single graph.
  void HeadingClick(const GridClick& click) {
    enmDisplayType = 0;
    if (click.area != GridArea::ColumnHeading || click.column < 0) return;
    reportArea_->Hide();
    GraphSelection& selection = state_.SingleGraphSelection[kMode];
    if (click.column > 2) selection.YCode = static_cast<int16_t>(click.column);
    else selection.XCode = static_cast<int16_t>(click.column);
    MainWindowInterface().ShowSingleGraph();
    const QSize size = picGraphShow_->contentsRect().size();
    if (!life_.HasProject() || size.width() < 2 || size.height() < 2) return;
    picGraphShow_->DrawWhenPainted({});
    shown_ = DrawGraph(size, selection.XCode, selection.YCode, false);
    ShowPicture();
  }

  void WireTaskList() {
    taskEvents_.SetWindow({
        [this] { life_.SetProjectChanged(true); },
        [this](float x, float y) {
          const GridScreenMetrics& m = CurrentGridScreenMetrics();
          const QPoint at = taskView_->mapToGlobal(QPoint(PagePixels(static_cast<int32_t>(x), m.twipsPerPixelX),
                                                          PagePixels(static_cast<int32_t>(y), m.twipsPerPixelY)));
          MainWindowInterface().ShowTaskListPopupMenu(at.x(), at.y());
        },
        [this] { SetHelpContext(kTaskListHelpContext); },
        true,
    });
    taskTable_.dtbTaskList.AddEvents(&taskEvents_);
  }

  ProjectLifeCycle& life_;
  GraphState ownState_;
  GraphState& state_;
  ModeGraphObjects graphs_{kMode};
  DataGrid dtbParams_{"dtbParams", 0, 3};
  DataGrid dtbEntryTable_{"dtbEntryTable", 0, 3};
  DataGrid dtbViewEdit_{"dtbViewEdit", 0, kPropulsionResultColumns};
  TaskListTable taskTable_;
  // The main window's dispatcher when there is one, so both mode windows
  // show the same entry kind; else the window's own.
  EntryTableDispatcher* shared_ = MainWindowInterface().EntryDispatcher();
  EntryTableDispatcher dispatcher_;
  EntryTableEvents entryEvents_{Entry()};
  DataGridCallbacks entryGuard_;
  ConditionEntryTable condition_;
  HullEntryTable hull_;
  AppendageEntryTable appendage_;
  EnvironmentEntryTable environment_;
  MarginEntryTable margin_;
  PropulsorEntryTable propulsor_{dispatcher_};
  PropulsionParamsTable params_;
  PropulsionResultsEditing editing_;
  OneFieldPasteFilter paramsPaste_;
  DataGridCallbacks paramsEvents_;
  DataGridCallbacks resultsEvents_;
  ModeTaskTableEvents taskEvents_;
  QPointer<ModePage> page_;
  GridView* paramsView_ = nullptr;
  GridView* entryView_ = nullptr;
  GridView* taskView_ = nullptr;
  GridView* resultsView_ = nullptr;
  GraphPicture* picGraphShow_ = nullptr;
  std::unique_ptr<ModeReportArea> reportArea_;
  QImage shown_;
  QImage hidden_;
  QPushButton* cmdViewEditSize_ = nullptr;
  QPushButton* cmdViewEditNext_ = nullptr;
  QPushButton* cmdViewEditPrevious_ = nullptr;
  int16_t intShadowCount_ = 0;
  bool viewEditLarge_ = false;
  bool laying_out_ = false;
};

}  // namespace

std::unique_ptr<IModePropulsionWindow> MakeModePropulsionWindow(ProjectLifeCycle& lifeCycle, GraphState* graphState) {
  return std::make_unique<frmModePropulsion>(lifeCycle, graphState);
}

}  // namespace varnel
