// The max-power and defined-load curve tables: ten rows of RPM, power and
// fuel rate each, stored unsorted while the user types and settled (sorted
// and compacted) when the table loses the focus.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/VbFormat.h"
#include "core/modMVBasicDataFunctions.h"
#include "model/modMVEngineCurves.h"
#include "platform/modMVKeyPress.h"
#include "ui/EngineEditorEvents.h"
#include "ui/ThemeColors.h"

namespace varnel {

namespace {
constexpr int16_t kSlots = 10;

// An RPM as the engine holds it: nearest whole number, halves to even,
// kept within the 16-bit range.
int16_t SlotRPM(double rpm) {
  const double whole = std::nearbyint(rpm);
  return static_cast<int16_t>(std::clamp(whole, -32768.0, 32767.0));
}
}  // namespace

void EngineEditor::FillEntryTableEngineCurve(DataGrid& table) { FillCurveTable(table, false); }
void EngineEditor::FillEntryTableDefinedLoadCurve(DataGrid& table) { FillCurveTable(table, true); }

void EngineEditor::FillCurveTable(DataGrid& table, bool definedLoad) {
  const clsMVEngine& engine = *engine_;
  const clsMVUnits& units = *engine.Units();
  table.LetBackColor(ThemeColor(6));
  table.LetOutsideBackColor(ThemeColor(6));
  table.LetGridLineColor(ThemeColor(1));
  for (int16_t r = 0; r < kSlots; ++r) {
    const int16_t rpm = definedLoad ? engine.DefinedLoadRPM(r) : engine.MaxPowerRPM(r);
    const double power = definedLoad ? engine.DefinedLoadPower(r, -1) : engine.MaxPowerPower(r, -1);
    const double fuel = definedLoad ? engine.DefinedLoadFuelRate(r, -1) : engine.MaxPowerFuelRate(r, -1);
    const bool point = definedLoad ? (rpm != 0 || power != 0) : rpm != 0;
    table.Cell(r, 0).LetText(point ? std::to_string(rpm) : "");
    table.Cell(r, 1).LetText(point ? FormatNumberDecimalPoint(power, units.PowerFormat()) : "");
    table.Cell(r, 2).LetText(point ? FormatNumberDecimalPoint(fuel, units.FuelRateFormat()) : "");
    for (int32_t c = 0; c < 3; ++c) {
      table.Cell(r, c).LetBackColor(ThemeColor(8));
      table.Cell(r, c).LetForeColor(ThemeColor(10));
    }
  }
}

void EngineEditor::StoreMaxPowerCurveTable(bool sort) { StoreCurveTable(dtbMaxPowerCurveTable, false, sort); }
void EngineEditor::StoreDefinedLoadCurveTable(bool sort) { StoreCurveTable(dtbDefinedLoadCurveTable, true, sort); }

void EngineEditor::StoreCurveTable(DataGrid& table, bool definedLoad, bool sort) {
  std::array<double, kSlots> rpm{}, power{}, fuel{};
  int16_t count = 0;
  for (int16_t r = 0; r < kSlots; ++r) {
    rpm[size_t(r)] = GetDoubleFromString(table.Cell(r, 0).Text());
    power[size_t(r)] = GetDoubleFromString(table.Cell(r, 1).Text());
    fuel[size_t(r)] = GetDoubleFromString(table.Cell(r, 2).Text());
    ++count;
  }
  clsMVEngine& engine = *engine_;
  if (sort) {
    if (definedLoad) {
      SortDefinedLoadCurvePoints(rpm, power, fuel, count);
    } else {
      SortMaxPowerCurvePoints(rpm, power, fuel, count);
    }
  }
  if (definedLoad) {
    engine.LetDefinedLoadCount(count);
  } else {
    engine.LetMaxPowerCount(count);
  }
  for (int16_t r = 0; r < kSlots; ++r) {
    const size_t i = size_t(r);
    if (definedLoad) {
      engine.LetDefinedLoadRPM(r, SlotRPM(rpm[i]));
      engine.LetDefinedLoadPower(r, -1, power[i]);
      engine.LetDefinedLoadFuelRate(r, -1, fuel[i]);
    } else {
      engine.LetMaxPowerRPM(r, SlotRPM(rpm[i]));
      engine.LetMaxPowerPower(r, -1, power[i]);
      engine.LetMaxPowerFuelRate(r, -1, fuel[i]);
    }
  }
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

void EngineEditor::CurveEvents::EndEdit(DataGrid& grid, int32_t, int32_t column, bool& cancel) {
  const std::string text = grid.CurCell().EditValue();
  if (text.empty()) return;
  if (!ReadsAsLocaleNumber(text)) {
    cancel = true;  // back to the text from before the edit
    return;
  }
  const double value = GetDoubleFromString(text);
  if (column == 0 && (std::nearbyint(value) < -32768 || std::nearbyint(value) > 32767)) {
    cancel = true;  // no 16-bit RPM: the cell shows the stored value again
    return;
  }
  grid.CurCell().LetEditValue(FormatGeneral(value));
  editor_.engineChanged_ = true;
  editor_.untouchedEngine_ = false;
}

void EngineEditor::CurveEvents::EditKeyPress(DataGrid& grid, int16_t& key) { FilterNumericKeyPress(&grid, key); }

void EngineEditor::CurveEvents::KeyDown(DataGrid& grid, int32_t& key, int16_t) {
  if (key == kVkDelete) {
    const int32_t row = grid.CurCell().Row();
    grid.CurCell().CancelEdit();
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

void EngineEditor::CurveEvents::CurrentCellChange(DataGrid& grid, int32_t, int32_t) {
  if (!definedLoad_) {
    editor_.MaxPowerCurrentCellChange();
    return;
  }
  editor_.StoreCurveTable(grid, true, false);
  editor_.CreateEnginePerformanceGraph();
}

void EngineEditor::CurveEvents::LostFocus(DataGrid& grid) { editor_.SettleCurveTable(grid, definedLoad_); }

void EngineEditor::CurveEvents::AfterPaste(DataGrid& grid) {
  editor_.StoreCurveTable(grid, definedLoad_, false);
  if (!definedLoad_) editor_.CreateEnginePerformanceGraph();
}

}  // namespace varnel
