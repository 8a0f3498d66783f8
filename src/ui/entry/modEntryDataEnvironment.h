// The environment entry table (entry kind 9): wind, exposed areas of hull
// and superstructure, seas and shallow water or a restricted channel, on 22
// fixed rows under five group headings. Presets behind the "..." buttons are
// held in base imperial units and converted to the project's units, with the
// hull's values read afresh at every click.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/modMVControlsPopupList.h"
#include "ui/entry/modEntryDataCommon.h"

namespace varnel {

struct ProjectObjects;

class EnvironmentEntryTable final : public IEntryTableModule {
 public:
  enum Row : int32_t {
    kRowWindHeading = 0, kRowWindSpeed = 1, kRowWindAngle = 2, kRowGradientCorr = 3,
    kRowHullHeading = 4, kRowHullTransverseArea = 5, kRowHullVCE = 6, kRowHullProfileArea = 7,
    kRowSuperstructureHeading = 8, kRowSuperstructureShape = 9, kRowSuperstructureTransverseArea = 10,
    kRowSuperstructureVCE = 11, kRowSuperstructureProfileArea = 12,
    kRowSeasHeading = 13, kRowWaveHeight = 14, kRowWavePeriod = 15,
    kRowShallowHeading = 16, kRowWaterDepth = 17, kRowShallowType = 18, kRowChannelWidth = 19,
    kRowChannelSlope = 20, kRowHullGirth = 21,
  };
  static constexpr int32_t kLastRow = 21;

  static constexpr const char* kFillLocation = "filling Environment entry table parameters";
  static constexpr const char* kEndEditLocation = "processing Environment table end edit";
  static constexpr const char* kListLocation = "processing Environment table list selection";
  static constexpr const char* kCellButtonLocation = "processing Environment table cell button";

  explicit EnvironmentEntryTable(EntryTableDispatcher& dispatcher) : dispatcher_(dispatcher) {}

  // The dispatcher's events while the environment kind is current.
  void Fill(DataGrid& table) override { FillEnvironmentEntryTable(table); }
  void RefreshRows(DataGrid& table) override { RefreshEnvironmentTableRows(table); }
  void EndEdit(DataGrid& table, bool&) override { ProcessEnvironmentTableEndEdit(table); }
  void ListSelection(DataGrid& table, int16_t index, bool&) override {
    ProcessEnvironmentTableListSelection(table, index);
  }
  void CellButton(DataGrid& table, int32_t row) override { ProcessEnvironmentTableCellButton(table, row); }
  void KeyPress(DataGrid& table, int16_t& key) override { ProcessEnvironmentTableKeyPress(table, key); }
  bool NumberRow(int32_t row) const override;

  void FillEnvironmentEntryTable(DataGrid& table);
  // Every data row, headings excepted, in the fixed order.
  void RefreshEnvironmentTableRows(DataGrid& table);
  void SetEnvironmentEstimateRow(DataGrid& table, int32_t row);
  void SetEnvironmentValueRow(DataGrid& table, int32_t row);
  void SetEnvironmentListRow(DataGrid& table, int32_t row);

  void ProcessEnvironmentTableEndEdit(DataGrid& table);
  void ProcessEnvironmentTableListSelection(DataGrid& table, int16_t index);
  void ProcessEnvironmentTableCellButton(DataGrid& table, int32_t row);
  void ProcessEnvironmentTableKeyPress(DataGrid& table, int16_t& key);

  // What the "..." button of `row` offers for the project as it is now;
  // empty for a row without presets.
  std::vector<PopupListItem> EnvironmentPresets(int32_t row);

 private:
  ProjectObjects& Objects();
  // Stores `value` (current units) in the member of `row`; false for a row without one.
  bool StoreValue(int32_t row, double value);

  EntryTableDispatcher& dispatcher_;
};

}  // namespace varnel
