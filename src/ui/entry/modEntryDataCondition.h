// The condition entry table (entry kind 6): the project's identity, a
// summary of the hull, the water, up to ten speeds and the design speed, on
// 28 fixed rows. In the coefficient view the displacement row shows CVOL
// and the speed rows Froude numbers (FV for a planing scope, else FN);
// typed coefficients are converted back to the dimensional values stored.
#pragma once

#include <array>
#include <cstdint>

#include "ui/entry/modEntryDataCommon.h"

namespace varnel {

struct ProjectObjects;

// Sorts ten values ascending in place, by passes until one exchanges nothing.
void BubbleSortDoubles(std::array<double, 10>& values);

class ConditionEntryTable final : public IEntryTableModule {
 public:
  enum Row : int32_t {
    kRowProjectHeading = 0, kRowProjectID = 1, kRowDescription = 2,
    kRowSummaryHeading = 3, kRowScope = 4, kRowConfiguration = 5, kRowChineType = 6,
    kRowLengthWL = 7, kRowDisplacement = 8, kRowPropulsorType = 9, kRowPropulsorCount = 10,
    kRowWaterHeading = 11, kRowWaterType = 12, kRowDensity = 13, kRowViscosity = 14,
    kRowSpeedsHeading = 15, kRowFirstSpeed = 16, kRowLastSpeed = 25,
    kRowDesignHeading = 26, kRowDesignSpeed = 27,
  };
  static constexpr int32_t kLastRow = 27;
  static constexpr int32_t kSpeedRows = 10;
  static constexpr double kMaxSpeedKnots = 100.0;

  static constexpr const char* kFillLocation = "filling Condition entry table parameters";
  static constexpr const char* kSpeedFillLocation = "filling Speed entry table parameters";
  static constexpr const char* kEndEditLocation = "processing Condition table end edit";
  static constexpr const char* kListLocation = "processing Condition table list selection";
  static constexpr const char* kSortLocation = "sorting Speed array";

  explicit ConditionEntryTable(EntryTableDispatcher& dispatcher) : dispatcher_(dispatcher) {}

  void Fill(DataGrid& table) override;
  void RefreshRows(DataGrid& table) override { RefreshConditionTableRows(table); }
  void EndEdit(DataGrid& table, bool& status) override;
  void ListSelection(DataGrid& table, int16_t index, bool& cancel) override;
  void CellChange(DataGrid& table, int32_t row, int32_t column) override;
  void KeyPress(DataGrid& table, int16_t& key) override;
  bool NumberRow(int32_t row) const override { return row != kRowProjectID && row != kRowDescription; }
  void LostFocus(DataGrid& table) override;
  std::string ValueToolTip(DataGrid& table, int32_t row) override;

  // Every row but the headings, in the fixed order.
  void RefreshConditionTableRows(DataGrid& table);
  void SetConditionValueRow(DataGrid& table, int32_t row);
  void SetConditionListRow(DataGrid& table, int32_t row);
  void SetConditionSpeedHeaderRow(DataGrid& table, int32_t row);
  // The ten speed rows; keeps the design speed index below the count and
  // rewrites the design speed row.
  void FillSpeedEntryTableRows(DataGrid& table);
  // Re-reads the ten speed rows, drops (with a "Speed error" box) speeds
  // above 100 kt and below 0, sorts, stores the non-zero speeds and
  // rewrites the speed rows. The design speed stays the same speed, at its
  // new place; when the list lost it, there is none until one is chosen.
  void SortSpeedArray(DataGrid& table);

 private:
  ProjectObjects& Objects();
  void WriteSpeedRows(DataGrid& table);

  EntryTableDispatcher& dispatcher_;
};

}  // namespace varnel
