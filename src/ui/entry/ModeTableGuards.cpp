#include "ui/entry/ModeTableGuards.h"

#include "platform/DataGridClipboard.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/PastedNumberCells.h"
#include "ui/entry/modEntryDataCommon.h"

namespace varnel {

bool ClickRefused(DataGrid& table, int32_t row, int32_t column, const DataTableTheme& theme) {
  if (row < 0 || column < 0 || row >= table.RowCount() || column >= table.ColumnCount()) return false;
  const ColorRef back = table.Cell(row, column).BackColor();
  return back == theme.headingBackColor || back == theme.tableBackColor || back == theme.lockedBackColor;
}

void RefuseLockedClicks(DataGridCallbacks& events) {
  events.onClick = [](DataGrid& grid, const GridClick& click, bool& cancel) {
    if (ClickRefused(grid, click.row, click.column)) cancel = true;
  };
  events.onDoubleClick = events.onClick;
}

DeclaredNumberCells::DeclaredNumberCells(DataGrid& grid, std::function<bool(int32_t, int32_t)> numberCell)
    : grid_(grid) {
  events_.onNumberCell = [numberCell = std::move(numberCell)](DataGrid&, int32_t row, int32_t column) {
    return numberCell(row, column);
  };
  grid_.AddEvents(&events_);
}

DeclaredNumberCells::~DeclaredNumberCells() { grid_.RemoveEvents(&events_); }

void OneFieldPasteFilter::Paste(DataGrid& table, bool& cancel) {
  std::string field;
  if (!FirstPastedField(ClipboardText(), field)) {
    cancel = true;
    return;
  }
  const std::string choices = table.Cell(table.CurCell().Row(), table.CurCell().Column()).ChoiceList();
  if (!choices.empty() && choices != kEstimateButton) {
    cancel = true;
    return;
  }
  if (!TakePastedFieldForCurrentCell(table, field)) {
    cancel = true;
    return;
  }
  SetClipboardText(field);
  BeginPasteEdit(table);
  if (!table.CurCell().Editing()) {
    cancel = true;  // a locked cell opens no editor
    return;
  }
  pasting_ = true;
}

void OneFieldPasteFilter::AfterPaste(DataGrid& table) {
  if (pasting_) {
    pasting_ = false;
    if (table.CurCell().Editing()) table.CurCell().EndEdit();
  }
  if (refreshRows_) refreshRows_();
}

}  // namespace varnel
