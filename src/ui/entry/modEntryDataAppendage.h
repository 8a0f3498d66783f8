// The appendage entry table (entry kind 8): 83 fixed rows in eleven groups
// describing the appendages by a percentage of hull drag, by a few main
// figures (Simple), or component by component. Which rows apply follows the
// definition, each group's count, the rudder and skeg/keel types and the
// hull's data set; a row that does not apply is greyed and empty, never
// removed. The "..." buttons offer typical values or areas computed from the
// dimensions of the same group; row 5 opens the vertical reference window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/modMVControlsPopupList.h"
#include "ui/entry/modEntryDataCommon.h"

namespace varnel {

class clsMVAppendage;
class clsMVResistance;
struct ProjectObjects;

// Warns (an information box titled "Warning!") when the appendage drag is
// calculated and its method does not suit the appendage definition.
void CheckAppendageMethodCompatibility(const clsMVAppendage& appendage, const clsMVResistance& resistance);

class AppendageEntryTable final : public IEntryTableModule {
 public:
  enum Row : int32_t {
    kRowAppendageHeading = 0, kRowDefinition = 1, kRowPercentage = 2,
    kRowPlaningHeading = 3, kRowLCE = 4, kRowVCE = 5,
    kRowShaftingHeading = 6, kRowShaftCount = 7, kRowPropDiameter = 8, kRowShaftAngle = 9,
    kRowStrutHeading = 19, kRowStrutCount = 20,
    kRowRudderHeading = 29, kRowRudderCount = 30, kRowRudderLocation = 31, kRowRudderType = 32,
    kRowRudderThickness = 36,
    kRowSkegKeelHeading = 40, kRowSkegKeelCount = 41, kRowSkegKeelType = 42,
    kRowSkegKeelProjectedArea = 55, kRowSkegKeelWettedSurface = 56,
    kRowStabilizerHeading = 57, kRowStabilizerCount = 58,
    kRowBilgeKeelHeading = 67, kRowBilgeKeelCount = 68, kRowBilgeKeelWettedSurface = 72,
    kRowTunnelHeading = 73, kRowTunnelCount = 74,
    kRowSonarHeading = 76, kRowSonarCount = 77,
    kRowMiscHeading = 79, kRowMiscCount = 80,
  };
  static constexpr int32_t kLastRow = 82;

  static constexpr const char* kFillLocation = "filling Appendage entry table parameters";
  static constexpr const char* kEndEditLocation = "processing Appendage table end edit";
  static constexpr const char* kListLocation = "processing Appendage table list selection";
  static constexpr const char* kCellButtonLocation = "processing Appendage table cell button";

  explicit AppendageEntryTable(EntryTableDispatcher& dispatcher) : dispatcher_(dispatcher) {}

  void Fill(DataGrid& table) override { FillAppendageEntryTable(table); }
  void RefreshRows(DataGrid& table) override { RefreshAppendageTableRows(table); }
  void EndEdit(DataGrid& table, bool&) override { ProcessAppendageTableEndEdit(table); }
  void ListSelection(DataGrid& table, int16_t index, bool&) override {
    ProcessAppendageTableListSelection(table, index);
  }
  void CellButton(DataGrid& table, int32_t row) override { ProcessAppendageTableCellButton(table, row); }
  void KeyPress(DataGrid& table, int16_t& key) override { ProcessAppendageTableKeyPress(table, key); }
  bool NumberRow(int32_t row) const override;

  void FillAppendageEntryTable(DataGrid& table);
  // Every row but the heading texts, in the fixed order (row 36 is written
  // by the estimate and then the value writer).
  void RefreshAppendageTableRows(DataGrid& table);
  void SetAppendageEstimateRow(DataGrid& table, int32_t row);
  void SetAppendageValueRow(DataGrid& table, int32_t row);
  void SetAppendageListRow(DataGrid& table, int32_t row);
  void SetAppendageDemihullCaption(DataGrid& table, int32_t row);

  void ProcessAppendageTableEndEdit(DataGrid& table);
  void ProcessAppendageTableListSelection(DataGrid& table, int16_t index);
  void ProcessAppendageTableKeyPress(DataGrid& table, int16_t& key);
  void ProcessAppendageTableCellButton(DataGrid& table, int32_t row);

  // What the "..." button of `row` offers now (row 5 and rows without an
  // offer: none). A computed value that is not finite raises error 6.
  std::vector<PopupListItem> AppendagePresets(int32_t row);

 private:
  ProjectObjects& Objects();
  bool Applies(int32_t group);
  void EditVerticalCentre(DataGrid& table);

  EntryTableDispatcher& dispatcher_;
};

}  // namespace varnel
