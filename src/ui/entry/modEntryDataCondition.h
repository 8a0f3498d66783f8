// The condition entry table (entry kind 6): the project's identity, a
// summary of the hull, the water, up to ten speeds and the design speed, on
// 28 fixed rows. In the coefficient view the displacement row shows CVOL
// and the speed rows Froude numbers (FV for a planing scope, else FN);
// typed coefficients are converted back to the dimensional values stored.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ui/entry/modEntryDataCommon.h"

namespace varnel {

struct ProjectObjects;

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
  void EndEdit(DataGrid& table, bool& refused) override;
  void ListSelection(DataGrid& table, int16_t index, bool& cancel) override;
  void CellChange(DataGrid& table, int32_t row, int32_t column) override;
  void KeyPress(DataGrid& table, int16_t& key) override;
  bool NumberRow(int32_t row) const override;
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
  // Reads the speed rows the user changed, drops (with a "Speed error"
  // box) speeds above 100 kt and below 0, sorts, stores the non-zero
  // speeds and rewrites the speed rows. Every speed takes its whole record
  // along (a changed speed keeps only what the user entered for it, an
  // added one starts empty), and so does the design speed; when the list
  // lost it, there is none until one is chosen.
  void SortSpeedArray(DataGrid& table);

 private:
  ProjectObjects& Objects();
  void WriteSpeedRows(DataGrid& table);
  // Remembers the texts the speed rows of `table` show for the stored speeds.
  void HoldShownSpeedTexts(DataGrid& table);
  // Whether `text` is what speed row `k` of `table` was last given.
  bool ShowsWrittenSpeedText(const DataGrid& table, int32_t k, const std::string& text) const;

  EntryTableDispatcher& dispatcher_;
  // Per table: the text each speed row was last given. A row showing it
  // stands for the stored speed exactly, which it shows rounded.
  std::vector<std::pair<const DataGrid*, std::array<std::string, kSpeedRows>>> shownSpeedTexts_;
};

}  // namespace varnel
