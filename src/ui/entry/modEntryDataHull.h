// The hull entry table (entry kind 7): the hull form on 47 fixed rows under
// the groups "Hull", "General", "ITTC-78 (CT)" and "Planing". Rows that do
// not apply to the hull's data set, configuration, propulsor or transom
// device are greyed and emptied. In the coefficient view rows with a form
// coefficient or ratio show and take it; the hull always stores the
// dimensional value. Estimate buttons open preset lists, the estimate window
// or a reference window.
#pragma once

#include <cstdint>
#include <string>

#include "model/HullFlowLabels.h"
#include "ui/entry/modEntryDataCommon.h"

namespace varnel {

class clsMVHull;

// BowFlowLabel and SternFlowLabel: model/HullFlowLabels.h.

// Warns ("Data warning") when the transom beam times its immersion, in the
// base units, is less than the transom area; nothing when one is not above 0.
void CheckHullTransomData(const clsMVHull& hull);

class HullEntryTable final : public IEntryTableModule {
 public:
  static constexpr int32_t kLastRow = 46;
  static constexpr const char* kFillLocation = "filling Hull entry table parameters";
  static constexpr const char* kEndEditLocation = "processing Hull table end edit";
  static constexpr const char* kListLocation = "processing Hull table list selection";
  static constexpr const char* kCellButtonLocation = "processing Hull table cell button";

  explicit HullEntryTable(EntryTableDispatcher& dispatcher) : dispatcher_(dispatcher) {}

  void Fill(DataGrid& table) override;
  void RefreshRows(DataGrid& table) override { RefreshHullTableRows(table); }
  void EndEdit(DataGrid& table, bool& refused) override;
  void ListSelection(DataGrid& table, int16_t index, bool& cancel) override;
  void CellButton(DataGrid& table, int32_t row) override;
  void KeyPress(DataGrid& table, int16_t& key) override;
  bool NumberRow(int32_t row) const override;

  void RefreshHullTableRows(DataGrid& table);
  // Rows with a value, with or without an estimate button.
  void SetHullValueRow(DataGrid& table, int32_t row);
  void SetHullEstimateRow(DataGrid& table, int32_t row) { SetHullValueRow(table, row); }
  void SetHullListRow(DataGrid& table, int32_t row);
  void SetHullDemihullCaption(DataGrid& table, int32_t row);

 private:
  EntryTableDispatcher& dispatcher_;
};

}  // namespace varnel
