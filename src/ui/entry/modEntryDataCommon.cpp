#include "ui/entry/modEntryDataCommon.h"

#include <algorithm>

#include "core/ErrorTrap.h"
#include "core/modMVAllData.h"
#include "model/ProjectLifeCycle.h"
#include "platform/DataGridClipboard.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/EntryTableShell.h"
#include "ui/entry/NeedCalculate.h"
#include "ui/entry/PastedNumberCells.h"

namespace varnel {

namespace {

constexpr EntryKindInfo kKinds[] = {
    {"Edit: Condition", 28, 1028, false},   {"Edit: Hull", 47, 1094, false},
    {"Edit: Appendage", 83, 1006, false},   {"Edit: Environment", 22, 1059, false},
    {"Edit: Margin", 3, 1123, false},       {"Edit: Propulsor", 1, 1157, true},
};

}  // namespace

const EntryKindInfo* FindEntryKind(int32_t kind) {
  if (kind < kEntryCondition || kind > kEntryPropulsor) return nullptr;
  return &kKinds[kind - kEntryCondition];
}

std::string EntryKindCaption(int32_t kind) {
  const EntryKindInfo* info = FindEntryKind(kind);
  return info != nullptr ? info->caption : "";
}

EntryTableDispatcher::EntryTableDispatcher(ProjectLifeCycle& life, IEntryTableShell& shell)
    : life_(life), shell_(shell) {}

void EntryTableDispatcher::SetEntryModule(int32_t kind, IEntryTableModule* module) {
  if (FindEntryKind(kind)) modules_[static_cast<size_t>(kind - kEntryCondition)] = module;
}

IEntryTableModule* EntryTableDispatcher::EntryModule(int32_t kind) const {
  return FindEntryKind(kind) ? modules_[static_cast<size_t>(kind - kEntryCondition)] : nullptr;
}

int32_t EntryTableDispatcher::KindShownIn(const DataGrid& table) const {
  for (const auto& [shown, kind] : shownKinds_)
    if (shown == &table) return kind;
  return -1;
}

bool EntryTableDispatcher::ShowsCurrentKind(DataGrid& table) {
  const int32_t shown = KindShownIn(table);
  if (shown == -1 || shown == entryDataType_) return true;
  FillDataEntryTables(table, entryDataType_);
  return false;
}

void EntryTableDispatcher::FillDataEntryTables(DataGrid& table, int32_t kind) {
  RunStep(kFillLocation, [&] {
    const DataTableTheme& theme = CurrentDataTableTheme();
    if (kind != entryDataType_) {
      table.CurCell().EndEdit();
      entryDataType_ = kind;
      shell_.PressEditButton(kind);
    }
    // Recorded first: the fill's own notifications come from a table of this kind.
    const auto known = std::find_if(shownKinds_.begin(), shownKinds_.end(),
                                    [&](const auto& entry) { return entry.first == &table; });
    if (known != shownKinds_.end()) known->second = kind;
    else shownKinds_.emplace_back(&table, kind);
    table.LetBackColor(theme.tableBackColor);
    table.LetOutsideBackColor(theme.tableBackColor);
    table.LetGridLineColor(theme.gridGrey);
    table.LetWidth(kTableWidth);
    if (table.ColumnCount() < 3) table.LetColumnCount(3);
    PrepareEntryTable(table, theme);
    if (const EntryKindInfo* info = FindEntryKind(kind)) {
      // New rows start as the preparation leaves the others: locked.
      table.LetNewCellsLocked(true);
      table.LetRowCount(info->rowCount);
      PrepareEntryTable(table, theme);
      shell_.SetEditCaption(info->caption);
      shell_.EnableShowAsCoefs();
      table.LetHelpContextID(info->helpContextId);
      if (IEntryTableModule* module = EntryModule(kind)) module->Fill(table);
      if (table.RowCount() > 1) {
        table.CurCell().LetRow(1);
        table.CurCell().LetColumn(1);
      }
    }
    if (table.RowCount() > 0) table.Cell(0, 0).MakeVisible();
  });
}

void EntryTableDispatcher::MarkStaleForCurrentKind() {
  const EntryKindInfo* info = FindEntryKind(entryDataType_);
  if (!info) return;
  MarkResultsStale(life_, shell_, !info->propulsionResults, info->propulsionResults);
}

void EntryTableDispatcher::ProcessEntryTableCellData(DataGrid& table, int32_t, int32_t, bool& refused) {
  if (!ShowsCurrentKind(table)) return;
  ErrorTrap trap(kCellDataLocation);
  if (!trap.Run([&] {
        const std::string separator(1, static_cast<char>(DecimalSeparatorCode()));
        if (table.CurCell().EditValue() == separator) table.CurCell().LetEditValue("0");
      }))
    return;
  if (!trap.Run([&] {
        if (IEntryTableModule* module = CurrentModule()) module->EndEdit(table, refused);
      }))
    return;
  if (refused) return;  // nothing was stored
  trap.Run([&] { MarkStaleForCurrentKind(); });
}

void EntryTableDispatcher::ProcessEntryTableListSelection(DataGrid& table, int32_t index, bool& cancel) {
  if (!ShowsCurrentKind(table)) return;
  ErrorTrap trap(kListLocation);
  if (!trap.Run([&] {
        if (IEntryTableModule* module = CurrentModule())
          module->ListSelection(table, static_cast<int16_t>(index), cancel);
      }))
    return;
  trap.Run([&] { MarkStaleForCurrentKind(); });
}

void EntryTableDispatcher::ProcessEntryTableCellButton(DataGrid& table, int32_t row, int32_t) {
  if (!ShowsCurrentKind(table)) return;
  ErrorTrap trap(kCellButtonLocation);
  if (!trap.Run([&] {
        if (IEntryTableModule* module = CurrentModule()) module->CellButton(table, row);
      }))
    return;
  trap.Run([&] { MarkStaleForCurrentKind(); });
}

void EntryTableDispatcher::ProcessEntryTableCellChange(DataGrid& table, int32_t row, int32_t column) {
  if (!ShowsCurrentKind(table)) return;
  RunStep(kCellChangeLocation, [&] {
    if (IEntryTableModule* module = CurrentModule()) module->CellChange(table, row, column);
  });
}

void EntryTableDispatcher::ProcessEntryTableKeyPress(DataGrid& table, int16_t& key) {
  if (!ShowsCurrentKind(table)) {
    key = 0;
    return;
  }
  if (IEntryTableModule* module = CurrentModule()) module->KeyPress(table, key);
}

bool EntryTableDispatcher::NumberCell(const DataGrid& table, int32_t row, int32_t column) const {
  // A table still showing another kind stores nothing of its edit.
  const int32_t shown = KindShownIn(table);
  if (column != kEntryValueColumn || (shown != -1 && shown != entryDataType_)) return false;
  const IEntryTableModule* module = CurrentModule();
  return module != nullptr && module->NumberRow(row);
}

void EntryTableDispatcher::ProcessEntryTableLostFocus(DataGrid& table) {
  table.CurCell().EndEdit();
  if (!ShowsCurrentKind(table)) return;
  if (IEntryTableModule* module = CurrentModule()) module->LostFocus(table);
}

void EntryTableDispatcher::ProcessEntryTableCurrentCellChange(DataGrid& table, int32_t previousRow,
                                                              int32_t previousColumn) {
  if (!ShowsCurrentKind(table)) return;
  MoveToNextEditableCell(table, previousRow, previousColumn);
  if (IEntryTableModule* module = CurrentModule()) module->CurrentCellChange(table);
}

void EntryTableDispatcher::RefreshEntryTableRows(DataGrid& table) {
  if (!ShowsCurrentKind(table)) return;
  RunStep(kFillLocation, [&] {
    if (IEntryTableModule* module = CurrentModule()) module->RefreshRows(table);
  });
}

void EntryTableDispatcher::SetEntryTableHelpContext(DataGrid& table) {
  if (const EntryKindInfo* info = FindEntryKind(entryDataType_)) table.LetHelpContextID(info->helpContextId);
}

void EntryTableDispatcher::ShowEntryTableCellToolTip(DataGrid& table, int16_t, int16_t, float x, float y) {
  std::string tip;
  const GridHit hit = table.HitTest(x, y);
  const int32_t shown = KindShownIn(table);
  if (hit.area == GridArea::Cell && hit.column == kEntryValueColumn && (shown == -1 || shown == entryDataType_))
    if (IEntryTableModule* module = CurrentModule()) tip = module->ValueToolTip(table, hit.row);
  table.LetToolTipText(tip);
}

// ---- Grid notifications ----

bool FirstPastedField(const std::string& text, std::string& field) {
  if (text.empty()) return false;
  field = text.substr(0, text.find_first_of("\t\r\n"));
  return true;
}

void EntryTableEvents::GotFocus(DataGrid& table) { dispatcher_.SetEntryTableHelpContext(table); }

void EntryTableEvents::LostFocus(DataGrid& table) { dispatcher_.ProcessEntryTableLostFocus(table); }

void EntryTableEvents::CurrentCellChange(DataGrid& table, int32_t previousRow, int32_t previousColumn) {
  if (MovingToEditableCell()) return;  // the walk's own move
  dispatcher_.ProcessEntryTableCurrentCellChange(table, previousRow, previousColumn);
}

void EntryTableEvents::CellChange(DataGrid& table, int32_t row, int32_t column) {
  dispatcher_.ProcessEntryTableCellChange(table, row, column);
}

void EntryTableEvents::EndEdit(DataGrid& table, int32_t row, int32_t column, bool&) {
  bool refused = false;
  dispatcher_.ProcessEntryTableCellData(table, row, column, refused);
  if (refused) table.CurCell().RefuseEdit();
}

void EntryTableEvents::ListSelect(DataGrid& table, int32_t index, const std::string&, bool& cancel) {
  dispatcher_.ProcessEntryTableListSelection(table, index, cancel);
}

void EntryTableEvents::CellButtonClick(DataGrid& table, int32_t row, int32_t column) {
  dispatcher_.ProcessEntryTableCellButton(table, row, column);
}

bool EntryTableEvents::NumberCell(DataGrid& table, int32_t row, int32_t column) {
  return dispatcher_.NumberCell(table, row, column);
}

void EntryTableEvents::KeyPress(DataGrid& table, int16_t& key) { dispatcher_.ProcessEntryTableKeyPress(table, key); }

// The key that opened the editor comes here after its KeyPress: the filter
// judges it once, and the modules' other rules keep it as they did.
void EntryTableEvents::EditKeyPress(DataGrid& table, int16_t& key) {
  dispatcher_.ProcessEntryTableKeyPress(table, key);
}

void EntryTableEvents::Paste(DataGrid& table, bool& cancel) {
  std::string field;
  const std::string text = ClipboardText();
  DataGridCell cell = table.Cell(table.CurCell().Row(), table.CurCell().Column());
  if (!FirstPastedField(text, field) || cell.HasList() || cell.Locked()) {
    cancel = true;
    return;
  }
  if (!TakePastedFieldForCurrentCell(table, field)) {
    cancel = true;
    return;
  }
  savedClipboard_ = text;
  pasting_ = true;
  SetClipboardText(field);
  BeginPasteEdit(table);
  if (!table.CurCell().Editing()) {
    SetClipboardText(savedClipboard_);
    pasting_ = false;
    cancel = true;
  }
}

void EntryTableEvents::AfterPaste(DataGrid& table) {
  if (!pasting_) return;
  pasting_ = false;
  SetClipboardText(savedClipboard_);
  table.CurCell().EndEdit();
  dispatcher_.RefreshEntryTableRows(table);
}

void EntryTableEvents::MouseMove(DataGrid& table, int16_t button, int16_t shift, float x, float y) {
  dispatcher_.ShowEntryTableCellToolTip(table, button, shift, x, y);
}

}  // namespace varnel
