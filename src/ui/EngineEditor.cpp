#include "ui/EngineEditor.h"

#include <cmath>

#include "core/UserMessages.h"
#include "platform/ProgramHelp.h"
#include "platform/modMVDataTable.h"
#include "prediction/modMVEngine.h"
#include "shell/modMVInterfaceTheme.h"
#include "ui/EngineEditorEvents.h"
#include "ui/ThemeColors.h"

namespace varnel {

namespace {
constexpr const char* kUntitled = "untitled.engn";

GridFont InterfaceFont(bool bold = false) {
  return GridFont{InterfaceTheme().interfaceFontName, InterfaceTheme().interfaceFontSize, bold};
}
}  // namespace

EngineEditor::EngineEditor()
    : engine_(std::make_shared<clsMVEngine>()), project_(std::make_shared<clsMVProject>()) {
  entryEvents_ = std::make_unique<EntryEvents>(*this);
  maxPowerEvents_ = std::make_unique<CurveEvents>(*this, false);
  definedLoadEvents_ = std::make_unique<CurveEvents>(*this, true);
  staMenuBar.Height = kStripHeight;
  staMenuBar.FontName = InterfaceTheme().interfaceFontName;
  staMenuBar.FontSize = InterfaceTheme().interfaceFontSize;
  for (const auto& [key, width] : std::initializer_list<std::pair<const char*, int32_t>>{
           {"", 75}, {"New", 1125}, {"", 90}, {"Import", 1125}, {"", 90}, {"Export", 1125}, {"", 3735},
           {"OK", 1125}, {"", 90}, {"Cancel", 1125}, {"", 90}, {"Help", 1125}, {"", 90}}) {
    const bool spacer = *key == '\0';
    staMenuBar.panels.push_back({key, key, true, spacer ? kBevelNone : kBevelRaised, width});
  }
  // Design layout of the three tables.
  dtbEngineEntryTable.LetHeadingsVisible(false);
  dtbEngineEntryTable.LetDefaultRowHeight(255);
  // Designed 1680, 1350 and 330: the unit column widened to show its labels,
  // the three ending where the curve tables' columns end.
  const int32_t entryWidths[3] = {1500, 1300, 860};
  for (DataGrid* table : {&dtbEngineEntryTable, &dtbMaxPowerCurveTable, &dtbDefinedLoadCurveTable}) {
    table->LetWidth(kTableWidth);
    table->LetVerticalScrollBar(kScrollBarsNever);
    table->LetHorizontalScrollBar(kScrollBarsNever);
  }
  for (int32_t c = 0; c < 3; ++c) dtbEngineEntryTable.Column(c).LetWidth(entryWidths[c]);
  dtbEngineEntryTable.Column(0).LetFitsText(true);
  for (auto [table, group] : {std::pair{&dtbMaxPowerCurveTable, "MAX POWER CURVE"},
                              std::pair{&dtbDefinedLoadCurveTable, "DEFINED LOAD CURVE"}}) {
    table->LetDefaultRowHeight(240);
    table->LetHeadingsHeight(495);
    table->LetGroupHeadingsVisible(true);
    table->LetRowHeadingsVisible(true);
    table->LetRowHeadingsWidth(300);
    const char* headings[3] = {"RPM", "Power", "Fuel"};
    const int32_t widths[3] = {1140, 1140, 1080};
    for (int32_t c = 0; c < 3; ++c) {
      table->Column(c).LetHeading(headings[c]);
      table->Column(c).LetWidth(widths[c]);
      table->Column(c).LetGroup(group);
    }
  }
  dtbEngineEntryTable.AddEvents(entryEvents_.get());
  dtbMaxPowerCurveTable.AddEvents(maxPowerEvents_.get());
  dtbDefinedLoadCurveTable.AddEvents(definedLoadEvents_.get());

  engine_->LetImportFilePath(kUntitled);
  dtbEngineEntryTable.LetBackColor(ThemeColor(6));
  dtbEngineEntryTable.LetOutsideBackColor(ThemeColor(6));
  dtbEngineEntryTable.LetGridLineColor(ThemeColor(1));
  dtbEngineEntryTable.LetRowCount(10);
  formatList_ = {"0", "0.0", "0.00", "0.000", "0.0000", "0.00000", "0.000000"};
  SetupEngineTables();
  ResetEntryCells();
  FillEntryTableEngineParameter(dtbEngineEntryTable);
  FillEntryTableEngineCurve(dtbMaxPowerCurveTable);
  FillEntryTableDefinedLoadCurve(dtbDefinedLoadCurveTable);
  CreateEnginePerformanceGraph();
  MaxPowerCurrentCellChange();
  dtbEngineEntryTable.CurCell().LetRow(1);
  dtbEngineEntryTable.CurCell().LetColumn(1);
}

EngineEditor::~EngineEditor() {
  dtbEngineEntryTable.RemoveEvents(entryEvents_.get());
  dtbMaxPowerCurveTable.RemoveEvents(maxPowerEvents_.get());
  dtbDefinedLoadCurveTable.RemoveEvents(definedLoadEvents_.get());
}

void EngineEditor::SetupEngineTables() {
  const GridFont font = InterfaceFont();
  for (DataGrid* table : {&dtbEngineEntryTable, &dtbMaxPowerCurveTable, &dtbDefinedLoadCurveTable}) {
    table->LetFont(font);
    table->LetBackColor(ThemeColor(6));
    table->LetOutsideBackColor(ThemeColor(6));
    table->LetGridLineColor(ThemeColor(1));
  }
  for (DataGrid* table : {&dtbMaxPowerCurveTable, &dtbDefinedLoadCurveTable}) {
    table->LetHeadingsBackColor(ThemeColor(6));
    table->LetHeadingsForeColor(ThemeColor(7));
    table->LetRowHeadingsBackColor(ThemeColor(6));
    table->LetRowHeadingsForeColor(ThemeColor(7));
    table->LetEditBackColor(ThemeColor(8));
    for (int32_t r = 0; r < table->RowCount(); ++r)
      for (int32_t c = 0; c < table->ColumnCount(); ++c) {
        DataGridCell cell = table->Cell(r, c);
        cell.LetText("");
        cell.LetBackColor(ThemeColor(6));
        cell.LetForeColor(ThemeColor(7));
        cell.LetFont(font);
        cell.LetEditForeColor(ThemeColor(10));
        cell.LetEditBackColor(ThemeColor(0));
      }
  }
  ResetEntryCells();
}

// Every entry cell read-only and empty until the fills paint their rows.
void EngineEditor::ResetEntryCells() {
  const GridFont font = InterfaceFont();
  for (int32_t r = 0; r < dtbEngineEntryTable.RowCount(); ++r)
    for (int32_t c = 0; c < 3; ++c) {
      DataGridCell cell = dtbEngineEntryTable.Cell(r, c);
      cell.LetText("");
      SetCellStyle(dtbEngineEntryTable, r, c, ThemeColor(7), ThemeColor(6), true);
      cell.LetFont(font);
      cell.LetChoiceList("");
      cell.LetEditForeColor(ThemeColor(10));
      cell.LetEditBackColor(ThemeColor(8));
    }
}

void EngineEditor::SetSourceData(std::shared_ptr<clsMVProject> project, std::shared_ptr<clsMVEngine> engine) {
  project_ = std::move(project);
  engine_ = std::move(engine);
  if (engine_->ImportFilePath().empty()) engine_->LetImportFilePath(kUntitled);
  if (engine_->ImportFilePath() != kUntitled) untouchedEngine_ = false;
}

void EngineEditor::Activate() {
  FillEntryTableEngineParameter(dtbEngineEntryTable);
  FillEntryTableEngineCurve(dtbMaxPowerCurveTable);
  FillEntryTableDefinedLoadCurve(dtbDefinedLoadCurveTable);
  CreateEnginePerformanceGraph();
}

EngineEditorLayout EngineEditor::Layout(double twipsPerPixelY) {
  EngineEditorLayout layout;
  if (inLayout_) return layout;
  inLayout_ = true;
  const int32_t overlap = static_cast<int32_t>(std::nearbyint(2 * twipsPerPixelY));
  const int32_t margin = InterfaceTheme().margin;
  for (DataGrid* table : {&dtbEngineEntryTable, &dtbMaxPowerCurveTable, &dtbDefinedLoadCurveTable})
    ResizeDataTable(*table, true);
  layout.entry = {margin, margin, dtbEngineEntryTable.Width(), dtbEngineEntryTable.Height()};
  layout.maxPower = {margin, layout.entry.top + layout.entry.height - overlap, dtbMaxPowerCurveTable.Width(),
                     dtbMaxPowerCurveTable.Height()};
  layout.definedLoad = {margin, layout.maxPower.top + layout.maxPower.height - overlap,
                        dtbDefinedLoadCurveTable.Width(), dtbDefinedLoadCurveTable.Height()};
  layout.graph.top = margin;
  layout.graph.height = layout.entry.height + layout.maxPower.height + layout.definedLoad.height - 2 * overlap;
  layout.graph.left = layout.entry.left + layout.entry.width + margin;
  layout.graph.width = kInnerWidth - layout.entry.width - 3 * margin;
  layout.innerHeight = margin + layout.graph.height + margin + kPadTopHeight + kPadBottomHeight + kStripHeight;
  inLayout_ = false;
  return layout;
}

int32_t EngineEditor::PanelNumber(const std::string& key) const {
  for (size_t i = 0; i < staMenuBar.panels.size(); ++i)
    if (!key.empty() && staMenuBar.panels[i].Key == key) return static_cast<int32_t>(i) + 1;
  return 0;
}

void EngineEditor::PanelClick(int32_t number) {
  for (DataGrid* table : {&dtbEngineEntryTable, &dtbMaxPowerCurveTable, &dtbDefinedLoadCurveTable})
    table->CurCell().EndEdit();
  StatusBarPanel& panel = staMenuBar.Panel(number);
  AnimateStatusBarPanelClick(panel);
  StoreMaxPowerCurveTable(true);
  StoreDefinedLoadCurveTable(true);
  FillEntryTableDefinedLoadCurve(dtbDefinedLoadCurveTable);
  FillEntryTableEngineCurve(dtbMaxPowerCurveTable);
  CreateEnginePerformanceGraph();
  const std::string key = panel.Key;
  if (key == "New") {
    StartNewEngine();
  } else if (key == "Import") {
    ImportEngineFile();
    FillEngineEntryRows(dtbEngineEntryTable, 2);
  } else if (key == "Export") {
    ExportEngineFile();
    FillEngineEntryRows(dtbEngineEntryTable, 2);
  } else if (key == "OK") {
    OkAction();
  } else if (key == "Cancel") {
    CancelAction();
  } else if (key == "Help") {
    // Opens the help file at the window's topic; without one nothing happens.
    if (!ProgramHelpFile().empty()) ShowHelpTopic(kHelpContext);
  }
}

void EngineEditor::OkAction() {
  if (untouchedEngine_) {
    engine_->Units()->LetUnitsFormReturn(1);
    engine_->LetImportFilePath("");
    Unload();
    return;
  }
  const bool valid = CheckEngineData(*engine_);
  FillEngineEntryRows(dtbEngineEntryTable, 1);
  FillEntryTableEngineCurve(dtbMaxPowerCurveTable);
  FillEntryTableDefinedLoadCurve(dtbDefinedLoadCurveTable);
  if (valid) {
    engine_->Units()->LetUnitsFormReturn(1);
    Unload();
  }
}

void EngineEditor::CancelAction() {
  engine_->Units()->LetUnitsFormReturn(2);
  Unload();
}

int EngineEditor::AskExportChanges() {
  const MessageAnswer answer =
      ShowMessage("Engine data", "Engine data has changed. Do you want to export a copy of the changes?",
                  MessageButtons::YesNoCancel, MessageIcon::Question);
  return answer == MessageAnswer::Yes ? 1 : answer == MessageAnswer::No ? 0 : -1;
}

void EngineEditor::StartNewEngine() {
  if (engineChanged_) {
    const int answer = AskExportChanges();
    if (answer < 0) return;
    if (answer == 1) ExportEngineFile();
  }
  engine_->ClearAllData();
  engineChanged_ = false;
  engine_->LetImportFilePath(kUntitled);
  dtbEngineEntryTable.LetBackColor(ThemeColor(6));
  dtbEngineEntryTable.LetOutsideBackColor(ThemeColor(6));
  dtbEngineEntryTable.LetGridLineColor(ThemeColor(1));
  dtbEngineEntryTable.LetRowCount(10);
  ResetEntryCells();
  RefreshAll();
  MaxPowerCurrentCellChange();
  dtbEngineEntryTable.CurCell().LetRow(1);
  dtbEngineEntryTable.CurCell().LetColumn(1);
  untouchedEngine_ = true;
}

void EngineEditor::RefreshAll() {
  FillEntryTableEngineParameter(dtbEngineEntryTable);
  FillEntryTableEngineCurve(dtbMaxPowerCurveTable);
  FillEntryTableDefinedLoadCurve(dtbDefinedLoadCurveTable);
  CreateEnginePerformanceGraph();
}

void EngineEditor::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  // The answer never keeps the window open.
  if (engineChanged_ && AskExportChanges() == 1) ExportEngineFile();
  if (unloadRequested_) unloadRequested_();
}

}  // namespace varnel
