#include "ui/entry/ResistanceResultsEdit.h"

#include <optional>
#include <string>

#include "core/ErrorTrap.h"
#include "core/modMVBasicDataFunctions.h"
#include "dataobjects/clsMVUnits.h"
#include "graphs/GraphState.h"
#include "model/EnteredDragRange.h"
#include "model/ProjectLifeCycle.h"
#include "model/UserEnteredResults.h"
#include "model/clsMVITTC78Expansion.h"
#include "model/clsMVResistance.h"
#include "model/clsMVSpeedPerformance.h"
#include "platform/DataGridClipboard.h"
#include "platform/modMVKeyPress.h"
#include "ui/entry/NeedCalculate.h"
#include "ui/entry/ResultsColumnPaste.h"
#include "ui/entry/ViewEditColumnStyle.h"
#include "ui/entry/modEntryDataCommon.h"
#include "ui/entry/modModeResistance.h"

namespace varnel {
namespace {

constexpr int16_t kEnter = 13;

// The result a drag column holds.
const ResultItem* DragOfColumn(int32_t column) {
  switch (column) {
    case 14: return &clsMVSpeedPerformance::kDragBareHull;
    case 15: return &clsMVSpeedPerformance::kDragAppendages;
    case 16: return &clsMVSpeedPerformance::kDragWind;
    case 18: return &clsMVSpeedPerformance::kDragSeas;
    case 19: return &clsMVSpeedPerformance::kDragChannel;
    case 20: return &clsMVSpeedPerformance::kDragMargin;
    default: return nullptr;
  }
}

}  // namespace

std::string ResistanceResultRefusal(const clsMVUnits& units, int32_t column, double value) {
  const ResultItem* drag = DragOfColumn(column);
  const DragRange* range = drag != nullptr ? DragRangeOf(*drag) : nullptr;
  if (range == nullptr || DragWithinRange(*range, value, units)) return {};
  return DragRefusal(*range, value, units) + ".";
}

void SetViewEditAppearance(DataGrid& table, const DataTableTheme& theme) {
  table.LetBackColor(theme.lockedBackColor);
  table.LetOutsideBackColor(theme.lockedBackColor);
  table.LetEditBackColor(theme.editableBackColor);
  table.LetEditForeColor(theme.editableTextColor);
  table.LetForeColor(theme.lockedTextColor);
}

ResistanceViewEditTable::ResistanceViewEditTable(DataGrid& table, ProjectLifeCycle& life, IEntryTableShell& shell,
                                                 GraphState& graphs)
    : table_(table), life_(life), shell_(shell), graphs_(&graphs) {}

void ResistanceViewEditTable::SetResistanceViewEditColumns() {
  SetViewEditAppearance(table_);
  if (!life_.HasProject()) return;
  const EnteredResults entered = EnteredResultsOf(life_.Objects());
  const bool mode = window_.editModeEnabled && window_.editModeEnabled();
  SetViewEditColumnStyle(table_, 14, mode, entered.vesselDrag);
  SetViewEditColumnStyle(table_, 15, mode, entered.appendageDrag);
  SetViewEditColumnStyle(table_, 16, mode, entered.windDrag);
  SetViewEditColumnStyle(table_, 18, mode, entered.seasDrag);
  SetViewEditColumnStyle(table_, 20, mode, entered.marginDrag);
  // A planing hull's table shows the dynamic trim where the channel drag stands.
  if (life_.Objects().ittc78Expansion->HullHydrodynamicType() == clsMVITTC78Expansion::kPlaning)
    SetViewEditColumnStyle(table_, kViewEditTrimColumn, mode, entered.dynamicTrim);
  else
    SetViewEditColumnStyle(table_, 19, mode, entered.channelDrag);
}

void ResistanceViewEditTable::StoreManualResults(int32_t speedIndex, int16_t column, double value) {
  StoreResult(speedIndex, column, &value);
}

void ResistanceViewEditTable::StoreResult(int32_t speedIndex, int16_t column, const double* newValue) {
  ProjectObjects& objects = life_.Objects();
  clsMVSpeedPerformance& results = *objects.speedPerformance;
  const auto speed = static_cast<int16_t>(speedIndex);
  ErrorTrap trap("getting data from spreadsheet cell");
  const bool drag = column >= 14 && column <= 20 && column != 17;
  if (!trap.Run([&] {
        if (newValue == nullptr) return;
        const double value = *newValue;
        switch (column) {
          case kViewEditTrimColumn: results.LetDynamicTrimDeg(value, speed); break;
          case 14: results.LetDragBareHull(value, speed, -1); break;
          case 15: results.LetDragAppendages(value, speed, -1); break;
          case 16: results.LetDragWind(value, speed, -1); break;
          case 18: results.LetDragSeas(value, speed, -1); break;
          case 19: results.LetDragChannel(value, speed, -1); break;
          case 20: results.LetDragMargin(value, speed, -1); break;
          default: break;  // another column stores nothing
        }
      }))
    return;
  if (drag) {
    if (!trap.Run([&] { objects.resistance->LetHullDragDefinedSource("Manual"); })) return;
    if (!trap.Run([&] {
          if (window_.refreshDefinedSource) window_.refreshDefinedSource();
        }))
      return;
  }
  trap.Run([&] { SetNeedCalculate(life_, shell_, true, false); });
}

void ResistanceViewEditTable::ShowStoredResult(DataGrid& grid, int32_t speedIndex, int32_t column) {
  RunStep("getting data from spreadsheet cell", [&] {
    ShowResultCellText(grid, speedIndex, column,
                       ResistanceResultText(*life_.Objects().speedPerformance, static_cast<int16_t>(speedIndex), column));
  });
}

void ResistanceViewEditTable::EndEdit(DataGrid& grid, int32_t row, int32_t column, bool&) {
  RunStep("processing Resistance spreadsheet end edit", [&] {
    const double value = GetDoubleFromString(grid.CurCell().EditValue());
    if (life_.HasProject() &&
        RefusedTypedResult(grid, ResistanceResultRefusal(*life_.Objects().units, column, value)))
      return;
    StoreManualResults(row, static_cast<int16_t>(column), value);
    if (life_.HasProject()) ShowStoredResult(grid, row, column);
  });
}

// The rows the paste reached store their values and show them as stored; a
// row it did not reach keeps its stored value, not the rounded text on show.
// A column that takes no typing stores nothing.
void ResistanceViewEditTable::Paste(DataGrid& grid, bool& cancel) {
  cancel = true;  // the column is stored here, not by the grid
  if (!life_.HasProject()) return;
  const int32_t column = grid.CurCell().Column();
  if (column < 0 || column >= grid.ColumnCount() || grid.Column(column).EditState() != kEditStateEditable) return;
  const clsMVUnits& units = *life_.Objects().units;
  const auto fits = [&](double value) { return ResistanceResultRefusal(units, column, value).empty(); };
  PasteResultsColumn(grid, ClipboardText(), life_.Objects().speedPerformance->count(), fits,
                     [&](int32_t row, std::optional<double> value) {
                       if (!value) {
                         StoreResult(row, static_cast<int16_t>(column), nullptr);
                         return;
                       }
                       StoreManualResults(row, static_cast<int16_t>(column), *value);
                       ShowStoredResult(grid, row, column);
                     });
}

void ResistanceViewEditTable::Click(DataGrid&, const GridClick& click, bool&) {
  if (window_.showGraphView) window_.showGraphView();
  if (click.area != GridArea::ColumnHeading || click.column < 0) return;
  GraphSelection& single = graphs_->SingleGraphSelection[0];
  if (click.column > 2)
    single.YCode = static_cast<int16_t>(click.column);
  else
    single.XCode = static_cast<int16_t>(click.column);
  if (window_.redrawSingleGraph) window_.redrawSingleGraph();
}

void ResistanceViewEditTable::MouseMove(DataGrid& grid, int16_t, int16_t, float x, float y) {
  if (!window_.setToolTip) return;
  const GridHit hit = grid.HitTest(x, y);
  if (hit.area == GridArea::ColumnHeading)
    window_.setToolTip(hit.row, hit.column);
  else
    window_.setToolTip(-1, -1);
}

void ResistanceViewEditTable::KeyPress(DataGrid& grid, int16_t& key) {
  if (key != kEnter) FilterNumericKeyPress(&grid, key);
}

void ResistanceViewEditTable::EditKeyPress(DataGrid& grid, int16_t& key) {
  if (key != kEnter) FilterNumericKeyPress(&grid, key);
}

void ResistanceViewEditTable::LostFocus(DataGrid& grid) {
  if (grid.CurCell().Editing()) grid.CurCell().EndEdit();
}

}  // namespace varnel
