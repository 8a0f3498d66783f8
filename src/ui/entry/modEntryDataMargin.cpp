#include "ui/entry/modEntryDataMargin.h"

#include <string>
#include <vector>

#include "core/ErrorTrap.h"
#include "core/VbFormat.h"
#include "core/modMVBasicDataFunctions.h"
#include "model/ProjectLifeCycle.h"
#include "platform/modMVControlsPopupList.h"
#include "platform/modMVKeyPress.h"
#include "ui/entry/EntryTableRows.h"
#include "ui/entry/EntryTableShell.h"

namespace varnel {

namespace {

clsMVResistance& Resistance(EntryTableDispatcher& d) { return *d.Life().Objects().resistance; }

}  // namespace

void MarginEntryTable::Fill(DataGrid& table) {
  // The margin table's heading is its row 0, so no picture of another kind
  // can be left on its rows 1 and 2: the pictures are not cleared.
  ErrorTrap trap(kFillLocation);
  if (!trap.Run([&] { WriteEntryHeadingRow(table, kRowHeading, "Margin"); })) return;
  if (!trap.Run([&] { SetMarginEstimateRow(table, kRowPercentage); })) return;
  trap.Run([&] { SetMarginListRow(table, kRowBasis); });
}

void MarginEntryTable::RefreshMarginTableRows(DataGrid& table) {
  SetMarginEstimateRow(table, kRowPercentage);
  SetMarginListRow(table, kRowBasis);
}

void MarginEntryTable::SetMarginEstimateRow(DataGrid& table, int32_t row) {
  const clsMVResistance& resistance = Resistance(dispatcher_);
  WriteEntryEstimateRow(table, row, resistance.MarginDragPercentageFieldName(),
                        FormatGeneral(resistance.MarginDragPercentage()), "%", kRowStyleEditable);
}

void MarginEntryTable::SetMarginListRow(DataGrid& table, int32_t row) {
  const clsMVResistance& resistance = Resistance(dispatcher_);
  WriteEntryListRow(table, row, resistance.MarginDragBasisFieldName(),
                    {resistance.MarginDragBasisLabel(0), resistance.MarginDragBasisLabel(1)},
                    resistance.MarginDragBasisLabel(resistance.MarginDragBasis()), kRowStyleEditable);
}

void MarginEntryTable::EndEdit(DataGrid& table, bool&) {
  RunStep(kEndEditLocation, [&] {
    if (table.CurCell().Row() != kRowPercentage) return;
    Resistance(dispatcher_).LetMarginDragPercentage(GetDoubleFromString(table.CurCell().EditValue()));
    dispatcher_.Shell().RefillResistanceParamsIfVisible();
  });
}

void MarginEntryTable::ListSelection(DataGrid& table, int16_t index, bool&) {
  RunStep(kListLocation, [&] {
    if (table.CurCell().Row() != kRowBasis) return;
    Resistance(dispatcher_).LetMarginDragBasis(index);
    dispatcher_.Shell().RefillResistanceParamsIfVisible();
  });
}

void MarginEntryTable::CellButton(DataGrid& table, int32_t row) {
  RunStep(kCellButtonLocation, [&] {
    if (row != kRowPercentage) return;
    const std::vector<PopupListItem> presets{{FormatNumber(4, "0"), "Final"},
                                             {FormatNumber(6, "0"), "Contract"},
                                             {FormatNumber(8, "0"), "Preliminary"},
                                             {FormatNumber(10, "0"), "Feasibility"}};
    const std::string chosen = ShowPopupList(presets);
    if (chosen.empty()) return;
    Resistance(dispatcher_).LetMarginDragPercentage(GetDoubleFromString(chosen));
    table.Cell(row, kEntryValueColumn).LetText(chosen);
    dispatcher_.Shell().RefillResistanceParamsIfVisible();
  });
}

void MarginEntryTable::KeyPress(DataGrid& table, int16_t& key) {
  if (table.CurCell().Row() == kRowBasis)
    key = 0;
  else
    FilterNumericKeyPress(&table, key);
}

}  // namespace varnel
