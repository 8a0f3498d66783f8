#include "app/frmVarnel.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

#include "app/MainEntryTables.h"
#include "ui/frmModePropulsion.h"
#include "ui/frmModeResistance.h"
#include "graphs/GraphState.h"
#include "model/ProjectLifeCycle.h"
#include "platform/qt/QtEntryGuard.h"
#include "platform/qt/ScreenMetrics.h"
#include "shell/ModeWindow.h"
#include "shell/ProgramIcons.h"
#include "shell/modMVInterfaceTheme.h"
#include "prediction/modEstimate.h"
#include "ui/entry/modModePropulsion.h"
#include "ui/entry/modModeResistance.h"

namespace varnel {
namespace {

int PixelsX(const QWidget* widget, double twips) {
  return static_cast<int>(std::nearbyint(twips / TwipsPerPixelX(widget)));
}
int PixelsY(const QWidget* widget, double twips) {
  return static_cast<int>(std::nearbyint(twips / TwipsPerPixelY(widget)));
}

// A menu item with its menu icon (index into the menu-icon list, -1 none).
QAction* AddItem(QMenu* menu, const char* name, const char* caption, int icon = -1) {
  QAction* action = menu->addAction(QString::fromUtf8(caption));
  action->setObjectName(QString::fromLatin1(name));
  if (icon >= 0) action->setIcon(MenuIcon(icon));
  return action;
}

// An item whose command is not in the program yet.
QAction* AddLaterItem(QMenu* menu, const char* name, const char* caption, int icon = -1) {
  QAction* action = AddItem(menu, name, caption, icon);
  action->setEnabled(false);
  return action;
}

QMenu* AddSubMenu(QMenu* menu, const char* name, const char* caption, int icon = -1) {
  QMenu* sub = menu->addMenu(QString::fromUtf8(caption));
  sub->setObjectName(QString::fromLatin1(name));
  sub->menuAction()->setObjectName(QString::fromLatin1(name));
  if (icon >= 0) sub->menuAction()->setIcon(MenuIcon(icon));
  return sub;
}

enum class ButtonStyle { Button, Check, Group, DropDown, Separator };

struct ButtonDesign {
  const char* key;
  ButtonStyle style;
  const char* image;
  const char* toolTip;
  bool enabled;
};

QAction* AddButton(QToolBar* toolbar, const ButtonDesign& design) {
  QAction* action = nullptr;
  if (design.style == ButtonStyle::Separator) {
    action = toolbar->addSeparator();
  } else {
    action = toolbar->addAction(ProgramIcon(design.image), QString::fromUtf8(design.toolTip));
    action->setToolTip(QString::fromUtf8(design.toolTip));
    action->setProperty("imageKey", QString::fromLatin1(design.image));
    action->setCheckable(design.style == ButtonStyle::Check || design.style == ButtonStyle::Group);
    action->setEnabled(design.enabled);
  }
  action->setObjectName(QString::fromLatin1(design.key));
  return action;
}

QToolBar* MakeToolbar(QWidget* parent, const char* name) {
  auto* toolbar = new QToolBar(parent);
  toolbar->setObjectName(QString::fromLatin1(name));
  toolbar->setMovable(false);
  toolbar->setFloatable(false);
  toolbar->setIconSize(QSize(16, 16));
  toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  toolbar->setStyleSheet(QStringLiteral("QToolBar { border: 0px; background: transparent; spacing: 1px; }"));
  return toolbar;
}

}  // namespace

frmVarnel::frmVarnel(ProjectLifeCycle& lifeCycle, ModeWindowFactory factory)
    : lifeCycle_(lifeCycle), entryTables_(std::make_unique<MainEntryTables>(lifeCycle, *this)),
      factory_(std::move(factory)) {
  setObjectName(QStringLiteral("frmVarnel"));
  if (!factory_) {
    factory_ = [this](int32_t mode) -> std::unique_ptr<IModeWindow> {
      if (mode == 0) return MakeModeResistanceWindow(lifeCycle_, graphState_);
      return MakeModePropulsionWindow(lifeCycle_, graphState_);
    };
  }
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  picMainToolbar = new QWidget(central);
  picMainToolbar->setObjectName(QStringLiteral("picMainToolbar"));
  picMainToolbar->setFixedHeight(PixelsY(this, kStripHeight));
  picMainToolbar->installEventFilter(this);
  layout->addWidget(picMainToolbar);
  mdiArea = new QMdiArea(central);
  mdiArea->setObjectName(QStringLiteral("mdiArea"));
  layout->addWidget(mdiArea, 1);
  setCentralWidget(central);

  CreateMenus();
  CreateToolbars();
  ConnectProjectCommands();
  ConnectTaskAndOptionCommands();
  ConnectReportCommands();
  customGraphOptions_ = [this] { ShowCustomGraphOptionsWindow(); };
  graphOverlayReader_ = [this](int32_t slot) { return ReadGraphOverlay(slot); };
}

frmVarnel::~frmVarnel() {
  // The mode windows' widgets belong to their sub-windows; release the
  // windows' logic after the widgets are gone. The area being destroyed still
  // sends events through this window's filter: it must not be reached then.
  QMdiArea* area = std::exchange(mdiArea, nullptr);
  area->viewport()->removeEventFilter(this);
  delete area;
}

void frmVarnel::CreateMenus() {
  QMenuBar* bar = menuBar();
  mnuFile = bar->addMenu(QStringLiteral("&File"));
  mnuFileNew = AddItem(mnuFile, "mnuFileNew", "&New project", 0);
  mnuFileOpen = AddItem(mnuFile, "mnuFileOpen", "&Open project...", 1);
  mnuFileSave = AddItem(mnuFile, "mnuFileSave", "&Save project", 2);
  mnuFileSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  mnuFileSaveAs = AddItem(mnuFile, "mnuFileSaveAs", "Save project &as...");
  mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileSep0"));
  mnuFileImport = AddLaterItem(mnuFile, "mnuFileImport", "&Import...");
  mnuFileExport = AddLaterItem(mnuFile, "mnuFileExport", "Expor&t...");
  mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileSep1"));
  mnuFileExit = AddItem(mnuFile, "mnuFileExit", "E&xit");
  mnuRecentFile[0] = mnuFile->addSeparator();
  mnuRecentFile[0]->setObjectName(QStringLiteral("mnuRecentFile0"));
  mnuRecentFile[0]->setVisible(false);
  for (int n = 1; n <= 4; ++n) {
    mnuRecentFile[static_cast<size_t>(n)] =
        AddItem(mnuFile, "mnuRecentFile", QStringLiteral("RecentFile%1").arg(n).toUtf8().constData());
    mnuRecentFile[static_cast<size_t>(n)]->setObjectName(QStringLiteral("mnuRecentFile%1").arg(n));
    mnuRecentFile[static_cast<size_t>(n)]->setVisible(false);
    connect(mnuRecentFile[static_cast<size_t>(n)], &QAction::triggered, this,
            CommandSlot([this, n] { mnuRecentFile_Click(n); }));
  }
  connect(mnuFileNew, &QAction::triggered, this, CommandSlot([this] { mnuFileNew_Click(); }));
  connect(mnuFileOpen, &QAction::triggered, this, CommandSlot([this] { mnuFileOpen_Click(); }));
  connect(mnuFileSave, &QAction::triggered, this, CommandSlot([this] { mnuFileSave_Click(); }));
  connect(mnuFileSaveAs, &QAction::triggered, this, CommandSlot([this] { mnuFileSaveAs_Click(); }));
  connect(mnuFileExit, &QAction::triggered, this, CommandSlot([this] { mnuFileExit_Click(); }));

  QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
  mnuEditUnits = AddLaterItem(edit, "mnuEditUnits", "&Units...", 25);
  edit->addSeparator();
  mnuEditCondition = AddItem(edit, "mnuEditCondition", "&Condition", 8);
  mnuEditHull = AddItem(edit, "mnuEditHull", "&Hull", 10);
  mnuEditAppendage = AddItem(edit, "mnuEditAppendage", "&Appendages", 11);
  mnuEditEnvironment = AddItem(edit, "mnuEditEnvironment", "En&vironment", 12);
  mnuEditMargin = AddItem(edit, "mnuEditMargin", "&Margin", 13);
  mnuEditPropulsor = AddItem(edit, "mnuEditPropulsor", "&Propulsor", 14);
  const std::pair<QAction*, int32_t> kinds[] = {
      {mnuEditCondition, kEntryCondition}, {mnuEditHull, kEntryHull},
      {mnuEditAppendage, kEntryAppendage}, {mnuEditEnvironment, kEntryEnvironment},
      {mnuEditMargin, kEntryMargin},       {mnuEditPropulsor, kEntryPropulsor}};
  for (const auto& [action, kind] : kinds) {
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, CommandSlot([this, kind = kind] { EditKindCommand(kind); }));
  }
  mnuEditCondition->setChecked(true);

  QMenu* view = bar->addMenu(QStringLiteral("&View"));
  mnuViewResistance = AddItem(view, "mnuViewResistance", "&Resistance mode", 28);
  mnuViewPropulsion = AddItem(view, "mnuViewPropulsion", "&Propulsion mode", 29);
  mnuViewResistance->setCheckable(true);
  mnuViewPropulsion->setCheckable(true);
  mnuViewResistance->setChecked(true);
  connect(mnuViewResistance, &QAction::triggered, this, CommandSlot([this] { mnuViewResistance_Click(); }));
  connect(mnuViewPropulsion, &QAction::triggered, this, CommandSlot([this] { mnuViewPropulsion_Click(); }));

  QMenu* analysis = bar->addMenu(QStringLiteral("&Analysis"));
  mnuAnalysisCalculate = AddLaterItem(analysis, "mnuAnalysisCalculate", "&Calculate: Resistance", 5);
  mnuAnalysisClearResults = AddLaterItem(analysis, "mnuAnalysisClearResults", "Clear &all results", 7);
  analysis->addSeparator();
  mnuAnalysisEditResultsMode = AddItem(analysis, "mnuAnalysisEditResultsMode", "&Edit results mode", 9);
  mnuAnalysisEditResultsMode->setCheckable(true);
  mnuAnalysisEditResultsMode->setEnabled(false);
  // The toggle runs the command itself, so the check mark is the command's.
  connect(mnuAnalysisEditResultsMode, &QAction::triggered, this, GuardedSlot([this](bool checked) {
    mnuAnalysisEditResultsMode->setChecked(!checked);
    if (EndOpenEdit()) mnuAnalysisEditResultsMode_Click();
  }));
  mnuAnalysisResistanceSensitivity =
      AddLaterItem(analysis, "mnuAnalysisResistanceSensitivity", "&Parameter influence...", 30);

  QMenu* tools = bar->addMenu(QStringLiteral("&Tools"));
  mnuToolsGraph = AddSubMenu(tools, "mnuToolsGraph", "&Graph", 19);
  mnuToolsGraphSingle = AddLaterItem(mnuToolsGraph, "mnuToolsGraphSingle", "&Standard", 19);
  mnuToolsGraphMultiple = AddLaterItem(mnuToolsGraph, "mnuToolsGraphMultiple", "&Custom", 20);
  mnuToolsGraphOptions = AddLaterItem(mnuToolsGraph, "mnuToolsGraphOptions", "&Custom graph options...", 26);
  mnuToolsGraphSaveAs = AddLaterItem(mnuToolsGraph, "mnuToolsGraphSaveAs", "&Save graph as...", 4);
  mnuToolsReport = AddSubMenu(tools, "mnuToolsReport", "&Report", 16);
  mnuToolsReportShort = AddLaterItem(mnuToolsReport, "mnuToolsReportShort", "&Results", 16);
  mnuToolsReportLong = AddLaterItem(mnuToolsReport, "mnuToolsReportLong", "&Data and results", 17);
  mnuToolsReportGraph = AddLaterItem(mnuToolsReport, "mnuToolsReportGraph", "&Active graph", 18);
  mnuToolsReport->addSeparator();
  mnuToolsReportSaveAs = AddLaterItem(mnuToolsReport, "mnuToolsReportSaveAs", "Save report &as...", 27);
  tools->addSeparator();
  QMenu* utilities = AddSubMenu(tools, "mnuToolsUtilities", "&Utilities");
  mnuToolsUtilitiesExportRotavelShape =
      AddLaterItem(utilities, "mnuToolsUtilitiesExportRotavelShape", "&Export propeller CAD shape...");
  QMenu* vesselAnalysis = AddSubMenu(tools, "mnuToolsVesselAnalysis", "&Vessel analysis");
  mnuToolsVesselAnalysisStationDistribution = AddLaterItem(
      vesselAnalysis, "mnuToolsVesselAnalysisStationDistribution", "&Station distribution...");
  tools->addSeparator();
  mnuToolsOptions = AddLaterItem(tools, "mnuToolsOptions", "&Options...", 36);

  QMenu* help = bar->addMenu(QStringLiteral("&Help"));
  mnuHelpContents = AddLaterItem(help, "mnuHelpContents", "&Contents...", 21);
  mnuHelpSearch = AddLaterItem(help, "mnuHelpSearch", "&Search...");
  mnuHelpTutorial = AddLaterItem(help, "mnuHelpTutorial", "&Tutorial...");
  mnuHelpCheckForUpdate = AddLaterItem(help, "mnuHelpCheckForUpdate", "Check for &updates...");
  help->addSeparator();
  mnuHelpAbout = AddLaterItem(help, "mnuHelpAbout", "&About Varnel...");

  // Pop-up menus the mode windows open on their graph and task table.
  mnuGraphPopup = new QMenu(this);
  mnuGraphPopup->setObjectName(QStringLiteral("mnuGraphPopup"));
  mnuGraphPopupSaveGraphAs = AddLaterItem(mnuGraphPopup, "mnuGraphPopupSaveGraphAs", "Save graph as...", 27);
  mnuGraphPopupOptions = AddLaterItem(mnuGraphPopup, "mnuGraphPopupOptions", "Standard graph", 19);
  mnuGraphPopUpMultiple = AddLaterItem(mnuGraphPopup, "mnuGraphPopUpMultiple", "Custom graph...", 20);
  mnuTaskListPopup = new QMenu(this);
  mnuTaskListPopup->setObjectName(QStringLiteral("mnuTaskListPopup"));
  mnuTaskListPopupNew = AddLaterItem(mnuTaskListPopup, "mnuTaskListPopupNew", "New", 35);
  mnuTaskListPopup->addSeparator()->setObjectName(QStringLiteral("TaskListPopupSep1"));
  mnuTaskListPopupAdd = AddLaterItem(mnuTaskListPopup, "mnuTaskListPopupAdd", "Add", 32);
  mnuTaskListPopupEdit = AddLaterItem(mnuTaskListPopup, "mnuTaskListPopupEdit", "Edit", 34);
  mnuTaskListPopupDelete = AddLaterItem(mnuTaskListPopup, "mnuTaskListPopupDelete", "Delete", 33);
}

void frmVarnel::CreateToolbars() {
  tlbMainMode = MakeToolbar(picMainToolbar, "tlbMainMode");
  const ButtonDesign modeButtons[] = {
      {"Separator0", ButtonStyle::Separator, "", "", true},
      {"Separator0a", ButtonStyle::Separator, "", "", true},
      {"New", ButtonStyle::Button, "New", "New project", true},
      {"Open", ButtonStyle::Button, "Open", "Open project", true},
      {"Save", ButtonStyle::Button, "Save", "Save project", true},
      {"", ButtonStyle::Separator, "", "", true},
      {"ModeResistance", ButtonStyle::Group, "ResistanceMode", "Mode: Resistance", true},
      {"ModePropulsion", ButtonStyle::Group, "PropulsionMode", "Mode: Propulsion", true},
  };
  modeGroup_ = new QActionGroup(this);
  for (const ButtonDesign& design : modeButtons) {
    QAction* action = AddButton(tlbMainMode, design);
    if (design.style == ButtonStyle::Group) modeGroup_->addAction(action);
  }
  Button(tlbMainMode, "ModeResistance")->setChecked(true);

  tlbMainEdit = MakeToolbar(picMainToolbar, "tlbMainEdit");
  const ButtonDesign editButtons[] = {
      {"Separator0", ButtonStyle::Separator, "", "", true},
      {"Separator0a", ButtonStyle::Separator, "", "", true},
      {"Units", ButtonStyle::Button, "Units", "Units", false},
      {"ShowAsCoefs", ButtonStyle::Check, "Coefficients", "Show as coefficients", true},
      {"", ButtonStyle::Separator, "", "", true},
      {"EditCondition", ButtonStyle::Group, "EditSpeeds", "Edit: Condition", true},
      {"EditHull", ButtonStyle::Group, "EditHull", "Edit: Hull", true},
      {"EditAppendages", ButtonStyle::Group, "EditAppendages", "Edit: Appendages", true},
      {"EditEnvironment", ButtonStyle::Group, "EditEnvironment", "Edit: Environment", true},
      {"EditMargin", ButtonStyle::Group, "EditMisc", "Edit: Margin", true},
      {"EditPropulsor", ButtonStyle::Group, "EditPropulsor", "Edit: Propulsor", true},
  };
  editGroup_ = new QActionGroup(this);
  for (const ButtonDesign& design : editButtons) {
    QAction* action = AddButton(tlbMainEdit, design);
    if (design.style == ButtonStyle::Group) editGroup_->addAction(action);
  }
  Button(tlbMainEdit, "EditCondition")->setChecked(true);

  tlbMainProcess = MakeToolbar(picMainToolbar, "tlbMainProcess");
  const ButtonDesign processButtons[] = {
      {"Separator0", ButtonStyle::Separator, "", "", true},
      {"Separator0a", ButtonStyle::Separator, "", "", true},
      {"Calculate", ButtonStyle::Button, "Calculate", "Calculate", false},
      {"EditResults", ButtonStyle::Check, "EditResults", "Edit results", false},
      {"Sensitivity", ButtonStyle::Button, "Sensitivity", "Parameter influence", false},
      {"Separator1", ButtonStyle::Separator, "", "", true},
      {"GraphType", ButtonStyle::DropDown, "GraphSingle", "Graph type", false},
      {"GraphOptions", ButtonStyle::Button, "GraphOptions", "Graph options", false},
      {"SaveGraph", ButtonStyle::Button, "SaveGraph", "Save graph", false},
      {"Separator2", ButtonStyle::Separator, "", "", true},
      {"ReportType", ButtonStyle::DropDown, "ReportShort", "Report: Results", false},
      {"SaveReport", ButtonStyle::Button, "SaveReport", "Save report", false},
      {"Separator3", ButtonStyle::Separator, "", "", true},
      {"Help", ButtonStyle::Button, "Help", "Help", false},
  };
  for (const ButtonDesign& design : processButtons) AddButton(tlbMainProcess, design);
  // The drop-down buttons: a click runs the button, the arrow pops up the menu.
  for (const auto& [key, menu] : {std::pair{"GraphType", mnuToolsGraph}, std::pair{"ReportType", mnuToolsReport}}) {
    QAction* action = Button(tlbMainProcess, key);
    if (auto* button = qobject_cast<QToolButton*>(tlbMainProcess->widgetForAction(action))) {
      button->setMenu(menu);
      button->setPopupMode(QToolButton::MenuButtonPopup);
    }
  }

  for (QToolBar* toolbar : {tlbMainMode, tlbMainEdit, tlbMainProcess}) {
    connect(toolbar, &QToolBar::actionTriggered, this, CommandSlot([this, toolbar](QAction* action) {
      const QString key = action->objectName();
      if (toolbar == tlbMainMode) tlbMainMode_ButtonClick(key);
      if (toolbar == tlbMainEdit) tlbMainEdit_ButtonClick(key);
      if (toolbar == tlbMainProcess) tlbMainProcess_ButtonClick(key);
    }));
    toolbar->setFixedHeight(PixelsY(this, 330));
  }

  lblMainMode = new QLabel(QStringLiteral("Mode: Resistance"), picMainToolbar);
  lblMainMode->setObjectName(QStringLiteral("lblMainMode"));
  lblMainEdit = new QLabel(QStringLiteral("Edit: Condition"), picMainToolbar);
  lblMainEdit->setObjectName(QStringLiteral("lblMainEdit"));
  // The labels' heights as designed; their widths fit their texts.
  for (QLabel* label : {lblMainMode, lblMainEdit}) {
    label->setFixedHeight(PixelsY(this, 225));
    label->adjustSize();
  }

  linGrey = new QFrame(picMainToolbar);
  linGrey->setObjectName(QStringLiteral("linGrey"));
  linGrey->setStyleSheet(QStringLiteral("background-color: palette(dark);"));
  linWhite = new QFrame(picMainToolbar);
  linWhite->setObjectName(QStringLiteral("linWhite"));
  linWhite->setStyleSheet(QStringLiteral("background-color: white;"));
  tlbMainMode->move(PixelsX(this, 60), PixelsY(this, 60));
  tlbMainEdit->move(PixelsX(this, 4530), PixelsY(this, 60));
  tlbMainProcess->move(PixelsX(this, 9510), PixelsY(this, 60));
  picMainToolbar_Resize();
}

QAction* frmVarnel::Button(QToolBar* toolbar, const QString& key) {
  if (toolbar == nullptr || key.isEmpty()) return nullptr;
  for (QAction* action : toolbar->actions()) {
    if (action->objectName() == key) return action;
  }
  return nullptr;
}

void frmVarnel::ResizeScreenElements() {
  if (programClosing_ || picMainToolbar == nullptr) return;
  const int stripHeight = picMainToolbar->height();
  const int spacing = PixelsX(this, InterfaceTheme().margin > 0 ? InterfaceTheme().margin : 120);
  // Each toolbar exactly as wide as its buttons, its label beside it and
  // both centred on the strip.
  const std::pair<QToolBar*, QLabel*> rows[] = {{tlbMainMode, lblMainMode}, {tlbMainEdit, lblMainEdit}};
  for (const auto& [toolbar, label] : rows) {
    const int width = toolbar->sizeHint().width();
    toolbar->setFixedWidth(width);
    const int top = stripHeight / 2 - toolbar->height() / 2;
    toolbar->move(toolbar->x(), top);
    label->move(toolbar->x() + width + spacing, top - (label->height() / 2 - toolbar->height() / 2));
  }
  tlbMainProcess->adjustSize();
  tlbMainProcess->move(tlbMainProcess->x(), stripHeight / 2 - tlbMainProcess->height() / 2);
}

void frmVarnel::picMainToolbar_Resize() {
  const int width = picMainToolbar->width();
  linGrey->setGeometry(0, 0, width, 1);
  linWhite->setGeometry(0, PixelsY(this, 20), width, 1);
}

bool frmVarnel::eventFilter(QObject* watched, QEvent* event) try {
  if (watched == picMainToolbar && event->type() == QEvent::Resize) picMainToolbar_Resize();
  if (mdiArea != nullptr && watched == mdiArea->viewport() && event->type() == QEvent::Resize) FillModeWindows();
  return QMainWindow::eventFilter(watched, event);
} catch (...) {
  ReportEventError(watched, event);
  return true;
}

void frmVarnel::resizeEvent(QResizeEvent* event) try {
  QMainWindow::resizeEvent(event);
  ResizeScreenElements();
} catch (...) {
  ReportEventError(this, event);
}

void frmVarnel::changeEvent(QEvent* event) {
  // The busy pointer never outlives a return to the window.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
  }
  QMainWindow::changeEvent(event);
}

void frmVarnel::SetInterfaceTheme(int32_t themeIndex) {
  LoadInterfaceTheme(themeIndex);
  if (modeResistance_) modeResistance_->RefreshTheme();
  if (modePropulsion_) modePropulsion_->RefreshTheme();
}

int32_t frmVarnel::GraphKind(int32_t mode) const {
  if (graphState_ == nullptr || mode < 0 || mode > 1) return 0;
  return graphState_->GraphKind[static_cast<size_t>(mode)];
}

void frmVarnel::SetCustomGraphOptionsButtonEnabled() {
  const bool enabled = GraphKind(CurrentMode()) != 0;
  Button(tlbMainProcess, "GraphOptions")->setEnabled(enabled);
  mnuToolsGraphOptions->setEnabled(enabled);
  mnuGraphPopupOptions->setEnabled(enabled);
}

void frmVarnel::ShowGraphPopupMenu(int32_t x, int32_t y) { mnuGraphPopup->popup(QPoint(x, y)); }

void frmVarnel::ShowTaskListPopupMenu(int32_t x, int32_t y) { mnuTaskListPopup->popup(QPoint(x, y)); }

// ---- IMainWindow ----

void frmVarnel::SetEditCaption(const std::string& caption) {
  lblMainEdit->setText(QString::fromStdString(caption));
  lblMainEdit->adjustSize();
}

void frmVarnel::PressEditButton(int32_t entryKind) {
  const char* keys[] = {"EditCondition", "EditHull", "EditAppendages", "EditEnvironment", "EditMargin", "EditPropulsor"};
  if (entryKind < kEntryCondition || entryKind > kEntryPropulsor) return;
  Button(tlbMainEdit, keys[entryKind - kEntryCondition])->setChecked(true);
}

void frmVarnel::SetShowAsCoefsButton(bool pressed, bool enabled) {
  QAction* button = Button(tlbMainEdit, "ShowAsCoefs");
  button->setChecked(pressed);
  button->setEnabled(enabled);
}

void frmVarnel::SetCalculateImage(const std::string& imageKey) {
  QAction* button = Button(tlbMainProcess, "Calculate");
  button->setIcon(ProgramIcon(imageKey));
  button->setProperty("imageKey", QString::fromStdString(imageKey));
}

void frmVarnel::SetSensitivityEnabled(bool buttonEnabled, bool menuItemEnabled) {
  Button(tlbMainProcess, "Sensitivity")->setEnabled(buttonEnabled);
  mnuAnalysisResistanceSensitivity->setEnabled(menuItemEnabled);
}

void frmVarnel::SetEditResultsEnabled(bool enabled) {
  QAction* button = Button(tlbMainProcess, "EditResults");
  if (!enabled) {
    button->setChecked(false);
    mnuAnalysisEditResultsMode->setChecked(false);
  }
  button->setEnabled(enabled);
  mnuAnalysisEditResultsMode->setEnabled(enabled);
}

int32_t frmVarnel::CurrentMode() const { return lifeCycle_.CurrentMode(); }

EntryTableDispatcher* frmVarnel::EntryDispatcher() { return &entryTables_->Dispatcher(); }

ToolTipTables frmVarnel::DataTableToolTips() {
  ToolTipTables tables;
  if (modeResistance_) {
    tables.resistanceParams = modeResistance_->ParamsTable();
    tables.resistanceResults = modeResistance_->ResultsTable();
  }
  if (modePropulsion_) {
    tables.propulsionParams = modePropulsion_->ParamsTable();
    tables.propulsionResults = modePropulsion_->ResultsTable();
  }
  if (activeModeWindow_ != nullptr) tables.activeEntryTable = activeModeWindow_->EntryTable();
  return tables;
}

// ---- IEntryTableShell ----

void frmVarnel::EnableShowAsCoefs() { SetShowAsCoefsButton(ShowAsCoefs(), true); }

void frmVarnel::EnableSensitivityButton(bool enabled) { Button(tlbMainProcess, "Sensitivity")->setEnabled(enabled); }

void frmVarnel::EnableSensitivityMenuItem(bool enabled) { mnuAnalysisResistanceSensitivity->setEnabled(enabled); }

DataGrid* frmVarnel::ActiveResultsTable() {
  return activeModeWindow_ != nullptr ? activeModeWindow_->ResultsTable() : nullptr;
}

void frmVarnel::FillActiveResultsTable() {
  DataGrid* table = ActiveResultsTable();
  if (table == nullptr || !lifeCycle_.HasProject()) return;
  if (std::string_view(activeModeWindow_->Name()) == "frmModePropulsion") {
    FillPropulsionResultsTable(*table, lifeCycle_.Objects());
  } else {
    FillResistanceResultsTable(*table, lifeCycle_.Objects());
  }
}

void frmVarnel::RefillResistanceParamsIfVisible() {
  if (modeResistance_ && modeResistance_->Widget().isVisible()) modeResistance_->RefillParams();
}

bool frmVarnel::EndOpenEdit() {
  if (activeModeWindow_ == nullptr) return true;
  activeModeWindow_->SetEndEditAndLostFocus();
  return !activeModeWindow_->EditOpen();
}

void frmVarnel::closeEvent(QCloseEvent* event) try {
  // The value still being typed belongs to the project the question is about.
  if (!EndOpenEdit()) {
    event->ignore();
    return;
  }
  // MDIForm_QueryUnload: Cancel keeps the program open.
  if (QuerySave() == 2) {
    event->ignore();
    return;
  }
  programClosing_ = true;
  event->accept();
} catch (...) {
  // The project may not be saved: the program stays open (the error report
  // offers to end it).
  event->ignore();
  ReportEventError(this, event);
}

}  // namespace varnel
