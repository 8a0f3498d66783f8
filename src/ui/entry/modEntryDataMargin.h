// The margin entry table (entry kind 10): the design margin percentage with
// its preset list, and the basis the percentage is taken of.
#pragma once

#include <cstdint>

#include "ui/entry/modEntryDataCommon.h"

namespace varnel {

class MarginEntryTable final : public IEntryTableModule {
 public:
  enum Row : int32_t { kRowHeading = 0, kRowPercentage = 1, kRowBasis = 2 };

  static constexpr const char* kFillLocation = "filling Margin entry table parameters";
  static constexpr const char* kEndEditLocation = "processing Margin table end edit";
  static constexpr const char* kListLocation = "processing Margin table list selection";
  static constexpr const char* kCellButtonLocation = "processing Margin table cell button";

  explicit MarginEntryTable(EntryTableDispatcher& dispatcher) : dispatcher_(dispatcher) {}

  void Fill(DataGrid& table) override;
  void RefreshRows(DataGrid& table) override { RefreshMarginTableRows(table); }
  void EndEdit(DataGrid& table, bool& status) override;
  void ListSelection(DataGrid& table, int16_t index, bool& cancel) override;
  void CellButton(DataGrid& table, int32_t row) override;
  void KeyPress(DataGrid& table, int16_t& key) override;
  bool NumberRow(int32_t row) const override { return row == kRowPercentage; }

  void RefreshMarginTableRows(DataGrid& table);
  void SetMarginEstimateRow(DataGrid& table, int32_t row);
  void SetMarginListRow(DataGrid& table, int32_t row);

 private:
  EntryTableDispatcher& dispatcher_;
};

}  // namespace varnel
