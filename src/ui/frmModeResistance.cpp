#include "ui/frmModeResistance.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QWidget>

#include <cmath>
#include <functional>

#include "graphs/GraphState.h"
#include "graphs/clsMVCoordinateGraph.h"
#include "graphs/qt/QImageGraphSurface.h"
#include "graphs/results/ResultsGraphContext.h"
#include "graphs/results/modGraphs.h"
#include "model/ProjectLifeCycle.h"
#include "prediction/modEstimate.h"
#include "model/ProjectSet.h"
#include "model/clsMVResistance.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/DataGridEvents.h"
#include "platform/ProgramSettings.h"
#include "platform/modMVDataTable.h"
#include "platform/qt/GridTableModel.h"
#include "platform/qt/GridView.h"
#include "shell/ProgramIcons.h"
#include "shell/TaskListTable.h"
#include "shell/modMVInterfaceTheme.h"
#include "shell/MainWindowInterface.h"
#include "ui/ModeWindowWidgets.h"
#include "ui/entry/EntryTableShell.h"
#include "ui/entry/ModePageLayout.h"
#include "ui/entry/NeedCalculate.h"
#include "ui/entry/ResistanceParamsTable.h"
#include "ui/entry/modEntryDataCommon.h"
#include "ui/entry/modEntryDataCondition.h"
#include "ui/entry/modEntryDataHull.h"
#include "ui/entry/modEntryDataMargin.h"
#include "ui/entry/modEntryDataPropulsor.h"
#include "ui/entry/modModeResistance.h"

namespace varnel {
namespace {

constexpr int32_t kHelpContext = 1116;
constexpr int32_t kSingleGraphX = 0;   // speed
constexpr int32_t kSingleGraphY = 21;  // total resistance

class frmModeResistance final : public IModeResistanceWindow, public IEntryTableShell {
 public:
  explicit frmModeResistance(ProjectLifeCycle& life)
      : life_(life), dispatcher_(life, *this), condition_(dispatcher_), margin_(dispatcher_),
        params_(dtbParams_, life, *this), page_(new ModePage) {
    dispatcher_.SetEntryModule(kEntryCondition, &condition_);
    dispatcher_.SetEntryModule(kEntryHull, &hull_);
    dispatcher_.SetEntryModule(kEntryMargin, &margin_);
    dispatcher_.SetEntryModule(kEntryPropulsor, &propulsor_);
    dtbEntryTable_.AddEvents(&entryEvents_);
    BuildWidgets();
    WireParams();
    graphState_.ResetForNewProject(0);
    enmDisplayType = 0;
    enmReportType = 0;
    dtbViewEdit_.LetColumnCount(kResistanceResultColumns);
    for (int32_t c = 0; c < kResistanceResultColumns; ++c) dtbViewEdit_.Column(c).LetEditState(0);
    RefreshTheme();
  }

  ~frmModeResistance() override {
    dtbEntryTable_.RemoveEvents(&entryEvents_);
    dtbParams_.RemoveEvents(&paramsEvents_);
    if (page_ != nullptr && page_->parent() == nullptr) delete page_.data();
  }
  frmModeResistance(const frmModeResistance&) = delete;
  frmModeResistance& operator=(const frmModeResistance&) = delete;

  // ---- IModeWindow ----
  const char* Name() const override { return "frmModeResistance"; }
  QWidget& Widget() override { return *page_; }
  TaskListTable& TaskTable() override { return taskTable_; }

  void Rebuild() override {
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
    const bool entered = r.HullDragTechnique() == 3 || r.AppendageDragEnabled() == 3 ||
                         r.WindDragEnabled() == 3 || r.SeasDragEnabled() == 3 ||
                         r.ChannelDragEnabled() == 3 || r.MarginDragEnabled() == 3;
    blnViewEditModeEnabled = entered;
    MainWindowInterface().SetEditResultsEnabled(entered);
    const int32_t design = life_.Objects().speedPerformance->DesignSpeedIndex();
    if (design >= 0 && design < dtbViewEdit_.RowCount()) dtbViewEdit_.CurCell().LetRow(design);
    ResizePageComponentHeights();
  }

  void ResizeResultsGraph(bool /*animate*/, bool quiet) override {
    if (enmDisplayType != 0 || !life_.HasProject()) return;
    const GridScreenMetrics& metrics = CurrentGridScreenMetrics();
    const QSize size = picGraphShow_->size();
    if (size.width() < 2 || size.height() < 2) return;
    QImageGraphSurface surface(size.width() * metrics.twipsPerPixelX, size.height() * metrics.twipsPerPixelY,
                               metrics.twipsPerPixelX);
    GridHeadingSource headings(dtbViewEdit_);
    ResultsGraphContext context{.objects = life_.Objects(), .state = graphState_, .graph = graph_, .mode = 0,
                                .headings = &headings};
    PlotResistanceResultsGraph(context, surface, kSingleGraphX, kSingleGraphY, false, quiet);
    picGraphShow_->setPixmap(QPixmap::fromImage(surface.Image()));
  }

  void RefreshTheme() override {
    const InterfaceThemeState& theme = InterfaceTheme();
    page_->setStyleSheet(QStringLiteral("#frmModeResistance { background-color: %1; }")
                             .arg(ToQColor(theme.windowBackColor).name()));
    for (DataGrid* grid : {&dtbParams_, &dtbEntryTable_, &taskTable_.dtbTaskList, &dtbViewEdit_})
      SetDataTableAppearance(*grid);
    const DataTableTheme& colours = CurrentDataTableTheme();
    dtbViewEdit_.LetEditBackColor(colours.editableBackColor);
    dtbViewEdit_.LetEditForeColor(colours.editableTextColor);
    dtbViewEdit_.LetHeadingsForeColor(colours.headingTextColor);
    dtbViewEdit_.LetHeadingsBackColor(colours.tableBackColor);
    if (life_.HasProject()) {
      params_.FillParamsTable();
      Entry().FillDataEntryTables(dtbEntryTable_, Entry().EntryDataType());
    }
  }

  void ResizePageComponentHeights() override {
    if (laying_out_) return;  // nested layouts are turned away
    laying_out_ = true;
    const GridScreenMetrics& m = CurrentGridScreenMetrics();
    ModePageInput input;
    input.innerWidth = static_cast<int32_t>(std::lround(page_->width() * m.twipsPerPixelX));
    input.innerHeight = static_cast<int32_t>(std::lround(page_->height() * m.twipsPerPixelY));
    input.paramsRowHeight = dtbParams_.DefaultRowHeight();
    input.resultsRowHeight = dtbViewEdit_.DefaultRowHeight();
    input.resultsHeadingsHeight = dtbViewEdit_.HeadingsHeight();
    input.minimized = page_->isMinimized();
    const int32_t speeds = life_.HasProject() ? dtbViewEdit_.RowCount() : 0;
    const int32_t wanted = viewEditLarge_ ? std::min<int32_t>(3, speeds) : 1;
    input.resultsRowsShown = ResultsRowsThatFit(input, wanted, m);
    const ModePageLayout layout = ComputeModePageLayout(input, m);
    if (layout.placed) {
      PlaceGridView(*paramsView_, layout.params);
      PlaceGridView(*taskView_, layout.taskList);
      PlaceGridView(*entryView_, layout.entry);
      PlaceWidget(*picGraphShow_, layout.graph);
      PlaceGridView(*resultsView_, layout.results);
      const int x = PagePixels(layout.results.Right(), m.twipsPerPixelX);
      const int y = PagePixels(layout.results.top, m.twipsPerPixelY);
      cmdViewEditSize_->setGeometry(x - 24, y - 24, 24, 22);
      cmdViewEditNext_->setGeometry(x - 24 - 64, y - 24, 62, 22);
      cmdViewEditPrevious_->setGeometry(x - 24 - 128, y - 24, 62, 22);
      SetPerformanceSummaryTableSpacing(dtbViewEdit_);
      ResizeResultsGraph(false, true);
    }
    cmdViewEditSize_->setText(viewEditLarge_ && speeds > 1 ? QStringLiteral("-") : QStringLiteral("+"));
    laying_out_ = false;
  }

  void SetViewEditColumns() override {
    for (int32_t c = 0; c < dtbViewEdit_.ColumnCount(); ++c) dtbViewEdit_.Column(c).LetEditState(0);
  }

  void SetEndEditAndLostFocus() override {
    Entry().ProcessEntryTableLostFocus(dtbEntryTable_);
    if (dtbParams_.CurCell().Editing()) dtbParams_.CurCell().EndEdit();
    if (dtbViewEdit_.CurCell().Editing()) dtbViewEdit_.CurCell().EndEdit();
  }

  void FillDataEntryTables(int32_t entryKind) override {
    Entry().FillDataEntryTables(dtbEntryTable_, entryKind);
    MainWindowInterface().SetEntryDataType(entryKind);
  }

  void Activated() override {
    SetCurrentThemeIndex(ReadThemeIndexSetting(static_cast<int16_t>(CurrentThemeIndex())));
    enmDisplayType = 0;
    ResizeResultsGraph(false, false);
    life_.RefreshCalculateImage();
  }

  DataGrid* ResultsTable() override { return &dtbViewEdit_; }
  DataGrid* ParamsTable() override { return &dtbParams_; }
  DataGrid* EntryTable() override { return &dtbEntryTable_; }
  void RefillParams() override { params_.FillParamsTable(); }
  QLabel* ShownGraph() override { return picGraphShow_; }

  // ---- IModeResistanceWindow ----
  DataGrid& ParamsGrid() override { return dtbParams_; }
  DataGrid& EntryGrid() override { return dtbEntryTable_; }
  DataGrid& ResultsGrid() override { return dtbViewEdit_; }
  ResistanceParamsTable& Params() override { return params_; }

  bool CalculateResistance() override {
    SetEndEditAndLostFocus();
    life_.ClearAllErrorStacks();
    const bool success = RunResistancePrediction(life_.Open()) != 0;
    Rebuild();
    FillResistanceResultsTable(dtbViewEdit_, life_.Objects());
    enmDisplayType = 0;
    ResizeResultsGraph(true, false);
    const int32_t technique = life_.Objects().resistance->HullDragTechnique();
    const bool sensitivity = technique == 0 || technique == 1;
    MainWindowInterface().SetSensitivityEnabled(sensitivity, sensitivity);
    SetNeedCalculate(life_, *this, false, true);
    return success;
  }

  // ---- IEntryTableShell ----
  void SetEditCaption(const std::string& caption) override { MainWindowInterface().SetEditCaption(caption); }
  void PressEditButton(int32_t kind) override { MainWindowInterface().PressEditButton(kind); }
  void EnableShowAsCoefs() override { MainWindowInterface().SetShowAsCoefsButton(ShowAsCoefs(), true); }
  void SetCalculateImage(const std::string& key) override { MainWindowInterface().SetCalculateImage(key); }
  void EnableSensitivityButton(bool enabled) override {
    sensitivityButton_ = enabled;
    MainWindowInterface().SetSensitivityEnabled(sensitivityButton_, sensitivityMenu_);
  }
  void EnableSensitivityMenuItem(bool enabled) override {
    sensitivityMenu_ = enabled;
    MainWindowInterface().SetSensitivityEnabled(sensitivityButton_, sensitivityMenu_);
  }
  DataGrid* ActiveResultsTable() override { return &dtbViewEdit_; }
  void FillActiveResultsTable() override { FillResistanceResultsTable(dtbViewEdit_, life_.Objects()); }
  void RefillResistanceParamsIfVisible() override {
    if (page_->isVisible()) params_.FillParamsTable();
  }

 private:
  template <typename W>
  static W* Named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
  }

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
    auto* graph = Named(new GraphPicture(page_), "picGraphShow");
    graph->setFrameShape(QFrame::Box);
    graph->setAlignment(Qt::AlignCenter);
    graph->onRightClick = [](QPoint at) { MainWindowInterface().ShowGraphPopupMenu(at.x(), at.y()); };
    picGraphShow_ = graph;
    cmdViewEditSize_ = Named(new QPushButton(QStringLiteral("+"), page_), "cmdViewEditSize");
    cmdViewEditNext_ = Named(new QPushButton(QStringLiteral("Next"), page_), "cmdViewEditNext");
    cmdViewEditPrevious_ = Named(new QPushButton(QStringLiteral("Previous"), page_), "cmdViewEditPrevious");
    QObject::connect(cmdViewEditSize_, &QPushButton::clicked, [this] {
      viewEditLarge_ = !viewEditLarge_;
      ResizePageComponentHeights();
    });
    dtbParams_.LetColumnCount(3);
    const int32_t paramsWidths[] = {1900, 1200, 1700};
    for (int32_t c = 0; c < 3; ++c) dtbParams_.Column(c).LetWidth(paramsWidths[c]);
    dtbParams_.LetHeadingsVisible(false);
    dtbParams_.LetRowHeadingsVisible(false);
    dtbEntryTable_.LetHeadingsVisible(false);
    dtbEntryTable_.LetRowHeadingsVisible(false);
    dtbViewEdit_.LetRowHeadingsVisible(false);
    dtbViewEdit_.LetHeadingsHeight(900);
    page_->resize(1280, 800);
    page_->onResize = [this] {
      if (life_.CurrentMode() == 0) ResizePageComponentHeights();
    };
  }

  EntryTableDispatcher& Entry() { return shared_ != nullptr ? *shared_ : dispatcher_; }

  void WireParams() {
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
    paramsEvents_.onAfterPaste = [this](DataGrid&) { params_.RefreshParamsRows(); };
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
    });
  }

  ProjectLifeCycle& life_;
  DataGrid dtbParams_{"dtbParams", 0, 3};
  DataGrid dtbEntryTable_{"dtbEntryTable", 0, 3};
  DataGrid dtbViewEdit_{"dtbViewEdit", 0, kResistanceResultColumns};
  TaskListTable taskTable_;
  // The main window's dispatcher when there is one, so both mode windows
  // show the same entry kind; else the window's own.
  EntryTableDispatcher* shared_ = MainWindowInterface().EntryDispatcher();
  EntryTableDispatcher dispatcher_;
  EntryTableEvents entryEvents_{Entry()};
  ConditionEntryTable condition_;
  HullEntryTable hull_{dispatcher_};
  MarginEntryTable margin_;
  PropulsorEntryTable propulsor_{dispatcher_};
  ResistanceParamsTable params_;
  DataGridCallbacks paramsEvents_;
  GraphState graphState_;
  clsMVCoordinateGraph graph_;
  QPointer<ModePage> page_;
  GridView* paramsView_ = nullptr;
  GridView* entryView_ = nullptr;
  GridView* taskView_ = nullptr;
  GridView* resultsView_ = nullptr;
  QLabel* picGraphShow_ = nullptr;
  QPushButton* cmdViewEditSize_ = nullptr;
  QPushButton* cmdViewEditNext_ = nullptr;
  QPushButton* cmdViewEditPrevious_ = nullptr;
  bool viewEditLarge_ = true;
  bool laying_out_ = false;
  bool sensitivityButton_ = false;
  bool sensitivityMenu_ = false;
};

}  // namespace

std::unique_ptr<IModeResistanceWindow> MakeModeResistanceWindow(ProjectLifeCycle& lifeCycle) {
  return std::make_unique<frmModeResistance>(lifeCycle);
}

}  // namespace varnel
