// The max-power and defined-load curve tables: ten rows of RPM, power and
// fuel rate each, stored unsorted while the user types and settled (sorted
// and compacted) when the table loses the focus.

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "core/VbError.h"
#include "core/VbFormat.h"
#include "core/modMVBasicDataFunctions.h"
#include "platform/DataGridClipboard.h"
#include "platform/modMVKeyPress.h"
#include "ui/EngineCurveSlots.h"
#include "ui/EngineEditorEvents.h"
#include "ui/EngineTypedNumber.h"
#include "ui/ThemeColors.h"
#include "ui/entry/PastedNumberCells.h"

namespace varnel {

namespace {

// Whether a typed text is a number in the locale (one too large for a
// double is).
bool IsLocaleNumber(const std::string& text) {
  try {
    return ReadsAsLocaleNumber(text);
  } catch (const VbError&) {
    return true;
  }
}

}  // namespace

void EngineEditor::FillEntryTableEngineCurve(DataGrid& table) { FillCurveTable(table, false); }
void EngineEditor::FillEntryTableDefinedLoadCurve(DataGrid& table) { FillCurveTable(table, true); }

void EngineEditor::FillCurveTable(DataGrid& table, bool definedLoad) {
  const clsMVEngine& engine = *engine_;
  CurveCellValues& cells = CurveCells(definedLoad);
  table.LetBackColor(ThemeColor(6));
  table.LetOutsideBackColor(ThemeColor(6));
  table.LetGridLineColor(ThemeColor(1));
  if (!definedLoad) editedPoint_.reset();  // the fill may move the point
  for (int16_t r = 0; r < kCurveSlots; ++r) {
    const int16_t rpm = definedLoad ? engine.DefinedLoadRPM(r) : engine.MaxPowerRPM(r);
    const double power = definedLoad ? engine.DefinedLoadPower(r, -1) : engine.MaxPowerPower(r, -1);
    const double fuel = definedLoad ? engine.DefinedLoadFuelRate(r, -1) : engine.MaxPowerFuelRate(r, -1);
    const bool point = definedLoad ? (rpm != 0 || power != 0) : rpm != 0;
    const double values[3] = {double(rpm), power, fuel};
    for (int32_t c = 0; c < 3; ++c) {
      if (point) {
        cells.Show(table, r, c, CurveCellText(c, values[c]), values[c]);
      } else {
        cells.Show(table, r, c, "", 0);
      }
      table.Cell(r, c).LetBackColor(ThemeColor(8));
      table.Cell(r, c).LetForeColor(ThemeColor(10));
    }
  }
}

std::string EngineEditor::CurveCellText(int32_t column, double value) const {
  const clsMVUnits& units = *engine_->Units();
  if (column == 0) return std::to_string(SlotRPM(value));
  return FormatNumber(value, column == 1 ? units.PowerFormat() : units.FuelRateFormat());
}

CurveCellValues& EngineEditor::CurveCells(bool definedLoad) {
  return definedLoad ? definedLoadCells_ : maxPowerCells_;
}

// Each cell the block reaches shows the number read from its field in the
// table's format and holds that number exactly, also where the field is the
// text the cell showed; an empty field empties its cell. A block with a field
// that is no number, too large, or in the RPM column no 16-bit RPM, or with
// more lines than the slots from the current one down, stores nothing. Like
// typing, a pasted number makes the engine changed.
void EngineEditor::PasteCurveBlock(DataGrid& table, bool definedLoad, const std::string& text) {
  const auto cells = NumbersOfPastedBlock(text, table.CurCell().Row(), table.CurCell().Column(), kCurveSlots, 3,
                                          [](int32_t column, double value) {
                                            const double rpm = std::nearbyint(value);
                                            return column != 0 || (rpm >= -32768 && rpm <= 32767);
                                          });
  if (!cells) return;
  CurveCellValues& held = CurveCells(definedLoad);
  for (const PastedCell& cell : *cells) {
    if (cell.value) {
      held.Show(table, cell.row, cell.column, CurveCellText(cell.column, *cell.value), *cell.value);
      engineChanged_ = true;
      untouchedEngine_ = false;
    } else {
      held.Show(table, cell.row, cell.column, "", 0);
    }
  }
  StoreCurveTable(table, definedLoad, false);
  CreateEnginePerformanceGraph();
}

void EngineEditor::StoreMaxPowerCurveTable(bool sort) { StoreCurveTable(dtbMaxPowerCurveTable, false, sort); }
void EngineEditor::StoreDefinedLoadCurveTable(bool sort) { StoreCurveTable(dtbDefinedLoadCurveTable, true, sort); }

void EngineEditor::StoreCurveTable(DataGrid& table, bool definedLoad, bool sort) {
  CurveSlots slots = ReadTableSlots(table, CurveCells(definedLoad));
  int16_t count = kCurveSlots;  // unsorted, every row counts
  if (sort) SortCurveSlots(slots, definedLoad, count);
  WriteCurveSlots(*engine_, definedLoad, slots, count);
}

void EngineEditor::SettleCurveTable(DataGrid& table, bool definedLoad) {
  table.CurCell().EndEdit();
  StoreCurveTable(table, definedLoad, true);
  FillCurveTable(table, definedLoad);
  CreateEnginePerformanceGraph();
}

void EngineEditor::MaxPowerCurrentCellChange() {
  FillEntryTableEngineCurve(dtbMaxPowerCurveTable);
  CreateEnginePerformanceGraph();
}

// Along the row being filled the table stays as it stands: the points keep
// their rows while the user clicks from cell to cell, and a value typed
// after the RPM goes to the point whose RPM it was. Left for another row,
// the table shows the curve as the last redraw sorted it, so the point
// shown where the current cell arrived may now stand in another row: the
// current cell goes with it, and the next value typed goes to that point.
void EngineEditor::MaxPowerCellMoved(int32_t previousRow) {
  if (followingPoint_) return;  // the editor's own move: the table is filled already
  const int32_t arrived = dtbMaxPowerCurveTable.CurCell().Row();
  if (arrived != previousRow) {
    const FollowedFill fill = FillMaxPowerFollowing(previousRow, arrived);
    MoveMaxPowerCell(fill.row, dtbMaxPowerCurveTable.CurCell().Column());
  }
  CreateEnginePerformanceGraph();
}

bool EngineEditor::TabPastMaxPowerPoint() {
  DataGrid& table = dtbMaxPowerCurveTable;
  const int32_t row = table.CurCell().Row();
  if (table.CurCell().Column() != 2 || SlotRPM(GetDoubleFromString(table.Cell(row, 0).Text())) == 0) return false;
  // A typed number the engine cannot hold is left to the key's own end of
  // the edit, which refuses it with the editor kept open.
  if (table.CurCell().Editing() && EngineNumberRefusal(table.CurCell().EditValue(), false)) return false;
  table.CurCell().EndEdit();
  const FollowedFill fill = FillMaxPowerFollowing(row, row);
  const CurveCell next = TabPastEditedPoint(fill.curve, fill.row, fill.below);
  if (next.row == fill.row) editedPoint_ = EditedPoint{fill.row, fill.below};  // it stays on the point
  MoveMaxPowerCell(next.row, next.column);
  CreateEnginePerformanceGraph();
  return true;
}

EngineEditor::FollowedFill EngineEditor::FillMaxPowerFollowing(int32_t editedRow, int32_t followedRow) {
  DataGrid& table = dtbMaxPowerCurveTable;
  const CurveSlots shown = ReadTableSlots(table, maxPowerCells_);
  // While the current cell follows the edited point, what stood below the
  // row it was edited in is kept from before the first sort.
  const RowBelowEdit below = editedPoint_ && editedPoint_->row == editedRow
                                 ? editedPoint_->below
                                 : RowBelow(shown, static_cast<int16_t>(editedRow));
  FillEntryTableEngineCurve(table);
  // Both read from the table: the points as it shows them, whatever digits
  // the engine holds beyond those.
  CurveSlots curve = ReadTableSlots(table, maxPowerCells_);
  const int16_t row = RowAfterSort(shown, static_cast<int16_t>(followedRow), curve);
  return {std::move(curve), row, below};
}

void EngineEditor::MoveMaxPowerCell(int32_t row, int32_t column) {
  struct Following {
    bool& flag;
    explicit Following(bool& f) : flag(f) { flag = true; }
    ~Following() { flag = false; }
  } following(followingPoint_);
  dtbMaxPowerCurveTable.CurCell().LetRow(row);
  dtbMaxPowerCurveTable.CurCell().LetColumn(column);
}

// The grid ends only an edit that was typed or pasted into: one opened and
// closed keeps the value behind the cell.
void EngineEditor::CurveEvents::EndEdit(DataGrid& grid, int32_t row, int32_t column, bool& cancel) {
  const std::string text = grid.CurCell().EditValue();
  if (text.empty()) return;
  if (!IsLocaleNumber(text)) {
    cancel = true;  // back to the text from before the edit
    return;
  }
  // A number the engine cannot hold is refused: the stored point stays.
  const std::optional<double> value = TypedEngineNumber(text, column == 0);
  if (!value) {
    grid.CurCell().RefuseEdit();
    return;
  }
  const std::string shown = FormatGeneral(*value);
  grid.CurCell().LetEditValue(shown);
  editor_.CurveCells(definedLoad_).Hold(row, column, shown, *value);
  editor_.engineChanged_ = true;
  editor_.untouchedEngine_ = false;
  // Stored now: the text the cell showed, typed again, raises no cell change.
  editor_.StoreCurveTable(grid, definedLoad_, false);
}

void EngineEditor::CurveEvents::EditKeyPress(DataGrid& grid, int16_t& key) {
  // Enter acts as Tab, past a max-power point too.
  if (!definedLoad_ && key == kAsciiEnter && editor_.TabPastMaxPowerPoint()) {
    key = 0;
    return;
  }
  FilterNumericKeyPress(&grid, key);
}

void EngineEditor::CurveEvents::KeyDown(DataGrid& grid, int32_t& key, int16_t shift) {
  if (!definedLoad_ && key == kVkTab && (shift & kShiftShift) == 0 && editor_.TabPastMaxPowerPoint()) {
    key = 0;
    return;
  }
  // Delete on a closed cell removes the row's point; in an open editor it
  // deletes a character, as in every other table.
  if (key == kVkDelete && !grid.CurCell().Editing()) {
    const int32_t row = grid.CurCell().Row();
    for (int32_t c = 0; c < 3; ++c) grid.Cell(row, c).LetText("");
    LostFocus(grid);
    key = 0;  // the row is gone; the grid has nothing left to delete
  }
  // Escape would clear a block selection; the grid has none.
}

void EngineEditor::CurveEvents::CellChange(DataGrid& grid, int32_t, int32_t) {
  editor_.StoreCurveTable(grid, definedLoad_, false);
  editor_.CreateEnginePerformanceGraph();
}

void EngineEditor::CurveEvents::CurrentCellChange(DataGrid& grid, int32_t previousRow, int32_t) {
  if (!definedLoad_) {
    editor_.MaxPowerCellMoved(previousRow);
    return;
  }
  editor_.StoreCurveTable(grid, true, false);
  editor_.CreateEnginePerformanceGraph();
}

void EngineEditor::CurveEvents::LostFocus(DataGrid& grid) { editor_.SettleCurveTable(grid, definedLoad_); }

void EngineEditor::CurveEvents::Paste(DataGrid& grid, bool& cancel) {
  cancel = true;  // the table writes the pasted cells itself
  if (grid.CurCell().Editing()) {
    PasteNumberIntoEditor(grid, ClipboardText());
    return;
  }
  editor_.PasteCurveBlock(grid, definedLoad_, ClipboardText());
}

}  // namespace varnel
