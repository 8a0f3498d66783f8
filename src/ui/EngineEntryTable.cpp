// The engine entry table: description, import file, units and formats of
// power and fuel rate, rated power, rated RPM and parasitic load.
#include <optional>

#include "core/VbFormat.h"
#include "core/modMVAllData.h"
#include "core/modMVBasicDataFunctions.h"
#include "platform/DataGridClipboard.h"
#include "platform/modMVDataTable.h"
#include "platform/modMVKeyPress.h"
#include "shell/modMVInterfaceTheme.h"
#include "ui/EngineCurveSlots.h"
#include "ui/EngineEditorEvents.h"
#include "ui/EngineTypedNumber.h"
#include "ui/ThemeColors.h"
#include "ui/entry/PastedNumberCells.h"
#include "ui/entry/UnitsNotConvertedMessage.h"

namespace varnel {

namespace {

std::string JoinLabels(const clsMVUnits& units, UnitQuantity q, int32_t count) {
  std::string list;
  for (int32_t i = 0; i < count; ++i) list += (i ? "\t" : "") + units.GetUnitLabel(q, i);
  return list;
}

}  // namespace

void EngineEditor::FillEntryTableEngineParameter(DataGrid& table) {
  const GridFont bold{InterfaceTheme().interfaceFontName, InterfaceTheme().interfaceFontSize, true};
  for (auto [row, caption] : {std::pair{0, "Properties"}, std::pair{3, "Units"}, std::pair{6, "Parameters"}}) {
    table.Cell(row, 0).LetText(caption);
    table.Cell(row, 0).LetFont(bold);
    ApplyThemeToEntryTable(table, row, 3);
  }
  RefreshEngineEntryRows(table);
}

void EngineEditor::RefreshEngineEntryRows(DataGrid& table) {
  FillEngineEntryRows(table, 1);
  FillEngineEntryRows(table, 2);
  FillEngineUnitRow(table, 5);
  FillEngineUnitRow(table, 4);
  for (int32_t row : {7, 8, 9}) FillEngineEntryRows(table, row);
}

void EngineEditor::SetEntryRowColours(DataGrid& table, int32_t row) {
  const bool unitRow = row == 4 || row == 5;
  SetCellStyle(table, row, 0, ThemeColor(7), ThemeColor(6), true);
  SetCellStyle(table, row, 1, ThemeColor(10), ThemeColor(8), false);
  SetCellStyle(table, row, 2, ThemeColor(14), unitRow ? ThemeColor(8) : ThemeColor(6), !unitRow);
}

void EngineEditor::FillEngineUnitRow(DataGrid& table, int32_t row) {
  formatListText_.clear();
  for (size_t i = 0; i < formatList_.size(); ++i) formatListText_ += (i ? "\t" : "") + EncloseInBrackets(formatList_[i]);
  if (row != 4 && row != 5) return;
  const clsMVUnits& units = *engine_->Units();
  const bool power = row == 4;
  const UnitQuantity q = power ? UnitQuantity::Power : UnitQuantity::FuelRate;
  table.Cell(row, 0).LetText(FieldNameIndent() + (power ? "Power:" : "Fuel rate:"));
  table.Cell(row, 2).LetChoiceList(JoinLabels(units, q, power ? 3 : 2));
  table.Cell(row, 2).LetText(units.GetUnitLabel(q, units.Index(q)));
  table.Cell(row, 1).LetChoiceList(formatListText_);
  table.Cell(row, 1).LetText(EncloseInBrackets(units.Format(q)));
  SetEntryRowColours(table, row);
}

void EngineEditor::FillEngineEntryRows(DataGrid& table, int32_t row) {
  const clsMVEngine& engine = *engine_;
  const clsMVUnits& units = *engine.Units();
  const std::string powerLabel = units.GetUnitPowerLabel(units.PowerIndex());
  switch (row) {
    case 1:
      table.Cell(1, 0).LetText(FieldNameIndent() + "Description:");
      table.Cell(1, 1).LetText(engine.Description());
      break;
    case 2:
      table.Cell(2, 0).LetText(FieldNameIndent() + "Import file:");
      table.Cell(2, 1).LetText(engine.ImportFilePath());
      break;
    case 7:
      table.Cell(7, 0).LetText(FieldNameIndent() + engine.MaxRatedPowerFieldName());
      table.Cell(7, 1).LetText(FormatNumber(engine.MaxRatedPower(-1), units.PowerFormat()));
      table.Cell(7, 2).LetText(powerLabel);
      break;
    case 8:
      table.Cell(8, 0).LetText(FieldNameIndent() + engine.MaxRatedRPMFieldName());
      table.Cell(8, 1).LetText(FormatGeneral(engine.MaxRatedRPM(-1)));
      table.Cell(8, 2).LetText("");
      break;
    case 9:
      table.Cell(9, 0).LetText(FieldNameIndent() + engine.ParasiticLoadFieldName());
      table.Cell(9, 1).LetText(FormatNumber(engine.ParasiticLoad(-1), units.PowerFormat()));
      table.Cell(9, 2).LetText(powerLabel);
      break;
    default:
      return;
  }
  SetEntryRowColours(table, row);
}

void EngineEditor::EntryEvents::EndEdit(DataGrid& grid, int32_t row, int32_t, bool&) {
  EngineEditor& e = editor_;
  const std::string text = grid.CurCell().EditValue();
  // The grid ends only an edit that was typed or pasted into: one opened and
  // closed leaves the rated power its digits beyond those its format shows.
  // A number the engine cannot hold is refused: the stored value stays.
  double number = 0;
  if (row >= 7) {
    const std::optional<double> typed = TypedEngineNumber(text, row == 8);
    if (!typed) {
      grid.CurCell().RefuseEdit();
      return;
    }
    number = *typed;
  }
  switch (row) {
    case 1: e.engine_->LetDescription(text); break;
    case 7: e.engine_->LetMaxRatedPower(number, -1); break;
    case 8: e.engine_->LetMaxRatedRPM(SlotRPM(number), -1); break;
    case 9: e.engine_->LetParasiticLoad(number, -1); break;
    default: break;
  }
  e.engineChanged_ = true;
  e.untouchedEngine_ = false;
  // The refill shows the stored value in its own format.
  e.RefreshAll();
}

void EngineEditor::EntryEvents::ListSelect(DataGrid& grid, int32_t index, const std::string&, bool& cancel) {
  EngineEditor& e = editor_;
  const int32_t row = grid.CurCell().Row();
  const int32_t column = grid.CurCell().Column();
  clsMVUnits& units = *e.engine_->Units();
  if (column == 2 && (row == 4 || row == 5)) {
    const clsMVUnits previous = units;
    units.LetIndex(row == 4 ? UnitQuantity::Power : UnitQuantity::FuelRate, index);
    if (const std::optional<UnitsNotConverted> refusal = ConvertEngineToUnits(e.engine_, previous)) {
      cancel = true;  // the list shows the unit kept again
      ShowUnitsNotConverted(*refusal, units);
      return;
    }
  } else if (column == 1 && (row == 4 || row == 5) && index >= 0 &&
             index < static_cast<int32_t>(e.formatList_.size())) {
    units.LetFormat(row == 4 ? UnitQuantity::Power : UnitQuantity::FuelRate, e.formatList_[size_t(index)]);
  }
  e.engineChanged_ = true;
  e.RefreshAll();
}

void EngineEditor::EntryEvents::EditKeyPress(DataGrid& grid, int16_t& key) {
  const int32_t row = grid.CurCell().Row();
  if (row == 2 || row == 4 || row == 5) key = 0;
  else FilterNumericKeyPress(&grid, key);
}

void EngineEditor::EntryEvents::Paste(DataGrid& grid, bool& cancel) {
  // The desktop clipboard stays as it is: the first field of the first line
  // goes into the cell's editor, and the grid's own paste is cancelled.
  cancel = true;
  const int32_t row = grid.CurCell().Row();
  const DataGridCell cell = grid.Cell(row, grid.CurCell().Column());
  if (cell.HasList() || cell.Locked()) return;
  const std::string text = ClipboardText();
  if (text.empty()) return;
  std::string first = text.substr(0, text.find_first_of("\r\n"));
  first = first.substr(0, first.find('\t'));
  if (!TakePastedFieldForCurrentCell(grid, first)) return;
  grid.CurCell().BeginEdit();
  if (!grid.CurCell().Editing()) return;
  grid.CurCell().LetEditValue(first);
}

void EngineEditor::EntryEvents::AfterPaste(DataGrid& grid) { editor_.RefreshEngineEntryRows(grid); }

void EngineEditor::EntryEvents::LostFocus(DataGrid& grid) { grid.CurCell().EndEdit(); }

void EngineEditor::EntryEvents::CurrentCellChange(DataGrid& grid, int32_t previousRow, int32_t previousColumn) {
  MoveToNextEditableCell(grid, previousRow, previousColumn);
}

void EngineEditor::EntryEvents::Click(DataGrid& grid, const GridClick& click, bool& cancel) {
  if (click.area == GridArea::Cell && IsLockedBackColor(grid.Cell(click.row, click.column).BackColor())) cancel = true;
}

void EngineEditor::EntryEvents::DoubleClick(DataGrid& grid, const GridClick& click, bool& cancel) {
  Click(grid, click, cancel);
}

void EngineEditor::EntryEvents::MouseMove(DataGrid& grid, int16_t, int16_t, float x, float y) {
  const GridHit hit = grid.HitTest(x, y);
  if (hit.area == GridArea::Cell && hit.column == 1 && (hit.row == 1 || hit.row == 2)) {
    grid.LetToolTipText(grid.Cell(hit.row, 1).Text());
  } else {
    grid.LetToolTipText("");
  }
}

}  // namespace varnel
